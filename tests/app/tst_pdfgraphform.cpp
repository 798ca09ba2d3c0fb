// The "Distribution Graph" window: where it opens, what it shows after ShowFor, its picture saved
// as PNG, SVG and PDF, refused file names, the clipboard's two formats, and the printed page.

#include "FirstEntries.h"
#include "MessageScript.h"
#include "PDFGraphForm.h"
#include "PDFMain.h"
#include "PDFSheet.h"
#include "VKMColourBox.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMHelp.h"
#include "VKMSettingsFile.h"
#include "VKMStatOptions.h"
#include "VKMStatOptionsForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHelpEngine>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {

// The question most tests draw: n = 20 and p = 0.3 in that order in Params, with the range 1 <= X
// <= 3. Cumulative and Shade keep their defaults, so a test that wants the other view sets it on
// the window's action or on its own copy, and Binomial().Shade gives the default shading colour.
TGraphInput Binomial() {
    TGraphInput in;
    in.Question.Row = SheetEntries()[dkBinomial].Row;
    in.Question.Params = {20, 0.3L, 0};
    in.Question.Range = rtLeLe;
    in.Question.A = 1;
    in.Question.B = 3;
    in.Answer = 0.1065589L;
    return in;
}

// A kind is recognised by its sheet row and its bound together, both taken from the same
// SheetEntries table that the window's input is built from.
bool Shows(const TGraphInput &Input, TDistributionKind Kind) {
    return Input.Question.Row == SheetEntries()[Kind].Row &&
           Input.Question.Bound == SheetEntries()[Kind].Bound;
}

// Pixels of Image close to Colour's shading over white.
int ShadedPixels(const QImage &Image, const QColor &Colour) {
    // Colour is only a gate here: a colour whose blue does not exceed its red gives a count of 0
    // for every image. The pixel test itself looks for blue, so this helper suits bluish shades
    // only.
    int count = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x) {
            const QColor pixel = Image.pixelColor(x, y);
            // Blue must lead both red and green by more than 40. A pixel of (150, 150, 255)
            // counts, since 255 > 190; (220, 220, 255) does not, since 255 < 260. White, black and
            // grey text or axes have equal channels and drop out.
            count += pixel.blue() > pixel.red() + 40 && pixel.blue() > pixel.green() + 40 &&
                     Colour.blue() > Colour.red();
        }
    return count;
}

} // namespace

// Each private slot is run by Qt Test as a test of its own, and a slot ending in _data supplies
// the rows for the slot of the same name without that ending.
class TestPDFGraphForm : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row, so a view or
    // preference stored by one test does not decide how the next one starts.
    void init() { TWidgetTestFixture::FreshSettings(); }

    void placedBesideTheMainWindow_data();
    void placedBesideTheMainWindow();
    void showForRedraws();
    void savesEachFormat_data();
    void savesEachFormat();
    void refusedFilesGetAMessage_data();
    void refusedFilesGetAMessage();
    void copyPutsImageAndSvg_data();
    void copyPutsImageAndSvg();
    void printedPageCarriesThePicture_data();
    void printedPageCarriesThePicture();
    void helpKeyOpensTheGraphPage();
    void mainWindowOpensAndRedrawsTheGraph();
    void graphWritesOnlyTheAnswerOfItsInputs();
    void cumulativeViewIsKeptBetweenRuns();
    void cumulativeViewThatCannotBeKeptSaysSo();

private:
    // Shared by all tests and destroyed with the test object, so it outlives every form that is
    // given its RepSys.
    TVKMData m_data;
};

void TestPDFGraphForm::placedBesideTheMainWindow_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("place");
    // The graph window goes 8 pixels to the right of the main window, with equal tops: 100 + 600 +
    // 8 = 708.
    QTest::newRow("room on the right") << QRect(100, 100, 600, 400) << QRect(708, 100, 700, 500);
    // On the right it would run from 1808 to 2508, past the screen's 1920, so it goes to the left:
    // 1200 - 8 - 700 = 492.
    QTest::newRow("room on the left") << QRect(1200, 100, 600, 400) << QRect(492, 100, 700, 500);
    // The right side would end at 2208 and the left side would start at -208. The window then
    // overlaps the main one, pushed against the right edge of the screen: 1920 - 700 = 1220.
    QTest::newRow("no room either side")
        << QRect(500, 100, 1000, 400) << QRect(1220, 100, 700, 500);
    // The horizontal place is free, but a top of 800 would put the bottom at 1300 on a screen 1080
    // high, so the window moves up to 1080 - 500 = 580.
    QTest::newRow("kept on the screen") << QRect(100, 800, 600, 400) << QRect(708, 580, 700, 500);
}

void TestPDFGraphForm::placedBesideTheMainWindow() {
    QFETCH(QRect, main);
    QFETCH(QRect, place);
    // The screen is passed in as a rectangle, so the expected places do not depend on the display
    // the tests run on.
    QCOMPARE(GraphWindowPlace(main, QSize(700, 500), QRect(0, 0, 1920, 1080)), place);
}

void TestPDFGraphForm::showForRedraws() {
    TPDFGraphForm form(m_data.RepSys);
    QCOMPARE(form.windowTitle(), QStringLiteral("Distribution Graph"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.ShowFor(Binomial());
    QCOMPARE(form.Plan().Title.Text, QStringLiteral("Binomial Distribution: n = 20, p = 0.3"));
    QCOMPARE(form.Plan().Shape, gsBars);
    // The plan's size is compared as a difference, because the window also holds a tool bar whose
    // height is not part of the picture.
    const QSizeF before = form.Plan().Size;
    form.resize(form.size() + QSize(200, 100));
    // The resize reaches the picture through the event loop, so the comparison is retried until
    // the plan has grown by exactly the 200 by 100 added to the window.
    QTRY_COMPARE(form.Plan().Size, before + QSizeF(200, 100));
    // What the window paints is the plan: the shaded bars show in the range's colour.
    const QImage shown = form.grab().toImage();
    QVERIFY(ShadedPixels(shown, Binomial().Shade) > 100);
}

void TestPDFGraphForm::savesEachFormat_data() {
    QTest::addColumn<QString>("name");
    // The first bytes that identify each format in the saved file. In "\x89PNG" the hex escape
    // ends at the P, which is not a hex digit, so the literal is the byte 0x89 followed by three
    // letters.
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<bool>("cumulative");
    for (const bool cumulative : {false, true}) {
        const char *view = cumulative ? ", cumulative" : "";
        QTest::addRow("PNG%s", view) << "graph.png" << QByteArray("\x89PNG") << cumulative;
        QTest::addRow("SVG%s", view) << "graph.svg" << QByteArray("<?xml") << cumulative;
        QTest::addRow("PDF%s", view) << "graph.pdf" << QByteArray("%PDF") << cumulative;
    }
    // The extension chooses the format whatever its case.
    QTest::newRow("capitals") << "GRAPH.PNG" << QByteArray("\x89PNG") << false;
}

void TestPDFGraphForm::savesEachFormat() {
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QFETCH(bool, cumulative);
    QTemporaryDir dir;
    TPDFGraphForm form(m_data.RepSys);
    form.show();
    // The view is set on the action, and the input passed to ShowFor says nothing of it. The check
    // on Plan().Cumulative below therefore proves that ShowFor takes the view from the window and
    // does not reset it to the input's default.
    form.findChild<QAction *>(QStringLiteral("CumulativeItem"))->setChecked(cumulative);
    form.ShowFor(Binomial());
    QCOMPARE(form.Plan().Cumulative, cumulative);
    // No answer is queued, since a successful save is expected to be silent.
    TMessageScript script;
    const QString file = dir.filePath(name);
    QVERIFY(form.SaveAs(file));
    QVERIFY(script.Messages().isEmpty());
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY(bytes.startsWith(start));
    // The title has to be found as plain characters in the SVG, so its text must be written as
    // text and not turned into outlines.
    if (start == "<?xml")
        QVERIFY(bytes.contains("Binomial Distribution"));
    if (start == "\x89PNG") {
        const QImage image = QImage::fromData(bytes);
        // The PNG has the screen's pixel density: a plan of 700 by 500 on a display with ratio 2
        // gives an image of 1400 by 1000.
        QCOMPARE(image.size(), (form.Plan().Size * form.devicePixelRatioF()).toSize());
        QVERIFY(ShadedPixels(image, Binomial().Shade) > 100);
    }
}

void TestPDFGraphForm::refusedFilesGetAMessage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("says");
    QTest::newRow("unknown extension") << "graph.bmp"
                                       << ".png, .svg or .pdf";
    QTest::newRow("no extension") << "graph"
                                  << ".png, .svg or .pdf";
    // The extension is a good one here, so this row gets past the format check and fails on
    // writing. Saving does not create the folder.
    QTest::newRow("missing folder") << "no such folder/graph.png"
                                    << "could not be saved";
}

void TestPDFGraphForm::refusedFilesGetAMessage() {
    QFETCH(QString, name);
    QFETCH(QString, says);
    QTemporaryDir dir;
    TPDFGraphForm form(m_data.RepSys);
    form.ShowFor(Binomial());
    TMessageScript script;
    // The answer must be queued before SaveAs, because the message is shown and answered inside
    // that call.
    script.Answer(mbOk);
    QVERIFY(!form.SaveAs(dir.filePath(name)));
    // Finished shows that the queued answer was used; the count below shows that one refusal gives
    // one message and not a second from a deeper layer.
    QVERIFY(script.Finished());
    QCOMPARE(script.Messages().size(), 1);
    QCOMPARE(script.Messages().first().kind, mkError);
    QVERIFY2(script.Messages().first().text.contains(says),
             qPrintable(script.Messages().first().text));
    // A refused name must not leave an empty or partial file behind.
    QVERIFY(!QFile::exists(dir.filePath(name)));
}

void TestPDFGraphForm::copyPutsImageAndSvg_data() {
    QTest::addColumn<bool>("cumulative");
    QTest::newRow("probabilities") << false;
    QTest::newRow("cumulative") << true;
}

void TestPDFGraphForm::copyPutsImageAndSvg() {
    QFETCH(bool, cumulative);
    TPDFGraphForm form(m_data.RepSys);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.findChild<QAction *>(QStringLiteral("CumulativeItem"))->setChecked(cumulative);
    form.ShowFor(Binomial());
    // Without this, the picture copied by the previous row would satisfy the checks even if the
    // key did nothing.
    QApplication::clipboard()->clear();
    // A shortcut is delivered in the active window only, so being exposed is not enough before the
    // Ctrl+C below.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    // The clipboard owns this object; it is only read here, before anything else is copied.
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QVERIFY(copied->hasImage());
    // The picture is offered in both formats at once: the image for programs that paste pixels,
    // and the SVG beside it under its MIME type. Both must come from a single copy.
    const QImage image = qvariant_cast<QImage>(copied->imageData());
    QVERIFY(ShadedPixels(image, Binomial().Shade) > 100);
    QVERIFY(copied->hasFormat(QStringLiteral("image/svg+xml")));
    QVERIFY(copied->data(QStringLiteral("image/svg+xml")).contains("<svg"));
}

void TestPDFGraphForm::printedPageCarriesThePicture_data() {
    QTest::addColumn<bool>("cumulative");
    QTest::newRow("probabilities") << false;
    QTest::newRow("cumulative") << true;
}

void TestPDFGraphForm::printedPageCarriesThePicture() {
    QFETCH(bool, cumulative);
    // A letter page in inches, with margins of a quarter inch on each side. The item rectangles of
    // the report are in inches too.
    const TPageDescription letter{QSizeF(8.5, 11), QMarginsF(0.25, 0.25, 0.25, 0.25)};
    TReportCanvas canvas(letter);
    canvas.Begin();
    TGraphInput input = Binomial();
    // There is no window here to supply the view, so it is set on the input, which
    // PrintGraphReport draws from directly.
    input.Cumulative = cumulative;
    PrintGraphReport(canvas, input);
    // The report is taken only after Finish has closed the page begun by Begin. The body limits
    // are still read from the canvas afterwards.
    canvas.Finish();
    const TReport report = canvas.TakeReport();
    QCOMPARE(report.Pages.size(), 1);
    QVector<TReportItem> pictures;
    bool titled = false;
    for (const TReportItem &item : report.Pages.first().Items) {
        if (item.Kind == TReportItem::ikPicture)
            pictures.append(item);
        // The && binds tighter than |=, so titled stays true once one text item equals the run
        // title, whatever items follow it.
        titled |= item.Kind == TReportItem::ikText && item.Text == GraphReportRunTitle();
    }
    QVERIFY(titled);
    QCOMPARE(pictures.size(), 1);
    const QRectF body(canvas.BodyLeft(), canvas.BodyTop(), canvas.BodyRight() - canvas.BodyLeft(),
                      canvas.BodyBottom() - canvas.BodyTop());
    // The whole picture must lie inside the body, so that it neither runs into the header or
    // footer nor gets cut at the margin.
    QVERIFY(body.contains(pictures.first().Rect));
    // The page as the preview and the printer paint it: the picture is drawn, shading and all.
    QImage page(QSize(850, 1100), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. It is filled with white because ShadedPixels expects
    // shading laid over white.
    page.fill(Qt::white);
    {
        // The inner block ends the painter before the page is read. The 100 is pixels per inch:
        // 8.5 by 11 inches fill the image of 850 by 1100.
        QPainter painter(&page);
        RenderPage(painter, report.Pages.first(), 100);
    }
    // Only the picture's own area is counted, its rectangle turned from inches into pixels by the
    // same factor of 100, so colour elsewhere on the page cannot make the test pass.
    QVERIFY(ShadedPixels(page.copy(QRectF(pictures.first().Rect.topLeft() * 100,
                                          pictures.first().Rect.size() * 100)
                                       .toRect()),
                         Binomial().Shade) > 100);
}

void TestPDFGraphForm::helpKeyOpensTheGraphPage() {
    // The help file has to be set before F1 is pressed, since the key opens the page from it.
    SetHelpFile(QStringLiteral(ZEVIRA_HELP_FILE));
    TPDFGraphForm form(m_data.RepSys);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    TMessageScript script;
    QTest::keyClick(&form, Qt::Key_F1);
    QVERIFY(script.Messages().isEmpty());
    // The help window may appear after the key event has returned, so its presence is awaited
    // before it is used.
    QTRY_VERIFY(HelpWindow());
    QCOMPARE(HelpWindow()->CurrentTopic().fileName(), QStringLiteral("graph.html"));
    QCOMPARE(HelpWindow()->TopicTitle(), QStringLiteral("The Distribution Graph"));
    // The page's pictures are in the help file.
    const QString html =
        QString::fromUtf8(HelpWindow()->HelpFile().Engine().fileData(HelpWindow()->CurrentTopic()));
    int pictures = 0;
    for (const char *name : {"graph-normal", "graph-binomial", "graph-huge-n", "graph-inverse"}) {
        // The name is resolved against the address of the page itself, as a browser does with a
        // relative link. The page must mention the picture, and the help file must hold data for
        // it.
        const QUrl picture = HelpWindow()->CurrentTopic().resolved(
            QUrl(QStringLiteral("images/%1.png").arg(QLatin1String(name))));
        QVERIFY(html.contains(picture.fileName()));
        pictures += !HelpWindow()->HelpFile().Engine().fileData(picture).isEmpty();
    }
    QCOMPARE(pictures, 4);
    // The help window belongs to the application and not to this form, so it would stay open for
    // the tests that follow.
    HelpWindow()->close();
}

void TestPDFGraphForm::mainWindowOpensAndRedrawsTheGraph() {
    TVKMDataLite dataLite;
    TPDFMainForm main(dataLite, m_data);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto *graphItem = main.findChild<QAction *>(QStringLiteral("GraphItem"));
    QVERIFY(graphItem);
    QCOMPARE(graphItem->text(), QStringLiteral("Show &Graph"));
    QCOMPARE(graphItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    // In the Calculate menu right after Exact Values, and on the toolbar with its glyph.
    QMenu *menu = nullptr;
    for (QMenu *candidate : main.findChildren<QMenu *>())
        if (candidate->title() == QStringLiteral("C&alculate"))
            menu = candidate;
    QVERIFY(menu);
    const QList<QAction *> items = menu->actions();
    const auto exact = std::find_if(items.begin(), items.end(), [](QAction *a) {
        return a->objectName() == QStringLiteral("ExactItem");
    });
    // The end is ruled out for both the found item and the one after it, because the next line
    // dereferences exact + 1.
    QVERIFY(exact != items.end() && exact + 1 != items.end());
    QCOMPARE(*(exact + 1), graphItem);
    auto *toolBar = main.findChild<QToolBar *>(QStringLiteral("Toolbar971"));
    QVERIFY(toolBar->actions().contains(graphItem));
    QVERIFY(!graphItem->icon().isNull());

    // The graph window is made on first use, as a child of the main window; that is why findChild
    // gives null before the trigger and the window after it.
    QVERIFY(!main.findChild<TPDFGraphForm *>());
    graphItem->trigger();
    auto *graph = main.findChild<TPDFGraphForm *>();
    QVERIFY(graph);
    QVERIFY(graph->isVisible());
    // It must not be modal, or the sheet could not be changed while the graph is open.
    QVERIFY(!graph->isModal());

    // Calculate redraws it with the answer; a change of the distribution redraws it without.
    main.findChild<QComboBox *>(QStringLiteral("PDFType"))->setCurrentIndex(dkBinomial);
    QVERIFY(Shows(graph->Input(), dkBinomial));
    // The fields keep their object names for every distribution. For the binomial, Mean holds p
    // and SDev holds n, the reverse of their order in Question.Params.
    main.findChild<TVKMEdit3 *>(QStringLiteral("Mean"))->SetAsFloat(0.3L);
    main.findChild<TVKMEdit3 *>(QStringLiteral("SDev"))->SetAsInteger(20);
    main.findChild<TVKMEdit3 *>(QStringLiteral("A"))->SetAsInteger(6);
    main.CalcBtnClick();
    QCOMPARE(graph->Plan().Title.Text, QStringLiteral("Binomial Distribution: n = 20, p = 0.3"));
    // The answer as the sheet shows it.
    QCOMPARE(main.findChild<TVKMEdit3 *>(QStringLiteral("Answer"))->text(),
             QStringLiteral("0.1916390"));
    // The graph repeats the sheet's text with its last zero, so the two places cannot seem to
    // disagree about the precision.
    QCOMPARE(graph->Plan().AnswerText.Text, QStringLiteral("P(X = 6) = 0.1916390"));
    main.findChild<QComboBox *>(QStringLiteral("PDFType"))->setCurrentIndex(dkPoisson);
    QVERIFY(Shows(graph->Input(), dkPoisson));
    // The binomial answer must be dropped with the change of distribution, since nothing has been
    // calculated for the Poisson yet.
    QVERIFY(!graph->Input().Answer);
}

// Whatever the user does between two calculations, the graph (and with it its copy, its files and
// its page, all painted from the same input) writes an answer only beside the inputs it belongs
// to, and it takes a new heading colour at once.
void TestPDFGraphForm::graphWritesOnlyTheAnswerOfItsInputs() {
    // The number of digits and the colours come from the preferences, so the expected texts below
    // need a known set. The same call at the end puts it back after the colour is changed.
    SetPreferences(EnhancedDefaults);
    TVKMDataLite dataLite;
    TPDFMainForm main(dataLite, m_data);
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    const auto field = [&main](const char *name) {
        return main.findChild<TVKMEdit3 *>(QString::fromLatin1(name));
    };
    // Types as a user does, instead of setting the value: selecting all replaces the old text, and
    // Tab leaves the field, which is the moment the sheet takes the edit and redraws the graph.
    const auto enter = [&](const char *name, const QString &text) {
        TVKMEdit3 *edit = field(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    };
    const auto calculate = [&main] {
        QTest::mouseClick(main.findChild<QPushButton *>(QStringLiteral("CalcBtn")), Qt::LeftButton);
    };
    main.findChild<QAction *>(QStringLiteral("GraphItem"))->trigger();
    auto *graph = main.findChild<TPDFGraphForm *>();
    QVERIFY(graph);
    // Opening the graph may have made it the active window; the typing and clicks below need the
    // main window to be active again.
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    // The range buttons are picked by position, which matches the values of the range type, so
    // at(rtLe) is the button for "at most".
    main.findChild<QComboBox *>(QStringLiteral("PDFType"))->setCurrentIndex(dkBinomial);
    main.findChild<QWidget *>(QStringLiteral("PDFRange"))
        ->findChildren<QAbstractButton *>()
        .at(rtLe)
        ->click();
    enter("Mean", QStringLiteral("0.3"));
    enter("SDev", QStringLiteral("20"));
    enter("A", QStringLiteral("5"));
    calculate();
    const QString atMost = QString(QChar(0x2264));
    // Binomial n = 20, p = 0.3: P(X <= 5) = 0.41637082944748..., P(X <= 8) = 0.88666853712302...
    QCOMPARE(graph->Plan().AnswerText.Text, QStringLiteral("P(X %1 5) = 0.4163708").arg(atMost));

    // A new bound without a calculation, then a redraw: the range of 8, and no value.
    enter("A", QStringLiteral("8"));
    // Changing the accuracy forces a redraw without a calculation. The value still known is the
    // one for 5, and it must not appear beside the bound 8.
    main.findChild<QSpinBox *>(QStringLiteral("Accuracy"))->setValue(8);
    QCOMPARE(graph->Input().Question.A, 8.0L);
    QVERIFY(!graph->Input().Answer);
    QCOMPARE(graph->Plan().AnswerText.Text, QStringLiteral("P(X %1 8)").arg(atMost));
    calculate();
    // Now with eight places: 0.88666853712... rounds up to 0.88666854, because the ninth digit is
    // 7.
    QCOMPARE(graph->Plan().AnswerText.Text, QStringLiteral("P(X %1 8) = 0.88666854").arg(atMost));

    // Leaving an edited field redraws at once: the new bound, and no value.
    enter("A", QStringLiteral("7"));
    QCOMPARE(graph->Input().Question.A, 7.0L);
    QCOMPARE(graph->Plan().AnswerText.Text, QStringLiteral("P(X %1 7)").arg(atMost));
    // A text the field cannot read is drawn as no bound at all: the graph says which field.
    enter("A", QStringLiteral("abc"));
    // No shape is drawn, and the message quotes the field and its text, so the earlier bound 7
    // does not linger as if it were still in force.
    QCOMPARE(graph->Plan().Shape, gsNone);
    QVERIFY2(graph->Plan().Message.startsWith(QStringLiteral("A: \"abc\"")),
             qPrintable(graph->Plan().Message));
    enter("A", QStringLiteral("8"));
    calculate();
    QCOMPARE(graph->Plan().AnswerText.Text, QStringLiteral("P(X %1 8) = 0.88666854").arg(atMost));

    // The answer of the other mode is no answer either.
    main.findChild<QAction *>(QStringLiteral("ExactItem"))->toggle();
    QVERIFY(!graph->Input().Answer);
    calculate();
    QVERIFY(graph->Input().Answer);

    // A heading colour chosen in the Preferences shades the graph at once.
    const QColor red(255, 0, 0);
    TDialogScript script;
    // The handler is registered first because the dialog runs inside trigger(), which returns once
    // the handler has clicked OK.
    script.On<TVKMStatOptionsForm>([red](TVKMStatOptionsForm *form) {
        form->findChild<TVKMColourBox *>(QStringLiteral("HeadingCB"))->SetColour(red);
        form->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
    });
    main.findChild<QAction *>(QStringLiteral("OptBtn"))->trigger();
    QVERIFY(script.Finished());
    QCOMPARE(graph->Input().Shade, red);
    // A new colour changes none of the inputs of the calculation, so unlike the edits above it
    // keeps the answer.
    QCOMPARE(graph->Plan().AnswerText.Text, QStringLiteral("P(X %1 8) = 0.88666854").arg(atMost));
    SetPreferences(EnhancedDefaults);
}

// "Cumulative" shows the distribution function at a click or Ctrl+U, and the next run's window
// opens in the view the user left.
void TestPDFGraphForm::cumulativeViewIsKeptBetweenRuns() {
    // The view starts as probabilities; this relies on the fresh settings made in init.
    QVERIFY(!LoadGraphCumulative());
    {
        TPDFGraphForm form(m_data.RepSys);
        auto *item = form.findChild<QAction *>(QStringLiteral("CumulativeItem"));
        QVERIFY(item && item->isCheckable() && !item->isChecked());
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
        QVERIFY(!item->toolTip().isEmpty());
        auto *bar = form.findChild<QToolBar *>(QStringLiteral("GraphBar"));
        // The name is read from the tool bar's button, where screen readers look for it, and not
        // from the action.
        QCOMPARE(bar->widgetForAction(item)->accessibleName(), QStringLiteral("Cumulative"));
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.ShowFor(Binomial());
        QVERIFY(!form.Plan().Cumulative);
        QCOMPARE(form.Plan().Shape, gsBars);
        TMessageScript script;
        QTest::keyClick(&form, Qt::Key_U, Qt::ControlModifier);
        // Storing the choice is silent when it succeeds; the failing case has a test of its own
        // below.
        QVERIFY(script.Messages().isEmpty());
        QVERIFY(item->isChecked());
        QVERIFY(form.Input().Cumulative);
        QVERIFY(form.Plan().Cumulative);
        // The distribution function of a discrete distribution is a staircase, so the bars of the
        // other view give way to steps.
        QCOMPARE(form.Plan().Shape, gsSteps);
        QCOMPARE(form.Plan().YCaption.Text, QStringLiteral("P(X \u2264 k)"));
        // P(1 <= X <= 3) of Binomial(20, 0.3): the levels P(X <= 3) and P(X <= 0) (mpmath).
        QCOMPARE(form.Plan().Levels.size(), 2);
        // The upper level comes first. The lower one belongs to 0 and not to 1, because the range
        // 1 <= X <= 3 includes 1 and so excludes only what lies at or below 0.
        QVERIFY(std::fabs(form.Plan().Levels[0].Value - 0.10708680450373099831L) < 1e-15L);
        QVERIFY(std::fabs(form.Plan().Levels[1].Value - 0.00079792266297612001L) < 1e-15L);
        // The window paints the bands in the range's colour.
        QVERIFY(ShadedPixels(form.grab().toImage(), Binomial().Shade) > 100);
    }
    QVERIFY(LoadGraphCumulative());
    // A second window stands for the next run: the first is already destroyed, so the stored
    // setting is all that can carry the view over.
    TPDFGraphForm again(m_data.RepSys);
    QVERIFY(again.findChild<QAction *>(QStringLiteral("CumulativeItem"))->isChecked());
    again.ShowFor(Binomial());
    QVERIFY(again.Plan().Cumulative);
    again.findChild<QAction *>(QStringLiteral("CumulativeItem"))->trigger();
    QVERIFY(!again.Plan().Cumulative);
    // The setting is written at the toggle itself, while the window is still open, and not when it
    // closes.
    QVERIFY(!LoadGraphCumulative());
}

// A settings file that does not take the choice says so; the view changes all the same.
void TestPDFGraphForm::cumulativeViewThatCannotBeKeptSaysSo() {
    const QString file = OpenSettings()->fileName();
    // A folder is put where the settings file belongs. Writing then fails whatever rights the user
    // has, which a read-only file would not ensure.
    QFile::remove(file);
    QVERIFY(QDir().mkpath(file));
    TPDFGraphForm form(m_data.RepSys);
    form.ShowFor(Binomial());
    TMessageScript script;
    script.Answer(mbOk);
    form.findChild<QAction *>(QStringLiteral("CumulativeItem"))->trigger();
    QVERIFY(script.Finished());
    QCOMPARE(script.Messages().size(), 1);
    // A warning and not the error used for a refused save, as the user still gets the view and
    // loses only its memory.
    QCOMPARE(script.Messages().first().kind, mkWarning);
    // The message must name the file in the platform's own notation, so the path is converted
    // before it is compared.
    QVERIFY2(script.Messages().first().text.contains(QDir::toNativeSeparators(file)),
             qPrintable(script.Messages().first().text));
    QVERIFY(form.Plan().Cumulative);
    // The folder is taken away again so that later tests can write their settings at this path.
    QVERIFY(QDir(file).removeRecursively());
}

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
ZEVIRA_WIDGET_TEST_MAIN(TestPDFGraphForm)
#include "tst_pdfgraphform.moc"
