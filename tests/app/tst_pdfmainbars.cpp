// The main window's frame: where it opens, how it fits its bars, and the bars' places from one run
// to the next.
#include "MainWindowProbe.h"
#include "PDFMain.h"
#include "VKMData.h"
#include "VKMStatOptions.h"
#include "WidgetTestFixture.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

// Opens real main windows and checks where they land on the screen, how the sheet closes up around
// the tool bars, and what reaches the stored settings. The persistence tests keep a window in a
// block of its own, so leaving the block ends one run and the settings, or a second window, show
// what was kept. Geometry is read only after the window is exposed, and changes to it are awaited,
// because layout settles in the event loop. The data objects are shared by the windows of all
// tests.
class TestPDFMainBars : public QObject {
    Q_OBJECT

private:
    TVKMDataLite m_dataLite;
    TVKMData m_data;

private slots:
    void initTestCase() { QApplication::setApplicationVersion(QStringLiteral("1.0.1.58")); }

    // Every window starts from no stored settings.
    void init() {
        // Qt Test calls this before each test function, not before each window, so a second window
        // within one test still reads what the first one stored.
        TWidgetTestFixture::FreshSettings();
        SetPreferences(EnhancedDefaults);
    }

    void toolbarLayoutSurvivesARestart() {
        {
            TPDFMainForm form(m_dataLite, m_data);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            auto *toolBar = Find<QToolBar>(form, "Toolbar971");
            form.addToolBar(Qt::BottomToolBarArea, toolBar);
            toolBar->hide();
        }
        const auto settings = OpenSettings();
        settings->beginGroup(QStringLiteral("ToolBars/Main/Toolbar971"));
        QCOMPARE(settings->value("Rev").toString(), QString("2"));
        // Each dock area has its own stored name: the bottom one is Dock972, while a bar in the
        // top one stores Dock971.
        QCOMPARE(settings->value("DockedTo").toString(), QString("Dock972"));
        QCOMPARE(settings->value("Visible").toString(), QString("0"));
        for (const char *name : {"DockRow", "DockPos", "FloatLeft", "FloatTop"})
            QVERIFY2(settings->contains(name), name);
        // The next key is a full path. With the group still open it would be looked up below
        // ToolBars/Main/Toolbar971 and not be found.
        settings->endGroup();
        QVERIFY(settings->contains("ToolBars/Main/MainMenu981/DockedTo"));

        // This window is never shown, so the test asks isHidden(), which reports an explicit hide;
        // isVisible() would be false for any bar in an unshown window.
        TPDFMainForm again(m_dataLite, m_data);
        auto *toolBar = Find<QToolBar>(again, "Toolbar971");
        QCOMPARE(again.toolBarArea(toolBar), Qt::BottomToolBarArea);
        // The button bar shows after start whatever was stored.
        QVERIFY(!toolBar->isHidden());
    }

    void layoutOfAnotherRevisionIsIgnored() {
        // Windows store Rev as 2, so 1 stands for a layout of another revision.
        OpenSettings()->setValue("ToolBars/Main/Toolbar971/Rev", "1");
        OpenSettings()->setValue("ToolBars/Main/MainMenu981/Rev", "1");
        TPDFMainForm form(m_dataLite, m_data);
        QCOMPARE(form.toolBarArea(Find<QToolBar>(form, "Toolbar971")), Qt::TopToolBarArea);
    }

    void windowOpensCentred() {
        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint middle = form.screen()->availableGeometry().center();

        // Within the frame's thickness, which the window learns only once it is on the screen.
        const QPoint off = form.frameGeometry().center() - middle;
        // The tolerance is the title bar plus the horizontal borders. If they take 30 pixels, the
        // centre may be off by up to 30 either way; without a frame it must match exactly.
        const int frame = form.frameGeometry().height() - form.geometry().height();
        QVERIFY2(std::abs(off.x()) <= frame && std::abs(off.y()) <= frame,
                 qPrintable(QStringLiteral("window at %1,%2")
                                .arg(form.frameGeometry().x())
                                .arg(form.frameGeometry().y())));
    }

    void windowFitsItsBarsWhereverTheyGo() {
        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *toolBar = Find<QToolBar>(form, "Toolbar971");
        auto *menuBar = Find<QToolBar>(form, "MainMenu981");
        QWidget *sheet = form.centralWidget();
        QStatusBar *status = form.statusBar();
        // QRect::bottom() is top + height - 1, so touching widgets are 1 apart, not 0: a bar at y
        // = 20 with height 30 has its bottom at 49, and the sheet starts at 50. Taking the
        // starting gaps as the reference also allows for any spacing the style adds.
        const int topGap = sheet->y() - toolBar->geometry().bottom();
        const int bottomGap = status->y() - sheet->geometry().bottom();
        const int startHeight = form.height();
        // The sheet sits right under the last row of the top dock and right above the status bar
        // or the bottom dock: no empty band anywhere.
        const auto flush = [&](const QWidget *above, const QWidget *below) {
            return sheet->y() - above->geometry().bottom() == topGap &&
                   below->y() - sheet->geometry().bottom() == bottomGap;
        };

        DragBar(toolBar, QPoint(0, 200));
        QTRY_VERIFY(toolBar->isFloating());
        QTRY_VERIFY(flush(menuBar, status));
        // With the button bar floating, its row is gone from the top dock, and the window must
        // give up that height rather than stretch the sheet.
        QVERIFY(form.height() < startHeight);

        form.addToolBar(Qt::BottomToolBarArea, toolBar);
        QTRY_VERIFY(!toolBar->isFloating());
        // The bar is now what lies directly below the sheet, so it takes the status bar's place in
        // the check.
        QTRY_VERIFY(flush(menuBar, toolBar));
        QTRY_VERIFY(status->y() > toolBar->geometry().bottom());

        // Back in the top dock, beside the menu bar: one row, one row's height.
        form.addToolBar(Qt::TopToolBarArea, toolBar);
        // addToolBar() adds no break, so the bar joins the menu bar's row instead of starting a
        // second one as it did at first.
        QTRY_VERIFY(flush(toolBar, status));
        QCOMPARE(toolBar->y(), menuBar->y());
    }

    void storedBarPlacesAreWhatTheUserSaw() {
        // Opens the settings anew on each call, so it sees what the window closed just before has
        // written.
        const auto stored = [](const char *bar, const char *name) {
            return OpenSettings()
                ->value(QStringLiteral("ToolBars/Main/%1/%2").arg(bar, name))
                .toString();
        };
        {
            TPDFMainForm form(m_dataLite, m_data);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.close();
        }
        QCOMPARE(stored("Toolbar971", "Visible"), QString("1"));
        QCOMPARE(stored("Toolbar971", "DockedTo"), QString("Dock971"));
        QCOMPARE(stored("Toolbar971", "DockRow"), QString("1"));
        QCOMPARE(stored("Toolbar971", "DockPos"), QString("0"));
        QCOMPARE(stored("MainMenu981", "Visible"), QString("1"));
        QCOMPARE(stored("MainMenu981", "DockedTo"), QString("Dock971"));
        QCOMPARE(stored("MainMenu981", "DockRow"), QString("0"));
        // Lives outside the block because the window is gone by the time the stored value is
        // compared.
        int pos = 0;
        {
            // The button bar beside the menu bar, in the top dock's only row.
            TPDFMainForm form(m_dataLite, m_data);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            auto *toolBar = Find<QToolBar>(form, "Toolbar971");
            auto *menuBar = Find<QToolBar>(form, "MainMenu981");
            // The break before the bar is what puts it in row 1; without it the bar moves up into
            // row 0.
            form.removeToolBarBreak(toolBar);
            QTRY_COMPARE(toolBar->y(), menuBar->y());

            pos = toolBar->x();
            // The first window stored 0, so a position above 0 ensures that a leftover value
            // cannot pass for the new one.
            QVERIFY(pos > 0);
            form.close();
        }
        QCOMPARE(stored("Toolbar971", "DockRow"), QString("0"));
        QCOMPARE(stored("Toolbar971", "DockPos"), QString::number(pos));
        QCOMPARE(stored("MainMenu981", "DockRow"), QString("0"));
    }

    void floatingBarIsStoredWhereItFloats() {
        const auto stored = [](const char *name) {
            return OpenSettings()
                ->value(QStringLiteral("ToolBars/Main/Toolbar971/%1").arg(name))
                .toString();
        };
        {
            // This run only stores the docked place, row 1 at position 0, which the floating run
            // must leave untouched.
            TPDFMainForm form(m_dataLite, m_data);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.close();
        }
        QPoint floatingAt;
        {
            TPDFMainForm form(m_dataLite, m_data);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            auto *toolBar = Find<QToolBar>(form, "Toolbar971");
            DragBar(toolBar, QPoint(40, 250));
            QTRY_VERIFY(toolBar->isFloating());
            // A floating bar is a window of its own, so pos() is in screen coordinates. It has to
            // be read before the form is destroyed along with its bars.
            floatingAt = toolBar->pos();
            form.close();
        }
        // A floating bar stores a plus sign in place of a dock's name.
        QCOMPARE(stored("DockedTo"), QString("+"));
        QCOMPARE(stored("Visible"), QString("1"));
        QCOMPARE(stored("FloatLeft"), QString::number(floatingAt.x()));
        QCOMPARE(stored("FloatTop"), QString::number(floatingAt.y()));
        // Where it was docked before is kept for when it docks again.
        QCOMPARE(stored("DockRow"), QString("1"));
        QCOMPARE(stored("DockPos"), QString("0"));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated .moc file has to be included after
// its definition.
ZEVIRA_WIDGET_TEST_MAIN(TestPDFMainBars)
#include "tst_pdfmainbars.moc"
