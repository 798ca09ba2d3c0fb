// The about box: its version text, its seven lines of system information, its keys and its mail
// and web buttons. Nothing is ever handed to the desktop.

#include "FakeOpener.h"
#include "MessageScript.h"
#include "VKMAbout2.h"
#include "VKMGlobals.h"
#include "VKMLabel.h"
#include "VKMURL.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void fileVersionText_data();
    void fileVersionText();
    void versionText();

    void statsLines_data();
    void statsLines();
    void boxShowsRecordAndMachine();

    void everyStatsLineShows_data();
    void everyStatsLineShows();
    void keys_data();
    void keys();
    void showAboutBoxResult_data();
    void showAboutBoxResult();

    void makerButtons_data();
    void makerButtons();
    void desktopOpenerVerdict_data();
    void desktopOpenerVerdict();
};

void TestAbout::initTestCase() {
    // The expected memory figures are written with commas, as in "65,536 KB". Fixing the separator
    // here keeps them from depending on the number format of the machine that runs the test.
    TFormatSettings settings;
    settings.ThousandSeparator = QLatin1Char(',');
    SetFormatSettings(settings);
}

// Besides emptying the settings, this puts back the program version, which versionText() clears at
// its end. The version expected by boxShowsRecordAndMachine() relies on it.
void TestAbout::init() {
    TWidgetTestFixture::FreshSettings();
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.1.58"));
}

// The rule behind the rows: one to four plain numbers divided by dots give a four-part version,
// and anything else gives an empty text rather than a partly read one.
void TestAbout::fileVersionText_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");

    QTest::newRow("four numbers") << "1.0.1.58"
                                  << "1.0.1.58";
    QTest::newRow("two numbers") << "2.5"
                                 << "2.5.0.0";
    // Each part counts as a number, not as text: "002" comes out as "2", while a lone "0" stays.
    QTest::newRow("leading zeros") << "01.002.0.7"
                                   << "1.2.0.7";
    QTest::newRow("none") << ""
                          << "";
    QTest::newRow("five numbers") << "1.2.3.4.5"
                                  << "";
    QTest::newRow("not a number") << "1.0.beta.3"
                                  << "";
    QTest::newRow("empty part") << "1..2"
                                << "";
    // A sign is refused even though "+2" could be read as a number; only digits may stand between
    // the dots.
    QTest::newRow("sign") << "1.+2"
                          << "";
}

void TestAbout::fileVersionText() {
    QFETCH(QString, version);
    QFETCH(QString, expected);
    QCOMPARE(FileVersionText(version), expected);
}

void TestAbout::versionText() {
    QCOMPARE(GetVersionText(), QStringLiteral("1.0.1.58"));
    const TVersionRecord record = ProgramVersionRecord();
    QCOMPARE(record.ProductName, QStringLiteral("VKM VED Arorerud"));
    QCOMPARE(record.FileVersion, QStringLiteral("1.0.1.58"));
    QVERIFY(record.Copyright.contains(QStringLiteral("VKM Consultancy")));
    QVERIFY(!record.Comments.isEmpty());

    QCoreApplication::setApplicationVersion(QString());
    QCOMPARE(GetVersionText(), QString());
}

void TestAbout::statsLines_data() {
    QTest::addColumn<quint64>("total");
    QTest::addColumn<quint64>("free");
    QTest::addColumn<QString>("processor");
    QTest::addColumn<QString>("organization");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QStringList>("expected");

    // Amounts go in as bytes and come out as whole KB, rounded down: 65536 * 1024 bytes give
    // 65,536 KB, and 1023 bytes give 0 KB. That free line still shows, because 1023 is a known
    // figure; only a figure of 0 bytes counts as unknown and drops its line.
    QTest::newRow("64 MB") << quint64(65536) * 1024 << quint64(1023) << "AMD EPYC"
                           << "VKM Consultancy"
                           << "Jane Doe" << false
                           << QStringList{"Physical Memory Total: \t65,536 KB",
                                          "Physical Memory Free: \t0 KB",
                                          "Processor Type: \t\tAMD EPYC",
                                          "System: \t\tDebian 12",
                                          "Registered Company: \tVKM Consultancy",
                                          "Registered Owner: \t\tJane Doe"};
    // The Windows flag changes just the label, from "System:" to "Windows Version:". The value
    // remains "Debian 12" because statsLines() uses that text for every row.
    QTest::newRow("Windows") << quint64(65536) * 1024 << quint64(2048) << "Intel Pentium"
                             << "VKM Consultancy"
                             << "Jane Doe" << true
                             << QStringList{"Physical Memory Total: \t65,536 KB",
                                            "Physical Memory Free: \t2 KB",
                                            "Processor Type: \t\tIntel Pentium",
                                            "Windows Version: \t\tDebian 12",
                                            "Registered Company: \tVKM Consultancy",
                                            "Registered Owner: \t\tJane Doe"};
    // 5 TB is 5 * 1024 * 1024 * 1024 = 5,368,709,120 KB, more than 32 bits can hold, so the KB
    // count must stay 64 bits wide too. The owner is a single space, which counts as no owner and
    // leaves its line out just as the empty company does.
    QTest::newRow("beyond 2 TB, no owner or company")
        << quint64(5) * 1024 * 1024 * 1024 * 1024 << quint64(2047) << "AMD EPYC"
        << ""
        << " " << false
        << QStringList{"Physical Memory Total: \t5,368,709,120 KB", "Physical Memory Free: \t1 KB",
                       "Processor Type: \t\tAMD EPYC", "System: \t\tDebian 12"};
    // Figures the system does not give leave their lines out.
    QTest::newRow("no memory figures, no processor")
        << quint64(0) << quint64(0) << ""
        << ""
        << "Jane Doe" << false
        << QStringList{"System: \t\tDebian 12", "Registered Owner: \t\tJane Doe"};
    // Each memory figure is judged by itself: 4096 bytes in total still show as 4 KB while the
    // unknown free figure loses its line.
    QTest::newRow("free memory unknown")
        << quint64(4096) << quint64(0) << "AMD EPYC"
        << ""
        << "Jane Doe" << false
        << QStringList{"Physical Memory Total: \t4 KB", "Processor Type: \t\tAMD EPYC",
                       "System: \t\tDebian 12", "Registered Owner: \t\tJane Doe"};
}

void TestAbout::statsLines() {
    QFETCH(quint64, total);
    QFETCH(quint64, free);
    QFETCH(QString, processor);
    QFETCH(QString, organization);
    QFETCH(QString, owner);
    QFETCH(bool, windows);
    QFETCH(QStringList, expected);

    TSystemFacts facts;
    facts.TotalMemory = total;
    facts.FreeMemory = free;
    facts.Processor = processor;
    facts.SystemVersion = QStringLiteral("Debian 12");
    facts.Organization = organization;
    facts.Owner = owner;
    facts.Windows = windows;
    const QStringList lines = StatsLines(facts);
    QCOMPARE(lines, expected);
    // An unknown fact has to leave its line out, so no placeholder may take the place of the
    // value.
    for (const QString &line : lines) {
        QVERIFY2(!line.contains(QStringLiteral("N/A")), qPrintable(line));
        QVERIFY2(!line.contains(QStringLiteral("(Unknown)")), qPrintable(line));
    }
}

void TestAbout::boxShowsRecordAndMachine() {
    TAboutBox2 box;
    QCOMPARE(box.windowTitle(), QStringLiteral("VKM About Box"));
    QCOMPARE(box.width(), 325);
    // The width is fixed but the height is only a lower bound, so the box may be taller than 369.
    QVERIFY(box.height() >= 369);
    QCOMPARE(box.ProductName->text(), QStringLiteral("VKM VED Arorerud"));
    QCOMPARE(box.ProductName->LabelStyle(), lsRecessed);
    QCOMPARE(box.Version->text(), QStringLiteral("1.0.1.58"));
    QCOMPARE(box.Copyright->text(), ProgramVersionRecord().Copyright);
    QCOMPARE(box.Comments->text(), ProgramVersionRecord().Comments);
    QCOMPARE(box.EmailBtn->text(), QStringLiteral("EMail VKM"));
    QCOMPARE(box.WebBtn->text(), QStringLiteral("VKM Web Site"));
    QCOMPARE(box.OKButton->text(), QStringLiteral("OK"));
    QVERIFY(box.OKButton->isDefault());
    QVERIFY(box.Stats->isReadOnly());

    // The lines describe this machine, in the order and with the labels of StatsLines: on Linux
    // the system's line is "System:", and no line is left without its figure.
    const QStringList lines = box.Stats->toPlainText().split(QLatin1Char('\n'));
    // This is a second reading of the machine, made after the box took its own. Free memory can
    // change in between, so only the number of lines and their labels are compared, not the
    // values.
    const QStringList expected = StatsLines(CurrentSystemFacts());
    QCOMPARE(lines.size(), expected.size());
    QVERIFY(lines.size() <= TAboutBox2::StatsLineCount);
#if defined(Q_OS_LINUX)
    // The tabs belong to the search text, so a line that merely mentions the system elsewhere is
    // not counted. On failure all lines are printed, joined by a bar.
    QVERIFY2(lines.filter(QStringLiteral("System: \t\t")).size() == 1, qPrintable(lines.join('|')));
    QVERIFY(lines.filter(QStringLiteral("Windows")).isEmpty());
    QVERIFY(lines.filter(QStringLiteral("Free Resources")).isEmpty());
    QVERIFY(lines.filter(QStringLiteral("Registered Company")).isEmpty());
#endif
    for (int i = 0; i < lines.size(); ++i) {
        // The label is the text before the first tab: "Physical Memory Total: \t65,536 KB" gives
        // "Physical Memory Total: ". The tab is added again below so that a longer label with the
        // same beginning does not pass.
        const QString label = expected[i].left(expected[i].indexOf(QLatin1Char('\t')));
        QVERIFY2(lines[i].startsWith(label + QLatin1Char('\t')), qPrintable(lines[i]));
    }
    // The tab in the search text matters: "\t65,530 KB" also ends in "0 KB", but only a figure
    // that is zero as a whole follows the tab directly.
    QVERIFY(!lines[0].endsWith(QStringLiteral("\t0 KB")));
    QVERIFY(lines[3].length() > QStringLiteral("Processor Type: \t\t").length());
}

// The second column tells whether the system's name is too long for the box and must be shortened.
void TestAbout::everyStatsLineShows_data() {
    QTest::addColumn<QString>("system");
    QTest::addColumn<bool>("elided");

    QTest::newRow("short") << "Debian GNU/Linux 12" << false;
    QTest::newRow("long system name")
        << "Debian GNU/Linux 12 (bookworm), kernel 6.18.44-fc-v1782 #1 SMP PREEMPT_DYNAMIC" << true;
}

void TestAbout::everyStatsLineShows() {
    QFETCH(QString, system);
    QFETCH(bool, elided);

    TSystemFacts facts;
    facts.TotalMemory = 65536ull * 1024;
    facts.FreeMemory = 1024ull * 1024;
    facts.Processor = QStringLiteral("AMD EPYC");
    facts.SystemVersion = system;
    facts.Organization = QStringLiteral("VKM Consultancy");
    facts.Owner = QStringLiteral("Jane Q. Owner");
    TAboutBox2 box;
    box.ShowStats(facts);
    box.show();
    // The positions and line counts below depend on the finished layout, so the box has to be on
    // screen before they are read.
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // Six lines, none wrapped, the last one inside the box without scrolling.
    QTextDocument *document = box.Stats->document();
    // A block is one line of the text, a line is one row as laid out. Six of both means that no
    // text line was wrapped onto a second row.
    QCOMPARE(document->blockCount(), 6);
    QCOMPARE(document->lineCount(), 6);
    QTextCursor last(document->lastBlock());
    QVERIFY(box.Stats->cursorRect(last).bottom() <= box.Stats->viewport()->height());
    QCOMPARE(box.Stats->verticalScrollBar()->maximum(), 0);
    QVERIFY(document->lastBlock().text().endsWith(QStringLiteral("Jane Q. Owner")));

    // Blocks count from 0, so number 3 is the system's line, after total memory, free memory and
    // processor.
    const QString systemLine = document->findBlockByNumber(3).text();
    QVERIFY(systemLine.startsWith(QStringLiteral("System: \t\t")));
    // A shortened name ends in the ellipsis character, and the full name must then be in the
    // tooltip. A name that fits has neither, so both checks follow the same flag.
    QCOMPARE(systemLine.endsWith(QChar(0x2026)), elided);
    QCOMPARE(box.Stats->toolTip().contains(system), elided);
    if (!elided)
        QCOMPARE(systemLine, QStringLiteral("System: \t\t") + system);
    // What shows fits the box's width.
    const QFontMetrics metrics(box.Stats->font());
    const QString value = systemLine.mid(systemLine.lastIndexOf(QLatin1Char('\t')) + 1);
    // The cursor is moved to the end of the line, so the right edge of its rectangle marks how far
    // the text reaches.
    QTextCursor end(document->findBlockByNumber(3));
    end.movePosition(QTextCursor::EndOfBlock);
    QVERIFY2(box.Stats->cursorRect(end).right() <= box.Stats->viewport()->width(),
             qPrintable(value));
}

void TestAbout::keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("result");

    const int accepted = QDialog::Accepted;
    const int rejected = QDialog::Rejected;
    QTest::newRow("Alt+X") << int(Qt::Key_X) << int(Qt::AltModifier) << true << accepted;
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << accepted;
    // Escape closes it as the close box does.
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true << rejected;
    // Alt+X counts only with exactly that modifier; Shift or Ctrl on top leaves the box open. The
    // result column of such rows is a filler, since keys() compares it only when the box closes.
    QTest::newRow("Alt+Shift+X") << int(Qt::Key_X) << int(Qt::AltModifier | Qt::ShiftModifier)
                                 << false << rejected;
    QTest::newRow("Ctrl+Alt+X") << int(Qt::Key_X) << int(Qt::AltModifier | Qt::ControlModifier)
                                << false << rejected;
    QTest::newRow("X") << int(Qt::Key_X) << int(Qt::NoModifier) << false << rejected;
}

void TestAbout::keys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    QFETCH(int, result);

    // The function knows Alt+X alone. The Enter and Escape rows close the box by other means, so
    // for them the expected answer is false although their closes flag is true.
    QCOMPARE(IsAboutCloseKey(key, Qt::KeyboardModifiers(modifiers)), closes && key == Qt::Key_X);
    // The box sees the key first, wherever the focus is.
    for (int target = 0; target < 2; ++target) {
        // Every pass needs a new box, because the key may have closed the one before.
        TAboutBox2 box;
        // open() shows the box modally but returns at once, unlike exec(), so the test can send
        // keys itself without a script.
        box.open();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The first pass sends the key to the OK button, the second to the text field, which as an
        // editor might otherwise keep keys such as Enter to itself.
        QWidget *receiver = target == 0 ? static_cast<QWidget *>(box.OKButton) : box.Stats;
        receiver->setFocus();
        QTest::keyClick(receiver, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box.isVisible(), !closes);
        if (closes)
            QCOMPARE(box.result(), result);
    }
}

void TestAbout::showAboutBoxResult_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("Alt+X") << "Alt+X" << true;
    QTest::newRow("close box") << "close box" << false;
    QTest::newRow("Escape") << "Escape" << false;
}

void TestAbout::showAboutBoxResult() {
    QFETCH(QString, how);
    QFETCH(bool, accepted);
    QString title;
    TDialogScript script;
    // ShowAboutBox() returns only after the box has closed, so the closing action must be queued
    // beforehand. The title is copied inside the step because the test has no other hold on the
    // box.
    script.On<TAboutBox2>([&](TAboutBox2 *box) {
        title = box->windowTitle();
        if (how == QLatin1String("Alt+X"))
            QTest::keyClick(box, Qt::Key_X, Qt::AltModifier);
        else if (how == QLatin1String("Escape"))
            QTest::keyClick(box->OKButton, Qt::Key_Escape);
        else
            box->close();
    });
    QCOMPARE(ShowAboutBox(), accepted);
    QVERIFY(script.Finished());
    QCOMPARE(title, QStringLiteral("VKM About Box"));
}

// An empty stored column means that nothing is set and the built-in address is expected; an empty
// warning column means that no message may appear.
void TestAbout::makerButtons_data() {
    QTest::addColumn<bool>("mail");
    QTest::addColumn<bool>("desktopTakesIt");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("warning");

    QTest::newRow("mail") << true << true << QString() << "mailto:info@vkm-consultancy.example"
                          << QString();
    QTest::newRow("mail, address set") << true << true << "help@example.org"
                                       << "mailto:help@example.org" << QString();
    QTest::newRow("no mailer") << true << false << QString()
                               << "mailto:info@vkm-consultancy.example"
                               << "Default Mailer not found";
    QTest::newRow("web") << false << true << QString() << "https://www.vkm-consultancy.example/"
                         << QString();
    QTest::newRow("web, address set") << false << true << "www.example.org/stats"
                                      << "http://www.example.org/stats" << QString();
    QTest::newRow("web, plain http set") << false << true << "HTTP://www.example.org/"
                                         << "http://www.example.org/" << QString();
    QTest::newRow("no browser") << false << false << QString()
                                << "https://www.vkm-consultancy.example/"
                                << "Default Browser not found";
}

void TestAbout::makerButtons() {
    QFETCH(bool, mail);
    QFETCH(bool, desktopTakesIt);
    QFETCH(QString, stored);
    QFETCH(QString, opened);
    QFETCH(QString, warning);

    // The address is stored before the box exists, so it is found whether the box reads it when
    // built or when clicked. The settings object ends with this block, which writes the value out.
    if (!stored.isEmpty()) {
        QSettings settings(QStringLiteral("VKM Consultancy"), QStringLiteral("VKMStats"));
        settings.setValue(mail ? QStringLiteral("ZEVIRA/Maker EMail")
                               : QStringLiteral("ZEVIRA/Maker Web Site"),
                          stored);
    }
    QList<QUrl> handed;
    // The value returned here is the desktop's verdict: false plays a desktop with no program for
    // the address.
    TShellOpenerScope shell([&](const QUrl &url) {
        handed << url;
        return desktopTakesIt;
    });
    // An answer is queued only for rows that expect a warning. With no warning expected, the list
    // of messages must stay empty.
    TMessageScript script;
    if (!warning.isEmpty())
        script.Answer(mbOk);

    TAboutBox2 box;
    box.open();
    QTest::mouseClick(mail ? box.EmailBtn : box.WebBtn, Qt::LeftButton);
    // The address is handed over exactly once, also when the desktop refuses it.
    QCOMPARE(handed.size(), 1);
    QCOMPARE(handed.first().toString(), opened);
    QVERIFY(script.Finished());
    if (warning.isEmpty()) {
        QVERIFY(script.Messages().isEmpty());
    } else {
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkWarning);
        QCOMPARE(script.Messages().first().text, warning);
    }
    // Neither a successful hand-over nor a refused one closes the about box.
    QVERIFY(box.isVisible());
}

// Exit code 0 from the opener means that a program took the address; with 3 the box must show the
// matching warning.
void TestAbout::desktopOpenerVerdict_data() {
    QTest::addColumn<bool>("mail");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("warning");

    QTest::newRow("mailer found") << true << 0 << QString();
    QTest::newRow("no mailer") << true << 3 << "Default Mailer not found";
    QTest::newRow("browser found") << false << 0 << QString();
    QTest::newRow("no browser") << false << 3 << "Default Browser not found";
}

// Unlike makerButtons(), this does not replace the hand-over inside the program: a fake opener is
// run, and its exit code has to find its way back to the warning.
void TestAbout::desktopOpenerVerdict() {
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
    QSKIP("this platform hands addresses over through QDesktopServices");
#else
    QFETCH(bool, mail);
    QFETCH(int, exitCode);
    QFETCH(QString, warning);

    // The real hand-off, to an opener that finds a program or does not.
    const TFakeOpener opener(exitCode);
    TMessageScript script;
    if (!warning.isEmpty())
        script.Answer(mbOk);
    TAboutBox2 box;
    box.open();
    QTest::mouseClick(mail ? box.EmailBtn : box.WebBtn, Qt::LeftButton);
    // The opener must receive the address as its single argument. It is the built-in one, because
    // init() emptied the settings and this test stores nothing.
    QCOMPARE(opener.Arguments(),
             QStringList{mail ? QStringLiteral("mailto:info@vkm-consultancy.example")
                              : QStringLiteral("https://www.vkm-consultancy.example/")});
    QVERIFY(script.Finished());
    QCOMPARE(script.Messages().size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QCOMPARE(script.Messages().first().text, warning);
    QVERIFY(box.isVisible());
#endif
}

// The main function made here creates the fixture before the test object and destroys it
// afterwards, so the temporary settings folder is there for every init().
ZEVIRA_WIDGET_TEST_MAIN(TestAbout)
#include "tst_about.moc"
