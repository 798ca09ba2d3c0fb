/*
 * Asks the operating system about the machine and its user, with the preprocessor choosing one
 * branch per platform at build time. The functions share no state and keep nothing between calls,
 * so they can run in any order and each answer is read afresh. A query that fails falls through to
 * a neutral or more general answer, not an error: no value, an empty string, 0, or what Qt itself
 * reports.
 */
#include "VKMPlatform.h"

#include <QFile>
#include <QGuiApplication>
#include <QSysInfo>
#include <QThread>

#if defined(Q_OS_UNIX)
#include <pwd.h>
#include <unistd.h>
#endif
#if defined(Q_OS_LINUX)
#include <sys/sysinfo.h>
#endif
#if defined(ZEVIRA_HAVE_X11)
#include <X11/XKBlib.h>
#endif
#if defined(Q_OS_WIN)
#include <QSettings>
#include <windows.h>
#endif

std::optional<bool> LockKeyState(TLockKey Key) {
#if defined(ZEVIRA_HAVE_X11)
    // qGuiApp is null until the application object exists, and the interface is null when Qt runs
    // on a platform other than X11.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return std::nullopt;
    Display *display = x11->display();
    const char *name = Key == lkCapsLock     ? "Caps Lock"
                       : Key == lkScrollLock ? "Scroll Lock"
                                             : "Num Lock";
    // True asks for the atom only if it exists already; a name the server does not know gives None
    // instead of being registered.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None)
        return std::nullopt;
    Bool on = False;
    // A keyboard without an indicator of this name makes the call fail, which keeps "unknown"
    // apart from "off".
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on != False;
#elif defined(Q_OS_WIN)
    const int key = Key == lkCapsLock ? VK_CAPITAL : Key == lkScrollLock ? VK_SCROLL : VK_NUMLOCK;
    // The low bit is the toggle state; the high bit tells whether the key is held down, so it is
    // masked out.
    return (GetKeyState(key) & 1) != 0;
#else
    Q_UNUSED(Key);
    return std::nullopt;
#endif
}

QString RegisteredOwner() {
#if defined(Q_OS_WIN)
    const QSettings key(
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"),
        QSettings::NativeFormat);
    return key.value(QStringLiteral("RegisteredOwner")).toString();
#elif defined(Q_OS_UNIX)
    // Null when the user id has no account entry. The entry is in static storage that a later
    // lookup may overwrite, so its strings are copied into QStrings here.
    if (const passwd *account = getpwuid(getuid())) {
        // The full name is the first comma-separated part of the GECOS field.
        const QString fullName =
            QString::fromLocal8Bit(account->pw_gecos ? account->pw_gecos : "").section(',', 0, 0);
        // "Full Name,Room 4," gives "Full Name", while ",,," leaves nothing and the login name is
        // used.
        if (!fullName.trimmed().isEmpty())
            return fullName.trimmed();
        return QString::fromLocal8Bit(account->pw_name);
    }
    return QString();
#else
    return QString();
#endif
}

QString RegisteredOrganization() {
#if defined(Q_OS_WIN)
    const QSettings key(
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"),
        QSettings::NativeFormat);
    return key.value(QStringLiteral("RegisteredOrganization")).toString();
#else
    return QString();
#endif
}

std::uint64_t TotalMemory() {
#if defined(Q_OS_LINUX)
    struct sysinfo info {};
    // The kernel counts in blocks of mem_unit bytes: 2097152 blocks of 4096 make 8 GiB. Widening
    // before the multiplication keeps a 32-bit count from overflowing.
    if (sysinfo(&info) == 0)
        return std::uint64_t(info.totalram) * info.mem_unit;
#elif defined(Q_OS_WIN)
    MEMORYSTATUSEX status{};
    // Windows rejects the call unless the structure's length is filled in first.
    status.dwLength = sizeof(status);
    if (GlobalMemoryStatusEx(&status))
        return status.ullTotalPhys;
#endif
    return 0;
}

std::uint64_t FreeMemory() {
#if defined(Q_OS_LINUX)
    // MemAvailable counts what the system can hand out, caches included.
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) {
        // For "MemAvailable:   2048 kB", dropping the 13-character label and taking the first word
        // leaves 2048, which times 1024 gives 2097152 bytes.
        for (const QByteArray &line : meminfo.readAll().split('\n'))
            if (line.startsWith("MemAvailable:"))
                return line.mid(13).trimmed().split(' ').value(0).toULongLong() * 1024;
    }
    // Reached when the file cannot be opened or lacks that line; freeram leaves the page cache
    // out, so this figure is usually lower.
    struct sysinfo info {};
    if (sysinfo(&info) == 0)
        return std::uint64_t(info.freeram) * info.mem_unit;
#elif defined(Q_OS_WIN)
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    if (GlobalMemoryStatusEx(&status))
        return status.ullAvailPhys;
#endif
    return 0;
}

QString ProcessorName() {
#if defined(Q_OS_LINUX)
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly)) {
        // The line is repeated for each processor and the first one is taken. Some architectures
        // have no such line, and the architecture's name is returned then.
        for (const QByteArray &line : cpuinfo.readAll().split('\n'))
            if (line.startsWith("model name"))
                return QString::fromUtf8(line.mid(line.indexOf(':') + 1)).trimmed();
    }
#endif
    return QSysInfo::currentCpuArchitecture();
}

int ProcessorCount() {
    return QThread::idealThreadCount();
}

QString SystemVersion() {
    // Both values go into one arg call, so a percent sign followed by a digit in the product name
    // is not taken for a placeholder.
    return QCoreApplication::translate("VKMPlatform", "%1, kernel %2")
        .arg(QSysInfo::prettyProductName(), QSysInfo::kernelVersion());
}
