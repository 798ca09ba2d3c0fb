#include "VKMURL.h"

#include <QDir>

#include <utility>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

bool OpenOnDesktop(const QUrl &Url) {
    // The desktop's opener tells by its exit code whether it found a program for the address;
    // asking Qt to open it only tells whether the opener started. The address is its single
    // argument, never a command line, so no character of it can change what runs.
    auto *opener = new QProcess();
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({QString::fromUtf8(Url.toEncoded())});
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());

    enum { Waiting, Opened, Failed } outcome = Waiting;
    QEventLoop loop;
    QObject::connect(opener, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            outcome = Failed;
            loop.quit();
        }
    });
    QObject::connect(
        opener, &QProcess::finished, &loop, [&](int exitCode, QProcess::ExitStatus status) {
            outcome = status == QProcess::NormalExit && exitCode == 0 ? Opened : Failed;
            loop.quit();
        });
    // The window stays responsive while the opener decides, which takes it a moment.
    QTimer::singleShot(OpenerTimeout, &loop, &QEventLoop::quit);
    opener->start();
    // An opener that is not there fails at once, before the loop would run.
    if (outcome == Waiting)
        loop.exec();

    if (outcome == Waiting) {
        // Some openers run the browser they found in the foreground: that one is open. Left to
        // run; deleting the process would end it.
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        return true;
    }
    opener->deleteLater();
    return outcome == Opened;
}

#else

#include <QDesktopServices>

bool OpenOnDesktop(const QUrl &Url) {
    return QDesktopServices::openUrl(Url);
}

#endif

namespace {

TShellOpener &CurrentOpener() {
    static TShellOpener opener = OpenOnDesktop;
    return opener;
}

// Only the ASCII letters change: an address is compared with a scheme letter by letter, and no
// other alphabet's case rules may make a foreign letter pass for one of the scheme's.
QString AsciiUpper(QString text) {
    for (QChar &character : text)
        if (character >= QLatin1Char('a') && character <= QLatin1Char('z'))
            character = QChar(character.unicode() - 'a' + 'A');
    return text;
}

// The scheme, or nothing when the address already starts with it in any letter case.
QString SchemeUnlessPresent(const QString &Address, const QString &scheme) {
    return AsciiUpper(Address.left(scheme.size())) == AsciiUpper(scheme) ? QString() : scheme;
}

} // namespace

QString URLPrefix(TURLKind Kind, const QString &Address) {
    switch (Kind) {
    case ukFile:
        return QStringLiteral("file://");
    case ukFTP:
        return QStringLiteral("ftp://");
    case ukGopher:
        return QStringLiteral("gopher://");
    case ukHTTP:
        return SchemeUnlessPresent(Address, QStringLiteral("http://"));
    case ukHTTPS:
        return SchemeUnlessPresent(Address, QStringLiteral("https://"));
    case ukMailTo:
        return QStringLiteral("mailto:");
    case ukNews:
        return QStringLiteral("news:");
    case ukTelnet:
        return QStringLiteral("telnet:");
    case ukWAIS:
        return QStringLiteral("wais:");
    }
    return QString();
}

TShellOpenerScope::TShellOpenerScope(TShellOpener opener)
    : m_previous(std::exchange(CurrentOpener(), std::move(opener))) {}

TShellOpenerScope::~TShellOpenerScope() {
    CurrentOpener() = std::move(m_previous);
}

QUrl ShellTarget(const QString &FileName, const QString &DefaultDir) {
    if (FileName.isEmpty())
        return QUrl();
    // A one-letter scheme is a drive letter, not an address.
    const QUrl address(FileName);
    if (address.isValid() && address.scheme().size() > 1)
        return address;
    const QDir folder(DefaultDir.isEmpty() ? QDir::currentPath() : DefaultDir);
    return QUrl::fromLocalFile(folder.absoluteFilePath(FileName));
}

int RunShell(const QString &FileName, const QString &Params, const QString &DefaultDir,
             int ShowCmd) {
    // The desktop's handler opens every window in the state the user's desktop gives it.
    Q_UNUSED(ShowCmd);
    if (FileName.isEmpty())
        return ShellFileNotFound;
    if (!Params.isEmpty())
        return ShellCannotPassParams;
    const TShellOpener &open = CurrentOpener();
    return open && open(ShellTarget(FileName, DefaultDir)) ? ShellAccepted : ShellNoAssociation;
}

bool OpenWithShell(const QString &FileName) {
    return RunShell(FileName, QString(), QString(), ShellShowNormal) > 32;
}

bool OpenURL(TURLKind Kind, const QString &Address) {
    if (Address.isEmpty())
        return false;
    return OpenWithShell(URLPrefix(Kind, Address) + Address);
}
