#pragma once
// The text file viewer: a plain text file shown read-only, with a caret and selection, in a
// fixed-pitch font, in a resizable modal window. The readme and the licence use it.
//
//   DecodeText   -> the characters of a file's bytes (UTF-8, UTF-16 by its mark, or Windows-1252)
//   ReadTextFile -> the file's text or the reason it cannot be read (no window involved)
//   ShowTextFile -> warning box for a missing or unreadable file, otherwise the window

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <cstdint>

class QPlainTextEdit;
class QPushButton;

// What reading a text file gives: its text, or why it could not be read.
struct TTextFileContents {
    enum TStatus { tsRead, tsNotFound, tsUnreadable };
    TStatus Status = tsNotFound;
    QString Text;  // with tsRead: the text, lines ending in "\n" whatever the file used
    QString Error; // with tsUnreadable: the reason, for the user
};

// The largest file the viewer shows, 8 MB. A file is held whole while it is shown: its text and
// the viewer's layout of its lines take about ten times its size (80 MB at the limit), and laying
// it out keeps the program busy for about a second at the limit, under the busy cursor. A larger
// file is refused with a message rather than freezing the program and filling the memory.
constexpr std::int64_t MaxTextFileSize = 8 * 1024 * 1024;

// The characters of Bytes, one character at a time:
// - a UTF-16 byte-order mark (little- or big-endian) makes the rest UTF-16 in that order;
// - otherwise the bytes are UTF-8 (a UTF-8 mark is dropped) when they hold at least as many
//   well-formed multi-byte characters as malformed bytes, each malformed byte then showing as
//   U+FFFD;
// - any other text is Windows-1252, so its quotes, dashes and euro sign show as such.
QString DecodeText(const QByteArray &Bytes);

// Reads FileName as text (DecodeText), with every line ending made "\n". Only a regular file of
// at most MaxTextFileSize bytes is read: a folder, a device, a pipe or a socket is never opened,
// since reading one could block the program or never end.
TTextFileContents ReadTextFile(const QString &FileName);

// The message for a file that exists but cannot be read.
QString UnreadableFileMessage(const QString &FileName, const QString &Reason);

class TTFViewForm : public QDialog {
    Q_OBJECT

public:
    explicit TTFViewForm(QWidget *parent = nullptr);

    // Shows Text from its first line.
    void SetText(const QString &Text);

    // Whatever the window's size, the viewer keeps a 5-pixel margin on the left, top and right and
    // 5 pixels above the button, which sits 5 pixels from the right and bottom edges.
    QPlainTextEdit *TF = nullptr;
    QPushButton *CloseBtn = nullptr;
};

// Shows FileName read-only in a modal window titled Title (at most 255 characters). A missing
// file gives the warning "File Not Found!" and a file that cannot be read a warning saying why;
// no window opens then.
void ShowTextFile(const QString &FileName, const QString &Title);
