#pragma once
// Hands files and internet addresses to the desktop, which opens them with the program the user
// has chosen for them (browser, mail program, viewer). On Linux and the other free Unix desktops
// the desktop's opener (xdg-open) gets the address as its one argument, never through a command
// line, so no text can change what is run, and its exit code says whether it found a program;
// elsewhere the platform's own hand-off (QDesktopServices) says so. Tests replace the handler
// with TShellOpenerScope, or put an opener of their own on the PATH.

#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

// The scheme OpenURL puts before an address.
enum TURLKind : std::uint8_t {
    ukFile,
    ukFTP,
    ukGopher,
    ukHTTP,
    ukHTTPS,
    ukMailTo,
    ukNews,
    ukTelnet,
    ukWAIS
};

// RunShell's results: above 32 the desktop took the file or address; 32 or less says why not.
constexpr int ShellAccepted = 42;
constexpr int ShellFileNotFound = 2;
constexpr int ShellCannotPassParams = 11;
constexpr int ShellNoAssociation = 31;

// How long OpenURL waits for the desktop's opener to say whether it found a program, in
// milliseconds; an opener still running then is taken to have started one.
constexpr int OpenerTimeout = 10000;

// The show state for a window opened in its normal size.
constexpr int ShellShowNormal = 1;

// The prefix for Address: the kind's scheme, except that ukHTTP and ukHTTPS add nothing to an
// address that already starts with their own scheme (in any letter case). A value outside the
// enumeration gives no prefix.
QString URLPrefix(TURLKind Kind, const QString &Address);

// Opens an address with the desktop's handler; true when the desktop accepted it. An empty
// opener refuses everything.
using TShellOpener = std::function<bool(const QUrl &)>;

// The desktop's own handler, which takes every hand-off unless a TShellOpenerScope says
// otherwise. On Linux it waits for the opener's verdict (at most OpenerTimeout) in a local event
// loop, so the program's windows keep working meanwhile.
bool OpenOnDesktop(const QUrl &Url);

// Makes Opener take every hand-off while the scope lives; the previous one takes them again after.
class TShellOpenerScope {
public:
    explicit TShellOpenerScope(TShellOpener opener);
    ~TShellOpenerScope();
    TShellOpenerScope(const TShellOpenerScope &) = delete;
    TShellOpenerScope &operator=(const TShellOpenerScope &) = delete;

private:
    TShellOpener m_previous;
};

// What the desktop is given for FileName: an address with a scheme as it stands, otherwise a
// file, a relative name being taken from DefaultDir (or the current folder when that is empty).
// An empty FileName gives an empty address.
QUrl ShellTarget(const QString &FileName, const QString &DefaultDir);

// Asks the desktop to open FileName (a document, a program or an address) with its default
// action. The desktop's handler takes no parameters and chooses its own window state: a
// non-empty Params is refused with ShellCannotPassParams rather than dropped, and ShowCmd is not
// passed on. Texts of any length are handed over whole. Returns ShellAccepted or a failure code.
int RunShell(const QString &FileName, const QString &Params, const QString &DefaultDir,
             int ShowCmd);

// RunShell with no parameters, no folder and the normal window; true when the desktop took it.
bool OpenWithShell(const QString &FileName);

// Opens the kind's prefix followed by Address, unchanged otherwise; false without asking the
// desktop for an empty address.
bool OpenURL(TURLKind Kind, const QString &Address);
