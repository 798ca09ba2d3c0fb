#pragma once
// What the program is asked on its command line, decided before any window may open.
//
//   ReadCommandLine(arguments)   -> run, print the help or the version, or refuse an argument
//   MissingDisplay(platform, env) -> whether the window system the program would use has no
//                                    display to open a window on
//   TWindowSystemStart           -> one line and status 1 when the display named cannot be opened
//
// The program takes no arguments of its own beyond --help and --version; the options of the
// window system (-platform, -style, -display, ...) are Qt's and are taken by the application
// object before the arguments are read a second time.

#include <QString>
#include <QStringList>

class QCommandLineParser;

enum TStartAction { saRun, saHelp, saVersion, saRefuse };

struct TStartRequest {
    TStartAction Action = saRun;
    QString Error; // with saRefuse: what was wrong with the arguments
};

// Declares the program's options on Parser.
void DeclareOptions(QCommandLineParser &Parser);

// Reads Arguments (the program's path first): --help (also --help-all, with Qt's own options)
// and --version are answered by the parser's own showHelp and showVersion. Before the application
// object has taken Qt's own options, WindowOptionsTaken is false and arguments the program does not
// know are left for it; afterwards every argument left over is refused.
TStartRequest ReadCommandLine(QCommandLineParser &Parser, const QStringList &Arguments,
                              bool WindowOptionsTaken);

// The environment the window system is chosen by.
struct TDisplayEnvironment {
    QString Platform; // the -platform argument, or else QT_QPA_PLATFORM; empty for Qt's default
    bool DisplayArgument = false; // a -display argument names the X display
    QString Display;              // DISPLAY
    QString WaylandDisplay;       // WAYLAND_DISPLAY
};

// The environment of this process and its Arguments.
TDisplayEnvironment CurrentDisplayEnvironment(const QStringList &Arguments);

// True when every window system the platform list may start (X11 and Wayland; Qt's default on
// Linux is one of them) lacks its display; other platforms (offscreen, a framebuffer, VNC) never
// need one.
bool MissingDisplay(const TDisplayEnvironment &Environment);

// The line the program prints when it cannot open its window.
QString MissingDisplayText();

// The line the program prints when the window system could not open the display it was given
// (a DISPLAY left over from a closed session, a server that went away).
QString UnopenedDisplayText(const TDisplayEnvironment &Environment);

// While it lives (around the making of the application object), Qt's messages are held back.
// Should the window system fail to start, Qt ends the program: Text is then the one line printed,
// and the program ends with status 1 instead of aborting. Otherwise the messages held go on to
// Qt's handler when it ends.
class TWindowSystemStart {
public:
    explicit TWindowSystemStart(const QString &Text);
    ~TWindowSystemStart();
    TWindowSystemStart(const TWindowSystemStart &) = delete;
    TWindowSystemStart &operator=(const TWindowSystemStart &) = delete;
};
