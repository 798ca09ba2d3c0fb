#pragma once
// The analysis sheet on the screen: the chooser, the question (a probability or a bound), the
// fixed end, the thirteen range buttons with their captions, the three parameter fields, the
// bound fields, the answer, the calculate button, the picture and Accuracy, placed in pixels as
// the sheet has always been drawn (a row with three parameters moves the fields below them down).
//
// TPDFSheet decides what the sheet shows; this widget mirrors its view onto the controls, hands
// the user's selections back to it, and keeps every row's parameter values while another row is
// shown.

#include "PDFCalc.h"
#include "PDFGraph.h"
#include "PDFPrint.h"
#include "PDFSheet.h"
#include "PDFSheetStore.h"

#include <QWidget>

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

class QAction;
class QButtonGroup;
class QComboBox;
class QPushButton;
class QLabel;
class QRadioButton;
class QSpinBox;
class TVKMEdit3;
class TVKMLabel;
class TVKMMathLabel;
struct TPreferences;

// A field whose text is no value of its kind, named with its caption and the text.
class TFieldError : public std::runtime_error {
public:
    explicit TFieldError(const QString &Message) : std::runtime_error(Message.toStdString()) {}
};

class TPDFSheetView : public QWidget {
    Q_OBJECT

public:
    // Calculate is the menu's calculate command: it is enabled with the sheet's button.
    explicit TPDFSheetView(QAction &Calculate, QWidget *parent = nullptr);

    QPushButton *CalcButton() const { return m_calcBtn; }

    // Calculates what the fields hold, in exact values or by the classic formulas, and shows the
    // answer; an input the calculation refuses is shown in the error box and empties the answer.
    void Calculate(bool Exact);
    // What the fields hold, as the calculation reads them: the field being edited counts with the
    // text it shows. A field the row reads whose text is no value throws TFieldError. Nothing
    // when no range is chosen.
    std::optional<TSheetQuestion> ReadQuestion(bool Exact);
    // The question the sheet shows, with the fields' texts and the answer's.
    TShownQuestion ShownQuestion() const;
    // Whether the sheet's questions are answered in exact values (or by the classic formulas,
    // where the row has them); Calculate sets it too.
    void SetExact(bool Exact);
    // Whether the classic formulas answer the sheet's question when they are asked for (the row
    // has them for a probability, or for a bound).
    bool HasClassicForm() const;
    // The answer the sheet shows; none while it shows none.
    std::optional<Extended> AnswerValue() const;
    // Puts a question on the sheet: its entry, question, range, fixed end and every field. The
    // answer is emptied.
    void SetQuestion(const TSheetQuestion &Question);
    // The selections and every row's parameters, as the settings keep them (a field being
    // edited counts with the text it shows); and putting them back on the sheet (the answer is
    // emptied).
    TSheetState SheetState();
    void ShowSheetState(const TSheetState &State);
    // The parameters kept for a row: what its fields hold while it is shown, otherwise what they
    // held when it was last shown (or its start values).
    TParams RowValues(int Row) const;
    // What the printed answer records: the sheet as it shows now.
    TAnswerReportData AnswerReportData(bool Exact) const;
    // What the graph draws: the sheet's distribution, range and values, and the answer it shows.
    TGraphInput GraphInput(const QColor &Shade) const;
    int Accuracy() const;
    void ClearAnswer();
    // The colours the preferences give the fields, the chooser's list and the captions, as the
    // sheet's palette shows them (VKMShownColours.h).
    void ApplyLook(const TPreferences &Look);
    // Widens the chooser to its longest distribution name, in whatever face the desktop has.
    void FitChooser();

signals:
    // What the sheet shows has changed: the distribution, range or fixed end, the answer, or the
    // decimals.
    void Changed();

private:
    void CreateChooser();
    void CreateQuestion();
    void CreateRanges();
    void CreateFields();
    // The chooser's item index became index (a heading is never chosen).
    void PDFTypeChange(int index);
    void QuestionClick(int id);
    void PDFRangeClick(int id);
    void FixTypeClick(int id);
    void VKMLabel8Click(int tag);
    void AccuracyChange(int value);
    // Reads the text of a field the user has changed, as leaving it would.
    void TakeInFields();
    // Throws TFieldError for the first field the distribution reads that holds no value.
    void RefuseUnreadFields() const;
    // The message naming the first field the distribution reads that holds no value, if any.
    std::optional<QString> UnreadField() const;
    // Ties each caption to its control and names the controls whose names never change.
    void TieCaptions();
    // Names the fields by the captions the sheet shows now.
    void ShowNames(const TSheetView &view);
    void ShowTabStops();
    // Mirrors the sheet model onto the controls; empties the answer when Changed.
    void ShowSheet(bool changed);
    // The fields below the parameters where the row shows Count of them.
    void PlaceLowerFields(int Count);
    // A caption wider than its place reaches further left, its right end beside its field; every
    // caption is whole, however long the row's or the language's words.
    void FitCaptions();
    // The chooser's item of an entry, and the entry of an item (-1 for a heading).
    int ItemOfEntry(int Entry) const;
    int EntryOfItem(int Item) const;
    // Selects a row, question, range and fixed end on the sheet and its controls.
    void Select(int Row, bool Bound, TRangeType Range, TFixEnd FixEnd);
    // Keeps the values of the row shown, then shows those of the sheet's row.
    void SwapRowValues();
    TParams FieldValues() const;
    void ShowFieldValues(const TParams &Values);

    QAction &m_calcAction;
    TPDFSheet m_sheet;
    // Each row's parameters while another row is shown; the row whose values the fields hold.
    std::vector<TParams> m_rowValues;
    // The text of a row's field that held no value when the row was left: it comes back as typed.
    std::vector<std::array<std::optional<QString>, SheetFieldCount>> m_rowUnread;
    int m_shownRow = 0;
    // The chooser's items: the entry each shows, -1 for a group's heading.
    std::vector<int> m_itemEntries;
    bool m_exact = false;

    QComboBox *m_pdfType = nullptr;
    QWidget *m_question = nullptr;
    QButtonGroup *m_questionGroup = nullptr;
    QButtonGroup *m_pdfRange = nullptr;
    std::array<QRadioButton *, RangeTypeCount> m_rangeButtons{};
    std::array<TVKMMathLabel *, RangeTypeCount> m_rangeLabels{};
    QWidget *m_fixType = nullptr;
    QButtonGroup *m_fixGroup = nullptr;
    std::array<TVKMMathLabel *, SheetFieldCount> m_fieldLabels{};
    std::array<TVKMEdit3 *, SheetFieldCount> m_fields{};
    TVKMLabel *m_labelA = nullptr;
    TVKMLabel *m_labelB = nullptr;
    TVKMLabel *m_resultLabel = nullptr;
    TVKMLabel *m_chooserHeading = nullptr;
    TVKMLabel *m_accuracyHeading = nullptr;
    TVKMEdit3 *m_a = nullptr;
    TVKMEdit3 *m_b = nullptr;
    TVKMEdit3 *m_answer = nullptr;
    QPushButton *m_calcBtn = nullptr;
    QLabel *m_image = nullptr;
    QSpinBox *m_accuracy = nullptr;
};
