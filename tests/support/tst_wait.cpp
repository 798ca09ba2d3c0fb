// The wait window: what it shows, that it is painted before the work starts, that it cannot be
// closed while it is up, that minimising it minimises the program, and that it is always gone
// afterwards.

#include "VKMLabel.h"
#include "VKMWait.h"
#include "WidgetTestFixture.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <stdexcept>

namespace {

int WaitWindowsAlive() {
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<TVKMWaitForm *>(widget))
            ++count;
    return count;
}

} // namespace

class TestWait : public QObject {
    Q_OBJECT

private slots:
    void init() { TWidgetTestFixture::FreshSettings(); }

    void cleanup() {
        HideWait();
        QCOMPARE(WaitWindowsAlive(), 0);
    }

    void showsItsTextsAndNothingElse() {
        QVERIFY(!WaitForm);
        ShowWait();
        QVERIFY(WaitForm);
        QVERIFY(WaitForm->isVisible());
        QCOMPARE(WaitForm->windowTitle(), QStringLiteral("Working...."));
        QCOMPARE(WaitForm->VKMLabel1->text(), QStringLiteral(" Please Wait! "));
        QCOMPARE(WaitForm->VKMLabel1->LabelStyle(), lsRecessed);
        QVERIFY(WaitForm->VKMLabel1->font().bold());
        QCOMPARE(WaitForm->Details->text(), QStringLiteral("Details"));
        QCOMPARE(WaitForm->size(), QSize(211, 142));
        QVERIFY(!WaitForm->isModal());
        // No progress and no way to abort.
        QVERIFY(WaitForm->findChildren<QProgressBar *>().isEmpty());
        QVERIFY(WaitForm->findChildren<QPushButton *>().isEmpty());
        // Painted before the caller's work starts: the labels have their real geometry.
        QVERIFY(WaitForm->VKMLabel1->isVisible());
        QVERIFY(WaitForm->VKMLabel1->height() > 0);
        QVERIFY(WaitForm->Details->geometry().top() > WaitForm->VKMLabel1->geometry().top());
        HideWait();
        QVERIFY(!WaitForm);
    }

    // What the window system shows of the window as soon as ShowWait returns, before anything
    // else lets events through: its texts, painted, not an empty frame.
    void paintedBeforeTheWorkStarts() {
        ShowWait();
        QVERIFY(WaitForm->windowHandle()->isExposed());
        const QImage shown = WaitForm->screen()->grabWindow(WaitForm->winId()).toImage();
        QVERIFY(!shown.isNull());
        int navy = 0;
        int black = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                navy += pixel.blue() > 96 && pixel.red() < 64 && pixel.green() < 64;
                black += qGray(pixel.rgb()) < 64;
            }
        QVERIFY2(navy > 20, "Please Wait! is not on the screen");
        QVERIFY2(black > 20, "Details is not on the screen");
    }

    void closeRequestIsRefused() {
        ShowWait();
        TVKMWaitForm *form = WaitForm;
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        QCOMPARE(WaitForm, form);
    }

    void minimisingMinimisesTheProgram() {
        QWidget mainWindow;
        mainWindow.setWindowTitle(QStringLiteral("main"));
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        ShowWait();
        WaitForm->showMinimized();
        QVERIFY(mainWindow.isMinimized());
        QVERIFY(WaitForm->isMinimized());
    }

    void pairsLeaveNoWindowBehind() {
        ShowWait();
        ShowWait(); // a second call shows the same window
        QCOMPARE(WaitWindowsAlive(), 1);
        HideWait();
        QVERIFY(!WaitForm);
        HideWait(); // nothing up: nothing happens
        QCOMPARE(WaitWindowsAlive(), 0);
    }

    void scopeTakesTheWindowAwayWhenTheWorkFails() {
        bool shownDuringWork = false;
        try {
            TWaitScope wait;
            shownDuringWork = WaitForm && WaitForm->isVisible();
            throw std::overflow_error("Floating point overflow");
        } catch (const std::overflow_error &) {
        }
        QVERIFY(shownDuringWork);
        QVERIFY(!WaitForm);
        QCOMPARE(WaitWindowsAlive(), 0);
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestWait)
#include "tst_wait.moc"
