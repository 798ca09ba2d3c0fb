#pragma once
// The print service of the CUPS printing test: a scheduler of its own (configuration, spool,
// cache, state and log folders in a temporary folder, reached through a socket that CUPS_SERVER
// names) with queues whose device is a file, and the readers of the PDF a queue received
// (pdftotext and pdfinfo). The machine's own print service is never touched.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVector>

#include <cups/cups.h>

#include <algorithm>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

// A driver that says the queue takes PDF as it is: the one filter (gziptoany, or Filter) copies
// the document to the device, so the queue's file holds exactly what the program sent. US Letter
// (or DefaultSize) with a 0.6 inch unprintable border on the left, A4 beside it; two-sided
// printing when Duplex is on.
inline QByteArray QueueDriver(const QByteArray &defaultSize = "Letter", bool duplex = true,
                              const QByteArray &filter = "gziptoany") {
    QByteArray ppd = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "ZEVPDF.PPD"
*Manufacturer: "ZEVIRA"
*Product: "(Test PDF Queue)"
*ModelName: "ZEVIRA Test PDF Queue"
*ShortNickName: "ZEVIRA Test PDF Queue"
*NickName: "ZEVIRA Test PDF Queue"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 @FILTER@"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: @SIZE@
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: @SIZE@
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: @SIZE@
*ImageableArea Letter/US Letter: "43.2 18 594 774"
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: @SIZE@
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
)PPD";
    if (duplex)
        ppd += R"PPD(*OpenUI *Duplex/2-Sided Printing: PickOne
*OrderDependency: 20 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: "<</Duplex false>>setpagedevice"
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"
*Duplex DuplexTumble/Short Edge: "<</Duplex true/Tumble true>>setpagedevice"
*CloseUI: *Duplex
)PPD";
    return ppd.replace("@SIZE@", defaultSize).replace("@FILTER@", filter);
}

inline QString Tool(const QString &name) {
    const QString onPath = QStandardPaths::findExecutable(name);
    if (!onPath.isEmpty())
        return onPath;
    return QStandardPaths::findExecutable(
        name,
        {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"), QStringLiteral("/sbin")});
}

inline bool WriteFile(const QString &path, const QByteArray &text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Runs a program to its end; its exit code, its output (both channels) in output.
inline int Run(const QString &program, const QStringList &arguments, QString *output = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output)
        *output = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The scheduler of the test, in a folder of its own.
class TCupsServer {
public:
    ~TCupsServer() { Stop(); }

    // Starts cupsd; false with the reason in why when it cannot run here.
    bool Start(QString &why) {
        for (const char *name :
             {"cupsd", "lpadmin", "cupsreject", "cupsdisable", "lpstat", "pdftotext", "pdfinfo"})
            if (Tool(QString::fromLatin1(name)).isEmpty()) {
                why = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(name));
                return false;
            }
        if (!m_dir.isValid()) {
            why = m_dir.errorString();
            return false;
        }
        // The scheduler runs filters and writes the queues' files as its own user, not as root.
        const bool root = geteuid() == 0;
        QDir dir(m_dir.path());
        for (const char *folder : {"conf", "spool/tmp", "cache", "state", "log", "out"})
            dir.mkpath(QString::fromLatin1(folder));
        const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(m_dir.path(), open);
        QFile::setPermissions(Path("out"), open | QFile::WriteGroup | QFile::WriteOther);

        const QString conf =
            QStringLiteral("Listen %1\nLogLevel info\nBrowsing No\nWebInterface No\n"
                           "DefaultAuthType None\n"
                           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                           "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                           "  </Limit>\n</Policy>\n")
                .arg(Socket());
        QString files =
            QStringLiteral("FileDevice Yes\nServerRoot %1\nRequestRoot %2\n"
                           "TempDir %3\nCacheDir %4\nStateDir %5\nErrorLog %6\n"
                           "AccessLog %7\nPageLog %8\n")
                .arg(Path("conf"), Path("spool"), Path("spool/tmp"), Path("cache"), Path("state"),
                     Path("log/error_log"), Path("log/access_log"), Path("log/page_log"));
        if (root)
            files += QStringLiteral("User lp\nGroup lp\n");
        if (!WriteFile(Path("conf/cupsd.conf"), conf.toUtf8()) ||
            !WriteFile(Path("conf/cups-files.conf"), files.toUtf8()) ||
            !WriteFile(Path("zevira.ppd"), QueueDriver())) {
            why = QStringLiteral("cannot write the configuration into %1").arg(m_dir.path());
            return false;
        }

        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        // Should the test die before it stops the scheduler, the scheduler dies with it.
        m_cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_cupsd.start(Tool(QStringLiteral("cupsd")),
                      {QStringLiteral("-f"), QStringLiteral("-c"), Path("conf/cupsd.conf"),
                       QStringLiteral("-s"), Path("conf/cups-files.conf")});
        if (!m_cupsd.waitForStarted(10000)) {
            why = QStringLiteral("cupsd does not start: %1").arg(m_cupsd.errorString());
            return false;
        }
        QElapsedTimer waited;
        waited.start();
        QString state;
        while (waited.elapsed() < 20000) {
            if (m_cupsd.state() == QProcess::NotRunning) {
                why = QStringLiteral("cupsd ended: %1 %2")
                          .arg(QString::fromUtf8(m_cupsd.readAll()), Log());
                return false;
            }
            if (Admin(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &state) &&
                state.contains(QLatin1String("is running")))
                return true;
            QTest::qWait(100);
        }
        why = QStringLiteral("cupsd does not answer on %1: %2").arg(Socket(), Log());
        return false;
    }

    void Stop() {
        if (m_cupsd.state() == QProcess::NotRunning)
            return;
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished();
        }
    }

    // Runs an administration tool of CUPS against this scheduler.
    bool Admin(const QString &tool, const QStringList &arguments, QString *output = nullptr) {
        QString said;
        const bool done =
            Run(Tool(tool), QStringList{QStringLiteral("-h"), Socket()} + arguments, &said) == 0;
        if (output)
            *output = said;
        else if (!done)
            qWarning("%s %s: %s", qPrintable(tool), qPrintable(arguments.join(QLatin1Char(' '))),
                     qPrintable(said));
        return done;
    }

    // A queue with the test's driver whose device is a file.
    bool AddQueue(const QString &name, const QString &deviceFile, const QStringList &more = {}) {
        return AddDevice(name, QStringLiteral("file://") + deviceFile, Path("zevira.ppd"), more);
    }

    // A queue with a driver of its own (QueueDriver's text) and any device.
    bool AddQueue(const QString &name, const QString &device, const QByteArray &driver,
                  const QStringList &more = {}) {
        const QString ppd = m_dir.filePath(name + QStringLiteral(".ppd"));
        return WriteFile(ppd, driver) && AddDevice(name, device, ppd, more);
    }

    // A filter of the test's own (a shell script), run as the scheduler runs its filters.
    QString AddFilter(const QString &name, const QByteArray &script) {
        const QString path = m_dir.filePath(name);
        WriteFile(path, "#!/bin/sh\n" + script);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::ExeOther);
        return path;
    }

    // The jobs the scheduler knows, completed or not, newest last.
    struct TJob {
        int id = 0;
        QString printer;
        ipp_jstate_t state = IPP_JSTATE_PENDING;
    };
    QVector<TJob> Jobs() const {
        cups_job_t *jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
        QVector<TJob> list;
        for (int index = 0; index < count; ++index)
            list.append({jobs[index].id, QString::fromUtf8(jobs[index].dest), jobs[index].state});
        cupsFreeJobs(count, jobs);
        std::sort(list.begin(), list.end(),
                  [](const TJob &a, const TJob &b) { return a.id < b.id; });
        return list;
    }

    // The attributes the scheduler keeps with a job, each as its first value's text.
    QMap<QString, QString> JobAttributes(int job) const {
        ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 631,
                         "/jobs/%d", job);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                     cupsUser());
        QMap<QString, QString> attributes;
        ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
        for (ipp_attribute_t *attribute = ippFirstAttribute(response); attribute;
             attribute = ippNextAttribute(response)) {
            if (!ippGetName(attribute))
                continue;
            char value[1024];
            ippAttributeString(attribute, value, sizeof value);
            attributes.insert(QString::fromUtf8(ippGetName(attribute)), QString::fromUtf8(value));
        }
        ippDelete(response);
        return attributes;
    }

    bool AddDevice(const QString &name, const QString &device, const QString &ppd,
                   const QStringList &more) {
        return Admin(QStringLiteral("lpadmin"),
                     QStringList{QStringLiteral("-p"), name, QStringLiteral("-E"),
                                 QStringLiteral("-v"), device, QStringLiteral("-P"), ppd} +
                         more);
    }

    // The scheduler's record of the last job that ended: "... job-name media sides".
    QString PageLog() const {
        QFile log(Path("log/page_log"));
        if (!log.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(log.readAll()).trimmed().split(QLatin1Char('\n')).last();
    }

    QString Socket() const { return m_dir.filePath(QStringLiteral("cups.sock")); }
    QString Path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QString Log() const {
        QFile log(Path("log/error_log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(2000))
                                             : QString();
    }

private:
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/zevira-cups-XXXXXX")};
    QProcess m_cupsd;
};

// The text of one page of a PDF (all pages for page 0), blanks run together, line by line.
inline QStringList PdfLines(const QString &file, int page = 0) {
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    QString text;
    Run(Tool(QStringLiteral("pdftotext")), arguments << file << QStringLiteral("-"), &text);
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    return lines;
}

inline QString PdfInfo(const QString &file, const char *field) {
    QString info;
    Run(Tool(QStringLiteral("pdfinfo")), {file}, &info);
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(QLatin1String(field)),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

// Where the first word Word starts on the first page, in points from the left edge.
inline double WordLeft(const QString &file, const QString &word) {
    QString boxes;
    Run(Tool(QStringLiteral("pdftotext")),
        {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
         QStringLiteral("1"), file, QStringLiteral("-")},
        &boxes);
    const QRegularExpression box(
        QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>%1</word>").arg(word));
    const QRegularExpressionMatch match = box.match(boxes);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}
