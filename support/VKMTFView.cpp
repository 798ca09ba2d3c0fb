#include "VKMTFView.h"

#include "VKMMessages.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QStyle>
#include <QVBoxLayout>

#include <array>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace {

constexpr int Margin = 5;
constexpr int TitleLength = 255;

// Windows-1252's characters for the bytes 0x80 to 0x9F; the five bytes it leaves undefined show as
// U+FFFD. Every other byte is the Unicode character of the same number.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

QString FromWindows1252(const QByteArray &bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = QChar(code >= 0x80 && code < 0xA0 ? Windows1252High[code - 0x80] : code);
    }
    return text;
}

// The length of the well-formed UTF-8 character at Bytes[At], or 0 when none starts there.
int Utf8CharLength(const QByteArray &bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
    };
    const unsigned lead = byte(at);
    int length = 0;
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    const unsigned second = byte(at + 1);
    if (second < low || second > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if ((byte(at + i) & 0xC0u) != 0x80u)
            return 0;
    return length;
}

// UTF-8 unless its malformed bytes outnumber its well-formed multi-byte characters: a stray byte
// in a UTF-8 file is a slip, while text in a one-byte code page is rarely well-formed UTF-8.
bool LooksLikeUtf8(const QByteArray &bytes) {
    qsizetype wellFormed = 0;
    qsizetype malformed = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const int length = Utf8CharLength(bytes, at);
        if (length == 0) {
            ++malformed;
            ++at;
            continue;
        }
        if (length > 1)
            ++wellFormed;
        at += length;
    }
    return malformed == 0 || (wellFormed > 0 && wellFormed >= malformed);
}

QString Decode(QStringConverter::Encoding encoding, const QByteArray &bytes) {
    // The decoder drops a leading byte-order mark and shows malformed input as U+FFFD.
    // Stateless: an incomplete character at the end shows as U+FFFD too.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder(bytes);
}

// Why FileName, which exists, is not a file the viewer may open; empty when it is one.
QString NotARegularFile(const QString &fileName) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(fileName.toStdU16String(), error);
    if (error)
        return QString::fromStdString(error.message());
    switch (status.type()) {
    case fs::file_type::regular:
        return QString();
    case fs::file_type::directory:
        return TTFViewForm::tr("it is a folder, not a file.");
    case fs::file_type::fifo:
        return TTFViewForm::tr("it is a pipe (FIFO), not a file.");
    case fs::file_type::character:
    case fs::file_type::block:
        return TTFViewForm::tr("it is a device, not a file.");
    case fs::file_type::socket:
        return TTFViewForm::tr("it is a socket, not a file.");
    default:
        return TTFViewForm::tr("it is not a regular file.");
    }
}

// The busy cursor for as long as it lives.
class TBusyCursor {
public:
    TBusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor &) = delete;
    TBusyCursor &operator=(const TBusyCursor &) = delete;
};

QString MegabyteText(std::int64_t bytes) {
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1) + TTFViewForm::tr(" MB");
}

// The desktop's fixed-pitch font, or failing that the first fixed-pitch face there is.
QFont FixedPitchFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(QLatin1Char('i')) !=
        metrics.horizontalAdvance(QLatin1Char('W'))) {
        font = QFont(QStringLiteral("monospace"));
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    font.setPointSize(10);
    return font;
}

} // namespace

QString DecodeText(const QByteArray &Bytes) {
    if (Bytes.startsWith("\xFF\xFE"))
        return Decode(QStringConverter::Utf16LE, Bytes);
    if (Bytes.startsWith("\xFE\xFF"))
        return Decode(QStringConverter::Utf16BE, Bytes);
    if (LooksLikeUtf8(Bytes))
        return Decode(QStringConverter::Utf8, Bytes);
    return FromWindows1252(Bytes);
}

TTextFileContents ReadTextFile(const QString &FileName) {
    TTextFileContents contents;
    const QFileInfo info(FileName);
    if (!info.exists()) {
        contents.Status = TTextFileContents::tsNotFound;
        return contents;
    }
    contents.Status = TTextFileContents::tsUnreadable;
    contents.Error = NotARegularFile(FileName);
    if (!contents.Error.isEmpty())
        return contents;
    if (info.size() > MaxTextFileSize) {
        contents.Error =
            TTFViewForm::tr("it is too large to show (%1; the viewer shows files of up "
                            "to %2).")
                .arg(MegabyteText(info.size()), MegabyteText(MaxTextFileSize));
        return contents;
    }
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        contents.Error = file.errorString();
        return contents;
    }
    // A file that grew since its size was taken is still read no further than the limit.
    const QByteArray bytes = file.read(MaxTextFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        contents.Error = file.errorString();
        return contents;
    }
    if (bytes.size() > MaxTextFileSize) {
        contents.Error = TTFViewForm::tr("it is too large to show (the viewer shows files of up "
                                         "to %1).")
                             .arg(MegabyteText(MaxTextFileSize));
        return contents;
    }
    QString text = DecodeText(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    contents.Status = TTextFileContents::tsRead;
    contents.Text = text;
    return contents;
}

QString UnreadableFileMessage(const QString &FileName, const QString &Reason) {
    return TTFViewForm::tr("The file \"%1\" cannot be read: %2").arg(FileName, Reason);
}

TTFViewForm::TTFViewForm(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFViewForm"));
    setSizeGripEnabled(true);

    TF = new QPlainTextEdit(this);
    TF->setObjectName(QStringLiteral("TF"));
    TF->setReadOnly(true);
    // Read-only, yet with a caret that the keyboard moves and selects with.
    TF->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    TF->setLineWrapMode(QPlainTextEdit::NoWrap);
    TF->setFont(FixedPitchFont());

    CloseBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               TTFViewForm::tr("&OK"), this);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    CloseBtn->setFixedSize(85, 26);
    CloseBtn->setDefault(true);
    ConnectCommand(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);

    // Both are placed by their own rectangles, not by the style's idea of where their frames end.
    for (QWidget *control : {static_cast<QWidget *>(TF), static_cast<QWidget *>(CloseBtn)})
        control->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(Margin);
    layout->addWidget(TF);
    layout->addWidget(CloseBtn, 0, Qt::AlignRight);

    setMinimumSize(2 * CloseBtn->width(), 4 * CloseBtn->height());
    resize(639, 458);
    TF->setFocus();
}

void TTFViewForm::SetText(const QString &Text) {
    TF->setPlainText(Text);
    TF->moveCursor(QTextCursor::Start);
}

void ShowTextFile(const QString &FileName, const QString &Title) {
    // Reading a file of several megabytes and laying out its lines takes a moment.
    std::optional<TBusyCursor> busy(std::in_place);
    TTextFileContents contents = ReadTextFile(FileName);
    if (contents.Status == TTextFileContents::tsNotFound) {
        WarningBox(TTFViewForm::tr("File Not Found!"));
        return;
    }
    if (contents.Status == TTextFileContents::tsUnreadable) {
        WarningBox(UnreadableFileMessage(FileName, contents.Error));
        return;
    }
    TTFViewForm form(QApplication::activeWindow());
    form.setWindowTitle(Title.left(TitleLength));
    // The text is read by the name of the file it shows.
    form.TF->setAccessibleName(form.windowTitle());
    // The viewer keeps its own copy: the read text goes at once.
    form.SetText(std::exchange(contents.Text, QString()));
    busy.reset();
    form.exec();
}
