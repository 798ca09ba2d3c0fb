#pragma once
// A shown main window, as the user meets it, for the tests that work it through its controls:
// finding a control by name, choosing an entry and a range, typing into a field.

#include "PDFMain.h"
#include "VKMData.h"
#include "VKMEdit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

struct TMainWindowUser {
    TPDFMainForm form;
    TMainWindowUser(TVKMDataLite &dataLite, TVKMData &data) : form(dataLite, data) {
        form.show();
        form.activateWindow();
    }
    template <typename T = QWidget>
    T *Find(const char *name) {
        T *child = form.findChild<T *>(QString::fromLatin1(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    TVKMEdit3 *Field(const char *name) { return Find<TVKMEdit3>(name); }
    void Choose(int entry, int range) {
        Find<QComboBox>("PDFType")->setCurrentIndex(entry);
        Find("PDFRange")->findChildren<QAbstractButton *>().at(range)->click();
    }
    // Types into a field and stays in it.
    void Type(const char *name, const QString &text) {
        TVKMEdit3 *field = Field(name);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Types into a field and leaves it with Tab, as a user does.
    void Enter(const char *name, const QString &text) {
        Type(name, text);
        QTest::keyClick(Field(name), Qt::Key_Tab);
    }
    QString Answer() { return Field("Answer")->text(); }
    void Calculate() { QTest::mouseClick(Find("CalcBtn"), Qt::LeftButton); }
};
