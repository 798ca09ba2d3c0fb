// Every entry of the chooser through the real window: chosen with the keyboard (typed letters)
// and with the mouse (the open list), its parameters typed into its own fields, one probability
// and one bound calculated, each shown answer compared with the built zevira-calc on the same
// inputs. Beside that: the arrow keys pass over the groups' headings, each row keeps its values
// while another is shown, and the question and the chooser stay in step.
#include "MessageScript.h"
#include "PDFMain.h"
#include "PDFSheetView.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "WidgetTestFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QProcess>
#include <QTest>

namespace {

// One question as the sheet asks it and as the command line writes it.
struct TAsked {
    int Range = 0;
    QString A;         // the bound A, or the probability of a bound question
    QString B;         // with a two-bound range: B, or the fixed end
    bool FixB = false; // a bound question with two bounds: B is the fixed end
    QString CalcText;  // the same question for zevira-calc
};

struct TEntryCase {
    const char *Caption; // as the chooser shows it
    const char *Name;    // on the command line
    // The fields the parameters go into and what is typed there, and the same as NAME=VALUE.
    QList<QPair<QString, QString>> Fields;
    QStringList CalcParameters;
    TAsked Probability;
    TAsked Bound;
};

QList<TEntryCase> Cases() {
    using F = QPair<QString, QString>;
    return {
        {"Normal Distribution",
         "normal",
         {F("Mean", "1.5"), F("SDev", "2")},
         {"mean=1.5", "sd=2"},
         {rtLeLe, "-1", "2.5", false, "P(-1<=X<=2.5)"},
         {rtLe, "0.8", "", false, "P(X<=x)=0.8"}},
        {"Inverse Normal Distribution",
         "normal",
         {F("Mean", "100"), F("SDev", "15")},
         {"mean=100", "sd=15"},
         {rtGt, "130", "", false, "P(X>130)"},
         {rtLeLe, "0.4", "100", false, "P(100<=X<=x)=0.4"}},
        {"Binomial Distribution",
         "binomial",
         {F("Mean", "0.3"), F("SDev", "20")},
         {"p=0.3", "n=20"},
         {rtLe, "5", "", false, "P(X<=5)"},
         {rtGe, "0.2", "", false, "P(X>=x)=0.2"}},
        {"Poisson Distribution",
         "poisson",
         {F("Mean", "4")},
         {"mean=4"},
         {rtLtLe, "2", "6", false, "P(2<X<=6)"},
         {rtLe, "0.9", "", false, "P(X<=x)=0.9"}},
        {"Student t Distribution",
         "t",
         {F("Mean", "5")},
         {"df=5"},
         {rtGt, "2", "", false, "P(X>2)"},
         {rtGt, "0.05", "", false, "P(X>x)=0.05"}},
        {"Chi-Square Distribution",
         "chisq",
         {F("Mean", "3")},
         {"df=3"},
         {rtLe, "4", "", false, "P(X<=4)"},
         {rtLe, "0.95", "", false, "P(X<=x)=0.95"}},
        {"F Distribution",
         "f",
         {F("Mean", "5"), F("SDev", "10")},
         {"df1=5", "df2=10"},
         {rtLtLt, "1", "3", false, "P(1<X<3)"},
         {rtGt, "0.01", "", false, "P(X>x)=0.01"}},
        {"Exponential Distribution",
         "exponential",
         {F("Mean", "0.5")},
         {"rate=0.5"},
         {rtGe, "3", "", false, "P(X>=3)"},
         {rtLeLe, "0.3", "1", false, "P(1<=X<=x)=0.3"}},
        {"Uniform Distribution",
         "uniform",
         {F("Mean", "2"), F("SDev", "8")},
         {"lower=2", "upper=8"},
         {rtLtLt, "3", "5", false, "P(3<X<5)"},
         {rtLe, "0.25", "", false, "P(X<=x)=0.25"}},
        {"Gamma Distribution",
         "gamma",
         {F("Mean", "2.5"), F("SDev", "2")},
         {"shape=2.5", "scale=2"},
         {rtLe, "4", "", false, "P(X<=4)"},
         {rtGt, "0.1", "", false, "P(X>x)=0.1"}},
        {"Beta Distribution",
         "beta",
         {F("Mean", "2"), F("SDev", "5")},
         {"alpha=2", "beta=5"},
         {rtLeLe, "0.1", "0.4", false, "P(0.1<=X<=0.4)"},
         {rtLeLe, "0.3", "0.5", true, "P(x<=X<=0.5)=0.3"}},
        {"Lognormal Distribution",
         "lognormal",
         {F("Mean", "0.5"), F("SDev", "0.8")},
         {"meanlog=0.5", "sdlog=0.8"},
         {rtLe, "2", "", false, "P(X<=2)"},
         {rtOutLtGt, "0.3", "1", false, "P(X<1|X>x)=0.3"}},
        {"Geometric Distribution",
         "geometric",
         {F("Mean", "0.2")},
         {"p=0.2"},
         {rtLe, "3", "", false, "P(X<=3)"},
         {rtLe, "0.5", "", false, "P(X<=x)=0.5"}},
        {"Negative Binomial Distribution",
         "negbinomial",
         {F("Mean", "3"), F("SDev", "0.4")},
         {"r=3", "p=0.4"},
         {rtEq, "4", "", false, "P(X=4)"},
         {rtGe, "0.3", "", false, "P(X>=x)=0.3"}},
        {"Hypergeometric Distribution",
         "hypergeometric",
         {F("Mean", "50"), F("SDev", "10"), F("Param3", "8")},
         {"N=50", "K=10", "n=8"},
         {rtLe, "2", "", false, "P(X<=2)"},
         {rtLeLe, "0.5", "1", false, "P(1<=X<=x)=0.5"}},
    };
}

// What the built command line answers.
QString CalcAnswerText(const TEntryCase &entry, const QString &question) {
    QProcess calc;
    calc.start(QStringLiteral(ZEVIRA_CALC), QStringList{QString::fromLatin1(entry.Name)} +
                                                entry.CalcParameters + QStringList{question});
    if (!calc.waitForFinished(20000) || calc.exitCode() != 0)
        return QStringLiteral("zevira-calc failed: ") +
               QString::fromUtf8(calc.readAllStandardError());
    return QString::fromUtf8(calc.readAllStandardOutput()).trimmed();
}

} // namespace

class TestSheetEntries : public QObject {
    Q_OBJECT

    TVKMDataLite m_dataLite;
    TVKMData m_data;

    struct TWindow {
        TPDFMainForm form;
        TWindow(TVKMDataLite &dataLite, TVKMData &data) : form(dataLite, data) {
            form.show();
            form.activateWindow();
        }
        template <typename T = QWidget>
        T *Find(const QString &name) {
            T *child = form.findChild<T *>(name);
            if (!child)
                qFatal("no control %s", qPrintable(name));
            return child;
        }
        QComboBox *Chooser() { return Find<QComboBox>(QStringLiteral("PDFType")); }
        TVKMEdit3 *Field(const QString &name) { return Find<TVKMEdit3>(name); }
        void Enter(const QString &name, const QString &text) {
            TVKMEdit3 *field = Field(name);
            QVERIFY2(field->isVisible(), qPrintable(name));
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Tab);
        }
        void ClickRange(int range) {
            QTest::mouseClick(Find("PDFRange")->findChildren<QAbstractButton *>().at(range),
                              Qt::LeftButton);
        }
        QString Answer() { return Field(QStringLiteral("Answer"))->text(); }
    };

    // The shortest start of a caption that no other entry's caption shares.
    static QString UniqueStart(const QString &caption) {
        QStringList others;
        for (const TEntryCase &entry : Cases())
            if (QString::fromLatin1(entry.Caption) != caption)
                others << QString::fromLatin1(entry.Caption);
        for (int length = 1; length <= caption.size(); ++length) {
            const QString start = caption.left(length);
            if (std::none_of(others.begin(), others.end(), [&](const QString &other) {
                    return other.startsWith(start, Qt::CaseInsensitive);
                }))
                return start;
        }
        return caption;
    }

    void Ask(TWindow &w, const TEntryCase &entry, const TAsked &asked, bool bound) {
        w.Find<QAbstractButton>(bound ? QStringLiteral("BoundQuestion")
                                      : QStringLiteral("ProbabilityQuestion"))
            ->click();
        w.ClickRange(asked.Range);
        if (bound && NeedsB(static_cast<TRangeType>(asked.Range)))
            w.Find("FixType")->findChildren<QAbstractButton *>().at(asked.FixB ? 1 : 0)->click();
        for (const auto &[field, text] : entry.Fields)
            w.Enter(field, text);
        w.Enter(QStringLiteral("A"), asked.A);
        if (!asked.B.isEmpty())
            w.Enter(QStringLiteral("B"), asked.B);
        QTest::mouseClick(w.Find("CalcBtn"), Qt::LeftButton);
        QCOMPARE(w.Answer(), CalcAnswerText(entry, asked.CalcText));
    }

private slots:
    void init() { TWidgetTestFixture::FreshSettings(); }

    void everyEntry_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("mouse");
        const QList<TEntryCase> cases = Cases();
        for (const bool mouse : {false, true})
            for (int i = 0; i < cases.size(); ++i)
                QTest::addRow("%s, %s", cases[i].Caption, mouse ? "mouse" : "keyboard")
                    << i << mouse;
    }

    void everyEntry() {
        QFETCH(int, index);
        QFETCH(bool, mouse);
        const TEntryCase entry = Cases().at(index);
        TMessageScript script; // no error box is expected: one would fail the test
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QAction *exact = w.Find<QAction>(QStringLiteral("ExactItem"));
        exact->setChecked(true);
        QComboBox *chooser = w.Chooser();
        const QString caption = QString::fromLatin1(entry.Caption);
        if (mouse) {
            QTest::mouseClick(chooser, Qt::LeftButton);
            QAbstractItemView *list = chooser->view();
            QTRY_VERIFY(list->isVisible());
            const int item = chooser->findText(caption);
            QVERIFY(item >= 0);
            // Every entry is in view at once.
            const QRect place = list->visualRect(list->model()->index(item, 0));
            QVERIFY(place.top() >= 0 && place.bottom() < list->viewport()->height());
            // and whole: the list is as wide as its longest caption.
            QVERIFY(list->fontMetrics().horizontalAdvance(caption) < list->viewport()->width());
            // The list takes no click in the first moment after it opens, as a double click's
            // second half would otherwise choose at once.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              QPoint(list->viewport()->width() / 2, place.center().y()));
            QTRY_VERIFY(!list->isVisible());
        } else {
            chooser->setFocus();
            QTest::keyClicks(chooser, UniqueStart(caption));
        }
        QCOMPARE(chooser->currentText(), caption);
        // The entry's own question first, then the other one.
        const bool startsBound = caption.startsWith(QLatin1String("Inverse"));
        Ask(w, entry, startsBound ? entry.Bound : entry.Probability, startsBound);
        if (QTest::currentTestFailed())
            return;
        Ask(w, entry, startsBound ? entry.Probability : entry.Bound, !startsBound);
        QVERIFY(script.Messages().isEmpty());
    }

    // The arrow keys go from entry to entry and never stop at a group's heading.
    void arrowsPassOverHeadings() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QComboBox *chooser = w.Chooser();
        chooser->setFocus();
        QStringList seen{chooser->currentText()};
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(chooser, Qt::Key_Down);
            if (chooser->currentText() != seen.last())
                seen << chooser->currentText();
        }
        QStringList captions;
        for (const TEntryCase &entry : Cases())
            captions << QString::fromLatin1(entry.Caption);
        QCOMPARE(seen, captions);
        QTest::keyClick(chooser, Qt::Key_Home);
        QCOMPARE(chooser->currentText(), captions.first());
    }

    // Each row keeps the values typed for it while another is shown, at full precision; the
    // bounds A and B are shared.
    void eachRowKeepsItsValues() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QComboBox *chooser = w.Chooser();
        const auto choose = [&](const char *caption) {
            chooser->setCurrentIndex(chooser->findText(QString::fromLatin1(caption)));
        };
        choose("Gamma Distribution");
        QCOMPARE(w.Field("Mean")->text(), QStringLiteral("2.0000000")); // the table's defaults
        QCOMPARE(w.Field("SDev")->text(), QStringLiteral("1.0000000"));
        w.Enter(QStringLiteral("Mean"), QStringLiteral("2.123456789"));
        w.Enter(QStringLiteral("A"), QStringLiteral("1.5"));
        choose("Hypergeometric Distribution");
        QVERIFY(w.Field("Param3")->isVisible());
        QCOMPARE(w.Field("Mean")->text(), QStringLiteral("50"));
        QCOMPARE(w.Field("Param3")->text(), QStringLiteral("5"));
        w.Enter(QStringLiteral("Param3"), QStringLiteral("7"));
        choose("Student t Distribution");
        QVERIFY(!w.Field("SDev")->isVisible());
        QVERIFY(!w.Field("Param3")->isVisible());
        choose("Gamma Distribution");
        QCOMPARE(w.Field("Mean")->AsFloat(), 2.123456789L);
        QCOMPARE(w.Field("A")->AsFloat(), 1.5L);
        choose("Hypergeometric Distribution");
        QCOMPARE(w.Field("Param3")->text(), QStringLiteral("7"));
        // The normal row starts at 0, as the sheet always has.
        choose("Normal Distribution");
        QCOMPARE(w.Field("SDev")->text(), QStringLiteral("0.0000000"));
    }

    // The answer of a three-parameter row's bound question belongs to its inputs and its
    // choices: a change of any of them, by keyboard or mouse, empties it.
    void everySwitchEmptiesTheAnswer_data() {
        QTest::addColumn<QString>("change");
        for (const char *change :
             {"Param3 typed", "Param3 pasted", "question", "fixed end", "range", "range caption",
              "exact switch", "chooser", "chooser by keyboard"})
            QTest::newRow(change) << change;
    }
    void everySwitchEmptiesTheAnswer() {
        QFETCH(QString, change);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QComboBox *chooser = w.Chooser();
        chooser->setCurrentIndex(chooser->findText(QStringLiteral("Hypergeometric Distribution")));
        w.Find<QAbstractButton>(QStringLiteral("BoundQuestion"))->click();
        w.ClickRange(rtLeLe);
        w.Enter(QStringLiteral("Mean"), QStringLiteral("50"));
        w.Enter(QStringLiteral("SDev"), QStringLiteral("10"));
        w.Enter(QStringLiteral("Param3"), QStringLiteral("8"));
        w.Enter(QStringLiteral("A"), QStringLiteral("0.5"));
        w.Enter(QStringLiteral("B"), QStringLiteral("1"));
        QTest::mouseClick(w.Find("CalcBtn"), Qt::LeftButton);
        QCOMPARE(w.Answer(), QStringLiteral("2")); // P(1 <= X <= 2) = 0.5923..., P(X = 1) 0.3474
        if (change == QLatin1String("Param3 typed")) {
            w.Enter(QStringLiteral("Param3"), QStringLiteral("9"));
        } else if (change == QLatin1String("Param3 pasted")) {
            TVKMEdit3 *field = w.Field(QStringLiteral("Param3"));
            field->setFocus();
            field->selectAll();
            QApplication::clipboard()->setText(QStringLiteral("9"));
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else if (change == QLatin1String("question")) {
            QTest::mouseClick(w.Find(QStringLiteral("ProbabilityQuestion")), Qt::LeftButton);
        } else if (change == QLatin1String("fixed end")) {
            QAbstractButton *fixB = w.Find("FixType")->findChildren<QAbstractButton *>().at(1);
            QTest::mouseClick(fixB, Qt::LeftButton, Qt::NoModifier, QPoint(8, fixB->height() / 2));
            QVERIFY(fixB->isChecked());
        } else if (change == QLatin1String("range")) {
            w.ClickRange(rtLtLe);
        } else if (change == QLatin1String("range caption")) {
            QTest::mouseClick(w.Find(QStringLiteral("VKMLabel13")), Qt::LeftButton, Qt::NoModifier,
                              QPoint(4, 6));
        } else if (change == QLatin1String("exact switch")) {
            w.Find<QAction>(QStringLiteral("ExactItem"))->trigger();
        } else if (change == QLatin1String("chooser")) {
            chooser->setCurrentIndex(chooser->findText(QStringLiteral("Poisson Distribution")));
        } else {
            chooser->setFocus();
            QTest::keyClick(chooser, Qt::Key_Up);
        }
        QCOMPARE(w.Answer(), QString());
    }

    // For the normal row the question and the chooser's Inverse Normal entry are one choice.
    void questionAndChooserInStep() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QComboBox *chooser = w.Chooser();
        auto *bound = w.Find<QAbstractButton>(QStringLiteral("BoundQuestion"));
        auto *probability = w.Find<QAbstractButton>(QStringLiteral("ProbabilityQuestion"));
        QVERIFY(probability->isChecked());
        bound->click();
        QCOMPARE(chooser->currentText(), QStringLiteral("Inverse Normal Distribution"));
        QCOMPARE(w.Find<QWidget>(QStringLiteral("LabelA"))->property("text").toString(),
                 QStringLiteral("P&robability :"));
        chooser->setCurrentIndex(0);
        QVERIFY(probability->isChecked());
        chooser->setCurrentIndex(1);
        QVERIFY(bound->isChecked());
        // Another row keeps its entry whichever the question.
        chooser->setCurrentIndex(chooser->findText(QStringLiteral("Geometric Distribution")));
        QVERIFY(probability->isChecked());
        bound->click();
        QCOMPARE(chooser->currentText(), QStringLiteral("Geometric Distribution"));
    }

    // The mode panel follows the switch where the question has classic formulas; elsewhere it
    // says the answer is always exact.
    void modePanelSaysWhenAlwaysExact() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QAction *exact = w.Find<QAction>(QStringLiteral("ExactItem"));
        auto *panel = w.Find<QAbstractButton>(QStringLiteral("ModePanel"));
        QComboBox *chooser = w.Chooser();
        exact->setChecked(false);
        QCOMPARE(panel->text(), QStringLiteral("Classic"));
        chooser->setCurrentIndex(chooser->findText(QStringLiteral("Student t Distribution")));
        QCOMPARE(panel->text(), QStringLiteral("Always exact"));
        QVERIFY(panel->toolTip().contains(QStringLiteral("always answered in exact values")));
        chooser->setCurrentIndex(chooser->findText(QStringLiteral("Binomial Distribution")));
        QCOMPARE(panel->text(), QStringLiteral("Classic"));
        // The binomial distribution's classic formulas give probabilities, no bounds.
        w.Find<QAbstractButton>(QStringLiteral("BoundQuestion"))->click();
        QCOMPARE(panel->text(), QStringLiteral("Always exact"));
        chooser->setCurrentIndex(chooser->findText(QStringLiteral("Inverse Normal Distribution")));
        QCOMPARE(panel->text(), QStringLiteral("Classic"));
        exact->setChecked(true);
        QCOMPARE(panel->text(), QStringLiteral("Exact"));
    }

    // The copied line follows every row and both questions: a beta probability (I_0.3(2, 2) is
    // 3x^2 - 2x^3 = 0.216 exactly) and a binomial bound (P(X <= 6) = 848/1024 < 0.9 and
    // P(X <= 7) = 968/1024, so 7).
    void copiedLineOfEveryRow() {
        TMessageScript script; // no box is expected
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QComboBox *chooser = w.Chooser();
        chooser->setCurrentIndex(chooser->findText(QStringLiteral("Beta Distribution")));
        w.Find<QAbstractButton>(QStringLiteral("ProbabilityQuestion"))->click();
        w.ClickRange(rtLe);
        w.Enter(QStringLiteral("Mean"), QStringLiteral("2"));
        w.Enter(QStringLiteral("SDev"), QStringLiteral("2"));
        w.Enter(QStringLiteral("A"), QStringLiteral("0.3"));
        w.Find<QAction>(QStringLiteral("CopyAnswerItem"))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Beta \u03b1 = 2, \u03b2 = 2: P(X \u2264 0.3) = 0.2160000"));
        chooser->setCurrentIndex(chooser->findText(QStringLiteral("Binomial Distribution")));
        w.Find<QAbstractButton>(QStringLiteral("BoundQuestion"))->click();
        w.Enter(QStringLiteral("Mean"), QStringLiteral("0.5"));
        w.Enter(QStringLiteral("SDev"), QStringLiteral("10"));
        w.Enter(QStringLiteral("A"), QStringLiteral("0.9"));
        w.Find<QAction>(QStringLiteral("CopyAnswerItem"))->trigger();
        QCOMPARE(w.Answer(), QStringLiteral("7"));
        QVERIFY2(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("A = 7")),
                 qPrintable(QGuiApplication::clipboard()->text()));
        QVERIFY(script.Finished());
    }

    // A question put back on the sheet shows as it was asked: its entry, question, range, fixed
    // end and every field; the sheet then reads it back as the same question, and answers it.
    void questionPutBackOnTheSheet() {
        TMessageScript script;
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        auto *sheet = w.form.findChild<TPDFSheetView *>();
        QVERIFY(sheet);
        TSheetQuestion question;
        question.Row = int(FindDistribution("hypergeometric") - Distributions().data());
        question.Bound = true;
        question.Params = {60, 12, 9};
        question.Range = rtOutLeGe;
        question.FixEnd = feFixB;
        question.A = 0.25L;
        question.B = 6;
        question.Exact = true;
        sheet->SetQuestion(question);
        QCOMPARE(w.Chooser()->currentText(), QStringLiteral("Hypergeometric Distribution"));
        QVERIFY(w.Find<QAbstractButton>(QStringLiteral("BoundQuestion"))->isChecked());
        QVERIFY(w.Find("FixType")->isVisible());
        QCOMPARE(w.Field(QStringLiteral("Param3"))->text(), QStringLiteral("9"));
        QCOMPARE(w.Field(QStringLiteral("A"))->text(), QStringLiteral("0.2500000"));
        QCOMPARE(w.Field(QStringLiteral("B"))->text(), QStringLiteral("6"));
        QVERIFY(!sheet->AnswerValue());
        const TShownQuestion shown = sheet->ShownQuestion();
        QCOMPARE(shown.Question.Row, question.Row);
        QVERIFY(shown.Question.Bound);
        QCOMPARE(shown.Question.Params, question.Params);
        QCOMPARE(shown.Question.Range, question.Range);
        QCOMPARE(shown.Question.FixEnd, question.FixEnd);
        QCOMPARE(shown.Question.A, question.A);
        QCOMPARE(shown.Question.B, question.B);
        QCOMPARE(shown.Params[2].Text, QStringLiteral("9"));
        QTest::mouseClick(w.Find("CalcBtn"), Qt::LeftButton);
        QCOMPARE(w.Answer(),
                 CalcAnswerText({"", "hypergeometric", {}, {"N=60", "K=12", "n=9"}, {}, {}},
                                QStringLiteral("P(X<=x|X>=6)=0.25")));
        QVERIFY(sheet->AnswerValue());
        QCOMPARE(QString::number(double(*sheet->AnswerValue())), w.Answer());
        QVERIFY(script.Messages().isEmpty());
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestSheetEntries)
#include "tst_sheet_entries.moc"
