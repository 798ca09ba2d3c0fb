#include "PDFSheetView.h"

#include "PDFCalc.h"
#include "PDFLogo.h"
#include "PDFPictures.h"
#include "PDFSheetNames.h"
#include "PDFWindowLayout.h"
#include "VKMEdit.h"
#include "VKMMathLabel.h"
#include "VKMMessages.h"
#include "VKMScale.h"
#include "VKMShownColours.h"
#include "VKMStatOptions.h"
#include "VKMStatOptionsForm.h"
#include "VKMSymbols.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int SheetWidth = 571;
constexpr int SheetHeight = 319;
const QSize PictureArea(154, 97);

const char *const RangeHint =
    QT_TRANSLATE_NOOP("TPDFSheetView", "Choose Range Type for Probability Calculation.\n"
                                       "Remember that for continuous distributions like\n"
                                       "Normal Distribution that P (X = A) is always 0,\n"
                                       "and that < is the same as <= and > the same as >=.");

// A field's name in a message: its caption as the sheet shows it, with its symbols and without
// the colon or the mark of its Alt letter ("&Mean (^m):" is "Mean (μ)").
QString FieldName(const QString &Caption) {
    QString name;
    for (qsizetype i = 0; i < Caption.size(); ++i) {
        if (Caption.at(i) == QLatin1Char('&') && i + 1 < Caption.size())
            ++i;
        name += Caption.at(i);
    }
    name.replace(QLatin1String("^m"), QString(MathSign::Mu));
    name.replace(QLatin1String("^s"), QString(MathSign::Sigma));
    name.replace(QLatin1String("^L"), QString(MathSign::LessOrEqual));
    name.replace(QLatin1String("^G"), QString(MathSign::GreaterOrEqual));
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

template <typename TWidget>
TWidget *Place(TWidget *widget, int x, int y, int width, int height) {
    widget->setGeometry(x, y, width, height);
    return widget;
}

} // namespace

TPDFSheetView::TPDFSheetView(QAction &Calculate, QWidget *parent)
    : QWidget(parent), m_calcAction(Calculate) {
    setObjectName(ControlName(scSheet));
    setProperty("helpContext", HelpContext(scSheet));
    setFixedSize(SheetWidth, SheetHeight);
    CreateChooser();
    CreateRanges();
    CreateFields();
    TieCaptions();
    ScaleWindow(*this);

    // Chooser, fixed end, range, the fields, the button, Accuracy; each group of radio buttons is
    // one stop (see ShowTabStops).
    QList<QWidget *> order = {m_pdfType};
    for (QAbstractButton *button : m_fixGroup->buttons())
        order.append(button);
    for (QRadioButton *button : m_rangeButtons)
        order.append(button);
    order << m_mean << m_sDev << m_a << m_b << m_calcBtn << m_accuracy;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    // The sheet at start-up: Normal, range 0, Fix A.
    m_pdfType->setCurrentIndex(dkNormal);
    ShowSheet(true);
}

void TPDFSheetView::CreateChooser() {
    m_chooserHeading = Place(new TVKMLabel(ChooserHeading(), this), 6, 7, 154, 15);
    m_chooserHeading->setObjectName(QStringLiteral("VKMLabel1"));
    m_pdfType = new QComboBox(this);
    m_pdfType->setObjectName(ControlName(scPDFType));
    m_pdfType->setProperty("helpContext", HelpContext(scPDFType));
    m_pdfType->setToolTip(FixedHint(scPDFType));
    for (int i = 0; i < DistributionCount; ++i)
        m_pdfType->addItem(DistributionCaption(static_cast<TDistributionKind>(i)));
    // Grows at the end of the window's making to the width its longest name needs.
    m_pdfType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Place(m_pdfType, 3, 25, 159, 21);
    m_pdfType->setCurrentIndex(-1);
    ConnectCommand(m_pdfType, &QComboBox::currentIndexChanged, this, &TPDFSheetView::PDFTypeChange);

    auto *fixBox = Place(new QGroupBox(FixTypeCaption(), this), 4, 60, 155, 63);
    fixBox->setObjectName(ControlName(scFixType));
    fixBox->setProperty("helpContext", HelpContext(scFixType));
    fixBox->setToolTip(FixedHint(scFixType));
    m_fixType = fixBox;
    m_fixGroup = new QButtonGroup(this);
    auto *fixLayout = new QVBoxLayout(fixBox);
    fixLayout->setContentsMargins(10, 2, 4, 2);
    for (int i = 0; i < 2; ++i) {
        auto *button = new QRadioButton(FixEndCaption(static_cast<TFixEnd>(i)));
        fixLayout->addWidget(button);
        m_fixGroup->addButton(button, i);
    }
    m_fixGroup->button(feFixA)->setChecked(true);
    ConnectCommand(m_fixGroup, &QButtonGroup::idClicked, this, &TPDFSheetView::FixTypeClick);

    auto *logo = Place(new TPDFLogo(QStringLiteral("VKM"), this), 6, 274, 68, 37);
    logo->setObjectName(QStringLiteral("LogoPanel"));
    logo->setToolTip(tr("An VKM Consultancy Production"));

    m_accuracyHeading = Place(new TVKMLabel(AccuracyHeading(), this), 86, 275, 76, 13);
    m_accuracyHeading->setObjectName(QStringLiteral("VKMLabel2"));
    m_accuracy = Place(new QSpinBox(this), 86, 290, 79, 21);
    m_accuracy->setObjectName(ControlName(scAccuracy));
    m_accuracy->setProperty("helpContext", HelpContext(scAccuracy));
    m_accuracy->setRange(MinAccuracy, MaxAccuracy);
    m_accuracy->setValue(DefaultAccuracy);
    m_accuracy->setToolTip(FixedHint(scAccuracy));
    // The value changes by its arrows, the arrow and page keys and the wheel, never by typing.
    m_accuracy->findChild<QLineEdit *>()->setReadOnly(true);
    ConnectCommand(m_accuracy, &QSpinBox::valueChanged, this, &TPDFSheetView::AccuracyChange);
}

void TPDFSheetView::CreateRanges() {
    auto *rangeFrame = Place(new QGroupBox(this), 171, 6, 28, 305);
    rangeFrame->setObjectName(ControlName(scPDFRange));
    rangeFrame->setProperty("helpContext", HelpContext(scPDFRange));
    rangeFrame->setToolTip(tr(RangeHint));
    m_pdfRange = new QButtonGroup(this);
    for (int r = 0; r < RangeTypeCount; ++r) {
        const auto range = static_cast<TRangeType>(r);
        auto *button = Place(new QRadioButton(rangeFrame), 6, 16 + 22 * r, 18, 18);
        button->setToolTip(tr(RangeHint));
        m_pdfRange->addButton(button, r);
        m_rangeButtons[r] = button;
        auto *label =
            Place(new TVKMMathLabel(RangeCaption(range), this), 202, 24 + 22 * r, 170, 17);
        label->setObjectName(RangeLabelName(range));
        label->SetTransparent(true);
        label->setProperty("helpContext", HelpContext(scPDFRange));
        label->setToolTip(tr(RangeHint));
        ConnectCommand(label, &TVKMLabel::clicked, this, [this, r] { VKMLabel8Click(r); });
        m_rangeLabels[r] = label;
    }
    m_rangeButtons[rtEq]->setChecked(true);
    ConnectCommand(m_pdfRange, &QButtonGroup::idClicked, this, &TPDFSheetView::PDFRangeClick);
}

void TPDFSheetView::CreateFields() {
    auto makeField = [this](TSheetControl control, int x, int y) {
        auto *field = Place(new TVKMEdit3(this), x, y, 121, 21);
        field->setObjectName(ControlName(control));
        field->setProperty("helpContext", HelpContext(control));
        field->SetHint(FixedHint(control));
        field->SetEditType(etReal);
        field->SetAlignment(taRightJustify);
        field->SetDecimals(DefaultAccuracy);
        field->SetAsFloat(0);
        field->Reformat();
        // Whatever the user types or pastes, the answer beside it is no longer its answer.
        if (control != scAnswer) {
            ConnectCommand(field, &QLineEdit::textEdited, this, [this] {
                if (!m_answer->text().isEmpty())
                    ClearAnswer();
            });
            // Left, the field holds what it read of its text: what draws the sheet draws that.
            ConnectCommand(field, &TVKMEdit3::OnExit, this, [this] { emit Changed(); });
        }
        return field;
    };
    auto makeCaption = [this](auto *label, const QString &name, int y) {
        label->setParent(this);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Transparent, since a long caption reaches back over the range captions' space.
        label->SetTransparent(true);
        label->setGeometry(280, y + 3, 120, 17);
        return label;
    };
    m_meanLabel = makeCaption(new TVKMMathLabel(tr("Mean (^m):")), QStringLiteral("MeanLabel"), 12);
    m_pLabel = makeCaption(new TVKMLabel(tr("p :")), QStringLiteral("PLabel"), 12);
    m_sigmaLabel =
        makeCaption(new TVKMMathLabel(tr("Standard Dev (^s):")), QStringLiteral("SigmaLabel"), 39);
    m_nLabel = makeCaption(new TVKMLabel(tr("n :")), QStringLiteral("NLabel"), 39);
    m_labelA = makeCaption(new TVKMLabel, QStringLiteral("LabelA"), 66);
    m_labelB = makeCaption(new TVKMLabel, QStringLiteral("LabelB"), 95);
    m_resultLabel = makeCaption(new TVKMLabel, QStringLiteral("ResultLabel"), 122);

    m_mean = makeField(scMean, 405, 12);
    m_sDev = makeField(scSDev, 405, 39);
    m_a = makeField(scA, 404, 66);
    m_b = makeField(scB, 404, 95);
    m_answer = makeField(scAnswer, 404, 122);
    m_answer->SetReadOnly(true);
    // Not a tab stop, but a click gives it the focus: its text can be selected and copied, and
    // F1 on it opens its topic.
    m_answer->setFocusPolicy(Qt::ClickFocus);

    m_calcBtn = Place(new QPushButton(CalcBtnCaption(), this), 404, 152, 123, 42);
    m_calcBtn->setObjectName(ControlName(scCalcBtn));
    m_calcBtn->setProperty("helpContext", HelpContext(scCalcBtn));
    m_calcBtn->setToolTip(FixedHint(scCalcBtn));
    m_calcBtn->setIcon(PictureIcon(CalcGlyphPicture));
    m_calcBtn->setIconSize(QSize(24, 24));
    QFont calcFont(QStringLiteral("Arial"), 10);
    calcFont.setBold(true);
    m_calcBtn->setFont(calcFont);
    // Enter on the focused button calculates, as in a dialog: type, Enter, ..., Enter.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *enter = new QShortcut(key, m_calcBtn);
        enter->setContext(Qt::WidgetShortcut);
        ConnectCommand(enter, &QShortcut::activated, m_calcBtn, &QPushButton::click);
    }

    m_image = Place(new QLabel(this), 372, 203, PictureArea.width(), PictureArea.height());
    m_image->setObjectName(ControlName(scImage));
    m_image->setProperty("helpContext", HelpContext(scImage));
    m_image->setToolTip(FixedHint(scImage));
    m_image->setAlignment(Qt::AlignCenter);
}

void TPDFSheetView::TieCaptions() {
    // A caption is its control's buddy: its Alt letter reaches the control, and screen readers
    // know which caption a control has.
    const std::pair<QLabel *, QWidget *> ties[] = {{m_chooserHeading, m_pdfType},
                                                   {m_accuracyHeading, m_accuracy},
                                                   {m_meanLabel, m_mean},
                                                   {m_pLabel, m_mean},
                                                   {m_sigmaLabel, m_sDev},
                                                   {m_nLabel, m_sDev},
                                                   {m_labelA, m_a},
                                                   {m_labelB, m_b},
                                                   {m_resultLabel, m_answer}};
    for (const auto &[caption, control] : ties) {
        caption->setBuddy(control);
        caption->setText(ShownCaption(caption->text()));
    }
    m_pdfType->setAccessibleName(SpokenCaption(m_chooserHeading->text()));
    m_accuracy->setAccessibleName(SpokenCaption(m_accuracyHeading->text()));
    for (int r = 0; r < RangeTypeCount; ++r) {
        m_rangeLabels[r]->setBuddy(m_rangeButtons[r]);
        m_rangeButtons[r]->setAccessibleName(RangeName(static_cast<TRangeType>(r)));
    }
}

void TPDFSheetView::ShowNames(const TSheetView &view) {
    // Each field is read by the caption it shows now.
    m_mean->setAccessibleName(SpokenCaption((view.PLabelVisible ? m_pLabel : m_meanLabel)->text()));
    m_sDev->setAccessibleName(
        SpokenCaption((view.NLabelVisible ? m_nLabel : m_sigmaLabel)->text()));
    m_a->setAccessibleName(SpokenCaption(view.LabelACaption));
    m_b->setAccessibleName(SpokenCaption(view.LabelBCaption));
    m_answer->setAccessibleName(SpokenCaption(view.ResultLabelCaption));
}

void TPDFSheetView::ShowTabStops() {
    // Tab reaches a group of radio buttons at its chosen button; the arrow keys move within it.
    for (QButtonGroup *group : {m_pdfRange, m_fixGroup})
        for (QAbstractButton *button : group->buttons())
            button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void TPDFSheetView::PDFTypeChange(int index) {
    if (const auto kind = DistributionFromIndex(index))
        ShowSheet(m_sheet.PDFTypeChange(*kind));
}

void TPDFSheetView::PDFRangeClick(int id) {
    if (const auto range = RangeTypeFromIndex(id))
        ShowSheet(m_sheet.PDFRangeClick(*range));
}

void TPDFSheetView::FixTypeClick(int id) {
    if (const auto end = FixEndFromIndex(id))
        ShowSheet(m_sheet.FixTypeClick(*end));
}

void TPDFSheetView::VKMLabel8Click(int tag) {
    if (m_sheet.VKMLabel8Click(tag)) {
        m_rangeButtons[static_cast<std::size_t>(tag)]->setChecked(true);
        ShowSheet(true);
    }
}

void TPDFSheetView::ShowSheet(bool changed) {
    const TSheetView &view = m_sheet.View();
    m_meanLabel->setVisible(view.MeanLabelVisible);
    m_sigmaLabel->setVisible(view.SigmaLabelVisible);
    m_pLabel->setVisible(view.PLabelVisible);
    m_nLabel->setVisible(view.NLabelVisible);
    m_sDev->setVisible(view.SDevVisible);
    m_mean->SetHint(view.MeanHint);
    m_sDev->SetHint(view.SDevHint);
    m_mean->SetEditType(view.MeanKind);
    m_sDev->SetEditType(view.SDevKind);
    m_a->SetEditType(view.AKind);
    m_b->SetEditType(view.BKind);
    for (QWidget *w : {static_cast<QWidget *>(m_labelA), static_cast<QWidget *>(m_a),
                       static_cast<QWidget *>(m_labelB), static_cast<QWidget *>(m_b)})
        w->setEnabled(view.BoundsEnabled);
    m_calcBtn->setEnabled(view.CalcBtnEnabled);
    m_calcAction.setEnabled(view.CalcBtnEnabled);
    m_labelB->setVisible(view.BVisible);
    m_b->setVisible(view.BVisible);
    m_fixType->setVisible(view.FixTypeVisible);
    m_labelA->setText(ShownCaption(view.LabelACaption));
    m_labelB->setText(ShownCaption(view.LabelBCaption));
    m_resultLabel->setText(ShownCaption(view.ResultLabelCaption));
    ShowNames(view);
    m_image->setPixmap(PicturePixmap(view.Picture,
                                     ScaledSize(PictureSize(view.Picture), AppliedScale(*this)),
                                     devicePixelRatioF()));
    ShowTabStops();
    if (changed)
        ClearAnswer();
    else
        emit Changed();
}

void TPDFSheetView::TakeInFields() {
    for (TVKMEdit3 *field : {m_mean, m_sDev, m_a, m_b})
        field->TakeInText();
}

void TPDFSheetView::RefuseUnreadFields() const {
    if (const std::optional<QString> unread = UnreadField())
        throw TFieldError(*unread);
}

std::optional<QString> TPDFSheetView::UnreadField() const {
    const TSheetView &view = m_sheet.View();
    const bool b = NeedsB(m_sheet.PDFRange());
    const std::pair<const TVKMEdit3 *, QString> read[] = {
        {m_mean, view.MeanLabelVisible ? m_meanLabel->text() : m_pLabel->text()},
        {view.SDevVisible ? m_sDev : nullptr,
         view.SigmaLabelVisible ? m_sigmaLabel->text() : m_nLabel->text()},
        {m_a, view.LabelACaption},
        {b ? m_b : nullptr, view.LabelBCaption}};
    for (const auto &[field, caption] : read)
        if (field && !field->Model().Valid())
            return field->Model().ReadErrorMessage(FieldName(caption));
    return std::nullopt;
}

TCalcInputs TPDFSheetView::ReadInputs(bool Exact) {
    TakeInFields();
    RefuseUnreadFields();
    TCalcInputs inputs;
    inputs.PDFType = DistributionFromIndex(m_pdfType->currentIndex());
    inputs.PDFRange = RangeTypeFromIndex(m_pdfRange->checkedId());
    inputs.FixType = FixEndFromIndex(m_fixGroup->checkedId());
    inputs.Mean = {m_mean->AsFloat(), m_mean->AsInteger()};
    inputs.SDev = {m_sDev->AsFloat(), m_sDev->AsInteger()};
    inputs.A = {m_a->AsFloat(), m_a->AsInteger()};
    inputs.B = {m_b->AsFloat(), m_b->AsInteger()};
    inputs.Exact = Exact;
    return inputs;
}

void TPDFSheetView::Calculate(bool Exact) {
    // However the command came (button, accelerator, menu, toolbar, Print Answer), the field
    // being edited counts with the text it shows.
    TCalcResult result;
    try {
        result = CalcAnswer(ReadInputs(Exact));
    } catch (const TFieldError &error) {
        result = {coError, 0, QString::fromUtf8(error.what())};
    }
    switch (result.Outcome) {
    case coAnswer:
        m_answer->SetAsFloat(result.Answer);
        m_answer->Reformat();
        break;
    case coNoAnswer:
        m_answer->Reformat();
        break;
    case coError:
        ErrorBox(result.Error);
        ClearAnswer();
        break;
    }
    emit Changed();
}

TAnswerReportData TPDFSheetView::AnswerReportData(bool Exact) const {
    // The chooser's first four entries are the sheet's four distributions, in their numbering.
    const TSheetEntry entry = SheetEntries()[m_sheet.PDFType()];
    TShownQuestion shown;
    TSheetQuestion &question = shown.Question;
    question.Row = entry.Row;
    question.Bound = entry.Bound;
    question.Range = m_sheet.PDFRange();
    question.FixEnd = m_sheet.FixType();
    question.Exact = Exact;
    // The row's parameters in its order: the binomial row takes n (SDev) before p (Mean).
    const bool trials = m_sheet.PDFType() == dkBinomial;
    const std::array<TVKMEdit3 *, 2> fields{trials ? m_sDev : m_mean, trials ? m_mean : m_sDev};
    const TDistribution &row = RowOf(question);
    const auto value = [](const TVKMEdit3 *field, bool whole) {
        return whole ? Extended(field->AsInteger()) : field->AsFloat();
    };
    for (std::size_t i = 0; i < row.Parameters.size(); ++i) {
        question.Params[i] = value(fields[i], row.Parameters[i].Kind == pkWhole);
        shown.Params[i].Text = fields[i]->text();
    }
    const bool wholeBounds = row.Discrete && !question.Bound;
    question.A = value(m_a, wholeBounds);
    question.B = value(m_b, wholeBounds);
    shown.A.Text = m_a->text();
    shown.B.Text = m_b->text();
    shown.Answer = m_answer->text();
    return {shown, Accuracy()};
}

TGraphInput TPDFSheetView::GraphInput(const QColor &Shade) const {
    TGraphInput input;
    const TDistributionKind kind = m_sheet.PDFType();
    TSheetQuestion &question = input.Question;
    question.Row = SheetEntries()[kind].Row;
    question.Bound = SheetEntries()[kind].Bound;
    question.Range = m_sheet.PDFRange();
    question.FixEnd = m_sheet.FixType();
    if (kind == dkBinomial)
        question.Params = {Extended(m_sDev->AsInteger()), m_mean->AsFloat(), 0};
    else
        question.Params = {m_mean->AsFloat(), m_sDev->AsFloat(), 0};
    const bool whole = kind == dkBinomial || kind == dkPoisson;
    question.A = whole ? Extended(m_a->AsInteger()) : m_a->AsFloat();
    question.B = whole ? Extended(m_b->AsInteger()) : m_b->AsFloat();
    if (!m_answer->text().isEmpty())
        input.Answer = m_answer->AsFloat();
    input.Accuracy = Accuracy();
    input.Shade = Shade;
    if (const std::optional<QString> unread = UnreadField())
        input.Unread = *unread;
    return input;
}

int TPDFSheetView::Accuracy() const {
    return m_accuracy->value();
}

void TPDFSheetView::ClearAnswer() {
    m_answer->SetText(QString());
    emit Changed();
}

void TPDFSheetView::AccuracyChange(int value) {
    TVKMEdit3 *const fields[] = {m_mean, m_sDev, m_a, m_b, m_answer};
    for (const TDecimalsChange &change : AccuracyDecimals(value))
        fields[change.Field]->SetDecimals(change.Decimals);
    emit Changed();
}

void TPDFSheetView::ApplyLook(const TPreferences &Look) {
    // The window's palette: it is the first to hear of a new one.
    const TShownColours shown = ShownColours(Look, window()->palette());
    for (TVKMEdit3 *field : {m_answer, m_a, m_b})
        field->SetReadOnlyOnColour(StoredColour(shown.ReadOnly));

    ShowPickListColours(m_pdfType, shown.PickList, shown.PickListSel, shown.PickListSelBG);

    QList<QWidget *> captions = {m_chooserHeading, m_accuracyHeading, m_meanLabel,   m_sigmaLabel,
                                 m_labelA,         m_labelB,          m_resultLabel, m_pLabel,
                                 m_nLabel,         m_fixType};
    for (TVKMMathLabel *label : m_rangeLabels)
        captions.append(label);
    for (QWidget *caption : captions)
        ShowCaptionColour(caption, shown.Heading);
}

void TPDFSheetView::FitChooser() {
    GrowToContents(*m_pdfType);
}
