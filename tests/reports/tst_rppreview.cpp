// The preview window: zoom limits and factors, the page and zoom fields with Enter and what they
// refuse, the page label, previous and next page, the scroll keys and the page keys that turn the
// page, the commands in menu and toolbar with their keys, the copies its Print button makes,
// printing at once or after the printer options, and saving the report as a PDF.

#include "FakePrinter.h"
#include "MessageScript.h"
#include "SaveDialog.h"
#include "StatPrint.h"
#include "VKMCBox.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMRPPreview.h"
#include "VKMRPSetup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <utility>

namespace {

// A preview window on a report of Pages list pages, shown as the preview hook shows it.
struct TOpenPreview {
    // Members are destroyed in reverse order, so the form goes first, then the data it draws its
    // bitmaps and report system from, and the printer last. Keep this order when adding a member.
    TFakePrinter printer;
    TVKMData data{printer};
    std::unique_ptr<TVKMRPPreviewForm> form;

    // The report has to run without a set-up window, a status window or a preview of its own, so
    // the three hooks are taken out for the run and put back afterwards. The braces are evaluated
    // from left to right, which is why hooks[0], hooks[1] and hooks[2] are setup, status and
    // preview further down.
    explicit TOpenPreview(int pages) {
        TReportSystem &system = data.RepSys;
        const TReportSystemEvent hooks[] = {std::exchange(system.OverrideSetup, nullptr),
                                            std::exchange(system.OverrideStatus, nullptr),
                                            std::exchange(system.OverridePreview, nullptr)};
        RunReport(system, QStringLiteral("Preview"), [pages](TReportCanvas &canvas) {
            for (int page = 1; page <= pages; ++page) {
                // A new page is asked for from the second page on, so 3 pages need two calls.
                // Calling it for page 1 too would add a page and break the "of 3" labels and the
                // job page lists.
                if (page > 1)
                    canvas.NewPage();
                PrintPageFrame(canvas, QStringLiteral("Preview"));
                for (int line = 0; line < 40; ++line)
                    canvas.PrintLn(QStringLiteral("Line %1").arg(line));
            }
        });
        system.OverrideSetup = hooks[0];
        system.OverrideStatus = hooks[1];
        system.OverridePreview = hooks[2];
        form = std::make_unique<TVKMRPPreviewForm>(data.Bmps, system);
        // With a fixed size the scroll tests do not depend on a default size. At 96 dots per inch
        // the page is 816 pixels wide at 100 per cent, more than these 700.
        form->resize(700, 500);
        form->ApplyPreviewSettings(system.SystemPreview);
        form->show();
        // Keyboard focus and shortcuts belong to the active window, so without this the key tests
        // would depend on what else is open on the desktop.
        QApplication::setActiveWindow(form.get());
    }

    // Types Text into Field and presses Enter.
    void Enter(TVKMEdit3 *field, const QString &text) {
        field->setFocus();
        field->selectAll();
        // The field is emptied by its own key press because keyClicks sends nothing for an empty
        // text. Without it the "empty" row would press Enter on the old value.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

} // namespace

// The pure functions (LimitZoom, ScrollKeyAction, ScrolledPosition, TurnedPage and the field
// readers) are tested without a window. The other tests build their own TOpenPreview, so zoom,
// page, options and print jobs do not carry over from one row to the next.
class TPreviewTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row, so no row
    // starts with settings that an earlier one left behind.
    void init() { TWidgetTestFixture::FreshSettings(); }

    void limitZoom_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("zoom");
        QTest::addRow("inside") << 63.5 << 63.5;
        QTest::addRow("below ten") << 5.0 << 10.0;
        QTest::addRow("above 200") << 350.0 << 200.0;
        // Values from 0 down to just above -1.9 ask for the whole page factor, and -1.9 and below
        // for the page width factor. With 55 and 80 as the two factors, the result shows which one
        // was chosen.
        QTest::addRow("zero: whole page") << 0.0 << 55.0;
        QTest::addRow("just above -1.9: whole page") << -1.8 << 55.0;
        QTest::addRow("-1.9: page width") << -1.9 << 80.0;
        QTest::addRow("far below: page width") << -500.0 << 80.0;
    }
    void limitZoom() {
        QFETCH(double, value);
        QFETCH(double, zoom);
        // The second argument is the whole page factor and the third the page width factor. A
        // value above 0 uses neither and is just held between 10 and 200.
        QCOMPARE(LimitZoom(value, 55, 80), zoom);
        // The fitted factors are held within the limits as well.
        QCOMPARE(LimitZoom(0, 4, 300), 10.0);
        // The value -2 selects the page width factor, 300, which is then cut to 200. In the line
        // before, 0 selects the whole page factor, 4, which is raised to 10.
        QCOMPARE(LimitZoom(-2, 4, 300), 200.0);
    }

    // Keys, modifiers and actions travel as int, so the columns need no meta type of their own.
    // The test casts them back.
    void scrollKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("action");
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        const int alt = Qt::AltModifier;
        QTest::addRow("PageUp") << int(Qt::Key_PageUp) << none << int(saPageUp);
        QTest::addRow("Ctrl+PageDown") << int(Qt::Key_PageDown) << ctrl << int(saPageDown);
        QTest::addRow("Home") << int(Qt::Key_Home) << none << int(saTop);
        QTest::addRow("Ctrl+End") << int(Qt::Key_End) << ctrl << int(saBottom);
        QTest::addRow("Up") << int(Qt::Key_Up) << none << int(saLineUp);
        QTest::addRow("Ctrl+Down") << int(Qt::Key_Down) << ctrl << int(saLineDown);
        QTest::addRow("Ctrl+Left") << int(Qt::Key_Left) << ctrl << int(saLineLeft);
        // Sideways keys need Ctrl, and Shift on top of it changes the step from a line to a page.
        // Up, Down, Home and End have no Shift form: Ctrl+Shift+Up gives saNone.
        QTest::addRow("Ctrl+Shift+Left") << int(Qt::Key_Left) << (ctrl | shift) << int(saPageLeft);
        QTest::addRow("Ctrl+Right") << int(Qt::Key_Right) << ctrl << int(saLineRight);
        QTest::addRow("Ctrl+Shift+Right")
            << int(Qt::Key_Right) << (ctrl | shift) << int(saPageRight);
        // Qt adds KeypadModifier to keys from the numeric pad. It must be ignored in the
        // comparison, or the pad's Home would scroll nothing.
        QTest::addRow("keypad Home") << int(Qt::Key_Home) << int(Qt::KeypadModifier) << int(saTop);
        // Plain Left and Right must stay saNone, because the zoom and page fields need them to
        // move the caret.
        QTest::addRow("plain Left") << int(Qt::Key_Left) << none << int(saNone);
        QTest::addRow("plain Right") << int(Qt::Key_Right) << none << int(saNone);
        QTest::addRow("Shift+Home") << int(Qt::Key_Home) << shift << int(saNone);
        QTest::addRow("Alt+Up") << int(Qt::Key_Up) << alt << int(saNone);
        QTest::addRow("Ctrl+Shift+Up") << int(Qt::Key_Up) << (ctrl | shift) << int(saNone);
        QTest::addRow("a letter") << int(Qt::Key_A) << none << int(saNone);
    }
    void scrollKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, action);
        QCOMPARE(int(ScrollKeyAction(key, Qt::KeyboardModifiers(modifiers))), action);
    }

    // The rows assume an end position of 1000, a page step of 300 and a line step of 20, as passed
    // in the test. Page up from 500 gives 200, and from 100 it would give -200 and stops at 0.
    // Line down from 7 gives 27, and line right from 990 would give 1010 and stops at 1000.
    void scrolledPosition_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("result");
        QTest::addRow("page up") << int(saPageUp) << 500 << 200;
        QTest::addRow("page up, not below 0") << int(saPageUp) << 100 << 0;
        QTest::addRow("page down, at most the end") << int(saPageDown) << 900 << 1000;
        QTest::addRow("top") << int(saTop) << 700 << 0;
        QTest::addRow("bottom") << int(saBottom) << 7 << 1000;
        QTest::addRow("line up") << int(saLineUp) << 7 << 0;
        QTest::addRow("line down") << int(saLineDown) << 7 << 27;
        QTest::addRow("line right") << int(saLineRight) << 990 << 1000;
        QTest::addRow("page left") << int(saPageLeft) << 400 << 100;
    }
    void scrolledPosition() {
        QFETCH(int, action);
        QFETCH(int, position);
        QFETCH(int, result);
        // The same function serves both directions, so the caller passes the end and the steps of
        // whichever bar the action moves.
        QCOMPARE(ScrolledPosition(TScrollAction(action), position, 1000, 300, 20), result);
    }

    void opensOnTheFirstPage() {
        TOpenPreview preview(3);
        TVKMRPPreviewForm &form = *preview.form;
        QCOMPARE(form.PageLabel->text(), QStringLiteral("Page 1 of 3"));
        QCOMPARE(form.PageEdit->Text(), QStringLiteral("1"));
        QCOMPARE(form.ZoomEdit->Text(), QStringLiteral("100.0"));
        // At 100 per cent a page 8.5 inches wide takes its real width on the screen, for example
        // 816 pixels at 96 dots per inch. The resolution is read from the widget, so the check
        // holds on other screens.
        QCOMPARE(form.FilePreview1->width(), qRound(8.5 * form.FilePreview1->logicalDpiX()));
    }

    void zoomCommandsStayWithinTheLimits_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<bool>("zoomIn");
        QTest::addColumn<QString>("shown");
        // The step is 10 points, added and not multiplied. From 195 it would reach 205 and stops
        // at 200, and from 10 it would reach 0 and stays at 10.
        QTest::addRow("in from 100") << 100.0 << true << "110.0";
        QTest::addRow("out from 100") << 100.0 << false << "90.0";
        QTest::addRow("in at 200") << 200.0 << true << "200.0";
        QTest::addRow("in at 195") << 195.0 << true << "200.0";
        QTest::addRow("out at 10") << 10.0 << false << "10.0";
    }
    void zoomCommandsStayWithinTheLimits() {
        QFETCH(double, start);
        QFETCH(bool, zoomIn);
        QFETCH(QString, shown);
        TOpenPreview preview(3);
        TVKMRPPreviewForm &form = *preview.form;
        // The start value is set on the page view directly, past the zoom field, so that the text
        // checked below is the one shown after the command.
        form.FilePreview1->SetZoomFactor(start);
        (zoomIn ? form.InItem : form.OutItem)->trigger();
        QCOMPARE(form.ZoomEdit->Text(), shown);
    }

    // The fitted factors are one value each, whatever the zoom before, and leave the page in full
    // view across: page width shows no horizontal bar, whole page no bar at all.
    void fittedZoomFactors_data() {
        // The start zoom decides which scroll bars are there when the command runs: none at 10,
        // both at 200. A factor worked out from the viewport as it happens to be would differ by
        // the width of a bar.
        QTest::addColumn<double>("start");
        QTest::addRow("from 10") << 10.0;
        QTest::addRow("from 100") << 100.0;
        QTest::addRow("from 200") << 200.0;
    }
    void fittedZoomFactors() {
        QFETCH(double, start);
        TOpenPreview preview(1);
        TVKMRPPreviewForm &form = *preview.form;
        QScrollArea &view = *form.ScrollBox1;
        const auto settled = [&] {
            // The scroll area places its bars and viewport once the events are served.
            QCoreApplication::processEvents();
            return view.viewport()->size();
        };
        // Events are served between setting the start zoom and running the command, so the command
        // really meets the bars that belong to that zoom.
        const auto fitted = [&](QAction *command) {
            form.FilePreview1->SetZoomFactor(start);
            settled();
            command->trigger();
            return form.ZoomEdit->Text();
        };

        const QString width = fitted(form.WidthItem);
        // The viewport is measured again after the fit, because the vertical bar that stays takes
        // some of its width.
        QSize viewport = settled();
        QVERIFY(!view.horizontalScrollBar()->isVisible());
        QVERIFY(view.verticalScrollBar()->isVisible());
        QVERIFY(form.FilePreview1->width() <= viewport.width());
        // The page may miss the viewport by one pixel, which leaves room for rounding the factor
        // to whole pixels. A larger gap would mean that space was kept for something that is not
        // there.
        QVERIFY(form.FilePreview1->width() >= viewport.width() - 1);
        // The toolbar button must give the same text as the menu command did, from each of the
        // three zooms. This covers both ways into the command and its independence from the zoom
        // before.
        for (const double other : {10.0, 100.0, 200.0}) {
            form.FilePreview1->SetZoomFactor(other);
            settled();
            form.SBZoomPageWidth->click();
            QCOMPARE(form.ZoomEdit->Text(), width);
        }

        fitted(form.PageItem);
        viewport = settled();
        QVERIFY(!view.horizontalScrollBar()->isVisible());
        QVERIFY(!view.verticalScrollBar()->isVisible());
        QVERIFY(form.FilePreview1->width() <= viewport.width());
        QVERIFY(form.FilePreview1->height() <= viewport.height());
        // The window is wider than it is high and the page is upright, so height is what limits
        // the whole page fit. That is why the close check is on the height, while the width just
        // has to fit.
        QVERIFY(form.FilePreview1->height() >= viewport.height() - 1);
    }

    // What the zoom field takes: a number from 10 to 200, with a point or a comma and an optional
    // per cent sign. The page field: a whole number from 1 to the report's pages.
    void fieldReaders_data() {
        // A 0 can stand for "refused" in both columns because neither reader accepts it: the
        // lowest zoom is 10 and the lowest page is 1.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("zoom"); // 0: refused
        QTest::addColumn<int>("page");    // of 28 pages; 0: refused
        QTest::addRow("whole") << "12" << 12.0 << 12;
        QTest::addRow("blanks") << " 28 " << 28.0 << 28;
        QTest::addRow("decimal point") << "63.5" << 63.5 << 0;
        QTest::addRow("decimal comma") << "63,5" << 63.5 << 0;
        QTest::addRow("per cent") << "150 %" << 150.0 << 0;
        QTest::addRow("lowest") << "10" << 10.0 << 10;
        QTest::addRow("highest zoom") << "200" << 200.0 << 0;
        QTest::addRow("zero") << "0" << 0.0 << 0;
        QTest::addRow("negative") << "-1" << 0.0 << 0;
        // The two readers have different ranges, so one text can be good for one and bad for the
        // other. "1" is a page but below the lowest zoom, and "29" is a zoom but past the last of
        // 28 pages.
        QTest::addRow("page one") << "1" << 0.0 << 1;
        QTest::addRow("beyond") << "29" << 29.0 << 0;
        QTest::addRow("above 200") << "350" << 0.0 << 0;
        QTest::addRow("letters") << "two" << 0.0 << 0;
        QTest::addRow("empty") << "" << 0.0 << 0;
        // Qt's own conversion to double accepts "nan" and "inf" as numbers, so a successful
        // conversion is not enough to take a text. A comparison with nan is false as well, so a
        // range test written as "too small or too large" would let it through.
        QTest::addRow("not a number") << "nan" << 0.0 << 0;
        QTest::addRow("infinite") << "inf" << 0.0 << 0;
        // The page column is the one that matters here: 5 is a valid page of 28, so the text is
        // refused for its sign. As a zoom, 5 would be too small anyway.
        QTest::addRow("signed") << "+5" << 0.0 << 0;
        // This number does not fit a 32-bit int. It has to be refused and must not wrap round to
        // some page in the range.
        QTest::addRow("huge") << "99999999999999" << 0.0 << 0;
    }
    void fieldReaders() {
        QFETCH(QString, text);
        QFETCH(double, zoom);
        QFETCH(int, page);
        QCOMPARE(ReadZoomField(text).value_or(0), zoom);
        QCOMPARE(ReadPageField(text, 28).value_or(0), page);
        QCOMPARE(PageRangeMessage(28), QStringLiteral("Page must be between 1 and 28"));
        QCOMPARE(ZoomRangeMessage(), QStringLiteral("Zoom must be between 10 and 200"));
    }

    // A good zoom is taken; every bad text is answered the same way: the field shows the zoom
    // again and a message says the range.
    void zoomFieldAppliesOnEnter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("refused");
        // The field shows one decimal, but the page view keeps the factor as typed: 63.54 is shown
        // as 63.5 and stays 63.54.
        QTest::addRow("within") << "63.54"
                                << "63.5" << 63.54 << false;
        // Enter on an unchanged value must be accepted without a message and leave the factor at
        // exactly 100.
        QTest::addRow("the same as shown") << "100.0"
                                           << "100.0" << 100.0 << false;
        QTest::addRow("too small") << "5"
                                   << "100.0" << 100.0 << true;
        QTest::addRow("too large") << "350"
                                   << "100.0" << 100.0 << true;
        QTest::addRow("not a number") << "abc"
                                      << "100.0" << 100.0 << true;
        QTest::addRow("empty") << ""
                               << "100.0" << 100.0 << true;
    }
    void zoomFieldAppliesOnEnter() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, zoom);
        QFETCH(bool, refused);
        TMessageScript script;
        if (refused)
            script.Answer(mbOk);
        TOpenPreview preview(3);
        TVKMRPPreviewForm &form = *preview.form;
        preview.Enter(form.ZoomEdit, typed);
        QCOMPARE(form.ZoomEdit->Text(), shown);
        QCOMPARE(form.FilePreview1->ZoomFactor(), zoom);
        if (refused) {
            // The message is not there yet when the Enter key returns, so the test waits for it.
            // The field and the factor above are already right at that point.
            QTRY_COMPARE(script.Messages().size(), 1);
            QCOMPARE(script.Messages().first().kind, mkError);
            QCOMPARE(script.Messages().first().text,
                     QStringLiteral("Zoom must be between 10 and 200"));
        }
        // The wait serves events for a moment, so that a message nobody expects, such as one for
        // an accepted zoom, has time to turn up.
        QTest::qWait(20);
        QVERIFY(script.Finished());
    }

    // Every bad page text is answered alike: the field shows the current page again, a message
    // says the range, the page stays; leaving the field again repeats nothing.
    void pageFieldAndPageCommands_data() {
        QTest::addColumn<QString>("typed");
        QTest::addRow("beyond the last page") << "9";
        QTest::addRow("far beyond") << "70000";
        QTest::addRow("zero") << "0";
        QTest::addRow("negative") << "-1";
        QTest::addRow("letters") << "two";
        QTest::addRow("decimal") << "2.5";
    }
    void pageFieldAndPageCommands() {
        QFETCH(QString, typed);
        TMessageScript script;
        // One answer is set up for the whole test, since just one of the entries below is bad.
        script.Answer(mbOk);
        TOpenPreview preview(3);
        TVKMRPPreviewForm &form = *preview.form;
        // On the first page this command has nowhere to go and must leave the page at 1.
        form.SBPrevPage->click();
        QCOMPARE(form.FilePreview1->CurrentPage(), 1);
        preview.Enter(form.PageEdit, QStringLiteral("2"));
        QCOMPARE(form.FilePreview1->CurrentPage(), 2);
        QCOMPARE(form.PageLabel->text(), QStringLiteral("Page 2 of 3"));
        form.NextItem->trigger();
        // The menu command goes from page 2 to 3, and the button then meets the last page and must
        // stay there. Two steps that end on 3 thus test moving and stopping together.
        form.SBNextPage->click();
        QCOMPARE(form.FilePreview1->CurrentPage(), 3);
        QCOMPARE(form.PageEdit->Text(), QStringLiteral("3"));
        preview.Enter(form.PageEdit, typed);
        // The field shows the page again at once; the message comes once the focus has settled.
        QCOMPARE(form.PageEdit->Text(), QStringLiteral("3"));
        QTRY_COMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        QCOMPARE(script.Messages().first().text, QStringLiteral("Page must be between 1 and 3"));
        QCOMPARE(form.FilePreview1->CurrentPage(), 3);
        QCOMPARE(form.PageLabel->text(), QStringLiteral("Page 3 of 3"));
        // Leaving the field again repeats nothing, and what is typed next is taken.
        form.PageEdit->setFocus();
        // Moving the focus into the page field and out again would bring a second message if the
        // bad text were still remembered. The wait after it gives a delayed message time to
        // appear.
        form.ZoomEdit->setFocus();
        QTest::qWait(50);
        QCOMPARE(script.Messages().size(), 1);
        // A blank and a leading zero are accepted and read as page 1, and the field then shows the
        // plain "1" in place of what was typed.
        preview.Enter(form.PageEdit, QStringLiteral(" 01"));
        QCOMPARE(form.FilePreview1->CurrentPage(), 1);
        QCOMPARE(form.PageEdit->Text(), QStringLiteral("1"));
        QVERIFY(script.Finished());
    }

    void turnedPage_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("turned");
        // The scroll end is 1000 and the report has 3 pages. Page down turns at position 1000 and
        // page up at position 0, and elsewhere the current page comes back. Line, Home and End
        // keys keep the page even at the ends.
        QTest::addRow("page down inside the page") << int(saPageDown) << 300 << 2 << 2;
        QTest::addRow("page down at the end") << int(saPageDown) << 1000 << 2 << 3;
        // The result is held between the first and the last page, so at the end of page 3 of 3 the
        // answer is 3 again.
        QTest::addRow("page down at the end of the last") << int(saPageDown) << 1000 << 3 << 3;
        QTest::addRow("page up inside the page") << int(saPageUp) << 300 << 2 << 2;
        QTest::addRow("page up at the top") << int(saPageUp) << 0 << 2 << 1;
        QTest::addRow("page up at the top of the first") << int(saPageUp) << 0 << 1 << 1;
        QTest::addRow("line down at the end") << int(saLineDown) << 1000 << 2 << 2;
        QTest::addRow("end at the end") << int(saBottom) << 1000 << 2 << 2;
        QTest::addRow("top at the top") << int(saTop) << 0 << 2 << 2;
    }
    void turnedPage() {
        QFETCH(int, action);
        QFETCH(int, position);
        QFETCH(int, current);
        QFETCH(int, turned);
        QCOMPARE(TurnedPage(TScrollAction(action), position, 1000, current, 3), turned);
        // A page that fits the view has no room to scroll: the key turns at once.
        if (action == saPageDown || action == saPageUp)
            QCOMPARE(TurnedPage(TScrollAction(action), 0, 0, 2, 3), action == saPageDown ? 3 : 1);
    }

    // Page Down scrolls to the end of the page, then opens the next page at its top; Page Up
    // scrolls to the top, then opens the previous page at its top. From the fields as well.
    void pageKeysTurnThePage_data() {
        QTest::addColumn<bool>("inField");
        QTest::addRow("page view") << false;
        QTest::addRow("page field") << true;
    }
    void pageKeysTurnThePage() {
        QFETCH(bool, inField);
        TOpenPreview preview(3);
        TVKMRPPreviewForm &form = *preview.form;
        form.FilePreview1->SetZoomFactor(100);
        // The range of the scroll bar follows the new page size once events are served, and the
        // test needs that range right away.
        QCoreApplication::processEvents();
        QScrollBar *bar = form.ScrollBox1->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // The cast gives both branches of the conditional one type, as the field and the scroll
        // box are different classes.
        QWidget *target = inField ? static_cast<QWidget *>(form.PageEdit) : form.ScrollBox1;
        target->setFocus();
        int presses = 0;
        // The limit of 20 presses ends the loop when the key does not move the bar. The check
        // after the loop then fails, where the test would otherwise hang.
        while (bar->value() < bar->maximum() && presses < 20) {
            QTest::keyClick(target, Qt::Key_PageDown);
            ++presses;
            QCOMPARE(form.FilePreview1->CurrentPage(), 1);
        }
        QCOMPARE(bar->value(), bar->maximum());
        // The press that reaches the end of the page does not turn it. It takes one more, so the
        // reader sees the bottom before the page changes.
        QTest::keyClick(target, Qt::Key_PageDown);
        QCOMPARE(form.FilePreview1->CurrentPage(), 2);
        QCOMPARE(form.PageLabel->text(), QStringLiteral("Page 2 of 3"));
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(target, Qt::Key_PageDown);
        QCOMPARE(form.FilePreview1->CurrentPage(), 2);
        QVERIFY(bar->value() > 0);
        // From inside page 2 the first Page Up goes back to the top of the same page. The next one
        // opens page 1, again at its top and not at its bottom.
        QTest::keyClick(target, Qt::Key_PageUp);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(form.FilePreview1->CurrentPage(), 2);
        QTest::keyClick(target, Qt::Key_PageUp);
        QCOMPARE(form.FilePreview1->CurrentPage(), 1);
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(target, Qt::Key_PageUp);
        QCOMPARE(form.FilePreview1->CurrentPage(), 1);
    }

    // The command keys work wherever the focus is: Ctrl++ and Ctrl+- zoom, Ctrl+P prints, Esc
    // closes.
    void commandKeys_data() {
        // The column holds object names, because findChild looks the widget up by its objectName.
        // Renaming one of these widgets in the form makes the QVERIFY on the target fail.
        QTest::addColumn<QString>("focus");
        QTest::addRow("page view") << "ScrollBox1";
        QTest::addRow("zoom field") << "ZoomEdit";
        QTest::addRow("page field") << "PageEdit";
    }
    void commandKeys() {
        QFETCH(QString, focus);
        TOpenPreview preview(2);
        TVKMRPPreviewForm &form = *preview.form;
        auto *target = form.findChild<QWidget *>(focus);
        QVERIFY(target);
        target->setFocus();
        // A widget gets the real focus once its window is active, which may take some turns of the
        // event loop. Keys sent earlier would not test the focus that the row names.
        QTRY_VERIFY(target->hasFocus());
        QTest::keyClick(target, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(form.ZoomEdit->Text(), QStringLiteral("110.0"));
        // Ctrl+= zooms in like Ctrl++, since on many keyboards plus is the shifted form of that
        // key. The step from 110 to 120 also shows that 10 is added each time.
        QTest::keyClick(target, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(form.ZoomEdit->Text(), QStringLiteral("120.0"));
        QTest::keyClick(target, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(form.ZoomEdit->Text(), QStringLiteral("110.0"));
        QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(preview.printer.jobs.size(), 1);
        // The parentheses around the list are needed: the preprocessor does not treat braces as
        // grouping and would split the macro's arguments at the comma.
        QCOMPARE(preview.printer.jobs.first().pages, (QVector<int>{1, 2}));
        QVERIFY(form.isVisible());
        // The print's status window has come and gone: the keys are the preview's again.
        QTRY_COMPARE(QApplication::activeWindow(), &form);
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QVERIFY(form.PreviewClosed);
    }

    void scrollKeysMoveThePageView() {
        TOpenPreview preview(1);
        TVKMRPPreviewForm &form = *preview.form;
        // At 200 per cent the page is larger than the window both ways, which gives both bars room
        // to move. The check below makes sure of it before any key is sent.
        form.FilePreview1->SetZoomFactor(200);
        QScrollBar *vertical = form.ScrollBox1->verticalScrollBar();
        QScrollBar *horizontal = form.ScrollBox1->horizontalScrollBar();
        QVERIFY(vertical->maximum() > 0 && horizontal->maximum() > 0);
        QTest::keyClick(form.ScrollBox1, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(vertical->value(), vertical->maximum());
        QTest::keyClick(form.ScrollBox1, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(vertical->value(), 0);
        QTest::keyClick(form.ScrollBox1, Qt::Key_PageDown);
        // A page step is the height of the viewport. Starting from 0, one press must therefore
        // land exactly there.
        QCOMPARE(vertical->value(), form.ScrollBox1->viewport()->height());
        QTest::keyClick(form.ScrollBox1, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(horizontal->value(),
                 qMin(horizontal->maximum(), form.ScrollBox1->viewport()->width()));

        // Home in the zoom field scrolls the page and leaves the caret alone.
        form.ZoomEdit->setFocus();
        // Position 3 lies inside the text "200.0", so a Home taken by the field would show as a
        // caret at 0. The page is still scrolled down from the Page Down above, so the bar has
        // somewhere to go.
        form.ZoomEdit->setCursorPosition(3);
        QTest::keyClick(form.ZoomEdit, Qt::Key_Home);
        QCOMPARE(vertical->value(), 0);
        QCOMPARE(form.ZoomEdit->cursorPosition(), 3);
        // Plain Left is the field's.
        QTest::keyClick(form.ZoomEdit, Qt::Key_Left);
        QCOMPARE(form.ZoomEdit->cursorPosition(), 2);
    }

    void nineCommandsInMenuAndToolbar() {
        TOpenPreview preview(1);
        TVKMRPPreviewForm &form = *preview.form;
        const QList<QAction *> menus = form.MainMenu1->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus.at(0)->text(), QStringLiteral("&File"));
        QCOMPARE(menus.at(1)->text(), QStringLiteral("&View"));
        QStringList fileItems;
        for (QAction *item : menus.at(0)->menu()->actions())
            fileItems.append(item->isSeparator() ? QStringLiteral("-") : item->objectName());
        // The items are compared by object name, with "-" for a separator, so this fixes their
        // order and grouping apart from their captions.
        QCOMPARE(fileItems, (QStringList{"PrintItem", "SetupItem", "SaveItem", "-", "ExitItem"}));
        QCOMPARE(form.SaveItem->text(), QStringLiteral("Save as P&DF\u2026"));
        QStringList viewItems;
        for (QAction *item : menus.at(1)->menu()->actions())
            viewItems.append(item->isSeparator() ? QStringLiteral("-") : item->objectName());
        QCOMPARE(viewItems, (QStringList{"PrevItem", "NextItem", "-", "InItem", "OutItem",
                                         "WidthItem", "PageItem"}));
        // Buttons and hints are matched by index, and the loop runs over the number of buttons. A
        // new button needs its hint at the same place in the second list.
        const QList<QToolButton *> buttons = {
            form.SBZoomIn,   form.SBZoomOut, form.SBZoomPageWidth, form.SBZoomPage, form.SBPrevPage,
            form.SBNextPage, form.SBPrint,   form.SBOptions,       form.SBDone};
        const QStringList hints = {
            "Zoom In",   "Zoom Out",  "Zoom Page Width", "Zoom Whole Page",
            "Prev Page", "Next Page", "Print Now!",      "Printer Options\nthen Print",
            "Done"};
        for (int index = 0; index < buttons.size(); ++index) {
            QCOMPARE(buttons.at(index)->toolTip(), hints.at(index));
            QVERIFY(!buttons.at(index)->defaultAction()->icon().isNull());
        }
        form.ExitItem->trigger();
        QVERIFY(!form.isVisible());
        QVERIFY(form.PreviewClosed);
    }

    void printNowPrintsTheWholeReport() {
        TOpenPreview preview(3);
        preview.form->SBPrint->click();
        QCOMPARE(preview.printer.jobs.size(), 1);
        QCOMPARE(preview.printer.jobs.first().pages, (QVector<int>{1, 2, 3}));
        // Refused silently without the option.
        preview.data.RepSys.SystemOptions &= ~TSystemOptions(soAllowPrintFromPreview);
        preview.form->SBPrint->click();
        preview.form->SBOptions->click();
        // The count must still be 1 after both buttons. No dialog script is set up here, so the
        // options button has to stop before it opens its window.
        QCOMPARE(preview.printer.jobs.size(), 1);
    }

    // A printer that will not start the job: the one refused message, as the report run shows it.
    void printNowOnAPrinterThatWillNotStartSaysSo() {
        TOpenPreview preview(2);
        preview.printer.refuseJobs = true;
        TMessageScript script;
        script.Answer(mbOk);
        preview.form->SBPrint->click();
        // The message is checked without waiting, because the click returns after the box has been
        // shown and answered.
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        QCOMPARE(script.Messages().first().text,
                 QStringLiteral("The printer Office Laser did not accept the report."));
        QVERIFY(preview.printer.jobs.isEmpty());
        QVERIFY(preview.form->isVisible());
    }

    void printerOptionsThenPrint() {
        TOpenPreview preview(3);
        TVKMRPPreviewForm &form = *preview.form;
        TDialogScript dialogs;
        // The handler has to be registered before the click, since the options window opens and is
        // answered while the click is still running.
        dialogs.On("TVKMRPSetupForm", [](QWidget *window) {
            auto *setup = static_cast<TVKMRPSetupForm *>(window);
            setup->PagesRB->click();
            setup->FromED->SetText(QStringLiteral("2"));
            setup->CopiesED->SetText(QStringLiteral("2"));
            setup->OKBB->click();
        });
        form.SBOptions->click();
        QVERIFY(dialogs.Finished());
        QCOMPARE(preview.printer.jobs.size(), 1);
        // The last page is left as it was, so the range is 2 to 3. Two copies without collating
        // repeat each page in turn: 2, 2, 3, 3.
        QCOMPARE(preview.printer.jobs.first().pages, (QVector<int>{2, 2, 3, 3}));
    }

    void printerOptionsCancelledPrintsNothingButKeepsItsOwnSettings() {
        TOpenPreview preview(2);
        TVKMRPPreviewForm &form = *preview.form;
        // The copies are set on the form's own printer object before the options are opened. After
        // Cancel, Print Now! must still use them: three copies of two pages, not collated, give 1,
        // 1, 1, 2, 2, 2.
        form.FilePrinter1->Copies = 3;
        TDialogScript dialogs;
        dialogs.On("TVKMRPSetupForm", [](QWidget *window) {
            static_cast<TVKMRPSetupForm *>(window)->CancelBB->click();
        });
        form.SetupItem->trigger();
        QVERIFY(dialogs.Finished());
        QVERIFY(preview.printer.jobs.isEmpty());
        form.SBPrint->click();
        QCOMPARE(preview.printer.jobs.first().pages, (QVector<int>{1, 1, 1, 2, 2, 2}));
    }

    // The window says how many copies "Print Now!" makes, before and after the printer options.
    void copiesLabelSaysWhatPrintNowMakes() {
        TOpenPreview preview(2);
        TVKMRPPreviewForm &form = *preview.form;
        QCOMPARE(form.CopiesLabel->text(), QStringLiteral("Prints 1 copy"));
        TDialogScript dialogs;
        dialogs.On<TVKMRPSetupForm>([](TVKMRPSetupForm *setup) {
            QCOMPARE(setup->CopiesED->Text(), QStringLiteral("1"));
            setup->CopiesED->SetText(QStringLiteral("3"));
            setup->CollateCK->setChecked(true);
            setup->OKBB->click();
        });
        form.SBOptions->click();
        QVERIFY(dialogs.Finished());
        QCOMPARE(form.CopiesLabel->text(), QStringLiteral("Prints 3 copies"));
        form.SBPrint->click();
        // The first job came from OK in the options, which prints at once, and the second from
        // Print Now!. The second repeats the same choices, three collated copies, so pages 1 and 2
        // come as a set three times.
        QCOMPARE(preview.printer.jobs.size(), 2);
        QCOMPARE(preview.printer.jobs.last().pages, (QVector<int>{1, 2, 1, 2, 1, 2}));
        // The options again start from what Print Now! makes.
        dialogs.On<TVKMRPSetupForm>([](TVKMRPSetupForm *setup) {
            QCOMPARE(setup->CopiesED->Text(), QStringLiteral("3"));
            setup->CancelBB->click();
        });
        form.SetupItem->trigger();
        QVERIFY(dialogs.Finished());
        QCOMPARE(form.CopiesLabel->text(), QStringLiteral("Prints 3 copies"));
    }

    // "Save as PDF…" asks for the file and writes the whole report into it once, one-sided,
    // whatever the printer options say, with a printer or without.
    void saveAsPdfWritesTheWholeReportOnce_data() {
        QTest::addColumn<bool>("printers");
        QTest::addRow("printer installed") << true;
        QTest::addRow("no printer installed") << false;
    }
    void saveAsPdfWritesTheWholeReportOnce() {
        QFETCH(bool, printers);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("preview.pdf"));
        TOpenPreview preview(3);
        // The printers are removed after the preview is open, so the row tests saving without a
        // printer and not opening without one.
        if (!printers)
            preview.printer.installed.clear();
        TVKMRPPreviewForm &form = *preview.form;
        // These settings would all show in a normal print, which would start at page 2 and make
        // four copies on both sides. The PDF must come out as pages 1, 2, 3 once and one-sided.
        form.FilePrinter1->UseOwnSettings = true;
        form.FilePrinter1->Copies = 4;
        form.FilePrinter1->FirstPage = 2;
        form.FilePrinter1->Duplex = true;
        QString suggested;
        TDialogScript dialogs;
        dialogs.On<QFileDialog>([&](QFileDialog *dialog) {
            // The suggested name is read before the test types its own over it, and kept outside
            // the handler for the check after the dialog. It is the report's title with the ending
            // pdf.
            suggested = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            TypeFileName(dialog, file);
        });
        form.SaveItem->trigger();
        QVERIFY(dialogs.Finished());
        QCOMPARE(suggested, QStringLiteral("Preview.pdf"));
        QCOMPARE(preview.printer.jobs.size(), 1);
        // The PDF goes through the same printer interface as a print, as a job that carries an
        // output file. The fake printer's job list is therefore where the test looks.
        QCOMPARE(preview.printer.jobs.first().outputFile, file);
        QCOMPARE(preview.printer.jobs.first().pages, (QVector<int>{1, 2, 3}));
        QVERIFY(!preview.printer.jobs.first().duplex);
        QVERIFY(form.isVisible());
    }

    // A file that cannot be written is answered with a box that names it; nothing is written.
    void saveAsPdfIntoAMissingFolderSaysSo() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The temporary folder exists but its subfolder "gone" is never created, so the path is
        // well formed and still cannot be written.
        const QString file = folder.filePath(QStringLiteral("gone/preview.pdf"));
        TOpenPreview preview(1);
        TMessageScript script;
        script.Answer(mbOk);
        script.On<QFileDialog>([&](QFileDialog *dialog) { TypeFileName(dialog, file); });
        preview.form->SaveItem->trigger();
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkError);
        // Both paths appear in the style of the platform, with backslashes on Windows, so the
        // expected text is built with the same conversion.
        QCOMPARE(script.Messages().first().text,
                 QStringLiteral("The report cannot be saved as %1: the folder %2 does not exist.")
                     .arg(QDir::toNativeSeparators(file),
                          QDir::toNativeSeparators(folder.filePath(QStringLiteral("gone")))));
        // An empty job list shows that the missing folder was noticed before a job reached the
        // printer.
        QVERIFY(preview.printer.jobs.isEmpty());
        QVERIFY(script.Finished());
    }

    void minimisingMinimisesTheWholeProgram() {
        // This plain window stands in for the rest of the program. It has no parent link to the
        // preview, so the window system has no reason of its own to minimise it along.
        QWidget mainWindow;
        mainWindow.show();
        TOpenPreview preview(1);
        preview.form->showMinimized();
        // Window states may change some time after the request, so the test waits for the result.
        QTRY_VERIFY(mainWindow.isMinimized());
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TPreviewTest)

#include "tst_rppreview.moc"
