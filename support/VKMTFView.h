#pragma once
// The text file viewer: a plain text file shown read-only, with a caret and selection, in a
// fixed-pitch font, in a resizable modal window. The readme and the licence use it.
//
//   ReadTextFile -> the file's text or the reason it cannot be read (no window involved)
//   TFViewLayout -> where the viewer and the button go for a client size
//   ShowTextFile -> warning box for a missing or unreadable file, otherwise the window

#include <QDialog>
#include <QRect>
#include <QString>

#include <optional>

class QPlainTextEdit;
class QPushButton;

// What reading a text file gives: its text, or why it could not be read.
struct TTextFileContents {
    enum TStatus { tsRead, tsNotFound, tsUnreadable };
    TStatus Status = tsNotFound;
    QString Text;  // with tsRead: the text, lines ending in "\n" whatever the file used
    QString Error; // with tsUnreadable: the reason, for the user
};

// Reads FileName as UTF-8 text (a file that is not valid UTF-8 is read as Latin-1).
TTextFileContents ReadTextFile(const QString &FileName);

// The message for a file that exists but cannot be read.
QString UnreadableFileMessage(const QString &FileName, const QString &Reason);

// The viewer and the button for a client area of ClientSize: the viewer keeps a 5-pixel margin
// on the left, top and right and 10 pixels above the button, which sits 5 pixels from the right
// and bottom edges.
struct TTFViewLayout {
    QRect Viewer;
    QRect Button;
};
TTFViewLayout TFViewLayout(QSize ClientSize, QSize ButtonSize);

class TTFViewForm : public QDialog {
    Q_OBJECT

public:
    explicit TTFViewForm(QWidget *parent = nullptr);

    // Shows Text from its first line.
    void SetText(const QString &Text);

    QPlainTextEdit *TF = nullptr;
    QPushButton *CloseBtn = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormResize();
};

// Shows FileName read-only in a modal window titled Title (at most 255 characters). A missing
// file gives the warning "File Not Found!" and a file that cannot be read a warning saying why;
// no window opens then.
void ShowTextFile(const QString &FileName, const QString &Title);
