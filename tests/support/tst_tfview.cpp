// The text file viewer: where its controls go on every size, how a file is read, and what the
// user sees for a file that is there, missing, or cannot be read.

#include "MessageScript.h"
#include "VKMTFView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Checks a text viewer in layers: DecodeText on raw bytes, ReadTextFile on files on disk, and
// ShowTextFile all the way to its window or its warning. Each _data method fills a table whose
// columns its partner fetches by name, so the two must agree on names and types. For ShowTextFile
// the reactions to windows and messages are scripted before the call, and what they saw is
// compared after it. Files go to m_dir, one temporary folder for the whole run, so a name made by
// one row is still there for the next.
class TestTFView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void formFollowsItsSize_data();
    void formFollowsItsSize();

    void decodeText_data();
    void decodeText();
    void readTextFile_data();
    void readTextFile();

    void showsTheFile();
    void unusableFile_data();
    void unusableFile();

private:
    QString Write(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

void TestTFView::initTestCase() {
    QVERIFY(m_dir.isValid());
}

// Qt Test calls this before every data row, not just once per function, so the settings are
// renewed for each row.
void TestTFView::init() {
    TWidgetTestFixture::FreshSettings();
}

// WriteOnly truncates, so readTextFile can reuse one name for its rows without remains of a longer
// text. An empty array still creates a file of zero length. The destructor closes the file on
// return, before the caller uses the path.
QString TestTFView::Write(const QString &name, const QByteArray &bytes) {
    const QString fileName = m_dir.filePath(name);
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return fileName;
}

void TestTFView::formFollowsItsSize_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("viewer");
    QTest::addColumn<QRect>("button");

    // An invalid QSize means the size the window opens with. The rows share one rule: 5 pixels at
    // the edges and between the controls, and a button of 85 by 26. For 800 x 600 the viewer is
    // 800 - 10 = 790 wide and 600 - 26 - 15 = 559 high, and the button starts at 800 - 85 - 5 =
    // 710 and 600 - 26 - 5 = 569.
    QTest::newRow("first size") << QSize() << QRect(5, 5, 629, 417) << QRect(549, 427, 85, 26);
    QTest::newRow("800 x 600") << QSize(800, 600) << QRect(5, 5, 790, 559)
                               << QRect(710, 569, 85, 26);
    QTest::newRow("smaller") << QSize(500, 300) << QRect(5, 5, 490, 259) << QRect(410, 269, 85, 26);
    QTest::newRow("larger") << QSize(1000, 700) << QRect(5, 5, 990, 659) << QRect(910, 669, 85, 26);
}

// The viewer takes the room the button leaves, and the button stays in the bottom right corner,
// as the window's size changes.
void TestTFView::formFollowsItsSize() {
    QFETCH(QSize, client);
    QFETCH(QRect, viewer);
    QFETCH(QRect, button);
    TTFViewForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The first size is the one the window opens with; the others are reached from another size.
    if (client.isValid()) {
        // Passing through 837 x 623 on the way to 800 x 600 causes a real size change even if the
        // window already had the wanted size.
        form.resize(client + QSize(37, 23));
        form.resize(client);
    }
    QTRY_COMPARE(form.TF->geometry(), viewer);
    QCOMPARE(form.CloseBtn->geometry(), button);
}

void TestTFView::decodeText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QString euroQuotesDash = QStringLiteral("\u20AC 5 \u201Cquoted\u201D \u2013 done");
    QTest::newRow("ascii") << QByteArray("plain text") << QStringLiteral("plain text");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("utf-8") << QByteArray("\xE2\x82\xAC 5 \xE2\x80\x9Cquoted\xE2\x80\x9D "
                                         "\xE2\x80\x93 done")
                           << euroQuotesDash;
    QTest::newRow("utf-8 with its mark")
        << QByteArray("\xEF\xBB\xBFna\xC3\xAFve") << QStringLiteral("na\u00EFve");
    // One bad byte does not turn the whole text into windows-1252: the lone E9 becomes U+FFFD and
    // the valid sequences around it still decode as UTF-8.
    QTest::newRow("utf-8, one stray byte") << QByteArray("caf\xC3\xA9 \xE9t\xC3\xA9 \xE2\x82\xAC")
                                           << QStringLiteral("caf\u00E9 \uFFFDt\u00E9 \u20AC");
    QTest::newRow("utf-8, a four-byte character")
        << QByteArray("x \xF0\x9F\x98\x80 y") << QStringLiteral("x \U0001F600 y");
    QTest::newRow("windows-1252") << QByteArray("\x80 5 \x93quoted\x94 \x96 done")
                                  << euroQuotesDash;
    QTest::newRow("windows-1252 letters and undefined byte")
        << QByteArray("caf\xE9 \x8A\x9A\x9F \x81 \xA9")
        << QStringLiteral("caf\u00E9 \u0160\u0161\u0178 \uFFFD \u00A9");
    // C0 AF and E0 80 AF are shaped like UTF-8 but spell a slash in too many bytes, which UTF-8
    // forbids. Each byte is then expected as windows-1252, where 80 is the euro sign.
    QTest::newRow("overlong form is not utf-8")
        << QByteArray("\xC0\xAF and \xE0\x80\xAF")
        << QStringLiteral("\u00C0\u00AF and \u00E0\u20AC\u00AF");
    // The length is given because QByteArray would otherwise stop at the first zero byte. After
    // the mark FF FE each pair has its low byte first, so AC 20 is U+20AC.
    QTest::newRow("utf-16 little-endian")
        << QByteArray("\xFF\xFE\xAC\x20 \x00\x35\x00\n\x00\x13\x20", 12)
        << QStringLiteral("\u20AC 5\n\u2013");
    QTest::newRow("utf-16 big-endian")
        << QByteArray("\xFE\xFF\x20\xAC\x00 \x00\x35\x00\n\x20\x13", 12)
        << QStringLiteral("\u20AC 5\n\u2013");
    QTest::newRow("utf-16, odd last byte")
        << QByteArray("\xFF\xFEO\x00K\x00!", 7) << QStringLiteral("OK\uFFFD");
}

void TestTFView::decodeText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    QCOMPARE(DecodeText(bytes), text);
}

void TestTFView::readTextFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("unix lines") << QByteArray("one\ntwo\n") << QStringLiteral("one\ntwo\n");
    QTest::newRow("dos lines") << QByteArray("one\r\ntwo\r\n") << QStringLiteral("one\ntwo\n");
    QTest::newRow("old mac lines") << QByteArray("one\rtwo") << QStringLiteral("one\ntwo");
    QTest::newRow("utf-8") << QByteArray("Copyright \xC2\xA9 VKM")
                           << QString::fromUtf8("Copyright \xC2\xA9 VKM");
    QTest::newRow("windows-1252") << QByteArray("Copyright \xA9 VKM \x96 \x80\r\n")
                                  << QStringLiteral("Copyright \u00A9 VKM \u2013 \u20AC\n");
    // Line ends count as characters, not bytes: a zero byte stands between CR and LF here, yet the
    // pair gives one newline, and the lone CR at the end gives another.
    QTest::newRow("utf-16 lines") << QByteArray("\xFF\xFEo\x00\r\x00\n\x00t\x00\r\x00", 12)
                                  << QStringLiteral("o\nt\n");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestTFView::readTextFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    const TTextFileContents contents = ReadTextFile(Write(QStringLiteral("read.txt"), bytes));
    QCOMPARE(contents.Status, TTextFileContents::tsRead);
    QCOMPARE(contents.Text, text);
}

void TestTFView::showsTheFile() {
    const QString fileName = Write(QStringLiteral("Readme.Txt"), "First line\nSecond line\n");
    const QString longTitle(300, QLatin1Char('T'));
    // The handler copies what it sees for comparison after the call, because a failed QCOMPARE
    // leaves only the function it stands in, which would be the lambda.
    struct {
        QString title;
        QString text;
        bool readOnly = false;
        bool fixedPitch = false;
        bool caret = false;
        QSize size;
    } seen;
    TMessageScript script;
    for (const QString &title : {QStringLiteral("README File"), longTitle}) {
        script.On<TTFViewForm>([&](TTFViewForm *form) {
            seen.title = form->windowTitle();
            seen.text = form->TF->toPlainText();
            seen.readOnly = form->TF->isReadOnly();
            const QFontMetrics metrics(form->TF->font());
            seen.fixedPitch = metrics.horizontalAdvance(QLatin1Char('i')) ==
                              metrics.horizontalAdvance(QLatin1Char('W'));
            seen.caret = form->TF->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard);
            seen.size = form->CloseBtn->size();
            QCOMPARE(form->TF->textCursor().position(), 0);
            QTest::mouseClick(form->CloseBtn, Qt::LeftButton);
        });
        ShowTextFile(fileName, title);
        // Comes before the comparisons because seen still holds the first round's values when the
        // second begins.
        QVERIFY(script.Finished());
        QCOMPARE(seen.title, title.left(255));
        QCOMPARE(seen.text, QStringLiteral("First line\nSecond line\n"));
        QVERIFY(seen.readOnly);
        QVERIFY(seen.fixedPitch);
        QVERIFY(seen.caret);
        QCOMPARE(seen.size, QSize(85, 26));
    }
    QVERIFY(script.Messages().isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestTFView::unusableFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    const QString unreadable = QStringLiteral("The file \"%1\" cannot be read: ");
    QTest::newRow("missing") << "Missing.Txt"
                             << "missing"
                             << "File Not Found!";
    QTest::newRow("a folder") << "Folder.Txt"
                              << "folder" << unreadable + "it is a folder, not a file.";
    // A megabyte is 1024 * 1024 bytes here: the test makes a file of 52428800 bytes, reported as
    // 50.0 MB.
    QTest::newRow("too large")
        << "Large.Txt"
        << "50 MB"
        << unreadable +
               "it is too large to show (50.0 MB; the viewer shows files of up to 8.0 MB).";
#ifdef Q_OS_UNIX
    // Opening a pipe waits for a writer, reading a device such as /dev/zero never ends.
    QTest::newRow("a pipe") << "Pipe.Txt"
                            << "fifo" << unreadable + "it is a pipe (FIFO), not a file.";
    QTest::newRow("a device") << "/dev/zero"
                              << "device" << unreadable + "it is a device, not a file.";
    // The kind is judged by what the link leads to, while the message names the link itself.
    QTest::newRow("a link to a device")
        << "Device.Txt"
        << "link to /dev/null" << unreadable + "it is a device, not a file.";
#endif
}

void TestTFView::unusableFile() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, message);

    // A name of its own is made afresh in the test's folder; a system path is only read.
    const bool own = !name.startsWith(QLatin1Char('/'));
    const QString fileName = own ? m_dir.filePath(name) : name;
    // mkfifo and QFile::link fail on a name that exists, and the missing row needs its name to be
    // free. Removing a link leaves its target alone.
    if (own)
        QFile::remove(fileName);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(fileName));
    if (kind == QLatin1String("50 MB")) {
        // A sparse file: as large as a real one to the viewer, at no cost to the disk.
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(50 * 1024 * 1024));
    }
#ifdef Q_OS_UNIX
    // Mode 0600 lets the owner read and write, so the refusal has to come from the file's type and
    // not from its permissions.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(fileName).constData(), 0600), 0);
    if (kind == QLatin1String("link to /dev/null"))
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), fileName));
#endif
    bool windowOpened = false;
    TMessageScript script;
    script.Answer(mbOk);
    // Should a viewer open after all, it is closed at once, and the row ends in the failed check
    // below instead of waiting for a user.
    script.Always("TTFViewForm", [&windowOpened](QWidget *form) {
        windowOpened = true;
        form->close();
    });
    ShowTextFile(fileName, QStringLiteral("README File"));
    QVERIFY(script.Finished());
    QCOMPARE(script.Messages().size(), 1);
    QCOMPARE(script.Messages().first().kind, mkWarning);
    // arg is skipped for a text without %1, since Qt prints a warning when there is no marker to
    // fill.
    QCOMPARE(script.Messages().first().text,
             message.contains(QLatin1String("%1")) ? message.arg(fileName) : message);
    QVERIFY(!windowOpened);
    QCoreApplication::processEvents();
}

ZEVIRA_WIDGET_TEST_MAIN(TestTFView)
#include "tst_tfview.moc"
