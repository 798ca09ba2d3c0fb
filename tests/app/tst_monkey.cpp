// A hostile user at the analysis window: thousands of seeded random steps (distribution, range
// and fixed-end changes, classic and exact values, typed and pasted texts of every kind, Accuracy
// changes, Calculate by every path, the list and default commands, boxes answered at random).
// Nothing may escape or abort, and after every Calculate the Answer is empty with an error shown,
// or it is the answer of the values the fields hold, which are those of the texts last typed into
// them.
//
// ZEVIRA_MONKEY_SEED and ZEVIRA_MONKEY_STEPS replay a seed or make a longer run.
#include "PDFCalc.h"
#include "PDFMain.h"
#include "VKMConvert.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMMessages.h"
#include "VKMStatOptions.h"
#include "WidgetTestFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

#include <array>
#include <random>

namespace {

using TRandom = std::mt19937_64;

int Pick(TRandom &random, int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

// A text of one of the kinds a hostile user types or pastes.
QString RandomText(TRandom &random) {
    static const char *const fixed[] = {
        "",     "0",     "-0",           "1",          "2",          "0.5",         "0.00000005",
        "-1",   "1.5",   "999999999999", "2147483647", "2147483648", "-2147483648", "-2147483649",
        "1e9",  "1E-9",  "1e4000",       "1e-4900",    "9e4932",     "abc",         "1.2.3",
        "--5",  "+7",    " 3 ",          "0,5",        "1 000",      "π",           "$12.50",
        "5000", "20000", "100000000",    "0.999999",   "1.96",       "-1.96",       "12.5",
    };
    switch (Pick(random, 6)) {
    case 0: // 100,000 digits, with or without a point
        return QString(100000, QLatin1Char('9')) +
               (Pick(random, 2) ? QStringLiteral(".5") : QString());
    case 1: { // a random number of any size and sign
        std::uniform_real_distribution<double> mantissa(-10, 10);
        const int exponent = Pick(random, 40) - 20;
        return QString::number(mantissa(random) * std::pow(10.0, exponent), 'g',
                               1 + Pick(random, 17));
    }
    case 2: { // random printable characters
        QString text;
        const int length = Pick(random, 12);
        for (int i = 0; i < length; ++i)
            text += QChar(char16_t(32 + Pick(random, 95)));
        return text;
    }
    default:
        return QString::fromUtf8(fixed[Pick(random, int(std::size(fixed)))]);
    }
}

// Answers every box at random and records the errors shown.
class TRandomResponder : public TMessageResponder {
public:
    explicit TRandomResponder(TRandom &random) : m_random(random) {}
    int Errors = 0;

    TMessageButton Message(TMessageKind kind, const QString &) override {
        if (kind == mkError)
            ++Errors;
        const TMessageButton buttons[] = {mbNone, mbYes, mbNo, mbOk};
        return buttons[Pick(m_random, 4)];
    }
    std::optional<QString> Input(const TInputRequest &) override {
        if (Pick(m_random, 5) == 0)
            return std::nullopt;
        if (Pick(m_random, 4) == 0)
            return RandomText(m_random).left(40);
        return QString::number(Pick(m_random, 1700) - 50);
    }

private:
    TRandom &m_random;
};

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private:
    TVKMDataLite m_dataLite;
    TVKMData m_data;

private slots:
    void initTestCase() {
        SetEditErrorHandler(ErrorBoxLater);
        SetPreferences(EnhancedDefaults);
    }
    void init() { TWidgetTestFixture::FreshSettings(); }

    void randomSteps() {
        const quint64 seed = qEnvironmentVariableIsSet("ZEVIRA_MONKEY_SEED")
                                 ? qEnvironmentVariable("ZEVIRA_MONKEY_SEED").toULongLong()
                                 : 20261215;
        const int steps = qEnvironmentVariableIsSet("ZEVIRA_MONKEY_STEPS")
                              ? qEnvironmentVariableIntValue("ZEVIRA_MONKEY_STEPS")
                              : 1200;
        // Printed first, so that even an abort names the seed to replay.
        qInfo("monkey seed %llu, %d steps", static_cast<unsigned long long>(seed), steps);
        TRandom random(seed);
        TRandomResponder responder(random);
        TMessageResponderScope scope(responder);

        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *chooser = form.findChild<QComboBox *>(QStringLiteral("PDFType"));
        auto *accuracy = form.findChild<QSpinBox *>(QStringLiteral("Accuracy"));
        auto *calcBtn = form.findChild<QAbstractButton *>(QStringLiteral("CalcBtn"));
        auto *calcItem = form.findChild<QAction *>(QStringLiteral("CalcItem"));
        auto *exactItem = form.findChild<QAction *>(QStringLiteral("ExactItem"));
        const QList<QAbstractButton *> ranges =
            form.findChild<QWidget *>(QStringLiteral("PDFRange"))
                ->findChildren<QAbstractButton *>();
        const QList<QAbstractButton *> fixEnds =
            form.findChild<QWidget *>(QStringLiteral("FixType"))->findChildren<QAbstractButton *>();
        const std::array<TVKMEdit3 *, 4> fields = {
            form.findChild<TVKMEdit3 *>(QStringLiteral("Mean")),
            form.findChild<TVKMEdit3 *>(QStringLiteral("SDev")),
            form.findChild<TVKMEdit3 *>(QStringLiteral("A")),
            form.findChild<TVKMEdit3 *>(QStringLiteral("B"))};
        auto *answer = form.findChild<TVKMEdit3 *>(QStringLiteral("Answer"));
        QVERIFY(chooser && accuracy && calcBtn && calcItem && exactItem && answer &&
                ranges.size() == 13);

        // Every calculation, whichever way it came.
        int calculations = 0;
        connect(calcBtn, &QAbstractButton::clicked, &form, [&calculations] { ++calculations; });
        connect(calcItem, &QAction::triggered, &form, [&calculations] { ++calculations; });
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        // Dialogs a command opens (Preferences, a list window) are closed at random.
        TDialogScript closer;
        closer.Always("QDialog", [&random](QWidget *window) {
            auto *dialog = static_cast<QDialog *>(window);
            Pick(random, 2) ? dialog->reject() : dialog->accept();
        });

        // What the user last typed into each field, and the field's kind then.
        struct TTyped {
            bool valid = false;
            QString text;
            TEditType kind = etReal;
        };
        std::array<TTyped, 4> typed;
        const auto forgetChangedKinds = [&] {
            for (std::size_t f = 0; f < fields.size(); ++f)
                if (typed[f].valid && fields[f]->EditType() != typed[f].kind)
                    typed[f].valid = false;
        };

        for (int step = 0; step < steps; ++step) {
            QString where = QStringLiteral("seed %1 step %2").arg(seed).arg(step);
            const int errorsBefore = responder.Errors;
            const int calculationsBefore = calculations;
            // What this step did, for the failure's message.
            QString did;
            try {
                switch (Pick(random, 16)) {
                case 0:
                    chooser->setCurrentIndex(Pick(random, 4));
                    break;
                case 1:
                    ranges.at(Pick(random, 13))->click();
                    break;
                case 2:
                    if (fixEnds.first()->isVisible())
                        fixEnds.at(Pick(random, 2))->click();
                    break;
                case 3:
                case 4:
                case 5:
                case 6: { // type or paste into a field, then stay or leave
                    const int f = Pick(random, 4);
                    TVKMEdit3 *field = fields[std::size_t(f)];
                    if (!field->isVisible() || !field->isEnabled())
                        break;
                    const QString text = RandomText(random);
                    field->setFocus();
                    field->selectAll();
                    // Long texts, and characters no key of the test's keyboard makes, come in
                    // through the clipboard.
                    const bool latin1 = text.toLatin1() == text.toUtf8();
                    if (text.size() > 30 || !latin1 || Pick(random, 4) == 0) {
                        QApplication::clipboard()->setText(text);
                        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                    } else {
                        QTest::keyClicks(field, text);
                    }
                    forgetChangedKinds();
                    // Keys the field swallowed are no change: it keeps its value. Anything typed
                    // or pasted counts, even the text it already showed.
                    if (field->isModified())
                        typed[std::size_t(f)] = {true, field->QLineEdit::text(), field->EditType()};
                    if (Pick(random, 2))
                        QTest::keyClick(field, Pick(random, 2) ? Qt::Key_Tab : Qt::Key_Return);
                    break;
                }
                case 7:
                    if (Pick(random, 2))
                        accuracy->setValue(Pick(random, 13) - 1);
                    else
                        QTest::keyClick(accuracy, Pick(random, 2) ? Qt::Key_Up : Qt::Key_Down);
                    break;
                case 8:
                case 9:
                case 10:
                case 11: { // Calculate, by every path
                    const int way = Pick(random, 32);
                    did = QStringLiteral("calculate by way %1").arg(way);
                    if (way == 0) {
                        // The accelerator animates the button and clicks it after a moment.
                        const int before = calculations;
                        form.activateWindow();
                        QVERIFY(QTest::qWaitForWindowActive(&form));
                        QTest::keyClick(&form, Qt::Key_C, Qt::AltModifier);
                        QTRY_VERIFY2_WITH_TIMEOUT(calculations > before || !calcBtn->isEnabled(),
                                                  qPrintable(where + ": Alt+C did nothing"), 2000);
                    } else if (way < 11) {
                        QTest::mouseClick(calcBtn, Qt::LeftButton);
                    } else if (way < 21) {
                        calcItem->trigger();
                    } else {
                        calcBtn->setFocus();
                        QTest::keyClick(calcBtn, Qt::Key_Return);
                    }
                    break;
                }
                case 12:
                    if (Pick(random, 8) == 0)
                        form.findChild<QAction *>(Pick(random, 2) ? QStringLiteral("BinomItem")
                                                                  : QStringLiteral("FactItem"))
                            ->trigger();
                    break;
                case 13:
                    form.findChild<QAction *>(Pick(random, 2) ? QStringLiteral("Def1Btn")
                                                              : QStringLiteral("Def2Btn"))
                        ->trigger();
                    break;
                case 14:
                    if (Pick(random, 8) == 0)
                        form.findChild<QAction *>(QStringLiteral("OptBtn"))->trigger();
                    else if (Pick(random, 3) == 0)
                        exactItem->toggle();
                    break;
                default: { // a range caption, or the focus somewhere else
                    if (Pick(random, 2))
                        QTest::mouseClick(form.findChild<QWidget *>(RangeLabelName(
                                              static_cast<TRangeType>(Pick(random, 13)))),
                                          Qt::LeftButton);
                    else
                        QTest::mouseClick(answer, Qt::LeftButton);
                    break;
                }
                }
                QCoreApplication::processEvents(); // the deferred error boxes
            } catch (const std::exception &error) {
                QFAIL(qPrintable(where + QStringLiteral(": escaped: ") + error.what()));
            } catch (...) {
                QFAIL(qPrintable(where + QStringLiteral(": an unknown exception escaped")));
            }
            forgetChangedKinds();
            if (calculations == calculationsBefore)
                continue;
            where +=
                QStringLiteral(" (%1; distribution %2, A '%3', B '%4', answer '%5')")
                    .arg(did)
                    .arg(chooser->currentIndex())
                    .arg(fields[2]->text().left(20), fields[3]->text().left(20), answer->text());

            // The fields hold what was typed into them.
            for (std::size_t f = 0; f < fields.size(); ++f) {
                if (!typed[f].valid)
                    continue;
                const TTyped &t = typed[f];
                // A text that is no value holds 0.
                int whole = 0;
                ReadWholeNumber(t.text, whole);
                if (t.kind == etReal || t.kind == etPosReal)
                    QVERIFY2(fields[f]->AsFloat() == TextToReal(t.text),
                             qPrintable(where + QStringLiteral(": field %1 holds %2, typed %3")
                                                    .arg(f)
                                                    .arg(double(fields[f]->AsFloat()))
                                                    .arg(t.text.left(40))));
                else
                    QVERIFY2(fields[f]->AsInteger() == whole,
                             qPrintable(where + QStringLiteral(": field %1 holds %2, typed %3")
                                                    .arg(f)
                                                    .arg(fields[f]->AsInteger())
                                                    .arg(t.text.left(40))));
            }
            // The answer is the one of those values, or empty beside an error.
            TCalcInputs inputs;
            inputs.PDFType = DistributionFromIndex(chooser->currentIndex());
            for (int r = 0; r < ranges.size(); ++r)
                if (ranges.at(r)->isChecked())
                    inputs.PDFRange = RangeTypeFromIndex(r);
            inputs.FixType = FixEndFromIndex(fixEnds.at(1)->isChecked() ? 1 : 0);
            const auto reading = [](TVKMEdit3 *field) {
                return TFieldReading{field->AsFloat(), field->AsInteger()};
            };
            inputs.Mean = reading(fields[0]);
            inputs.SDev = reading(fields[1]);
            inputs.A = reading(fields[2]);
            inputs.B = reading(fields[3]);
            inputs.Exact = exactItem->isChecked();
            // A field the sheet reads whose text is no value is refused before any calculation.
            bool unread = false;
            for (TVKMEdit3 *field : fields)
                unread = unread || (field->isVisibleTo(&form) && !field->Model().Valid());
            const TCalcResult expected =
                unread ? TCalcResult{coError, 0, QString()} : CalcAnswer(inputs);
            if (answer->text().isEmpty()) {
                QVERIFY2(expected.Outcome == coError, qPrintable(where + ": empty answer"));
                QVERIFY2(responder.Errors > errorsBefore,
                         qPrintable(where + ": empty answer without an error"));
            } else {
                QVERIFY2(expected.Outcome != coError,
                         qPrintable(where + ": an answer beside an error"));
                const QString shown = FloatToShownText(expected.Answer, accuracy->value());
                QVERIFY2(
                    answer->text() == shown ||
                        answer->text() == FloatToScientificText(expected.Answer, accuracy->value()),
                    qPrintable(
                        where +
                        QStringLiteral(": answer %1, expected %2").arg(answer->text(), shown)));
            }
        }
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
