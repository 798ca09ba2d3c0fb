// The analysis window keeps its promise: the answer on screen belongs to the inputs on screen,
// whatever the user does and however the command is given.
#include "FirstEntries.h"
#include "MainWindowUser.h"
#include "MessageScript.h"
#include "PDFGraphForm.h"
#include "PDFMain.h"
#include "PDFSheet.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMHelp.h"
#include "VKMStatOptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

class TestAnalysis : public QObject {
    Q_OBJECT

private:
    // Both data modules are shared by all tests and handed to each form by reference. They live as
    // long as the test object, so they outlast every window, which is a local of its test.
    TVKMDataLite m_dataLite;
    TVKMData m_data;

    // A shown main window, as the user meets it.
    struct TWindow : TMainWindowUser {
        using TMainWindowUser::TMainWindowUser;
        void SetAccuracy(int decimals) { Find<QSpinBox>("Accuracy")->setValue(decimals); }
    };

private slots:
    void initTestCase() {
        // As the program does: a field's error is shown once its focus change is over.
        SetEditErrorHandler(ErrorBoxLater);
    }

    // Qt Test runs this before every test function and every data row, so a mode stored by one
    // test cannot reach the window of the next.
    void init() {
        TWidgetTestFixture::FreshSettings();
        SetPreferences(EnhancedDefaults);
    }

    void hugeBoundCarriedToACountIsRefused() {
        TMessageScript script;
        script.Answer(mbOk);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        w.Enter("A", QStringLiteral("999999999999"));
        QCOMPARE(w.Field("A")->AsFloat(), 999999999999.0L);
        w.Find<QComboBox>("PDFType")->setCurrentIndex(dkBinomial);
        // The sheet is fully switched; A shows the number it cannot take, and says so when read.
        QCOMPARE(w.Field("A")->EditType(), etPositive);
        QCOMPARE(w.Field("A")->text(), QStringLiteral("999999999999"));
        QVERIFY(!w.Field("A")->Model().Valid());
        QCOMPARE(w.Find<QLabel>("SigmaLabel")->text(), QStringLiteral("&n :"));
        QCOMPARE(w.Field("SDev")->EditType(), etPositive);
        QTest::qWait(20);
        QVERIFY(script.Messages().isEmpty());
        w.Calculate();
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().at(0).kind, mkError);
        QCOMPARE(script.Messages().at(0).text,
                 QStringLiteral("A must be a whole number from -2147483648 to 2147483647"));
        QCOMPARE(w.Answer(), QString());
        // Back at the normal distribution A is what was typed; too long for the field with seven
        // decimals, it shows in scientific form and whole in its tool tip.
        w.Find<QComboBox>("PDFType")->setCurrentIndex(dkNormal);
        QCOMPARE(w.Field("A")->text(), QStringLiteral("1.0000000e12"));
        QVERIFY(w.Field("A")->toolTip().endsWith(QStringLiteral("\n999999999999.0000000")));
        QCOMPARE(w.Field("A")->AsFloat(), 999999999999.0L);
        QVERIFY(script.Finished());
    }

    void decimalsNeverChangeAValue() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        // p shows rounded to 0.0000001, but stays 0.00000005.
        w.Choose(dkBinomial, rtEq);
        w.Enter("Mean", QStringLiteral("0.00000005"));
        QCOMPARE(w.Field("Mean")->text(), QStringLiteral("0.0000001"));
        w.Enter("SDev", QStringLiteral("100000000"));
        w.Enter("A", QStringLiteral("5"));
        w.Calculate();
        QCOMPARE(w.Answer(), QStringLiteral("0.1754674"));

        // Normal mu 0.4, sigma 1.5 through Accuracy 0 and back.
        w.Choose(dkNormal, rtLt);
        w.Enter("Mean", QStringLiteral("0.4"));
        w.Enter("SDev", QStringLiteral("1.5"));
        w.Enter("A", QStringLiteral("2"));
        w.SetAccuracy(0);
        QCOMPARE(w.Field("Mean")->text(), QStringLiteral("4e-1"));
        QCOMPARE(w.Field("SDev")->text(), QStringLiteral("2"));
        w.Field("Mean")->setFocus(); // in and out of the fields without typing
        w.Field("SDev")->setFocus();
        w.Field("A")->setFocus();
        w.SetAccuracy(7);
        QCOMPARE(w.Field("Mean")->text(), QStringLiteral("0.4000000"));
        // Typing the text a field shows is typing a value: "0" at no decimals is 0.
        w.SetAccuracy(0);
        w.Enter("Mean", QStringLiteral("0"));
        w.SetAccuracy(7);
        QCOMPARE(w.Field("Mean")->text(), QStringLiteral("0.0000000"));
        QCOMPARE(w.Field("SDev")->text(), QStringLiteral("1.5000000"));
        QCOMPARE(w.Field("A")->text(), QStringLiteral("2.0000000"));

        // More decimals for an answer show more of it.
        w.Choose(dkPoisson, rtEq);
        w.Enter("Mean", QStringLiteral("2"));
        w.Enter("A", QStringLiteral("2"));
        w.Calculate();
        QCOMPARE(w.Answer(), QStringLiteral("0.2706706"));
        w.SetAccuracy(10);
        QCOMPARE(w.Answer(), QStringLiteral("0.2706705665"));
    }

    void everyWayOfCalculatingReadsTheFieldBeingEdited_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("button by mouse") << "mouse";
        QTest::newRow("accelerator Alt+C") << "alt+c";
        QTest::newRow("menu item") << "menu";
        QTest::newRow("Enter on the button") << "enter";
        QTest::newRow("Space on the button") << "space";
    }
    void everyWayOfCalculatingReadsTheFieldBeingEdited() {
        QFETCH(QString, way);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(dkNormal, rtLt);
        w.Enter("Mean", QStringLiteral("0"));
        w.Enter("SDev", QStringLiteral("1"));
        w.Enter("A", QStringLiteral("0"));
        w.Calculate();
        QCOMPARE(w.Answer(), QStringLiteral("0.5000000"));
        w.Type("A", QStringLiteral("1.96")); // still in the field
        QWidget *button = w.Find("CalcBtn");
        if (way == QLatin1String("mouse")) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (way == QLatin1String("alt+c")) {
            QTest::keyClick(&w.form, Qt::Key_C, Qt::AltModifier);
        } else if (way == QLatin1String("menu")) {
            w.Find<QAction>("CalcItem")->trigger();
        } else {
            // The keyboard user: Tab over B (disabled here) to the button, then the key.
            QTest::keyClick(w.Field("A"), Qt::Key_Tab);
            QTRY_VERIFY(button->hasFocus());
            QTest::keyClick(button, way == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Space);
        }
        // The true value, as a first start calculates: 0.97500210485...
        QTRY_COMPARE(w.Answer(), QStringLiteral("0.9750021"));
        QCOMPARE(w.Field("A")->text(), QStringLiteral("1.9600000"));
    }

    void smallDeviationIsADeviation() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        w.Choose(dkNormal, rtLt);
        w.Enter("Mean", QStringLiteral("0.00002"));
        w.Enter("SDev", QStringLiteral("0.000005"));
        w.Enter("A", QStringLiteral("0.00003"));
        w.Calculate();
        // The bound lies (0.00003 - 0.00002) / 0.000005 = 2 deviations above the mean, which gives
        // 0.9772499. A deviation this small must not be treated as zero, which would give 1.
        QCOMPARE(w.Answer(), QStringLiteral("0.9772499"));
        w.Enter("SDev", QStringLiteral("0"));
        w.Enter("Mean", QStringLiteral("0"));
        w.Enter("A", QStringLiteral("5"));
        w.Calculate();
        // With a deviation of 0 the whole distribution sits at the mean, 0. All of it is below 5
        // and, in the check after this one, none of it is above.
        QCOMPARE(w.Answer(), QStringLiteral("1.0000000"));
        w.Find("PDFRange")->findChildren<QAbstractButton *>().at(rtGt)->click();
        w.Calculate();
        QCOMPARE(w.Answer(), QStringLiteral("0.0000000"));
    }

    void anErrorEmptiesTheAnswerAndItStaysEmpty() {
        TMessageScript script;
        script.Answer(mbOk);
        // The classic Poisson sum overflows where the exact one does not.
        SaveExactValues(false);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        w.Choose(dkPoisson, rtEq);
        w.Enter("Mean", QStringLiteral("2"));
        w.Enter("A", QStringLiteral("2"));
        w.Calculate();
        QCOMPARE(w.Answer(), QStringLiteral("0.2706706"));
        w.Enter("A", QStringLiteral("5000"));
        w.Calculate();
        QCOMPARE(script.Messages().size(), 1);
        QVERIFY(script.Messages().at(0).text.contains(QStringLiteral("overflow")));
        QCOMPARE(w.Answer(), QString());
        // Nothing that was not calculated appears in it: not on Accuracy changes, not when it
        // takes and loses the focus.
        w.SetAccuracy(3);
        QCOMPARE(w.Answer(), QString());
        QTest::mouseClick(w.Field("Answer"), Qt::LeftButton);
        w.Field("Mean")->setFocus();
        QCOMPARE(w.Answer(), QString());
        // A sheet change empties it the same way.
        w.Enter("A", QStringLiteral("2"));
        w.Calculate();
        QCOMPARE(w.Answer(), QStringLiteral("0.271"));
        w.Find("PDFRange")->findChildren<QAbstractButton *>().at(rtLe)->click();
        QCOMPARE(w.Answer(), QString());
        w.SetAccuracy(5);
        QCOMPARE(w.Answer(), QString());
        QVERIFY(script.Finished());
    }

    void answerCanBeCopiedAndHasItsTopic() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(dkPoisson, rtEq);
        w.Enter("Mean", QStringLiteral("2"));
        w.Enter("A", QStringLiteral("2"));
        w.Calculate();
        TVKMEdit3 *answer = w.Field("Answer");
        QTest::mouseClick(answer, Qt::LeftButton);
        // The help topic is asked of the focused widget, so the click must have given the answer
        // field the focus first.
        QTRY_VERIFY(answer->hasFocus());
        QCOMPARE(HelpContextOf(QApplication::focusWidget()), 5050);
        QTest::keyClick(answer, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(answer, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0.2706706"));
        // Still read-only, and never reached by Tab.
        QTest::keyClicks(answer, QStringLiteral("9"));
        // Ctrl+A left the whole text selected, so an accepted 9 would have replaced all of it.
        QCOMPARE(answer->text(), QStringLiteral("0.2706706"));
    }

    // A first start gives the true values; the switch goes both ways and the answer of the other
    // mode goes with it; the choice is kept, and a stored 0 stays the classic formulas.
    void exactValuesAreASwitch() {
        {
            TWindow w(m_dataLite, m_data);
            QVERIFY(QTest::qWaitForWindowActive(&w.form));
            auto *panel = w.Find<QAbstractButton>("ModePanel");
            auto *item = w.Find<QAction>("ExactItem");
            QCOMPARE(panel->text(), QStringLiteral("Exact"));
            QVERIFY(item->isChecked());
            w.Choose(dkInverseNormal, rtLe);
            w.Enter("Mean", QStringLiteral("100"));
            w.Enter("SDev", QStringLiteral("15"));
            w.Enter("A", QStringLiteral("0.9"));
            w.Calculate();
            QCOMPARE(w.Answer(), QStringLiteral("119.2232735"));
            // The shortcut switches, and the answer of the other mode goes.
            QTest::keyClick(&w.form, Qt::Key_E, Qt::ControlModifier);
            QVERIFY(!item->isChecked());
            QCOMPARE(panel->text(), QStringLiteral("Classic"));
            QCOMPARE(w.Answer(), QString());
            w.Calculate();
            QCOMPARE(w.Answer(), QStringLiteral("119.2259313"));
            // So does a click on the panel, and F1 there names the modes' page.
            QTest::mouseClick(panel, Qt::LeftButton);
            QVERIFY(item->isChecked());
            QCOMPARE(panel->text(), QStringLiteral("Exact"));
            QCOMPARE(w.Answer(), QString());
            QCOMPARE(HelpContextOf(panel), ModesHelpContext);
            item->trigger();
            QVERIFY(!item->isChecked());
        }
        // The classic formulas chosen are kept for the next run.
        QCOMPARE(OpenSettings()->value("Defaults/Exact Values").toString(), QStringLiteral("0"));
        {
            TWindow again(m_dataLite, m_data);
            QCOMPARE(again.Find<QAbstractButton>("ModePanel")->text(), QStringLiteral("Classic"));
        }
        // Whatever else is stored gives the true values.
        for (const char *stored : {"1", "x", "2", ""}) {
            OpenSettings()->setValue("Defaults/Exact Values", QString::fromLatin1(stored));
            TWindow other(m_dataLite, m_data);
            QVERIFY2(other.Find<QAction>("ExactItem")->isChecked(), stored);
        }
    }

    // An inverse normal question that has no answer gets the same error box in either mode,
    // and neither the answer nor the graph shows a bound for it.
    void inverseNormalWithoutAnAnswerIsAnError_data() {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("probability");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("message");
        const QString outside =
            QStringLiteral("The probability must lie strictly between 0 and 1.");
        const QString unreachable =
            QStringLiteral("The probability cannot be reached from the fixed end.");
        const QString point = QStringLiteral(
            "P(X = A) is 0 for every A of a continuous distribution: there is no A to find.");
        for (const bool classic : {true, false}) {
            const char *mode = classic ? "classic" : "exact";
            QTest::addRow("%s, P = 3", mode) << classic << int(rtGt) << "3"
                                             << "0" << outside;
            QTest::addRow("%s, unreachable between", mode) << classic << int(rtLtLt) << "0.5"
                                                           << "1" << unreachable;
            QTest::addRow("%s, unreachable outside", mode) << classic << int(rtOutLtGt) << "0.1"
                                                           << "0" << unreachable;
            QTest::addRow("%s, P(X = A)", mode) << classic << int(rtEq) << "0.975"
                                                << "0" << point;
        }
    }
    void inverseNormalWithoutAnAnswerIsAnError() {
        QFETCH(bool, classic);
        QFETCH(int, range);
        QFETCH(QString, probability);
        QFETCH(QString, fixed);
        QFETCH(QString, message);
        SaveExactValues(!classic);
        TMessageScript script;
        script.Answer(mbOk);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Find<QAction>("GraphItem")->trigger();
        auto *graph = w.form.findChild<TPDFGraphForm *>();
        QVERIFY(graph);
        w.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(dkInverseNormal, range);
        w.Enter("Mean", QStringLiteral("0"));
        w.Enter("SDev", QStringLiteral("1"));
        w.Enter("A", probability);
        if (NeedsB(static_cast<TRangeType>(range)))
            w.Enter("B", fixed);
        w.Calculate();
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().at(0).kind, mkError);
        QCOMPARE(script.Messages().at(0).text, message);
        QCOMPARE(w.Answer(), QString());
        QVERIFY(!graph->Input().Answer);
        QVERIFY(script.Finished());
    }

    void tabOrderFollowsTheSheet_data() {
        QTest::addColumn<int>("distribution");
        QTest::addColumn<int>("range");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("normal, one bound")
            << int(dkNormal) << int(rtLt)
            << QStringList{"PDFType", "question", "range",   "Mean",
                           "SDev",    "A",        "CalcBtn", "Accuracy"};
        QTest::newRow("inverse normal, two bounds")
            << int(dkInverseNormal) << int(rtLeLe)
            << QStringList{"PDFType", "question", "fix", "range",   "Mean",
                           "SDev",    "A",        "B",   "CalcBtn", "Accuracy"};
        QTest::newRow("poisson, two bounds")
            << int(dkPoisson) << int(rtOutLtGt)
            << QStringList{"PDFType", "question", "range", "Mean", "A", "B", "CalcBtn", "Accuracy"};
    }
    void tabOrderFollowsTheSheet() {
        QFETCH(int, distribution);
        QFETCH(int, range);
        QFETCH(QStringList, order);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(distribution, range);
        // The name of a focused control: the range and fixed-end groups by their checked button.
        const auto name = [&w](QWidget *focus) -> QString {
            if (!focus)
                return QStringLiteral("(none)");
            if (focus->parentWidget() == w.Find("PDFRange"))
                return qobject_cast<QAbstractButton *>(focus)->isChecked()
                           ? QStringLiteral("range")
                           : QStringLiteral("unchecked range button");
            if (focus->parentWidget() == w.Find("Question"))
                return qobject_cast<QAbstractButton *>(focus)->isChecked()
                           ? QStringLiteral("question")
                           : QStringLiteral("unchecked question");
            if (focus->parentWidget() == w.Find("FixType"))
                return qobject_cast<QAbstractButton *>(focus)->isChecked()
                           ? QStringLiteral("fix")
                           : QStringLiteral("unchecked fixed end");
            if (focus->objectName().isEmpty() && focus->parentWidget())
                return focus->parentWidget()->objectName(); // the Accuracy box's line edit
            return focus->objectName();
        };
        w.Find("PDFType")->setFocus();
        QStringList seen;
        for (int i = 0; i <= order.size(); ++i) {
            seen << name(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(seen, order + QStringList{"PDFType"});
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestAnalysis)
#include "tst_analysis.moc"
