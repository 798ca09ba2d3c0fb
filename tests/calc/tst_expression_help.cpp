// The examples of the help page on arithmetic, run through the real zevira-calc: each gives the
// answer, or is refused with the error, that the page prints.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

QString Unescaped(QString html) {
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    html.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    // Last on purpose: "&amp;lt;" must come out as the text "&lt;", and replacing the ampersand
    // first would turn it into "<".
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html;
}

// Words as a shell splits them: at blanks, '...' kept whole.
QStringList ShellWords(const QString &line) {
    QStringList words;
    QString word;
    bool quoted = false;
    // Tells an empty quoted word from no word at all: '' still yields an empty argument, while a
    // run of blanks yields nothing. Quotes may also open inside a word, so a'b c'd is the single
    // word ab cd.
    bool any = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            any = true;
        } else if (c.isSpace() && !quoted) {
            if (any)
                words << word;
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    // The last word has no blank after it to end it.
    if (any)
        words << word;
    return words;
}

} // namespace

class TestExpressionHelp : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before examples(), which then runs once per row.
    void examples_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("expected");
        QFile page(QStringLiteral(ZEVIRA_HELP_FOLDER "/expressions.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        // [^<]* keeps each capture inside its own element, since a literal "<" is escaped in the
        // page. Capture 3, the class, decides whether a refusal is expected; the wording in
        // capture 2 is not compared with it.
        const QRegularExpression example(QStringLiteral(
            "<code class=\"calc\">zevira-calc ([^<]*)</code>\\s*(gives|is refused with)\\s*"
            "<code class=\"(answer|error)\">([^<]*)</code>"));
        int count = 0;
        for (auto it = example.globalMatch(html); it.hasNext(); ++count) {
            const QRegularExpressionMatch m = it.next();
            QTest::newRow(qPrintable(Unescaped(m.captured(1))))
                << ShellWords(Unescaped(m.captured(1))) << (m.captured(3) == "error")
                << Unescaped(m.captured(4));
        }
        // Without this floor, a change of the page's markup that stops the pattern matching would
        // leave few rows or none, and the test would still pass.
        QVERIFY(count >= 10);
    }
    void examples() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, refused);
        QFETCH(QString, expected);
        QProcess program;
        program.start(QStringLiteral(ZEVIRA_CALC_EXECUTABLE), arguments);
        // A program that reads its standard input then meets its end instead of waiting until the
        // timeout.
        program.closeWriteChannel();
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), refused ? 1 : 0);
        const QString out = QString::fromUtf8(
            refused ? program.readAllStandardError() : program.readAllStandardOutput());
        QCOMPARE(out, expected + QLatin1Char('\n'));
    }
};

// A core application without a GUI is enough for QProcess, so no display is needed.
QTEST_GUILESS_MAIN(TestExpressionHelp)
#include "tst_expression_help.moc"
