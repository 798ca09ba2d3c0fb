// The answers of the table of distributions against 50-digit references (calc_reference.inc,
// from make_calc_reference.py): each question calculated directly, and each passed through the
// real zevira-calc on its standard input, with the exit status.
#include "VKMCalculate.h"
#include "VKMConvert.h"

#include <QMap>
#include <QProcess>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

struct TReference {
    const char *Distribution;
    const char *Params;
    const char *Question;
    const char *Answer;
    double Condition; // t and F probabilities: |d log P / d log x| over the range's ends
};

const TReference References[] = {
#include "calc_reference.inc"
};

// The relative error every answer keeps, beside four roundings of the ratio a t or F tail is
// formed from, magnified by the answer's condition.
Extended ToleranceOf(const TReference &ref) {
    return 1e-15L + ref.Condition * 0x1p-62L;
}

Extended Parse(const char *text) {
    return std::strtold(text, nullptr);
}

TParams ParamsOf(const TDistribution &dist, const QString &words) {
    TParams values = DefaultParams(dist);
    for (const QString &word : words.split(QLatin1Char(' '))) {
        const QString name = word.section(QLatin1Char('='), 0, 0);
        for (std::size_t i = 0; i < dist.Parameters.size(); ++i)
            if (name == QString::fromUtf8(dist.Parameters[i].Name))
                values[i] = *TryTextToReal(word.section(QLatin1Char('='), 1));
    }
    return values;
}

Extended RelativeError(Extended got, Extended want) {
    if (want == 0)
        return std::fabs(got);
    return std::fabs(got - want) / std::fabs(want);
}

} // namespace

class TestCalcReference : public QObject {
    Q_OBJECT

private slots:
    // Every reference question, calculated by the table's functions.
    void direct() {
        QMap<QString, double> worst;
        QMap<QString, double> worstWellConditioned; // condition below 1000
        int failures = 0;
        for (const TReference &ref : References) {
            const TDistribution *dist = FindDistribution(ref.Distribution);
            QVERIFY(dist);
            const TParams params = ParamsOf(*dist, QString::fromUtf8(ref.Params));
            const TQuestionReading reading = ReadQuestion(QString::fromUtf8(ref.Question));
            QVERIFY2(reading.Question, ref.Question);
            const TQuestionAnswer answer =
                CalculateQuestion(*dist, params, *reading.Question, false);
            const Extended error = answer.Ok ? RelativeError(answer.Value, Parse(ref.Answer)) : 1;
            QString &&key = QString::fromUtf8(ref.Distribution);
            worst[key] = std::max(worst.value(key), double(error));
            if (ref.Condition < 1000)
                worstWellConditioned[key] =
                    std::max(worstWellConditioned.value(key), double(error));
            if (!(error <= ToleranceOf(ref))) {
                if (++failures <= 40)
                    qWarning("%s %s %s: got %s want %s (%.2e)", ref.Distribution, ref.Params,
                             ref.Question,
                             qPrintable(answer.Ok ? FloatToScientificText(answer.Value, 19)
                                                  : answer.Error),
                             ref.Answer, double(error));
            }
        }
        for (auto it = worst.cbegin(); it != worst.cend(); ++it)
            qInfo("worst relative error, %s: %.2e (%.2e where the condition is below 1000)",
                  qPrintable(it.key()), it.value(), worstWellConditioned.value(it.key()));
        QCOMPARE(failures, 0);
    }

    // The same questions through zevira-calc, one run per distribution and parameters, the
    // questions on standard input; every answer within the tolerance or the last shown digit.
    void throughCommandLine() {
        QMap<QString, QVector<const TReference *>> groups;
        for (const TReference &ref : References)
            groups[QStringLiteral("%1 %2").arg(ref.Distribution, ref.Params)].append(&ref);
        int failures = 0;
        for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
            QStringList arguments = it.key().split(QLatin1Char(' '));
            arguments << QStringLiteral("--decimals") << QStringLiteral("17")
                      << QStringLiteral("-");
            QByteArray input;
            for (const TReference *ref : it.value())
                input += QByteArray(ref->Question) + '\n';
            QProcess program;
            program.start(QStringLiteral(ZEVIRA_CALC_EXECUTABLE), arguments);
            program.write(input);
            program.closeWriteChannel();
            QVERIFY(program.waitForFinished(60000));
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 0);
            const QList<QByteArray> lines = program.readAllStandardOutput().split('\n');
            QCOMPARE(lines.size(), it.value().size() + 1); // the last line ends with a newline
            for (int i = 0; i < it.value().size(); ++i) {
                const TReference &ref = *it.value()[i];
                const Extended want = Parse(ref.Answer);
                const std::optional<Extended> got = TryTextToReal(QString::fromUtf8(lines[i]));
                const Extended shownDigit = lines[i].contains('e') ? 0 : 5.01e-18L;
                if (!got ||
                    !(std::fabs(*got - want) <= ToleranceOf(ref) * std::fabs(want) + shownDigit)) {
                    if (++failures <= 20)
                        qWarning("%s %s: shown %s, want %s", qPrintable(it.key()), ref.Question,
                                 lines[i].constData(), ref.Answer);
                }
            }
        }
        QCOMPARE(failures, 0);
    }
};

QTEST_GUILESS_MAIN(TestCalcReference)
#include "tst_calc_reference.moc"
