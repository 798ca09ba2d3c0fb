#include "WidgetTestFixture.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

namespace {

TWidgetTestFixture *Fixture = nullptr;
TDialogScript *Script = nullptr;

// A few seconds: longer than any window of the program takes to do its work while it is up, far
// shorter than CTest's patience.
constexpr int DefaultModalLimit = 5000;
// A window that comes back each time it is closed would otherwise be reported for ever.
constexpr int MostReports = 5;

int ModalLimit() {
    bool ok = false;
    const int limit = qEnvironmentVariableIntValue("ZEVIRA_MODAL_WATCHDOG_MS", &ok);
    return ok && limit > 0 ? limit : DefaultModalLimit;
}

// What the window says: a box's or a query's own text, else the captions it shows.
QString TextOf(QWidget *window) {
    if (auto *box = qobject_cast<QMessageBox *>(window))
        return box->text();
    if (auto *query = qobject_cast<QInputDialog *>(window))
        return query->labelText();
    QStringList captions;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            captions.append(label->text());
    return captions.join(QStringLiteral(" | "));
}

} // namespace

void TWidgetTestFixture::PrepareProcess() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

TWidgetTestFixture::TWidgetTestFixture() : m_limit(ModalLimit()) {
    Q_ASSERT(!Fixture);
    Fixture = this;
    QStandardPaths::setTestModeEnabled(true);
    // The windows of fixed size are drawn for an 8-point face, and grow with a larger one; the
    // offscreen platform's own face has 9 points. A test of another size sets its own.
    QFont face = QApplication::font();
    face.setPointSize(8);
    QApplication::setFont(face);
    if (!m_settings.isValid())
        qFatal("no temporary folder for the settings: %s", qPrintable(m_settings.errorString()));
    FreshSettings();
    connect(&m_poll, &QTimer::timeout, this, &TWidgetTestFixture::Poll);
    m_poll.start(10);
}

TWidgetTestFixture::~TWidgetTestFixture() {
    Fixture = nullptr;
}

void TWidgetTestFixture::FreshSettings() {
    Q_ASSERT(Fixture);
    // A new folder rather than an emptied one: QSettings keeps what it read of a file, and a
    // path it has never seen cannot be stale.
    ++Fixture->m_settingsRound;
    const QString folder = SettingsFolder();
    QDir().mkpath(folder + QStringLiteral("/user"));
    QDir().mkpath(folder + QStringLiteral("/machine"));
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, folder + QStringLiteral("/user"));
        QSettings::setPath(format, QSettings::SystemScope, folder + QStringLiteral("/machine"));
    }
    // The data the program keeps (its history) starts empty too; only ever the test folder.
    if (QStandardPaths::isTestModeEnabled()) {
        QDir data(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QFile::setPermissions(data.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner);
        if (QFileInfo(data.path()).isDir())
            data.removeRecursively();
        else
            QFile::remove(data.path());
    }
}

QString TWidgetTestFixture::SettingsFolder() {
    Q_ASSERT(Fixture);
    return Fixture->m_settings.filePath(QString::number(Fixture->m_settingsRound));
}

void TWidgetTestFixture::Poll() {
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        m_modal = nullptr;
        return;
    }
    if (modal != m_modal) {
        m_modal = modal;
        m_modalSince.start();
    }
    for (TDialogScript *script = Script; script; script = script->m_previous)
        if (script->Answer(modal)) {
            m_modalSince.start();
            return;
        }
    if (m_modalSince.elapsed() >= m_limit)
        Report(modal);
}

void TWidgetTestFixture::Report(QWidget *modal) {
    const QString message =
        QStringLiteral("A modal window was left open for %1 ms: \"%2\" (%3) says \"%4\"; it is "
                       "closed now")
            .arg(m_limit)
            .arg(modal->windowTitle(), QString::fromLatin1(modal->metaObject()->className()),
                 TextOf(modal));
    if (++m_reports > MostReports)
        qFatal("%s, and modal windows keep coming back", qPrintable(message));
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    m_modal = nullptr;
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->close();
}

TDialogScript::TDialogScript() : m_previous(Script) {
    Script = this;
}

TDialogScript::~TDialogScript() {
    // Scripts need not end in the reverse order of their start (one made later by emplace may
    // outlive one declared after it): take this one out of the chain wherever it is.
    TDialogScript **link = &Script;
    while (*link && *link != this)
        link = &(*link)->m_previous;
    if (*link)
        *link = m_previous;
}

TDialogScript &TDialogScript::On(const char *className, TStep step) {
    m_steps.enqueue({className, std::move(step)});
    return *this;
}

TDialogScript &TDialogScript::Always(const char *className, TStep step) {
    m_always.append({className, std::move(step)});
    return *this;
}

TDialogScript *TDialogScript::Current() {
    return Script;
}

bool TDialogScript::Answer(QWidget *modal) {
    // A window answered once is left to its step: it may still be closing, or the step may be
    // waiting on a window of its own.
    if (modal == m_lastAnswered)
        return false;
    TStep step;
    if (!m_steps.isEmpty() && modal->inherits(m_steps.head().className)) {
        step = m_steps.dequeue().step;
    } else {
        for (const TScriptStep &always : m_always)
            if (modal->inherits(always.className)) {
                step = always.step;
                break;
            }
    }
    if (!step)
        return false;
    m_lastAnswered = modal;
    const QPointer<QWidget> window = modal;
    QTimer::singleShot(0, modal, [step, window] {
        if (window)
            step(window);
    });
    return true;
}
