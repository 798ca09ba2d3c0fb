#include "PDFMain.h"

#include "PDFCalc.h"
#include "PDFLogo.h"
#include "PDFPictures.h"
#include "PDFPrint.h"
#include "PDFWindowLayout.h"
#include "StatList.h"
#include "StatPrint.h"
#include "VKMAbout2.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMHelp.h"
#include "VKMMathLabel.h"
#include "VKMMessages.h"
#include "VKMPlatform.h"
#include "VKMProgramFolder.h"
#include "VKMStatOptions.h"
#include "VKMTFView.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int SheetWidth = 571;
constexpr int SheetHeight = 319;
const QSize PictureArea(154, 97);

const QString RangeHint = QStringLiteral("Choose Range Type for Probability Calculation.\n"
                                         "Remember that for continuous distributions like\n"
                                         "Normal Distribution that P (X = A) is always 0,\n"
                                         "and that < is the same as <= and > the same as >=.");

template <typename TWidget>
TWidget *Place(TWidget *widget, int x, int y, int width, int height) {
    widget->setGeometry(x, y, width, height);
    return widget;
}

} // namespace

TPDFMainForm::TPDFMainForm(TVKMDataLite &dataLite, TVKMData &data, QWidget *parent)
    : QMainWindow(parent), m_dataLite(dataLite), m_data(data) {
    setObjectName(QStringLiteral("PDFMainForm"));
    setProperty("helpContext", 5000);
    // The sheet is laid out in pixels for a small 8-point face.
    QFont sheetFont = font();
    sheetFont.setPointSize(8);
    setFont(sheetFont);
    CreateActions();
    CreateBars();
    CreateSheet();

    LoadPreferences();
    ApplyPreferences();
    m_exactAction->setChecked(LoadExactValues());
    LoadToolbarPositions();
    m_toolBar->setVisible(true);

    // The sheet at start-up: Normal, range 0, Fix A.
    m_pdfType->setCurrentIndex(dkNormal);
    ShowSheet(true);

    setWindowTitle(QStringLiteral("VKM VED Arorerud (%1)").arg(GetVersionText()));
    // The longest distribution name whole, in whatever face and style the desktop has.
    GrowToContents(*m_pdfType);
    new TToolbarFit(*this, {m_menuBar, m_toolBar});
    CentreOnScreen(*this);
}

TPDFMainForm::~TPDFMainForm() {
    SaveToolbarPositions();
    SavePreferences();
    SaveExactValues(m_exactAction->isChecked());
}

QAction *TPDFMainForm::Command(const QString &text, const QString &name, const QString &hint,
                               const QIcon &icon, void (TPDFMainForm::*handler)()) {
    auto *action = new QAction(icon, text, this);
    action->setObjectName(name);
    if (!hint.isEmpty())
        action->setToolTip(hint);
    ConnectCommand(action, &QAction::triggered, this, handler);
    return action;
}

void TPDFMainForm::CreateActions() {
    m_printAction =
        Command(QStringLiteral("P&rint Answer"), QStringLiteral("PrintBtn"),
                QStringLiteral("Print"), m_data.Glyph(61), &TPDFMainForm::PrintBtnClick);
    m_exitAction =
        Command(QStringLiteral("e&Xit   (Alt-F4)"), QStringLiteral("ExitBtn"),
                QStringLiteral("Exit (Alt-F4)"), m_dataLite.Glyph(1), &TPDFMainForm::ExitBtnClick);
    m_calcAction = Command(QStringLiteral("&Calculate Answer"), QStringLiteral("CalcItem"),
                           QString(), QIcon(), &TPDFMainForm::CalcBtnClick);
    // A switch: the menu, its shortcut and the status bar's panel all toggle it.
    m_exactAction = new QAction(QStringLiteral("&Exact Values"), this);
    m_exactAction->setObjectName(QStringLiteral("ExactItem"));
    m_exactAction->setCheckable(true);
    m_exactAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    ConnectCommand(m_exactAction, &QAction::toggled, this, &TPDFMainForm::ExactItemClick);
    m_optAction =
        Command(QStringLiteral("&Preferences"), QStringLiteral("OptBtn"),
                QStringLiteral("Preferences"), m_data.Glyph(19), &TPDFMainForm::OptBtnClick);
    m_def1Action = Command(QStringLiteral("&1- Enhanced Defaults"), QStringLiteral("Def1Btn"),
                           QStringLiteral("Use Enhanced Defaults"), m_data.Glyph(119),
                           &TPDFMainForm::Def1BtnClick);
    m_def2Action = Command(QStringLiteral("&2- Conservative Defaults"), QStringLiteral("Def2Btn"),
                           QStringLiteral("Use Conservative Defaults"), m_data.Glyph(120),
                           &TPDFMainForm::Def2BtnClick);
    m_aboutAction =
        Command(QStringLiteral("&About"), QStringLiteral("AboutBtn"), QStringLiteral("About"),
                m_dataLite.Glyph(9), &TPDFMainForm::AboutBtnClick);
    m_helpAction = Command(QStringLiteral("Context Help"), QStringLiteral("HelpBtn"),
                           QStringLiteral("Context Help (F1)"), m_dataLite.Glyph(8),
                           &TPDFMainForm::HelpBtnClick);
}

void TPDFMainForm::CreateBars() {
    auto *menus = new QMenuBar;
    menus->setObjectName(QStringLiteral("MainMenu"));
    menus->addMenu(QStringLiteral("&File"))->addAction(m_exitAction);
    QMenu *calculate = menus->addMenu(QStringLiteral("C&alculate"));
    calculate->addAction(m_calcAction);
    calculate->addAction(m_exactAction);
    QMenu *lists = menus->addMenu(QStringLiteral("&Lists"));
    lists->addAction(Command(QStringLiteral("&Binomial Coefficients"), QStringLiteral("BinomItem"),
                             QString(), QIcon(), &TPDFMainForm::BinomItemClick));
    lists->addAction(Command(QStringLiteral("&Factorials"), QStringLiteral("FactItem"), QString(),
                             QIcon(), &TPDFMainForm::FactItemClick));
    lists->addAction(Command(QStringLiteral("&Distribution Table"), QStringLiteral("DistTableItem"),
                             QString(), QIcon(), &TPDFMainForm::DistTableItemClick));
    menus->addMenu(QStringLiteral("&Print"))->addAction(m_printAction);
    QMenu *options = menus->addMenu(QStringLiteral("&Options"));
    options->addAction(m_optAction);
    options->addAction(m_def1Action);
    options->addAction(m_def2Action);
    options->addSeparator();
    options->addAction(Command(QStringLiteral("&View License Agreement"),
                               QStringLiteral("ViewLicItem"), QString(), QIcon(),
                               &TPDFMainForm::ViewLicItemClick));
    QMenu *help = menus->addMenu(QStringLiteral("&Help"));
    help->addAction(Command(QStringLiteral("&Contents"), QStringLiteral("Help1Item"), QString(),
                            QIcon(), &TPDFMainForm::Help1ItemClick));
    help->addAction(Command(QStringLiteral("&Index"), QStringLiteral("Help2Item"), QString(),
                            QIcon(), &TPDFMainForm::Help2ItemClick));
    help->addAction(Command(QStringLiteral("&Tutorial"), QStringLiteral("TutItem"), QString(),
                            QIcon(), &TPDFMainForm::TutItemClick));
    help->addSeparator();
    help->addAction(Command(QStringLiteral("&View Readme File"), QStringLiteral("ViewReadmeItem"),
                            QString(), QIcon(), &TPDFMainForm::ViewReadmeItemClick));
    help->addSeparator();
    help->addAction(m_aboutAction);

    // The menu bar is a bar of its own that can be moved like the toolbar.
    m_menuBar = new QToolBar(QStringLiteral("ZEVIRA Menu Bar"), this);
    m_menuBar->setObjectName(QStringLiteral("MainMenu981"));
    m_menuBar->setProperty("helpContext", 5100);
    m_menuBar->addWidget(menus);
    addToolBar(Qt::TopToolBarArea, m_menuBar);
    addToolBarBreak(Qt::TopToolBarArea);

    m_toolBar = new QToolBar(QStringLiteral("VKM PDF Toolbar"), this);
    m_toolBar->setObjectName(QStringLiteral("Toolbar971"));
    m_toolBar->setProperty("helpContext", 5200);
    m_toolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->addAction(m_printAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_optAction);
    m_toolBar->addAction(m_def1Action);
    m_toolBar->addAction(m_def2Action);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_aboutAction);
    m_toolBar->addAction(m_helpAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_exitAction);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    const struct {
        const char *caption;
        int width;
    } lockKeys[] = {{"Caps:", 59}, {"Scroll:", 60}, {"Num:", 59}};
    for (std::size_t i = 0; i < m_lockKeys.size(); ++i) {
        m_lockKeys[i] = new QLabel;
        m_lockKeys[i]->setProperty("caption", QString::fromLatin1(lockKeys[i].caption));
        m_lockKeys[i]->setFixedWidth(lockKeys[i].width);
        statusBar()->addWidget(m_lockKeys[i]);
    }
    statusBar()->setProperty("helpContext", 5300);
    // The calculation mode, in a panel of its own; a click switches it, F1 on it explains it.
    m_modePanel = new QToolButton;
    m_modePanel->setObjectName(QStringLiteral("ModePanel"));
    m_modePanel->setProperty("helpContext", ModesHelpContext);
    m_modePanel->setAutoRaise(true);
    m_modePanel->setFocusPolicy(Qt::ClickFocus);
    m_modePanel->setToolTip(QStringLiteral("Classic formulas or exact values: click to switch"));
    ConnectCommand(m_modePanel, &QToolButton::clicked, m_exactAction, &QAction::toggle);
    statusBar()->addPermanentWidget(m_modePanel);
    ShowMode();
    m_clock = new QLabel;
    m_clock->setObjectName(QStringLiteral("Clock"));
    m_clock->setMinimumWidth(144);
    statusBar()->addPermanentWidget(m_clock);
    statusBar()->setSizeGripEnabled(false);
    ShowClock();
    ShowLockKeys();
    auto *clockTimer = new QTimer(this);
    ConnectCommand(clockTimer, &QTimer::timeout, this, &TPDFMainForm::ShowClock);
    clockTimer->start(1000);
    // The lock keys can change while another program has the keyboard: look often.
    auto *keyTimer = new QTimer(this);
    ConnectCommand(keyTimer, &QTimer::timeout, this, &TPDFMainForm::ShowLockKeys);
    keyTimer->start(250);
}

void TPDFMainForm::CreateSheet() {
    auto *sheet = new QWidget;
    sheet->setObjectName(ControlName(scSheet));
    sheet->setProperty("helpContext", HelpContext(scSheet));
    sheet->setFixedSize(SheetWidth, SheetHeight);
    setCentralWidget(sheet);

    m_chooserHeading = Place(new TVKMLabel(ChooserHeading(), sheet), 6, 7, 154, 15);
    m_chooserHeading->setObjectName(QStringLiteral("VKMLabel1"));
    m_pdfType = new QComboBox(sheet);
    m_pdfType->setObjectName(ControlName(scPDFType));
    m_pdfType->setProperty("helpContext", HelpContext(scPDFType));
    m_pdfType->setToolTip(FixedHint(scPDFType));
    for (int i = 0; i < DistributionCount; ++i)
        m_pdfType->addItem(DistributionCaption(static_cast<TDistributionKind>(i)));
    // Grows at the end of the window's making to the width its longest name needs.
    m_pdfType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Place(m_pdfType, 3, 25, 159, 21);
    m_pdfType->setCurrentIndex(-1);
    ConnectCommand(m_pdfType, &QComboBox::currentIndexChanged, this, &TPDFMainForm::PDFTypeChange);

    auto *fixBox = Place(new QGroupBox(FixTypeCaption(), sheet), 4, 60, 155, 63);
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
    ConnectCommand(m_fixGroup, &QButtonGroup::idClicked, this, &TPDFMainForm::FixTypeClick);

    auto *logo = Place(new TPDFLogo(QStringLiteral("VKM"), sheet), 6, 274, 68, 37);
    logo->setObjectName(QStringLiteral("LogoPanel"));
    logo->setToolTip(QStringLiteral("An VKM Consultancy Production"));

    m_accuracyHeading = Place(new TVKMLabel(AccuracyHeading(), sheet), 86, 275, 76, 13);
    m_accuracyHeading->setObjectName(QStringLiteral("VKMLabel2"));
    m_accuracy = Place(new QSpinBox(sheet), 86, 290, 79, 21);
    m_accuracy->setObjectName(ControlName(scAccuracy));
    m_accuracy->setProperty("helpContext", HelpContext(scAccuracy));
    m_accuracy->setRange(MinAccuracy, MaxAccuracy);
    m_accuracy->setValue(DefaultAccuracy);
    m_accuracy->setToolTip(FixedHint(scAccuracy));
    // The value changes by its arrows, the arrow and page keys and the wheel, never by typing.
    m_accuracy->findChild<QLineEdit *>()->setReadOnly(true);
    ConnectCommand(m_accuracy, &QSpinBox::valueChanged, this, &TPDFMainForm::AccuracyChange);

    auto *rangeFrame = Place(new QGroupBox(sheet), 171, 6, 28, 305);
    rangeFrame->setObjectName(ControlName(scPDFRange));
    rangeFrame->setProperty("helpContext", HelpContext(scPDFRange));
    rangeFrame->setToolTip(RangeHint);
    m_pdfRange = new QButtonGroup(this);
    for (int r = 0; r < RangeTypeCount; ++r) {
        const auto range = static_cast<TRangeType>(r);
        auto *button = Place(new QRadioButton(rangeFrame), 6, 16 + 22 * r, 18, 18);
        button->setToolTip(RangeHint);
        m_pdfRange->addButton(button, r);
        m_rangeButtons[r] = button;
        auto *label =
            Place(new TVKMMathLabel(RangeCaption(range), sheet), 202, 24 + 22 * r, 170, 17);
        label->setObjectName(RangeLabelName(range));
        label->setTransparent(true);
        label->setProperty("helpContext", HelpContext(scPDFRange));
        label->setToolTip(RangeHint);
        ConnectCommand(label, &TVKMLabel::clicked, this, [this, r] { VKMLabel8Click(r); });
        m_rangeLabels[r] = label;
    }
    m_rangeButtons[rtEq]->setChecked(true);
    ConnectCommand(m_pdfRange, &QButtonGroup::idClicked, this, &TPDFMainForm::PDFRangeClick);

    auto makeField = [sheet](TSheetControl control, int x, int y) {
        auto *field = Place(new TVKMEdit3(sheet), x, y, 121, 21);
        field->setObjectName(ControlName(control));
        field->setProperty("helpContext", HelpContext(control));
        field->setToolTip(FixedHint(control));
        field->SetEditType(etReal);
        field->SetAlignment(taRightJustify);
        field->SetDecimals(DefaultAccuracy);
        field->SetAsFloat(0);
        field->Reformat();
        return field;
    };
    auto makeCaption = [sheet](auto *label, const QString &name, int y) {
        label->setParent(sheet);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Transparent, since a long caption reaches back over the range captions' space.
        label->setTransparent(true);
        label->setGeometry(280, y + 3, 120, 17);
        return label;
    };
    m_meanLabel = makeCaption(new TVKMMathLabel(QStringLiteral("Mean (^m):")),
                              QStringLiteral("MeanLabel"), 12);
    m_pLabel = makeCaption(new TVKMLabel(QStringLiteral("p :")), QStringLiteral("PLabel"), 12);
    m_sigmaLabel = makeCaption(new TVKMMathLabel(QStringLiteral("Standard Dev (^s):")),
                               QStringLiteral("SigmaLabel"), 39);
    m_nLabel = makeCaption(new TVKMLabel(QStringLiteral("n :")), QStringLiteral("NLabel"), 39);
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

    m_calcBtn = Place(new QPushButton(CalcBtnCaption(), sheet), 404, 152, 123, 42);
    m_calcBtn->setObjectName(ControlName(scCalcBtn));
    m_calcBtn->setProperty("helpContext", HelpContext(scCalcBtn));
    m_calcBtn->setToolTip(FixedHint(scCalcBtn));
    m_calcBtn->setIcon(PictureIcon(CalcGlyphPicture));
    m_calcBtn->setIconSize(QSize(24, 24));
    QFont calcFont(QStringLiteral("Arial"), 10);
    calcFont.setBold(true);
    m_calcBtn->setFont(calcFont);
    ConnectCommand(m_calcBtn, &QPushButton::clicked, this, &TPDFMainForm::CalcBtnClick);
    // Enter on the focused button calculates, as in a dialog: type, Enter, ..., Enter.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *enter = new QShortcut(key, m_calcBtn);
        enter->setContext(Qt::WidgetShortcut);
        ConnectCommand(enter, &QShortcut::activated, m_calcBtn, &QPushButton::click);
    }

    m_image = Place(new QLabel(sheet), 372, 203, PictureArea.width(), PictureArea.height());
    m_image->setObjectName(ControlName(scImage));
    m_image->setProperty("helpContext", HelpContext(scImage));
    m_image->setToolTip(FixedHint(scImage));
    m_image->setAlignment(Qt::AlignCenter);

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
}

void TPDFMainForm::ShowTabStops() {
    // Tab reaches a group of radio buttons at its chosen button; the arrow keys move within it.
    for (QButtonGroup *group : {m_pdfRange, m_fixGroup})
        for (QAbstractButton *button : group->buttons())
            button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void TPDFMainForm::PDFTypeChange(int index) {
    if (const auto kind = DistributionFromIndex(index))
        ShowSheet(m_sheet.PDFTypeChange(*kind));
}

void TPDFMainForm::PDFRangeClick(int id) {
    if (const auto range = RangeTypeFromIndex(id))
        ShowSheet(m_sheet.PDFRangeClick(*range));
}

void TPDFMainForm::FixTypeClick(int id) {
    if (const auto end = FixEndFromIndex(id))
        ShowSheet(m_sheet.FixTypeClick(*end));
}

void TPDFMainForm::VKMLabel8Click(int tag) {
    if (m_sheet.VKMLabel8Click(tag)) {
        m_rangeButtons[static_cast<std::size_t>(tag)]->setChecked(true);
        ShowSheet(true);
    }
}

void TPDFMainForm::ShowSheet(bool changed) {
    const TSheetView &view = m_sheet.View();
    m_meanLabel->setVisible(view.MeanLabelVisible);
    m_sigmaLabel->setVisible(view.SigmaLabelVisible);
    m_pLabel->setVisible(view.PLabelVisible);
    m_nLabel->setVisible(view.NLabelVisible);
    m_sDev->setVisible(view.SDevVisible);
    m_mean->setToolTip(view.MeanHint);
    m_sDev->setToolTip(view.SDevHint);
    m_mean->SetEditType(view.MeanKind);
    m_sDev->SetEditType(view.SDevKind);
    m_a->SetEditType(view.AKind);
    m_b->SetEditType(view.BKind);
    for (QWidget *w : {static_cast<QWidget *>(m_labelA), static_cast<QWidget *>(m_a),
                       static_cast<QWidget *>(m_labelB), static_cast<QWidget *>(m_b)})
        w->setEnabled(view.BoundsEnabled);
    m_calcBtn->setEnabled(view.CalcBtnEnabled);
    m_calcAction->setEnabled(view.CalcBtnEnabled);
    m_labelB->setVisible(view.BVisible);
    m_b->setVisible(view.BVisible);
    m_fixType->setVisible(view.FixTypeVisible);
    m_labelA->setText(view.LabelACaption);
    m_labelB->setText(view.LabelBCaption);
    m_resultLabel->setText(view.ResultLabelCaption);
    m_image->setPixmap(PicturePixmap(view.Picture, PictureSize(view.Picture), devicePixelRatioF()));
    ShowTabStops();
    if (changed)
        m_answer->SetText(QString());
}

void TPDFMainForm::TakeInFields() {
    for (TVKMEdit3 *field : {m_mean, m_sDev, m_a, m_b})
        field->TakeInText();
}

void TPDFMainForm::CalcBtnClick() {
    RunCommand([this] {
        // However the command came (button, accelerator, menu, toolbar, Print Answer), the field
        // being edited counts with the text it shows.
        TakeInFields();
        TCalcInputs inputs;
        inputs.PDFType = DistributionFromIndex(m_pdfType->currentIndex());
        inputs.PDFRange = RangeTypeFromIndex(m_pdfRange->checkedId());
        inputs.FixType = FixEndFromIndex(m_fixGroup->checkedId());
        inputs.Mean = {m_mean->AsFloat(), m_mean->AsInteger()};
        inputs.SDev = {m_sDev->AsFloat(), m_sDev->AsInteger()};
        inputs.A = {m_a->AsFloat(), m_a->AsInteger()};
        inputs.B = {m_b->AsFloat(), m_b->AsInteger()};
        inputs.Exact = m_exactAction->isChecked();
        const TCalcResult result = CalcAnswer(inputs);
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
            m_answer->SetText(QString());
            break;
        }
    });
}

void TPDFMainForm::ExactItemClick() {
    ShowMode();
    // An answer of the other mode would no longer belong to what the window says.
    m_answer->SetText(QString());
}

void TPDFMainForm::ShowMode() {
    m_modePanel->setText(m_exactAction->isChecked() ? QStringLiteral("Exact")
                                                    : QStringLiteral("Classic"));
}

void TPDFMainForm::AccuracyChange(int value) {
    TVKMEdit3 *const fields[] = {m_mean, m_sDev, m_a, m_b, m_answer};
    for (const TDecimalsChange &change : AccuracyDecimals(value))
        fields[change.Field]->SetDecimals(change.Decimals);
}

void TPDFMainForm::ExitBtnClick() {
    close();
}

void TPDFMainForm::PrintBtnClick() {
    // The page records the answer as it is now; whatever the calculation reported, it prints.
    m_calcBtn->click();
    RunCommand([this] {
        RunReport(m_data.RepSys, AnswerReportRunTitle(),
                  [this](TReportCanvas &report) { rPrintInfo(report); });
    });
}

void TPDFMainForm::rPrintInfo(TReportCanvas &Report) {
    TAnswerReportData shown;
    shown.DistributionText = m_pdfType->currentText();
    shown.Distribution = m_sheet.PDFType();
    shown.Range = m_sheet.PDFRange();
    shown.FixEnd = m_sheet.FixType();
    shown.Mean = m_mean->text();
    shown.SDev = m_sDev->text();
    shown.A = m_a->text();
    shown.B = m_b->text();
    shown.Answer = m_answer->text();
    shown.Exact = m_exactAction->isChecked();
    PrintAnswerReport(Report, shown);
}

void TPDFMainForm::BinomItemClick() {
    RunCommand([this] { AskCoefficientList(m_data.RepSys, this); });
}

void TPDFMainForm::FactItemClick() {
    RunCommand([this] { AskFactorialList(m_data.RepSys, this); });
}

void TPDFMainForm::DistTableItemClick() {
    RunCommand([this] {
        // The fields count as Calculate reads them, the one being edited with the text it shows.
        TakeInFields();
        const std::optional<TDistributionKind> kind =
            DistributionFromIndex(m_pdfType->currentIndex());
        if (!kind)
            return;
        TDistParameters parameters;
        parameters.Kind = *kind == dkBinomial  ? tdBinomial
                          : *kind == dkPoisson ? tdPoisson
                                               : tdNormal;
        parameters.N = m_sDev->AsInteger();
        parameters.P = m_mean->AsFloat();
        parameters.Mean = m_mean->AsFloat();
        parameters.StdDev = m_sDev->AsFloat();
        ShowDistributionTable(m_data.RepSys, parameters, m_accuracy->value(), this);
    });
}

void TPDFMainForm::HelpBtnClick() {
    // The control with the focus names the topic; without one the contents show.
    RunCommand([] { ShowHelpContext(HelpContextOf(QApplication::focusWidget())); });
}

void TPDFMainForm::Help1ItemClick() {
    RunCommand([] { ShowHelpContents(); });
}

void TPDFMainForm::Help2ItemClick() {
    RunCommand([] { ShowHelpIndex(); });
}

void TPDFMainForm::TutItemClick() {
    RunCommand([] { ShowHelpContext(TutorialHelpContext); });
}

void TPDFMainForm::AboutBtnClick() {
    RunCommand([] { ShowAboutBox(); });
}

void TPDFMainForm::ViewReadmeItemClick() {
    RunCommand([] {
        ShowTextFile(ProgramFolder() + QStringLiteral("Readme.Txt"), QStringLiteral("README File"));
    });
}

void TPDFMainForm::ViewLicItemClick() {
    RunCommand([] {
        ShowTextFile(ProgramFolder() + QStringLiteral("License.Txt"),
                     QStringLiteral("License Agreement"));
    });
}

void TPDFMainForm::Def1BtnClick() {
    UseDefaults(QStringLiteral("Set Preferences to Enhanced Defaults?"), EnhancedDefaults);
}

void TPDFMainForm::Def2BtnClick() {
    UseDefaults(QStringLiteral("Set Preferences to Conservative Defaults?"), ConservativeDefaults);
}

void TPDFMainForm::OptBtnClick() {
    RunCommand(ShowPreferences);
    ApplyPreferences();
}

void TPDFMainForm::UseDefaults(const QString &question, const TPreferences &defaults) {
    RunCommand([&] {
        if (!ConfirmBox(question))
            return;
        Preferences = defaults;
        ApplyPreferences();
    });
}

void TPDFMainForm::ApplyPreferences() {
    const TPreferences &p = Preferences;
    ApplyHintState(p.HintState);

    EditReadOnlyColour = p.ReadOnlyColour;
    for (TVKMEdit3 *field : {m_answer, m_a, m_b})
        field->SetReadOnlyOnColour(p.ReadOnlyColour);

    ShowPickListColours(m_pdfType, p.PickListColour, p.PickListSelColour, p.PickListSelBGColour);

    for (QAction *action : m_toolBar->actions())
        if (auto *button = qobject_cast<QToolButton *>(m_toolBar->widgetForAction(action)))
            button->setAutoRaise(p.FlatToolButtons);

    QList<QWidget *> captions = {m_chooserHeading, m_accuracyHeading, m_meanLabel,   m_sigmaLabel,
                                 m_labelA,         m_labelB,          m_resultLabel, m_pLabel,
                                 m_nLabel,         m_fixType};
    for (TVKMMathLabel *label : m_rangeLabels)
        captions.append(label);
    for (QWidget *caption : captions)
        ShowCaptionColour(caption, p.HeadingColour);
}

void TPDFMainForm::ApplyHintState(int hintState) {
    switch (hintState) {
    case hsNone:
        m_hintOpt.SetStyle(tsNone);
        break;
    case hsStandard:
        m_hintOpt.SetStyle(tsStandard);
        break;
    case hsBalloon:
        m_hintOpt.SetStyle(tsBalloon);
        break;
    default: // an unknown style leaves the tips as they are
        break;
    }
}

void TPDFMainForm::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
        ExitBtnClick();
        return;
    }
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        HelpBtnClick();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TPDFMainForm::ShowLockKeys() {
    const TLockKey keys[] = {lkCapsLock, lkScrollLock, lkNumLock};
    for (std::size_t i = 0; i < m_lockKeys.size(); ++i) {
        const std::optional<bool> on = LockKeyState(keys[i]);
        const QString state = !on   ? QStringLiteral("?")
                              : *on ? QStringLiteral("On")
                                    : QStringLiteral("Off");
        m_lockKeys[i]->setText(m_lockKeys[i]->property("caption").toString() + QLatin1Char(' ') +
                               state);
    }
}

void TPDFMainForm::ShowClock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    m_clock->setText(locale.toString(now, QStringLiteral("ddd dd MMM yyyy ")) +
                     locale.toString(now.time(), QLocale::ShortFormat));
}

void TPDFMainForm::SaveToolbarPositions() const {
    StoreToolbarPositions(*this, {m_toolBar, m_menuBar});
}

void TPDFMainForm::LoadToolbarPositions() {
    RestoreToolbarPositions(*this, {m_toolBar, m_menuBar});
}
