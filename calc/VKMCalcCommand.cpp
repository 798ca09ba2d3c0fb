/*
 * Answers a command line about a probability distribution on the streams handed in and returns the
 * exit status instead of ending the process. RunCalcCommand takes options, distribution,
 * parameters and the one mode in that order, then calls the calculation routines; a lone dash
 * passes the input stream to AnswerStream, which answers line by line. The help text gets its
 * sample answers by running RunCalcCommand on temporary files, so the two call each other; this
 * ends because no example asks for help.
 */
#include "VKMCalcCommand.h"

#include "VKMCalculate.h"
#include "VKMConvert.h"
#include "VKMExpression.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <string>

namespace {

// The help text and the message for a bad --decimals spell out 0 to 17 and the default 7, so those
// strings have to change together with these constants.
constexpr int MaxDecimals = 17;
constexpr int DefaultDecimals = 7;

QString UsageLine() {
    return QStringLiteral(
        "usage: zevira-calc [--classic] [--decimals N] DISTRIBUTION NAME=VALUE... "
        "QUESTION | --moments | --table [--csv]");
}

// The output is UTF-8 whatever the locale.
void Write(std::FILE *stream, const QString &text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

// Status 2, for a command that cannot be understood. Both texts go into one arg call because why
// may quote the user's words: a "%2" inside it then stays as typed instead of being filled with
// the usage line.
int Malformed(std::FILE *err, const QString &why) {
    Write(err, QStringLiteral("zevira-calc: %1\n%2\n").arg(why, UsageLine()));
    return 2;
}

// Status 1, for a command that is well formed but whose value or question is rejected; the message
// stands without the usage line.
int Refused(std::FILE *err, const QString &why) {
    Write(err, why + QLatin1Char('\n'));
    return 1;
}

QString DistributionNames() {
    QStringList names;
    for (const TDistribution &row : Distributions())
        names << QString::fromUtf8(row.Name);
    return names.join(QLatin1String(", "));
}

QString ParameterNames(const TDistribution &dist) {
    QStringList names;
    for (const TParameter &param : dist.Parameters)
        names << QString::fromUtf8(param.Name) + QLatin1Char('=');
    return names.join(QLatin1Char(' '));
}

// The questions on standard input, one a line, each answered on its own line.
int AnswerStream(const TDistribution &dist, const TParams &params, bool classic, int decimals,
                 std::FILE *in, std::FILE *out) {
    // line gathers one question, possibly over several reads; answers gathers replies until they
    // are written.
    std::string line;
    QByteArray answers;
    char buffer[4096];
    const auto answerLine = [&]() {
        // Lets input with CRLF line ends read the same as input with plain newlines.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const TQuestionReading reading =
            ReadQuestion(QString::fromUtf8(line.data(), int(line.size())));
        // A question that cannot be read and one that cannot be calculated both become a reply, so
        // each input line, even an empty one, gets its reply and the replies keep the order of the
        // questions.
        QString text;
        if (!reading.Question) {
            text = QStringLiteral("error: ") + reading.Error;
        } else {
            const TQuestionAnswer answer =
                CalculateQuestion(dist, params, *reading.Question, classic);
            text =
                answer.Ok ? AnswerText(answer, decimals) : QStringLiteral("error: ") + answer.Error;
            // The next line's "ans" is this answer.
            if (answer.Ok)
                SetLastAnswer(answer.Value);
        }
        answers += text.toUtf8();
        answers += '\n';
        // Writes in large blocks rather than once a line; what remains below the limit goes out
        // after the loop.
        if (answers.size() > 65536) {
            std::fwrite(answers.constData(), 1, std::size_t(answers.size()), out);
            answers.clear();
        }
        // line is shared with the reading loop by reference, so without this the next question
        // would be appended to this one.
        line.clear();
    };
    // fgets delivers at most 4095 characters at a time, so only a piece that ends in a newline
    // completes a question. A line of 5000 characters arrives as 4095 and then 905 with the
    // newline.
    while (std::fgets(buffer, sizeof buffer, in)) {
        line += buffer;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            answerLine();
        }
    }
    // Answers a last line that has no newline. Input that ends in a newline leaves line empty here
    // and gets no extra reply.
    if (!line.empty())
        answerLine();
    std::fwrite(answers.constData(), 1, std::size_t(answers.size()), out);
    std::fflush(out);
    // Lines answered with an error do not change the status; they are reported in the output only.
    return 0;
}

// text in lines of at most 80 characters, each indented by indent blanks.
QString Wrapped(const QString &text, int indent) {
    QString lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '))) {
        // The 1 is the blank before the word. With an indent of 18, a line holds up to 62
        // characters of text. A longer single word is not split but gets a line to itself.
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > 80) {
            lines += QString(indent, QLatin1Char(' ')) + line + QLatin1Char('\n');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // The last line is added without a test, so an empty text would give a line of blanks;
    // CalcHelpText skips empty notes for that reason.
    return lines + QString(indent, QLatin1Char(' ')) + line + QLatin1Char('\n');
}

// The names of the rows that have classic formulas.
QString ClassicNames() {
    QStringList names;
    for (const TDistribution &row : Distributions())
        if (row.Classic)
            names << QString::fromUtf8(row.Name);
    return names.join(QLatin1String(", "));
}

// One example of --help: a row with its defaults, the options and the question. Its answer is
// what the command itself prints for it, so that an example never disagrees with the program.
struct TExample {
    // Points into the table of distributions and is not owned.
    const TDistribution *Row;
    const char *Before;   // options before the distribution ("" or "--classic" and the like)
    const char *Question; // "" for none
    const char *After;    // options after the parameters ("" or "--moments" and the like)
};

QStringList ExampleArguments(const TExample &example) {
    // Skipping empty parts lets "" stand for no option, instead of adding an empty argument that
    // would count as a word.
    QStringList arguments = QString::fromUtf8(example.Before).split(' ', Qt::SkipEmptyParts);
    arguments << QString::fromUtf8(example.Row->Name);
    // Fifteen significant digits give a default such as 0.3 back as 0.3, where seventeen would
    // show 0.29999999999999999.
    for (const TParameter &param : example.Row->Parameters)
        arguments << QString::fromUtf8(param.Name) + QLatin1Char('=') +
                         QString::number(double(param.Default), 'g', 15);
    // The question is added as one argument and never split at blanks.
    if (*example.Question)
        arguments << QString::fromUtf8(example.Question);
    return arguments + QString::fromUtf8(example.After).split(' ', Qt::SkipEmptyParts);
}

// The command line as a shell takes it, the question quoted.
QString ExampleCommand(const TExample &example) {
    QStringList words = ExampleArguments(example);
    // Parentheses, < and > mean something to a shell, so a question needs the quotes; the other
    // words go without.
    for (QString &word : words)
        if (word.startsWith(QLatin1String("P(")))
            word = QLatin1Char('\'') + word + QLatin1Char('\'');
    return QStringLiteral("zevira-calc ") + words.join(QLatin1Char(' '));
}

// Takes over the stream: rewinding makes what was written readable, and closing it also deletes a
// file made by tmpfile. The caller must not use it again. Trimming drops the final newline, so the
// answer fits into a line of the help.
QString ReadBack(std::FILE *stream) {
    QByteArray bytes;
    std::rewind(stream);
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
        bytes.append(buffer, int(read));
    std::fclose(stream);
    return QString::fromUtf8(bytes).trimmed();
}

QString ExampleAnswer(const TExample &example) {
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    // One of the two may have opened, so it is closed before giving up; the question mark keeps
    // the rest of the help usable.
    if (!out || !err) {
        for (std::FILE *stream : {out, err})
            if (stream)
                std::fclose(stream);
        return QStringLiteral("?");
    }
    // The input stream may be null because no example run here has the lone dash. The program name
    // goes first since the parser skips the first argument.
    RunCalcCommand(QStringList{QStringLiteral("zevira-calc")} + ExampleArguments(example), nullptr,
                   out, err);
    const QString answer = ReadBack(out);
    const QString error = ReadBack(err);
    // A successful run writes to out and a refused one to err, so whichever holds text is the
    // answer to show.
    return answer.isEmpty() ? error : answer;
}

// The examples: the first row of the table, the first discrete one with classic formulas and the
// first continuous one without, each at its defaults.
QString Examples() {
    const std::vector<TDistribution> &rows = Distributions();
    // Falls back to the first row when none matches, so an example never holds a null row; the
    // table itself must not be empty.
    const auto first = [&rows](auto &&wanted) {
        for (const TDistribution &row : rows)
            if (wanted(row))
                return &row;
        return &rows.front();
    };
    const TDistribution *start = &rows.front();
    const TDistribution *classicCount =
        first([](const TDistribution &row) { return row.Discrete && row.Classic; });
    const TDistribution *exactOnly =
        first([](const TDistribution &row) { return !row.Discrete && !row.Classic; });
    const TExample examples[] = {
        {start, "", "P(X<=1.96)", ""},
        {start, "", "P(X<=x)=0.9", ""},
        {classicCount, "", "P(3<X<6)", ""},
        {classicCount, "--classic", "P(X<=4)", ""},
        {classicCount, "--decimals 10", "P(X=2)", ""},
        {classicCount, "", "P(X<=x)=0.9", ""},
        {classicCount, "", "", "--moments"},
        {exactOnly, "", "P(X>x)=0.05", ""},
    };
    QString text;
    for (const TExample &example : examples) {
        const QString command = ExampleCommand(example);
        // Padding to 56 lines the answers up after 60 columns. A longer command is not cut but
        // pushes its answer to the right.
        text += QStringLiteral("  ") + command.leftJustified(56) + QStringLiteral("  ") +
                ExampleAnswer(example) + QLatin1Char('\n');
    }
    // The dash stands in After so that it follows the parameters. This example is only shown,
    // never run, because it would need an input stream. The doubled backslashes leave \n in the
    // help for printf to interpret.
    TExample stream{start, "", "", "-"};
    return text + QStringLiteral("  printf 'P(X<=1)\\nP(X>5)\\n' | ") + ExampleCommand(stream) +
           QLatin1Char('\n');
}

} // namespace

QString CalcHelpText() {
    QString text = UsageLine() + QLatin1String("\n\n");
    text += QCoreApplication::translate(
        "VKMCalcCommand",
        "Answers a question about a probability distribution, exactly (to 1e-15 relative),\n"
        "as the sheet of VKM VED Arorerud shows it.\n\n");
    text += QCoreApplication::translate(
        "VKMCalcCommand",
        "  zevira-calc [--classic] [--decimals N] DISTRIBUTION NAME=VALUE... QUESTION\n"
        "  zevira-calc DISTRIBUTION NAME=VALUE... --moments\n"
        "  zevira-calc DISTRIBUTION NAME=VALUE... --table [--csv]\n\n");
    text += QCoreApplication::translate(
        "VKMCalcCommand",
        "Distributions and their parameters, NAME=default (a parameter left out takes\n"
        "its default):\n");
    // Names, notes and defaults come from the table itself, so a row added there appears in the
    // help without a change here.
    for (const TDistribution &row : Distributions()) {
        text += QStringLiteral("  %1 %2, X in %3\n")
                    .arg(QString::fromUtf8(row.Name).leftJustified(15),
                         QString::fromUtf8(row.Caption), QString::fromUtf8(row.Support));
        // 18 is the column where the caption starts: 2 blanks, the name padded to 15, and 1 blank.
        if (*row.Note)
            text += Wrapped(QString::fromUtf8(row.Note), 18);
        for (const TParameter &param : row.Parameters) {
            // Without a format, number gives at most 6 significant digits, which serves for
            // display; ExampleArguments asks for 15 because its text is read back as a value.
            const QString setting = QStringLiteral("%1=%2").arg(
                QString::fromUtf8(param.Name), QString::number(double(param.Default)));
            text += QStringLiteral("                  %1 %2 %3, %4%5\n")
                        .arg(setting.leftJustified(14), QString::fromUtf8(param.Caption),
                             QString::fromUtf8(param.Symbol),
                             QString::fromStdString(DomainText(param.Domain)),
                             param.Kind == pkWhole ? QStringLiteral(", whole") : QString());
        }
    }
    text += QCoreApplication::translate(
        "VKMCalcCommand",
        "\nQUESTION, in the sheet's notation with numbers for A and B (<= >= or ≤ ≥, | for or):\n"
        "  a probability  'P(X<=5)'  'P(2<X<=8)'  'P(X<1|X>=3)'  'P(X=4)'\n"
        "  a bound        'P(X<=x)=0.975'  'P(X>x)=0.05'  'P(100<=X<=x)=0.4'  "
        "'P(X<=x|X>=2)=0.1'\n"
        "                 the letter is the end solved for; with two bounds the number is\n"
        "                 the fixed end. A discrete bound is the smallest whole number that\n"
        "                 reaches the probability where it bounds X from above, the largest\n"
        "                 where it bounds X from below.\n"
        "  -              read the questions from standard input, one a line; each answer on\n"
        "                 its own line, an error as \"error: ...\" and the run goes on.\n\n");
    text += QCoreApplication::translate(
        "VKMCalcCommand",
        "Every VALUE and every number of a QUESTION may be arithmetic: + - * / ^, ( ),\n"
        "30% for 0.3, pi, e, sqrt() exp() ln() log10() abs(), and on standard input ans\n"
        "for the answer of the line before: p=1/6, sd=sqrt(12), 'P(X<=(1+2)/3)'.\n"
        "A bound that is one letter alone is the end solved for: write e as (e).\n\n");
    // The names are filled in after translation, so the text looked up stays the same when the
    // table changes.
    text += QCoreApplication::translate(
                "VKMCalcCommand",
                "Options:\n"
                "  --classic      the classic formulas (%1 only)\n"
                "  --decimals N   decimals of the answer, 0 to 17 (default 7); a tiny value is\n"
                "                 shown in scientific form so that its digits show\n"
                "  --moments      print mean=... variance=... sd=... (\"undefined\" where none)\n"
                "  --table        print the distribution table; --csv: comma-separated\n"
                "  --help, --version\n\n")
                .arg(ClassicNames());
    text += QCoreApplication::translate(
        "VKMCalcCommand",
        "Exit status: 0 answered, 1 the question or a parameter is an error (the message\n"
        "on standard error), 2 the command is malformed (a usage line).\n\n");
    text += QCoreApplication::translate("VKMCalcCommand", "Examples:\n") + Examples();
    return text;
}

// The first argument is the program name. in is used only for the lone dash, and none of the
// streams is closed here. The result is 0, 1 or 2, as the help describes.
int RunCalcCommand(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err) {
    QCommandLineParser parser;
    // Reads a single-dash word such as -table as the option --table rather than as a row of
    // one-letter options. A lone dash still counts as a positional word, so it reaches the loop
    // below.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption classic(QStringLiteral("classic"));
    const QCommandLineOption decimals(QStringLiteral("decimals"), QString(), QStringLiteral("N"));
    const QCommandLineOption moments(QStringLiteral("moments"));
    const QCommandLineOption table(QStringLiteral("table"));
    const QCommandLineOption csv(QStringLiteral("csv"));
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({classic, decimals, moments, table, csv, help, version});
    // parse leaves the error to the caller, whereas process would end the program, and with it a
    // help text whose examples run through here.
    if (!parser.parse(arguments))
        return Malformed(err, parser.errorText());
    // Comes before the checks, so --help needs no distribution and ignores what else is wrong with
    // the words.
    if (parser.isSet(help)) {
        Write(out, CalcHelpText());
        return 0;
    }
    if (parser.isSet(version)) {
        Write(out, QStringLiteral("zevira-calc %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    int places = DefaultDecimals;
    if (parser.isSet(decimals)) {
        bool ok = false;
        // Text that is no whole number or too large for an int clears ok; the range test then
        // rejects values such as -1 and 18.
        places = parser.value(decimals).toInt(&ok);
        if (!ok || places < 0 || places > MaxDecimals)
            return Malformed(
                err, QCoreApplication::translate("VKMCalcCommand",
                                                 "--decimals takes a whole number from 0 to 17"));
    }
    QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        return Malformed(
            err, QCoreApplication::translate("VKMCalcCommand", "no distribution given; one of: %1")
                     .arg(DistributionNames()));
    const TDistribution *dist = FindDistribution(words.takeFirst().toStdString());
    if (!dist)
        return Malformed(
            err, QCoreApplication::translate("VKMCalcCommand", "unknown distribution; one of: %1")
                     .arg(DistributionNames()));

    // Starting from the defaults means that only the parameters named on the command line change.
    TParams params = DefaultParams(*dist);
    QString question;
    bool hasQuestion = false;
    // Parameters may come in any order, and a name given twice keeps its last value; the question
    // has to be the last word. Options were already taken out by the parser, so they may stand
    // anywhere.
    for (const QString &word : words) {
        if (hasQuestion)
            return Malformed(err, QCoreApplication::translate("VKMCalcCommand",
                                                              "nothing may follow the question"));
        // A question may be quoted with blanks around it or after its P.
        const bool asks =
            word.simplified().remove(QLatin1Char(' ')).startsWith(QLatin1String("P("));
        if (word == QLatin1String("-") || asks) {
            question = word;
            hasQuestion = true;
            continue;
        }
        // Without an equals sign the position is -1 and left returns the whole word, so a bare
        // parameter name would match; the test of equals below rejects it.
        const int equals = word.indexOf(QLatin1Char('='));
        const QString name = word.left(equals);
        // The size serves as "not found", being one past the last valid index.
        std::size_t index = dist->Parameters.size();
        for (std::size_t i = 0; i < dist->Parameters.size(); ++i)
            if (name == QString::fromUtf8(dist->Parameters[i].Name))
                index = i;
        if (equals < 0 || index == dist->Parameters.size())
            return Malformed(
                err, QCoreApplication::translate(
                         "VKMCalcCommand", "\"%1\" is neither a parameter (%2) nor a question")
                         .arg(QuotedStart(word), ParameterNames(*dist)));
        // Splits at the first equals sign: "p=1/6" gives the name p and the text 1/6.
        const QString text = word.mid(equals + 1);
        const TNumberReading value = ReadNumberText(text);
        // A reading without a value has two forms: with a reason, which is passed on, or without
        // one, where the text is simply no number.
        if (!value.Value && !value.Error.isEmpty())
            return Refused(err, QCoreApplication::translate("VKMCalcCommand", "%1: %2 in \"%3\"")
                                    .arg(name, value.Error, QuotedStart(text.trimmed())));
        if (!value.Value)
            return Refused(
                err, QCoreApplication::translate("VKMCalcCommand", "%1: \"%2\" is not a number")
                         .arg(name, QuotedStart(text)));
        // Only stored here; ParameterError judges the complete set after the loop, so the order of
        // the words does not matter to it.
        params[index] = *value.Value;
    }
    // A distribution alone counts 0 and a question with --table counts 2; both are malformed.
    const int modes = int(hasQuestion) + int(parser.isSet(moments)) + int(parser.isSet(table));
    if (modes != 1)
        return Malformed(
            err, QCoreApplication::translate(
                     "VKMCalcCommand", "give exactly one of a QUESTION, --moments and --table"));
    if (parser.isSet(csv) && !parser.isSet(table))
        return Malformed(err,
                         QCoreApplication::translate("VKMCalcCommand", "--csv goes with --table"));
    // Follows the checks of the command's form, so a command with no question and a parameter out
    // of range ends with 2 and not 1. Every mode below relies on parameters that passed, the
    // stream of questions too.
    if (const std::optional<std::string> error = ParameterError(*dist, params))
        return Refused(err, QString::fromStdString(*error));

    if (parser.isSet(moments)) {
        Write(out, MomentsText(*dist, params, places) + QLatin1Char('\n'));
        return 0;
    }
    if (parser.isSet(table)) {
        const TTableLines lines = TableLines(*dist, params, places, parser.isSet(csv));
        // Tested before anything is written, so a refused table leaves out empty.
        if (!lines.Error.isEmpty())
            return Refused(err, lines.Error);
        Write(out, lines.Lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        return 0;
    }
    // Must come before ReadQuestion, since the dash is a marker and not a question.
    if (question == QLatin1String("-"))
        return AnswerStream(*dist, params, parser.isSet(classic), places, in, out);
    const TQuestionReading reading = ReadQuestion(question);
    if (!reading.Question)
        return Refused(err, reading.Error);
    const TQuestionAnswer answer =
        CalculateQuestion(*dist, params, *reading.Question, parser.isSet(classic));
    // Up to here nothing has gone to out. ExampleAnswer depends on that: it takes the error text
    // only when out is empty.
    if (!answer.Ok)
        return Refused(err, answer.Error);
    Write(out, AnswerText(answer, places) + QLatin1Char('\n'));
    return 0;
}
