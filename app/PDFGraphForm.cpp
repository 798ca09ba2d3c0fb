/*
 * Shows a distribution graph in a window of its own and sends the same picture to files, the
 * clipboard and paper. ShowFor stores the input, and the canvas turns it into a plan of its own
 * size, which painting, copying and saving then share; printing plans the stored input afresh in
 * the page's shape. The byte builders paint a plan into memory, so SaveGraph and GraphMimeData
 * have the whole result before they pass it on. The Cumulative toggle overrides the flag in the
 * input and is kept in the settings.
 */
#include "PDFGraphForm.h"

#include "StatPrint.h"
#include "VKMHelp.h"
#include "VKMMessages.h"
#include "VKMSettingsFile.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QToolBar>

// The picture, laid out afresh for the canvas's size and painted at the screen's own resolution.
class TGraphCanvas : public QWidget {
public:
    explicit TGraphCanvas(QWidget *parent) : QWidget(parent) {
        // The minimum matches the smallest size a plan is laid out in, so plan and widget agree in
        // size.
        setMinimumSize(320, 240);
        // Qt does not clear the background of an opaque widget, so paintEvent has to cover every
        // pixel itself; hence its white fill before the picture.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void SetInput(const TGraphInput &Input) {
        m_plan = PlanGraph(Input, size());
        m_input = Input;
        update();
    }
    const TGraphPlan &Plan() const { return m_plan; }

protected:
    // The stored input is laid out again for the new size. No update call is needed, as Qt paints
    // the widget after a resize.
    void resizeEvent(QResizeEvent *) override { m_plan = PlanGraph(m_input, size()); }
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        DrawGraph(painter, m_plan, QRectF(QPointF(0, 0), m_plan.Size));
    }

private:
    TGraphInput m_input;
    TGraphPlan m_plan;
};

namespace {

const QString CumulativeKey = QStringLiteral("Graph/Cumulative");

// The shape of the printed picture, and the size it is laid out in.
constexpr double PrintedWidth = 800;
constexpr double PrintedHeight = 540;

QByteArray PngBytes(const TGraphPlan &Plan, qreal DevicePixelRatio) {
    // The image has DevicePixelRatio times the plan's pixels each way, and the ratio set on it
    // lets the painter go on in plan pixels: 720 by 460 at ratio 2 gives 1440 by 920 device
    // pixels.
    QImage image((Plan.Size * DevicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(DevicePixelRatio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        DrawGraph(painter, Plan, QRectF(QPointF(0, 0), Plan.Size));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray SvgBytes(const TGraphPlan &Plan) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(Plan.Size.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), Plan.Size));
    svg.setTitle(TPDFGraphForm::tr("Distribution Graph"));
    svg.setDescription(Plan.Title.Text);
    QPainter painter(&svg);
    DrawGraph(painter, Plan, QRectF(QPointF(0, 0), Plan.Size));
    // The generator completes the document when painting ends, so end has to come before bytes is
    // returned.
    painter.end();
    return bytes;
}

QByteArray PdfBytes(const TGraphPlan &Plan) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(TPDFGraphForm::tr("Distribution Graph"));
    pdf.setCreator(QStringLiteral("VKM VED Arorerud"));
    // One page the size of the picture, a plan pixel to the 96th of an inch.
    pdf.setPageSize(QPageSize(Plan.Size * 72 / 96, QPageSize::Point));
    // Without margins width and height cover the whole page, so a plan of 800 by 540 fills its
    // page of 600 by 405 points.
    pdf.setPageMargins(QMarginsF());
    QPainter painter(&pdf);
    DrawGraph(painter, Plan, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())));
    painter.end();
    return bytes;
}

} // namespace

QIcon GraphGlyph() {
    const QColor ink(0x33, 0x3a, 0x45);
    const QColor paper(0xfb, 0xfb, 0xf8);
    const QColor sky(0x2f, 0x6f, 0xb5);
    QIcon icon;
    for (const double ratio : {1.0, 2.0}) {
        QPixmap pixmap(QSize(16, 16) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const struct {
            double left;
            double top;
            bool shaded;
        } bars[] = {{2.5, 10.5, false}, {5.5, 5.5, true}, {8.5, 3.5, true}, {11.5, 8.5, false}};
        for (const auto &bar : bars) {
            p.setPen(QPen(bar.shaded ? sky.darker(130) : ink, 1));
            p.setBrush(bar.shaded ? sky : paper);
            // The height is counted from the common foot at 13.5. With the half-pixel positions a
            // pen one wide falls on whole pixels at ratio 1.
            p.drawRect(QRectF(bar.left, bar.top, 3, 13.5 - bar.top));
        }
        p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(1, 14.25), QPointF(15, 14.25));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QString GraphReportRunTitle() {
    return TPDFGraphForm::tr("Distribution Graph");
}

QRect GraphWindowPlace(const QRect &MainFrame, const QSize &Size, const QRect &Screen) {
    constexpr int gap = 8;
    // QRect's right edge is the last column inside, hence the + 1: a frame from 1000 to 1599 puts
    // the window at 1608. If it is 720 wide on a screen ending at 1919, it would reach 2327, so it
    // goes left to 1000 - 8 - 720 = 272. Where that is off the screen too, it is pushed back from
    // the right and may cover the main window.
    QRect place(QPoint(MainFrame.right() + 1 + gap, MainFrame.top()), Size);
    if (place.right() > Screen.right()) {
        const QRect left(QPoint(MainFrame.left() - gap - Size.width(), MainFrame.top()), Size);
        place = left.left() >= Screen.left() ? left
                                             : place.translated(Screen.right() - place.right(), 0);
    }
    // The bottom is put right first and the top last, so a window taller than the screen keeps its
    // top edge in view.
    if (place.bottom() > Screen.bottom())
        place.moveBottom(Screen.bottom());
    if (place.top() < Screen.top())
        place.moveTop(Screen.top());
    return place;
}

std::optional<QString> SaveGraph(const TGraphPlan &Plan, const QString &FileName,
                                 qreal DevicePixelRatio) {
    const QString extension = QFileInfo(FileName).suffix().toLower();
    QByteArray bytes;
    if (extension == QLatin1String("png"))
        bytes = PngBytes(Plan, DevicePixelRatio);
    else if (extension == QLatin1String("svg"))
        bytes = SvgBytes(Plan);
    else if (extension == QLatin1String("pdf"))
        bytes = PdfBytes(Plan);
    else
        return TPDFGraphForm::tr("The graph can be saved as a PNG picture, an SVG drawing or a PDF "
                                 "document: please end the file name in .png, .svg or .pdf.");
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // save leaves an existing file as it was. A short write counts as a failure too.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return TPDFGraphForm::tr("The graph could not be saved as %1: %2")
            .arg(QDir::toNativeSeparators(FileName), file.errorString());
    return std::nullopt;
}

bool LoadGraphCumulative() {
    return OpenSettings()->value(CumulativeKey, false).toBool();
}

std::optional<QString> SaveGraphCumulative(bool Cumulative) {
    const auto settings = OpenSettings();
    settings->setValue(CumulativeKey, Cumulative);
    return CommitSettings(*settings);
}

// The image is decoded from the PNG bytes, so it has the pixels a PNG file saved at this ratio
// would have. The caller owns the returned object until it hands it on, as CopyItemClick does to
// the clipboard.
QMimeData *GraphMimeData(const TGraphPlan &Plan, qreal DevicePixelRatio) {
    auto *data = new QMimeData;
    QImage image;
    image.loadFromData(PngBytes(Plan, DevicePixelRatio), "PNG");
    data->setImageData(image);
    data->setData(QStringLiteral("image/svg+xml"), SvgBytes(Plan));
    return data;
}

void PrintGraphReport(TReportCanvas &Report, const TGraphInput &Input) {
    PrintPageFrame(Report, GraphReportRunTitle());
    Report.NewLine();
    const double width = Report.BodyRight() - Report.BodyLeft();
    const double room = Report.BodyBottom() - Report.CursorY() - Report.LineHeight();
    // The picture takes the body's full width, and its height gives way where the room is short. A
    // width of 600 asks for a height of 405 and a plan of 800 by 540; with room for only 300 the
    // plan becomes 1080 by 540, the shape of 600 by 300, so the texts are not stretched.
    const double height = std::min(width * PrintedHeight / PrintedWidth, room);
    // Laid out in the shape it is printed in, painted on paper by the routine of the screen.
    const TGraphPlan plan = PlanGraph(Input, QSizeF(PrintedHeight * width / height, PrintedHeight));
    Report.DrawPicture(
        QRectF(Report.BodyLeft(), Report.CursorY(), width, height),
        [plan](QPainter &painter, const QRectF &rect) { DrawGraph(painter, plan, rect); });
}

TPDFGraphForm::TPDFGraphForm(TReportSystem &RepSys, QWidget *parent)
    : QMainWindow(parent, Qt::Window), m_repSys(RepSys) {
    setObjectName(QStringLiteral("PDFGraphForm"));
    setWindowTitle(TPDFGraphForm::tr("Distribution Graph"));
    setProperty(HelpContextProperty, GraphHelpContext);
    m_canvas = new TGraphCanvas(this);
    m_canvas->setObjectName(QStringLiteral("GraphCanvas"));
    m_canvas->setAccessibleName(tr("Graph of the distribution"));
    setCentralWidget(m_canvas);

    auto *bar = addToolBar(tr("Graph"));
    bar->setObjectName(QStringLiteral("GraphBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const struct {
        const char *text;
        const char *name;
        QKeySequence key;
        void (TPDFGraphForm::*handler)();
    } commands[] = {
        {QT_TR_NOOP("&Copy"), "CopyItem", QKeySequence(Qt::CTRL | Qt::Key_C),
         &TPDFGraphForm::CopyItemClick},
        {QT_TR_NOOP("&Save As\u2026"), "SaveItem", QKeySequence(Qt::CTRL | Qt::Key_S),
         &TPDFGraphForm::SaveItemClick},
        {QT_TR_NOOP("&Print"), "PrintItem", QKeySequence(Qt::CTRL | Qt::Key_P),
         &TPDFGraphForm::PrintItemClick},
        {QT_TR_NOOP("&Help"), "HelpItem", QKeySequence(Qt::Key_F1), &TPDFGraphForm::HelpItemClick},
    };
    for (const auto &command : commands) {
        auto *action = new QAction(tr(command.text), this);
        action->setObjectName(QString::fromLatin1(command.name));
        action->setShortcut(command.key);
        action->setShortcutContext(Qt::WindowShortcut);
        ConnectCommand(action, &QAction::triggered, this, command.handler);
        bar->addAction(action);
    }
    // The view is a state, not a command: a checkable item of its own, before the others.
    m_cumulative = new QAction(tr("C&umulative"), this);
    m_cumulative->setObjectName(QStringLiteral("CumulativeItem"));
    m_cumulative->setCheckable(true);
    // Set before the signal is connected, so restoring the stored choice does not run the handler
    // and write it back to the settings.
    m_cumulative->setChecked(LoadGraphCumulative());
    m_cumulative->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    m_cumulative->setShortcutContext(Qt::WindowShortcut);
    m_cumulative->setToolTip(tr("Show the distribution function P(X \u2264 x) instead of the "
                                "density or the probabilities (Ctrl+U)"));
    ConnectCommand(m_cumulative, &QAction::toggled, this, &TPDFGraphForm::CumulativeItemToggled);
    // The toggle goes to the front, which moves Copy to index 1, and the separator is then put
    // before Copy.
    bar->insertAction(bar->actions().value(0), m_cumulative);
    bar->insertSeparator(bar->actions().value(1));
    if (auto *button = bar->widgetForAction(m_cumulative))
        button->setAccessibleName(tr("Cumulative"));
    // Found by the object name given in the table above, so the two have to change together.
    DisableWhileRunning(m_repSys, findChild<QAction *>(QStringLiteral("PrintItem")));
    // Escape closes the window, as it closes the program's dialogs.
    ConnectCommand(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this,
                   [this] { close(); });
    resize(720, 500);
}

void TPDFGraphForm::ShowFor(const TGraphInput &Input) {
    m_input = Input;
    // The window's toggle decides the view, whatever the caller set in Input. The result is kept
    // for printing and for the next toggle.
    m_input.Cumulative = m_cumulative->isChecked();
    m_canvas->SetInput(m_input);
}

// The view changes before the choice is stored, so a settings file that fails costs a warning, not
// the switch.
void TPDFGraphForm::CumulativeItemToggled(bool Cumulative) {
    m_input.Cumulative = Cumulative;
    m_canvas->SetInput(m_input);
    if (const std::optional<QString> problem = SaveGraphCumulative(Cumulative))
        WarningBox(*problem);
}

TGraphPlan TPDFGraphForm::Plan() const {
    return m_canvas->Plan();
}

void TPDFGraphForm::CopyItemClick() {
    QGuiApplication::clipboard()->setMimeData(GraphMimeData(Plan(), devicePixelRatioF()));
}

void TPDFGraphForm::SaveItemClick() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString name = QFileDialog::getSaveFileName(
        this, tr("Save As"), folder + QStringLiteral("/graph.png"),
        tr("PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)"));
    // A cancelled dialog gives an empty name.
    if (!name.isEmpty())
        SaveAs(name);
}

bool TPDFGraphForm::SaveAs(const QString &FileName) {
    const std::optional<QString> error = SaveGraph(Plan(), FileName, devicePixelRatioF());
    if (error)
        ErrorBox(*error);
    return !error;
}

void TPDFGraphForm::PrintItemClick() {
    // The report works on a copy taken at the click, so it does not depend on what ShowFor or the
    // toggle later do to m_input.
    const TGraphInput input = m_input;
    RunReport(m_repSys, GraphReportRunTitle(),
              [input](TReportCanvas &report) { PrintGraphReport(report, input); });
}

void TPDFGraphForm::HelpItemClick() {
    ShowHelpContext(GraphHelpContext);
}
