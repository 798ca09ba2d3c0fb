// The help as it is compiled: every example of every page gives, through the real zevira-calc,
// the answer the page prints (those answers come from mpmath, make_help_answers.py), and the
// distribution pages are the table's rows, one page each, no more and no fewer.

#include "VKMDistributions.h"
#include "VKMSheetQuestion.h"

#include <QHelpEngineCore>
#include <QHelpLink>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The text of a page's HTML as it reads.
QString Unescaped(QString html) {
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    html.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    html.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    // The ampersand is decoded last, so that text already decoded is not decoded again: "&amp;lt;"
    // ends as "&lt;", while the other order would turn it into "<".
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html;
}

// The same with the Greek letters the pages write as entities ("&nu;" is "ν").
QString WithLetters(QString html) {
    // Just these seven names are replaced. Other entities stay as written, so the result can still
    // be compared with text that went through toHtmlEscaped().
    const struct {
        const char *Entity;
        char16_t Letter;
    } letters[] = {{"&alpha;", 0x03B1},  {"&beta;", 0x03B2}, {"&theta;", 0x03B8},
                   {"&lambda;", 0x03BB}, {"&mu;", 0x03BC},   {"&nu;", 0x03BD},
                   {"&sigma;", 0x03C3}};
    for (const auto &letter : letters)
        html.replace(QLatin1String(letter.Entity), QString(QChar(letter.Letter)));
    return html;
}

// A command line split as a shell splits it: words at blanks, '…' kept whole.
QStringList ShellWords(const QString &line) {
    QStringList words;
    QString word;
    bool quoted = false;
    // True once the current word has begun, even if it holds no character yet. This keeps an empty
    // quoted word: a '' b gives three words, not two.
    bool any = false;
    for (const QChar c : line) {
        // A quote only switches the state and is dropped, so it may open in the middle of a word:
        // x='1 2' becomes the single word x=1 2.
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
    // The last word has no blank after it to end it, so it is added here.
    if (any)
        words << word;
    return words;
}

// One marked command of a page with what the page says it prints. Both texts are stored with their
// HTML entities decoded, ready to run and compare.
struct TExample {
    QString Page;
    QString Command;
    bool Refused = false; // the page shows the error text, not an answer
    QString Expected;
};

// Group 1 is the command, group 3 tells an answer from an error, and group 4 is the printed text.
// The \s+ lets an example wrap over lines. Since [^<]* stops at any tag, an example with markup
// inside its code does not match, and the count in initTestCase() then fails.
const QRegularExpression &ExamplePattern() {
    static const QRegularExpression pattern(
        QStringLiteral("<code class=\"calc\">([^<]*)</code>\\s+(gives|is\\s+refused\\s+with)\\s+"
                       "<code class=\"(answer|error)\">([^<]*)</code>"));
    return pattern;
}

// everyPageHasItsRow() undoes this name by cutting fixed lengths, so the prefix and the ending
// must change in both places.
QString PageOf(const TDistribution &row) {
    return QStringLiteral("dist-%1.html").arg(QString::fromUtf8(row.Name));
}

} // namespace

// Qt Test runs initTestCase() first and skips the rest if it fails, so the other tests can rely on
// m_pages and m_examples being filled. They only read them.
class TestHelpExamples : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void everyExampleGivesItsAnswer_data();
    void everyExampleGivesItsAnswer();
    void everyRowHasItsPage();
    void everyPageHasItsRow();
    void everyDistributionPageShowsEachKindOfQuestion();
    void theListFollowsTheTable();

private:
    QString Html(const QString &page) const;

    // Declared before m_engine so that it is destroyed after it: the engine's collection file lies
    // in this folder and must be let go before the folder is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<QHelpEngineCore> m_engine;
    QString m_namespace;
    QMap<QString, QUrl> m_pages; // file name -> its URL in the help file
    QList<TExample> m_examples;
};

void TestHelpExamples::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_engine = std::make_unique<QHelpEngineCore>(m_dir.filePath(QStringLiteral("examples.qhc")));
    // Registering the help file writes to the collection, so the engine has to be writable before
    // that call.
    m_engine->setReadOnly(false);
    QVERIFY(m_engine->setupData());
    QVERIFY2(m_engine->registerDocumentation(QStringLiteral(ZEVIRA_HELP_FILE)),
             qPrintable(m_engine->error()));
    m_namespace = QHelpEngineCore::namespaceName(QStringLiteral(ZEVIRA_HELP_FILE));
    for (const QUrl &url : m_engine->files(m_namespace, QString(), QStringLiteral("html")))
        m_pages.insert(url.fileName(), url);
    // A nearly empty help file would let the loops below pass with little to check; this stops it
    // early.
    QVERIFY(m_pages.size() > 20);

    for (auto page = m_pages.cbegin(); page != m_pages.cend(); ++page) {
        const QString html = Html(page.key());
        QVERIFY2(!html.contains(QStringLiteral("<!-- generated:")), qPrintable(page.key()));
        // Every command a page marks is an example with the answer it gives.
        const int marked = int(html.count(QStringLiteral("<code class=\"calc\">")));
        // The examples found before this page, so the difference after the loop is this page's
        // share: with 40 before and 5 marked commands, 45 must be there afterwards.
        const int before = int(m_examples.size());
        for (auto match = ExamplePattern().globalMatch(html); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            m_examples.append({page.key(), Unescaped(m.captured(1)),
                               m.captured(3) == QLatin1String("error"), Unescaped(m.captured(4))});
        }
        QVERIFY2(int(m_examples.size()) - before == marked, qPrintable(page.key()));
    }
    // Three per row is the least that can cover the three kinds of question. This is only the
    // total; everyDistributionPageShowsEachKindOfQuestion() checks each page.
    QVERIFY(m_examples.size() >= 3 * int(Distributions().size()));
}

QString TestHelpExamples::Html(const QString &page) const {
    // An unknown page gives an empty URL here, not a failure, which is why everyRowHasItsPage()
    // looks in m_pages first.
    return QString::fromUtf8(m_engine->fileData(m_pages.value(page)));
}

void TestHelpExamples::everyExampleGivesItsAnswer_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("expected");
    for (const TExample &example : m_examples)
        QTest::newRow(qPrintable(example.Page + QLatin1String(": ") + example.Command))
            << example.Command << example.Refused << example.Expected;
}

void TestHelpExamples::everyExampleGivesItsAnswer() {
    QFETCH(QString, command);
    QFETCH(bool, refused);
    QFETCH(QString, expected);

    QStringList words = ShellWords(command);
    QCOMPARE(words.takeFirst(), QStringLiteral("zevira-calc"));
    QProcess calc;
    // The words go to the program as a list with no shell between, so characters such as < and (
    // in a command reach it unchanged.
    calc.start(QStringLiteral(ZEVIRA_CALC_EXECUTABLE), words);
    // This is also false when the program could not be started, so a wrong path fails here.
    QVERIFY(calc.waitForFinished(30000));
    QCOMPARE(calc.exitStatus(), QProcess::NormalExit);
    const QString out = QString::fromUtf8(calc.readAllStandardOutput()).trimmed();
    const QString err = QString::fromUtf8(calc.readAllStandardError()).trimmed();
    if (refused) {
        // A refusal means exit code 1, the message on the error stream and nothing on standard
        // output.
        QCOMPARE(calc.exitCode(), 1);
        QCOMPARE(err, expected);
        QVERIFY(out.isEmpty());
    } else {
        QVERIFY2(calc.exitCode() == 0, qPrintable(err));
        QCOMPARE(out, expected);
    }
}

void TestHelpExamples::everyRowHasItsPage() {
    for (const TDistribution &row : Distributions()) {
        const QString page = PageOf(row);
        QVERIFY2(m_pages.contains(page), qPrintable(page));
        const QString html = Html(page);
        const QString caption = QString::fromUtf8(row.Caption).toHtmlEscaped();
        QVERIFY2(html.contains(QStringLiteral("<title>%1</title>").arg(caption)), qPrintable(page));
        QVERIFY2(html.contains(QStringLiteral("<h1>%1</h1>").arg(caption)), qPrintable(page));
        // Its parameters as the table names them, and its place in the index.
        for (const TParameter &param : row.Parameters)
            QVERIFY2(html.contains(QStringLiteral("<code>%1=</code>")
                                       .arg(QString::fromUtf8(param.Name).toHtmlEscaped())),
                     qPrintable(page + QLatin1Char(' ') + QString::fromUtf8(param.Name)));
        QVERIFY2(html.contains(QString::fromUtf8(row.Support).toHtmlEscaped()), qPrintable(page));
        // The written part on the sheet names each field by the caption the sheet gives it: the
        // caption without its colon, its symbol codes shown as the letters.
        const QString written = WithLetters(html.mid(html.indexOf(QStringLiteral("id=\"sheet\""))));
        for (const TParameter &param : row.Parameters) {
            QString field = QString::fromUtf8(param.Sheet.Caption);
            field.replace(QLatin1String("^m"), QStringLiteral("\u03bc"));
            field.replace(QLatin1String("^s"), QStringLiteral("\u03c3"));
            // The blanks go first so that the colon is the last character for chop(), which
            // removes whatever stands there. The second trim takes a blank before the colon: "Mean
            // ^m :" becomes "Mean μ :", then "Mean μ".
            field = field.trimmed();
            field.chop(1);
            field = field.trimmed();
            QVERIFY2(written.contains(QStringLiteral("<b>%1</b>").arg(field.toHtmlEscaped())),
                     qPrintable(page + QLatin1Char(' ') + field));
        }
        // The parts every distribution's page has.
        for (const char *part : {"parameters", "moments", "sheet", "command", "examples"})
            QVERIFY2(html.contains(QStringLiteral("<h2 id=\"%1\">").arg(QLatin1String(part))),
                     qPrintable(page + QLatin1Char(' ') + QLatin1String(part)));
        const QList<QHelpLink> links =
            m_engine->documentsForKeyword(QString::fromUtf8(row.Caption));
        QVERIFY2(!links.isEmpty(), qPrintable(page));
        QCOMPARE(links.first().url.fileName(), page);
        // An empty BoundEntry means the row has no second index entry. The pointer itself is read,
        // so it must not be null.
        if (*row.BoundEntry) {
            const QList<QHelpLink> bound =
                m_engine->documentsForKeyword(QString::fromUtf8(row.BoundEntry));
            QVERIFY2(!bound.isEmpty(), row.BoundEntry);
            QCOMPARE(bound.first().url.fileName(), page);
            QCOMPARE(bound.first().url.fragment(), QStringLiteral("bound"));
            QVERIFY(html.contains(QStringLiteral("id=\"bound\"")));
        }
    }
}

void TestHelpExamples::everyPageHasItsRow() {
    int pages = 0;
    for (const QString &page : m_pages.keys()) {
        if (!page.startsWith(QLatin1String("dist-")))
            continue;
        ++pages;
        // Five characters go from each end, "dist-" and ".html": "dist-abc.html" gives "abc".
        const QString name = page.mid(5).chopped(5);
        QVERIFY2(FindDistribution(name.toStdString()), qPrintable(page));
    }
    // Each page counted has a row by now, so a differing count means a row without a page or two
    // pages for one row.
    QCOMPARE(pages, int(Distributions().size()));
}

void TestHelpExamples::everyDistributionPageShowsEachKindOfQuestion() {
    for (const TDistribution &row : Distributions()) {
        bool probability = false;
        bool bound = false;
        bool moments = false;
        for (const TExample &example : m_examples) {
            // Refused examples do not count towards the three kinds.
            if (example.Page != PageOf(row) || example.Refused)
                continue;
            const QStringList words = ShellWords(example.Command);
            // Its own distribution: the first word after the options.
            QString name;
            // The value of --decimals is skipped with it, so in "zevira-calc --decimals 4 abc" the
            // index goes from 1 past 2 to 3 and finds "abc". Any other option is taken to have no
            // value.
            for (int i = 1; i < words.size() && name.isEmpty(); ++i)
                if (words[i] == QLatin1String("--decimals"))
                    ++i;
                else if (!words[i].startsWith(QLatin1String("--")))
                    name = words[i];
            QCOMPARE(name, QString::fromUtf8(row.Name));
            // The order matters: --moments decides first, then a last word with ")=", where a
            // probability is given and the bound is asked. What is left counts as a probability
            // question.
            if (words.contains(QStringLiteral("--moments")))
                moments = true;
            else if (words.last().contains(QLatin1String(")=")))
                bound = true;
            else
                probability = true;
        }
        QVERIFY2(probability && bound && moments, row.Name);
    }
}

void TestHelpExamples::theListFollowsTheTable() {
    const QString html = Html(QStringLiteral("distributions.html"));
    int at = 0;
    for (const TDistribution &row : Distributions()) {
        const QString link = QStringLiteral("<a href=\"%1\">").arg(PageOf(row));
        QVERIFY2(html.contains(link), qPrintable(link));
        if (row.Classic) {
            // The rows with classic formulas come first, in the table's order.
            const int found = html.indexOf(link);
            // Each classic link must stand further down than the one before, which proves the
            // order and not just the presence.
            QVERIFY2(found > at, row.Name);
            at = found;
        }
    }
    const int continuous =
        html.indexOf(QStringLiteral("id=\"group-%1\"><b>Continuous</b>").arg(int(egContinuous)));
    const int discrete =
        html.indexOf(QStringLiteral("id=\"group-%1\"><b>Discrete</b>").arg(int(egDiscrete)));
    // Here at is the place of the last classic link. A missing heading gives -1 and fails too,
    // since at is never below 0.
    QVERIFY(at < continuous && continuous < discrete);
    for (const TDistribution &row : Distributions()) {
        if (row.Classic)
            continue;
        const int found = html.indexOf(QStringLiteral("<a href=\"%1\">").arg(PageOf(row)));
        // With the headings at 500 and 900, a continuous row's link passes at 700 and fails at
        // 950, where only discrete rows belong.
        QVERIFY2(row.Discrete ? found > discrete : found > continuous && found < discrete,
                 row.Name);
    }
}

// The help engine and QProcess need an application object but no windows, so the test runs without
// a display.
QTEST_GUILESS_MAIN(TestHelpExamples)
#include "tst_help_examples.moc"
