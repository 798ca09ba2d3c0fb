#pragma once
// The main window: the analysis sheet with its menu bar, toolbar and status bar.
//
// The window only wires things together: TPDFSheetView shows the sheet, MainCommands declares the
// commands, TPDFStatusBar the status panels, TPDFLook the program-wide look, and the window layout
// keeps the bars' places. Every command runs through RunCommand, so an error it raises ends in the
// error box instead of in Qt's event loop.

#include "PDFGraph.h"
#include "PDFHistoryFile.h"

#include <QMainWindow>
#include <QPointer>

#include <optional>

class QAction;
class QToolBar;
class TPDFGraphForm;
class THistoryForm;
class THistoryModel;
class TPDFLook;
class TPDFSheetView;
class TPDFStatusBar;
class TReportCanvas;
class TVKMData;
class TVKMDataLite;
struct TPreferences;

class TPDFMainForm : public QMainWindow {
    Q_OBJECT

public:
    // The data modules carry the glyphs and the report system; they outlive the window.
    TPDFMainForm(TVKMDataLite &dataLite, TVKMData &data, QWidget *parent = nullptr);
    ~TPDFMainForm() override;

    // Shows the current preferences on the window.
    void ApplyPreferences();
    // Every answer of this run and of the runs before, newest first.
    THistoryModel &History() const { return *m_history; }

    // Commands.
    void CalcBtnClick();
    // Switches between the classic formulas and exact values.
    void ExactItemClick();
    // Opens the graph of the distribution beside the window.
    void GraphItemClick();
    // Opens the history of answers beside the window.
    void HistoryItemClick();
    void PrintBtnClick();
    // Draws the answer page of a print run.
    void rPrintInfo(TReportCanvas &Report);
    void BinomItemClick();
    void FactItemClick();
    // The distribution table of the sheet's distribution and fields.
    void DistTableItemClick();
    void ExitBtnClick();
    // The answer on the clipboard: alone, or with its question as one line.
    void CopyItemClick();
    void CopyAnswerItemClick();
    void Def1BtnClick();
    void Def2BtnClick();
    void OptBtnClick();
    void HelpBtnClick();
    void Help1ItemClick();
    void Help2ItemClick();
    void TutItemClick();
    void AboutBtnClick();
    void AboutQtItemClick();
    void ViewReadmeItemClick();
    void ViewLicItemClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // A new palette of the desktop shows the preferences anew: the colours that give way to it
    // depend on it.
    void changeEvent(QEvent *event) override;

private:
    QAction *Action(const char *name) const;
    void CreateBars();
    // Calculates as the button does; the answer's text then, empty when there is none.
    QString CalculatedAnswer();
    // Redraws the graph window, when it is open, for what the sheet shows now.
    void ShowGraph();
    void UseDefaults(const QString &question, const TPreferences &defaults);
    // Keeps the history in its file; a file that does not take it is told once.
    void SaveHistory();
    // Puts a question of the history back on the sheet.
    void RestoreQuestion(const TSheetQuestion &question);

    TVKMDataLite &m_dataLite;
    TVKMData &m_data;

    QAction *m_exactAction = nullptr;
    QToolBar *m_menuBar = nullptr;
    QToolBar *m_toolBar = nullptr;
    TPDFSheetView *m_sheetView = nullptr;
    TPDFStatusBar *m_statusBar = nullptr;
    TPDFLook *m_look = nullptr;
    TPDFGraphForm *m_graph = nullptr;
    // The sheet as the last calculation read it, with the answer it gave; none after a
    // calculation without an answer.
    std::optional<TGraphInput> m_answered;
    THistoryModel *m_history = nullptr;
    THistoryStore m_historyStore;
    QPointer<THistoryForm> m_historyForm;
};
