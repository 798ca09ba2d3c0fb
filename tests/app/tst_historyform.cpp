// The history through the real main window: every answer joins it, Ctrl+H shows it newest first,
// Enter puts a question back on the sheet, Copy, Export and Clear do what they say, and the rows
// outlast the window, whatever the file they are kept in is like.
#include "MainWindowUser.h"
#include "MessageScript.h"
#include "PDFHistoryFile.h"
#include "PDFHistoryForm.h"
#include "PDFMain.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMGlobals.h"
#include "VKMHelp.h"
#include "VKMStatOptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Φ(1.96) and the binomial P(X <= 5) for n = 20, p = 0.3, from mpmath at 50 digits.
constexpr Extended NormalAt196 = 0.97500210485177956378717630760444647490598317795092L;
// Rounded to seven decimals this is 0.4163708, the text the tests expect in the Answer field, the
// history rows and the CSV.
constexpr Extended BinomialAt5 = 0.41637082944748138372L;

// A file that cannot be opened gives empty bytes instead of a failure here, so the caller's check
// on the number of records is what catches it.
QByteArray FileBytes(const QString &Name) {
    QFile file(Name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

// Each test builds its own main window on the stack and works it through simulated keys, clicks
// and scripted dialog answers. The history file is the only link between one window and the next,
// and init() checks that it is absent before every test and every data row.
class TestHistoryForm : public QObject {
    Q_OBJECT

private:
    // Every window in the tests is built on these two objects. As members of the test object they
    // outlive all those windows, which are locals of the test functions.
    TVKMDataLite m_dataLite;
    TVKMData m_data;

    // Keys reach a window's shortcuts once the application has it as its active window.
    static bool WaitUntilActive(QWidget *window) {
        // Activation arrives as an event, so the wait must let the event loop run, which qWait()
        // does. After five seconds the loop gives up, and the final comparison tells success from
        // timeout.
        QElapsedTimer waited;
        waited.start();
        while (QApplication::activeWindow() != window && waited.elapsed() < 5000)
            QTest::qWait(10);
        return QApplication::activeWindow() == window;
    }

    // A shown main window, as the user meets it.
    struct TWindow : TMainWindowUser {
        using TMainWindowUser::TMainWindowUser;
        // Binomial n = 20, p = 0.3, P(X <= 5); then Normal(0, 1), P(X <= 1.96) by the classic
        // formulas.
        void CalculateTwo(QChar point) {
            // Entry 2 of the chooser is the binomial. The sheet reuses its fields for each
            // distribution: here "Mean" takes p and "SDev" takes n.
            Choose(2, rtLe);
            Enter("Mean", QStringLiteral("0") + point + QStringLiteral("3"));
            Enter("SDev", QStringLiteral("20"));
            Enter("A", QStringLiteral("5"));
            Calculate();
            // A QVERIFY that fails in a helper marks the test as failed but returns from the
            // helper only; the calling test goes on with its next line.
            QVERIFY(!Field("Answer")->text().isEmpty());
            // Switching exact values off gives the second row another mode than the first. It
            // stays off afterwards, so whatever a test calculates later in the same window is
            // classic unless it checks the item again.
            Find<QAction>("ExactItem")->setChecked(false);
            Choose(0, rtLe);
            Enter("Mean", QStringLiteral("0"));
            Enter("SDev", QStringLiteral("1"));
            Enter("A", QStringLiteral("1") + point + QStringLiteral("96"));
            Calculate();
            QVERIFY(!Field("Answer")->text().isEmpty());
        }
        // Opens the history with its key, as the user does.
        THistoryForm *OpenHistory() {
            // The history may have been the active window until now, and Ctrl+H is a shortcut of
            // the main window, so that one has to be active before the key is sent.
            form.activateWindow();
            WaitUntilActive(&form);
            QTest::keyClick(Field("A"), Qt::Key_H, Qt::ControlModifier);
            auto *history = form.findChild<THistoryForm *>(QStringLiteral("HistoryForm"));
            // findChild() also finds a form that was opened earlier and is now hidden, so being
            // found does not prove that the key worked; the form must be visible too.
            if (!history || !history->isVisible())
                return nullptr;
            // A window that never becomes active counts as not opened, so a caller needs to check
            // only for null before it sends keys.
            return WaitUntilActive(history) ? history : nullptr;
        }
    };

    // Reads the text the view displays, not the stored row. Row 0 is the newest answer, and the
    // column is one of the hc constants.
    static QString Cell(THistoryForm *history, int row, int column) {
        return history->List->model()->index(row, column).data().toString();
    }

private slots:
    void initTestCase() { SetEditErrorHandler(ErrorBoxLater); }

    // Runs before every test function and again before each data row, so the "de_DE" pass does not
    // see the rows the "C" pass has left.
    void init() {
        TWidgetTestFixture::FreshSettings();
        SetPreferences(EnhancedDefaults);
        // Test mode sends the standard data paths to a separate place. The tests write, damage and
        // block the history there, so it must be on before any window opens.
        QVERIFY(QStandardPaths::isTestModeEnabled());
        // A history file left from before would add rows and upset every row count below.
        QVERIFY(!QFile::exists(HistoryFileName()));
    }

    // The separators apply to the whole program, not to one window. Qt Test calls cleanup() after
    // a failed test as well, so a comma never leaks into the next one.
    void cleanup() { SetFormatSettings(TFormatSettings()); }

    void everyAnswerJoinsTheHistory_data() {
        QTest::addColumn<QChar>("point");
        QTest::newRow("C") << QChar('.');
        QTest::newRow("de_DE") << QChar(',');
    }

    void everyAnswerJoinsTheHistory() {
        QFETCH(QChar, point);
        TFormatSettings format;
        format.DecimalSeparator = point;
        // The two separators must differ: a decimal comma goes with a point for thousands, a
        // decimal point with a comma.
        format.ThousandSeparator = point == QLatin1Char(',') ? QChar('.') : QChar(',');
        SetFormatSettings(format);
        TMessageScript script;
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        w.CalculateTwo(point);
        // The classic formula's last digits are not written down in the test, so the text on the
        // sheet serves as the reference for the history row and the copied line.
        const QString normalAnswer = w.Field("Answer")->text();
        // A calculation that gives no answer adds nothing.
        script.Answer(mbOk);
        w.Choose(2, rtLe);
        // A binomial p of 2 lies outside 0 to 1, so the calculation ends in an error message
        // instead of an answer.
        w.Enter("Mean", QStringLiteral("2"));
        w.Calculate();
        QTRY_COMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().at(0).kind, mkError);

        THistoryForm *history = w.OpenHistory();
        QVERIFY(history);
        QCOMPARE(history->windowTitle(), QStringLiteral("History"));
        QTRY_COMPARE(QApplication::focusWidget(), history->List);
        // Three calculations were started but two gave answers, so two rows is the proof that the
        // failed one was left out.
        QCOMPARE(history->List->model()->rowCount(), 2);
        // Holds whichever decimal separator is in use, so in the "C" pass it is a point.
        const QString comma = QString(point);
        QCOMPARE(Cell(history, 0, hcDistribution), QStringLiteral("Normal Distribution"));
        // Numbers with a fraction appear with seven decimals, so the typed 1.96 reads 1.9600000; a
        // whole number such as n = 20 or the bound 5 stays bare.
        QCOMPARE(Cell(history, 0, hcQuestion),
                 QStringLiteral("P(X \u2264 1") + comma + QStringLiteral("9600000)"));
        QCOMPARE(Cell(history, 0, hcAnswer), normalAnswer);
        QCOMPARE(Cell(history, 0, hcMode), QStringLiteral("Classic formulas"));
        QCOMPARE(Cell(history, 1, hcDistribution), QStringLiteral("Binomial Distribution"));
        QCOMPARE(Cell(history, 1, hcParameters),
                 QStringLiteral("n = 20, p = 0") + comma + QStringLiteral("3000000"));
        QCOMPARE(Cell(history, 1, hcQuestion), QStringLiteral("P(X \u2264 5)"));
        QCOMPARE(Cell(history, 1, hcAnswer),
                 QStringLiteral("0") + comma + QStringLiteral("4163708"));
        QCOMPARE(Cell(history, 1, hcMode), QStringLiteral("Exact values"));
        // What "ans" stands for: the newest answer at full precision (the classic formula is
        // good to about seven digits).
        QVERIFY(std::fabs(*w.form.History().NewestAnswer() - NormalAt196) < 1e-7L);
        // The last element is the oldest row. Doubles near 0.416 lie about 5.6e-17 apart, so a
        // bound of 1e-17 asks for more precision than a double can carry.
        QVERIFY(std::fabs(w.form.History().Rows().back().Answer - BinomialAt5) < 1e-17L);

        // Copy: the selected rows as lines, newest first.
        QTest::keyClick(history->List, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(history->List, Qt::Key_C, Qt::ControlModifier);
        // Empty parts are dropped, so a line end after the last row does not count as a third
        // line.
        const QStringList lines =
            QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        // Only the text from the distribution's name onwards is compared; what the line begins
        // with is left open. The line below is checked by its end for the same reason.
        QVERIFY2(lines.at(0).contains(QStringLiteral("  Normal Distribution \u03bc = 0") + comma +
                                      QStringLiteral("0000000, \u03c3 = 1") + comma +
                                      QStringLiteral("0000000: P(X \u2264 1") + comma +
                                      QStringLiteral("9600000) = ") + normalAnswer +
                                      QStringLiteral(" (Classic formulas)")),
                 qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).endsWith(QStringLiteral("Binomial Distribution n = 20, p = 0") +
                                      comma + QStringLiteral("3000000: P(X \u2264 5) = 0") + comma +
                                      QStringLiteral("4163708 (Exact values)")),
                 qPrintable(lines.at(1)));

        // Enter on the older row puts its question back on the sheet, with its inputs.
        QTest::keyClick(history->List, Qt::Key_End, Qt::ControlModifier);
        // Ctrl+End has moved to the last row, which is the oldest and so the binomial question.
        QTest::keyClick(history->List, Qt::Key_Return);
        QVERIFY(!history->isVisible());
        QCOMPARE(w.Find<QComboBox>("PDFType")->currentIndex(), 2);
        QVERIFY(w.Find("PDFRange")->findChildren<QAbstractButton *>().at(rtLe)->isChecked());
        QCOMPARE(w.Field("Mean")->AsFloat(), 0.3L);
        QCOMPARE(w.Field("SDev")->AsInteger(), 20);
        QCOMPARE(w.Field("A")->AsInteger(), 5);
        // Restoring fills in the question but does not calculate, so it adds no row either. That
        // is why the count below rises only after Calculate().
        QVERIFY(w.Field("Answer")->text().isEmpty());
        // Calculated again, the restored question is the newest row.
        w.Find<QAction>("ExactItem")->setChecked(true);
        // CalculateTwo() left exact values off, so they are switched on by hand first; the seven
        // digits expected below are those of the exact value.
        w.Calculate();
        QCOMPARE(w.Field("Answer")->text(),
                 QStringLiteral("0") + comma + QStringLiteral("4163708"));
        // The history window is closed at this point, so its model has to follow new answers while
        // hidden.
        QCOMPARE(history->List->model()->rowCount(), 3);
        QCOMPARE(Cell(history, 0, hcDistribution), QStringLiteral("Binomial Distribution"));
        // A double-click does it as well.
        QCOMPARE(w.OpenHistory(), history);
        // The recalculated binomial went in on top, which moved the normal row from 0 to 1.
        const QModelIndex normal = history->List->model()->index(1, hcQuestion);
        // visualRect() gives viewport coordinates, so the clicks below go to the viewport and not
        // to the table itself.
        const QPoint at = history->List->visualRect(normal).center();
        // A real double-click begins with an ordinary click, so that is sent first at the same
        // spot.
        QTest::mouseClick(history->List->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(history->List->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(w.Find<QComboBox>("PDFType")->currentIndex(), 0);
        QCOMPARE(w.Field("A")->AsFloat(), 1.96L);
        QVERIFY(script.Finished());
    }

    void exportWritesEveryRowAsCsv() {
        TMessageScript script;
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        w.CalculateTwo(QLatin1Char('.'));
        THistoryForm *history = w.OpenHistory();
        QVERIFY(history);
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("answers.csv"));
        // The handler must be in place before the key press, because the dialog opens in answer to
        // it. The name is captured by value, so the handler has its own copy.
        script.On<QFileDialog>([name](QFileDialog *dialog) {
            // Typed into its name field, as the user does.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
            // QFileDialog::accept() is protected, so it is called by name through the meta-object
            // system.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::keyClick(history->ExportBtn, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(QFile::exists(name));
        // Records end in CR LF. Dropping empty parts removes the piece after the last one, which
        // leaves the header and two rows.
        const QStringList records =
            QString::fromUtf8(FileBytes(name)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(records.size(), 3);
        QCOMPARE(records.at(0), QStringLiteral("time,distribution,caption,parameters,question,A,B,"
                                               "probability,answer,shown answer,mode,expressions"));
        // After the question come A, B and the probability. Here A is 1.96 and the other two are
        // empty, hence the run of commas. Numbers are written short, not padded to seven decimals
        // as on screen.
        QVERIFY2(records.at(1).contains(
                     QStringLiteral(",normal,Normal Distribution,mean=0 sd=1,P(X<=1.96),1.96,,,")),
                 qPrintable(records.at(1)));
        QVERIFY2(records.at(2).contains(
                     QStringLiteral(",binomial,Binomial Distribution,n=20 p=0.3,P(X<=5),5,,,")),
                 qPrintable(records.at(2)));
        // The record ends in a comma because the expressions cell is empty: both inputs of this
        // row were typed as plain numbers.
        QVERIFY(records.at(2).endsWith(QStringLiteral(",0.4163708,exact,")));
        // Read back, each answer is the very value the history holds; a field that held an
        // expression is written as typed beside its value.
        const std::vector<THistoryRow> &rows = w.form.History().Rows();
        // Record 0 is the header, so record i belongs to history row i - 1; both run from newest
        // to oldest.
        for (int i = 1; i < records.size(); ++i) {
            // Splitting at every comma works because no cell of these two rows contains one: the
            // parameters are separated by spaces and the numbers use a point. The header names the
            // same 12 columns.
            const QStringList cells = records.at(i).split(QLatin1Char(','));
            QCOMPARE(cells.size(), 12);
            // Cell 8 is the answer at full precision and cell 9 the text shown on the sheet. The
            // first must read back as exactly the same value, with no tolerance.
            const std::optional<Extended> value = ReadFullNumber(cells.at(8));
            QVERIFY(value);
            QCOMPARE(*value, rows.at(std::size_t(i) - 1).Answer);
            QCOMPARE(cells.at(9), rows.at(std::size_t(i) - 1).Shown.Answer);
        }
        // Only p is typed. The n = 20 expected in the record below is the one CalculateTwo()
        // entered, which should be back on the sheet when the binomial is chosen again.
        w.Choose(2, rtLe);
        w.Enter("Mean", QStringLiteral("1/6"));
        w.Calculate();
        const QString second = folder.filePath(QStringLiteral("again.csv"));
        script.On<QFileDialog>([second](QFileDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(second);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        history->ExportBtn->click();
        QTRY_VERIFY(QFile::exists(second));
        const QString newest =
            QString::fromUtf8(FileBytes(second)).split(QStringLiteral("\r\n")).at(1);
        // A value passed through a double would show as 0.16666666666666665741 or the like, so the
        // unbroken sixes prove that the wider type was kept all the way.
        QVERIFY2(newest.contains(QStringLiteral(",n=20 p=0.16666666666666666667,")),
                 qPrintable(newest));
        // The mode is classic since CalculateTwo() switched exact values off, and p=1/6 is the
        // input as typed, beside the value in the parameters cell.
        QVERIFY2(newest.endsWith(QStringLiteral(",classic,p=1/6")), qPrintable(newest));
        QVERIFY(script.Finished());

        // A place that cannot take the file is refused with its name and the reason.
        QFile blocker(folder.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The path runs through a plain file as if it were a folder, so the file cannot be created
        // whatever rights the user has.
        const QString refused = blocker.fileName() + QStringLiteral("/answers.csv");
        script.On<QFileDialog>([refused](QFileDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(refused);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        script.Answer(mbOk);
        history->ExportBtn->click();
        // The count is for the whole test, so 1 also shows that the two successful exports raised
        // no message.
        QTRY_COMPARE(script.Messages().size(), 1);
        const QString error = script.Messages().at(0).text;
        QCOMPARE(script.Messages().at(0).kind, mkError);
        // The fixed words with the colon and space make 39 characters, so the length check below,
        // more than 40 beyond the path, asks for at least two characters of reason.
        QVERIFY2(error.startsWith(QStringLiteral("The history could not be exported to ") +
                                  QDir::toNativeSeparators(refused) + QStringLiteral(": ")),
                 qPrintable(error));
        // With the reason after the name.
        QVERIFY(error.size() > refused.size() + 40);
        QVERIFY(!QFile::exists(refused));
        QVERIFY(script.Finished());
    }

    void clearAsksFirst() {
        TMessageScript script;
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        w.CalculateTwo(QLatin1Char('.'));
        THistoryForm *history = w.OpenHistory();
        QVERIFY(history);
        // The reply is queued before the key press, because the question waits for an answer as
        // soon as it appears.
        script.Answer(mbNo);
        // A button's letter clicks it once its press has shown.
        QTest::keyClick(history->List, Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().at(0).kind, mkConfirmation);
        QCOMPARE(script.Messages().at(0).text,
                 QStringLiteral("Clear the history? Every answer in it will be gone."));
        // With No both rows must still be there.
        QCOMPARE(history->List->model()->rowCount(), 2);
        script.Answer(mbYes);
        // click() returns only after the question has been answered and acted on, so the checks
        // that follow need no waiting.
        history->ClearBtn->click();
        QCOMPARE(history->List->model()->rowCount(), 0);
        // With no rows there is no newest answer, and the optional comes back empty instead of
        // holding zero.
        QVERIFY(!w.form.History().NewestAnswer());
        QVERIFY(!history->ClearBtn->isEnabled());
        QVERIFY(!history->ExportBtn->isEnabled());
        // Cleared in the file too.
        QVERIFY(THistoryStore().Load().Rows.empty());
        QVERIFY(script.Finished());
    }

    // A question of each kind, typed with expressions, then put back on the sheet from the
    // history by Enter and by a double-click: the sheet shows its entry, question, range, fixed
    // end and every field's value, and calculates the same answer to the last bit.
    void restoresEveryKindOfRow_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("fixEnd");
        QTest::addColumn<QStringList>("typed"); // Mean, SDev, Param3, A, B ("" for none)
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("answer");
        // 0.64139408656174542085... from mpmath.
        QTest::newRow("continuous row, two bounds")
            << "Gamma Distribution" << false << int(rtLeLe) << int(feFixA)
            << QStringList{"3/2", "1/6", "", "1/10", "2^-1"}
            << QList<double>{1.5, 1.0 / 6, 0, 0.1, 0.5} << "0.6413941";
        // The smallest k with P(X <= k) >= 0.9 for the mean 5: P(X <= 8) = 0.93190...
        QTest::newRow("discrete bound")
            << "Poisson Distribution" << true << int(rtLe) << int(feFixA)
            << QStringList{"2*5/2", "", "", "90%", ""} << QList<double>{5, 0, 0, 0.9, 0} << "8";
        // End B is fixed at 2^2 = 4, so field A takes the probability 1/4. The empty answer means
        // that no reference value is compared; the test then asks only that there is an answer and
        // that both restores repeat it.
        QTest::newRow("hypergeometric, two bounds, B fixed")
            << "Hypergeometric Distribution" << true << int(rtLeLe) << int(feFixB)
            << QStringList{"5*10", "10", "2+3", "1/4", "2^2"} << QList<double>{50, 10, 5, 0.25, 4}
            << "";
    }
    void restoresEveryKindOfRow() {
        QFETCH(QString, caption);
        QFETCH(bool, bound);
        QFETCH(int, range);
        QFETCH(int, fixEnd);
        QFETCH(QStringList, typed);
        QFETCH(QList<double>, values);
        QFETCH(QString, answer);
        TMessageScript script;
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        auto *chooser = w.Find<QComboBox>("PDFType");
        // Sets the sheet up from the outside in: distribution, kind of question, range. The choice
        // of the fixed end is touched only for a bound question with two ends, the one case where
        // it matters.
        const auto select = [&] {
            chooser->setCurrentIndex(chooser->findText(caption));
            w.Find<QAbstractButton>(bound ? "BoundQuestion" : "ProbabilityQuestion")->click();
            w.Find("PDFRange")->findChildren<QAbstractButton *>().at(range)->click();
            if (NeedsB(TRangeType(range)) && bound)
                w.Find("FixType")->findChildren<QAbstractButton *>().at(fixEnd)->click();
        };
        select();
        // The order matches the typed and values lists of the data rows, so one index serves all
        // three.
        const char *const fields[] = {"Mean", "SDev", "Param3", "A", "B"};
        for (int i = 0; i < 5; ++i)
            if (!typed.at(i).isEmpty())
                w.Enter(fields[i], typed.at(i));
        w.Calculate();
        // No message means that every expression was accepted and the calculation went through.
        QVERIFY(script.Messages().isEmpty());
        const QString first = w.Field("Answer")->text();
        QVERIFY(!first.isEmpty());
        if (!answer.isEmpty())
            QCOMPARE(first, answer);
        // A copy, not a reference: later calculations put new rows in front, and this one has to
        // stay the first answer for comparison.
        const THistoryRow asked = w.form.History().Rows().front();
        // Something else on the sheet before each restore.
        const auto elsewhere = [&] {
            // Each call also adds a row of its own to the history, which the row numbers further
            // down count on.
            w.Choose(0, rtGe);
            w.Enter("Mean", QStringLiteral("7"));
            w.Enter("A", QStringLiteral("8"));
            w.Calculate();
            QVERIFY(script.Messages().isEmpty());
        };
        // Looks at the restored sheet first and calculates afterwards, since calculating fills the
        // Answer field. The new answer must equal the first exactly, and it becomes the newest
        // row.
        const auto shownAgain = [&] {
            QCOMPARE(chooser->currentText(), caption);
            QVERIFY(w.Find<QAbstractButton>(bound ? "BoundQuestion" : "ProbabilityQuestion")
                        ->isChecked());
            QVERIFY(w.Find("PDFRange")->findChildren<QAbstractButton *>().at(range)->isChecked());
            if (NeedsB(TRangeType(range)) && bound)
                QVERIFY(
                    w.Find("FixType")->findChildren<QAbstractButton *>().at(fixEnd)->isChecked());
            for (int i = 0; i < 5; ++i)
                if (!typed.at(i).isEmpty())
                    QVERIFY2(std::fabs(double(w.Field(fields[i])->AsFloat()) - values.at(i)) <
                                 1e-15,
                             fields[i]);
            QVERIFY(w.Field("Answer")->text().isEmpty());
            w.Calculate();
            QVERIFY(script.Messages().isEmpty());
            QCOMPARE(w.Field("Answer")->text(), first);
            QCOMPARE(*w.form.History().NewestAnswer(), asked.Answer);
            QCOMPARE(w.form.History().Rows().front().Shown.Question.Params,
                     asked.Shown.Question.Params);
            QCOMPARE(w.form.History().Rows().front().Shown.Question.A, asked.Shown.Question.A);
            QCOMPARE(w.form.History().Rows().front().Shown.Question.B, asked.Shown.Question.B);
        };
        elsewhere();
        THistoryForm *history = w.OpenHistory();
        QVERIFY(history);
        QCOMPARE(Cell(history, 1, hcDistribution), caption);
        // The row keeps the expression typed before its value.
        QVERIFY2(Cell(history, 1, hcParameters).contains(typed.at(0) + QStringLiteral(" = ")),
                 qPrintable(Cell(history, 1, hcParameters)));
        // Home goes to row 0, the question from elsewhere(), and Down to row 1, the one asked
        // first.
        QTest::keyClick(history->List, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(history->List, Qt::Key_Down);
        QTest::keyClick(history->List, Qt::Key_Return);
        QVERIFY(!history->isVisible());
        shownAgain();
        // From the top the rows are now this normal question, the recalculated one, the earlier
        // normal question and the original, so the original is at index 3.
        elsewhere();
        QCOMPARE(w.OpenHistory(), history);
        // The question asked first is now the fourth row.
        QCOMPARE(Cell(history, 3, hcDistribution), caption);
        // The click lands in the answer column this time, where the first test used the question
        // column; either has to restore the row.
        const QPoint at =
            history->List->visualRect(history->List->model()->index(3, hcAnswer)).center();
        QTest::mouseClick(history->List->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(history->List->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(!history->isVisible());
        shownAgain();
        QVERIFY(script.Finished());
    }

    void rowsOutlastTheWindow() {
        TMessageScript script;
        // Declared outside the block so that the rows are still there for comparison after the
        // first window is gone.
        std::vector<THistoryRow> before;
        {
            TWindow w(m_dataLite, m_data);
            QVERIFY(QTest::qWaitForWindowExposed(&w.form));
            w.CalculateTwo(QLatin1Char('.'));
            // Copies the rows, because the history they come from is destroyed with the window at
            // the end of the block.
            before = w.form.History().Rows();
        }
        // The first window no longer exists here, so whatever this one shows must have come from
        // the file.
        TWindow again(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowExposed(&again.form));
        const std::vector<THistoryRow> &after = again.form.History().Rows();
        QCOMPARE(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            QVERIFY(SameQuestionAndAnswer(after[i], before[i]));
        QCOMPARE(*again.form.History().NewestAnswer(), before.front().Answer);
        THistoryForm *history = again.OpenHistory();
        QVERIFY(history);
        QCOMPARE(Cell(history, 1, hcDistribution), QStringLiteral("Binomial Distribution"));
        // "ans" is the newest kept answer from the start on, at its full precision.
        history->close();
        // The history window had the keyboard, so the main window has to be active again before
        // anything is typed into its fields.
        again.form.activateWindow();
        QVERIFY(WaitUntilActive(&again.form));
        again.Choose(0, rtLe);
        again.Enter("A", QStringLiteral("ans"));
        // The newest kept answer is the normal one. The comparison is exact, so an "ans" taken
        // from the seven shown digits would fail.
        QCOMPARE(again.Field("A")->AsFloat(), before.front().Answer);
        QVERIFY(script.Finished());
    }

    void unwritableDataFolderIsToldOnce() {
        // A file where the data folder should be: nobody can write there, the super-user neither.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // Only the parent folder is made. The last name in the path has to stay free for the file
        // that takes its place.
        QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
        {
            // Opening for writing is enough to create the empty file, and the end of the block
            // closes it before the window starts.
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        TMessageScript script;
        script.Answer(mbOk);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        w.CalculateTwo(QLatin1Char('.'));
        // Two answers were calculated and neither could be saved, yet one message is all that may
        // appear.
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().at(0).kind, mkWarning);
        QVERIFY2(script.Messages().at(0).text.contains(QDir::toNativeSeparators(HistoryFileName())),
                 qPrintable(script.Messages().at(0).text));
        QVERIFY(script.Messages().at(0).text.contains(QStringLiteral("is a file, not a folder")));
        // The rows of the run are there all the same.
        QCOMPARE(int(w.form.History().Rows().size()), 2);
        QVERIFY(w.OpenHistory());
        QVERIFY(script.Finished());
    }

    void damagedFileIsToldOnceAndKept() {
        const QString name = HistoryFileName();
        QVERIFY(QDir().mkpath(QFileInfo(name).absolutePath()));
        {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file is valid JSON with a proper heading, but its one row is an empty object.
            // The fault is therefore in the row, which the message counts from 1, and not in the
            // file as a whole.
            file.write("{\"format\": \"ZEVIRA history\", \"version\": 1, \"rows\": [{}]}");
        }
        TMessageScript script;
        script.Answer(mbOk);
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        QTRY_COMPARE(script.Messages().size(), 1);
        const QString told = script.Messages().at(0).text;
        QCOMPARE(script.Messages().at(0).kind, mkWarning);
        QVERIFY2(told.contains(QStringLiteral("was damaged (row 1: its time cannot be read)")),
                 qPrintable(told));
        // The damaged file is kept beside the original under a name with a varying end, so it is
        // looked up by pattern. The message has to give that name, so that the user can find the
        // file.
        const QStringList aside = QDir(QFileInfo(name).absolutePath())
                                      .entryList({QStringLiteral("history.json.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QVERIFY(told.contains(aside.first()));
        QVERIFY(w.form.History().Rows().empty());
        // A new history begins, and nothing more is said.
        w.CalculateTwo(QLatin1Char('.'));
        // Still the one message from the start: saving two new answers raises no further warning.
        QCOMPARE(script.Messages().size(), 1);
        // A fresh store reads from the disk, so this shows that a good file with the two new rows
        // has taken the damaged one's place.
        QCOMPARE(int(THistoryStore().Load().Rows.size()), 2);
        QVERIFY(script.Finished());
    }

    void theViewMenuHoldsIt() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        auto *action = w.Find<QAction>("HistoryItem");
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
        QMenu *view = nullptr;
        for (QAction *menu : w.Find<QMenuBar>("MainMenu")->actions())
            if (menu->text() == QStringLiteral("&View"))
                view = menu->menu();
        // Stops the test here if no menu has that text, before the pointer is used.
        QVERIFY(view);
        QVERIFY(view->actions().contains(action));
        // Alt+V is no other menu's letter.
        int letters = 0;
        // mnemonic() turns the letter after the ampersand into an Alt shortcut. The View menu
        // matches as well, so a count of 1 means that no other menu does.
        for (QAction *menu : w.Find<QMenuBar>("MainMenu")->actions())
            if (QKeySequence::mnemonic(menu->text()) == QKeySequence(Qt::ALT | Qt::Key_V))
                ++letters;
        QCOMPARE(letters, 1);
        action->trigger();
        auto *history = w.Find<THistoryForm>("HistoryForm");
        QVERIFY(history->isVisible());
        // F1 in it shows the history's page; every control is named for screen readers.
        QCOMPARE(HelpContextOf(history->List), HistoryHelpContext);
        SetHelpFile(QStringLiteral(ZEVIRA_HELP_FILE));
        // F1 is only sent once the history is the active window.
        QVERIFY(WaitUntilActive(history));
        {
            // The script is there to catch a message that might come up instead of the help page;
            // none is expected.
            TMessageScript script;
            QTest::keyClick(history->List, Qt::Key_F1);
            QTRY_VERIFY(HelpWindow());
            QVERIFY(script.Messages().isEmpty());
        }
        QCOMPARE(HelpWindow()->CurrentTopic().fileName(), QStringLiteral("history.html"));
        QCOMPARE(HelpWindow()->TopicTitle(), QStringLiteral("History"));
        HelpWindow()->close();
        QVERIFY(!history->List->accessibleName().isEmpty());
        // Qt gives a push button's text to screen readers when no other name is set, so a text
        // that is not empty is enough.
        for (QPushButton *button : history->findChildren<QPushButton *>())
            QVERIFY(!button->text().isEmpty());
        // Escape closes it, Ctrl+H brings it back.
        QTest::keyClick(history->List, Qt::Key_Escape);
        QVERIFY(!history->isVisible());
        QVERIFY(w.OpenHistory());
    }
};

// The test class is defined in this source file and not in a header, so the moc output has to be
// included at the end, after the class.
ZEVIRA_WIDGET_TEST_MAIN(TestHistoryForm)
#include "tst_historyform.moc"
