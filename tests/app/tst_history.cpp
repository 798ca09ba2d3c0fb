// The history as data and as a file: its order and its cap, the texts of its columns, its line
// for the clipboard, its CSV, and the file it is kept in between runs, with the files that cannot
// be read, written or trusted.
#include "HistoryRows.h"
#include "PDFHistoryFile.h"
#include "VKMGlobals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <cfloat>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <unistd.h>

// Sends history rows through the model, the texts for the clipboard and CSV, and the history file,
// and compares what comes out. Rows are built by BinomialRow and MakeRow. To avoid proving the
// program with itself, CSV is parsed here by ReadCsv and numbers are read by the C library through
// CNumber, while a saved file is read back by a second THistoryStore. Time zone, number format and
// locales belong to the whole process: initTestCase sets the zone once, and cleanup puts the
// formats back after each test. The declaration below lets a THistoryRow be a column of a test
// table.
Q_DECLARE_METATYPE(THistoryRow)

namespace {

// A CSV file read as RFC 4180 says, apart from the program: records of fields, each record
// ending in CR LF.
QList<QStringList> ReadCsv(const QString &Text, bool &CrLfOnly) {
    // field collects the current text, record the finished fields, and quoted tells whether commas
    // and line ends are mere text. For example 1,"a ""b""" followed by CR LF gives one record with
    // the fields 1 and a "b".
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    // Turns false at a lone CR or LF outside quotes, or when the last record lacks its line end.
    // Line breaks inside quotes do not count against it.
    CrLfOnly = true;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        if (quoted) {
            // The doubled quote is looked for before the closing one. In the other order the first
            // quote of each pair would end the field.
            if (c == QLatin1Char('"') && i + 1 < Text.size() &&
                Text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.isEmpty()) {
            // A quote opens a quoted field only as its first character. Later in a bare field it
            // falls through to the last branch and is kept as text.
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            record.append(field);
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < Text.size() &&
                   Text.at(i + 1) == QLatin1Char('\n')) {
            record.append(field);
            records.append(record);
            record.clear();
            field.clear();
            // Steps over the LF of the pair, which would otherwise be met on its own and counted
            // as a stray line end.
            ++i;
        } else {
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                CrLfOnly = false;
            field += c;
        }
    }
    // Text after the last CR LF is still returned as a record, so a comparison shows it, but the
    // file is marked as wrongly ended. After a proper end both are empty and no blank record is
    // added.
    if (!field.isEmpty() || !record.isEmpty()) {
        CrLfOnly = false;
        record.append(field);
        records.append(record);
    }
    return records;
}

// The number a C-form text stands for, read by the C library in the C locale.
Extended CNumber(const QString &Text) {
    // Called with a null pointer setlocale only tells the current locale. The name is copied
    // because the next call may overwrite it. The switch is needed because strtold expects the
    // decimal sign of the locale: under a German one it would stop at the point of 0.5 and give 0.
    const char *const previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "C");
    const Extended value = std::strtold(Text.toLatin1().constData(), nullptr);
    std::setlocale(LC_NUMERIC, saved.c_str());
    return value;
}

// Order counts: row i is compared with row i. The time is checked on its own, so two rows that ask
// and answer the same still differ when their times do.
bool SameRows(const std::vector<THistoryRow> &A, const std::vector<THistoryRow> &B) {
    if (A.size() != B.size())
        return false;
    for (std::size_t i = 0; i < A.size(); ++i)
        if (!SameQuestionAndAnswer(A[i], B[i]) || A[i].Time != B[i].Time)
            return false;
    return true;
}

// A file that cannot be opened gives the same empty bytes as an empty file. Where that difference
// matters the caller has to check that the file exists.
QByteArray FileBytes(const QString &Name) {
    QFile file(Name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Replaces the file if there is one, but does not create its folder. The file is closed on return,
// so the bytes can be read back by the next statement.
void WriteBytes(const QString &Name, const QByteArray &Bytes) {
    QFile file(Name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(Bytes), Bytes.size());
}

// The history file of one row with one part of it changed: Key set to Value.
QByteArray OneRowFile(const QString &Key, const QJsonValue &Value) {
    // Begins with what the program itself writes for a good row, so the changed key is the only
    // thing that can be wrong with the file.
    QJsonDocument document = QJsonDocument::fromJson(HistoryJson({BinomialRow(5)}));
    QJsonObject file = document.object();
    QJsonArray rows = file.value(QStringLiteral("rows")).toArray();
    QJsonObject row = rows.at(0).toObject();
    row.insert(Key, Value);
    // Qt's JSON arrays and objects are values: row and rows are copies. The changed row has to go
    // back into the array and the array into the object, or the change would be lost.
    rows.replace(0, row);
    file.insert(QStringLiteral("rows"), rows);
    return QJsonDocument(file).toJson();
}

} // namespace

// Has no data members: each slot builds its own model or temporary folder, so a slot or a single
// row can be run alone.
class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Local time one hour ahead of UTC all year, whatever the machine's zone.
        qputenv("TZ", "CET-1");
        // Makes the C library take up the new TZ. In this notation the sign counts westwards, so
        // CET-1 lies one hour ahead of UTC: 15:00 UTC is 16:00 local time, as the CSV test
        // expects.
        tzset();
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale::c());
    }

    // Runs after each row of a table as well, and after failures. The program's number format,
    // Qt's default locale and the C library's locale are three separate settings, and the tests
    // with a decimal comma change all of them.
    void cleanup() {
        SetFormatSettings(TFormatSettings());
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
    }

    // Adds five rows more than the cap, numbered by their bound A from 0 to 1004, so the bound
    // shows which rows survived.
    void newestFirstAndAtMostAThousandRows() {
        THistoryModel model;
        // An empty model has no newest answer, which is told apart from an answer of 0.
        QVERIFY(!model.NewestAnswer());
        const QDateTime start(QDate(2027, 1, 4), QTime(9, 0));
        for (int k = 0; k < MaxHistoryRows + 5; ++k)
            QVERIFY(model.Add(BinomialRow(k, start.addSecs(k))));
        QCOMPARE(model.rowCount(), MaxHistoryRows);
        // The newest first, the five oldest gone.
        QCOMPARE(model.Rows().front().Shown.Question.A, Extended(MaxHistoryRows + 4));
        // Rows 0 to 4 have been pushed out, which leaves 5 as the oldest.
        QCOMPARE(model.Rows().back().Shown.Question.A, Extended(5));
        QCOMPARE(model.data(model.index(0, hcQuestion)).toString(),
                 QStringLiteral("P(X \u2264 1004)"));
        // BinomialRow gives row k the answer 0.5 + k / 1000, so the newest must hold 1.504. The
        // number only marks the row and is no real probability.
        QCOMPARE(*model.NewestAnswer(), 0.5L + (MaxHistoryRows + 4) / 1000.0L);
        // Replaced rows beyond the cap keep the newest.
        std::vector<THistoryRow> many;
        // SetRows takes its rows newest first, so k = 0 is the newest here, the reverse of the
        // loop with Add above. Of the 1003 rows the last three go and 0 stays in front.
        for (int k = 0; k < MaxHistoryRows + 3; ++k)
            many.push_back(BinomialRow(k));
        model.SetRows(many);
        QCOMPARE(model.rowCount(), MaxHistoryRows);
        QCOMPARE(model.Rows().front().Shown.Question.A, Extended(0));
        model.Clear();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.NewestAnswer());
    }

    void theSameQuestionAgainOnlyTakesTheNewTime() {
        THistoryModel model;
        // Counts both kinds of change: one for the row added and one for its new time. Without the
        // second signal a listener would keep showing the old time.
        int changes = 0;
        connect(&model, &THistoryModel::RowsChanged, this, [&changes] { ++changes; });
        const QDateTime first(QDate(2027, 1, 4), QTime(9, 0));
        QVERIFY(model.Add(BinomialRow(5, first)));
        // False tells the caller that no row was added. The newest row has taken the later time
        // instead.
        QVERIFY(!model.Add(BinomialRow(5, first.addSecs(30))));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.Rows().front().Time, first.addSecs(30));
        QCOMPARE(changes, 2);
        // Anything else that differs is a row of its own: a text, an expression, the mode.
        THistoryRow typed = BinomialRow(5);
        typed.Shown.Params[1].Expression = QStringLiteral("3/10");
        QVERIFY(model.Add(typed));
        // A copy of the row before with only the mode changed, so the mode alone must be enough to
        // make a new row.
        THistoryRow classic = typed;
        classic.Classic = true;
        QVERIFY(model.Add(classic));
        // The row before the newest is not looked at.
        QVERIFY(model.Add(typed));
        // The rows are the plain one, the typed one, the classic one and the typed one again. The
        // last is equal to the row two places back, but only the newest is compared.
        QCOMPARE(model.rowCount(), 4);
    }

    void columnsAndLine_data() {
        QTest::addColumn<THistoryRow>("row");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("line");
        // None of the specs below sets a time, so this is the one MakeRow gives them by default.
        const QString time = QStringLiteral("2027-01-04 16:30:05");

        // Params has room for three numbers, but the binomial uses two. ParamTexts holds a text
        // for each one in use, and no third parameter may show in the cells.
        THistoryRowSpec binomial;
        binomial.Params = {20, 0.3L, 0};
        binomial.ParamTexts = {QStringLiteral("20"), QStringLiteral("0.3000000")};
        binomial.A = 5;
        binomial.AText = QStringLiteral("5");
        binomial.Answer = 0.41637082L;
        // The cells show the text kept with the row and do not format the number anew: the answer
        // 0.41637082 appears as 0.4163708.
        binomial.AnswerText = QStringLiteral("0.4163708");
        QTest::newRow("binomial, a probability")
            << MakeRow(binomial)
            << QStringList{time,
                           QStringLiteral("Binomial Distribution"),
                           QStringLiteral("n = 20, p = 0.3000000"),
                           QStringLiteral("P(X \u2264 5)"),
                           QStringLiteral("0.4163708"),
                           QStringLiteral("Exact values")}
            << time + QStringLiteral("  Binomial Distribution n = 20, p = 0.3000000: P(X \u2264 "
                                     "5) = 0.4163708 (Exact values)");

        // With Bound set the roles change: A holds the given probability 0.975 and Answer the
        // bound that was found. The question therefore reads P(X ≤ A) = 0.9750000, the answer
        // names the bound, and the line joins the two with "for".
        THistoryRowSpec inverse;
        inverse.Distribution = "normal";
        inverse.Bound = true;
        inverse.Params = {0, 1, 0};
        inverse.ParamTexts = {QStringLiteral("0.0000000"), QStringLiteral("1.0000000")};
        inverse.A = 0.975L;
        inverse.AText = QStringLiteral("0.9750000");
        inverse.Answer = 1.959964L;
        inverse.AnswerText = QStringLiteral("1.9599640");
        inverse.Classic = true;
        QTest::newRow("inverse normal, one bound")
            << MakeRow(inverse)
            << QStringList{time,
                           QStringLiteral("Inverse Normal Distribution"),
                           QStringLiteral("\u03bc = 0.0000000, \u03c3 = 1.0000000"),
                           QStringLiteral("P(X \u2264 A) = 0.9750000"),
                           QStringLiteral("A = 1.9599640"),
                           QStringLiteral("Classic formulas")}
            << time + QStringLiteral("  Inverse Normal Distribution \u03bc = 0.0000000, \u03c3 = "
                                     "1.0000000: P(X \u2264 A) = 0.9750000 for A = 1.9599640 "
                                     "(Classic formulas)");

        // With two bounds and one of them fixed, A still holds the probability, and B holds the
        // value of the fixed end whichever end that is. So B = -1 is shown in the place of the
        // lower bound, and the answer is called B.
        THistoryRowSpec fixedA = inverse;
        fixedA.Range = rtLeLe;
        fixedA.FixEnd = feFixA;
        fixedA.B = -1;
        fixedA.BText = QStringLiteral("-1.0000000");
        fixedA.Classic = false;
        QTest::newRow("inverse normal, A fixed")
            << MakeRow(fixedA)
            << QStringList{time,
                           QStringLiteral("Inverse Normal Distribution"),
                           QStringLiteral("\u03bc = 0.0000000, \u03c3 = 1.0000000"),
                           QStringLiteral("P(-1.0000000 \u2264 X \u2264 B) = 0.9750000"),
                           QStringLiteral("B = 1.9599640"),
                           QStringLiteral("Exact values")}
            << time + QStringLiteral("  Inverse Normal Distribution \u03bc = 0.0000000, \u03c3 = "
                                     "1.0000000: P(-1.0000000 \u2264 X \u2264 B) = 0.9750000 for "
                                     "B = 1.9599640 (Exact values)");

        // The same numbers with the other end fixed: -1 moves to the upper place and the answer is
        // called A. The range also changes both signs from ≤ to <.
        THistoryRowSpec fixedB = fixedA;
        fixedB.Range = rtLtLt;
        fixedB.FixEnd = feFixB;
        QTest::newRow("inverse normal, B fixed")
            << MakeRow(fixedB)
            << QStringList{time,
                           QStringLiteral("Inverse Normal Distribution"),
                           QStringLiteral("\u03bc = 0.0000000, \u03c3 = 1.0000000"),
                           QStringLiteral("P(A < X < -1.0000000) = 0.9750000"),
                           QStringLiteral("A = 1.9599640"),
                           QStringLiteral("Exact values")}
            << time + QStringLiteral("  Inverse Normal Distribution \u03bc = 0.0000000, \u03c3 = "
                                     "1.0000000: P(A < X < -1.0000000) = 0.9750000 for A = "
                                     "1.9599640 (Exact values)");

        // A range outside two bounds: A and B are both real bounds here, the answer is a
        // probability, and each side has its own sign, < on the left and ≥ on the right.
        THistoryRowSpec poisson;
        poisson.Distribution = "poisson";
        poisson.Params = {2.5L, 0, 0};
        poisson.ParamTexts = {QStringLiteral("2.5000000")};
        poisson.Range = rtOutLtGe;
        poisson.A = 1;
        poisson.AText = QStringLiteral("1");
        poisson.B = 3;
        poisson.BText = QStringLiteral("3");
        poisson.Answer = 0.5381;
        poisson.AnswerText = QStringLiteral("0.5381000");
        QTest::newRow("poisson, outside two bounds")
            << MakeRow(poisson)
            << QStringList{time,
                           QStringLiteral("Poisson Distribution"),
                           QStringLiteral("\u03bc = 2.5000000"),
                           QStringLiteral("P(X < 1 or X \u2265 3)"),
                           QStringLiteral("0.5381000"),
                           QStringLiteral("Exact values")}
            << time + QStringLiteral("  Poisson Distribution \u03bc = 2.5000000: P(X < 1 or X "
                                     "\u2265 3) = 0.5381000 (Exact values)");

        // An expression typed for a parameter stands before its value, as in p = 3/10 = 0.3000000.
        // One typed for a bound follows the question in its cell, but in the full line it comes
        // after the answer.
        THistoryRow typed = MakeRow(binomial);
        typed.Shown.Params[1].Expression = QStringLiteral("3/10");
        typed.Shown.A.Expression = QStringLiteral("2+3");
        QTest::newRow("expressions typed")
            << typed
            << QStringList{time,
                           QStringLiteral("Binomial Distribution"),
                           QStringLiteral("n = 20, p = 3/10 = 0.3000000"),
                           QStringLiteral("P(X \u2264 5), A = 2+3"),
                           QStringLiteral("0.4163708"),
                           QStringLiteral("Exact values")}
            << time + QStringLiteral("  Binomial Distribution n = 20, p = 3/10 = 0.3000000: P(X "
                                     "\u2264 5) = 0.4163708, A = 2+3 (Exact values)");

        THistoryRowSpec t;
        t.Distribution = "t";
        t.Params = {5, 0, 0};
        t.ParamTexts = {QStringLiteral("5.0000000")};
        t.Range = rtGt;
        t.A = 2.015L;
        t.AText = QStringLiteral("2.0150000");
        t.Answer = 0.05;
        t.AnswerText = QStringLiteral("0.0500000");
        QTest::newRow("a row without classic formulas")
            << MakeRow(t)
            << QStringList{time,
                           QStringLiteral("Student t Distribution"),
                           QStringLiteral("\u03bd = 5.0000000"),
                           QStringLiteral("P(X > 2.0150000)"),
                           QStringLiteral("0.0500000"),
                           QStringLiteral("Exact values")}
            << time + QStringLiteral("  Student t Distribution \u03bd = 5.0000000: P(X > "
                                     "2.0150000) = 0.0500000 (Exact values)");
    }

    void columnsAndLine() {
        QFETCH(THistoryRow, row);
        QFETCH(QStringList, cells);
        QFETCH(QString, line);
        THistoryModel model;
        model.Add(row);
        // A column added to the model without a cell in the table fails here, since the loop below
        // visits only the expected cells.
        QCOMPARE(model.columnCount(), cells.size());
        for (int column = 0; column < cells.size(); ++column)
            QCOMPARE(model.data(model.index(0, column)).toString(), cells.at(column));
        QCOMPARE(HistoryLine(row), line);
        // The tooltip carries the whole line, so a reader sees the row in full even where columns
        // are cut short.
        QCOMPARE(model.data(model.index(0, 0), Qt::ToolTipRole).toString(), line);
        // Each line ends with a line break, the last one included.
        QCOMPARE(HistoryText({row, row}), line + QLatin1Char('\n') + line + QLatin1Char('\n'));
    }

    void headersNameTheColumns() {
        THistoryModel model;
        QStringList titles;
        for (int column = 0; column < model.columnCount(); ++column)
            titles << model.headerData(column, Qt::Horizontal).toString();
        // The parentheses round the list keep its commas from being taken for separate arguments
        // of the macro.
        QCOMPARE(titles,
                 (QStringList{"Time", "Distribution", "Parameters", "Question", "Answer", "Mode"}));
    }

    void fullNumberText_data() {
        QTest::addColumn<Extended>("value");
        QTest::addColumn<QString>("text");
        // The shortest texts that read back as the value (checked against mpmath at 64 bits:
        // 1/3 is 0.333333333333333333342368..., 19 digits are not enough).
        QTest::newRow("0.3") << 0.3L << "0.3";
        QTest::newRow("-2.5") << -2.5L << "-2.5";
        QTest::newRow("one third") << 1.0L / 3 << "0.33333333333333333334";
        // Far below the range of a double. A detour through double anywhere would turn it into 0.
        QTest::newRow("tiny") << 1e-4000L << "1e-4000";
        // One digit is enough to read this value back, and the text is then given with an
        // exponent, not with its zeros written out.
        QTest::newRow("whole") << 1000000.0L << "1e+06";
        QTest::newRow("zero") << 0.0L << "0";
        QTest::newRow("infinity") << std::numeric_limits<Extended>::infinity() << "inf";
        QTest::newRow("minus infinity") << -std::numeric_limits<Extended>::infinity() << "-inf";
    }

    void fullNumberText() {
        QFETCH(Extended, value);
        QFETCH(QString, text);
        QCOMPARE(FullNumberText(value), text);
        // The other half of the rule: the short text must give back the very value, the infinities
        // included.
        QCOMPARE(*ReadFullNumber(text), value);
    }

    void fullNumbersReadBackExactly() {
        // Whatever the locale says: these texts are the file's and the CSV's.
        SetFormatSettings([] {
            TFormatSettings s;
            s.DecimalSeparator = QLatin1Char(',');
            return s;
        }());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // setlocale changes nothing where this locale is not installed. The program's own format
        // and Qt's locale use the comma even then.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        // Values at the edges of the type: the largest, the smallest normal and the smallest of
        // all, besides fractions without a finite binary form and a whole number too long for 64
        // bits.
        const Extended values[] = {LDBL_MAX,
                                   LDBL_MIN,
                                   std::numeric_limits<Extended>::denorm_min(),
                                   -LDBL_EPSILON,
                                   1.0L / 7,
                                   0.1L,
                                   123456789012345678901234.0L,
                                   3.6558935e-350L};
        for (const Extended value : values) {
            const QString text = FullNumberText(value);
            QVERIFY2(!text.contains(QLatin1Char(',')), qPrintable(text));
            QCOMPARE(*ReadFullNumber(text), value);
            // Read a second time by the C library, so that a mistake shared by the program's
            // writer and its reader would still show.
            QCOMPARE(CNumber(text), value);
        }
        // NaN is not equal even to itself, so it cannot stand in the list above and is checked
        // with isnan.
        QVERIFY(std::isnan(*ReadFullNumber(FullNumberText(std::nan("")))));
        // The text as a whole has to be a decimal number. strtold alone would be more lenient: it
        // skips a leading blank, reads 0x10 as 16 and takes 1.5 from 1.5.2.
        for (const char *text : {"", "0,3", "1e", "abc", " 1", "1 ", "0x10", "1.5.2", "\u00b51"})
            QVERIFY2(!ReadFullNumber(QString::fromUtf8(text)), text);
    }

    void csvQuotesAndKeepsEveryDigit_data() {
        QTest::addColumn<bool>("decimalComma");
        QTest::newRow("C") << false;
        QTest::newRow("de_DE") << true;
    }

    // The same file is expected in both rows: number format and locales may not change a single
    // character of it.
    void csvQuotesAndKeepsEveryDigit() {
        QFETCH(bool, decimalComma);
        if (decimalComma) {
            TFormatSettings german;
            german.DecimalSeparator = QLatin1Char(',');
            german.ThousandSeparator = QLatin1Char('.');
            SetFormatSettings(german);
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            std::setlocale(LC_ALL, "de_DE.UTF-8");
        }
        THistoryRowSpec spec;
        spec.Params = {20, 1.0L / 6, 0};
        // The shown texts carry a decimal comma in both rows. The parameters column must not use
        // them: it gives 1/6 with all its digits, written from Params.
        spec.ParamTexts = {QStringLiteral("20"), QStringLiteral("0,1666667")};
        spec.A = 5;
        spec.AText = QStringLiteral("5");
        spec.Answer = 0.89824210281193786L;
        spec.AnswerText = QStringLiteral("0,8982421");
        spec.Time = QDateTime(QDate(2027, 1, 4), QTime(16, 30, 5), QTimeZone(3600));
        THistoryRow typed = MakeRow(spec);
        // Texts with the characters CSV must quote.
        typed.Shown.Params[1].Expression = QStringLiteral("1/6, \"a die\"\nline two");
        typed.Shown.A.Expression = QStringLiteral("2+3");

        // A question for a bound: A = 0.4 is the probability and B = 130 the fixed upper end. In
        // the file the column A must therefore stay empty, 0.4 goes to the probability column, and
        // the question calls the unknown end x.
        THistoryRowSpec bound;
        bound.Distribution = "normal";
        bound.Bound = true;
        bound.Params = {100, 15, 0};
        bound.ParamTexts = {QStringLiteral("100"), QStringLiteral("15")};
        bound.Range = rtLeLe;
        bound.FixEnd = feFixB;
        bound.A = 0.4L;
        bound.AText = QStringLiteral("0.4");
        bound.B = 130;
        bound.BText = QStringLiteral("130");
        bound.Answer = 1e-4000L;
        bound.AnswerText = QStringLiteral("1e-4000");
        bound.Classic = true;
        // Given in UTC, unlike the first row. The file writes local time with its offset, so 15:00
        // must come out as 16:00 with +01:00.
        bound.Time = QDateTime(QDate(2027, 1, 4), QTime(15, 0), Qt::UTC);

        bool crLfOnly = false;
        const QString csv = HistoryCsv({typed, MakeRow(bound)});
        const QList<QStringList> records = ReadCsv(csv, crLfOnly);
        QVERIFY(crLfOnly);
        // The header and two rows. The line break inside the typed expression is quoted and may
        // not start a fourth record.
        QCOMPARE(records.size(), 3);
        QCOMPARE(records.at(0),
                 (QStringList{"time", "distribution", "caption", "parameters", "question", "A", "B",
                              "probability", "answer", "shown answer", "mode", "expressions"}));
        // With one bound there is no B and no given probability, so both columns are empty. The
        // shown answer keeps its comma, as it repeats what the user saw; the answer before it has
        // every digit and a point.
        QCOMPARE(records.at(1),
                 (QStringList{"2027-01-04T16:30:05+01:00", "binomial", "Binomial Distribution",
                              "n=20 p=" + FullNumberText(1.0L / 6), "P(X<=5)", "5", "", "",
                              FullNumberText(spec.Answer), "0,8982421", "exact",
                              "p=1/6, \"a die\"\nline two; A=2+3"}));
        QCOMPARE(CNumber(records.at(1).at(8)), spec.Answer);
        // Takes what follows "p=" in "n=20 p=0.1666..." and reads it with the C library, so the
        // digits themselves are checked and not only their likeness to FullNumberText.
        QCOMPARE(CNumber(records.at(1).at(3).section(QLatin1String("p="), 1)), 1.0L / 6);
        QCOMPARE(records.at(2),
                 (QStringList{"2027-01-04T16:00:00+01:00", "normal", "Inverse Normal Distribution",
                              "mean=100 sd=15", "P(x<=X<=130)=0.4", "", "130", "0.4", "1e-4000",
                              "1e-4000", "classic", ""}));
        // No decimal comma leaks into a number of the file.
        for (const QStringList &record : records.mid(1))
            for (const int column : {3, 4, 5, 6, 7, 8})
                QVERIFY2(!record.at(column).contains(QLatin1Char(',')),
                         qPrintable(record.at(column)));
    }

    void storeKeepsRowsAcrossARestart() {
        QTemporaryDir folder;
        // The folder "data" does not exist yet, so saving has to create it.
        const QString name = folder.filePath(QStringLiteral("data/history.json"));
        std::vector<THistoryRow> rows;
        // The 250 milliseconds make sure that times come back whole and not cut to the second.
        for (int k = 0; k < 3; ++k)
            rows.push_back(BinomialRow(k, QDateTime(QDate(2027, 1, 4), QTime(10, k, 0, 250))));
        THistoryRow typed = rows.front();
        // Quotes inside an expression have to be escaped in JSON and come back unchanged.
        typed.Shown.Params[1].Expression = QStringLiteral("\"3/10\"");
        typed.Answer = 1.0L / 3;
        rows.push_back(typed);
        {
            // Load finds no file here. That is the normal state of a first start and must bring no
            // message. The block ends this store before the next one opens, so the rows can only
            // come from the file.
            THistoryStore store(name);
            QVERIFY(!store.Load().Message);
            QVERIFY(!store.Save(rows));
        }
        THistoryStore again(name);
        const THistoryStore::TLoaded loaded = again.Load();
        QVERIFY(!loaded.Message);
        QVERIFY(SameRows(loaded.Rows, rows));
        QCOMPARE(loaded.Rows.back().Answer, 1.0L / 3);
        // The file names its distributions, not their places in the table.
        const QByteArray bytes = FileBytes(name);
        // Checked as bytes, not through JSON, so the name and the spelling without blanks are part
        // of what is fixed here.
        QVERIFY(bytes.contains("\"distribution\":\"binomial\""));
        QVERIFY(bytes.contains("\"version\":1"));
        // A thousand rows at most come back from a longer file.
        std::vector<THistoryRow> many;
        for (int k = 0; k < MaxHistoryRows + 2; ++k)
            many.push_back(BinomialRow(k));
        // Written straight to the file, past the model and its cap, so that the limit applied by
        // Load is the one tested.
        WriteBytes(name, HistoryJson(many));
        QCOMPARE(int(THistoryStore(name).Load().Rows.size()), MaxHistoryRows);
    }

    void unwritableFileIsToldOnce_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file in the folder's place") << "file"
                                                      << "is a file, not a folder";
        // The super-user writes wherever it likes: only the file stands in its way.
        if (geteuid() != 0)
            QTest::newRow("a folder without the right to write") << "read-only"
                                                                 << "denied";
    }

    // Puts an obstacle in the way of the file, saves twice, removes the obstacle and saves again.
    // The first failure must be told with file and reason, the second must stay silent, and the
    // last save must succeed.
    void unwritableFileIsToldOnce() {
        QFETCH(QString, obstacle);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString data = folder.filePath(QStringLiteral("data"));
        if (obstacle == QLatin1String("file")) {
            WriteBytes(data, "not a folder");
        } else {
            QVERIFY(QDir().mkpath(data));
            QVERIFY(QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        const QString name = data + QStringLiteral("/history.json");
        THistoryStore store(name);
        // The file does not exist in either case, so loading has nothing to report. The trouble
        // shows only when something is to be written.
        QVERIFY(!store.Load().Message);
        const std::optional<QString> told = store.Save({BinomialRow(1)});
        QVERIFY(told);
        QVERIFY2(told->contains(QDir::toNativeSeparators(name)), qPrintable(*told));
        QVERIFY2(told->contains(reason, Qt::CaseInsensitive), qPrintable(*told));
        // Empty although nothing could be written: no message from Save does not mean that the
        // rows are on disk.
        QVERIFY(!store.Save({BinomialRow(2), BinomialRow(1)}));
        // Once the way is free, the next change writes every row of the run.
        if (obstacle == QLatin1String("file"))
            QVERIFY(QFile::remove(data));
        else
            QVERIFY(QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner));
        const std::vector<THistoryRow> rows = {BinomialRow(3), BinomialRow(2), BinomialRow(1)};
        QVERIFY(!store.Save(rows));
        QVERIFY(SameRows(THistoryStore(name).Load().Rows, rows));
    }

    void damagedFileIsKeptAside_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no JSON") << QByteArray("{\"format\": \"ZEVIRA history\", oops")
                                 << "cannot be read at byte";
        // An empty file counts as damaged, unlike a missing one, which is a normal first start.
        QTest::newRow("empty") << QByteArray() << "cannot be read at byte";
        QTest::newRow("another file") << QByteArray("{\"rows\": []}") << "no history";
        QTest::newRow("version 0")
            << QByteArray("{\"format\": \"ZEVIRA history\", \"version\": 0, \"rows\": []}")
            << "version";
        QTest::newRow("version a text")
            << QByteArray("{\"format\": \"ZEVIRA history\", \"version\": \"1\", \"rows\": []}")
            << "version";
        QTest::newRow("no rows")
            << QByteArray("{\"format\": \"ZEVIRA history\", \"version\": 1, \"rows\": 5}")
            << "rows";
        QTest::newRow("an unknown distribution")
            << OneRowFile(QStringLiteral("distribution"), QStringLiteral("zeta"))
            << "row 1: it names the distribution \"zeta\"";
        // The ranges are numbered from 0, so thirteen of them end at 12 and 13 is the first number
        // that is not allowed.
        QTest::newRow("a range beyond the thirteen")
            << OneRowFile(QStringLiteral("range"), 13) << "row 1: its range";
        // JSON does not tell whole numbers from others, so 2.5 must be refused and not cut to the
        // valid range 2.
        QTest::newRow("a half range")
            << OneRowFile(QStringLiteral("range"), 2.5) << "row 1: its range";
        QTest::newRow("a fixed end C")
            << OneRowFile(QStringLiteral("fixEnd"), QStringLiteral("C")) << "row 1: its fixed end";
        // Bounds are stored as texts with a decimal point, in the same form ReadFullNumber takes,
        // and the comma makes this one unreadable.
        QTest::newRow("a bound with a decimal comma")
            << OneRowFile(QStringLiteral("A"),
                          QJsonObject{{QStringLiteral("value"), QStringLiteral("0,5")}})
            << "row 1: its bounds";
        QTest::newRow("a parameter missing")
            << OneRowFile(QStringLiteral("parameters"), QJsonObject()) << "row 1: its parameter n";
        QTest::newRow("no time") << OneRowFile(QStringLiteral("time"), QStringLiteral("noon"))
                                 << "row 1: its time";
        // Written again in UTC it would be no time the file can hold.
        QTest::newRow("a time beyond the year 9999")
            << OneRowFile(QStringLiteral("time"), QStringLiteral("9999-12-31T23:30:00.000-01:00"))
            << "row 1: its time";
        // Only true or false is a mode. The number 0 must not be taken for false.
        QTest::newRow("a mode as a number")
            << OneRowFile(QStringLiteral("classic"), 0) << "row 1: its mode";
        // A default QJsonValue is null, so the key is still in the file but holds no answer.
        QTest::newRow("an answer missing")
            << OneRowFile(QStringLiteral("answer"), QJsonValue()) << "row 1: its answer";
    }

    void damagedFileIsKeptAside() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("history.json"));
        WriteBytes(name, bytes);
        THistoryStore store(name);
        const THistoryStore::TLoaded loaded = store.Load();
        QVERIFY(loaded.Rows.empty());
        QVERIFY(loaded.Message);
        QVERIFY2(loaded.Message->contains(problem), qPrintable(*loaded.Message));
        QVERIFY2(loaded.Message->contains(QDir::toNativeSeparators(name)),
                 qPrintable(*loaded.Message));
        // Kept whole under a name of its own, which the message gives.
        const QStringList aside =
            QDir(folder.path()).entryList({QStringLiteral("history.json.damaged-*")});
        // Also stands for the row with empty bytes, where the comparison of contents below could
        // not tell an empty file from a missing one.
        QCOMPARE(aside.size(), 1);
        // The name carries the time of the run, which cannot be known beforehand, so only its form
        // is checked: eight digits for the date and six for the time.
        QVERIFY(QRegularExpression(QStringLiteral(R"(^history\.json\.damaged-\d{8}-\d{6}$)"))
                    .match(aside.first())
                    .hasMatch());
        QVERIFY2(loaded.Message->contains(aside.first()), qPrintable(*loaded.Message));
        QCOMPARE(FileBytes(folder.filePath(aside.first())), bytes);
        // A new history begins in the file's place.
        QVERIFY(!QFileInfo::exists(name));
        // With the damaged file out of the way the same store may write again. Where the file had
        // to stay in place, as in the next test, it must not.
        QVERIFY(!store.Save({BinomialRow(1)}));
        const THistoryStore::TLoaded again = THistoryStore(name).Load();
        QVERIFY(!again.Message);
        QCOMPARE(int(again.Rows.size()), 1);
    }

    void damagedFileThatCannotBeRenamedIsLeftAlone() {
        // Only a folder without the right to write keeps the file from being renamed, and the
        // super-user has that right everywhere.
        if (geteuid() == 0)
            QSKIP("the super-user renames in any folder");
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("history.json"));
        WriteBytes(name, "damaged");
        // Renaming needs the right to write in the folder, not on the file. The file itself could
        // still be written, so it stays whole only if the store leaves it alone.
        QVERIFY(
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        THistoryStore store(name);
        const THistoryStore::TLoaded loaded = store.Load();
        QVERIFY(loaded.Message);
        QVERIFY2(loaded.Message->contains(QStringLiteral("could not be renamed")),
                 qPrintable(*loaded.Message));
        // No second message, although these rows are not kept. The comparison below shows that the
        // file was left as it was.
        QVERIFY(!store.Save({BinomialRow(1)}));
        // The right is given back before the last checks, since without it the temporary folder
        // could not be emptied and removed.
        QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner |
                                                         QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner));
        QCOMPARE(FileBytes(name), QByteArray("damaged"));
        // The damaged file and nothing else: no renamed copy and no leftovers of an attempt to
        // write.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    }

    // Two files damaged within the same second would get the same name, and the second would
    // replace the first. A number is added for as long as the name is taken.
    void damagedNamesNeverMeet() {
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("history.json"));
        // The time is handed in, so the name is known exactly: 4 January 2027 at 15:30:00 becomes
        // 20270104-153000.
        const QDateTime time(QDate(2027, 1, 4), QTime(15, 30));
        const QString first = DamagedFileName(name, time);
        QCOMPARE(first, name + QStringLiteral(".damaged-20270104-153000"));
        WriteBytes(first, "one");
        QCOMPARE(DamagedFileName(name, time), first + QStringLiteral("-2"));
        // The number goes up only when the file with the previous one exists, so each name is
        // filled before the next is asked for.
        WriteBytes(first + QStringLiteral("-2"), "two");
        QCOMPARE(DamagedFileName(name, time), first + QStringLiteral("-3"));
    }

    void fileOfANewerVersionIsLeftAlone() {
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("history.json"));
        // The row holds nothing this version understands. The message must still be about the
        // version, so that has to be judged before the rows are read.
        const QByteArray newer("{\"format\": \"ZEVIRA history\", \"version\": 2, \"rows\": "
                               "[{\"what\": \"we cannot know\"}]}");
        WriteBytes(name, newer);
        THistoryStore store(name);
        const THistoryStore::TLoaded loaded = store.Load();
        QVERIFY(loaded.Rows.empty());
        QVERIFY(loaded.Message);
        QVERIFY2(loaded.Message->contains(QStringLiteral("newer version")),
                 qPrintable(*loaded.Message));
        QVERIFY(loaded.Message->contains(QDir::toNativeSeparators(name)));
        // Nothing of this run is written over it, and nothing more is said.
        QVERIFY(!store.Save({BinomialRow(1)}));
        QCOMPARE(FileBytes(name), newer);
        // A newer file is not damaged: it must not be renamed either, so it stays the only file in
        // the folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    }

    void unreadableFileIsLeftAlone() {
        QTemporaryDir folder;
        // A folder where the file should be: nobody can read it as a file, not even the
        // super-user.
        const QString name = folder.filePath(QStringLiteral("history.json"));
        // The inner folder gives the last check something to look for. It shows that the folder
        // was neither moved aside nor replaced by a file.
        QVERIFY(QDir().mkpath(name + QStringLiteral("/inside")));
        THistoryStore store(name);
        const THistoryStore::TLoaded loaded = store.Load();
        QVERIFY(loaded.Message);
        QVERIFY2(loaded.Message->contains(QStringLiteral("could not be read")),
                 qPrintable(*loaded.Message));
        QVERIFY(loaded.Message->contains(QStringLiteral("a folder of that name")));
        // After a failed read nothing may be written, since what stands under that name is not
        // known. The message was already given by Load, so Save stays silent.
        QVERIFY(!store.Save({BinomialRow(1)}));
        QVERIFY(QFileInfo(name + QStringLiteral("/inside")).isDir());
    }

    void theProgramsFileIsInItsDataFolder() {
        // Test mode is on for both sides, so this is Qt's folder for tests and not the user's data
        // folder.
        QCOMPARE(HistoryFileName(),
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                     QStringLiteral("/history.json"));
    }
};

// A QCoreApplication is enough, since models, texts and files need no window, and so the test runs
// without a display.
QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
