// The Preferences dialog: what reaches the settings with OK, Cancel and the default buttons.
#include "VKMCBox.h"
#include "VKMColourBox.h"
#include "VKMStatOptions.h"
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
    QColor answer;

protected:
    QColor PickColour(const QColor &) override { return answer; }
};

} // namespace

class TestPreferences : public QObject {
    Q_OBJECT

private:
    // Runs ShowPreferences and, once the dialog is up, Steps on it.
    static void Run(const std::function<void(TVKMStatOptionsForm &)> &steps) {
        TDialogScript script;
        script.On<TVKMStatOptionsForm>([steps](TVKMStatOptionsForm *form) {
            steps(*form);
            // A step that failed has left the dialog open: close it, so the test ends now.
            if (form->isVisible())
                form->reject();
        });
        ShowPreferences();
        QVERIFY(script.Finished());
    }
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
    void init() {
        TWidgetTestFixture::FreshSettings();
        Preferences = EnhancedDefaults;
    }

    void okStoresTheControls() {
        Run([](TVKMStatOptionsForm &form) {
            Find<TVKMColourBox>(form, "ROCB")->SetColour(0x0000FF);
            Find<QGroupBox>(form, "ToolTipRG")->findChildren<QRadioButton *>().at(0)->click();
            Find<TVKMCheckBox>(form, "FlatCB")->setChecked(false);
            Click(form, "OKBtn");
        });
        QCOMPARE(Preferences.ReadOnlyColour, TColor(0x0000FF));
        QCOMPARE(Preferences.HintState, int(hsNone));
        QCOMPARE(Preferences.FlatToolButtons, false);
        QCOMPARE(Preferences.PickListColour, EnhancedDefaults.PickListColour);
    }

    void defaultTwoThenOkGivesTheConservativeSet() {
        Run([](TVKMStatOptionsForm &form) {
            Click(form, "Def2Btn");
            Click(form, "OKBtn");
        });
        QVERIFY(Preferences == ConservativeDefaults);
    }

    void defaultOneThenCancelChangesNothing() {
        Preferences = ConservativeDefaults;
        Run([](TVKMStatOptionsForm &form) {
            Click(form, "Def1Btn");
            Click(form, "CancelBtn");
        });
        QVERIFY(Preferences == ConservativeDefaults);
    }

    void headingColourIsPreviewedAndPutBackOnCancel() {
        Run([](TVKMStatOptionsForm &form) {
            Find<TVKMColourBox>(form, "HeadingCB")->SetColour(0x0000FF);
            // Live on the dialog while it is open.
            QCOMPARE(Preferences.HeadingColour, TColor(0x0000FF));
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
        Preferences.HintState = 7;
        Run([](TVKMStatOptionsForm &form) {
            auto *group = Find<QGroupBox>(form, "ToolTipRG");
            for (auto *item : group->findChildren<QRadioButton *>())
                QVERIFY(!item->isChecked());
            Click(form, "OKBtn");
        });
        QCOMPARE(Preferences.HintState, 7);
    }

    void testBoxTakesTheListColoursOnlyWhenEntered() {
        Run([](TVKMStatOptionsForm &form) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            auto *testBox = Find<QComboBox>(form, "TestBox");
            const QColor before = testBox->view()->palette().color(QPalette::Base);
            Find<TVKMColourBox>(form, "ListCB")->SetColour(0x00FFFF);
            QCOMPARE(testBox->view()->palette().color(QPalette::Base), before);
            testBox->setFocus();
            QTRY_COMPARE(testBox->view()->palette().color(QPalette::Base), QColor(255, 255, 0));
            form.reject();
        });
    }

    void colourOutsideTheListsBecomesTheExtraEntry() {
        TScriptedColourBox box;
        const int listed = box.count();
        box.SetColour(SystemColour(15));
        QCOMPARE(box.count(), listed);
        QCOMPARE(box.Colour(), SystemColour(15));
        box.answer = QColor(1, 2, 3);
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2),
                                     box.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&box, &rightClick);
        QCOMPARE(box.Colour(), TColor(0x030201));
        QCOMPARE(box.count(), listed + 1);
        // A second free colour replaces the extra entry instead of piling up.
        box.SetColour(0x040506);
        QCOMPARE(box.count(), listed + 1);
        QCOMPARE(box.Colour(), TColor(0x040506));
    }

    void changeSignalOnlyForARealChange() {
        TVKMColourBox box;
        int changes = 0;
        connect(&box, &TVKMColourBox::ColourChanged, &box, [&changes] { ++changes; });
        box.SetColour(0x000080);
        box.SetColour(0x000080);
        QCOMPARE(changes, 1);
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
