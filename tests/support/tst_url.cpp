// The shell hand-off: the prefix table of OpenURL, what RunShell hands to the desktop, and its
// results. The desktop's own handler is replaced for the whole test, and where the real handler
// runs it finds a fake opener on the PATH: nothing is ever opened.

#include "FakeOpener.h"
#include "VKMURL.h"
#include "WidgetTestFixture.h"

#include <QDir>
#include <QTest>

#include <memory>

// Sends addresses and file names through the shell functions and checks both their results and the
// QUrl that arrives at the other end. One recorder, installed through m_scope for the whole run,
// appends each QUrl to m_opened and answers with m_accept. init() resets both before every data
// row, so the counts in a test cover that row alone. Some tests put a further TShellOpenerScope on
// top of the recorder; it takes the hand-offs until it goes out of scope, and then the recorder is
// back.
class TestURL : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void prefix_data();
    void prefix();
    void openURL_data();
    void openURL();
    void emptyAddressOpensNothing();
    void desktopRefusal_data();
    void desktopRefusal();

    void shellTarget_data();
    void shellTarget();
    void runShellResults_data();
    void runShellResults();
    void openerScopesNest();

    void desktopOpener_data();
    void desktopOpener();
    void missingDesktopOpener();

private:
    // Every hand-off of the test lands here.
    std::unique_ptr<TShellOpenerScope> m_scope;
    QList<QUrl> m_opened;
    // The answer the recorder gives. The lambda reads it through this at each call, so a test can
    // change it after the scope was installed.
    bool m_accept = true;
};

void TestURL::initTestCase() {
    m_scope = std::make_unique<TShellOpenerScope>([this](const QUrl &url) {
        // The address is recorded before the answer is given, so refused hand-offs count too.
        m_opened << url;
        return m_accept;
    });
}

// Members are destroyed in reverse order, so m_opened would go before m_scope. Ending the scope
// here takes the recorder away while the list it writes to still exists.
void TestURL::cleanupTestCase() {
    m_scope.reset();
}

void TestURL::init() {
    TWidgetTestFixture::FreshSettings();
    m_opened.clear();
    m_accept = true;
}

// The http and https rows show no second prefix for an address that already has it, while ftp and
// mailto are given theirs again. The kind travels as an int and is cast back in the test, which
// lets the last row pass a number outside the kinds.
void TestURL::prefix_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("file") << int(ukFile) << "/tmp/a.txt"
                          << "file://";
    QTest::newRow("ftp") << int(ukFTP) << "ftp.example.org"
                         << "ftp://";
    QTest::newRow("ftp already there") << int(ukFTP) << "ftp://x"
                                       << "ftp://";
    QTest::newRow("gopher") << int(ukGopher) << "x"
                            << "gopher://";
    QTest::newRow("http") << int(ukHTTP) << "www.example.org"
                          << "http://";
    QTest::newRow("http present") << int(ukHTTP) << "http://www.example.org"
                                  << "";
    QTest::newRow("http mixed case") << int(ukHTTP) << "Http://www.example.org"
                                     << "";
    QTest::newRow("http upper case") << int(ukHTTP) << "HTTP://X"
                                     << "";
    QTest::newRow("http only the scheme") << int(ukHTTP) << "http://"
                                          << "";
    QTest::newRow("http short") << int(ukHTTP) << "http:/"
                                << "http://";
    QTest::newRow("http given https") << int(ukHTTP) << "https://x.org"
                                      << "http://";
    QTest::newRow("http, foreign letter")
        << int(ukHTTP) << QString::fromUtf8("ht\u0163p://x") << "http://";
    QTest::newRow("https") << int(ukHTTPS) << "x.org"
                           << "https://";
    QTest::newRow("https present") << int(ukHTTPS) << "hTTpS://x.org"
                                   << "";
    QTest::newRow("https short") << int(ukHTTPS) << "abcde"
                                 << "https://";
    QTest::newRow("https given http") << int(ukHTTPS) << "http://x.org"
                                      << "https://";
    // U+017F folds to s under the Unicode case rules, so a comparison that ignores case that way
    // would take this for https. The expected prefix shows that it must not match.
    QTest::newRow("https, long s")
        << int(ukHTTPS) << QString::fromUtf8("http\u017F://x") << "https://";
    QTest::newRow("mailto") << int(ukMailTo) << "info@example.org"
                            << "mailto:";
    QTest::newRow("mailto twice") << int(ukMailTo) << "mailto:info@example.org"
                                  << "mailto:";
    QTest::newRow("news") << int(ukNews) << "comp.lang"
                          << "news:";
    QTest::newRow("telnet") << int(ukTelnet) << "host"
                            << "telnet:";
    QTest::newRow("wais") << int(ukWAIS) << "host"
                          << "wais:";
    QTest::newRow("outside the kinds") << 9 << "host"
                                       << "";
}

void TestURL::prefix() {
    QFETCH(int, kind);
    QFETCH(QString, address);
    QFETCH(QString, prefix);
    QCOMPARE(URLPrefix(TURLKind(kind), address), prefix);
}

void TestURL::openURL_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");
    QTest::newRow("http without scheme") << int(ukHTTP) << "www.example.org/stats"
                                         << "http://www.example.org/stats";
    QTest::newRow("http mixed case") << int(ukHTTP) << "Http://www.example.org"
                                     << "Http://www.example.org";
    QTest::newRow("http given https") << int(ukHTTP) << "https://x.org"
                                      << "http://https://x.org";
    QTest::newRow("https short") << int(ukHTTPS) << "a.org"
                                 << "https://a.org";
    QTest::newRow("mailto") << int(ukMailTo) << "info@example.org"
                            << "mailto:info@example.org";
    QTest::newRow("mailto twice") << int(ukMailTo) << "mailto:a@b.org"
                                  << "mailto:mailto:a@b.org";
    QTest::newRow("file") << int(ukFile) << "/tmp/Readme.Txt"
                          << "file:///tmp/Readme.Txt";
    // A long address is handed over whole, never cut short.
    const QString path = QStringLiteral("/") + QString(300, QLatin1Char('p'));
    QTest::newRow("long address") << int(ukHTTPS) << "example.org" + path
                                  << "https://example.org" + path;
}

void TestURL::openURL() {
    QFETCH(int, kind);
    QFETCH(QString, address);
    QFETCH(QString, opened);
    QVERIFY(OpenURL(TURLKind(kind), address));
    QCOMPARE(m_opened.size(), 1);
    // The desktop gets the joined text read as an address.
    QCOMPARE(m_opened.first(), QUrl(opened));
}

void TestURL::emptyAddressOpensNothing() {
    for (const TURLKind kind : {ukFile, ukHTTP, ukHTTPS, ukMailTo})
        QVERIFY(!OpenURL(kind, QString()));
    QVERIFY(m_opened.isEmpty());
}

void TestURL::desktopRefusal_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("refused") << false;
}

// OpenURL and OpenWithShell return the opener's answer as it is, while RunShell turns it into
// ShellAccepted or ShellNoAssociation. The count of 3 holds for a refusal too, so a refused call
// does not try again.
void TestURL::desktopRefusal() {
    QFETCH(bool, accept);
    m_accept = accept;
    QCOMPARE(OpenURL(ukMailTo, QStringLiteral("a@b.org")), accept);
    QCOMPARE(OpenWithShell(QStringLiteral("/tmp/License.Txt")), accept);
    QCOMPARE(RunShell(QStringLiteral("/tmp/License.Txt"), QString(), QString(), ShellShowNormal),
             accept ? ShellAccepted : ShellNoAssociation);
    QCOMPARE(m_opened.size(), 3);
}

// The folder matters for a relative file name; an address or an absolute path ignores it. Without
// a folder the name is resolved against the current directory. An empty name gives an empty QUrl,
// not the folder.
void TestURL::shellTarget_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QUrl>("target");
    QTest::newRow("address") << "https://example.org/a?b=c"
                             << "" << QUrl(QStringLiteral("https://example.org/a?b=c"));
    QTest::newRow("mail") << "mailto:a@b.org"
                          << "/ignored" << QUrl(QStringLiteral("mailto:a@b.org"));
    QTest::newRow("absolute file")
        << "/opt/zevira/Readme.Txt"
        << "/elsewhere" << QUrl::fromLocalFile(QStringLiteral("/opt/zevira/Readme.Txt"));
    QTest::newRow("relative file")
        << "Readme.Txt"
        << "/opt/zevira" << QUrl::fromLocalFile(QStringLiteral("/opt/zevira/Readme.Txt"));
    QTest::newRow("relative, no folder")
        << "Readme.Txt"
        << "" << QUrl::fromLocalFile(QDir::current().filePath("Readme.Txt"));
    QTest::newRow("name with shell characters")
        << "a b; rm -rf ~ $(x) `y`.txt"
        << "/tmp" << QUrl::fromLocalFile(QStringLiteral("/tmp/a b; rm -rf ~ $(x) `y`.txt"));
    QTest::newRow("empty") << ""
                           << "/tmp" << QUrl();
}

void TestURL::shellTarget() {
    QFETCH(QString, fileName);
    QFETCH(QString, folder);
    QFETCH(QUrl, target);
    QCOMPARE(ShellTarget(fileName, folder), target);
}

void TestURL::runShellResults_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("params");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("handedOver");
    QTest::newRow("file") << "/tmp/x.txt"
                          << "" << ShellAccepted << true;
    QTest::newRow("empty file name") << ""
                                     << "" << ShellFileNotFound << false;
    // An opener receives a single QUrl, which has no place for parameters, so the call is refused
    // without a hand-off.
    QTest::newRow("parameters") << "/usr/bin/viewer"
                                << "--help" << ShellCannotPassParams << false;
}

void TestURL::runShellResults() {
    QFETCH(QString, fileName);
    QFETCH(QString, params);
    QFETCH(int, result);
    QFETCH(bool, handedOver);
    QCOMPARE(RunShell(fileName, params, QString(), ShellShowNormal), result);
    // Must come before OpenWithShell below, which makes a hand-off of its own. That call takes no
    // parameters, so it accepts the file that RunShell refused for having them.
    QCOMPARE(m_opened.size(), handedOver ? 1 : 0);
    QCOMPARE(OpenWithShell(fileName), !fileName.isEmpty());
}

// Scopes work as a stack, and the end of one brings back the opener beneath it: a.org goes to the
// inner list, b.org to an empty opener that refuses and records nothing, c.org to the inner list
// again, and d.org to m_opened.
void TestURL::openerScopesNest() {
    QList<QUrl> inner;
    {
        const TShellOpenerScope scope([&inner](const QUrl &url) {
            inner << url;
            return false;
        });
        QVERIFY(!OpenURL(ukHTTP, QStringLiteral("a.org")));
        {
            // The braces matter: with parentheses this line would declare a function instead of an
            // object.
            const TShellOpenerScope refuseAll{TShellOpener()};
            QVERIFY(!OpenURL(ukHTTP, QStringLiteral("b.org")));
        }
        QVERIFY(!OpenURL(ukHTTP, QStringLiteral("c.org")));
    }
    QVERIFY(OpenURL(ukHTTP, QStringLiteral("d.org")));
    QCOMPARE(inner, (QList<QUrl>{QUrl(QStringLiteral("http://a.org")),
                                 QUrl(QStringLiteral("http://c.org"))}));
    QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("http://d.org"))});
}

void TestURL::desktopOpener_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("handed");

    QTest::newRow("mail, opened") << int(ukMailTo) << "info@vkm-consultancy.example" << 0
                                  << "mailto:info@vkm-consultancy.example";
    QTest::newRow("web, no browser")
        << int(ukHTTPS) << "www.example.org/a" << 3 << "https://www.example.org/a";
    QTest::newRow("opener fails otherwise")
        << int(ukHTTP) << "www.example.org" << 1 << "http://www.example.org";
    // Spaces, quotes and shell syntax stay inside the one argument: nothing is run.
    QTest::newRow("shell syntax in the address")
        << int(ukMailTo) << "a b@example.org?subject=x;touch$IFS%1/ran&y='|$(id)\"" << 0
        << "mailto:a%20b@example.org?subject=x;touch$IFS%1/ran&y='%7C$(id)%22";
}

void TestURL::desktopOpener() {
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
    QSKIP("this platform hands addresses over through QDesktopServices");
#else
    QFETCH(int, kind);
    QFETCH(QString, address);
    QFETCH(int, exitCode);
    QFETCH(QString, handed);

    const TFakeOpener opener(exitCode);
    // Covers the recorder for the rest of this function, which is why m_opened must stay empty. It
    // is destroyed before opener, in reverse order of declaration.
    const TShellOpenerScope desktop(OpenOnDesktop);
    if (address.contains(QLatin1String("%1"))) {
        address = address.arg(opener.Folder());
        // One arg() call fills only the lowest-numbered marker, here %1. QString also reads the
        // encoded %20, %7C and %22 as markers 20, 7 and 22, so a second call would damage the
        // address.
        handed = handed.arg(opener.Folder());
    }
    // The exit code decides the result, so OpenURL has to wait for the opener to end: 0 gives
    // true, 3 and 1 give false.
    QCOMPARE(OpenURL(TURLKind(kind), address), exitCode == 0);
    QCOMPARE(opener.Arguments(), QStringList{handed});
    // Had a shell interpreted the address, its touch command would have left this file in the
    // opener's folder.
    QVERIFY(!QFile::exists(opener.Folder() + QStringLiteral("/ran")));
    QVERIFY(m_opened.isEmpty());
#endif
}

void TestURL::missingDesktopOpener() {
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
    QSKIP("this platform hands addresses over through QDesktopServices");
#else
    const QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    // With an empty folder as the whole PATH no opener can be found there, and OpenURL must report
    // that as false.
    qputenv("PATH", QFile::encodeName(empty.path()));
    const TShellOpenerScope desktop(OpenOnDesktop);
    const bool opened = OpenURL(ukHTTP, QStringLiteral("www.example.org"));
    // Restored before the check, because a failed QVERIFY returns at once and would leave the
    // process with the empty folder as its PATH.
    qputenv("PATH", path);
    QVERIFY(!opened);
#endif
}

ZEVIRA_WIDGET_TEST_MAIN(TestURL)
#include "tst_url.moc"
