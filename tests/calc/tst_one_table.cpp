// One table drives every window: outside the engine, the table of distributions itself, the
// tests, the translations and the help, no source file names any one distribution, neither by
// its caption, nor by its command-line name, nor in a code identifier or a comment. The measure
// prints every file that does, with its lines, and the count.
//
// The source tree is the one this test was built from; ZEVIRA_MEASURE_ROOT names another.

#include "VKMDistributions.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

namespace {

// The folders whose files may name distributions: the engine computes them, the tests and
// benchmarks check them, the translations and the help describe them.
const QStringList ExemptFolders = {
    QStringLiteral("engine"),         QStringLiteral("tests"),
    QStringLiteral("bench"),          QStringLiteral("resources/translations"),
    QStringLiteral("resources/help"), QStringLiteral(".git"),
};

// The table of distributions: each row names its distribution, and only it.
const QStringList TableFiles = {
    QStringLiteral("calc/VKMDistributions.h"),
    QStringLiteral("calc/VKMDistributions.cpp"),
};

// Words that read like a distribution's but are not about one: Qt's and the desktop's normal
// states, the labels' plain style, the edit's colour, the binomial coefficients of the lists and
// a list view's row heights. Each is an exact text, taken out before the search.
const QStringList Unrelated = {
    QStringLiteral("QPalette::Normal"),
    QStringLiteral("QIcon::Normal"),
    QStringLiteral("QFont::Normal"),
    QStringLiteral("QLineEdit::Normal"),
    QStringLiteral("NormalExit"),
    QStringLiteral("showNormal"),
    QStringLiteral("ShellShowNormal"),
    QStringLiteral("lsNormal"),
    QStringLiteral("NormalColour"),
    QStringLiteral("normalColour"),
    QStringLiteral("Normal-sized"),
    QStringLiteral("normal size"),
    QStringLiteral("normal window"),
    QStringLiteral("normal colour group"),
    QStringLiteral("shadow and highlight of the normal"),
    QStringLiteral("normal and its disabled image"),
    QStringLiteral("Binomial Coefficients"),
    QStringLiteral("binomial coefficients"),
    QStringLiteral("BinomialCoeff"),
    QStringLiteral("UniformRowHeights"),
    QStringLiteral("UniformItemSizes"),
};

// What names a distribution: the parts of code identifiers (dkNormal, ExactBinomialRange,
// StudentTail), the words of comments and texts ("the normal distribution", "a Poisson
// table"), and, from the table, every caption and every command-line name as a string.
QList<QRegularExpression> Patterns() {
    QList<QRegularExpression> patterns;
    patterns << QRegularExpression(QStringLiteral(
        "\\w*(Normal|Binomial|Poisson|Student|ChiSquare|Chisq|Fisher|Exponential|Uniform|Gamma|"
        "Beta|Lognormal|LogNormal|Geometric|Hypergeometric)\\w*"));
    patterns << QRegularExpression(QStringLiteral("\\bdk[A-Z]\\w*"));
    // An identifier that begins with a distribution's name in lower case: poissonMean.
    patterns << QRegularExpression(QStringLiteral(
        "\\b(normal|binomial|poisson|student|chisq|fisher|exponential|uniform|gamma|beta|"
        "lognormal|geometric|negbinomial|hypergeometric)[A-Z_]\\w*"));
    patterns << QRegularExpression(
        QStringLiteral("\\b(normal|binomial|negbinomial|poisson|student|chi-square|chi-squared|"
                       "chisq|exponential|uniform|gamma|beta|lognormal|log-normal|geometric|"
                       "hypergeometric)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    for (const TDistribution &row : Distributions()) {
        patterns << QRegularExpression(QRegularExpression::escape(QString::fromUtf8(row.Caption)));
        if (*row.BoundEntry)
            patterns << QRegularExpression(
                QRegularExpression::escape(QString::fromUtf8(row.BoundEntry)));
        patterns << QRegularExpression(
            QRegularExpression::escape(QStringLiteral("\"%1\"").arg(QString::fromUtf8(row.Name))));
    }
    return patterns;
}

struct TMention {
    int Line;
    QString Text;
};

// Every mention of a distribution in a text, line by line.
QList<TMention> Mentions(const QString &text) {
    static const QList<QRegularExpression> patterns = Patterns();
    QList<TMention> mentions;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        for (const QString &unrelated : Unrelated)
            line.replace(unrelated, QString(unrelated.size(), QLatin1Char(' ')));
        QSet<QString> found;
        for (const QRegularExpression &pattern : patterns)
            for (auto match = pattern.globalMatch(line); match.hasNext();)
                found.insert(match.next().captured(0));
        if (!found.isEmpty()) {
            QStringList words = found.values();
            words.sort();
            mentions.append({i + 1, words.join(QStringLiteral(", "))});
        }
    }
    return mentions;
}

QString SourceRoot() {
    const QString root = qEnvironmentVariable("ZEVIRA_MEASURE_ROOT");
    return root.isEmpty() ? QStringLiteral(ZEVIRA_SOURCE_DIR) : root;
}

bool Exempt(const QString &relative) {
    if (TableFiles.contains(relative))
        return true;
    for (const QString &folder : ExemptFolders)
        if (relative.startsWith(folder + QLatin1Char('/')))
            return true;
    return false;
}

} // namespace

class TestOneTable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mentionsFound_data();
    void mentionsFound();
    void noSourceFileNamesADistribution();
};

void TestOneTable::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void TestOneTable::mentionsFound_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("found");

    QTest::newRow("enum") << "case dkInverseNormal:"
                          << "dkInverseNormal";
    QTest::newRow("engine call") << "return ExactBinomialRange(n, p, r, a, b);"
                                 << "ExactBinomialRange";
    QTest::newRow("comment") << "// the Poisson mean"
                             << "Poisson";
    QTest::newRow("lower case") << "// a binomial row"
                                << "binomial";
    QTest::newRow("lower-case identifier") << "const Extended poissonMean = 2;"
                                           << "poissonMean";
    QTest::newRow("command-line name in a comment") << "// zevira-calc negbinomial r=3"
                                                    << "negbinomial";
    QTest::newRow("caption") << "tr(\"Student t Distribution\")"
                             << "Student, Student t Distribution";
    QTest::newRow("command-line name") << "FindDistribution(\"chisq\")"
                                       << "\"chisq\", chisq";
    QTest::newRow("one-letter name") << "QStringLiteral(\"t\")"
                                     << "\"t\"";
    QTest::newRow("beside an unrelated word") << "QFont::Normal; // the normal curve"
                                              << "normal";
    QTest::newRow("Qt's normal state") << "w->showNormal(); QIcon::Normal"
                                       << "";
    QTest::newRow("the lists' coefficients") << "BinomialCoeff(N, k) // Binomial Coefficients"
                                             << "";
    QTest::newRow("other words") << "// normally the table's t and f columns"
                                 << "";
}

void TestOneTable::mentionsFound() {
    QFETCH(QString, line);
    QFETCH(QString, found);
    const QList<TMention> mentions = Mentions(line);
    QCOMPARE(mentions.isEmpty() ? QString() : mentions.first().Text, found);
}

void TestOneTable::noSourceFileNamesADistribution() {
    const QDir root(SourceRoot());
    QVERIFY2(root.exists(QStringLiteral("calc/VKMDistributions.cpp")),
             qPrintable(root.absolutePath()));
    QMap<QString, QList<TMention>> files;
    int count = 0;
    const QStringList sources = {QStringLiteral("*.h"), QStringLiteral("*.hpp"),
                                 QStringLiteral("*.cpp"), QStringLiteral("*.inc")};
    for (const QString &top : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // A build tree inside the sources holds generated files, not sources.
        if (QFile::exists(root.filePath(top + QStringLiteral("/CMakeCache.txt"))))
            continue;
        QDirIterator it(root.filePath(top), sources, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = root.relativeFilePath(path);
            if (Exempt(relative))
                continue;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QList<TMention> mentions = Mentions(QString::fromUtf8(file.readAll()));
            if (!mentions.isEmpty()) {
                files.insert(relative, mentions);
                count += mentions.size();
            }
        }
    }
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        qInfo().noquote() << QStringLiteral("%1: %2 lines").arg(file.key()).arg(file->size());
        for (const TMention &mention : *file)
            qInfo().noquote() << QStringLiteral("    %1: %2").arg(mention.Line).arg(mention.Text);
    }
    qInfo().noquote() << QStringLiteral("%1 source files name a distribution, on %2 lines")
                             .arg(files.size())
                             .arg(count);
    QCOMPARE(files.size(), 0);
}

QTEST_GUILESS_MAIN(TestOneTable)
#include "tst_one_table.moc"
