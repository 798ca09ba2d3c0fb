/*
 * Shows the model's rows in a table and runs the commands on them: back to the sheet, copy, export
 * and clear. The form keeps no rows of its own; it reads them through m_model, a reference, so the
 * model must outlive the form. RowsChanged leads to FollowRows, and that and the table's selection
 * signals lead to FollowSelection; together these two keep the buttons and column widths in step.
 * Putting back works on the current row, copying on the selected ones, export and clear on the
 * whole history.
 */
#include "PDFHistoryForm.h"

#include "VKMHelp.h"
#include "VKMMessages.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The rows the columns are fitted to: enough to see, few enough to stay quick with 1,000 rows.
constexpr int FittedRows = 200;

} // namespace

THistoryForm::THistoryForm(THistoryModel &Model, QWidget *Parent)
    : QDialog(Parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_model(Model) {
    setObjectName(QStringLiteral("HistoryForm"));
    setWindowTitle(tr("History"));
    AddHelpKey(*this, HistoryHelpContext);

    List = new QTableView(this);
    List->setObjectName(QStringLiteral("HistoryList"));
    List->setAccessibleName(tr("Answers, newest first"));
    List->setModel(&m_model);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Leaves the Tab key to move the focus on to the buttons instead of from cell to cell.
    List->setTabKeyNavigation(false);
    List->setWordWrap(false);
    List->verticalHeader()->hide();
    List->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QHeaderView *header = List->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setStretchLastSection(true);
    header->setResizeContentsPrecision(FittedRows);
    List->installEventFilter(this);
    ConnectCommand(List, &QAbstractItemView::doubleClicked, this,
                   [this](const QModelIndex &Index) { RestoreRow(Index.row()); });

    const auto button = [this](const QString &caption, const char *name) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // Enter belongs to the table: it puts the row back on the sheet.
        b->setAutoDefault(false);
        return b;
    };
    RestoreBtn = button(tr("Put on &Sheet"), "RestoreBtn");
    RestoreBtn->setToolTip(tr("Put the question of the row back on the sheet (Enter)"));
    CopyBtn = button(tr("&Copy"), "CopyBtn");
    CopyBtn->setToolTip(tr("Copy the selected rows as text (Ctrl+C)"));
    ExportBtn = button(tr("&Export\u2026"), "ExportBtn");
    ExportBtn->setToolTip(tr("Write every row into a CSV file"));
    ClearBtn = button(tr("C&lear"), "ClearBtn");
    ClearBtn->setToolTip(tr("Empty the history"));
    CloseBtn = button(tr("Close"), "CloseBtn");
    ConnectCommand(RestoreBtn, &QPushButton::clicked, this, &THistoryForm::RestoreClick);
    ConnectCommand(CopyBtn, &QPushButton::clicked, this, &THistoryForm::CopyClick);
    ConnectCommand(ExportBtn, &QPushButton::clicked, this, &THistoryForm::ExportClick);
    ConnectCommand(ClearBtn, &QPushButton::clicked, this, &THistoryForm::ClearClick);
    ConnectCommand(CloseBtn, &QPushButton::clicked, this, [this] { close(); });

    // Belongs to the dialog and not to a button, so Ctrl+C works wherever the focus is in the
    // window. It is not disabled along with CopyBtn, which is why CopyClick checks for an empty
    // selection itself.
    auto *copy = new QAction(tr("&Copy"), this);
    copy->setObjectName(QStringLiteral("CopyItem"));
    copy->setShortcut(QKeySequence::Copy);
    addAction(copy);
    ConnectCommand(copy, &QAction::triggered, this, &THistoryForm::CopyClick);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(RestoreBtn);
    buttons->addWidget(CopyBtn);
    buttons->addWidget(ExportBtn);
    buttons->addWidget(ClearBtn);
    buttons->addStretch();
    buttons->addWidget(CloseBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(List);
    layout->addLayout(buttons);

    ConnectCommand(&m_model, &THistoryModel::RowsChanged, this, &THistoryForm::FollowRows);
    // Must come after setModel, which gives the view a new selection model. Both signals are
    // needed: Ctrl with an arrow key can move the current row without changing the selection, and
    // RestoreBtn depends on the current row.
    ConnectCommand(List->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                   &THistoryForm::FollowSelection);
    ConnectCommand(List->selectionModel(), &QItemSelectionModel::currentChanged, this,
                   &THistoryForm::FollowSelection);
    // No signal has come for rows that were there before the form, so the first update is made by
    // hand. It also fits the columns, whose widths are added up below.
    FollowRows();
    // Wide enough for the rows' six columns in the desktop's face, at any size of it, as far as
    // the screen has room.
    const QFontMetrics metrics(font());
    int columns = 2 * List->frameWidth() + List->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < HistoryColumnCount; ++column)
        columns += header->sectionSize(column);
    const QMargins margins = layout->contentsMargins();
    QSize size(
        std::max(columns + margins.left() + margins.right(), metrics.averageCharWidth() * 100),
        metrics.height() * 18);
    if (const QScreen *screen = Parent ? Parent->screen() : this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
    List->setFocus();
    // Making the newest row current also selects it, so Enter and the buttons work at once. An
    // empty history has no row to choose.
    if (m_model.rowCount() > 0)
        List->setCurrentIndex(m_model.index(0, 0));
}

void THistoryForm::FollowRows() {
    const bool any = m_model.rowCount() > 0;
    ExportBtn->setEnabled(any);
    ClearBtn->setEnabled(any);
    List->resizeColumnsToContents();
    // Called here as well because Qt sends no selectionChanged when a model reset drops the
    // selection; CopyBtn would otherwise stay enabled with nothing to copy.
    FollowSelection();
}

void THistoryForm::FollowSelection() {
    const bool selected = List->selectionModel()->hasSelection();
    RestoreBtn->setEnabled(List->currentIndex().isValid() || selected);
    CopyBtn->setEnabled(selected);
}

std::vector<THistoryRow> THistoryForm::SelectedRows() const {
    // selectedRows promises no order, so the rows are sorted by their place in the table: rows 4,
    // 1 and 2 picked with Ctrl are copied as 1, 2, 4. The view shows m_model directly, so an
    // index's row is also the place in Rows(); a sorting proxy in between would break that.
    QModelIndexList selected = List->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    std::vector<THistoryRow> rows;
    for (const QModelIndex &index : selected)
        rows.push_back(m_model.Rows()[std::size_t(index.row())]);
    return rows;
}

void THistoryForm::RestoreClick() {
    const QModelIndex current = List->currentIndex();
    if (current.isValid())
        RestoreRow(current.row());
}

void THistoryForm::RestoreRow(int Row) {
    // An index that is not valid has row -1 and ends here, before the window is closed.
    if (Row < 0 || Row >= m_model.rowCount())
        return;
    // Out of the way of the sheet it fills: Ctrl+H brings it back.
    close();
    // Only the question is sent; the texts, the typed expressions and the old answer in Shown stay
    // behind.
    emit Restore(m_model.Rows()[std::size_t(Row)].Shown.Question);
}

void THistoryForm::CopyClick() {
    const std::vector<THistoryRow> rows = SelectedRows();
    if (!rows.empty())
        QGuiApplication::clipboard()->setText(HistoryText(rows));
}

void THistoryForm::ExportClick() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = QFileDialog::getSaveFileName(this, tr("Export History"),
                                                      folder + QStringLiteral("/history.csv"),
                                                      tr("CSV file (*.csv)"));
    // The name is empty when the user cancels the file dialog.
    if (name.isEmpty())
        return;
    if (const std::optional<QString> error = Export(name))
        ErrorBox(*error);
}

std::optional<QString> THistoryForm::Export(const QString &FileName) const {
    // Every row goes out, whatever is selected. The file is opened without the Text flag, so the
    // CR LF line ends of HistoryCsv reach it unchanged.
    const QByteArray bytes = HistoryCsv(m_model.Rows()).toUtf8();
    QSaveFile file(FileName);
    // A file that already has this name is replaced only when commit succeeds, so a failed export
    // leaves it as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return tr("The history could not be exported to %1: %2")
            .arg(QDir::toNativeSeparators(FileName), reason);
    }
    return std::nullopt;
}

void THistoryForm::ClearClick() {
    // Nothing is updated here: the model's RowsChanged brings FollowRows, which disables the
    // buttons that need rows.
    if (ConfirmBox(tr("Clear the history? Every answer in it will be gone.")))
        m_model.Clear();
}

bool THistoryForm::eventFilter(QObject *Watched, QEvent *Event) {
    // Enter on a row puts it back on the sheet; the table would otherwise hand it on to the
    // window, which has no default button to give it to.
    if (Watched == List && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(Event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad. Modifiers are not looked
        // at, so Shift with Enter does the same.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunCommand([this] { RestoreClick(); });
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}
