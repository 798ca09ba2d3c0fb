// Not a test of its own: tst_fixture runs it as a child and reads its log. Each of the first two
// functions leaves a modal window open that nobody answers, as a forgotten script step would; the
// fixture must fail that function with the window's title and text and close the window, so that
// the run goes on to the last function.

#include "WidgetTestFixture.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

class TLeftOpen : public QObject {
    Q_OBJECT

private slots:
    void boxLeftOpen() {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Left open"),
                        QStringLiteral("Nobody answers this box"), QMessageBox::Ok);
        box.exec();
    }

    void dialogLeftOpen() {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Forgotten dialog"));
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("First caption"), &dialog));
        layout->addWidget(new QLabel(QStringLiteral("Second caption"), &dialog));
        dialog.exec();
    }

    void runGoesOn() { QVERIFY(!QApplication::activeModalWidget()); }
};

ZEVIRA_WIDGET_TEST_MAIN(TLeftOpen)

#include "fixture_left_open.moc"
