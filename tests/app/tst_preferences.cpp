// The Preferences dialog: what reaches the settings with OK, Cancel and the default buttons.
#include "VKMCBox.h"
#include "VKMColourBox.h"
#include "VKMStatOptionsForm.h"
#include "WidgetTestFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <functional>

namespace {

// The colour box with the free colour choice answered by the test.
class TScriptedColourBox : public TVKMColourBox {
public:
    // Default-constructed and so an invalid QColor until a test sets it. It has to be set before
    // the event that makes the box ask for a colour.
    QColor answer;

protected:
    // Ignores the colour passed in and returns at once, so no modal colour dialog waits for a
    // user.
    QColor PickColour(const QColor &) override { return answer; }
};

} // namespace

// Most tests share one path: set the global Preferences, let Run drive the dialog, then compare
// Preferences once Run has returned. The last two work on a colour box of their own, without the
// dialog.
class TestPreferences : public QObject {
    Q_OBJECT

private:
    // Runs ShowPreferences and, once the dialog is up, Steps on it.
    static void Run(const std::function<void(TVKMStatOptionsForm &)> &steps) {
        TDialogScript script;
        // Registered before ShowPreferences, since that call brings up the dialog the steps act
        // on. A failing QVERIFY or QCOMPARE returns only from the lambda it stands in, so control
        // still comes back here after a failed step.
        script.On<TVKMStatOptionsForm>([steps](TVKMStatOptionsForm *form) {
            steps(*form);
            // A step that failed has left the dialog open: close it, so the test ends now.
            if (form->isVisible())
                form->reject();
        });
        ShowPreferences();
        // A failure here leaves Run only; the calling test goes on to its own checks.
        QVERIFY(script.Finished());
    }
    // Searches all descendants and needs both the object name and the type to match. A miss ends
    // the whole test program through qFatal, so callers can use the result without a null check.
    template <typename T>
    static T *Find(QWidget &form, const char *name) {
        T *child = form.findChild<T *>(QString::fromLatin1(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    static void Click(QWidget &form, const char *button) {
        Find<QPushButton>(form, button)->click();
    }

private slots:
    // Qt Test calls this before each test function and each data row. Preferences is global and
    // would otherwise carry the values of the preceding test into the next.
    void init() {
        TWidgetTestFixture::FreshSettings();
        SetPreferences(EnhancedDefaults);
    }

    void okStoresTheControls() {
        Run([](TVKMStatOptionsForm &form) {
            Find<TVKMColourBox>(form, "ROCB")->SetColour(QColor(255, 0, 0));
            // Picks by position: the first radio button in the group has to be the one for hsNone,
            // which the HintState check below relies on.
            Find<QGroupBox>(form, "ToolTipRG")->findChildren<QRadioButton *>().at(0)->click();
            Find<TVKMCheckBox>(form, "FlatCB")->setChecked(false);
            Click(form, "OKBtn");
        });
        QCOMPARE(Preferences.ReadOnlyColour, TColourChoice(QColor(255, 0, 0)));
        QCOMPARE(Preferences.HintState, int(hsNone));
        QCOMPARE(Preferences.FlatToolButtons, false);
        // A control the steps left alone must keep its value when OK stores the rest.
        QCOMPARE(Preferences.PickListColour, EnhancedDefaults.PickListColour);
    }

    // init has put the enhanced set in place, so equality with the conservative set can only come
    // from the button.
    void defaultTwoThenOkGivesTheConservativeSet() {
        Run([](TVKMStatOptionsForm &form) {
            Click(form, "Def2Btn");
            Click(form, "OKBtn");
        });
        QVERIFY(Preferences == ConservativeDefaults);
    }

    // What each default button puts on the dialog, by the names the colour boxes show.
    void defaultButtonsShowTheirSet_data() {
        QTest::addColumn<QString>("button");
        // The names stand in the order in which the test reads the boxes: ROCB, HeadingCB, ListCB,
        // SelCB, SelBGCB.
        QTest::addColumn<QStringList>("colours");
        QTest::addColumn<QString>("tips");
        QTest::addColumn<bool>("flat");
        QTest::newRow("Default 1")
            << "Def1Btn" << QStringList{"#B5BDCC", "Navy", "#C0DCC0", "Navy", "#A6CAF0"}
            << "Use Balloons" << true;
        QTest::newRow("Default 2")
            << "Def2Btn"
            << QStringList{"Button Face", "Navy", "Window", "Highlight Text", "Highlight"}
            << "Use Standard" << false;
    }
    void defaultButtonsShowTheirSet() {
        QFETCH(QString, button);
        QFETCH(QStringList, colours);
        QFETCH(QString, tips);
        QFETCH(bool, flat);
        // Start from the other set, so that every control has to change.
        SetPreferences(button == "Def1Btn" ? ConservativeDefaults : EnhancedDefaults);
        // Capturing by reference works because the steps run inside Run, while the fetched values
        // are still alive.
        Run([&](TVKMStatOptionsForm &form) {
            Click(form, qPrintable(button));
            QStringList shown;
            for (const char *box : {"ROCB", "HeadingCB", "ListCB", "SelCB", "SelBGCB"})
                shown << Find<TVKMColourBox>(form, box)->currentText();
            QCOMPARE(shown, colours);
            // Stays empty if no radio button is checked, so the comparison below fails in that
            // case too.
            QString tipShown;
            for (QRadioButton *item :
                 Find<QGroupBox>(form, "ToolTipRG")->findChildren<QRadioButton *>())
                if (item->isChecked())
                    tipShown = item->text();
            QCOMPARE(tipShown, tips);
            QCOMPARE(Find<TVKMCheckBox>(form, "FlatCB")->isChecked(), flat);
            Click(form, "OKBtn");
        });
        // The flat column also tells the sets apart: true is the enhanced one, false the
        // conservative one.
        QVERIFY(Preferences == (flat ? EnhancedDefaults : ConservativeDefaults));
    }

    void defaultOneThenCancelChangesNothing() {
        // Def1Btn puts the enhanced set on the dialog. Starting from that same set, as init leaves
        // it, would hide a Cancel that stored the controls.
        SetPreferences(ConservativeDefaults);
        Run([](TVKMStatOptionsForm &form) {
            Click(form, "Def1Btn");
            Click(form, "CancelBtn");
        });
        QVERIFY(Preferences == ConservativeDefaults);
    }

    void headingColourIsPreviewedAndPutBackOnCancel() {
        Run([](TVKMStatOptionsForm &form) {
            // Setting the colour in code is enough to start the preview; no user input is
            // simulated.
            Find<TVKMColourBox>(form, "HeadingCB")->SetColour(QColor(255, 0, 0));
            // Live on the dialog while it is open, and nowhere else before OK.
            QVERIFY(Preferences == EnhancedDefaults);
            QCOMPARE(Find<TVKMCheckBox>(form, "FlatCB")->palette().color(QPalette::WindowText),
                     QColor(255, 0, 0));
            // The tool-tip group's caption is a heading, its items are not.
            auto *group = Find<QGroupBox>(form, "ToolTipRG");
            QCOMPARE(group->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            for (QRadioButton *item : group->findChildren<QRadioButton *>())
                QCOMPARE(item->palette().color(QPalette::WindowText),
                         form.palette().color(QPalette::WindowText));
            form.reject();
        });
        QCOMPARE(Preferences.HeadingColour, EnhancedDefaults.HeadingColour);
    }

    void unknownTipStyleIsKeptByOk() {
        TPreferences unknownTips = EnhancedDefaults;
        // 7 matches none of the radio buttons, so the dialog has no item to check for it.
        unknownTips.HintState = 7;
        SetPreferences(unknownTips);
        Run([](TVKMStatOptionsForm &form) {
            auto *group = Find<QGroupBox>(form, "ToolTipRG");
            for (auto *item : group->findChildren<QRadioButton *>())
                QVERIFY(!item->isChecked());
            Click(form, "OKBtn");
        });
        // With no item checked, OK must leave HintState alone. Storing a fallback such as 0 would
        // lose the 7.
        QCOMPARE(Preferences.HintState, 7);
    }

    void testBoxTakesTheListColoursOnlyWhenEntered() {
        Run([](TVKMStatOptionsForm &form) {
            form.show();
            // Focus can only arrive in a window that is really on screen, so the test waits for
            // that before it uses setFocus.
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            auto *testBox = Find<QComboBox>(form, "TestBox");
            const QColor before = testBox->view()->palette().color(QPalette::Base);
            Find<TVKMColourBox>(form, "ListCB")->SetColour(QColor(255, 255, 0));
            QCOMPARE(testBox->view()->palette().color(QPalette::Base), before);
            testBox->setFocus();
            // Focus changes can arrive through the event loop, so this comparison is retried while
            // events are processed. A plain QCOMPARE could look too early.
            QTRY_COMPARE(testBox->view()->palette().color(QPalette::Base), QColor(255, 255, 0));
            form.reject();
        });
    }

    void colourOutsideTheListsBecomesTheExtraEntry() {
        TScriptedColourBox box;
        // Counted before any colour is set, as the base for the later counts: scheme colour 15 is
        // already listed and adds nothing, while the first free colour makes it listed + 1.
        const int listed = box.count();
        box.SetColour(TColourChoice::Scheme(15));
        QCOMPARE(box.count(), listed);
        QCOMPARE(box.Colour(), TColourChoice::Scheme(15));
        QCOMPARE(box.currentText(), QStringLiteral("Button Face"));
        box.answer = QColor(1, 2, 3);
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2),
                                     box.mapToGlobal(QPoint(2, 2)));
        // sendEvent delivers synchronously: when it returns, the box has asked PickColour and
        // taken over the answer, so the checks can follow directly.
        QApplication::sendEvent(&box, &rightClick);
        QCOMPARE(box.Colour(), TColourChoice(QColor(1, 2, 3)));
        QCOMPARE(box.count(), listed + 1);
        // A second free colour replaces the extra entry instead of piling up.
        box.SetColour(QColor(6, 5, 4));
        QCOMPARE(box.count(), listed + 1);
        QCOMPARE(box.Colour(), TColourChoice(QColor(6, 5, 4)));
    }

    void changeSignalOnlyForARealChange() {
        TVKMColourBox box;
        int changes = 0;
        connect(&box, &TVKMColourBox::ColourChanged, &box, [&changes] { ++changes; });
        box.SetColour(QColor(128, 0, 0));
        // Same colour again: the first call took the count from 0 to 1, and this one must leave it
        // there.
        box.SetColour(QColor(128, 0, 0));
        QCOMPARE(changes, 1);
    }
};

// The moc include has to follow the class, because the Q_OBJECT class is defined in this source
// and its generated code needs the full definition.
ZEVIRA_WIDGET_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
