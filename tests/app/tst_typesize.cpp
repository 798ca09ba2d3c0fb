// The windows of fixed size at the desktop's type size: at 8 points they keep the places they were
// drawn with; at 11 and 14 points every place grows in proportion, no control covers another or
// reaches out of its parent, and every text fits its control.
#include "DistTableRows.h"
#include "FakePrinter.h"
#include "FirstEntries.h"
#include "MainWindowProbe.h"
#include "PDFMain.h"
#include "PDFPictures.h"
#include "PDFSheet.h"
#include "PDFTranslations.h"
#include "StatList.h"
#include "VKMAbout2.h"
#include "VKMData.h"
#include "VKMLabel.h"
#include "VKMMathLabel.h"
#include "VKMPrinterSetup.h"
#include "VKMRPSetup.h"
#include "VKMRPStatus.h"
#include "VKMScale.h"
#include "VKMStatOptions.h"
#include "VKMStatOptionsForm.h"
#include "VKMWait.h"
#include "WidgetTestFixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {

// The windows under test. Show builds one from its kind, DesignPlaces and DesignSize look up what
// it was drawn with, and AddWindowRows makes it a row of test data. A new kind needs a case in
// Show above all: without one the window pointer stays null, and Show calls through it right after
// the switch.
enum TWindowKind {
    wkSheetNormal,
    wkSheetInverse,
    wkSheetBinomial,
    wkSheetThreeParameters,
    wkPreferences,
    wkAbout,
    wkSetupRun,
    wkSetupPreview,
    wkPrinterSetup,
    wkStatus,
    wkWait,
    wkList,
    wkDistTable
};

// The application's face at the test's size, for as long as it lives.
class TApplicationFace {
public:
    // Keeps the face in force before and changes only its size, so family and weight stay the
    // desktop's. The tests declare this object before the window they measure: the window is then
    // built with the new face, and is destroyed before the old face comes back.
    explicit TApplicationFace(double Points) : m_was(QApplication::font()) {
        QFont face = m_was;
        face.setPointSizeF(Points);
        QApplication::setFont(face);
    }
    ~TApplicationFace() { QApplication::setFont(m_was); }
    // A copy would put the old face back a second time, at the end of its own life, perhaps while
    // another size is still being tested.
    TApplicationFace(const TApplicationFace &) = delete;
    TApplicationFace &operator=(const TApplicationFace &) = delete;

private:
    QFont m_was;
};

// One window on the screen, with whatever it needs to live.
struct TShownWindow {
    // The order of the members matters. The data module is built on the printer and the file
    // printer on the module's report system, and as members are destroyed in reverse, the window
    // goes first, while all it was built on still lives.
    TFakePrinter printer;
    TVKMDataLite dataLite;
    TVKMData data{printer};
    TFilePrinter filePrinter{data.RepSys};
    std::unique_ptr<QWidget> window;
};

// Takes the button by its position among the group's radio buttons. Callers pass TRangeType
// values, so the buttons must be created in the order of that enumeration.
QAbstractButton *RangeButton(QWidget &form, int range) {
    return Find<QWidget>(form, "PDFRange")->findChildren<QRadioButton *>().at(range);
}

// Builds the window, brings it into the state its kind asks for, shows it, and returns it together
// with the objects it depends on. The application's face must be set before the call. The sheet's
// choices are made by clicks and index changes on its own controls, so the form's usual handlers
// arrange the fields.
std::unique_ptr<TShownWindow> Show(TWindowKind Kind) {
    auto shown = std::make_unique<TShownWindow>();
    switch (Kind) {
    case wkSheetNormal:
    case wkSheetInverse:
    case wkSheetBinomial:
    case wkSheetThreeParameters: {
        auto form = std::make_unique<TPDFMainForm>(shown->dataLite, shown->data);
        if (Kind == wkSheetNormal) {
            RangeButton(*form, rtOutLeGe)->click();
        } else if (Kind == wkSheetInverse) {
            // The distribution's number serves directly as the chooser's index here and for the
            // binomial row; the row with three parameters is found by its caption instead.
            Find<QComboBox>(*form, "PDFType")->setCurrentIndex(dkInverseNormal);
            RangeButton(*form, rtLeLe)->click();
        } else if (Kind == wkSheetBinomial) {
            Find<QComboBox>(*form, "PDFType")->setCurrentIndex(dkBinomial);
            RangeButton(*form, rtLtLe)->click();
        } else {
            // The row with three parameters moves the fields below them down; a bound question
            // with two bounds shows every field and both groups.
            auto *chooser = Find<QComboBox>(*form, "PDFType");
            // The caption is looked up in English, so the chooser must show English texts when
            // Show runs. With no match findText gives -1, and the chooser would be left without a
            // choice.
            chooser->setCurrentIndex(
                chooser->findText(QStringLiteral("Hypergeometric Distribution")));
            Find<QAbstractButton>(*form, "BoundQuestion")->click();
            RangeButton(*form, rtLeLe)->click();
        }
        shown->window = std::move(form);
        break;
    }
    case wkPreferences:
        shown->window = std::make_unique<TVKMStatOptionsForm>(EnhancedDefaults);
        break;
    case wkAbout:
        shown->window = std::make_unique<TAboutBox2>();
        break;
    case wkSetupRun:
    case wkSetupPreview: {
        auto setup = std::make_unique<TVKMRPSetupForm>(shown->data.Bmps);
        // The form gets plain pointers into the TShownWindow, which therefore has to outlive it.
        // Only the setup opened from the preview gets a preview printer; for a run the pointer is
        // null.
        setup->ReportSystem = &shown->data.RepSys;
        setup->OpenedFromPreview = Kind == wkSetupPreview;
        setup->PreviewPrinter = Kind == wkSetupPreview ? &shown->filePrinter : nullptr;
        shown->window = std::move(setup);
        break;
    }
    case wkPrinterSetup:
        shown->window = std::make_unique<TVKMPrinterSetupForm>(shown->printer);
        break;
    case wkStatus: {
        auto status = std::make_unique<TVKMRPStatusForm>(shown->data.Bmps);
        // The text is set before the window shows, so the later text check measures a long line
        // with page and copy counts.
        status->ShowProgress(QStringLiteral("Page 1,003 of 2,800 (copy 36 of 100)"), 1003, 2800);
        shown->window = std::move(status);
        break;
    }
    case wkWait:
        shown->window = std::make_unique<TVKMWaitForm>();
        break;
    case wkList:
    case wkDistTable: {
        auto list = std::make_unique<TStatListForm>(shown->data.RepSys);
        if (Kind == wkList)
            list->SetTable(lkFactorials, 30, FactorialRows(30));
        else
            list->SetDistributionTable(MakeDistTable(BinomialTable(20, 0.3L)), 7);
        shown->window = std::move(list);
        break;
    }
    }
    shown->window->show();
    // QVERIFY returns from its function without a value, which does not compile in one that
    // returns a pointer. So a window that fails to show ends the whole test program here.
    if (!QTest::qWaitForWindowExposed(shown->window.get()))
        qFatal("the window did not show");
    // The page range is chosen only once the window is on the screen. The cast holds because this
    // kind builds a TVKMRPSetupForm above.
    if (Kind == wkSetupPreview)
        static_cast<TVKMRPSetupForm *>(shown->window.get())->PagesRB->click();
    // Lets posted events, such as layout requests, run before a caller reads any geometry;
    // otherwise a control could be measured at a place it is about to leave.
    QCoreApplication::processEvents();
    return shown;
}

// Names a control in a message: its object name, or its class where it has none, and then its
// caption in quotes, as in OKBtn "OK". The parents are not part of it; LayoutProblems names the
// parent itself where that matters.
QString Path(const QWidget &Widget) {
    QString path = Widget.objectName().isEmpty()
                       ? QString::fromLatin1(Widget.metaObject()->className())
                       : Widget.objectName();
    if (auto *label = qobject_cast<const QLabel *>(&Widget); label && !label->text().isEmpty())
        path += QStringLiteral(" \"%1\"").arg(label->text());
    if (auto *button = qobject_cast<const QAbstractButton *>(&Widget);
        button && !button->text().isEmpty())
        path += QStringLiteral(" \"%1\"").arg(button->text());
    return path;
}

// The toolkit's compound controls and bars place their own parts.
bool PlacesItsOwnParts(const QWidget &Widget) {
    // ShownControls still lists such a control, so its place and overlaps are checked, but does
    // not go down into its children, such as the viewport of a table.
    return qobject_cast<const QAbstractScrollArea *>(&Widget) ||
           qobject_cast<const QAbstractSpinBox *>(&Widget) ||
           qobject_cast<const QComboBox *>(&Widget) || qobject_cast<const QToolBar *>(&Widget) ||
           qobject_cast<const QMenuBar *>(&Widget);
}

// Gives the caption as it is read on the screen. The doubled ampersand is set aside first, since
// removing the single ones would take both of its signs: "Save && E&xit" becomes "Save & Exit".
QString Plain(QString Text) {
    Text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    Text.remove(QLatin1Char('&'));
    Text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return Text;
}

// The width a caption takes on one line, as its label draws it.
int CaptionWidth(const QWidget &Label, const QString &Text) {
    // Measures in fractions of a pixel and rounds up only at the end, so a caption of 40.2 pixels
    // counts as 41 and never as less than it takes.
    const QFontMetricsF metrics(Label.font());
    if (qobject_cast<const TVKMMathLabel *>(&Label)) {
        qreal width = 0;
        // The glyphs' widths are added unrounded. Three glyphs of 5.3 pixels make 15.9 and count
        // as 16; rounding each one up would make 18 and report captions that do fit.
        for (const TMathGlyph &glyph : ParseMathCaption(Text, true))
            width += metrics.horizontalAdvance(glyph.text);
        return int(std::ceil(width));
    }
    return int(std::ceil(metrics.horizontalAdvance(Plain(Text))));
}

// Where a control shows something: a transparent caption only where its text is.
QRect InkRect(const QWidget &Widget) {
    // LayoutProblems compares these rectangles to find controls that cover each other. The empty
    // part of a transparent caption hides nothing, so it may lie over a neighbour; any other
    // control counts with its whole geometry.
    auto *label = qobject_cast<const TVKMLabel *>(&Widget);
    if (!label || !label->Transparent())
        return Widget.geometry();
    // The text never counts as larger than its control. It is taken as one line high, standing at
    // the control's top edge.
    const int width = std::min(Widget.width(), CaptionWidth(Widget, label->text()));
    const int height = std::min(Widget.height(), QFontMetrics(Widget.font()).height());
    const QRect all = Widget.geometry();
    // QRect's right() is the last column inside the rectangle, hence the 1. A caption at left 10
    // and 100 wide has right() 109; a text of 30 pixels then starts at 109 + 1 - 30 = 80 and ends
    // in column 109.
    if (label->alignment() & Qt::AlignRight)
        return {all.right() + 1 - width, all.top(), width, height};
    if (label->alignment() & Qt::AlignHCenter)
        return {all.left() + (all.width() - width) / 2, all.top(), width, height};
    return {all.left(), all.top(), width, height};
}

// What a text needs beside the room its control gives it; empty when it fits.
QString TextProblem(const QWidget &Widget) {
    // The first branch that matches the control's type decides, so the order is part of the logic:
    // TVKMLabel is asked for before QLabel, and check boxes and radio buttons before
    // QAbstractButton, which is a base of both. A control of a type without a branch gives no
    // problem.
    const QFontMetrics metrics(Widget.font());
    const QStyle *style = Widget.style();
    // Both directions must fit, and an exact fit is enough. A text of 80x13 in a room of 79x21 is
    // reported as needing 80x13 and having 79x21.
    const auto tooSmall = [&](const QString &text, QSize need, QSize room) {
        if (need.width() <= room.width() && need.height() <= room.height())
            return QString();
        return QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
            .arg(text)
            .arg(need.width())
            .arg(need.height())
            .arg(room.width())
            .arg(room.height());
    };
    if (auto *label = qobject_cast<const TVKMLabel *>(&Widget)) {
        const QString text = label->text();
        if (text.isEmpty())
            return {};
        const int width = CaptionWidth(Widget, text);
        // A mathematical caption is always judged as one line, so when it is too wide it is
        // reported here and does not go on to the wrapped measure below.
        if (width <= Widget.width() || qobject_cast<const TVKMMathLabel *>(&Widget))
            return tooSmall(text, QSize(width, metrics.height()), Widget.size());
        // A caption too long for one line is wrapped: all its lines must show.
        const QRect wrapped =
            metrics.boundingRect(QRect(0, 0, Widget.width(), 10000), Qt::TextWordWrap, Plain(text));
        return tooSmall(text, wrapped.size(), Widget.size());
    }
    if (auto *label = qobject_cast<const QLabel *>(&Widget)) {
        // An empty label has nothing to fit, and one with a picture is not measured as text.
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        // QLabel keeps its margin apart from the contents rectangle, so it has to be taken off on
        // all four sides to get the room the text really has.
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        // The width is the limit and the height is left open: 10000 pixels is far more than a
        // caption needs, so the result has the height of all lines. Without word wrap the text
        // breaks only at its own line breaks, and a long line shows as too wide.
        const QRect need =
            metrics.boundingRect(QRect(0, 0, room.width(), 10000), flags, Plain(label->text()));
        return tooSmall(label->text(), need.size(), room.size());
    }
    if (qobject_cast<const QCheckBox *>(&Widget) || qobject_cast<const QRadioButton *>(&Widget)) {
        // The indicator, the style's gap and the caption, side by side.
        const bool radio = qobject_cast<const QRadioButton *>(&Widget);
        const auto *button = static_cast<const QAbstractButton *>(&Widget);
        // The style keeps separate measures for the round and the square indicator, so each kind
        // of button asks for its own.
        const int indicator = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                                       : QStyle::PM_IndicatorWidth,
                                                 nullptr, button);
        const int indicatorHeight = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight
                                                             : QStyle::PM_IndicatorHeight,
                                                       nullptr, button);
        const int gap = style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                 : QStyle::PM_CheckBoxLabelSpacing,
                                           nullptr, button);
        // With this flag the ampersand that marks the shortcut letter takes no width.
        const QSize caption = metrics.size(Qt::TextShowMnemonic, button->text());
        // With an indicator of 13 pixels, a gap of 6 and a caption of 60 the button needs 79
        // across, and in height the taller of indicator and caption. Without a caption the gap
        // falls away too.
        const QSize need = button->text().isEmpty()
                               ? QSize(indicator, indicatorHeight)
                               : QSize(indicator + gap + caption.width(),
                                       std::max(indicatorHeight, caption.height()));
        return tooSmall(button->text(), need, button->size());
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(&Widget)) {
        if (button->text().isEmpty())
            return {};
        QSize need = metrics.size(Qt::TextShowMnemonic, button->text());
        // The icon stands beside the text, so the widths add up and the heights do not. A text of
        // 40x13 with an icon of 16x16 makes 60x16 with the 4 pixels between them; a frame of 2
        // pixels on each side then makes 64x20.
        if (!button->icon().isNull()) {
            const QSize icon = button->icon().actualSize(button->iconSize());
            need = QSize(need.width() + icon.width() + 4, std::max(need.height(), icon.height()));
        }
        const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        need += QSize(frame, frame);
        return tooSmall(button->text(), need, button->size());
    }
    if (auto *group = qobject_cast<const QGroupBox *>(&Widget)) {
        if (group->title().isEmpty())
            return {};
        // The group box's own method for filling this option is protected, so the option is filled
        // by hand. The style needs the title, the alignment and the subcontrols to say where it
        // puts the title.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = group->alignment();
        const QRect title =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        if (group->rect().contains(title))
            return {};
        return QStringLiteral("title \"%1\" reaches out of the box").arg(group->title());
    }
    if (auto *edit = qobject_cast<const QLineEdit *>(&Widget)) {
        const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        // The line edit's own margins around its text: two pixels across, one up and down.
        const QSize need(metrics.horizontalAdvance(edit->text()) + frame + 4,
                         metrics.height() + frame + 2);
        return tooSmall(edit->text(), need, edit->size());
    }
    if (auto *box = qobject_cast<const QComboBox *>(&Widget)) {
        // The room is not the whole box but the field the style leaves beside the arrow. Only the
        // current entry is measured, not the whole list.
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.currentText = box->currentText();
        const QRect field =
            style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        QSize need(metrics.horizontalAdvance(box->currentText()), metrics.height());
        // The icon is drawn inside the same field, so it takes its width and a gap from the text's
        // room.
        if (!box->itemIcon(box->currentIndex()).isNull())
            need.rwidth() += box->iconSize().width() + 4;
        return tooSmall(box->currentText(), need, field.size());
    }
    if (auto *table = qobject_cast<const QTableView *>(&Widget)) {
        const QAbstractItemModel *model = table->model();
        const QFontMetrics cells(table->font());
        // Measures the first 40 rows, or all of a shorter table, and stops at the first cell that
        // does not fit. Later rows are not looked at.
        for (int row = 0; row < std::min(model->rowCount(), 40); ++row)
            for (int column = 0; column < model->columnCount(); ++column) {
                const QString text = model->index(row, column).data().toString();
                const QSize need(cells.horizontalAdvance(text) + 4, cells.height());
                const QSize room(table->columnWidth(column), table->rowHeight(row));
                if (const QString problem = tooSmall(text, need, room); !problem.isEmpty())
                    return problem;
            }
        // The headings are measured with the header's own font, which may differ from the cells',
        // and in width only.
        const QHeaderView *header = table->horizontalHeader();
        const QFontMetrics headings(header->font());
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString text = model->headerData(column, Qt::Horizontal).toString();
            if (headings.horizontalAdvance(text) + 4 > header->sectionSize(column))
                return QStringLiteral("heading \"%1\" is wider than its column").arg(text);
        }
    }
    return {};
}

// Every control that shows, with no window of its own, and not a part of a compound control.
void ShownControls(const QWidget &Parent, QList<const QWidget *> &Controls) {
    // Goes down one level at a time, so a hidden control takes everything in it out of the list,
    // and a parent comes before its children. isVisible is true only once the window itself is
    // shown, so the list stays empty for a window not yet on the screen.
    for (const QWidget *child : Parent.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisible())
            continue;
        Controls.append(child);
        if (!PlacesItsOwnParts(*child))
            ShownControls(*child, Controls);
    }
}

// Gathers every problem of the window instead of stopping at the first, so one failed row of the
// test tells all there is to mend. An empty list means the window passes.
QStringList LayoutProblems(const QWidget &Window) {
    QStringList problems;
    QList<const QWidget *> controls;
    ShownControls(Window, controls);
    for (const QWidget *control : controls) {
        const QWidget *parent = control->parentWidget();
        if (!parent->rect().contains(control->geometry()))
            problems << QStringLiteral("%1 reaches out of %2").arg(Path(*control), Path(*parent));
        if (const QString text = TextProblem(*control); !text.isEmpty())
            problems << QStringLiteral("%1: %2").arg(Path(*control), text);
        // Only controls with the same parent are compared, because their geometries share its
        // coordinates. Comparing the addresses lets each pair through once, in one of its two
        // orders. Controls that merely touch do not intersect: one in columns 0 to 9 and one from
        // column 10 are fine.
        for (const QWidget *other : controls)
            if (other != control && other->parentWidget() == parent && control < other &&
                InkRect(*control).intersects(InkRect(*other)))
                problems << QStringLiteral("%1 covers %2").arg(Path(*control), Path(*other));
    }
    return problems;
}

// Places the windows were drawn with, in pixels at 8 points.
struct TDesignPlace {
    // The object name by which the control is found. The place beside it is relative to the
    // control's parent, as geometry() gives it, so a control inside a group box has small numbers.
    const char *name;
    QRect place;
};

// A choice of controls for each window, not all of them. placesGrowInProportion compares these
// places at 8 points and then follows the same controls to the larger size; with an empty list it
// compares no places.
QVector<TDesignPlace> DesignPlaces(TWindowKind Kind) {
    switch (Kind) {
    case wkSheetNormal:
    case wkSheetInverse:
    case wkSheetBinomial:
    case wkSheetThreeParameters:
        // The ones left of the chooser, which widens to its longest name and moves the rest.
        return {{"FixType", {4, 110, 155, 63}},
                {"LogoPanel", {6, 274, 68, 37}},
                {"VKMLabel2", {86, 275, 76, 13}},
                {"Accuracy", {86, 290, 79, 21}}};
    case wkPreferences:
        return {{"ToolTipRG", {9, 24, 128, 80}},  {"FlatCB", {10, 151, 190, 18}},
                {"ROCB", {322, 12, 145, 21}},     {"SelBGCB", {321, 124, 145, 21}},
                {"TestBox", {333, 158, 121, 21}}, {"Note", {140, 187, 323, 42}},
                {"Def1Btn", {10, 249, 89, 25}},   {"OKBtn", {319, 249, 75, 25}},
                {"CancelBtn", {395, 249, 75, 25}}};
    case wkAbout:
        // The system lines below grow with the face to show every line, and move what is under
        // them.
        return {{"Panel1", {10, 10, 305, 201}},
                {"ProductName", {8, 8, 289, 20}},
                {"ProgramIcon", {8, 34, 52, 47}},
                {"Comments", {8, 120, 289, 72}}};
    case wkSetupRun:
        // The printer's group holds its state line under its name, and moves the rest down.
        return {{"GroupBox1", {8, 4, 271, 72}},    {"DestGB", {8, 80, 271, 76}},
                {"FileNameED", {62, 45, 172, 21}}, {"GroupBox2", {8, 160, 271, 46}},
                {"CopiesED", {54, 18, 40, 21}},    {"OKBB", {8, 213, 85, 25}},
                {"SetupBB", {194, 213, 85, 25}}};
    // Opened from the preview, the setup shows the page range at the very place where a run shows
    // the destination group.
    case wkSetupPreview:
        return {{"RangeGB", {8, 80, 271, 76}},
                {"FromED", {66, 45, 60, 21}},
                {"ToED", {166, 45, 60, 21}}};
    case wkStatus:
        // The status line sits above the progress bar.
        return {{"StatusLabel", {8, 4, 345, 40}}, {"CancelButton", {133, 72, 95, 27}}};
    case wkList:
        return {{"LB", {0, 0, 315, 324}},
                {"PrintBtn", {8, 331, 75, 25}},
                {"OKBtn", {235, 331, 75, 25}}};
    // The list starts 36 pixels lower than in the plain list window, and the rest follows: the
    // buttons stand at 331 + 36 = 367, and the window is 361 + 36 = 397 high.
    case wkDistTable:
        return {{"LB", {0, 36, 460, 324}},
                {"PrintBtn", {8, 367, 75, 25}},
                {"OKBtn", {377, 367, 75, 25}},
                {"FindEdit", {86, 7, 110, 22}}};
    case wkPrinterSetup:
    case wkWait:
        return {};
    }
    return {};
}

// The size a window of fixed size was drawn with at 8 points.
QSize DesignSize(TWindowKind Kind) {
    // The kinds not named here give a default QSize, which is not valid. The caller takes that as
    // a sign to leave out the checks of the window's size and of its being fixed.
    switch (Kind) {
    case wkPreferences:
        return {479, 278};
    case wkSetupRun:
    case wkSetupPreview:
        return {287, 246};
    case wkStatus:
        return {361, 113};
    case wkWait:
        return {211, 142};
    case wkList:
        return {315, 361};
    case wkDistTable:
        return {460, 397};
    default:
        return {};
    }
}

void AddWindowRows() {
    // The kind travels as an int and is cast back to TWindowKind by the tests. Thirteen windows at
    // three sizes make 39 rows, with names such as "list, 11 pt".
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("points");
    const struct {
        TWindowKind kind;
        const char *name;
    } windows[] = {{wkSheetNormal, "sheet, normal"},
                   {wkSheetInverse, "sheet, inverse normal"},
                   {wkSheetBinomial, "sheet, binomial"},
                   {wkSheetThreeParameters, "sheet, three parameters"},
                   {wkPreferences, "preferences"},
                   {wkAbout, "about box"},
                   {wkSetupRun, "report setup"},
                   {wkSetupPreview, "report setup from the preview"},
                   {wkPrinterSetup, "printer setup"},
                   {wkStatus, "report status"},
                   {wkWait, "wait window"},
                   {wkList, "list"},
                   {wkDistTable, "distribution table"}};
    for (const auto &window : windows)
        for (const double points : {8.0, 11.0, 14.0})
            QTest::addRow("%s, %g pt", window.name, points) << int(window.kind) << points;
}

} // namespace

class TTypeSizeTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every row. The sheet stores its state when it closes, so without fresh settings
    // one row's window would start with the choices of the row before.
    void init() {
        TWidgetTestFixture::FreshSettings();
        SetPreferences(EnhancedDefaults);
    }

    // Nothing covers anything else or reaches out of its parent, and every text fits.
    void everythingShowsWhole_data() { AddWindowRows(); }
    void everythingShowsWhole() {
        QFETCH(int, kind);
        QFETCH(double, points);
        // Has to come before Show, because the window takes its scale from the application's face.
        const TApplicationFace desktop(points);
        const auto shown = Show(TWindowKind(kind));
        const QStringList problems = LayoutProblems(*shown->window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Every entry of the chooser, asked for a probability and for a bound with every field
    // shown, in every language the program speaks: each row's own captions show whole.
    void everyEntryShowsWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<double>("points");
        // "C" stands for the program's own English. Each entry of the chooser gets 3 languages x 2
        // questions x 2 sizes = 12 rows.
        for (const char *language : {"C", "de", "fr"})
            for (int e = 0; e < int(SheetEntries().size()); ++e)
                for (const bool bound : {false, true})
                    for (const double points : {8.0, 14.0})
                        QTest::addRow("%s, %s, %s, %g pt", language,
                                      qPrintable(EntryCaption(SheetEntries()[e])),
                                      bound ? "bound" : "probability", points)
                            << QString::fromLatin1(language) << e << bound << points;
    }
    void everyEntryShowsWhole() {
        QFETCH(QString, language);
        QFETCH(int, entry);
        QFETCH(bool, bound);
        QFETCH(double, points);
        const TApplicationFace desktop(points);
        // The language must be in place before the form is built, and EntryCaption then gives the
        // caption in that same language for the lookup in the chooser.
        InstallTranslations(QLocale(language));
        // Puts English back even when a check below returns early; otherwise the next rows, and
        // Show with its English lookup, would run in this language. The form is declared later, so
        // it is destroyed before the language changes.
        const auto english = qScopeGuard([] { InstallTranslations(QLocale::c()); });
        TShownWindow shown;
        auto form = std::make_unique<TPDFMainForm>(shown.dataLite, shown.data);
        auto *chooser = Find<QComboBox>(*form, "PDFType");
        chooser->setCurrentIndex(chooser->findText(EntryCaption(SheetEntries()[entry])));
        // findText gives -1 for a caption that is not in the chooser, and the test would then
        // measure a window without the wanted entry.
        QVERIFY(chooser->currentIndex() >= 0);
        Find<QAbstractButton>(*form, bound ? "BoundQuestion" : "ProbabilityQuestion")->click();
        // Two bounds bring every field on show, the case with the least room to spare.
        RangeButton(*form, rtLeLe)->click();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCoreApplication::processEvents();
        const QStringList problems = LayoutProblems(*form);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // At 8 points the places are the drawn ones; above, the places of the window at 8 points
    // grown by the size over 8. A moved control keeps its size, which may then differ by the
    // rounding of its edges.
    void placesGrowInProportion_data() { AddWindowRows(); }
    // Shows the window twice. The first time, at 8 points, its places are held against the drawn
    // ones and noted; the second time, at the row's size, they must be the noted ones times the
    // factor. At 8 points the factor is 1, and the second window must simply repeat the first.
    void placesGrowInProportion() {
        QFETCH(int, kind);
        QFETCH(double, points);
        const auto window = TWindowKind(kind);
        QSize drawnSize;
        QVector<TDesignPlace> drawn;
        {
            // The inner block ends the first window and its face before the second face is set, so
            // the two sizes never mix.
            const TApplicationFace desktop(8);
            const auto shown = Show(window);
            drawnSize = shown->window->size();
            for (const TDesignPlace &design : DesignPlaces(window)) {
                const QRect place = Find<QWidget>(*shown->window, design.name)->geometry();
                QCOMPARE(place, design.place);
                drawn.append({design.name, place});
            }
            if (const QSize size = DesignSize(window); size.isValid())
                QCOMPARE(drawnSize, size);
        }
        const TApplicationFace desktop(points);
        // At 11 points the factor is 11 / 8 = 1.375, at 14 points 1.75.
        const double factor = points / 8;
        const auto shown = Show(window);
        QCOMPARE(AppliedScale(*shown->window), factor);
        if (DesignSize(window).isValid()) {
            QCOMPARE(shown->window->size(), ScaledSize(drawnSize, factor));
            // Equal limits mean the user still cannot resize the window after it has grown.
            QCOMPARE(shown->window->minimumSize(), shown->window->maximumSize());
        }
        for (const TDesignPlace &design : drawn) {
            const QRect place = Find<QWidget>(*shown->window, design.name)->geometry();
            const QRect grown = ScaledRect(design.place, factor);
            QCOMPARE(place.topLeft(), grown.topLeft());
            QVERIFY2(qAbs(place.width() - grown.width()) <= 1 &&
                         qAbs(place.height() - grown.height()) <= 1,
                     design.name);
        }
    }

    // The faces the program sets grow with the rest: the main window's and Preferences' face is
    // the desktop's, the calculate button's and the logo's keep their ratio to it.
    void facesGrowInProportion_data() {
        QTest::addColumn<double>("points");
        for (const double points : {8.0, 11.0, 14.0})
            QTest::addRow("%g pt", points) << points;
    }
    // Expected sizes are worked out from the drawn ones: the calculate button's 10 points beside a
    // face of 8 become 10 x 1.375 = 13.75 at 11 points and 17.5 at 14.
    void facesGrowInProportion() {
        QFETCH(double, points);
        const TApplicationFace desktop(points);
        const double factor = points / 8;
        const auto shown = Show(wkSheetNormal);
        QWidget &form = *shown->window;
        QCOMPARE(form.font().pointSizeF(), points);
        QCOMPARE(Find<QWidget>(form, "Mean")->font().pointSizeF(), points);
        QCOMPARE(Find<QWidget>(form, "CalcBtn")->font().pointSizeF(), 10 * factor);
        QVERIFY(Find<QWidget>(form, "CalcBtn")->font().bold());
        // The logo's face is set in pixels, not points; pixelSize() would give -1 for a face set
        // in points. The drawn 24 pixels become 24 x 1.75 = 42 at 14 points.
        QCOMPARE(Find<QWidget>(form, "LogoPanel")->font().pixelSize(), ScaledLength(24, factor));
        QCOMPARE(Find<QPushButton>(form, "CalcBtn")->iconSize(), ScaledSize(QSize(24, 24), factor));
        // The picture fills its grown place as it filled the drawn one.
        const QPixmap picture = Find<QLabel>(form, "Image")->pixmap();
        // The size is compared without the screen's pixel ratio, as a picture for a ratio of 2
        // holds twice the pixels in each direction for the same place.
        QCOMPARE(picture.deviceIndependentSize().toSize(), ScaledSize(PictureSize(4), factor));

        // This form is never shown: its faces must already be right once it is built.
        TVKMStatOptionsForm preferences(EnhancedDefaults);
        QCOMPARE(preferences.font().pointSizeF(), points);
        QCOMPARE(Find<QWidget>(preferences, "ToolTipRG")->font().pointSizeF(), points);
        QVERIFY(Find<QWidget>(preferences, "ToolTipRG")->font().bold());
    }

    // A desktop face smaller than the drawn one moves nothing.
    void smallFaceMovesNothing() {
        // By proportion 6 points would give a factor of 0.75. The scale must stop at 1 instead,
        // and the window keep its drawn size and a face of 8 points, not 6.
        const TApplicationFace desktop(6);
        const auto shown = Show(wkPreferences);
        QCOMPARE(AppliedScale(*shown->window), 1.0);
        QCOMPARE(shown->window->size(), QSize(479, 278));
        QCOMPARE(Find<QWidget>(*shown->window, "OKBtn")->geometry(), QRect(319, 249, 75, 25));
        QCOMPARE(shown->window->font().pointSizeF(), 8.0);
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TTypeSizeTest)
#include "tst_typesize.moc"
