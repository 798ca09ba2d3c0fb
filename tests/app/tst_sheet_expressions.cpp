// Arithmetic typed into the main window's fields, in a decimal-point and a decimal-comma locale:
// the value shown once the field is left, the expression in its tool tip and again on entering,
// the answer it gives, "ans" as the last answer, and the "Up to N" query. The expected answers
// are the true values, from mpmath at 50 digits.
#include "FirstEntries.h"
#include "MainWindowUser.h"
#include "MessageScript.h"
#include "PDFHistory.h"
#include "PDFMain.h"
#include "PDFSheet.h"
#include "StatList.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMExpression.h"
#include "VKMGlobals.h"
#include "VKMRPSetup.h"
#include "VKMStatOptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

class TestSheetExpressions : public QObject {
    Q_OBJECT

private:
    TVKMDataLite m_dataLite;
    TVKMData m_data;
    TFormatSettings m_formats;

    struct TWindow : TMainWindowUser {
        using TMainWindowUser::TMainWindowUser;
        // Chooses an entry by its caption and asks its row for a probability or a bound.
        void Ask(const QString &caption, bool bound, int range, int fixEnd) {
            auto *chooser = Find<QComboBox>("PDFType");
            chooser->setCurrentIndex(chooser->findText(caption));
            Find<QAbstractButton>(bound ? "BoundQuestion" : "ProbabilityQuestion")->click();
            Find("PDFRange")->findChildren<QAbstractButton *>().at(range)->click();
            if (bound && NeedsB(TRangeType(range)))
                Find("FixType")->findChildren<QAbstractButton *>().at(fixEnd)->click();
        }
        // Runs an item of the main menu, as a click on it does.
        void MenuCommand(const QString &menuTitle, const QString &itemText) {
            for (QAction *menu : Find<QMenuBar>("MainMenu")->actions())
                if (menu->text() == menuTitle)
                    for (QAction *item : menu->menu()->actions())
                        if (item->text() == itemText) {
                            item->trigger();
                            return;
                        }
            qFatal("no menu item %s", qPrintable(itemText));
        }
    };

    static TFormatSettings Locale(bool German) {
        TFormatSettings settings;
        if (German) {
            settings.DecimalSeparator = QLatin1Char(',');
            settings.ThousandSeparator = QLatin1Char('.');
        }
        return settings;
    }

private slots:
    void initTestCase() {
        SetEditErrorHandler(ErrorBoxLater);
        m_formats = FormatSettings();
    }
    void init() {
        TWidgetTestFixture::FreshSettings();
        SetPreferences(EnhancedDefaults);
        SetLastAnswer(std::nullopt);
    }
    void cleanup() {
        SetFormatSettings(m_formats);
        SetLastAnswer(std::nullopt);
    }

    void locales_data() {
        QTest::addColumn<bool>("german");
        QTest::newRow("C") << false;
        QTest::newRow("de_DE") << true;
    }

    // A die's p and a product for n: the value in the field's format once left, the expression
    // in the tool tip and again on entering; the answer is Binomial(10, 1/6)'s P(X <= 3).
    void expressionsInEveryKindOfField_data() { locales_data(); }
    void expressionsInEveryKindOfField() {
        QFETCH(bool, german);
        SetFormatSettings(Locale(german));
        const auto local = [german](const char *text) {
            QString t = QString::fromUtf8(text);
            return german ? t.replace(QLatin1Char('.'), QLatin1Char(',')) : t;
        };
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(dkBinomial, rtLe);
        w.Enter("Mean", QStringLiteral("1/6"));
        w.Enter("SDev", QStringLiteral("2*5"));
        w.Enter("A", QStringLiteral("3^1"));
        TVKMEdit3 *p = w.Field("Mean");
        QCOMPARE(p->text(), local("0.1666667"));
        QVERIFY(p->toolTip().endsWith(QStringLiteral("\nExpression: 1/6")));
        QCOMPARE(w.Field("SDev")->text(), QStringLiteral("10"));
        QCOMPARE(w.Field("SDev")->Expression(), QStringLiteral("2*5"));
        QCOMPARE(w.Field("A")->text(), QStringLiteral("3"));
        w.Calculate();
        QCOMPARE(w.Answer(), local("0.9302722")); // 0.93027215744551135...
        p->setFocus();
        QCOMPARE(p->text(), QStringLiteral("1/6"));
        QCOMPARE(w.Answer(), local("0.9302722")); // entering changes nothing
        // A whole-number field refuses an expression that is not whole, as it refuses 2.5.
        TMessageScript script;
        script.Answer(mbOk);
        w.Enter("SDev", local("2.5*3"));
        QCOMPARE(w.Field("SDev")->text(), local("2.5*3"));
        QVERIFY(!w.Field("SDev")->Model().Valid());
        w.Calculate();
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().text,
                 QStringLiteral("n must be a whole number from -2147483648 to 2147483647"));
        QCOMPARE(w.Answer(), QString());
    }

    // Every kind of field of the sheet takes an expression: a real, a positive real, whole
    // numbers, a third parameter, the bounds and a bound question's probability. Once left, each
    // shows its value in its format with the expression in its tool tip, and the expression again
    // when entered; the answers are mpmath's at 50 digits.
    void everyKindOfField_data() {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<int>("range");
        QTest::addColumn<QStringList>("typed"); // Mean, SDev, Param3, A, B ("" for none)
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("answer");
        for (const bool german : {false, true}) {
            const char *const locale = german ? "de_DE" : "C";
            // P(X <= -3) for the mean -4 and the deviation 2: 0.69146246127401310...
            QTest::addRow("%s: real, positive real, bound", locale)
                << german << "Normal Distribution" << false << int(rtLe)
                << QStringList{"-2^2", "sqrt(16)/2", "", german ? "-1,5*2" : "-1.5*2", ""}
                << QStringList{"-4.0000000", "2.0000000", "", "-3.0000000", ""} << "0.6914625";
            // P(X <= 1) for N = 50, K = 10, n = 5: 0.74189997923313636...
            QTest::addRow("%s: whole numbers and a third parameter", locale)
                << german << "Hypergeometric Distribution" << false << int(rtLe)
                << QStringList{"5*10", "10^1", "(2+3)", "3-2", ""}
                << QStringList{"50", "10", "5", "1", ""} << "0.7419000";
            // The t quantile of 0.95 for 10 degrees of freedom: 1.81246112281167641...
            QTest::addRow("%s: a bound question's probability", locale)
                << german << "Student t Distribution" << true << int(rtLe)
                << QStringList{"2*5", "", "", "1-5%", ""}
                << QStringList{"10.0000000", "", "", "0.9500000", ""} << "1.8124611";
        }
    }
    void everyKindOfField() {
        QFETCH(bool, german);
        QFETCH(QString, caption);
        QFETCH(bool, bound);
        QFETCH(int, range);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, answer);
        SetFormatSettings(Locale(german));
        const auto local = [german](QString text) {
            return german ? text.replace(QLatin1Char('.'), QLatin1Char(',')) : text;
        };
        TMessageScript script;
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Ask(caption, bound, range, feFixA);
        const char *const names[] = {"Mean", "SDev", "Param3", "A", "B"};
        for (int i = 0; i < 5; ++i)
            if (!typed.at(i).isEmpty())
                w.Enter(names[i], typed.at(i));
        for (int i = 0; i < 5; ++i) {
            if (typed.at(i).isEmpty())
                continue;
            TVKMEdit3 *field = w.Field(names[i]);
            QCOMPARE(field->text(), local(shown.at(i)));
            QVERIFY2(field->toolTip().endsWith(QStringLiteral("\nExpression: ") + typed.at(i)),
                     qPrintable(field->toolTip()));
        }
        w.Calculate();
        QVERIFY(script.Messages().isEmpty());
        QCOMPARE(w.Answer(), local(answer));
        // Entered again, each shows what was typed; left, its value; the answer stays.
        for (int i = 0; i < 5; ++i) {
            if (typed.at(i).isEmpty())
                continue;
            TVKMEdit3 *field = w.Field(names[i]);
            field->setFocus();
            QCOMPARE(field->text(), typed.at(i));
            QTest::keyClick(field, Qt::Key_Tab);
            QCOMPARE(field->text(), local(shown.at(i)));
        }
        QCOMPARE(w.Answer(), local(answer));
        QVERIFY(script.Finished());
    }

    // An expression that cannot be read, or whose value the field does not take, keeps its text;
    // Calculate names the field, the text and where it went wrong, and shows no answer.
    void refusedExpressionsNameTheField_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("cannot be read") << "Normal Distribution" << int(rtLeLe) << "B"
                                        << "(1+2))"
                                        << "B: cannot read ')' at position 6 in \"(1+2))\"";
        QTest::newRow("division by zero")
            << "Normal Distribution" << int(rtLe) << "SDev"
            << "1/(2-2)"
            << "Standard Dev (\u03c3): division by zero at position 2 in \"1/(2-2)\"";
        QTest::newRow("third parameter not whole")
            << "Hypergeometric Distribution" << int(rtLe) << "Param3"
            << "7/2"
            << "n must be a whole number from -2147483648 to 2147483647";
    }
    void refusedExpressionsNameTheField() {
        QFETCH(QString, caption);
        QFETCH(int, range);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Ask(caption, false, range, feFixA);
        w.Enter("A", QStringLiteral("1"));
        TMessageScript script;
        script.Answer(mbOk);
        w.Enter(qPrintable(field), typed);
        QCOMPARE(w.Field(qPrintable(field))->text(), typed);
        QVERIFY(!w.Field(qPrintable(field))->Model().Valid());
        w.Calculate();
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().text, message);
        QCOMPARE(w.Answer(), QString());
        QVERIFY(w.form.History().Rows().empty());
        QVERIFY(script.Finished());
    }

    // Copy Answer and the printed answer, from the main menu, give a field that held an
    // expression as typed and then its value.
    void answerReportsGiveTheExpressions_data() { locales_data(); }
    void answerReportsGiveTheExpressions() {
        QFETCH(bool, german);
        SetFormatSettings(Locale(german));
        const auto local = [german](const char *text) {
            QString t = QString::fromUtf8(text);
            return german ? t.replace(QLatin1Char('.'), QLatin1Char(',')) : t;
        };
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(dkBinomial, rtLe);
        w.Enter("Mean", QStringLiteral("1/6"));
        w.Enter("SDev", QStringLiteral("10"));
        w.Enter("A", QStringLiteral("1+2"));
        QGuiApplication::clipboard()->clear();
        w.MenuCommand(QStringLiteral("&Edit"), QStringLiteral("Copy &Answer"));
        // 0.93027215744551135... from mpmath.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 local("Binomial n = 10, p = 1/6 = 0.1666667, A = 1+2 = 3: P(X \u2264 3) = "
                       "0.9302722"));
        QCOMPARE(w.form.History().Rows().size(), std::size_t(1));
        // The printed answer, seen in the preview.
        TDialogScript dialogs;
        dialogs.On("TVKMRPSetupForm", [](QWidget *window) {
            auto *setup = static_cast<TVKMRPSetupForm *>(window);
            setup->PreviewRB->click();
            setup->OKBB->click();
        });
        dialogs.On("TVKMRPPreviewForm", [](QWidget *window) { window->close(); });
        w.MenuCommand(QStringLiteral("&Print"), QStringLiteral("P&rint Answer"));
        QVERIFY(dialogs.Finished());
        QStringList texts;
        for (const TReportPage &page : m_data.RepSys.Report().Pages)
            for (const TReportItem &item : page.Items)
                texts << item.Text;
        const auto printed = [&texts](const QString &text) {
            for (const QString &line : texts)
                if (line.contains(text))
                    return true;
            return false;
        };
        QVERIFY2(printed(local("1/6 = 0.1666667")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(printed(QStringLiteral("1+2 = 3")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(printed(local("Probability: 0.9302722")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        // Printing calculates the same question again: still one row.
        QCOMPARE(w.form.History().Rows().size(), std::size_t(1));
        // Calculated while the focus is still in a field that shows its expression, the
        // value still follows it.
        w.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        TVKMEdit3 *a = w.Field("A");
        a->setFocus();
        a->selectAll();
        QTest::keyClicks(a, QStringLiteral("2+1"));
        QCOMPARE(QApplication::focusWidget(), a);
        w.Find<QAction>("CalcItem")->trigger();
        QCOMPARE(a->text(), QStringLiteral("2+1"));
        QCOMPARE(w.Answer(), local("0.9302722"));
        w.MenuCommand(QStringLiteral("&Edit"), QStringLiteral("Copy &Answer"));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 local("Binomial n = 10, p = 1/6 = 0.1666667, A = 2+1 = 3: P(X \u2264 3) = "
                       "0.9302722"));
        QCOMPARE(HistoryCell(w.form.History().Rows().front(), hcQuestion),
                 QStringLiteral("P(X \u2264 3), A = 2+1"));
    }

    // "Find k for P:" in the distribution table reads an expression, in the locale's form.
    void findInTheTable_data() { locales_data(); }
    void findInTheTable() {
        QFETCH(bool, german);
        SetFormatSettings(Locale(german));
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Ask(QStringLiteral("Hypergeometric Distribution"), false, rtLe, feFixA);
        w.Enter("Mean", QStringLiteral("50"));
        w.Enter("SDev", QStringLiteral("10"));
        w.Enter("Param3", QStringLiteral("5"));
        QString found;
        int row = -1;
        TMessageScript script;
        script.On<TStatListForm>([&](TStatListForm *table) {
            // P(X <= 1) = 0.74189997923313636... and P(X <= 2) = 0.95173969680379...: 3/4 is
            // between them, so k = 2.
            QTest::keyClicks(table->FindEdit,
                             german ? QStringLiteral("0,5+1/4") : QStringLiteral("0.5+1/4"));
            found = table->FoundLabel->text();
            row = table->LB->currentIndex().row();
            table->close();
        });
        w.MenuCommand(QStringLiteral("&Lists"), QStringLiteral("&Distribution Table"));
        QVERIFY(script.Finished());
        QCOMPARE(found, QStringLiteral("k = 2"));
        QCOMPARE(row, 2);
    }

    // "ans" is the last answer: P(X <= 1.96) for the standard normal, then P(X <= 2 ans).
    void lastAnswerInAField_data() { locales_data(); }
    void lastAnswerInAField() {
        QFETCH(bool, german);
        SetFormatSettings(Locale(german));
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(dkNormal, rtLe);
        w.Enter("Mean", QStringLiteral("0"));
        w.Enter("SDev", QStringLiteral("sqrt(4)/2"));
        {
            // No answer yet: refused by name, with where it went wrong.
            TMessageScript script;
            script.Answer(mbOk);
            w.Enter("A", QStringLiteral("2*ans"));
            w.Calculate();
            QCOMPARE(script.Messages().size(), 1);
            QCOMPARE(script.Messages().first().text,
                     QStringLiteral("A: there is no answer yet for 'ans' at position 3 in "
                                    "\"2*ans\""));
        }
        w.Enter("A", german ? QStringLiteral("1,96") : QStringLiteral("1.96"));
        w.Calculate();
        QCOMPARE(w.Answer(), german ? QStringLiteral("0,9750021") : QStringLiteral("0.9750021"));
        w.Enter("A", QStringLiteral("2*ans"));
        QCOMPARE(w.Field("A")->text(),
                 german ? QStringLiteral("1,9500042") : QStringLiteral("1.9500042"));
        w.Calculate();
        // 0.97441219135337790...: the answer at full precision, not as shown.
        QCOMPARE(w.Answer(), german ? QStringLiteral("0,9744122") : QStringLiteral("0.9744122"));
    }

    void upToN_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const QString tooLarge =
            QStringLiteral("ZEVIRA can only handles values between 0 and 1547");
        QTest::newRow("power read as 2048") << "2^11" << int(mkWarning) << tooLarge;
        QTest::newRow("sum read as 1548") << "1547 + 1" << int(mkWarning) << tooLarge;
        QTest::newRow("not whole") << "10/4" << int(mkError)
                                   << "Up to N must be a whole number from -2147483648 to "
                                      "2147483647";
        QTest::newRow("cannot be read")
            << "(10" << int(mkError) << "Up to N: something is missing at position 4 in \"(10\"";
    }
    // The "Up to N" query reads an expression; its value must be a whole number.
    void upToN() {
        QFETCH(QString, typed);
        QFETCH(int, kind);
        QFETCH(QString, message);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        TMessageScript script;
        script.Type(typed).Answer(mbOk);
        w.Find<QAction>("BinomItem")->trigger();
        QVERIFY(script.Finished());
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(int(script.Messages().first().kind), kind);
        QCOMPARE(script.Messages().first().text, message);
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestSheetExpressions)
#include "tst_sheet_expressions.moc"
