// The main window as a user drives it: choose, type, calculate.
#include "MessageScript.h"
#include "PDFMain.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMHelp.h"
#include "VKMStatOptions.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

class TestPDFMain : public QObject {
    Q_OBJECT

private:
    TVKMDataLite m_dataLite;
    TVKMData m_data;

    template <typename T>
    static T *Find(QWidget &form, const char *name) {
        T *child = form.findChild<T *>(QString::fromLatin1(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    static void Type(TVKMEdit3 *field, const QString &text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QApplication::setApplicationVersion(QStringLiteral("1.0.1.58"));
    }

    // Every window starts from no stored settings.
    void init() {
        OpenSettings()->clear();
        Preferences = EnhancedDefaults;
    }

    void captionCarriesTheVersion() {
        TPDFMainForm form(m_dataLite, m_data);
        QCOMPARE(form.windowTitle(), QStringLiteral("VKM VED Arorerud (1.0.1.58)"));
        QCOMPARE(form.minimumSize(), form.maximumSize());
    }

    void calculatesWhatTheUserTyped_data() {
        QTest::addColumn<int>("distribution");
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("mean");
        QTest::addColumn<QString>("sdev");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("answer");
        QTest::newRow("normal below") << 0 << 2 << "0"
                                      << "1"
                                      << "1.96"
                                      << "0.9750022";
        QTest::newRow("inverse normal") << 1 << 2 << "0"
                                        << "1"
                                        << "0.975"
                                        << "1.9603949";
        QTest::newRow("binomial at most") << 2 << 2 << "0.5"
                                          << "20000"
                                          << "10000"
                                          << "0.5028209";
        QTest::newRow("poisson equal") << 3 << 0 << "2"
                                       << ""
                                       << "2"
                                       << "0.2706706";
    }
    void calculatesWhatTheUserTyped() {
        QFETCH(int, distribution);
        QFETCH(int, range);
        QFETCH(QString, mean);
        QFETCH(QString, sdev);
        QFETCH(QString, a);
        QFETCH(QString, answer);
        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Find<QComboBox>(form, "PDFType")->setCurrentIndex(distribution);
        Find<QWidget>(form, "PDFRange")->findChildren<QAbstractButton *>().at(range)->click();
        Type(Find<TVKMEdit3>(form, "Mean"), mean);
        if (!sdev.isEmpty())
            Type(Find<TVKMEdit3>(form, "SDev"), sdev);
        Type(Find<TVKMEdit3>(form, "A"), a);
        // A mouse click moves the focus to the button first, so the field being edited counts.
        QTest::mouseClick(Find<QWidget>(form, "CalcBtn"), Qt::LeftButton);
        QCOMPARE(Find<TVKMEdit3>(form, "Answer")->text(), answer);
        // Any change of the configuration empties the answer.
        Find<QComboBox>(form, "PDFType")->setCurrentIndex((distribution + 1) % 4);
        QCOMPARE(Find<TVKMEdit3>(form, "Answer")->text(), QString());
    }

    void badProbabilityShowsTheErrorAndEmptiesTheAnswer() {
        TMessageScript script;
        script.Answer(mbOk);
        TPDFMainForm form(m_dataLite, m_data);
        Find<QComboBox>(form, "PDFType")->setCurrentIndex(2);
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
        TPDFMainForm form(m_dataLite, m_data);
        Find<QComboBox>(form, "PDFType")->setCurrentIndex(3);
        Find<TVKMEdit3>(form, "Mean")->SetAsFloat(2);
        Find<TVKMEdit3>(form, "A")->SetAsInteger(1800);
        form.CalcBtnClick();
        QCOMPARE(script.Messages().size(), 1);
        QVERIFY(script.Messages().at(0).text.contains(QStringLiteral("overflow")));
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
        QCOMPARE(settings->value("DockedTo").toString(), QString("Dock972"));
        QCOMPARE(settings->value("Visible").toString(), QString("0"));
        for (const char *name : {"DockRow", "DockPos", "FloatLeft", "FloatTop"})
            QVERIFY2(settings->contains(name), name);
        settings->endGroup();
        QVERIFY(settings->contains("ToolBars/Main/MainMenu981/DockedTo"));

        TPDFMainForm again(m_dataLite, m_data);
        auto *toolBar = Find<QToolBar>(again, "Toolbar971");
        QCOMPARE(again.toolBarArea(toolBar), Qt::BottomToolBarArea);
        // The button bar shows after start whatever was stored.
        QVERIFY(!toolBar->isHidden());
    }

    void layoutOfAnotherRevisionIsIgnored() {
        OpenSettings()->setValue("ToolBars/Main/Toolbar971/Rev", "1");
        OpenSettings()->setValue("ToolBars/Main/MainMenu981/Rev", "1");
        TPDFMainForm form(m_dataLite, m_data);
        QCOMPARE(form.toolBarArea(Find<QToolBar>(form, "Toolbar971")), Qt::TopToolBarArea);
    }

    void enterMovesThroughTheFields() {
        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *mean = Find<TVKMEdit3>(form, "Mean");
        mean->setFocus();
        QTRY_VERIFY(mean->hasFocus());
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
            QCOMPARE(HelpContextOf(QApplication::focusWidget()), c.topic);
        }
    }

    void commandsShareTheirGlyphsWithTheMenu() {
        TPDFMainForm form(m_dataLite, m_data);
        for (const char *name :
             {"PrintBtn", "OptBtn", "Def1Btn", "Def2Btn", "AboutBtn", "HelpBtn", "ExitBtn"}) {
            auto *action = form.findChild<QAction *>(QString::fromLatin1(name));
            QVERIFY2(action && !action->icon().isNull(), name);
        }
    }

    void chooserListShowsThePickListColours() {
        TPDFMainForm form(m_dataLite, m_data);
        const QPalette list = Find<QComboBox>(form, "PDFType")->view()->palette();
        // Pale green list (the role the menu-like list is painted with), sky blue selection with
        // navy text.
        QCOMPARE(list.color(QPalette::Window), QColor(192, 220, 192));
        QCOMPARE(list.color(QPalette::Highlight), QColor(166, 202, 240));
        QCOMPARE(list.color(QPalette::HighlightedText), QColor(0, 0, 128));
    }

    void defaultSetsAskFirst() {
        TMessageScript script;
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
        QVERIFY(button && !button->autoRaise());
    }
};

QTEST_MAIN(TestPDFMain)
#include "tst_pdfmain.moc"
