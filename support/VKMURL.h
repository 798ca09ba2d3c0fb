#pragma once
// Hands files and internet addresses to the desktop, which opens them with the program the user
// has chosen for them (browser, mail program, viewer). The hand-off goes to the desktop's own
// handler, never through a command line, so no text can change what is run. Tests replace the
// handler with TShellOpenerScope.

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

// The show state for a window opened in its normal size.
constexpr int ShellShowNormal = 1;

// The prefix for Address: the kind's scheme, except that ukHTTP and ukHTTPS add nothing to an
// address that already starts with their own scheme (in any letter case). A value outside the
// enumeration gives no prefix.
QString URLPrefix(TURLKind Kind, const QString &Address);

// Opens an address with the desktop's handler; true when the desktop accepted it. An empty
// opener refuses everything.
using TShellOpener = std::function<bool(const QUrl &)>;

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
