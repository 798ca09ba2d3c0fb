#include "VKMTFView.h"

#include "VKMMessages.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStringDecoder>
#include <QStyle>

namespace {

constexpr int Margin = 5;
constexpr int TitleLength = 255;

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

TTextFileContents ReadTextFile(const QString &FileName) {
    TTextFileContents contents;
    const QFileInfo info(FileName);
    if (!info.exists()) {
        contents.Status = TTextFileContents::tsNotFound;
        return contents;
    }
    contents.Status = TTextFileContents::tsUnreadable;
    if (info.isDir()) {
        contents.Error = QStringLiteral("it is a folder, not a file.");
        return contents;
    }
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        contents.Error = file.errorString();
        return contents;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        contents.Error = file.errorString();
        return contents;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    contents.Status = TTextFileContents::tsRead;
    contents.Text = text;
    return contents;
}

QString UnreadableFileMessage(const QString &FileName, const QString &Reason) {
    return QStringLiteral("The file \"%1\" cannot be read: %2").arg(FileName, Reason);
}

TTFViewLayout TFViewLayout(QSize ClientSize, QSize ButtonSize) {
    const int w = ClientSize.width();
    const int h = ClientSize.height();
    TTFViewLayout layout;
    layout.Button = QRect(QPoint(w - ButtonSize.width() - Margin, h - ButtonSize.height() - Margin),
                          ButtonSize);
    layout.Viewer = QRect(Margin, Margin, w - 2 * Margin, h - ButtonSize.height() - 3 * Margin);
    return layout;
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
    TF->move(Margin, Margin);

    CloseBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               QStringLiteral("&OK"), this);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    CloseBtn->resize(85, 26);
    CloseBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);

    setMinimumSize(2 * CloseBtn->width(), 4 * CloseBtn->height());
    resize(639, 458);
    FormResize();
    TF->setFocus();
}

void TTFViewForm::SetText(const QString &Text) {
    TF->setPlainText(Text);
    TF->moveCursor(QTextCursor::Start);
}

void TTFViewForm::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    FormResize();
}

void TTFViewForm::FormResize() {
    const TTFViewLayout layout = TFViewLayout(size(), CloseBtn->size());
    TF->setGeometry(layout.Viewer);
    CloseBtn->setGeometry(layout.Button);
}

void ShowTextFile(const QString &FileName, const QString &Title) {
    const TTextFileContents contents = ReadTextFile(FileName);
    if (contents.Status == TTextFileContents::tsNotFound) {
        WarningBox(QStringLiteral("File Not Found!"));
        return;
    }
    if (contents.Status == TTextFileContents::tsUnreadable) {
        WarningBox(UnreadableFileMessage(FileName, contents.Error));
        return;
    }
    TTFViewForm form(QApplication::activeWindow());
    form.setWindowTitle(Title.left(TitleLength));
    form.SetText(contents.Text);
    form.exec();
}
