// Arithmetic typed into the main window's fields, in a decimal-point and a decimal-comma locale:
// the value shown once the field is left, the expression in its tool tip and again on entering,
// the answer it gives, "ans" as the last answer, and the "Up to N" query. The expected answers
// are the true values, from mpmath at 50 digits.
#include "FirstEntries.h"
#include "MessageScript.h"
#include "PDFMain.h"
#include "PDFSheet.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMExpression.h"
#include "VKMGlobals.h"
#include "VKMStatOptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>

class TestSheetExpressions : public QObject {
    Q_OBJECT

private:
    TVKMDataLite m_dataLite;
    TVKMData m_data;
    TFormatSettings m_formats;

    struct TWindow {
        TPDFMainForm form;
        TWindow(TVKMDataLite &dataLite, TVKMData &data) : form(dataLite, data) {
            form.show();
            form.activateWindow();
        }
        template <typename T = QWidget>
        T *Find(const char *name) {
            T *child = form.findChild<T *>(QString::fromLatin1(name));
            if (!child)
                qFatal("no control %s", name);
            return child;
        }
        TVKMEdit3 *Field(const char *name) { return Find<TVKMEdit3>(name); }
        void Choose(int distribution, int range) {
            Find<QComboBox>("PDFType")->setCurrentIndex(distribution);
            Find("PDFRange")->findChildren<QAbstractButton *>().at(range)->click();
        }
        void Enter(const char *name, const QString &text) {
            TVKMEdit3 *field = Field(name);
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Tab);
        }
        QString Answer() { return Field("Answer")->text(); }
        void Calculate() { QTest::mouseClick(Find("CalcBtn"), Qt::LeftButton); }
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
