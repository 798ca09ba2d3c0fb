#pragma once
// The main window: the analysis sheet with its menu bar, toolbar and status bar.
//
// The window only wires things together: TPDFSheet decides what the sheet shows, CalcAnswer what
// the calculate command answers, VKMStatOptions what the preferences are. Every command runs
// through RunCommand, so an error it raises ends in the error box instead of in Qt's event loop.

#include "PDFSheet.h"
#include "VKMBalloon.h"

#include <QMainWindow>

#include <array>

class QAction;
class QButtonGroup;
class QIcon;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolBar;
class QToolButton;
class QWidget;
class TVKMEdit3;
class TVKMMathLabel;
class TVKMLabel;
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

    // Commands.
    void CalcBtnClick();
    // Switches between the classic formulas and exact values.
    void ExactItemClick();
    void PrintBtnClick();
    // Draws the answer page of a print run.
    void rPrintInfo(TReportCanvas &Report);
    void BinomItemClick();
    void FactItemClick();
    // The distribution table of the sheet's distribution and fields.
    void DistTableItemClick();
    void ExitBtnClick();
    void Def1BtnClick();
    void Def2BtnClick();
    void OptBtnClick();
    void HelpBtnClick();
    void Help1ItemClick();
    void Help2ItemClick();
    void TutItemClick();
    void AboutBtnClick();
    void ViewReadmeItemClick();
    void ViewLicItemClick();
    void AccuracyChange(int value);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QAction *Command(const QString &text, const QString &name, const QString &hint,
                     const QIcon &icon, void (TPDFMainForm::*handler)());
    void CreateActions();
    void CreateBars();
    void CreateSheet();
    void PDFTypeChange(int index);
    void PDFRangeClick(int id);
    void FixTypeClick(int id);
    void VKMLabel8Click(int tag);
    // Reads the text of a field the user has changed, as leaving it would.
    void TakeInFields();
    void ShowMode();
    void ShowTabStops();
    // Mirrors the sheet model onto the controls; empties the answer when Changed.
    void ShowSheet(bool changed);
    void UseDefaults(const QString &question, const TPreferences &defaults);
    // Tool tips off, standard or balloon-shaped; any other value leaves them as they are.
    void ApplyHintState(int hintState);
    void ShowClock();
    void ShowLockKeys();
    // The two bars' places, kept in the settings group "ToolBars/Main" from one run to the next.
    void LoadToolbarPositions();
    void SaveToolbarPositions() const;

    TVKMDataLite &m_dataLite;
    TVKMData &m_data;
    TPDFSheet m_sheet;

    QAction *m_exitAction = nullptr;
    QAction *m_calcAction = nullptr;
    QAction *m_exactAction = nullptr;
    QAction *m_def1Action = nullptr;
    QAction *m_def2Action = nullptr;
    QAction *m_optAction = nullptr;
    QAction *m_printAction = nullptr;
    QAction *m_aboutAction = nullptr;
    QAction *m_helpAction = nullptr;
    QToolBar *m_menuBar = nullptr;
    QToolBar *m_toolBar = nullptr;
    QLabel *m_clock = nullptr;
    QToolButton *m_modePanel = nullptr;
    std::array<QLabel *, 3> m_lockKeys{};

    QComboBox *m_pdfType = nullptr;
    QButtonGroup *m_pdfRange = nullptr;
    std::array<QRadioButton *, RangeTypeCount> m_rangeButtons{};
    std::array<TVKMMathLabel *, RangeTypeCount> m_rangeLabels{};
    QWidget *m_fixType = nullptr;
    QButtonGroup *m_fixGroup = nullptr;
    TVKMMathLabel *m_meanLabel = nullptr;
    TVKMMathLabel *m_sigmaLabel = nullptr;
    TVKMLabel *m_pLabel = nullptr;
    TVKMLabel *m_nLabel = nullptr;
    TVKMLabel *m_labelA = nullptr;
    TVKMLabel *m_labelB = nullptr;
    TVKMLabel *m_resultLabel = nullptr;
    TVKMLabel *m_chooserHeading = nullptr;
    TVKMLabel *m_accuracyHeading = nullptr;
    TVKMEdit3 *m_mean = nullptr;
    TVKMEdit3 *m_sDev = nullptr;
    TVKMEdit3 *m_a = nullptr;
    TVKMEdit3 *m_b = nullptr;
    TVKMEdit3 *m_answer = nullptr;
    QPushButton *m_calcBtn = nullptr;
    QLabel *m_image = nullptr;
    QSpinBox *m_accuracy = nullptr;
    // The program's tool tips, in the style the preferences choose.
    TVKMBalloonHints m_hintOpt{this};
};
