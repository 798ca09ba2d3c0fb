/*
 * Shows the program's help in one window of its own, reading a Qt help file through a QHelpEngine.
 * The functions that show help go through OpenHelpWindow, which opens a THelpFile first and builds
 * a THelpForm on it only when that worked, so the form starts with a ready engine. Picks in the
 * contents, index and search panes end in ShowTopic, which sets the browser's source; the change
 * of source then runs TopicChanged, which brings the title and the contents selection into line.
 * The engine's catalogue is a cache, made anew when the help file's path or time differs from the
 * stamp kept in it.
 */
#include "VKMHelp.h"

#include "VKMMessages.h"
#include "VKMProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Remembers which build of the help file the catalogue was made from, so that a newer help file
// replaces it.
const QString StampKey = QStringLiteral("ZeviraHelpFileStamp");

// Without a value until SetHelpFile is called; HelpFile then falls back to the file in the program
// folder.
std::optional<QString> &HelpFileSetting() {
    static std::optional<QString> fileName;
    return fileName;
}

// The window deletes itself when closed, and the QPointer then turns null, which is how
// OpenHelpWindow knows to build a new one.
QPointer<THelpForm> &HelpFormPointer() {
    static QPointer<THelpForm> form;
    return form;
}

QString CollectionFileName() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/ZEVIRA.qhc");
}

QString Unreadable(const QString &fileName, const QString &reason) {
    return THelpForm::tr("The help file \"%1\" cannot be read: %2").arg(fileName, reason);
}

// The help window, opened on the help file when there is none yet; null after a warning when the
// help file cannot be read.
THelpForm *OpenHelpWindow() {
    QPointer<THelpForm> &form = HelpFormPointer();
    if (!form) {
        // The file is opened before any window exists: on failure it is dropped here, the pointer
        // stays null and the next call tries again from the start.
        auto helpFile = std::make_unique<THelpFile>(HelpFile(), CollectionFileName());
        if (const auto error = helpFile->Open()) {
            WarningBox(*error);
            return nullptr;
        }
        form = new THelpForm(std::move(helpFile));
        form->setAttribute(Qt::WA_DeleteOnClose);
        // Help never keeps the program running once its main window has closed.
        form->setAttribute(Qt::WA_QuitOnClose, false);
        // The window has no parent to delete it, so it is deleted at quit, while the application
        // object still exists. It is also the connection's context: once closed and deleted it
        // takes the connection with it, and the captured pointer is not used again.
        THelpForm *window = form;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, [window] { delete window; });
    }
    // Showing comes first because FollowModalWindow needs the native window, which a new form does
    // not have until it is shown.
    form->show();
    form->FollowModalWindow();
    form->raise();
    form->activateWindow();
    return form;
}

} // namespace

// Walks from Widget up through its parents and takes the first context set, even a 0. For example,
// an edit field without one, in a group box with 120, in a window with 100, gives 120. The walk
// does not stop at a window's edge: a dialog with no context goes on to its parent window.
int HelpContextOf(const QWidget *Widget, int Fallback) {
    for (const QWidget *w = Widget; w; w = w->parentWidget()) {
        const QVariant context = w->property(HelpContextProperty);
        if (context.isValid())
            return context.toInt();
    }
    return Fallback;
}

QString HelpFile() {
    const auto &fileName = HelpFileSetting();
    return fileName ? *fileName : ProgramFolder() + QStringLiteral("ZEVIRA.qch");
}

// Read when a help window is built; one that is already open keeps its file until it is closed.
void SetHelpFile(const QString &FileName) {
    HelpFileSetting() = FileName;
}

THelpFile::THelpFile(const QString &HelpFileName, const QString &CollectionFileName)
    : m_helpFileName(HelpFileName), m_engine(std::make_unique<QHelpEngine>(CollectionFileName)) {
    // The catalogue is ours to write: it lives in the user's cache.
    m_engine->setReadOnly(false);
}

THelpFile::~THelpFile() = default;

// Returns nothing on success, else a message ready for the user. It has to succeed before the
// topic addresses or the engine's widgets are used.
std::optional<QString> THelpFile::Open() {
    const QFileInfo info(m_helpFileName);
    if (!info.isFile())
        return THelpForm::tr("The help file \"%1\" was not found.").arg(m_helpFileName);
    m_namespace = QHelpEngineCore::namespaceName(m_helpFileName);
    if (m_namespace.isEmpty())
        return Unreadable(m_helpFileName, THelpForm::tr("it is damaged or not a help file."));

    // The name is copied out because the engine it comes from may be thrown away below. The folder
    // must exist beforehand: the database behind the catalogue creates its file but no folders.
    const QString collection = m_engine->collectionFile();
    if (!QDir().mkpath(QFileInfo(collection).absolutePath()))
        return THelpForm::tr("The help catalogue \"%1\" cannot be created.").arg(collection);
    if (!m_engine->setupData()) {
        // A damaged catalogue is only a cache: make it again.
        m_engine.reset();
        // The old engine is gone by now, so it no longer holds the file open, which would stop the
        // removal on Windows. The new engine starts with default settings and must be made
        // writable again. A second failure is reported, not retried.
        QFile::remove(collection);
        m_engine = std::make_unique<QHelpEngine>(collection);
        m_engine->setReadOnly(false);
        if (!m_engine->setupData())
            return THelpForm::tr("The help catalogue \"%1\" cannot be opened: %2")
                .arg(collection, m_engine->error());
    }
    return Register();
}

// The stamp is the canonical path, "|" and the time of last change to the millisecond, so moving
// or rewriting the help file makes the catalogue stale. The stamp alone is not enough: when
// registering another file fails, the old stamp stays although its documentation is already
// removed, so the namespace must be registered too.
std::optional<QString> THelpFile::Register() {
    const QFileInfo info(m_helpFileName);
    const QString path = info.canonicalFilePath();
    const QString stamp = path + QLatin1Char('|') + info.lastModified().toString(Qt::ISODateWithMs);
    const bool registered = m_engine->registeredDocumentations().contains(m_namespace);
    if (registered && m_engine->customValue(StampKey).toString() == stamp) {
        // The file is unchanged, so the search index is only brought up to date; after a new
        // registration it is rebuilt from scratch.
        m_engine->searchEngine()->scheduleIndexDocumentation();
        return std::nullopt;
    }
    // Another build of the help file, or a help file somewhere else: forget the old catalogue.
    for (const QString &old : m_engine->registeredDocumentations())
        m_engine->unregisterDocumentation(old);
    if (!m_engine->registerDocumentation(path))
        return Unreadable(m_helpFileName, m_engine->error());
    // Written only after registration succeeded, so a failed attempt is not taken for a finished
    // one next time.
    m_engine->setCustomValue(StampKey, stamp);
    m_engine->searchEngine()->reindexDocumentation();
    return std::nullopt;
}

// The help file must carry context numbers as decimal identifiers: 120 is looked up as "120". With
// several matches the first wins; with none the address is empty, which ShowHelpContext tests for.
QUrl THelpFile::TopicUrl(int Context) const {
    const QList<QHelpLink> links = m_engine->documentsForIdentifier(QString::number(Context));
    return links.isEmpty() ? QUrl() : links.first().url;
}

// Relies on the namespace read by Open, and on the help file having a virtual folder "doc" with a
// page index.html.
QUrl THelpFile::HomeUrl() const {
    return QUrl(QStringLiteral("qthelp://%1/doc/index.html").arg(m_namespace));
}

// Keeps a reference only, so the help file must outlive the browser.
THelpBrowser::THelpBrowser(THelpFile &HelpFile, QWidget *parent)
    : QTextBrowser(parent), m_helpFile(HelpFile) {}

// QTextBrowser cannot fetch qthelp addresses itself; pages, and the pictures and style sheets they
// name, come out of the engine here.
QVariant THelpBrowser::loadResource(int type, const QUrl &name) {
    if (name.scheme() == QLatin1String("qthelp"))
        return m_helpFile.Engine().fileData(name);
    return QTextBrowser::loadResource(type, name);
}

THelpForm::THelpForm(std::unique_ptr<THelpFile> HelpFile, QWidget *parent)
    : QMainWindow(parent), m_helpFile(std::move(HelpFile)) {
    setObjectName(QStringLiteral("HelpForm"));
    QHelpEngine &engine = m_helpFile->Engine();

    m_browser = new THelpBrowser(*m_helpFile, this);
    m_browser->setObjectName(QStringLiteral("Topic"));
    m_browser->setOpenExternalLinks(false);

    m_panes = new QTabWidget(this);
    m_panes->setObjectName(QStringLiteral("Panes"));
    // ShowPane and CurrentPane use TPane values as tab indexes, so the order of these tabs must
    // match that enumeration.
    m_panes->addTab(engine.contentWidget(), THelpForm::tr("&Contents"));
    m_panes->addTab(CreateIndexPane(), THelpForm::tr("&Index"));
    m_panes->addTab(CreateSearchPane(), THelpForm::tr("&Search"));

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_panes);
    splitter->addWidget(m_browser);
    // Only the browser grows with the window; the panes keep their width.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 560});
    setCentralWidget(splitter);

    QToolBar *bar = addToolBar(THelpForm::tr("Navigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction *back =
        bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), THelpForm::tr("&Back"));
    QAction *forward =
        bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), THelpForm::tr("&Forward"));
    QAction *home =
        bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), THelpForm::tr("C&ontents"));
    back->setShortcuts(QKeySequence::Back);
    forward->setShortcuts(QKeySequence::Forward);
    // There is no history yet; the browser's signals connected below switch these on and off.
    back->setEnabled(false);
    forward->setEnabled(false);
    ConnectCommand(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    ConnectCommand(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    ConnectCommand(home, &QAction::triggered, this, [this] {
        ShowPane(hpContents);
        ShowTopic(m_helpFile->HomeUrl());
    });
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    ConnectCommand(m_browser, &QTextBrowser::sourceChanged, this, &THelpForm::TopicChanged);

    ConnectCommand(engine.contentWidget(), &QHelpContentWidget::linkActivated, this,
                   &THelpForm::ShowTopic);
    // The contents open with every chapter expanded: the whole help is one look away.
    connect(engine.contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        m_helpFile->Engine().contentWidget()->expandAll();
        // The contents are built in the background, so a page shown earlier found no item to
        // select; this catches up.
        TopicChanged(m_browser->source());
    });
    // If the contents were finished before the connection above was made, its signal has already
    // passed, so they are expanded here.
    if (!engine.contentModel()->isCreatingContents())
        engine.contentWidget()->expandAll();

    setWindowTitle(THelpForm::tr("VKM VED Arorerud Help"));
    // Escape closes the window, as it closes the program's dialogs.
    ConnectCommand(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this,
                   [this] { close(); });
    resize(820, 560);
}

// A modal dialog blocks the program's other windows except those that have it as transient
// ancestor. Making the dialog's window the owner therefore keeps the help usable beside it; with
// no such dialog the owner is null and the window stands alone.
void THelpForm::FollowModalWindow() {
    QWindow *window = windowHandle();
    if (!window)
        return;
    QWindow *owner = nullptr;
    if (QWidget *modal = QApplication::activeModalWidget()) {
        QWindow *modalWindow = modal->window()->windowHandle();
        // A box the help window itself opened stays in front of it, as any box does.
        if (modalWindow && modalWindow != window &&
            !window->isAncestorOf(modalWindow, QWindow::IncludeTransients))
            owner = modalWindow;
    }
    // Stops watching the previous owner; otherwise each call would add another watcher.
    disconnect(m_ownerHidden);
    window->setTransientParent(owner);
    if (owner)
        // When the dialog goes, the help window follows the dialog under it, or stands alone.
        m_ownerHidden = connect(owner, &QWindow::visibleChanged, this, [this](bool visible) {
            // Put off until the event loop runs again, since the closing dialog may still count as
            // the active modal one at this moment.
            if (!visible)
                QTimer::singleShot(0, this, &THelpForm::FollowModalWindow);
        });
}

bool THelpForm::event(QEvent *event) {
    // A dialog opened while the help is up would block it: the help window joins that dialog
    // instead, once the dialog is on the screen.
    if (event->type() == QEvent::WindowBlocked)
        QTimer::singleShot(0, this, &THelpForm::FollowModalWindow);
    return QMainWindow::event(event);
}

// Members are destroyed before QMainWindow deletes its child widgets, so without the explicit
// delete the browser and panes would outlast the help file they use.
THelpForm::~THelpForm() {
    // The panes are the help engine's own widgets: they go before the engine does.
    delete centralWidget();
}

QWidget *THelpForm::CreateIndexPane() {
    QHelpIndexWidget *index = m_helpFile->Engine().indexWidget();
    auto *pane = new QWidget(this);
    auto *layout = new QVBoxLayout(pane);
    auto *label = new QLabel(THelpForm::tr("&Look for:"), pane);
    m_lookFor = new QLineEdit(pane);
    m_lookFor->setObjectName(QStringLiteral("LookFor"));
    label->setBuddy(m_lookFor);
    layout->addWidget(label);
    layout->addWidget(m_lookFor);
    layout->addWidget(index);
    ConnectCommand(m_lookFor, &QLineEdit::textChanged, index,
                   [index](const QString &text) { index->filterIndices(text); });
    ConnectCommand(m_lookFor, &QLineEdit::returnPressed, index,
                   &QHelpIndexWidget::activateCurrentItem);
    ConnectCommand(index, &QHelpIndexWidget::documentActivated, this,
                   [this](const QHelpLink &document) { ShowTopic(document.url); });
    // A keyword that leads to several pages opens the first without asking.
    ConnectCommand(index, &QHelpIndexWidget::documentsActivated, this,
                   [this](const QList<QHelpLink> &documents) {
                       if (!documents.isEmpty())
                           ShowTopic(documents.first().url);
                   });
    return pane;
}

QWidget *THelpForm::CreateSearchPane() {
    QHelpSearchEngine *search = m_helpFile->Engine().searchEngine();
    auto *pane = new QWidget(this);
    auto *layout = new QVBoxLayout(pane);
    layout->addWidget(search->queryWidget());
    layout->addWidget(search->resultWidget(), 1);
    // The query widget only announces that a search is wanted; running it is left to this
    // connection.
    ConnectCommand(search->queryWidget(), &QHelpSearchQueryWidget::search, search,
                   [search] { search->search(search->queryWidget()->searchInput()); });
    ConnectCommand(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this,
                   &THelpForm::ShowTopic);
    return pane;
}

void THelpForm::ShowTopic(const QUrl &Url) {
    m_browser->setSource(Url);
}

// For the index the old word is selected as well, so that typing replaces it.
void THelpForm::ShowPane(TPane Pane) {
    m_panes->setCurrentIndex(Pane);
    if (Pane == hpIndex) {
        m_lookFor->setFocus();
        m_lookFor->selectAll();
    }
}

THelpForm::TPane THelpForm::CurrentPane() const {
    return static_cast<TPane>(m_panes->currentIndex());
}

QUrl THelpForm::CurrentTopic() const {
    return m_browser->source();
}

QString THelpForm::TopicTitle() const {
    return m_browser->documentTitle();
}

void THelpForm::TopicChanged(const QUrl &Url) {
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? THelpForm::tr("VKM VED Arorerud Help")
                                   : THelpForm::tr("VKM VED Arorerud Help - %1").arg(title));
    // Keep the contents showing where the reader is.
    QHelpContentWidget *contents = m_helpFile->Engine().contentWidget();
    QUrl page = Url;
    // A jump within a page, such as "page.html#part", is looked up as "page.html". A page missing
    // from the contents leaves the selection as it was.
    page.setFragment(QString());
    const QModelIndex item = contents->indexOf(page);
    if (item.isValid()) {
        // Moving the current item does not activate its link, so this does not lead back into
        // ShowTopic.
        contents->setCurrentIndex(item);
        contents->scrollTo(item);
    }
}

bool ShowHelpContents() {
    THelpForm *form = OpenHelpWindow();
    if (!form)
        return false;
    form->ShowPane(THelpForm::hpContents);
    form->ShowTopic(form->HelpFile().HomeUrl());
    return true;
}

bool ShowHelpIndex() {
    THelpForm *form = OpenHelpWindow();
    if (!form)
        return false;
    // A new window has no page yet and gets the home page; an open one keeps the page being read.
    if (form->CurrentTopic().isEmpty())
        form->ShowTopic(form->HelpFile().HomeUrl());
    form->ShowPane(THelpForm::hpIndex);
    return true;
}

// The context is also stored on Window itself, so a search upwards from a focused child ends there
// at the latest. The action belongs to Window, which keeps the captured reference valid as long as
// the key can fire.
void AddHelpKey(QWidget &Window, int Context) {
    Window.setProperty(HelpContextProperty, Context);
    auto *help = new QAction(THelpForm::tr("Help"), &Window);
    help->setObjectName(QStringLiteral("HelpKey"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    Window.addAction(help);
    ConnectCommand(help, &QAction::triggered, &Window, [&Window, Context] {
        QWidget *focused = QApplication::focusWidget();
        // The focus may be in another window or nowhere; then Window's own context counts.
        const bool inside = focused && (focused == &Window || Window.isAncestorOf(focused));
        ShowHelpContext(inside ? HelpContextOf(focused, Context) : Context);
    });
}

// Context 0 means the contents. A number without a topic still returns true, because the help is
// up, on its home page after a warning; false means the help file could not be opened.
bool ShowHelpContext(int Context) {
    if (Context == 0)
        return ShowHelpContents();
    THelpForm *form = OpenHelpWindow();
    if (!form)
        return false;
    const QUrl topic = form->HelpFile().TopicUrl(Context);
    if (topic.isEmpty()) {
        WarningBox(THelpForm::tr("The help file has no topic for help context %1.").arg(Context));
        form->ShowPane(THelpForm::hpContents);
        form->ShowTopic(form->HelpFile().HomeUrl());
        return true;
    }
    form->ShowTopic(topic);
    return true;
}

// Null while no help window is open; asking does not open one.
THelpForm *HelpWindow() {
    return HelpFormPointer();
}
