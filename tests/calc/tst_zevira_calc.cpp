// zevira-calc as a user runs it: answers, exit statuses, standard input, --help and its examples.
#include "VKMConvert.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

// One row of the generated table. expressionParameters() puts Text into a parameter and compares
// what the program prints with Value.
struct TReferenceCase {
    const char *Text;
    Extended Value;
    // Chooses the comparison: true asks for the same printed digits as Value, false allows a small
    // relative error.
    bool Exact;
};

// Expressions with the Extended nearest their value (tests/controls/make_expression_reference.py).
const TReferenceCase ReferenceCases[] = {
#include "../controls/ExpressionReference.inc"
};

// What one run of the program left behind. ExitCode is -1 when the program did not start or did
// not end in time, and -2 when it crashed. The tests expect only 0, 1 or 2, so neither can pass
// for a real status.
struct TRun {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// Starts the program directly, without a shell, so each list element arrives as one argument with
// its blanks, parentheses and "<" untouched and needs no quoting. The input is written whole
// before the output is read. A run over 30 seconds returns the default TRun, and the QProcess
// destructor ends the program.
TRun Run(const QStringList &arguments, const QByteArray &input = {}) {
    QProcess program;
    program.start(QStringLiteral(ZEVIRA_CALC_EXECUTABLE), arguments);
    program.write(input);
    // The program sees the end of its input only once this channel is closed. Without it a run
    // that reads questions from "-" would wait for more until the time limit.
    program.closeWriteChannel();
    TRun run;
    if (!program.waitForFinished(30000))
        return run;
    // QProcess gives a meaningful exit code only after a normal exit, so a crash gets a number of
    // its own.
    run.ExitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
    run.Out = QString::fromUtf8(program.readAllStandardOutput());
    run.Err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

} // namespace

// Qt Test calls the private slots in the order they are declared and runs a slot once for each row
// of the slot with the same name and "_data". The tests share no state: each check starts a fresh
// process, so rows can be added, moved or run alone.
class TestZeviraCalc : public QObject {
    Q_OBJECT

private slots:
    // answers() cuts a command at each single blank, so a question here must be written without
    // blanks; those with blanks go into expressionsInQuestions_data(). The expected text leaves
    // out the closing newline.
    void answers_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("out");
        // The sheet's own answers, exact and classic.
        QTest::newRow("normal below") << "normal mean=0 sd=1 P(X<=1.96)"
                                      << "0.9750021";
        QTest::newRow("normal between") << "normal mean=0 sd=1 P(-1<X<1)"
                                        << "0.6826895";
        // No value is above 2 and below 1 at once: an empty range is a question with the answer 0,
        // not an error.
        QTest::newRow("normal inverted") << "normal mean=0 sd=1 P(2<X<1)"
                                         << "0.0000000";
        // Both tails together, 2 * 0.0249979. This row and the next ask the same question and
        // differ in the last digit, 0.0499958 against 0.0499957, so they also show that --classic
        // takes another way.
        QTest::newRow("normal outside") << "normal mean=0 sd=1 P(X<-1.96|X>1.96)"
                                        << "0.0499958";
        QTest::newRow("normal classic") << "--classic normal mean=0 sd=1 P(X<-1.96|X>1.96)"
                                        << "0.0499957";
        // The answer is far below the least double, about 4.9e-324, and 1 - P(X<=40) would round
        // to 0. The tail has to be worked out directly and kept in the extended range up to the
        // printing.
        QTest::newRow("normal tiny tail") << "normal mean=0 sd=1 P(X>40)"
                                          << "3.6558935e-350";
        QTest::newRow("normal unicode") << "normal mean=0 sd=1 P(X≤1.96)"
                                        << "0.9750021";
        // The upper tenth begins 1.2815516 standard deviations above the mean: 100 + 15 *
        // 1.2815516 = 119.2232735. The classic row below gives a bound larger by about 0.0027.
        QTest::newRow("inverse one bound") << "normal mean=100 sd=15 P(X>=x)=0.1"
                                           << "119.2232735";
        QTest::newRow("inverse classic") << "--classic normal mean=100 sd=15 P(X>=x)=0.1"
                                         << "119.2259313";
        // Half the probability lies below the fixed end 0, so x is where the whole reaches 0.5 +
        // 0.4 = 0.9. The next row fixes the upper end instead and must give the mirrored bound.
        QTest::newRow("inverse fix A") << "normal mean=0 sd=1 P(0<=X<=x)=0.4"
                                       << "1.2815516";
        QTest::newRow("inverse fix B") << "normal mean=0 sd=1 P(x<=X<=0)=0.4"
                                       << "-1.2815516";
        // The fixed lower tail P(X<=-1) already takes 0.1586553 of the 0.2, so x is the bound with
        // 0.0413447 above it.
        QTest::newRow("inverse outside") << "normal mean=0 sd=1 P(X<=-1|X>=x)=0.2"
                                         << "1.7352898";
        // Strict bounds leave out the ends, so only 4 and 5 count: (210 + 252) / 1024 = 0.4511719.
        QTest::newRow("binomial between") << "binomial n=10 p=0.5 P(3<X<6)"
                                          << "0.4511719";
        QTest::newRow("binomial point") << "binomial n=10 p=0.5 P(X=4)"
                                        << "0.2050781";
        // The two ranges share the value 4. Adding them would give (386 + 848) / 1024, about
        // 1.205; together they cover the whole support, so the answer is 1.
        QTest::newRow("binomial outside") << "binomial n=10 p=0.5 P(X<=4|X>=4)"
                                          << "1.0000000";
        QTest::newRow("binomial classic") << "--classic binomial n=10 p=0.5 P(3<X<=6)"
                                          << "0.6562500";
        // The probability is exactly P(X<=5) = 638 / 1024. A rounding error in the sum could push
        // the search on to 6, so the row checks equality at a step. Bounds of discrete
        // distributions are printed without decimals.
        QTest::newRow("binomial bound") << "binomial n=10 p=0.5 P(X<=x)=0.623046875"
                                        << "5";
        QTest::newRow("poisson point") << "poisson mean=2 P(X=2)"
                                       << "0.2706706";
        QTest::newRow("poisson ten decimals") << "--decimals 10 poisson mean=2 P(X=2)"
                                              << "0.2706705665";
        // With no decimals 0.27 would be rounded to a bare 0, so the answer keeps one significant
        // digit in exponent form.
        QTest::newRow("poisson no decimals") << "--decimals 0 poisson mean=2 P(X=2)"
                                             << "3e-1";
        QTest::newRow("poisson bound beyond int") << "poisson mean=1e10 P(X<=1e10)"
                                                  << "0.5000027";
        // No bound gives exactly 0.5: P(X>=2) is 0.5940 and P(X>=3) is 0.3233. The answer is the
        // largest bound that still has at least the probability asked for.
        QTest::newRow("poisson bound above") << "poisson mean=2 P(X>=x)=0.5"
                                             << "2";
        // The new distributions.
        QTest::newRow("t") << "t df=5 P(X<=x)=0.975"
                           << "2.5705818";
        QTest::newRow("t real df") << "t df=2.5 P(X>2)"
                                   << "0.0786957";
        QTest::newRow("chisq") << "chisq df=3 P(X>x)=0.05"
                               << "7.8147279";
        // The bound lies about 70 standard deviations above the mean, since the deviation is
        // sqrt(2e8), about 14142. The answer is again too small for a double.
        QTest::newRow("chisq far tail") << "chisq df=1e8 P(X>1.01e8)"
                                        << "1.5831348e-1081";
        QTest::newRow("gamma") << "gamma shape=2.5 scale=3 P(X<=5)"
                               << "0.3512576";
        QTest::newRow("f") << "f df1=3 df2=7 P(X>x)=0.05"
                           << "4.3468314";
        QTest::newRow("exponential") << "exponential rate=2 P(X>10)"
                                     << "2.0611536e-9";
        QTest::newRow("uniform") << "uniform lower=1 upper=3 P(X<=x)=0.25"
                                 << "1.5000000";
        QTest::newRow("beta") << "beta alpha=2 beta=3 P(X<=0.3)"
                              << "0.3483000";
        QTest::newRow("lognormal") << "lognormal meanlog=0 sdlog=1 P(X>x)=0.05"
                                   << "5.1802516";
        QTest::newRow("geometric") << "geometric p=0.2 P(X<=3)"
                                   << "0.4880000";
        // X counts the trials up to and including the first success, so its support starts at 1
        // and 0 has no probability. The row above agrees: P(X<=3) = 1 - 0.8^3 = 0.488.
        QTest::newRow("geometric starts at 1") << "geometric p=0.2 P(X=0)"
                                               << "0.0000000";
        // r need not be whole, and X counts the failures: 2.5 * 3.5 * 4.5 * 5.5 / 24 * 0.3^2.5 *
        // 0.7^4 = 0.1067990.
        QTest::newRow("negbinomial") << "negbinomial r=2.5 p=0.3 P(X=4)"
                                     << "0.1067990";
        QTest::newRow("hypergeometric") << "hypergeometric N=50 K=10 n=5 P(X=2)"
                                        << "0.2098397";
        // N is 2^31 - 1. The mean n * K / N is about 465661288, so the bound lies some 661000
        // below it, deep in the lower tail.
        QTest::newRow("hypergeometric largest N")
            << "hypergeometric N=2147483647 K=1000000000 n=1000000000 P(X<=465000000)"
            << "4.1522131e-717";
        // The quantile 2^-100000 lies below the least extended value: it is 0.
        QTest::newRow("beta bound below the range") << "beta alpha=1e-5 beta=1 P(X<=x)=0.5"
                                                    << "0.0000000";
        // P(X<=0) is 0.3106 and P(X<=1) is 0.7419, so 1 is the first count that reaches 0.5.
        QTest::newRow("hypergeometric bound") << "hypergeometric N=50 K=10 n=5 P(X<=x)=0.5"
                                              << "1";
        // With nothing to draw from, X can only be 0: the edge case has an answer and is not
        // refused.
        QTest::newRow("hypergeometric empty") << "hypergeometric N=0 K=0 n=0 P(X=0)"
                                              << "1.0000000";
        // The bound itself fits an extended number, but its square, 1e9800, does not. The answer
        // must still be 1.
        QTest::newRow("t beyond the range") << "t df=5 P(X<=1e4900)"
                                            << "1.0000000";
        // Discrete bounds at the ends: every bound reaches P = 0, and the answer stays at the end
        // of the support for the strict ranges as for the others (P(X < 0) = 0, P(X > 20) = 0);
        // P(X <= 6) = 0.6080 and P(X <= 5) = 0.4164 for n = 20, p = 0.3.
        for (const auto &[question, answer] : {std::pair{"P(X<x)=0", "0"},
                                               {"P(X<=x)=0", "0"},
                                               {"P(X>x)=0", "20"},
                                               {"P(X>=x)=0", "20"},
                                               {"P(X<x)=0.5", "7"},
                                               {"P(X>x)=0.5", "5"}})
            QTest::addRow("binomial bound %s", question)
                << QStringLiteral("binomial n=20 p=0.3 ") + QLatin1String(question) << answer;
        // Moments and their absence.
        QTest::newRow("moments") << "binomial n=20 p=0.3 --moments"
                                 << "mean=6.0000000 variance=4.2000000 sd=2.0493902";
        // With one degree of freedom the integral of the mean does not converge, so the moments
        // are undefined. With two, in the next row, the mean exists and only the variance is
        // infinite; the words keep the two cases apart.
        QTest::newRow("t moments none") << "t df=1 --moments"
                                        << "mean=undefined variance=undefined sd=undefined";
        QTest::newRow("t moments infinite") << "t df=2 --moments"
                                            << "mean=0.0000000 variance=infinite sd=infinite";
        // The mean is df2 / (df2 - 2) = 4 / 2 = 2. The variance is finite only for df2 above 4, so
        // this row stands right on the limit.
        QTest::newRow("f moments") << "f df1=5 df2=4 --moments"
                                   << "mean=2.0000000 variance=infinite sd=infinite";
        // A variance beyond the extended range while its square root is not: the standard
        // deviation stays true and the variance is written as its square.
        QTest::newRow("exponential moments, rate 1e4000")
            << "exponential rate=1e4000 --moments"
            << "mean=1.0000000e-4000 variance=(1.0000000e-4000)^2 sd=1.0000000e-4000";
        // The same rule at the other end: 1e-8000 would fall to 0 in the extended range, so the
        // variance is again written as a square.
        QTest::newRow("normal moments, sd 1e-4000")
            << "normal sd=1e-4000 --moments"
            << "mean=0.0000000 variance=(1.0000000e-4000)^2 sd=1.0000000e-4000";
        // The mean is 4 * 1e3000 and the deviation sqrt(4) * 1e3000, while the variance 4e6000 is
        // out of range. Large values such as these are printed in another form, with a capital E
        // and no decimals.
        QTest::newRow("gamma moments, scale 1e3000") << "gamma shape=4 scale=1e3000 --moments"
                                                     << "mean=4E3000 variance=(2E3000)^2 sd=2E3000";
    }
    void answers() {
        QFETCH(QString, command);
        QFETCH(QString, out);
        const TRun run = Run(command.split(QLatin1Char(' ')));
        // The error text is compared first, so a failing row shows the program's own message
        // rather than just a wrong status.
        QCOMPARE(run.Err, QString());
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Out, out + QLatin1Char('\n'));
    }

    // Status 1 means the command was understood but its numbers or its question give no answer;
    // status 2 means the command line itself is wrong, and the usage is printed. The err column
    // holds only a part of the message.
    void errors_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::newRow("p outside") << "binomial n=10 p=1.5 P(X<=3)" << 1 << "p must be in [0, 1]";
        // One-bound discrete questions without a count for an answer say why: there is no
        // largest bound, none reaches 1 (the support has no end), or the bound is beyond 2^62
        // (the geometric median at p = 1e-300 is about 6.9e299).
        QTest::newRow("no largest bound")
            << "poisson mean=3 P(X>x)=0" << 1
            << "The range keeps this probability however large the bound: there is no largest one";
        QTest::newRow("no bound reaches 1")
            << "poisson mean=3 P(X<=x)=1" << 1
            << "The range stays below a probability of 1 however large the bound: no bound "
               "reaches it";
        QTest::newRow("bound beyond the search")
            << "geometric p=1e-300 P(X<=x)=0.5" << 1
            << "The bound lies beyond 2^62, farther than the search for it goes";
        QTest::newRow("negative sd")
            << "normal sd=-1 P(X<=3)" << 1 << "The standard deviation must not be negative";
        QTest::newRow("df") << "t df=0 P(X<=3)" << 1
                            << "The degrees of freedom ν (df) must be above 0";
        QTest::newRow("uniform ends") << "uniform lower=3 upper=1 P(X<=2)" << 1
                                      << "The lower end a (lower) must be below the upper end b "
                                         "(upper)";
        QTest::newRow("hypergeometric K") << "hypergeometric N=10 K=11 n=2 P(X<=1)" << 1
                                          << "The successes K must be from 0 to the population N";
        // 3e9 is above 2^31 - 1. The same bound without --classic would be within the limit of
        // 2^62.
        QTest::newRow("classic bounds") << "--classic poisson mean=3 P(X<=3e9)" << 1
                                        << "The classic formulas take bounds from -2147483648 to "
                                           "2147483647";
        QTest::newRow("count too large")
            << "geometric p=1e-30 P(1e30<=X<=1e30)" << 1 << "whole numbers from -2^62 to 2^62";
        QTest::newRow("no precision")
            << "t df=1e-300 P(X<=1)" << 1 << "cannot be calculated to full precision";
        QTest::newRow("not a number") << "t df=abc P(X<=3)" << 1 << "df: \"abc\" is not a number";
        QTest::newRow("whole n") << "binomial n=2.5 P(X<=1)" << 1 << "n must be a whole number";
        QTest::newRow("whole bound")
            << "poisson mean=2 P(X<=1.5)" << 1
            << "The bounds of the Poisson Distribution are whole numbers from -2^62 to 2^62";
        QTest::newRow("unreadable") << "normal P(X<<3)" << 1 << "Cannot read the question";
        // A count beyond the 2^62 the search takes is refused, never given as the last one.
        QTest::newRow("count beyond the search") << "geometric p=1e-300 P(X<=x)=0.5" << 1 << "";
        QTest::newRow("count beyond the search, upper")
            << "poisson mean=1e30 P(X>=x)=0.5" << 1 << "";
        QTest::newRow("probability")
            << "normal P(X<=x)=1.5" << 1 << "The probability must lie strictly between 0 and 1.";
        // Only 0.1586553 of the probability lies above 1, so no x can bring the range up to 0.5.
        QTest::newRow("unreachable") << "normal P(1<=X<=x)=0.5" << 1
                                     << "The probability cannot be reached from the fixed end.";
        QTest::newRow("classic probability")
            << "--classic normal P(X<=x)=3" << 1
            << "The probability must lie strictly between 0 and 1.";
        QTest::newRow("classic unreachable")
            << "--classic normal P(1<=X<=x)=0.5" << 1
            << "The probability cannot be reached from the fixed end.";
        QTest::newRow("no classic")
            << "--classic t df=3 P(X<=1)" << 1 << "The Student t Distribution has no classic form";
        QTest::newRow("unknown distribution") << "nosuch P(X<=1)" << 2 << "usage: zevira-calc";
        QTest::newRow("unknown parameter") << "normal rate=2 P(X<=1)" << 2 << "usage: zevira-calc";
        QTest::newRow("unknown option") << "--nosuch normal P(X<=1)" << 2 << "usage: zevira-calc";
        QTest::newRow("no question") << "normal mean=0" << 2 << "usage: zevira-calc";
        QTest::newRow("two modes") << "normal --moments P(X<=1)" << 2 << "usage: zevira-calc";
        // 17 is accepted, as expressionParameters() relies on it; 18 is refused as a wrong command
        // line.
        QTest::newRow("decimals") << "--decimals 18 normal P(X<=1)" << 2 << "usage: zevira-calc";
        // --csv only changes how --table is written, so with a question it is a usage error.
        QTest::newRow("csv alone") << "normal --csv P(X<=1)" << 2 << "usage: zevira-calc";
        QTest::newRow("nothing") << "" << 2 << "usage: zevira-calc";
    }
    void errors() {
        QFETCH(QString, command);
        QFETCH(int, status);
        QFETCH(QString, err);
        // Unlike answers(), this leaves out empty parts, so an empty command starts the program
        // with no argument at all instead of one empty argument.
        const TRun run = Run(command.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        QCOMPARE(run.ExitCode, status);
        // Errors must leave standard output empty, so that a script reading the answer never takes
        // a message for a number.
        QCOMPARE(run.Out, QString());
        QVERIFY2(run.Err.contains(err), qPrintable(run.Err));
    }

    // One answer a line, errors in place, the run going on.
    // Every expression of the reader's reference table as a parameter: the mean that --moments
    // prints with 17 decimals is the reference value written the same way.
    void expressionParameters() {
        // Each row starts its own process, so the time this test takes grows with the reference
        // table.
        for (const TReferenceCase &c : ReferenceCases) {
            const QString text = QString::fromUtf8(c.Text);
            const TRun run =
                Run({QStringLiteral("--decimals"), QStringLiteral("17"), QStringLiteral("normal"),
                     QStringLiteral("mean=") + text, QStringLiteral("--moments")});
            QVERIFY2(run.ExitCode == 0, qPrintable(text + QLatin1String(": ") + run.Err));
            // The line reads "mean=... variance=... sd=...", and the part before the first blank
            // is the mean with its label.
            const QString mean = run.Out.section(QLatin1Char(' '), 0, 0);
            if (c.Exact) {
                // The expected text comes from the same formatting function with the same 17
                // decimals, so rounding and notation cannot differ and equal values give equal
                // texts.
                QCOMPARE(mean, QStringLiteral("mean=") + FloatToShownText(c.Value, 17));
            } else {
                // Worked in Extended: the printed value within a few units of its last digit.
                const Extended printed = *TryTextToReal(mean.mid(5));
                // The tolerance is relative: for a value of 2 it allows 8e-17, eight units of the
                // 17th decimal. For a value of 0 it shrinks to nothing, and the printed mean must
                // be exactly 0.
                QVERIFY2(std::fabs(printed - c.Value) <= 4e-17L * std::fabs(c.Value),
                         qPrintable(text + QLatin1String(": ") + mean));
            }
        }
    }

    // The arguments are kept as a list, not as one command to be cut at blanks, because a question
    // such as "P(X <= x) = 39/40" has to stay one argument. Most rows restate a question with a
    // known answer, so a wrong result points to the reading of the expression.
    void expressionsInQuestions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        const auto row = [](const char *name, const QStringList &arguments, const char *out) {
            QTest::newRow(name) << arguments << QString::fromUtf8(out);
        };
        row("bound in parentheses", {"normal", "P(X<=(1+0.96))"}, "0.9750021");
        row("bound as a product", {"normal", "P(X<=1.96*1)"}, "0.9750021");
        row("bounds with functions", {"normal", "P(-sqrt(4)<X<2)"}, "0.9544997");
        row("probability in percent", {"normal", "P(X>x)=5%"}, "1.6448536");
        row("probability as a fraction", {"normal", "P(X <= x) = 39/40"}, "1.9599640");
        // The expressions come to n = 10, p = 0.5 and X = 4, the question of the row "binomial
        // point", with the same answer.
        row("parameters as expressions", {"binomial", "n=10^1", "p=1/2", "P(X=2^2)"}, "0.2050781");
        row("constant e as a bound", {"normal", "P(X<=(e))"}, "0.9967189");
        row("whole n from a product", {"binomial", "n=2*5", "p=50%", "P(3<X<6)"}, "0.4511719");
    }
    void expressionsInQuestions() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        const TRun run = Run(arguments);
        QCOMPARE(run.Err, QString());
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Out, out + QLatin1Char('\n'));
    }

    // Positions count from 1 within the quoted expression, not within the whole argument: in "1/0"
    // the division is at 2. Errors in a parameter begin with its name, errors in a question with
    // "Cannot read".
    void expressionErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("err");
        const auto row = [](const char *name, const QStringList &arguments, const char *err) {
            QTest::newRow(name) << arguments << QString::fromUtf8(err);
        };
        row("parameter dividing by zero", {"binomial", "n=10", "p=1/0", "P(X<=3)"},
            "p: division by zero at position 2 in \"1/0\"");
        // The text has two characters; position 3 is just past its end, where the closing
        // parenthesis is missed.
        row("parameter that cannot be read", {"normal", "sd=(2", "P(X<=3)"},
            "sd: something is missing at position 3 in \"(2\"");
        // Position 3 is the first "^". Powers group from the right, so it is 10 to the power 1e10
        // that overflows; grouped from the left the value would be just 1e100.
        row("parameter beyond the range", {"normal", "mean=10^10^10", "P(X<=3)"},
            "mean: the value leaves the program's range at position 3 in \"10^10^10\"");
        row("parameter that is no number", {"normal", "mean=abc", "P(X<=3)"},
            "mean: \"abc\" is not a number");
        row("bound dividing by zero", {"normal", "P(X<=1/0)"},
            "Cannot read \"1/0\" in the question: division by zero at position 2");
        row("probability with no real value", {"normal", "P(X<=x)=sqrt(-1)"},
            "Cannot read \"sqrt(-1)\" in the question: no real value at position 1");
        row("no answer yet", {"normal", "P(X<=ans)"},
            "Cannot read \"ans\" in the question: there is no answer yet for 'ans' at "
            "position 1");
        // 21/2 is read without trouble as 10.5; it is the check of n that refuses it, so no
        // position is given.
        row("whole n not whole", {"binomial", "n=21/2", "P(X<=3)"}, "n must be a whole number");
        // A blank parts two numbers; it never joins them into one.
        row("blank inside a probability", {"normal", "P(X<=x)=0.9 7"},
            "Cannot read \"0.9 7\" in the question: cannot read '7' at position 5");
        row("blank inside a bound", {"normal", "P(1 2<X<=20)"},
            "Cannot read \"1 2\" in the question: cannot read '2' at position 3");
        // The largest extended number is about 1.19e4932, so 1e5000 is refused as it is read and
        // never becomes an infinite bound.
        row("bound beyond the range", {"normal", "P(X<=1e5000)"},
            "Cannot read \"1e5000\" in the question: the value leaves the program's range at "
            "position 1");
        row("bound that is no number", {"normal", "P(X<=abc)"},
            "Cannot read \"abc\" in the question: cannot read 'abc' at position 1");
    }
    // Errors name the parameter or the question's number and where it went wrong; status 1.
    void expressionErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, err);
        const TRun run = Run(arguments);
        QCOMPARE(run.ExitCode, 1);
        QCOMPARE(run.Out, QString());
        // Here the whole message must match, down to its one closing newline, where errors() asks
        // only for a part of it.
        QCOMPARE(run.Err, err + QLatin1Char('\n'));
    }

    // Blanks between the pieces of a question are read as none, before it and after its P too.
    void blanksBetweenPieces() {
        for (const char *question : {"P( X <= 1 + 0.96 ) ", " P(X<=1.96)", "P (X<=1.96)"}) {
            const TRun run = Run({QStringLiteral("normal"), QString::fromLatin1(question)});
            QCOMPARE(run.Err, QString());
            QCOMPARE(run.Out, QStringLiteral("0.9750021\n"));
        }
    }

    // On standard input "ans" is the answer of the line before.
    void lastAnswerOnStandardInput() {
        // The first line has no answer before it. The second gives 0.8413447, which the third
        // takes as its bound to get 0.7999226. The fourth fails and leaves that answer in place,
        // so the fifth asks for P(X<=0.2000774) = 0.5792900.
        const TRun run = Run({QStringLiteral("normal"), QStringLiteral("-")},
                             "P(X<=ans)\nP(X<=1)\nP(X<=ans)\nP(X<=(1/0))\nP(X<=1-ans)\n");
        QCOMPARE(run.ExitCode, 0);
        QCOMPARE(run.Out,
                 QStringLiteral("error: Cannot read \"ans\" in the question: there is no answer "
                                "yet for 'ans' at position 1\n0.8413447\n0.7999226\n"
                                "error: Cannot read \"(1/0)\" in the question: division by zero "
                                "at position 3\n0.5792900\n"));
    }

    // Each input line, the empty one included, gives exactly one output line, so a caller can pair
    // answers with questions by position. Errors appear on standard output in their place and the
    // status stays 0. The input also covers a line ending in CR LF and a last line without a
    // newline.
    void standardInput() {
        const TRun run =
            Run({QStringLiteral("poisson"), QStringLiteral("mean=2"), QStringLiteral("-")},
                "P(X=2)\nP(X<<2)\n\nP(X<=x)=0.5\r\nP(X<=1.5)\n P( 1 <= X ≤ 3 ) ");
        QCOMPARE(run.ExitCode, 0);
        const QStringList lines = run.Out.split(QLatin1Char('\n'));
        // Six lines for six questions, and an empty seventh part after the last newline.
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], QStringLiteral("0.2706706"));
        QVERIFY(lines[1].startsWith(QLatin1String("error: Cannot read the question")));
        QVERIFY(lines[2].startsWith(QLatin1String("error: ")));
        QCOMPARE(lines[3], QStringLiteral("2"));
        QCOMPARE(lines[4], QStringLiteral("error: The bounds of the Poisson Distribution are "
                                          "whole numbers from -2^62 to 2^62"));
        // P(1<=X<=3) = (2 + 2 + 4/3) * e^-2 = 0.7217882.
        QCOMPARE(lines[5], QStringLiteral("0.7217882"));
        QCOMPARE(lines[6], QString());
    }

    // A discrete distribution lists its values k with three probabilities each; a continuous one
    // lists probabilities with their bounds x. The plain form is compared whole because its
    // columns are aligned to the right; of the CSV form only the header and one row are checked.
    void table() {
        const TRun plain = Run({QStringLiteral("binomial"), QStringLiteral("n=2"),
                                QStringLiteral("p=0.5"), QStringLiteral("--table")});
        QCOMPARE(plain.ExitCode, 0);
        QCOMPARE(plain.Out, QStringLiteral("k     P(X=k)    P(X<=k)    P(X>=k)\n"
                                           "0  0.2500000  0.2500000  1.0000000\n"
                                           "1  0.5000000  0.7500000  0.7500000\n"
                                           "2  0.2500000  1.0000000  0.2500000\n"));
        const TRun csv =
            Run({QStringLiteral("t"), QStringLiteral("df=5"), QStringLiteral("--table"),
                 QStringLiteral("--csv"), QStringLiteral("--decimals"), QStringLiteral("4")});
        QCOMPARE(csv.ExitCode, 0);
        const QStringList lines = csv.Out.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("P,x"));
        QVERIFY(lines.contains(QStringLiteral("0.990,3.3649")));
        // The standard deviation is 1e6, so even one deviation to each side of the mean holds two
        // million values. Such a table is refused with an error instead of being printed cut
        // short.
        const TRun wide = Run(
            {QStringLiteral("poisson"), QStringLiteral("mean=1e12"), QStringLiteral("--table")});
        QCOMPARE(wide.ExitCode, 1);
        QVERIFY(wide.Err.contains(QLatin1String("more than 100,000 values")));
    }

    void version() {
        const TRun run = Run({QStringLiteral("--version")});
        QCOMPARE(run.ExitCode, 0);
        QVERIFY(run.Out.startsWith(QLatin1String("zevira-calc ")));
    }

    // Every example of --help gives the answer written beside it, and that answer is true: the
    // values are exact fractions (the binomial ones over 1024) or from mpmath at 50 digits.
    void helpExamples() {
        // The keys are the commands exactly as --help prints them, quotes included. A changed or
        // added example therefore needs its row here, with a value found independently of the
        // program. For P(X<=x)=0.9 the sums are 848 / 1024 at 6 and 968 / 1024 at 7, so the answer
        // is 7.
        const QHash<QString, QString> truth{
            {"normal mean=0 sd=1 'P(X<=1.96)'", "0.9750021"},
            {"normal mean=0 sd=1 'P(X<=x)=0.9'", "1.2815516"},
            {"binomial n=10 p=0.5 'P(3<X<6)'", "0.4511719"},
            {"--classic binomial n=10 p=0.5 'P(X<=4)'", "0.3769531"},
            {"--decimals 10 binomial n=10 p=0.5 'P(X=2)'", "0.0439453125"},
            {"binomial n=10 p=0.5 'P(X<=x)=0.9'", "7"},
            {"binomial n=10 p=0.5 --moments", "mean=5.0000000 variance=2.5000000 sd=1.5811388"},
            {"t df=10 'P(X>x)=0.05'", "1.8124611"},
        };
        const TRun help = Run({QStringLiteral("--help")});
        QCOMPARE(help.ExitCode, 0);
        // Takes everything after the heading. If the heading is missing the result is empty, and
        // the next check stops the test.
        const QString examples = help.Out.section(QLatin1String("Examples:\n"), 1);
        QVERIFY(!examples.isEmpty());
        int checked = 0;
        // The command ends at the first run of two or more blanks, and the rest is the answer. A
        // command may thus hold only single blanks, and an answer such as the three moments may
        // hold blanks too. The printf example does not begin with the program's name and is
        // skipped.
        const QRegularExpression line(QStringLiteral("^  zevira-calc (.*?)\\s{2,}(\\S.*)$"));
        for (const QString &text : examples.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = line.match(text);
            if (!match.hasMatch())
                continue;
            QVERIFY2(truth.contains(match.captured(1)), qPrintable(text));
            QCOMPARE(match.captured(2), truth.value(match.captured(1)));
            QStringList arguments = match.captured(1).split(QLatin1Char(' '));
            // The quotes are there for a shell, and Run() uses none, so they would reach the
            // program as part of the question. Cutting at blanks works because no quoted question
            // in the table contains one.
            for (QString &argument : arguments)
                argument.remove(QLatin1Char('\''));
            const TRun run = Run(arguments);
            QCOMPARE(run.ExitCode, 0);
            QCOMPARE(run.Out, match.captured(2) + QLatin1Char('\n'));
            ++checked;
        }
        // Without this count a change in the layout of --help could stop the expression from
        // matching, and the test would pass having checked nothing.
        QCOMPARE(checked, int(truth.size()));
        // The standard-input example.
        QVERIFY(examples.contains(QLatin1String("printf 'P(X<=1)\\nP(X>5)\\n' | zevira-calc "
                                                "normal mean=0 sd=1 -")));
    }

    // The README's examples, run by the shell as written, with zevira-calc on the PATH.
    void readmeExamples() {
        QFile readme(QStringLiteral(ZEVIRA_README));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n'));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The program's folder goes in front, so the shell finds the one just built before any
        // installed one. The ":" and /bin/sh below tie this test to Unix-like systems.
        environment.insert(QStringLiteral("PATH"),
                           QFileInfo(QStringLiteral(ZEVIRA_CALC_EXECUTABLE)).absolutePath() +
                               QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
        int checked = 0;
        for (int i = 0; i < lines.size(); ++i) {
            // An example is an indented line with a "$ " prompt that mentions the program; other
            // commands in the README are not run.
            if (!lines[i].startsWith(QLatin1String("    $ ")) ||
                !lines[i].contains(QLatin1String("zevira-calc")))
                continue;
            QString expected;
            // The expected output is the indented lines that follow, without their four blanks, up
            // to the next prompt or the first line not indented. An empty line therefore ends it.
            for (int j = i + 1; j < lines.size() && lines[j].startsWith(QLatin1String("    ")) &&
                                !lines[j].startsWith(QLatin1String("    $ "));
                 ++j)
                expected += lines[j].mid(4) + QLatin1Char('\n');
            QProcess shell;
            shell.setProcessEnvironment(environment);
            // The prompt with its indent is six characters; what follows goes to the shell whole,
            // so quotes and pipes work as they do for a reader.
            shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), lines[i].mid(6)});
            QVERIFY(shell.waitForFinished(30000));
            QCOMPARE(shell.exitCode(), 0);
            QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), expected);
            ++checked;
        }
        // An example added to or removed from the README needs this number changed with it.
        QCOMPARE(checked, 3);
    }
};

// The tests need only processes and files, so the guiless main runs them without a display.
QTEST_GUILESS_MAIN(TestZeviraCalc)
#include "tst_zevira_calc.moc"
