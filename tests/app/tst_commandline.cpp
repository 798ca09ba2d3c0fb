// The command line: --help and --version answered on the terminal without a display, one clear
// line and status 1 where no window can open, and the arguments Qt does not take refused. The
// program itself is run, as a user runs it.
#include "PDFCommandLine.h"

#include <QCommandLineParser>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Checks the command line at two levels: missingDisplay, platformArgumentComesFirst and
// readCommandLine call the program's functions inside this process, while program and
// offscreenStillStarts launch the built executable as a child process. A child gets its variables
// from Environment, and program reads the outcome through Run as a TRun with the exit code and
// both output streams. The children share one temporary home folder, which has to exist before the
// first of them starts. A slot ending in _data fills the table whose rows Qt Test hands one by one
// to the slot of the same name, so its columns must match the QFETCH lines in name and type.
class TestCommandLine : public QObject {
    Q_OBJECT

private:
    // The constructor creates the folder on disk and the destructor removes it with its contents,
    // so what one child run leaves there is still present for the next.
    QTemporaryDir m_home;

    // The defaults describe a run without a result: -1 and two empty texts. The rows of
    // program_data expect 0 or 1, so such a run cannot pass for a good one.
    struct TRun {
        int ExitCode = -1;
        QString Out;
        QString Err;
    };

    // The environment of a run: no display of any kind unless the row gives one, and settings
    // in a folder of the test's own.
    QProcessEnvironment Environment(const QString &platform, const QString &display,
                                    const QString &wayland) const {
        // Starting from the system's variables keeps what the child may need to load at all, such
        // as PATH and library paths. Only the variables named below differ.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removed, not just overwritten: on a developer's desktop these are set, and a row that
        // expects no display would find the real one.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("HOME"), m_home.path());
        // Set besides HOME because Qt looks at XDG_CONFIG_HOME first. A value inherited from the
        // desktop would win over the changed HOME and lead to the user's own settings.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           m_home.filePath(QStringLiteral("config")));
        // A Wayland client looks for its socket in this folder, so with the temporary home here a
        // child cannot reach the compositor of the real session.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        // An empty text leaves the variable unset. The same holds for the display and the Wayland
        // display below, so a row cannot ask for a variable that is set but empty.
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        if (!wayland.isEmpty())
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
        return environment;
    }

    // Blocks until the child has ended or 30 seconds have passed. It makes no checks of its own;
    // the caller compares the result.
    TRun Run(const QStringList &arguments, const QProcessEnvironment &environment) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ZEVIRA_EXECUTABLE), arguments);
        TRun run;
        // False when the time is up and also when the executable could not be started. The second
        // wait collects the killed child, since a QProcess destroyed while its process runs
        // complains about it.
        if (!program.waitForFinished(30000)) {
            program.kill();
            program.waitForFinished();
            return run;
        }
        // The exit code means something only after a normal exit. A crash becomes -2, so it cannot
        // satisfy a row that expects status 1.
        run.ExitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
        run.Out = QString::fromLocal8Bit(program.readAllStandardOutput());
        run.Err = QString::fromLocal8Bit(program.readAllStandardError());
        return run;
    }

private slots:
    void initTestCase() {
        // Test mode holds for this process alone. The children do not inherit it, which is why
        // Environment gives them folders through variables.
        QStandardPaths::setTestModeEnabled(true);
        // When this fails Qt Test runs none of the test slots, so no child is started with an
        // empty HOME.
        QVERIFY(m_home.isValid());
    }

    // The first four columns are what the program would find, and the last says whether a display
    // is lacking. An empty platform means that none was named.
    void missingDisplay_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("displayArgument");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<bool>("missing");

        QTest::newRow("default, nothing set") << "" << false << ""
                                              << "" << true;
        // With no platform named either variable is enough: this row has only DISPLAY and the next
        // only WAYLAND_DISPLAY, and neither counts as missing.
        QTest::newRow("default, X11") << "" << false << ":0"
                                      << "" << false;
        QTest::newRow("default, Wayland") << "" << false << ""
                                          << "wayland-0" << false;
        // Once xcb is named only an X display counts. WAYLAND_DISPLAY is set here and the display
        // is still missing.
        QTest::newRow("xcb without DISPLAY") << "xcb" << false << ""
                                             << "wayland-0" << true;
        // The argument stands in for the variable: DISPLAY is empty, yet nothing is missing.
        QTest::newRow("xcb with -display") << "xcb" << true << ""
                                           << "" << false;
        // What follows the colon is options for the platform. The name in front of it decides, so
        // xcb:nomitshm needs a display just as xcb does.
        QTest::newRow("xcb with options") << "xcb:nomitshm" << false << ""
                                          << "" << true;
        QTest::newRow("wayland without WAYLAND_DISPLAY") << "wayland" << false << ":0"
                                                         << "" << true;
        QTest::newRow("wayland-egl") << "wayland-egl" << false << ""
                                     << "wayland-1" << false;
        // Qt tries the platforms of such a list in turn, so one usable entry is enough. Wayland
        // has no display here but xcb has :0; in the next row both lack one and the result turns
        // to true.
        QTest::newRow("wayland, then xcb") << "wayland;xcb" << false << ":0"
                                           << "" << false;
        QTest::newRow("wayland, then xcb, nothing set") << "wayland;xcb" << false << ""
                                                        << "" << true;
        // Platforms that draw without a display server need neither variable, with or without
        // options after the name.
        QTest::newRow("offscreen") << "offscreen" << false << ""
                                   << "" << false;
        QTest::newRow("vnc with options") << "vnc:size=800x600" << false << ""
                                          << "" << false;
    }
    void missingDisplay() {
        QFETCH(QString, platform);
        QFETCH(bool, displayArgument);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(bool, missing);
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
        // QSKIP leaves out the current row only, so the rows that name a platform are still
        // checked on these systems.
        if (platform.isEmpty())
            QSKIP("the default window system here needs no display variable");
#endif
        // Filled from the row, so the machine's own variables play no part.
        // CurrentDisplayEnvironment, which does read them, has a test of its own below.
        TDisplayEnvironment environment;
        environment.Platform = platform;
        environment.DisplayArgument = displayArgument;
        environment.Display = display;
        environment.WaylandDisplay = wayland;
        QCOMPARE(MissingDisplay(environment), missing);
    }

    // The -platform argument names the window system before QT_QPA_PLATFORM does, as Qt reads it.
    void platformArgumentComesFirst() {
        const QByteArray was = qgetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM", "xcb");
        // The argument and the variable name different platforms, so the result shows which one
        // won. The display is given with two dashes to check that this spelling is taken as well.
        const TDisplayEnvironment given =
            CurrentDisplayEnvironment({"zevira", "-platform", "offscreen", "--display", ":3"});
        const TDisplayEnvironment unset = CurrentDisplayEnvironment({"zevira"});
        // Put back before the first comparison, because a failing QCOMPARE leaves the slot at once
        // and later tests would run with the changed variable.
        qputenv("QT_QPA_PLATFORM", was);
        QCOMPARE(given.Platform, QStringLiteral("offscreen"));
        QVERIFY(given.DisplayArgument);
        QCOMPARE(unset.Platform, QStringLiteral("xcb"));
        QVERIFY(!unset.DisplayArgument);
    }

    // windowOptionsTaken tells whether Qt has already removed its own options from the arguments.
    // While it is false, options such as -style must be let through; once it is true, whatever is
    // left over and unknown is refused. The action is kept as an int so that the enum need not be
    // registered as a metatype.
    void readCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("windowOptionsTaken");
        QTest::addColumn<int>("action");

        QTest::newRow("nothing") << QStringList{"zevira"} << true << int(saRun);
        QTest::newRow("--help") << QStringList{"zevira", "--help"} << false << int(saHelp);
        QTest::newRow("-h") << QStringList{"zevira", "-h"} << false << int(saHelp);
        QTest::newRow("--help-all") << QStringList{"zevira", "--help-all"} << false << int(saHelp);
        QTest::newRow("--version") << QStringList{"zevira", "--version"} << false << int(saVersion);
        QTest::newRow("-v") << QStringList{"zevira", "-v"} << false << int(saVersion);
        QTest::newRow("help among Qt's options")
            << QStringList{"zevira", "-platform", "offscreen", "--help"} << false << int(saHelp);
        QTest::newRow("Qt's options, not yet taken")
            << QStringList{"zevira", "-platform", "offscreen", "-style", "fusion"} << false
            << int(saRun);
        QTest::newRow("unknown option")
            << QStringList{"zevira", "--frobnicate"} << true << int(saRefuse);
        QTest::newRow("a file name")
            << QStringList{"zevira", "answer.txt"} << true << int(saRefuse);
    }
    void readCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, windowOptionsTaken);
        QFETCH(int, action);
        QCommandLineParser parser;
        // QCommandLineParser knows only the options added to it, so they are declared before the
        // arguments are read, on a fresh parser for each row.
        DeclareOptions(parser);
        const TStartRequest request = ReadCommandLine(parser, arguments, windowOptionsTaken);
        QCOMPARE(int(request.Action), action);
        // Holds in both directions: a refusal must bring a text, and the other actions must leave
        // it empty.
        QCOMPARE(request.Error.isEmpty(), action != saRefuse);
    }

    // The program itself, without any display.
    void program_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");

        // The whole standard output is compared with this text, the line end included, so a second
        // line or a missing newline fails the row.
        const QString version =
            QStringLiteral("VKM VED Arorerud %1\n").arg(QStringLiteral(ZEVIRA_VERSION));
        // Taken from the program's own function, so a new wording needs no change here. What the
        // rows check is that this line stands alone on the error stream.
        const QString noDisplay = MissingDisplayText() + QLatin1Char('\n');
        QTest::newRow("--version") << QStringList{"--version"} << ""
                                   << "" << 0 << version << "";
        QTest::newRow("-v") << QStringList{"-v"} << ""
                            << "" << 0 << version << "";
        // Also where the window system could not start at all.
        QTest::newRow("--version, xcb named") << QStringList{"--version"} << "xcb"
                                              << "" << 0 << version << "";
        // Texts beginning with "Usage: " are treated apart in program(): only the start of the
        // output and two option names are checked, not the whole help.
        QTest::newRow("--help") << QStringList{"--help"} << ""
                                << "" << 0 << "Usage: "
                                << "";
        QTest::newRow("-h") << QStringList{"-h"} << ""
                            << "" << 0 << "Usage: "
                            << "";
        // xcb could not open a window here, yet help is expected with status 0: it has to be
        // answered before the display matters.
        QTest::newRow("--help beside Qt's options")
            << QStringList{"-platform", "xcb", "--help"} << ""
            << "" << 0 << "Usage: "
            << "";
        QTest::newRow("--help-all") << QStringList{"--help-all"} << ""
                                    << "" << 0 << "Usage: "
                                    << "";
        QTest::newRow("--version beside Qt's options")
            << QStringList{"-style", "fusion", "--version"} << ""
            << "" << 0 << version << "";
        QTest::newRow("no display") << QStringList{} << ""
                                    << "" << 1 << "" << noDisplay;
        QTest::newRow("xcb, no display") << QStringList{} << "xcb"
                                         << "" << 1 << "" << noDisplay;
        QTest::newRow("wayland, only an X display") << QStringList{} << "wayland"
                                                    << ":0" << 1 << "" << noDisplay;
        // A display that is named but cannot be opened (a stale DISPLAY, a server gone away).
        QTest::newRow("X display that is not there")
            << QStringList{} << ""
            << ":4711" << 1 << ""
            << "cannot open a window: the display :4711 cannot be opened\n";
        QTest::newRow("xcb, X display that is not there")
            << QStringList{} << "xcb"
            << ":4711" << 1 << ""
            << "cannot open a window: the display :4711 cannot be opened\n";
        // The offscreen platform needs no display, so a missing one cannot be the cause of status
        // 1. The message also shows that -platform and its value were not taken for unknown
        // arguments.
        QTest::newRow("unknown option")
            << QStringList{"-platform", "offscreen", "--frobnicate"} << ""
            << "" << 1 << ""
            << "Unknown option 'frobnicate'.\n";
        QTest::newRow("a file name") << QStringList{"answer.txt"} << "offscreen"
                                     << "" << 1 << ""
                                     << "Unexpected argument 'answer.txt'.\n";
    }
    void program() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);

        const TRun run = Run(arguments, Environment(platform, display, QString()));
        // Compared before the texts, so that a run that timed out or crashed is reported as -1 or
        // -2 and not as a puzzling difference in output.
        QCOMPARE(run.ExitCode, exitCode);
        if (out.startsWith(QLatin1String("Usage: "))) {
            QVERIFY2(run.Out.startsWith(out), qPrintable(run.Out));
            for (const char *option : {"--help", "--version"})
                QVERIFY2(run.Out.contains(QLatin1String(option)), qPrintable(run.Out));
        } else {
            // For the rows that end with status 1 the expected text is empty, so this also checks
            // that errors do not go to standard output.
            QCOMPARE(run.Out, out);
        }
        // Without a window system the program's line is all it says; on the offscreen platform
        // Qt's own remarks may come before it.
        const bool offscreen = platform == QLatin1String("offscreen") ||
                               arguments.contains(QStringLiteral("offscreen"));
        // endsWith holds for an empty text whatever was written, so an offscreen row checks its
        // error stream only if it expects some text there, as both present ones do.
        if (offscreen)
            QVERIFY2(run.Err.endsWith(err), qPrintable(run.Err));
        else
            QCOMPARE(run.Err, err);
    }

    // Tests and screenshots start the program on the offscreen platform: it opens its window there
    // and keeps running until it is ended.
    void offscreenStillStarts() {
        // Run is not used here: it takes a program that keeps running for a failure, and that is
        // the result wanted here.
        QProcess program;
        program.setProcessEnvironment(Environment(QStringLiteral("offscreen"), {}, {}));
        program.start(QStringLiteral(ZEVIRA_EXECUTABLE), QStringList());
        QVERIFY(program.waitForStarted());
        // False is the good outcome, the program being still at work after three seconds. The wait
        // for the start comes first because a program that never started would give false here
        // too.
        const bool ended = program.waitForFinished(3000);
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        // Ended before the checks, so that a failing one does not leave the slot with the child
        // still running.
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        QVERIFY2(!ended, qPrintable(err));
        QVERIFY2(!err.contains(MissingDisplayText()), qPrintable(err));
    }
};

// Creates a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
