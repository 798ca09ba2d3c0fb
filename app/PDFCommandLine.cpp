/*
 * Decides from the arguments and the environment whether to run, and reduces a failed start of the
 * window system to one readable line. CurrentDisplayEnvironment gathers the facts that
 * MissingDisplay judges and UnopenedDisplayText puts into words. TWindowSystemStart and its
 * message handler share one static state under a mutex: the constructor sets it up, the handler
 * adds to it, and the destructor empties it and replays what was held.
 */
#include "PDFCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QVector>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

// The value of Qt's option Name ("-platform" or "--platform", followed by its value).
QString QtOptionValue(const QStringList &Arguments, const QString &Name) {
    // Starts at 1 to pass over the program's path and stops one short of the end, because an
    // option in last place has no value: "prog -platform" gives an empty string.
    for (qsizetype i = 1; i + 1 < Arguments.size(); ++i) {
        const QString &argument = Arguments.at(i);
        if (argument == QLatin1Char('-') + Name || argument == QStringLiteral("--") + Name)
            return Arguments.at(i + 1);
    }
    return {};
}

// The window systems Qt may try when none is named.
QStringList DefaultPlatforms() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return {QStringLiteral("xcb"), QStringLiteral("wayland")};
#else
    return {};
#endif
}

} // namespace

void DeclareOptions(QCommandLineParser &Parser) {
    Parser.setApplicationDescription(QCoreApplication::translate(
        "PDFCommandLine", "A desktop calculator for probability distributions: probabilities and "
                          "bounds of continuous and discrete distributions, their graphs and "
                          "tables, with lists of binomial coefficients and factorials."));
    // Makes "-version" one long option instead of a run of one-letter options.
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.addHelpOption();
    Parser.addVersionOption();
}

TStartRequest ReadCommandLine(QCommandLineParser &Parser, const QStringList &Arguments,
                              bool WindowOptionsTaken) {
    const bool parsed = Parser.parse(Arguments);
    // Asked before the parse result is looked at, so "--help --nosuch" still gets the help
    // although parsing failed.
    if (Parser.isSet(QStringLiteral("help")) || Parser.isSet(QStringLiteral("help-all")))
        return {saHelp, {}};
    if (Parser.isSet(QStringLiteral("version")))
        return {saVersion, {}};
    // On the first reading "-platform xcb" looks like an unknown option and a stray argument, so
    // the checks below have to wait.
    if (!WindowOptionsTaken)
        return {saRun, {}};
    if (!parsed)
        return {saRefuse, Parser.errorText()};
    if (!Parser.positionalArguments().isEmpty())
        return {saRefuse, QCoreApplication::translate("PDFCommandLine", "Unexpected argument '%1'.")
                              .arg(Parser.positionalArguments().constFirst())};
    return {saRun, {}};
}

TDisplayEnvironment CurrentDisplayEnvironment(const QStringList &Arguments) {
    TDisplayEnvironment environment;
    environment.Platform = QtOptionValue(Arguments, QStringLiteral("platform"));
    if (environment.Platform.isEmpty())
        environment.Platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    environment.DisplayArgument = !QtOptionValue(Arguments, QStringLiteral("display")).isEmpty();
    environment.Display = qEnvironmentVariable("DISPLAY");
    environment.WaylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    return environment;
}

bool MissingDisplay(const TDisplayEnvironment &Environment) {
    // A list such as "wayland;xcb" is tried in order: one window system with a display is enough.
    QStringList platforms;
    // "vnc:size=800x600; xcb" gives vnc and xcb: what follows a colon is parameters, and only the
    // name matters here.
    for (const QString &entry : Environment.Platform.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        platforms << entry.section(QLatin1Char(':'), 0, 0).trimmed();
    if (platforms.isEmpty())
        platforms = DefaultPlatforms();
    // Still empty where neither X11 nor Wayland is the default; these variables say nothing there,
    // so no display is reported missing.
    if (platforms.isEmpty())
        return false;
    for (const QString &platform : platforms) {
        if (platform == QLatin1String("xcb")) {
            if (Environment.DisplayArgument || !Environment.Display.isEmpty())
                return false;
        } else if (platform.startsWith(QLatin1String("wayland"))) {
            // Reached for wayland-egl too, since the name is matched by its start.
            if (!Environment.WaylandDisplay.isEmpty())
                return false;
        } else {
            return false;
        }
    }
    return true;
}

QString MissingDisplayText() {
    return QCoreApplication::translate(
        "PDFCommandLine", "cannot open a window: no display (DISPLAY/WAYLAND_DISPLAY not set)");
}

QString UnopenedDisplayText(const TDisplayEnvironment &Environment) {
    QStringList displays;
    // A -display argument overrides DISPLAY, so naming the variable would mislead; without a
    // Wayland display the general text is then used.
    if (!Environment.DisplayArgument && !Environment.Display.isEmpty())
        displays << Environment.Display;
    if (!Environment.WaylandDisplay.isEmpty())
        displays << Environment.WaylandDisplay;
    if (displays.isEmpty())
        return QCoreApplication::translate(
            "PDFCommandLine", "cannot open a window: the window system cannot be started");
    return QCoreApplication::translate("PDFCommandLine",
                                       "cannot open a window: the display %1 cannot be opened")
        .arg(displays.join(QCoreApplication::translate("PDFCommandLine", " or ")));
}

namespace {

struct THeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};

// Lock guards the other three members, because Qt may call the handler from any thread.
struct TStartState {
    std::mutex Lock;
    QString Failure;
    QVector<THeldMessage> Held;
    QtMessageHandler Previous = nullptr;
};

// One for the program's life, so that a message on its way from another thread never meets a
// state that is gone.
TStartState StartState;

void HoldMessage(QtMsgType Type, const QMessageLogContext &Context, const QString &Text) {
    const std::lock_guard<std::mutex> lock(StartState.Lock);
    // Qt aborts once a handler returns from a fatal message, so this branch must not return. _Exit
    // skips destructors and exit handlers, which would otherwise run in a half-started program; it
    // need not flush streams either, hence the fflush.
    if (Type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(StartState.Failure));
        std::fflush(stderr);
        std::_Exit(1);
    }
    StartState.Held.append({Type, QByteArray(Context.category ? Context.category : ""), Text});
}

} // namespace

TWindowSystemStart::TWindowSystemStart(const QString &Text) {
    const std::lock_guard<std::mutex> lock(StartState.Lock);
    StartState.Failure = Text;
    StartState.Held.clear();
    // The lock is still held, so a message arriving at once from another thread waits until
    // Previous is stored.
    StartState.Previous = qInstallMessageHandler(HoldMessage);
}

TWindowSystemStart::~TWindowSystemStart() {
    QVector<THeldMessage> held;
    {
        const std::lock_guard<std::mutex> lock(StartState.Lock);
        qInstallMessageHandler(StartState.Previous);
        held = std::exchange(StartState.Held, {});
    }
    // Replayed in order of arrival and outside the lock, so a slow handler keeps no thread waiting
    // in HoldMessage. No fatal message can be among them.
    for (const THeldMessage &message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category.constData());
        qt_message_output(message.Type, context, message.Text);
    }
}
