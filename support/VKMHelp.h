#pragma once
// Context help: the help file "ZEVIRA" (ZEVIRA.qch, kept in the program's folder) shown in one
// help window with its contents, index and full-text search.
//
//   focused widget -> HelpContextOf: its own "helpContext" property or its nearest parent's
//   help context   -> THelpFile::TopicUrl: the topic whose keyword id is that number
//   ShowHelpContext / ShowHelpContents / ShowHelpIndex -> the help window, opened or raised
//
// A help file that is missing or cannot be read is reported in a warning box; no window opens.

#include <QMainWindow>
#include <QString>
#include <QTextBrowser>
#include <QUrl>

#include <memory>
#include <optional>

class QHelpEngine;
class QLineEdit;
class QTabWidget;

// The dynamic property (an int) that gives a control, or a whole area, its help context.
inline constexpr char HelpContextProperty[] = "helpContext";

// The help context of the tutorial topic.
constexpr int TutorialHelpContext = 7000;
// The page on classic formulas and exact values.
constexpr int ModesHelpContext = 5400;
// The page of the coefficient and factorial lists, also of the query for their N.
constexpr int ListsHelpContext = 5700;
// The report windows' parts of the printing page.
constexpr int ReportSetupHelpContext = 5800;
constexpr int PreviewHelpContext = 5810;

// The help context of Widget: its own "helpContext" property, or else that of its nearest parent
// that has one; Fallback when none has (or when Widget is null).
int HelpContextOf(const QWidget *Widget, int Fallback = 0);

// Gives Window its help context and the F1 key: the topic of the control with the focus, or
// Context for a control of Window that has none of its own. For windows without a help command
// of their own (dialogs, queries).
void AddHelpKey(QWidget &Window, int Context);

// The help file the help commands open: ZEVIRA.qch in the program's folder unless set otherwise.
QString HelpFile();
void SetHelpFile(const QString &FileName);

// The help file opened for reading. The engine keeps its catalogue (contents, index, search
// index) in a collection file of its own: the program's folder may not be writable.
class THelpFile {
public:
    THelpFile(const QString &HelpFileName, const QString &CollectionFileName);
    ~THelpFile();
    THelpFile(const THelpFile &) = delete;
    THelpFile &operator=(const THelpFile &) = delete;

    // Reads the help file; the reason, in words for the user, when it cannot be read.
    std::optional<QString> Open();

    // The topic of a help context; empty when the help file has none.
    QUrl TopicUrl(int Context) const;
    // The first page of the contents.
    QUrl HomeUrl() const;

    QHelpEngine &Engine() { return *m_engine; }

private:
    std::optional<QString> Register();

    QString m_helpFileName;
    std::unique_ptr<QHelpEngine> m_engine;
    QString m_namespace;
};

// Shows the help file's pages, pictures and style sheets.
class THelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    THelpBrowser(THelpFile &HelpFile, QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    THelpFile &m_helpFile;
};

// The help window: the contents, the index and the search on the left, the topic on the right.
class THelpForm : public QMainWindow {
    Q_OBJECT

public:
    enum TPane { hpContents, hpIndex, hpSearch };

    explicit THelpForm(std::unique_ptr<THelpFile> HelpFile, QWidget *parent = nullptr);
    ~THelpForm() override;

    void ShowTopic(const QUrl &Url);
    void ShowPane(TPane Pane);
    TPane CurrentPane() const;
    QUrl CurrentTopic() const;
    QString TopicTitle() const;
    THelpFile &HelpFile() { return *m_helpFile; }

    // Keeps the help window usable while a modal dialog is open: it becomes a window of that
    // dialog, which the dialog does not block, and it is not modal itself, so it never blocks the
    // dialog. With no dialog open it is a window of its own.
    void FollowModalWindow();

protected:
    bool event(QEvent *event) override;

private:
    QWidget *CreateIndexPane();
    QWidget *CreateSearchPane();
    void TopicChanged(const QUrl &Url);

    std::unique_ptr<THelpFile> m_helpFile;
    QTabWidget *m_panes = nullptr;
    QLineEdit *m_lookFor = nullptr;
    THelpBrowser *m_browser = nullptr;
    QMetaObject::Connection m_ownerHidden;
};

// The help commands. Each opens the help window (or brings it to the front) and returns false,
// after a warning box, when the help file cannot be read. The help window is never modal: asked
// for from a dialog, it opens beside the dialog and both stay usable.
bool ShowHelpContents();
// The index and the search, with the focus in the index's "Look for" field.
bool ShowHelpIndex();
// The topic of a help context; the contents for 0. A context that the help file lacks shows the
// contents after a warning.
bool ShowHelpContext(int Context);

// The help window while it is open, for whoever needs to look at it (tests among others).
THelpForm *HelpWindow();
