#pragma once
// The about box: the program's version record, a few lines about the machine, and buttons that
// open the user's mail program and browser on the maker's addresses.
//
//   ProgramVersionRecord -> product name, comments, copyright, file version (from the version
//                           the build gives the application)
//   StatsLines           -> the lines of system information for a set of TSystemFacts
//   ShowAboutBox, GetVersionText -> what the main window calls

#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <cstdint>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TVKMLabel;

struct TVersionRecord {
    QString ProductName;
    QString Comments;
    QString Copyright;
    QString FileVersion; // four numbers joined by "."; empty when the program carries no version
};

// Version as four whole numbers "major.minor.release.build" (missing trailing parts are 0);
// empty when Version is empty or not made of one to four whole numbers.
QString FileVersionText(const QString &Version);

// The program's version record; its file version is the application's version.
TVersionRecord ProgramVersionRecord();

// The machine as the about box describes it.
struct TSystemFacts {
    std::uint64_t TotalMemory = 0; // bytes
    std::uint64_t FreeMemory = 0;  // bytes
    QString Processor;
    QString SystemVersion;
    QString Organization;
    QString Owner;
    bool Windows = false; // the system line is then labelled "Windows Version: "
};

TSystemFacts CurrentSystemFacts();

// Bytes as whole kilobytes with thousands separators, then " KB".
QString KilobyteText(std::uint64_t Bytes);

// Up to six lines: each label ends in a space and is followed by one or two tabs and the value.
// A line the facts cannot fill (a figure the system does not give, no owner or organisation) is
// left out, and so is the free-resources line, a figure no system keeps any more.
QStringList StatsLines(const TSystemFacts &Facts);

// The maker's addresses: settings "Maker EMail" and "Maker Web Site" of the program's settings,
// with the maker's published addresses when they are not set.
struct TMakerAddresses {
    QString EMail;
    QString WebSite;
};
TMakerAddresses MakerAddresses();

// Alt+X, without Shift or Ctrl: the key that closes the box with OK.
bool IsAboutCloseKey(int Key, Qt::KeyboardModifiers Modifiers);

// The program's icon, and the pictures of the about box (0 the maker's banner, 1 the mail
// button's, 2 the web button's, 3 the OK button's).
QIcon ApplicationIcon();
QPixmap AboutPicture(int Index);

class TAboutBox2 : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox2(QWidget *parent = nullptr);

    QFrame *Panel1 = nullptr;
    TVKMLabel *ProductName = nullptr;
    QLabel *ProgramIcon = nullptr;
    QLabel *Version = nullptr;
    QLabel *Copyright = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Comments = nullptr;
    QPlainTextEdit *Stats = nullptr;
    QPushButton *EmailBtn = nullptr;
    QPushButton *WebBtn = nullptr;
    QLabel *ProductPicture = nullptr;
    QPushButton *OKButton = nullptr;

    void EmailBtnClick();
    void WebBtnClick();

    // Fills Stats with the lines for Facts, each on one line: a value too long for the box
    // is elided and the tool tip then holds every line in full.
    void ShowStats(const TSystemFacts &Facts);

    // The lines Stats has room for.
    static constexpr int StatsLineCount = 7;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void CreateControls();
    void FormCreate();
    int StatsHeightNeeded() const;
    // True when the key was the box's own.
    bool FormKeyDown(const QKeyEvent *event);
};

// Shows the about box; true when it was closed with OK (the button, Enter or Alt+X).
bool ShowAboutBox();

// The program's file version, "1.0.1.58" for instance; empty when it carries none.
QString GetVersionText();
