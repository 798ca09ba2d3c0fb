#pragma once
// The coefficient and factorial lists: the rows of a table, the window that shows them and prints
// them, and the commands of the Lists menu.
//
//   AskCoefficientList / AskFactorialList -> ask for N, refuse N outside 0..MaxListN, then
//   ShowCoefficientList / ShowFactorialList -> rows computed behind the wait window, then shown
//                                              in the modal TStatListForm
//   TStatListForm -> the two-column table; Print runs a list report of its rows, the copy
//                    commands put rows on the clipboard as tab-separated text
//
// A row is the text of K, the delimiter "|" and the value's text, as the list printers read it.

#include <QAbstractTableModel>
#include <QDialog>
#include <QStringList>

#include <cstdint>

class QPushButton;
class QTableView;
class TReportCanvas;
class TReportSystem;

// The largest N whose table the program computes: every C(N, K) and N! up to it fits the
// extended range.
constexpr int MaxListN = 1547;

enum TListKind : std::uint8_t { lkCoefficients = 0, lkFactorials = 1 };

// K|C(N, K) for K = 0 to N, and K|K! for K = 0 to N; values as FloatToFixedText(value, 0).
QStringList CoefficientRows(int N);
QStringList FactorialRows(int N);

// Rows as tab-separated lines, each ending in a line break: the row's first delimiter becomes
// a tab (a row without one stays one cell).
QString RowsAsTabText(const QStringList &Rows);

// The rows of a list as a table of two columns, "N" and "Value", split at the first delimiter.
class TStatListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TStatListModel(QObject *Parent = nullptr) : QAbstractTableModel(Parent) {}

    void SetRows(const QStringList &Rows);
    const QStringList &Rows() const { return m_rows; }

    int rowCount(const QModelIndex &Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

private:
    QStringList m_rows;
};

class TStatListForm : public QDialog {
    Q_OBJECT

public:
    // Print runs its reports on RepSys.
    explicit TStatListForm(TReportSystem &RepSys, QWidget *Parent = nullptr);

    // Shows the table of Kind up to N, made of Rows.
    void SetTable(TListKind Kind, int N, const QStringList &Rows);
    const QStringList &Rows() const { return m_model.Rows(); }

    // Prints the table: a report titled "Binomial Coefficients" or "Factorials".
    void PrintBtnClick();
    // Draws the list report, the window's caption as every page's title (its first 255
    // characters).
    void rPrintList(TReportCanvas &Report);

    // Puts the selected rows (in table order), or all rows, on the clipboard.
    void CopySelected();
    void CopyAll();

    QTableView *LB = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *PrintBtn = nullptr;
    std::uint8_t ListKind = lkCoefficients;

protected:
    void changeEvent(QEvent *Event) override;

private:
    TReportSystem &m_repSys;
    TStatListModel m_model;
};

// Compute the table up to N behind the wait window and show it modally over Parent. An error
// of the computation takes the wait window away and goes on to the caller; no list is shown.
void ShowCoefficientList(TReportSystem &RepSys, int N, QWidget *Parent = nullptr);
void ShowFactorialList(TReportSystem &RepSys, int N, QWidget *Parent = nullptr);

// The Lists menu's commands: ask for N ("Up to N = "), warn when it lies outside 0 to MaxListN,
// and show the table. Cancelling, or confirming an empty field, does nothing.
void AskCoefficientList(TReportSystem &RepSys, QWidget *Parent = nullptr);
void AskFactorialList(TReportSystem &RepSys, QWidget *Parent = nullptr);
