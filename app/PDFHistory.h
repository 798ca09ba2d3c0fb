#pragma once
// The history of answers: every calculation that gave an answer, newest first, with what was asked
// and how it was answered. At most MaxHistoryRows rows are kept; the oldest go first.
//
//   THistoryRow   -> HistoryCell: the texts of the window's columns (time, distribution,
//                    parameters, question, answer, mode)
//                 -> HistoryLine: the row as one line of text, for the clipboard
//   rows          -> HistoryCsv: a CSV file (RFC 4180), numbers in C form at full precision
//   THistoryModel -> the rows as the window's table; NewestAnswer is what "ans" stands for
//
// A row names its distribution by the table's row (Shown.Question.Row); the file store keeps the
// row's command-line name instead, so that a change in the table's order never mixes rows up.

#include "VKMSheetQuestion.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

constexpr int MaxHistoryRows = 1000;

struct THistoryRow {
    // The question with the texts its fields showed and the expressions typed; Shown.Answer is
    // the answer as the Answer field showed it.
    TShownQuestion Shown;
    Extended Answer = 0;  // at full precision
    bool Classic = false; // answered by the classic formulas (UsesClassic); otherwise exact values
    QDateTime Time;       // when it was answered
};

// Value in C form (a point, no grouping, whatever the locale) with as few digits as read back as
// exactly Value: 0.3 is "0.3", 1/3 is "0.33333333333333333334", 1e-4000 is "1e-4000"; "inf",
// "-inf" and "nan" for the values that are no numbers.
QString FullNumberText(Extended Value);
// Reads what FullNumberText writes (and any C-form number); nothing for another text.
std::optional<Extended> ReadFullNumber(const QString &Text);

enum THistoryColumn { hcTime, hcDistribution, hcParameters, hcQuestion, hcAnswer, hcMode };
constexpr int HistoryColumnCount = 6;

QString HistoryColumnTitle(THistoryColumn Column);
// The text of Column for Row as the window shows it, in the user's language:
//   hcTime         "2027-01-04 16:30:05", local time
//   hcDistribution the chooser's caption of the row
//   hcParameters   "n = 20, p = 1/6 = 0.1666667", a typed expression before its value
//   hcQuestion     "P(X ≤ 5)", "P(X ≤ A) = 0.9750000" for a bound; "(A = 2+3 = 5)" after it
//                  for a bound typed as an expression
//   hcAnswer       "0.4163708", "A = 1.9599640" for a bound
//   hcMode         "Exact values" or "Classic formulas"
QString HistoryCell(const THistoryRow &Row, THistoryColumn Column);

// The row as one line: time, the chooser's caption, parameters, question, answer and mode:
// "2027-01-04 16:30:05  <caption> n = 20, p = 0.3: P(X ≤ 5) = 0.4163708 (Exact values)".
QString HistoryLine(const THistoryRow &Row);
// The rows' lines, each ending in a line break.
QString HistoryText(const std::vector<THistoryRow> &Rows);

// The rows as a CSV file: a header line, then one line per row, each ending in CR LF; a field
// with a comma, a quote or a line break is quoted, its quotes doubled. The columns:
//   time           local time in ISO 8601 with its offset from UTC ("2027-01-04T16:30:05+01:00")
//   distribution   the row's command-line name
//   caption        the chooser's caption, in the user's language
//   parameters     NAME=VALUE for each parameter, separated by spaces ("n=20 p=0.3")
//   question       the question as zevira-calc reads it ("P(X<=5)", "P(X<=x)=0.975")
//   A, B           the bounds asked with (empty where a bound is what was solved for, and B
//                  for a one-bound range)
//   probability    the probability a bound was solved for (empty for a probability)
//   answer         the answer
//   shown answer   the answer as the Answer field showed it
//   mode           "exact" or "classic"
//   expressions    what was typed where a field held an expression ("p=1/6; A=ans+1")
// Every number but the shown answer is in FullNumberText's form, whatever the locale.
QString HistoryCsv(const std::vector<THistoryRow> &Rows);

// True when B is A asked again with the same inputs, texts, answer and mode; only the time may
// differ.
bool SameQuestionAndAnswer(const THistoryRow &A, const THistoryRow &B);

// The rows as the history window's table, newest first.
class THistoryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit THistoryModel(QObject *Parent = nullptr) : QAbstractTableModel(Parent) {}

    // Puts Row first. The same question with the same answer as the newest row (a copy or print
    // that calculates again) only brings that row's time up to date. Beyond MaxHistoryRows the
    // oldest rows go. True when a row was added.
    bool Add(const THistoryRow &Row);
    // Replaces every row (newest first; only the first MaxHistoryRows are kept).
    void SetRows(std::vector<THistoryRow> Rows);
    void Clear();
    const std::vector<THistoryRow> &Rows() const { return m_rows; }
    // The answer of the newest row; nothing while there is none.
    std::optional<Extended> NewestAnswer() const;

    int rowCount(const QModelIndex &Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

signals:
    // The rows changed: one added, all replaced or cleared, or the newest one's time.
    void RowsChanged();

private:
    std::vector<THistoryRow> m_rows;
};
