#pragma once
// Answers a save dialog as a user does: the whole path typed into its name field, where the focus
// is when it opens, and Enter, so that the dialog checks the name the way its Save button does.

#include <QApplication>
#include <QFileDialog>
#include <QTest>

inline void TypeFileName(QFileDialog *dialog, const QString &file) {
    QWidget *field = QApplication::focusWidget();
    QVERIFY(field && dialog->isAncestorOf(field));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, file);
    QTest::keyClick(field, Qt::Key_Return);
}
