// The main window as a user drives it: choose, type, calculate.
#include "MainWindowProbe.h"
#include "MessageScript.h"
#include "PDFMain.h"
#include "VKMBalloon.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMHelp.h"
#include "VKMLabel.h"
#include "VKMStatOptionsForm.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

// Drives the real main form through its controls, by key presses, mouse clicks and direct calls of
// its click handlers, and compares what the window then shows with fixed expectations. The tests
// build their own forms from the shared pair of data modules, after init has put the stored
// settings and the global Preferences back to a known start. Controls are reached by object name
// through Find, so renaming one in the form breaks the tests that use it. Where a message box is
// expected, a TMessageScript is given its answers before the action that raises it, and is asked
// afterwards what was shown. Tests that depend on focus or on screen positions show the form and
// wait for it first; the others work on a form that is never shown.
class TestPDFMain : public QObject {
    Q_OBJECT

private:
    // One pair of data modules serves the forms of all the tests, and also supplies the expected
    // pictures in commandsShowTheirGlyphs.
    TVKMDataLite m_dataLite;
    TVKMData m_data;

    // Every caption whose colour the preferences set, and the items of the "Fix End" group.
    static QList<QWidget *> Captions(QWidget &form) {
        // The order is labels, group box, then its radio buttons. Fonts keeps that order, so two
        // lists taken from the same form can be compared entry by entry.
        QList<QWidget *> captions;
        for (TVKMLabel *label : form.findChildren<TVKMLabel *>())
            captions.append(label);
        auto *fixType = Find<QGroupBox>(form, "FixType");
        captions.append(fixType);
        for (QRadioButton *item : fixType->findChildren<QRadioButton *>())
            captions.append(item);
        return captions;
    }
    // QFontInfo reports the font really used on screen, where QFont would only repeat what was
    // asked for. A change of family, size or weight therefore alters the widget's line, and the
    // object name in front tells which widget it was.
    static QStringList Fonts(const QList<QWidget *> &widgets) {
        QStringList fonts;
        for (const QWidget *widget : widgets)
            fonts.append(widget->objectName() + QLatin1Char(' ') +
                         QFontInfo(widget->font()).family() + QLatin1Char(' ') +
                         QString::number(QFontInfo(widget->font()).pointSizeF()) +
                         (QFontInfo(widget->font()).bold() ? " bold" : ""));
        return fonts;
    }
    // Selecting everything first makes the typed text replace the old value instead of joining it.
    // Moving the focus on, as the next call for another field does, is what makes the form read
    // the field just typed in.
    static void Type(TVKMEdit3 *field, const QString &text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

private slots:
    // Set once, before any form exists, because captionCarriesTheVersion expects this version in
    // the window title.
    void initTestCase() { QApplication::setApplicationVersion(QStringLiteral("1.0.1.58")); }

    // Every window starts from no stored settings.
    void init() {
        // Preferences is a global that defaultSetsAskFirst and others change, so without this
        // reset the result of a test would depend on the ones run before it. A test that needs a
        // stored choice writes it after this point and before it builds its form.
        TWidgetTestFixture::FreshSettings();
        SetPreferences(EnhancedDefaults);
    }
    // A tip is a window of its own, so one left open could be taken for the next test's tip.
    void cleanup() { HideTips(); }

    void captionCarriesTheVersion() {
        TPDFMainForm form(m_dataLite, m_data);
        QCOMPARE(form.windowTitle(), QStringLiteral("VKM VED Arorerud (1.0.1.58)"));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(form.minimumSize(), form.maximumSize());
    }

    void calculatesWhatTheUserTyped_data() {
        // distribution is an index into the PDFType chooser: 0 normal, 1 inverse normal, 2
        // binomial, 3 Poisson. range is the position of a button in PDFRange, where 2 is "below"
        // or "at most" and 0 is "equal". An empty sdev leaves that field untouched.
        QTest::addColumn<bool>("classic");
        QTest::addColumn<int>("distribution");
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("mean");
        QTest::addColumn<QString>("sdev");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("answer");
        // A first start gives the true values (Phi(1.96) = 0.9750021048..., its inverse at
        // 0.975 is 1.9599639845...); a stored choice of the classic formulas gives theirs.
        QTest::newRow("normal below") << false << 0 << 2 << "0"
                                      << "1"
                                      << "1.96"
                                      << "0.9750021";
        // The same input as the row above, one unit apart in the seventh decimal, so this pair
        // tells the two formulas apart only if the answer is compared to its last digit.
        QTest::newRow("normal below, classic") << true << 0 << 2 << "0"
                                               << "1"
                                               << "1.96"
                                               << "0.9750022";
        // The true 1.9599639845 rounds to 1.9599640 at seven decimals, and the trailing zero is
        // kept in the text.
        QTest::newRow("inverse normal") << false << 1 << 2 << "0"
                                        << "1"
                                        << "0.975"
                                        << "1.9599640";
        // Here the formulas part much earlier, at the third decimal: 1.9603949 against the true
        // 1.9599640.
        QTest::newRow("inverse normal, classic") << true << 1 << 2 << "0"
                                                 << "1"
                                                 << "0.975"
                                                 << "1.9603949";
        // For the binomial, Mean holds p and SDev holds n. With p = 0.5 and n = 20000 the sum up
        // to the middle is one half plus half the middle term of about 0.0056418, which gives
        // 0.5028209.
        QTest::newRow("binomial at most") << false << 2 << 2 << "0.5"
                                          << "20000"
                                          << "10000"
                                          << "0.5028209";
        // The Poisson takes no second parameter. The chance of exactly 2 at mean 2 is e^-2 * 2^2 /
        // 2! = 0.1353353 * 2 = 0.2706706.
        QTest::newRow("poisson equal") << false << 3 << 0 << "2"
                                       << ""
                                       << "2"
                                       << "0.2706706";
    }
    void calculatesWhatTheUserTyped() {
        QFETCH(bool, classic);
        QFETCH(int, distribution);
        QFETCH(int, range);
        QFETCH(QString, mean);
        QFETCH(QString, sdev);
        QFETCH(QString, a);
        QFETCH(QString, answer);
        // Stored before the form is built, so that the window starts with the classic formulas as
        // it would after a restart.
        if (classic)
            SaveExactValues(false);
        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Find<QComboBox>(form, "PDFType")->setCurrentIndex(distribution);
        // The buttons come in the order of the group's child list, so the numbers in the range
        // column depend on the order in which the form creates them.
        Find<QWidget>(form, "PDFRange")->findChildren<QAbstractButton *>().at(range)->click();
        Type(Find<TVKMEdit3>(form, "Mean"), mean);
        if (!sdev.isEmpty())
            Type(Find<TVKMEdit3>(form, "SDev"), sdev);
        Type(Find<TVKMEdit3>(form, "A"), a);
        // A mouse click moves the focus to the button first, so the field being edited counts.
        QTest::mouseClick(Find<QWidget>(form, "CalcBtn"), Qt::LeftButton);
        // The text is compared, not the number, so rounding and the seven decimals shown at the
        // start are tested too.
        QCOMPARE(Find<TVKMEdit3>(form, "Answer")->text(), answer);
        // Any change of the configuration empties the answer.
        Find<QComboBox>(form, "PDFType")->setCurrentIndex((distribution + 1) % 4);
        // Adding one modulo 4 gives a different distribution in each row, with Poisson (3) going
        // round to normal (0). Setting the index it already had would signal no change and leave
        // the answer standing.
        QCOMPARE(Find<TVKMEdit3>(form, "Answer")->text(), QString());
    }

    void badProbabilityShowsTheErrorAndEmptiesTheAnswer() {
        TMessageScript script;
        // The answer is queued before the calculation, because the error box appears inside
        // CalcBtnClick.
        script.Answer(mbOk);
        TPDFMainForm form(m_dataLite, m_data);
        Find<QComboBox>(form, "PDFType")->setCurrentIndex(2);
        // Mean is p for the binomial, so 1.5 lies outside [0, 1] while n = 10 is acceptable. The
        // error can come from p alone.
        Find<TVKMEdit3>(form, "Mean")->SetAsFloat(1.5L);
        Find<TVKMEdit3>(form, "SDev")->SetAsInteger(10);
        form.CalcBtnClick();
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().at(0).text, QStringLiteral("p must be in [0, 1]"));
        QCOMPARE(Find<TVKMEdit3>(form, "Answer")->text(), QString());
    }

    void engineOverflowIsShownAndTheProgramCarriesOn() {
        TMessageScript script;
        script.Answer(mbOk);
        // The classic Poisson term overflows at 1800.
        SaveExactValues(false);
        TPDFMainForm form(m_dataLite, m_data);
        Find<QComboBox>(form, "PDFType")->setCurrentIndex(3);
        Find<TVKMEdit3>(form, "Mean")->SetAsFloat(2);
        Find<TVKMEdit3>(form, "A")->SetAsInteger(1800);
        form.CalcBtnClick();
        QCOMPARE(script.Messages().size(), 1);
        // Getting here at all shows that CalcBtnClick returned normally after the overflow. Only
        // the word is looked for, so the rest of the message may change.
        QVERIFY(script.Messages().at(0).text.contains(QStringLiteral("overflow")));
    }

    void enterMovesThroughTheFields() {
        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *mean = Find<TVKMEdit3>(form, "Mean");
        mean->setFocus();
        QTRY_VERIFY(mean->hasFocus());
        // Typed without selecting first, unlike Type: the result below also shows that typing into
        // a freshly focused field replaces its value.
        QTest::keyClicks(mean, "12.5");
        QTest::keyClick(mean, Qt::Key_Return);
        QTRY_VERIFY(Find<TVKMEdit3>(form, "SDev")->hasFocus());
        // Leaving the field read and re-rendered it.
        QCOMPARE(mean->text(), QString("12.5000000"));
    }

    void contextHelpFollowsTheFocus() {
        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const struct {
            const char *control;
            int topic;
        } cases[] = {{"A", 5040}, {"PDFType", 5010}, {"Accuracy", 5030}, {"CalcBtn", 5050}};
        for (const auto &c : cases) {
            QWidget *control = Find<QWidget>(form, c.control);
            control->setFocus();
            QTRY_VERIFY(control->hasFocus());
            // The topic is asked of the widget that really has the focus, not of the control named
            // in the table, so a control that hands its focus on still has to lead to the right
            // topic.
            QCOMPARE(HelpContextOf(QApplication::focusWidget()), c.topic);
        }
    }

    // Each toolbar button, and the menu item of the same command, shows its own picture of the
    // data modules' lists.
    void commandsShowTheirGlyphs_data() {
        // lite chooses the data module the glyph belongs to. The glyph travels as an int because
        // the two modules number their pictures with different enum types, and the test casts it
        // back to the matching one.
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("lite");
        QTest::addColumn<int>("glyph");
        QTest::newRow("print") << "PrintBtn" << false << int(TDataGlyph::Print);
        QTest::newRow("preferences") << "OptBtn" << false << int(TDataGlyph::Preferences);
        QTest::newRow("enhanced") << "Def1Btn" << false << int(TDataGlyph::EnhancedDefaults);
        QTest::newRow("conservative")
            << "Def2Btn" << false << int(TDataGlyph::ConservativeDefaults);
        QTest::newRow("about") << "AboutBtn" << true << int(TLiteGlyph::About);
        QTest::newRow("help") << "HelpBtn" << true << int(TLiteGlyph::ContextHelp);
        QTest::newRow("exit") << "ExitBtn" << true << int(TLiteGlyph::Exit);
    }
    void commandsShowTheirGlyphs() {
        QFETCH(QString, command);
        QFETCH(bool, lite);
        QFETCH(int, glyph);
        TPDFMainForm form(m_dataLite, m_data);
        // Icons cannot be compared with each other, so both sides are drawn at 16 by 16 and
        // compared pixel by pixel as images.
        const auto image = [](const QIcon &icon) { return icon.pixmap(QSize(16, 16)).toImage(); };
        const QImage expected = image(lite ? m_dataLite.Glyph(static_cast<TLiteGlyph>(glyph))
                                           : m_data.Glyph(static_cast<TDataGlyph>(glyph)));
        // Two null images are equal, so a missing picture on both sides would pass the comparisons
        // below without this check.
        QVERIFY(!expected.isNull());
        auto *action = Find<QAction>(form, qPrintable(command));
        // The toolbar makes the button for the action itself, so it is found through the action
        // and not by name. The cast gives null if the action has another kind of widget or is not
        // on this bar.
        auto *button = qobject_cast<QToolButton *>(
            Find<QToolBar>(form, "Toolbar971")->widgetForAction(action));
        QVERIFY(button);
        QCOMPARE(image(button->icon()), expected);
        QCOMPARE(image(action->icon()), expected);
    }

    void chooserListShowsThePickListColours() {
        TPDFMainForm form(m_dataLite, m_data);
        // The colours are those of the drop-down list, which has a palette apart from the closed
        // chooser's.
        const QPalette list = Find<QComboBox>(form, "PDFType")->view()->palette();
        // Pale green list (the role the menu-like list is painted with), sky blue selection with
        // navy text.
        QCOMPARE(list.color(QPalette::Window), QColor(192, 220, 192));
        QCOMPARE(list.color(QPalette::Highlight), QColor(166, 202, 240));
        QCOMPARE(list.color(QPalette::HighlightedText), QColor(0, 0, 128));
    }

    void defaultSetsAskFirst() {
        TMessageScript script;
        // The answers are used in order: No to the first click, which must leave the enhanced set
        // from init in place, then Yes to the second.
        script.Answer(mbNo);
        script.Answer(mbYes);
        TPDFMainForm form(m_dataLite, m_data);
        form.Def2BtnClick();
        QVERIFY(Preferences == EnhancedDefaults);
        form.Def2BtnClick();
        QVERIFY(Preferences == ConservativeDefaults);
        QCOMPARE(script.Messages().at(0).text,
                 QStringLiteral("Set Preferences to Conservative Defaults?"));
        auto *toolBar = Find<QToolBar>(form, "Toolbar971");
        const auto *button = qobject_cast<QToolButton *>(
            toolBar->widgetForAction(form.findChild<QAction *>(QStringLiteral("Def1Btn"))));
        // With the conservative set in use, the button of the enhanced set has auto-raise off, so
        // its frame is drawn even when the mouse is elsewhere.
        QVERIFY(button && !button->autoRaise());
    }

    void tipsFollowTheHintState_data() {
        // standard and balloon say which kind of tip must appear. Both are checked in each row, so
        // a balloon that came together with a plain tool tip would fail.
        QTest::addColumn<int>("hintState");
        QTest::addColumn<bool>("standard");
        QTest::addColumn<bool>("balloon");
        QTest::newRow("none") << int(hsNone) << false << false;
        QTest::newRow("standard") << int(hsStandard) << true << false;
        QTest::newRow("balloon") << int(hsBalloon) << false << true;
        // An unknown style keeps the tips the window had: balloons from the start-up settings.
        QTest::newRow("unknown") << 9 << false << true;
    }
    void tipsFollowTheHintState() {
        QFETCH(int, hintState);
        QFETCH(bool, standard);
        QFETCH(bool, balloon);
        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The form already exists with the start-up preferences when the copy with the changed
        // hint state is applied. The unknown style needs this, as it has to keep the tips that
        // were there before.
        TPreferences tips = Preferences;
        tips.HintState = hintState;
        SetPreferences(tips);
        form.ApplyPreferences();
        auto *calc = Find<QWidget>(form, "CalcBtn");
        // The button gets the focus first, so that the checks below can tell whether the balloon
        // took it away.
        calc->setFocus();
        QTRY_VERIFY(calc->hasFocus());

        auto *logo = Find<QWidget>(form, "LogoPanel");
        const QPoint mouse = logo->mapToGlobal(QPoint(20, 20));
        AskForTip(logo, QPoint(20, 20), mouse);
        const QString hint = QStringLiteral("An VKM Consultancy Production");
        QCOMPARE(QToolTip::isVisible(), standard);
        if (standard) {
            // QTipLabel is private to Qt, so the tip's window can only be picked out by its class
            // name among the top-level windows.
            QCOMPARE(QToolTip::text(), hint);
            // The logo's own letters stay on the logo: the tip has the desktop's tip face.
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window->inherits("QTipLabel"))
                    QCOMPARE(window->font(), QToolTip::font());
        }
        TVKMBalloon *shown = ShownBalloon();
        QCOMPARE(shown != nullptr, balloon);
        if (balloon) {
            QCOMPARE(shown->Text(), hint);
            // In the window's own face, not in the logo's large serif letters.
            QCOMPARE(shown->font(), form.font());
            // tip is a point inside the balloon, so it is mapped to the screen before it is
            // compared with the mouse.
            QCOMPARE(shown->mapToGlobal(shown->Shape().tip), mouse);
            QVERIFY(!shown->isActiveWindow());
            QVERIFY(calc->hasFocus());
            // A key press ends it, as it ends a tool tip.
            QTest::keyClick(calc, Qt::Key_Shift);
            // Checked without waiting: the balloon must be gone as soon as the key has been
            // handled. Shift is used because it does not press the focused button.
            QVERIFY(!ShownBalloon());
            // So does leaving the widget.
            AskForTip(logo, QPoint(20, 20), mouse);
            // Makes sure there is a balloon again, since otherwise the check after the leave event
            // would prove nothing.
            QVERIFY(ShownBalloon());
            // The pointer does not really move in the test, so the leave event is sent by hand.
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(logo, &leave);
            QVERIFY(!ShownBalloon());
            // And a click anywhere.
            AskForTip(logo, QPoint(20, 20), mouse);
            QTest::mouseClick(Find<QWidget>(form, "Mean"), Qt::LeftButton);
            QVERIFY(!ShownBalloon());
            // Left alone, it goes after its time.
            logo->setToolTipDuration(50);
            AskForTip(logo, QPoint(20, 20), mouse);
            QVERIFY(ShownBalloon());
            // This end comes from a timer, so it is waited for, unlike the three above. The 50
            // milliseconds were set on the logo before the tip was asked for.
            QTRY_VERIFY(!ShownBalloon());
        }
        // A widget without a tip of its own passes the request to the one around it.
        AskForTip(Find<QWidget>(form, "PDFRange")->findChildren<QRadioButton *>().at(3),
                  QPoint(2, 2), mouse);
        // In the other rows there is no balloon and ShownBalloon gives null, so the text may be
        // read only here.
        if (balloon)
            QVERIFY(ShownBalloon()->Text().startsWith(QStringLiteral("Choose Range Type")));
    }

    void balloonIsRoundAndPointsAtTheMouse_data() {
        // corner is a direction from the middle of the screen, -1, 0 or 1 on each axis with y
        // growing downward. above and right say on which side of the mouse the balloon's centre
        // must lie.
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<bool>("above");
        QTest::addColumn<bool>("right");
        // Where the mouse rests, by the screen's corner it is near (0 is the middle).
        QTest::newRow("middle") << QPoint(0, 0) << true << true;
        // By default the body stands above and to the right of the mouse. Near the top there is no
        // room above, so it drops below; near the right edge it moves to the left; the top right
        // corner needs both.
        QTest::newRow("near the top") << QPoint(-1, -1) << false << true;
        QTest::newRow("near the top right") << QPoint(1, -1) << false << false;
        QTest::newRow("near the bottom right") << QPoint(1, 1) << true << false;
    }
    void balloonIsRoundAndPointsAtTheMouse() {
        QFETCH(QPoint, corner);
        QFETCH(bool, above);
        QFETCH(bool, right);
        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect screen = form.screen()->availableGeometry();
        // Stays about five pixels inside the edge. On a screen 800 wide starting at 0, the centre
        // is 399, and corner 1 gives 399 + (400 - 5) = 794, with 799 the last column.
        const QPoint mouse = screen.center() + QPoint(corner.x() * (screen.width() / 2 - 5),
                                                      corner.y() * (screen.height() / 2 - 5));
        auto *calc = Find<QWidget>(form, "CalcBtn");
        // The mouse position need not lie over the button: the local point belongs to the widget
        // asked, the global one decides where the balloon goes.
        AskForTip(calc, QPoint(5, 5), mouse);
        TVKMBalloon *balloon = ShownBalloon();
        QVERIFY(balloon);
        QVERIFY(screen.contains(balloon->geometry()));
        const QRect body = balloon->geometry();
        QCOMPARE(body.center().y() < mouse.y(), above);
        QCOMPARE(body.center().x() > mouse.x(), right);

        const TBalloonShape &shape = balloon->Shape();
        const QRegion mask = BalloonMask(shape);
        const QSize size = balloon->size();
        for (const QPoint pixel :
             {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
              QPoint(size.width() - 1, size.height() - 1)}) {
            // The centre of the pixel is tested, hence the half added to each coordinate. All four
            // corners must lie outside both the outline and the mask, or the balloon would show a
            // square corner.
            QVERIFY(!shape.outline.contains(QPointF(pixel) + QPointF(0.5, 0.5)));
            QVERIFY(!mask.contains(pixel));
        }
        // The window's own mask is compared only when the balloon says it uses one, but the
        // computed mask is checked in every row.
        if (balloon->Masked())
            QCOMPARE(balloon->mask(), mask);
        // The pointer ends at the mouse and widens toward the body.
        QCOMPARE(balloon->mapToGlobal(shape.tip), mouse);
        // Two pixels from the tip toward the body, for example (2, -2) when the body is above and
        // to the right. That point must already be inside, which shows the pointer leaning the
        // right way.
        const QPointF towardBody(right ? 2 : -2, above ? -2 : 2);
        QVERIFY(shape.outline.contains(QPointF(shape.tip) + towardBody));
        QVERIFY(mask.contains(shape.tip + towardBody.toPoint()));
        // The whole text rectangle has to fit inside the outline, so the rounding cannot cut off
        // letters.
        QVERIFY(shape.outline.contains(QRectF(shape.textRect)));
    }

    void preferencesLeaveEveryFontAlone() {
        TMessageScript script;
        script.Answer(mbYes);
        script.Answer(mbYes);
        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QList<QWidget *> captions = Captions(form);
        const QStringList before = Fonts(captions);
        QStringList dialogBefore;
        // The dialog's radio items are in the dialog's plain face, whichever set is in use.
        const auto dialogFonts = [&script](QStringList &fonts) {
            // The handler is in place before ShowPreferences opens the dialog. It writes to the
            // caller's list by reference, so it is registered anew on each call with the list that
            // is to be filled.
            script.On("TVKMStatOptionsForm", [&fonts](QWidget *dialog) {
                QList<QWidget *> items;
                for (QRadioButton *item : dialog->findChildren<QRadioButton *>())
                    items.append(item);
                for (TVKMLabel *caption : dialog->findChildren<TVKMLabel *>())
                    items.append(caption);
                // This assignment replaces the whole list, so the marker for a wrong face has to
                // be appended after it. A marker is used because a failed QVERIFY in here would
                // leave just the handler, not the test.
                fonts = Fonts(items);
                // The radio items are in the dialog's plain face.
                for (QRadioButton *item : dialog->findChildren<QRadioButton *>())
                    if (item->font() != dialog->font())
                        fonts.append(QStringLiteral("not the dialog's face"));
                dialog->close();
            });
            ShowPreferences();
        };
        dialogFonts(dialogBefore);
        // An empty list would mean the handler found nothing or never ran, and two empty lists
        // would later compare equal.
        QVERIFY(!dialogBefore.isEmpty());
        QVERIFY(!dialogBefore.contains(QStringLiteral("not the dialog's face")));
        // The conservative set comes first because init left the enhanced one in use, so both
        // calls really change the preferences.
        for (void (TPDFMainForm::*use)() :
             {&TPDFMainForm::Def2BtnClick, &TPDFMainForm::Def1BtnClick}) {
            (form.*use)();
            // Lets posted events, such as pending style and layout changes, reach the widgets
            // before their fonts are read.
            QCoreApplication::processEvents();
            QCOMPARE(Fonts(captions), before);
            QStringList dialogAfter;
            dialogFonts(dialogAfter);
            // dialogBefore is known to hold no marker, so equality also shows that the radio items
            // still have the dialog's face.
            QCOMPARE(dialogAfter, dialogBefore);
        }
        // Two questions, one for each default set: opening the preferences dialog adds no message.
        QCOMPARE(script.Messages().size(), 2);
    }

    void chooserShowsTheLongestNameWhole() {
        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *chooser = Find<QComboBox>(form, "PDFType");
        // The chooser's own method for filling a style option is protected, so the option is built
        // here by hand, as a framed chooser that cannot be edited.
        QStyleOptionComboBox option;
        option.initFrom(chooser);
        option.editable = false;
        option.frame = true;
        // The edit field is what the style leaves for the text once the frame and the arrow are
        // taken off, so it is narrower than the chooser.
        const QRect field = chooser->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, chooser);
        for (int i = 0; i < chooser->count(); ++i)
            QVERIFY2(chooser->fontMetrics().horizontalAdvance(chooser->itemText(i)) <=
                         field.width(),
                     qPrintable(chooser->itemText(i)));
        // Still clear of the range group beside it.
        QVERIFY(chooser->geometry().right() < Find<QWidget>(form, "PDFRange")->x());
    }

    void accuracyChangesOnlyByStepping() {
        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *accuracy = Find<QSpinBox>(form, "Accuracy");
        QCOMPARE(accuracy->toolTip(), QStringLiteral("Number of Decimal Places displayed"));
        accuracy->setFocus();
        QTRY_VERIFY(accuracy->hasFocus());
        // In an ordinary spin box this selection and the 3 would replace the value, and Return
        // would accept it. Here selecting, typing, deleting and Return must all leave the 7 alone.
        QTest::keyClick(accuracy, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(accuracy, "3");
        QTest::keyClick(accuracy, Qt::Key_Backspace);
        QTest::keyClicks(accuracy, "2");
        QTest::keyClick(accuracy, Qt::Key_Return);
        QCOMPARE(accuracy->value(), 7);
        QCOMPARE(accuracy->text(), QStringLiteral("7"));
        QTest::keyClick(accuracy, Qt::Key_Up);
        QCOMPARE(accuracy->value(), 8);
        // Page Down is ten steps: 8 - 10 would be -2, so the value stops at the minimum, 0, and
        // does not wrap round.
        QTest::keyClick(accuracy, Qt::Key_PageDown);
        QCOMPARE(accuracy->value(), 0);
        // An angle of 120 is one notch of a usual wheel and so one step up, from 0 to 1. The event
        // is sent straight to the spin box, which has the focus.
        QWheelEvent wheel(QPointF(5, 5), accuracy->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(accuracy, &wheel);
        QCOMPARE(accuracy->value(), 1);
        // The fields follow.
        QCOMPARE(Find<TVKMEdit3>(form, "Mean")->text(), QStringLiteral("0.0"));
    }
};

// The moc output is included after this because the class with Q_OBJECT is declared in a source
// file, not in a header.
ZEVIRA_WIDGET_TEST_MAIN(TestPDFMain)
#include "tst_pdfmain.moc"
