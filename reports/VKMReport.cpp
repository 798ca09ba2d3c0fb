#include "VKMReport.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

// Text is measured as a 1200 dpi printer would set it.
constexpr double MeasureDpi = 1200;
// Box lines are a hundredth of an inch wide. Where that is less than a device pixel they are one
// pixel wide and lighter in proportion, so that at small zooms the rules of a table, a pixel or
// two apart, do not fuse into a black block.
constexpr double LineWidth = 0.01;
constexpr double HairlinePixels = 1.5;
constexpr double FaintestRule = 0.1;

const QPaintDevice &MeasureDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMeter = qRound(MeasureDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

// Metrics of the fonts a report uses, kept while the program runs: a report uses a handful.
const QFontMetricsF &Metrics(const TReportFont &Font) {
    static QHash<QString, QFontMetricsF> cache;
    const QString key = QStringLiteral("%1|%2|%3").arg(Font.Face).arg(Font.Size).arg(Font.Bold);
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.insert(key, QFontMetricsF(ReportQFont(Font), &MeasureDevice()));
    return *found;
}

Qt::Alignment ToQt(TPrintJustify Justify) {
    switch (Justify) {
    case pjCenter:
        return Qt::AlignHCenter;
    case pjRight:
        return Qt::AlignRight;
    case pjLeft:
        break;
    }
    return Qt::AlignLeft;
}

// Whether Shown (a box cut back to the body area) kept the whole height of Box.
bool FitsVertically(const QRectF &Box, const QRectF &Shown) {
    return Shown.height() > 0 && Shown.height() >= Box.height() - 1e-9;
}

// The start of Text that fits Width inches in Font: a text too long for its box loses its last
// characters whole, never half a glyph.
QString FittingText(const QString &Text, const TReportFont &Font, double Width) {
    const QFontMetricsF &metrics = Metrics(Font);
    const double room = Width * MeasureDpi + 0.01; // rounding of inches and back
    const double full = metrics.horizontalAdvance(Text);
    if (full <= room)
        return Text;
    // Start from the share of the characters that the room takes, then step to the exact
    // length: one or two measurements instead of a search over the whole text.
    int low = qBound(0, int(Text.size() * room / full), int(Text.size()));
    while (low > 0 && metrics.horizontalAdvance(Text.left(low)) > room)
        --low;
    while (low < Text.size() && metrics.horizontalAdvance(Text.left(low + 1)) <= room)
        ++low;
    if (low > 0 && Text.at(low - 1).isHighSurrogate())
        --low;
    return Text.left(low);
}

QPen RulePen(double PixelsPerInch) {
    const double pixels = LineWidth * PixelsPerInch;
    if (pixels >= HairlinePixels) {
        QPen pen(Qt::black, LineWidth * MeasureDpi);
        pen.setCapStyle(Qt::SquareCap);
        return pen;
    }
    // One whole device pixel, so that every rule of a table looks the same.
    QColor ink(Qt::black);
    ink.setAlphaF(float(qBound(FaintestRule, pixels, 1.0)));
    QPen pen(ink, 1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

} // namespace

QFont ReportQFont(const TReportFont &Font, double PointScale) {
    QFont font(Font.Face);
    font.setPointSizeF(Font.Size * PointScale);
    font.setBold(Font.Bold);
    font.setUnderline(Font.Underline);
    // Hinting would make widths depend on the resolution; the layout must not.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void RenderPage(QPainter &Painter, const TReportPage &Page, double PixelsPerInch, QPointF Origin) {
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    // The page is drawn in the units it was measured in and scaled to the device as a whole, so
    // every text is set exactly as it was laid out: the same widths, the same gaps, at any zoom.
    // Setting it at the device's own size would round each glyph its own way and make some texts
    // wider than the cells they were measured for.
    const double scale = PixelsPerInch / MeasureDpi;
    Painter.translate(Origin);
    Painter.scale(scale, scale);
    const auto toUnits = [](QPointF inches) { return inches * MeasureDpi; };
    const auto rectToUnits = [](const QRectF &inches) {
        return QRectF(inches.topLeft() * MeasureDpi, inches.size() * MeasureDpi);
    };
    // Point sizes are relative to the device's own resolution.
    const int deviceDpi = Painter.device() ? Painter.device()->logicalDpiY() : 96;
    const double pointScale = MeasureDpi / (deviceDpi > 0 ? deviceDpi : 96);

    for (const TReportItem &item : Page.Items) {
        switch (item.Kind) {
        case TReportItem::ikFill:
            Painter.fillRect(rectToUnits(item.Rect), item.Colour);
            break;
        case TReportItem::ikLine:
            // A rule one device pixel wide is sharper on whole pixels than smeared over two.
            Painter.setRenderHint(QPainter::Antialiasing,
                                  LineWidth * PixelsPerInch > HairlinePixels);
            Painter.setPen(RulePen(PixelsPerInch));
            Painter.drawLine(toUnits(item.Line.p1()), toUnits(item.Line.p2()));
            Painter.setRenderHint(QPainter::Antialiasing);
            break;
        case TReportItem::ikPicture:
            Painter.save();
            item.Picture(Painter, rectToUnits(item.Rect));
            Painter.restore();
            break;
        case TReportItem::ikText:
            Painter.setPen(Qt::black);
            Painter.setFont(ReportQFont(item.Font, pointScale));
            // A recorded text fits its box already; one that does not (a display list made by
            // other means) loses whole glyphs as the canvas would cut it. Clipping could only
            // take away parts of glyphs.
            Painter.drawText(
                rectToUnits(item.Rect),
                int(ToQt(item.Justify) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip),
                FittingText(item.Text, item.Font, item.Rect.width()));
            break;
        }
    }
    Painter.restore();
}

void TReportJob::ShowStatus(int Page) {
    ShowProgress(QString(m_statusFormat).replace(QLatin1String("%p"), QString::number(Page)), Page,
                 0);
}

TReportCanvas::TReportCanvas(const TPageDescription &Page)
    : m_page(Page), m_body(QPointF(0, 0), Page.Size) {
    m_report.PageSize = Page.Size;
}

void TReportCanvas::Home() {
    m_x = BodyLeft();
    m_y = BodyTop();
    m_lineHeight = 0;
    m_nextTab = 0;
}

void TReportCanvas::SetFont(const QString &Face, double Size) {
    m_font.Face = Face;
    m_font.Size = Size;
}

double TReportCanvas::LineHeight() const {
    return Metrics(m_font).lineSpacing() / MeasureDpi;
}

double TReportCanvas::TextWidth(const QString &Text) const {
    return Metrics(m_font).horizontalAdvance(Text) / MeasureDpi;
}

void TReportCanvas::PrintHeader(const QString &Text, TPrintJustify Justify) {
    AddText(Text, QRectF(BodyLeft(), BodyTop(), m_body.width(), LineHeight()), Justify);
}

void TReportCanvas::PrintFooter(const QString &Text, TPrintJustify Justify) {
    const double height = LineHeight();
    AddText(Text, QRectF(BodyLeft(), BodyBottom() - height, m_body.width(), height), Justify);
}

void TReportCanvas::Print(const QString &Text) {
    const double width = TextWidth(Text);
    AddText(Text, QRectF(m_x, m_y, width, LineHeight()), pjLeft);
    NoteLineHeight();
    m_x += width;
}

void TReportCanvas::PrintLn(const QString &Text) {
    Print(Text);
    NewLine();
}

void TReportCanvas::NewLine() {
    NoteLineHeight();
    m_y += m_lineHeight;
    m_x = BodyLeft();
    m_lineHeight = 0;
    m_nextTab = 0;
}

void TReportCanvas::SetTab(double Position, TPrintJustify Justify, double Width, double Margin,
                           int BoxLines, int Shade) {
    double left = Position;
    if (Position == AfterPrevious)
        left = m_tabs.isEmpty() ? BodyLeft() : m_tabs.last().Left + m_tabs.last().Width;
    m_tabs.append({left, Width, Justify, Margin, BoxLines, Shade});
}

void TReportCanvas::ClearTabs() {
    m_tabs.clear();
    m_nextTab = 0;
}

void TReportCanvas::PrintTab(const QString &Text) {
    if (m_nextTab >= m_tabs.size()) {
        Print(Text);
        return;
    }
    const TTab tab = m_tabs.at(m_nextTab++);
    const double height = LineHeight();
    const QRectF cell(tab.Left, m_y, tab.Width, height);
    // What of the cell lies inside the body area; a row that does not fit whole is not drawn.
    const QRectF shown = cell & m_body;
    if (FitsVertically(cell, shown) && shown.width() > 0) {
        if (tab.Shade > 0) {
            const int grey = 255 - qBound(0, tab.Shade, 100) * 255 / 100;
            TReportItem fill;
            fill.Kind = TReportItem::ikFill;
            fill.Rect = shown;
            fill.Colour = QColor(grey, grey, grey);
            m_report.Pages.last().Items.append(fill);
        }
        if (tab.BoxLines & blTop)
            AddLine(shown.topLeft(), shown.topRight());
        if (tab.BoxLines & blBottom)
            AddLine(shown.bottomLeft(), shown.bottomRight());
        if (tab.BoxLines & blLeft)
            AddLine(shown.topLeft(), shown.bottomLeft());
        if (tab.BoxLines & blRight)
            AddLine(shown.topRight(), shown.bottomRight());
    }
    AddText(Text, cell.adjusted(tab.Margin, 0, -tab.Margin, 0), tab.Justify);
    NoteLineHeight();
    m_x = cell.right();
}

int TReportCanvas::LinesLeft() const {
    const double room = BodyBottom() - m_y;
    if (room <= 0)
        return 0;
    // A line that fits to within a millionth of an inch fits.
    return int(std::floor(room / LineHeight() + 1e-6));
}

void TReportCanvas::NewPage() {
    StartPage();
    if (Aborted())
        throw TReportAborted();
}

void TReportCanvas::Begin() {
    m_report.Pages.clear();
    StartPage();
    if (Aborted())
        throw TReportAborted();
}

void TReportCanvas::Finish() {
    ShowStatus(CurrentPage());
}

void TReportCanvas::StartPage() {
    m_report.Pages.append(TReportPage());
    Home();
    ShowStatus(CurrentPage());
}

void TReportCanvas::AddText(const QString &Text, QRectF Box, TPrintJustify Justify) {
    // Nothing may show outside the body area: a box reaching beyond its sides is cut back to
    // them, a line that does not fit whole between its top and bottom is not printed.
    const QRectF shown = Box & m_body;
    if (Text.isEmpty() || shown.width() <= 0 || !FitsVertically(Box, shown))
        return;
    Box = shown;
    const QString fitting = FittingText(Text, m_font, Box.width());
    if (fitting.isEmpty())
        return;
    TReportItem item;
    item.Kind = TReportItem::ikText;
    item.Rect = Box;
    item.Text = fitting;
    item.Font = m_font;
    item.Justify = Justify;
    m_report.Pages.last().Items.append(item);
}

void TReportCanvas::DrawPicture(const QRectF &Rect, TReportPicture Picture) {
    TReportItem item;
    item.Kind = TReportItem::ikPicture;
    item.Rect = Rect;
    item.Picture = std::move(Picture);
    m_report.Pages.last().Items.append(item);
}

void TReportCanvas::AddLine(QPointF From, QPointF To) {
    TReportItem item;
    item.Kind = TReportItem::ikLine;
    item.Line = QLineF(From, To);
    m_report.Pages.last().Items.append(item);
}
