#pragma once
// The lists of the Lists menu: the coefficient and factorial lists and the distribution table,
// the window that shows them and prints them, and the menu's commands.
//
//   AskCoefficientList / AskFactorialList -> ask for N, refuse N outside 0..MaxListN, then
//   ShowCoefficientList / ShowFactorialList -> rows computed behind the wait window, then shown
//                                              in the modal TStatListForm
//   ShowDistributionTable -> the table of the sheet's distribution (DistTable) behind the wait
//                            window, shown in the same window with its "Find k for P:" field
//                            ("Find x for P:" beside a quantile table)
//   TStatListForm -> the table; Print runs a list report of its rows, the copy commands put rows
//                    on the clipboard as tab-separated text
//
// A coefficient or factorial row is the text of K, the delimiter "|" and the value's text, as the
// list printers read it. The distribution table keeps its values and writes their texts when they
// are shown, copied or printed.

#include "DistTable.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QStringList>

#include <cstdint>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TReportCanvas;
class TReportSystem;

// The largest N whose table the program computes: every C(N, K) and N! up to it fits the
// extended range.
constexpr int MaxListN = 1547;

enum TListKind : std::uint8_t {
    lkCoefficients = 0,
    lkFactorials = 1,
    lkDistribution = 2, // the table of a discrete distribution
    lkQuantiles = 3,    // the quantile table of a continuous distribution
};

// The help context of the distribution table's page.
constexpr int DistTableHelpContext = 5600;

// K|C(N, K) for K = 0 to N, and K|K! for K = 0 to N; values as FloatToShownText(value, 0).
QStringList CoefficientRows(int N);
QStringList FactorialRows(int N);

// Rows as tab-separated lines, each ending in a line break: the row's first delimiter becomes
// a tab (a row without one stays one cell).
QString RowsAsTabText(const QStringList &Rows);

// The rows of a list as a table of two columns, "N" and "Value", split at the first delimiter;
// or a distribution table with its own columns, in Decimals decimals.
class TStatListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TStatListModel(QObject *Parent = nullptr) : QAbstractTableModel(Parent) {}

    void SetRows(const QStringList &Rows);
    const QStringList &Rows() const { return m_rows; }
    void SetDistTable(TDistTable Table, int Decimals);
    const TDistTable &DistTable() const { return m_table; }
    int Decimals() const { return m_decimals; }

    int rowCount(const QModelIndex &Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

private:
    QStringList m_rows;
    bool m_distribution = false;
    TDistTable m_table;
    int m_decimals = 0;
};

class TStatListForm : public QDialog {
    Q_OBJECT

public:
    // Print runs its reports on RepSys.
    explicit TStatListForm(TReportSystem &RepSys, QWidget *Parent = nullptr);

    // Shows the table of Kind up to N, made of Rows.
    void SetTable(TListKind Kind, int N, const QStringList &Rows);
    const QStringList &Rows() const { return m_model.Rows(); }
    // Shows a distribution table (lkDistribution or lkQuantiles), its values in Decimals
    // decimals, with the find field above it.
    void SetDistributionTable(TDistTable Table, int Decimals);
    const TDistTable &DistTable() const { return m_model.DistTable(); }

    // Prints the table: a report titled "Binomial Coefficients", "Factorials", "Distribution
    // Table" or "Quantile Table".
    void PrintBtnClick();
    // Draws the list report, the window's caption as every page's title (its first 255
    // characters).
    void rPrintList(TReportCanvas &Report);

    // Puts the selected rows (in table order), or all rows, on the clipboard. A distribution
    // table puts its heading line first, and all rows when none is selected.
    void CopySelected();
    void CopyAll();

    // The find field's text changed: select and show the row it finds, and say what it found.
    void FindEditChange(const QString &Text);
    // F1 in a distribution table: its help page.
    void HelpBtnClick();

    QTableView *LB = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *PrintBtn = nullptr;
    // The find field of a distribution table, hidden in the other lists.
    QLabel *FindLabel = nullptr;
    QLineEdit *FindEdit = nullptr;
    QLabel *FoundLabel = nullptr;
    std::uint8_t ListKind = lkCoefficients;

protected:
    void changeEvent(QEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    bool IsDistribution() const { return ListKind == lkDistribution || ListKind == lkQuantiles; }

    TReportSystem &m_repSys;
    TStatListModel m_model;
    QAction *m_help = nullptr;
};

// A distribution table as a report: the frame on every page, the boxed heading row repeated at
// the top of each, then one boxed row per table row, values in Decimals decimals.
void PrintDistTable(TReportCanvas &Report, const TDistTable &Table, int Decimals,
                    const QString &Title);

// Compute the table up to N behind the wait window and show it modally over Parent. An error
// of the computation takes the wait window away and goes on to the caller; no list is shown.
void ShowCoefficientList(TReportSystem &RepSys, int N, QWidget *Parent = nullptr);
void ShowFactorialList(TReportSystem &RepSys, int N, QWidget *Parent = nullptr);

// The Lists menu's commands: ask for N ("Up to N = "), warn when it lies outside 0 to MaxListN,
// and show the table. Cancelling, or confirming an empty field, does nothing.
void AskCoefficientList(TReportSystem &RepSys, QWidget *Parent = nullptr);
void AskFactorialList(TReportSystem &RepSys, QWidget *Parent = nullptr);

// The Lists menu's distribution table for Parameters, its values in Decimals decimals: built behind
// the wait window and shown modally over Parent. Parameters the distribution refuses end in the
// error box, a distribution too wide for MaxDistRows rows in a warning asking for a narrower one;
// no table opens then.
void ShowDistributionTable(TReportSystem &RepSys, const TDistParameters &Parameters, int Decimals,
                           QWidget *Parent = nullptr);
