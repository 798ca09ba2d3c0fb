/*
 * Shows the program's About box with its version record, facts about the system and buttons that
 * write to the maker or open its web site. ShowAboutBox creates the dialog, whose constructor
 * places the controls, makes room for the system lines, scales the window and only then fills in
 * the texts. The free functions gather and format what is shown without needing the window.
 * CurrentSystemFacts feeds StatsLines, whose tabbed lines ShowStats aligns and shortens to the
 * width of the Stats field. Alt+X is caught both by an event filter on the controls and by the
 * dialog's own key handler.
 */
#include "VKMAbout2.h"

#include "VKMConvert.h"
#include "VKMLabel.h"
#include "VKMMessages.h"
#include "VKMPlatform.h"
#include "VKMScale.h"
#include "VKMSettingsFile.h"
#include "VKMURL.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// Without a size, or with one that is not positive, the application's own size stays; setPointSize
// accepts only sizes above 0.
QFont BoldFont(int pointSize = -1) {
    QFont font = QApplication::font();
    font.setBold(true);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

// The parent owns the label and deletes it.
QLabel *CentredLabel(QWidget *parent, const QString &name, const QFont &font, bool wrap) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(font);
    label->setWordWrap(wrap);
    return label;
}

} // namespace

QString FileVersionText(const QString &Version) {
    const QStringList parts = Version.split(QLatin1Char('.'));
    if (Version.isEmpty() || parts.size() > 4)
        return {};
    QStringList numbers;
    for (const QString &part : parts) {
        bool ok = false;
        const uint number = part.toUInt(&ok);
        // toUInt accepts a leading plus sign, so "+1" has to be refused separately.
        if (!ok || part.startsWith(QLatin1Char('+')))
            return {};
        numbers << QString::number(number);
    }
    while (numbers.size() < 4)
        numbers << QStringLiteral("0");
    return numbers.join(QLatin1Char('.'));
}

// The values are matched to the record's fields by position, so their order must follow its
// declaration. The application version has to be set before this is called; one that
// FileVersionText refuses leaves the version empty.
TVersionRecord ProgramVersionRecord() {
    return {QStringLiteral("VKM VED Arorerud"),
            TAboutBox2::tr("Probabilities and bounds of continuous and discrete distributions, "
                           "with tables of binomial coefficients and factorials."),
            TAboutBox2::tr("Copyright \u00A9 VKM Consultancy.\nAll rights reserved."),
            FileVersionText(QCoreApplication::applicationVersion())};
}

TSystemFacts CurrentSystemFacts() {
    TSystemFacts facts;
    facts.TotalMemory = TotalMemory();
    facts.FreeMemory = FreeMemory();
    facts.Processor = ProcessorName();
    const int count = ProcessorCount();
    // A single processor is shown by name alone; eight add " × 8" to it.
    if (count > 1)
        facts.Processor += QStringLiteral(" \u00D7 %1").arg(count);
    facts.SystemVersion = SystemVersion();
#if defined(Q_OS_WIN)
    // Decides only which caption StatsLines puts before the system version.
    facts.Windows = true;
#endif
    facts.Organization = RegisteredOrganization();
    facts.Owner = RegisteredOwner();
    return facts;
}

// Counts whole kilobytes, rounded down: 1536 bytes give 1. Dividing before the cast keeps even the
// largest unsigned value within the signed range.
QString KilobyteText(std::uint64_t Bytes) {
    return IntToGroupedText(static_cast<std::int64_t>(Bytes / 1024)) + TAboutBox2::tr(" KB");
}

// Each line is a caption, one or two tabs and a value. ShowStats finds its columns by these tabs,
// so a translation must keep them: two after the short captions, one after the long ones.
QStringList StatsLines(const TSystemFacts &Facts) {
    // A line whose figure the system does not give is left out; no system of today keeps the
    // free-resources figure, so that line never shows.
    QStringList lines;
    auto add = [&lines](const QString &label, const QString &value) {
        if (!value.trimmed().isEmpty())
            lines << label + value;
    };
    // Zero means that the figure is unknown. The free memory is shown only together with the
    // total.
    if (Facts.TotalMemory > 0) {
        lines << TAboutBox2::tr("Physical Memory Total: \t") + KilobyteText(Facts.TotalMemory);
        if (Facts.FreeMemory > 0)
            lines << TAboutBox2::tr("Physical Memory Free: \t") + KilobyteText(Facts.FreeMemory);
    }
    add(TAboutBox2::tr("Processor Type: \t\t"), Facts.Processor);
    add(Facts.Windows ? TAboutBox2::tr("Windows Version: \t\t") : TAboutBox2::tr("System: \t\t"),
        Facts.SystemVersion);
    add(TAboutBox2::tr("Registered Company: \t"), Facts.Organization);
    add(TAboutBox2::tr("Registered Owner: \t\t"), Facts.Owner);
    return lines;
}

// Entries in the settings replace the built-in addresses. The buttons ask for them at each click,
// so nothing is kept in the box.
TMakerAddresses MakerAddresses() {
    const auto settings = OpenSettings();
    return {
        settings
            ->value(QStringLiteral("Maker EMail"), QStringLiteral("info@vkm-consultancy.example"))
            .toString(),
        settings
            ->value(QStringLiteral("Maker Web Site"),
                    QStringLiteral("https://www.vkm-consultancy.example/"))
            .toString()};
}

// Accepts Alt+X only when neither Shift nor Ctrl is held as well. Other modifiers, such as the
// keypad flag, are masked out and do not matter.
bool IsAboutCloseKey(int Key, Qt::KeyboardModifiers Modifiers) {
    const Qt::KeyboardModifiers held =
        Modifiers & (Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier);
    return Key == Qt::Key_X && held == Qt::AltModifier;
}

// The path names a resource built into the program; ShowAboutBox uses it when the application has
// set no window icon.
QIcon ApplicationIcon() {
    return QIcon(QStringLiteral(":/zevira/zevira.svg"));
}

// Draws the box's pictures in code: 0 is the banner, 1 the envelope, 2 the globe and 3 the tick.
// The clamp keeps the size lookup inside the array, so 7 gives the tick at 24 by 24.
QPixmap AboutPicture(int Index) {
    const QSize sizes[] = {{104, 36}, {20, 20}, {20, 20}, {24, 24}};
    const QSize size = sizes[std::clamp(Index, 0, 3)];
    QPixmap picture(size);
    // A new pixmap has undefined contents, so it must be cleared before anything is drawn on it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (Index) {
    case 0: {
        // The maker's banner, lettered like the logo on the main window.
        painter.fillRect(picture.rect(), Qt::black);
        QFont font(QStringLiteral("Times New Roman"));
        font.setStyleHint(QFont::Serif);
        font.setBold(true);
        font.setPixelSize(28);
        painter.setFont(font);
        const QRect area = picture.rect();
        // Three passes make the letters look raised: a navy shadow two pixels right and down, a
        // cyan edge one pixel left and up, and the teal face on top. The face must come last, as
        // each pass covers the one before.
        painter.setPen(QColor(0, 0, 128));
        painter.drawText(area.translated(2, 2), Qt::AlignCenter, QStringLiteral("VKM"));
        painter.setPen(QColor(0, 255, 255));
        painter.drawText(area.translated(-1, -1), Qt::AlignCenter, QStringLiteral("VKM"));
        painter.setPen(QColor(0, 128, 128));
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("VKM"));
        break;
    }
    case 1: {
        const QRectF envelope(2.5, 4.5, 15, 11);
        painter.setPen(QPen(QColor(0, 0, 128), 1.2));
        painter.setBrush(QColor(255, 255, 224));
        painter.drawRect(envelope);
        // The flap runs from the top left corner down to (10, 11), the middle of the envelope's
        // width, and up to the top right corner.
        painter.drawPolyline(QPolygonF({envelope.topLeft(), QPointF(10, 11), envelope.topRight()}));
        break;
    }
    case 2: {
        const QRectF globe(2.5, 2.5, 15, 15);
        painter.setPen(QPen(QColor(0, 0, 128), 1.2));
        painter.setBrush(QColor(64, 160, 224));
        painter.drawEllipse(globe);
        painter.setBrush(Qt::NoBrush);
        // The meridian is 7 wide from 6.5, so its centre is at 10, like that of the globe and the
        // vertical line.
        painter.drawEllipse(QRectF(6.5, 2.5, 7, 15));
        painter.drawLine(QPointF(2.5, 10), QPointF(17.5, 10));
        painter.drawLine(QPointF(10, 2.5), QPointF(10, 17.5));
        break;
    }
    default: {
        painter.setPen(QPen(QColor(0, 128, 0), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({QPointF(4, 13), QPointF(10, 19), QPointF(20, 5)}));
        break;
    }
    }
    return picture;
}

// The order counts: the controls must exist before they are measured, the box grows in unscaled
// units before ScaleWindow, and FormCreate comes after it because ShowStats fits the text to the
// width the field has then.
TAboutBox2::TAboutBox2(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox2"));
    setWindowTitle(tr("VKM About Box"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    CreateControls();
    // Where the desktop's font is taller than the box was drawn for, the system lines and the
    // buttons under them move down and the box grows, so that every line shows.
    const int grow = std::max(0, StatsHeightNeeded() - Stats->height());
    // If the lines need 115 and the field has 101, grow is 14: the field becomes 115 high, the
    // buttons move from 325 to 339 and the box is 383 high instead of 369.
    Stats->resize(Stats->width(), Stats->height() + grow);
    for (QWidget *below :
         {static_cast<QWidget *>(EmailBtn), static_cast<QWidget *>(WebBtn),
          static_cast<QWidget *>(ProductPicture), static_cast<QWidget *>(OKButton)})
        below->move(below->x(), below->y() + grow);
    setFixedSize(325, 369 + grow);
    ScaleWindow(*this);
    FormCreate();
    // The box sees every key before its controls do.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

// Positions are in unscaled units; those of the controls on Panel1 count from the panel's corner,
// the others from the dialog's. The texts that depend on the program or the system are left to
// FormCreate.
void TAboutBox2::CreateControls() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without its own background the panel would let the gradient from paintEvent show through.
    Panel1->setAutoFillBackground(true);
    Panel1->setGeometry(10, 10, 305, 201);

    ProductName = new TVKMLabel(Panel1);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->SetLabelStyle(lsRecessed);
    ProductName->setAlignment(Qt::AlignHCenter);
    ProductName->setFont(BoldFont(10));
    ProductName->setGeometry(8, 8, 289, 20);

    // The icon's picture is set by ShowAboutBox; a box built in any other way shows this place
    // empty.
    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProgramIcon->setGeometry(8, 34, 52, 47);

    Version = CentredLabel(Panel1, QStringLiteral("Version"), BoldFont(), false);
    Version->setGeometry(60, 38, 229, 16);
    Copyright = CentredLabel(Panel1, QStringLiteral("Copyright"), BoldFont(), true);
    Copyright->setGeometry(60, 58, 229, 32);

    QFont italic = BoldFont();
    italic.setItalic(true);
    Label1 = CentredLabel(Panel1, QStringLiteral("Label1"), italic, false);
    Label1->setText(tr("An VKM Consultancy Production"));
    Label1->setGeometry(8, 96, 289, 16);

    Comments = CentredLabel(Panel1, QStringLiteral("Comments"), BoldFont(), true);
    Comments->setGeometry(8, 120, 289, 72);

    Stats = new QPlainTextEdit(this);
    Stats->setObjectName(QStringLiteral("Stats"));
    Stats->setAccessibleName(tr("System information"));
    Stats->setReadOnly(true);
    QFont statsFont = QApplication::font();
    statsFont.setPointSize(8);
    Stats->setFont(statsFont);
    Stats->setGeometry(10, 217, 305, 101);
    Stats->setLineWrapMode(QPlainTextEdit::NoWrap);
    Stats->setWordWrapMode(QTextOption::NoWrap);
    // StatsHeightNeeded allows no room for scroll bars, so they must stay off.
    Stats->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Stats->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette statsPalette = Stats->palette();
    // Base is the colour behind the text; taking the button colour makes the field look like part
    // of the box, not like an input.
    statsPalette.setColor(QPalette::Base, statsPalette.color(QPalette::Button));
    Stats->setPalette(statsPalette);

    EmailBtn = new QPushButton(QIcon(AboutPicture(1)), tr("EMail VKM"), this);
    EmailBtn->setObjectName(QStringLiteral("EmailBtn"));
    EmailBtn->setGeometry(10, 325, 123, 21);
    // In a dialog a push button with the focus otherwise becomes the default one; this keeps OK
    // the default. The web button is set the same way.
    EmailBtn->setAutoDefault(false);
    WebBtn = new QPushButton(QIcon(AboutPicture(2)), tr("VKM Web Site"), this);
    WebBtn->setObjectName(QStringLiteral("WebBtn"));
    WebBtn->setGeometry(10, 347, 123, 21);
    WebBtn->setAutoDefault(false);

    ProductPicture = new QLabel(this);
    ProductPicture->setObjectName(QStringLiteral("ProductPicture"));
    ProductPicture->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ProductPicture->setLineWidth(2);
    ProductPicture->setAlignment(Qt::AlignCenter);
    ProductPicture->setPixmap(AboutPicture(0));
    ProductPicture->setGeometry(140, 326, 108, 40);

    OKButton = new QPushButton(QIcon(AboutPicture(3)), tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setFont(BoldFont());
    OKButton->setDefault(true);
    OKButton->setGeometry(251, 326, 64, 40);

    ConnectCommand(EmailBtn, &QPushButton::clicked, this, &TAboutBox2::EmailBtnClick);
    ConnectCommand(WebBtn, &QPushButton::clicked, this, &TAboutBox2::WebBtnClick);
    ConnectCommand(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    OKButton->setFocus();
}

void TAboutBox2::FormCreate() {
    ShowStats(CurrentSystemFacts());
    const TVersionRecord record = ProgramVersionRecord();
    Comments->setText(record.Comments);
    ProductName->setText(record.ProductName);
    Version->setText(record.FileVersion);
    Copyright->setText(record.Copyright);
}

// Works in two passes: the first measures the captions to place the tab stops, the second shortens
// the values to the room left behind them. Every line must hold at least one tab, as those of
// StatsLines do.
void TAboutBox2::ShowStats(const TSystemFacts &Facts) {
    const QStringList lines = StatsLines(Facts);
    // Two tab stops line the values up: the labels followed by two tabs end before the first,
    // the longer ones followed by one tab before the second, so every value starts at the
    // second.
    const QFontMetrics metrics(Stats->font());
    int first = 0;
    int second = 0;
    for (const QString &line : lines) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        // One average character is added as a gap between the caption and its stop.
        const int width = metrics.horizontalAdvance(line.left(tab)) + metrics.averageCharWidth();
        // If the captions with two tabs measure at most 90 and the others at most 130, the stops
        // are 90 and 130. A caption with a single tab must reach past the first stop, or its value
        // would start there instead of at the second.
        if (line.mid(tab, 2) == QLatin1String("\t\t"))
            first = std::max(first, width);
        second = std::max(second, width);
    }
    // Starting from the present option keeps its other settings, such as the wrap mode, and
    // changes only the tabs.
    QTextOption option = Stats->document()->defaultTextOption();
    option.setTabs({QTextOption::Tab(first, QTextOption::LeftTab),
                    QTextOption::Tab(second, QTextOption::LeftTab)});
    Stats->document()->setDefaultTextOption(option);

    // A value too long for its line (a long system name) is cut short with an ellipsis, never
    // wrapped onto the next line; the tool tip then shows every line whole.
    const int margin = int(std::ceil(Stats->document()->documentMargin()));
    // The room is what remains of a line behind the second stop: with an inner width of 303,
    // margins of 4, the stop at 130 and a cursor 1 wide, it is 303 - 8 - 130 - 1 = 164.
    const int room = Stats->contentsRect().width() - 2 * margin - second - Stats->cursorWidth();
    QStringList shown;
    QStringList whole;
    bool cut = false;
    for (const QString &line : lines) {
        const int valueAt = line.lastIndexOf(QLatin1Char('\t')) + 1;
        const QString value = line.mid(valueAt);
        const QString elided = metrics.elidedText(value, Qt::ElideRight, room);
        cut = cut || elided != value;
        shown << line.left(valueAt) + elided;
        // Trimming takes the tabs off the caption; in the tool tip one blank separates it from the
        // value.
        whole << line.left(valueAt).trimmed() + QLatin1Char(' ') + value;
    }
    Stats->setPlainText(shown.join(QLatin1Char('\n')));
    // The empty text removes a tool tip left by an earlier call.
    Stats->setToolTip(cut ? whole.join(QLatin1Char('\n')) : QString());
}

// Counts a fixed number of lines, not those shown, so the constructor can call it before the text
// is set. At a line spacing of 13, margins of 4 and a frame of 1 the result is 91 + 8 + 2 + 1 =
// 102.
int TAboutBox2::StatsHeightNeeded() const {
    // Seven lines of the box's font, its document margins and its frame: all shown at once.
    const QFontMetrics metrics(Stats->font());
    const int margin = int(std::ceil(Stats->document()->documentMargin()));
    return StatsLineCount * metrics.lineSpacing() + 2 * margin + 2 * Stats->frameWidth() + 1;
}

void TAboutBox2::EmailBtnClick() {
    if (!OpenURL(ukMailTo, MakerAddresses().EMail))
        WarningBox(tr("Default Mailer not found"));
}

void TAboutBox2::WebBtnClick() {
    // An address that names its secure scheme keeps it; any other is opened as http.
    const QString site = MakerAddresses().WebSite;
    const TURLKind kind =
        site.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ? ukHTTPS : ukHTTP;
    if (!OpenURL(kind, site))
        WarningBox(tr("Default Browser not found"));
}

// Clicks OK instead of closing directly, so Alt+X ends the box exactly as the button does. True
// tells the caller that the key is used up.
bool TAboutBox2::FormKeyDown(const QKeyEvent *event) {
    if (!IsAboutCloseKey(event->key(), event->modifiers()))
        return false;
    OKButton->click();
    return true;
}

// Needed because a control with the focus, such as the read-only text, could consume the key
// before the dialog saw it. The type is tested first, as the cast is valid only for a key event;
// returning true keeps the event from the control.
bool TAboutBox2::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Covers keys sent to the dialog itself, as the filter is installed only on its children.
void TAboutBox2::keyPressEvent(QKeyEvent *event) {
    // Escape closes the box as its close box does.
    if (FormKeyDown(event))
        return;
    QDialog::keyPressEvent(event);
}

// The gradient spans the present height, so it also fits a box that has grown or been scaled.
void TAboutBox2::paintEvent(QPaintEvent *event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(96, 128, 224));
    gradient.setColorAt(1, QColor(0, 0, 128));
    painter.fillRect(rect(), gradient);
}

// Runs the box modally over the active window, if there is one. The result is true after OK or
// Alt+X and false after Escape or the close box.
bool ShowAboutBox() {
    TAboutBox2 box(QApplication::activeWindow());
    const QIcon icon =
        QApplication::windowIcon().isNull() ? ApplicationIcon() : QApplication::windowIcon();
    box.ProgramIcon->setPixmap(icon.pixmap(QSize(40, 40)));
    return box.exec() == QDialog::Accepted;
}

// The same four-part text that the box shows, empty when the application version cannot be read as
// numbers.
QString GetVersionText() {
    return ProgramVersionRecord().FileVersion;
}
