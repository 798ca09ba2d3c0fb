#pragma once
// The "History" window: every answer of THistoryModel, newest first, in a table the keyboard
// works: Enter (or a double-click) puts the row's question back on the sheet and gives the sheet
// the window's place, Ctrl+C copies the
// selected rows as text, "Export…" writes every row into a CSV file, "Clear" empties the history
// after a confirmation. It stays open beside the main window and follows the model.

#include "PDFHistory.h"

#include <QDialog>

#include <vector>

class QPushButton;
class QTableView;

// The help context of the history's page.
constexpr int HistoryHelpContext = 5900;

class THistoryForm : public QDialog {
    Q_OBJECT

public:
    THistoryForm(THistoryModel &Model, QWidget *Parent = nullptr);

    // The commands of the window. RestoreClick puts the current row back on the sheet and
    // closes the window, which would hide the sheet.
    void RestoreClick();
    void RestoreRow(int Row);
    void CopyClick();
    void ExportClick();
    void ClearClick();
    // Writes every row as CSV into FileName; the message for the user when it cannot.
    std::optional<QString> Export(const QString &FileName) const;

    // The selected rows, newest first.
    std::vector<THistoryRow> SelectedRows() const;

    QTableView *List = nullptr;
    QPushButton *RestoreBtn = nullptr;
    QPushButton *CopyBtn = nullptr;
    QPushButton *ExportBtn = nullptr;
    QPushButton *ClearBtn = nullptr;
    QPushButton *CloseBtn = nullptr;

signals:
    // The user asked for Question to be put back on the sheet.
    void Restore(const TSheetQuestion &Question);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // Enables the commands that have something to work on, and fits the columns to the rows.
    void FollowRows();
    // Enables the commands that work on the selected rows.
    void FollowSelection();

    THistoryModel &m_model;
};
