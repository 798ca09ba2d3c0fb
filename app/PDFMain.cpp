#include "PDFMain.h"

#include "PDFCommands.h"
#include "PDFCopy.h"
#include "PDFGraphForm.h"
#include "PDFGraphModel.h"
#include "PDFHistoryForm.h"
#include "PDFLook.h"
#include "PDFPrint.h"
#include "PDFSheetView.h"
#include "PDFStatusBar.h"
#include "PDFWindowLayout.h"
#include "PDFWindowPlace.h"
#include "StatList.h"
#include "StatPrint.h"
#include "VKMAbout2.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMExpression.h"
#include "VKMHelp.h"
#include "VKMMessages.h"
#include "VKMProgramFolder.h"
#include "VKMScale.h"
#include "VKMScreen.h"
#include "VKMStatOptionsForm.h"
#include "VKMTFView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <stdexcept>

namespace {

// How long the end of a print stays in the status bar, which hides the lock keys meanwhile.
constexpr int JobMessageMs = 60000;

// The history's row for what the sheet shows now; nothing while it shows no answer.
std::optional<THistoryRow> SheetHistoryRow(const TPDFSheetView &Sheet, bool Exact) {
    const std::optional<Extended> answer = Sheet.AnswerValue();
    if (!answer)
        return std::nullopt;
    THistoryRow row;
    row.Shown = Sheet.ShownQuestion();
    row.Shown.Question.Exact = Exact;
    row.Answer = *answer;
    row.Classic = UsesClassic(row.Shown.Question);
    row.Time = QDateTime::currentDateTime();
    return row;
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
    m_look = new TPDFLook(this);
    CreateBars();
    m_sheetView = new TPDFSheetView(*Action("CalcItem"), this);
    setCentralWidget(m_sheetView);
    ConnectCommand(m_sheetView->CalcButton(), &QPushButton::clicked, this,
                   &TPDFMainForm::CalcBtnClick);
    ConnectCommand(m_sheetView, &TPDFSheetView::Changed, this, &TPDFMainForm::ShowGraph);
    ConnectCommand(m_sheetView, &TPDFSheetView::Changed, this,
                   [this] { m_statusBar->ShowClassicForm(m_sheetView->HasClassicForm()); });

    LoadPreferences();
    ApplyPreferences();
    m_exactAction->setChecked(LoadExactValues());
    m_sheetView->SetExact(m_exactAction->isChecked());
    m_sheetView->ShowSheetState(LoadSheetState());
    RestoreToolbarPositions(*this, {m_toolBar, m_menuBar});
    // Both bars show after start whatever the stored layout says.
    m_toolBar->setVisible(true);
    m_menuBar->setVisible(true);

    // How a print ended shows in the status bar; no second print starts while one runs.
    connect(&m_data.RepSys.Notices, &TReportNotices::JobMessage, statusBar(),
            [bar = statusBar()](const QString &text) { bar->showMessage(text, JobMessageMs); });
    DisableWhileRunning(m_data.RepSys, Action("PrintBtn"));

    // The history of the runs before; what is wrong with its file is said once the window is up.
    m_history = new THistoryModel(this);
    THistoryStore::TLoaded history = m_historyStore.Load();
    m_history->SetRows(std::move(history.Rows));
    SetLastAnswer(m_history->NewestAnswer());
    if (history.Message)
        QTimer::singleShot(
            0, this, [message = *history.Message] { RunCommand([&] { WarningBox(message); }); });
    ConnectCommand(m_history, &THistoryModel::RowsChanged, this, &TPDFMainForm::SaveHistory);

    setWindowTitle(QStringLiteral("VKM VED Arorerud (%1)").arg(GetVersionText()));
    ScaleWindow(*this);
    m_sheetView->FitChooser();
    new TToolbarFit(*this, {m_menuBar, m_toolBar});
    new TCopyKeyRouter(*this);
    if (!RestoreWindowPlace(*this))
        CentreOnScreen(*this);
}

TPDFMainForm::~TPDFMainForm() {
    // Everything is written whatever fails; a file that takes none of it is told once, and the
    // program still ends.
    const std::optional<QString> problems[] = {
        StoreToolbarPositions(*this, {m_toolBar, m_menuBar}), SavePreferences(),
        SaveSheetState(m_sheetView->SheetState()), SaveExactValues(m_exactAction->isChecked())};
    for (const std::optional<QString> &problem : problems)
        if (problem) {
            RunCommand([&problem] { WarningBox(*problem); });
            break;
        }
}

// Looks among the window's direct children alone, so an action owned by a bar or by the sheet is
// not found; the result is null when no name matches.
QAction *TPDFMainForm::Action(const char *name) const {
    return findChild<QAction *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void TPDFMainForm::CreateBars() {
    const QList<QAction *> actions = CreateCommands(*this, m_dataLite, m_data);
    m_exactAction = Action("ExactItem");

    // The menu bar is a bar of its own that can be moved like the toolbar.
    m_menuBar = new QToolBar(tr("ZEVIRA Menu Bar"), this);
    m_menuBar->setObjectName(QStringLiteral("MainMenu981"));
    m_menuBar->setProperty("helpContext", 5100);
    QMenuBar *menus = CreateMenuBar(actions);
    m_menuBar->addWidget(menus);
    // It may float but never be hidden: without it the menus and their keys would be gone.
    m_menuBar->toggleViewAction()->setEnabled(false);
    new TMenuKeys(*this, *m_menuBar, *menus);
    new TCommandKeys(*this);
    addToolBar(Qt::TopToolBarArea, m_menuBar);
    addToolBarBreak(Qt::TopToolBarArea);

    m_toolBar = new QToolBar(tr("VKM PDF Toolbar"), this);
    m_toolBar->setObjectName(QStringLiteral("Toolbar971"));
    m_toolBar->setProperty("helpContext", 5200);
    m_toolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    m_toolBar->setIconSize(QSize(16, 16));
    FillToolbar(*m_toolBar, actions);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    m_statusBar = new TPDFStatusBar(*m_exactAction, this);
    setStatusBar(m_statusBar);
}

void TPDFMainForm::CalcBtnClick() {
    RunCommand([this] {
        m_answered.reset();
        m_sheetView->Calculate(m_exactAction->isChecked());
        const TGraphInput answered = m_sheetView->GraphInput(Preferences.HeadingColour.Colour());
        if (answered.Answer)
            m_answered = answered;
        ShowGraph();
        if (const std::optional<THistoryRow> row =
                SheetHistoryRow(*m_sheetView, m_exactAction->isChecked()))
            m_history->Add(*row);
    });
}

void TPDFMainForm::SaveHistory() {
    // "ans" is the newest row's answer, whatever changed the rows.
    SetLastAnswer(m_history->NewestAnswer());
    if (const std::optional<QString> problem = m_historyStore.Save(m_history->Rows()))
        WarningBox(*problem);
}

void TPDFMainForm::HistoryItemClick() {
    if (!m_historyForm) {
        m_historyForm = new THistoryForm(*m_history, this);
        ConnectCommand(m_historyForm.data(), &THistoryForm::Restore, this,
                       &TPDFMainForm::RestoreQuestion);
    }
    m_historyForm->show();
    m_historyForm->raise();
    m_historyForm->activateWindow();
}

void TPDFMainForm::RestoreQuestion(const TSheetQuestion &question) {
    m_sheetView->SetQuestion(question);
    activateWindow();
    raise();
}

void TPDFMainForm::GraphItemClick() {
    // The graph window is made on first use and kept, so it is placed beside the main window once
    // and later openings do not move it again. Without a screen, a rectangle of the graph's own
    // size at the origin stands for the available area.
    if (!m_graph) {
        m_graph = new TPDFGraphForm(m_data.RepSys, this);
        const QScreen *screen = this->screen();
        m_graph->setGeometry(GraphWindowPlace(frameGeometry(), m_graph->size(),
                                              screen ? screen->availableGeometry()
                                                     : QRect(QPoint(0, 0), m_graph->size())));
    }
    // Shown before ShowGraph is called, because that does nothing while the window is hidden.
    m_graph->show();
    m_graph->raise();
    ShowGraph();
}

void TPDFMainForm::ShowGraph() {
    if (!m_graph || !m_graph->isVisible())
        return;
    TGraphInput input = m_sheetView->GraphInput(Preferences.HeadingColour.Colour());
    input.Answer = AnswerOfInputs(input, m_answered);
    m_graph->ShowFor(input);
}

void TPDFMainForm::ExactItemClick() {
    // An answer of the other mode would no longer belong to what the window says.
    m_answered.reset();
    m_sheetView->SetExact(m_exactAction->isChecked());
    m_sheetView->ClearAnswer();
}

void TPDFMainForm::ExitBtnClick() {
    close();
}

QString TPDFMainForm::CalculatedAnswer() {
    m_sheetView->CalcButton()->click();
    return m_sheetView->AnswerReportData(m_exactAction->isChecked()).Shown.Answer;
}

void TPDFMainForm::CopyItemClick() {
    const QString answer = CalculatedAnswer();
    // A calculation that failed has said why in its box: there is nothing to copy.
    if (!answer.isEmpty())
        QGuiApplication::clipboard()->setText(answer);
}

void TPDFMainForm::CopyAnswerItemClick() {
    const QString answer = CalculatedAnswer();
    if (!answer.isEmpty())
        QGuiApplication::clipboard()->setText(
            AnswerLine(m_sheetView->AnswerReportData(m_exactAction->isChecked()).Shown));
}

void TPDFMainForm::PrintBtnClick() {
    // The page records the answer as it is now; whatever the calculation reported, it prints.
    m_sheetView->CalcButton()->click();
    RunCommand([this] {
        RunReport(m_data.RepSys, AnswerReportRunTitle(),
                  [this](TReportCanvas &report) { rPrintInfo(report); });
    });
}

void TPDFMainForm::rPrintInfo(TReportCanvas &Report) {
    PrintAnswerReport(Report, m_sheetView->AnswerReportData(m_exactAction->isChecked()));
}

void TPDFMainForm::BinomItemClick() {
    RunCommand([this] { AskCoefficientList(m_data.RepSys, this); });
}

void TPDFMainForm::FactItemClick() {
    RunCommand([this] { AskFactorialList(m_data.RepSys, this); });
}

void TPDFMainForm::DistTableItemClick() {
    RunCommand([this] {
        if (!m_sheetView->ReadQuestion(false))
            return;
        const TSheetQuestion question = m_sheetView->ShownQuestion().Question;
        const TDistParameters parameters{question.Row, question.Params};
        ShowDistributionTable(m_data.RepSys, parameters, m_sheetView->Accuracy(), this);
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

void TPDFMainForm::AboutQtItemClick() {
    QApplication::aboutQt();
}

void TPDFMainForm::ViewReadmeItemClick() {
    RunCommand(
        [] { ShowTextFile(ProgramFolder() + QStringLiteral("Readme.Txt"), tr("README File")); });
}

void TPDFMainForm::ViewLicItemClick() {
    RunCommand([] {
        ShowTextFile(ProgramFolder() + QStringLiteral("License.Txt"), tr("License Agreement"));
    });
}

void TPDFMainForm::Def1BtnClick() {
    UseDefaults(tr("Set Preferences to Enhanced Defaults?"), EnhancedDefaults);
}

void TPDFMainForm::Def2BtnClick() {
    UseDefaults(tr("Set Preferences to Conservative Defaults?"), ConservativeDefaults);
}

// The preferences are applied outside the command, so the window is refreshed after the dialog
// even if it changed nothing or ended in an error.
void TPDFMainForm::OptBtnClick() {
    RunCommand(ShowPreferences);
    ApplyPreferences();
}

void TPDFMainForm::UseDefaults(const QString &question, const TPreferences &defaults) {
    RunCommand([&] {
        if (!ConfirmBox(question))
            return;
        SetPreferences(defaults);
        ApplyPreferences();
    });
}

void TPDFMainForm::ApplyPreferences() {
    m_look->Apply(Preferences);
    m_sheetView->ApplyLook(Preferences);
    for (QAction *action : m_toolBar->actions())
        if (auto *button = qobject_cast<QToolButton *>(m_toolBar->widgetForAction(action)))
            button->setAutoRaise(Preferences.FlatToolButtons);
    // The graph shades in the heading colour.
    ShowGraph();
}

void TPDFMainForm::closeEvent(QCloseEvent *event) {
    StoreWindowPlace(*this);
    QMainWindow::closeEvent(event);
}

void TPDFMainForm::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    // The window's own palette changes with the desktop's, or when it is given one.
    if (event->type() == QEvent::PaletteChange && m_sheetView)
        RunCommand([this] {
            FollowPalette();
            ApplyPreferences();
        });
}

// Modifiers are compared for equality, so Shift+F1 or Ctrl+Alt+F4 is not taken here and goes on to
// QMainWindow. The handled keys return early and do not reach the base class.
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
