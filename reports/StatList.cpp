/*
 * Shows calculated tables in one modal window and lets the user search, copy or print them. Two
 * kinds of data run through it: coefficient and factorial lists are finished "K|value" strings,
 * while a distribution table stays numeric and becomes text cell by cell. A Show function computes
 * the data first, then fills the form through SetTable or SetDistributionTable before exec. The
 * model feeds the view, the clipboard and the printer alike, so all of them work from the same
 * rows. The form's ListKind and the model's own flag both record which kind is loaded, and they
 * must agree.
 */
#include "StatList.h"

#include "StatPrint.h"
#include "VKMColours.h"
#include "VKMConvert.h"
#include "VKMEdit.h"
#include "VKMHelp.h"
#include "VKMMessages.h"
#include "VKMRPPreview.h"
#include "VKMScale.h"
#include "VKMScreen.h"
#include "VKMStatistics.h"
#include "VKMWait.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>

#include <algorithm>
#include <numeric>

namespace {

// The distribution table's window: wider for its four columns, the find field above the table.
constexpr int DistWidth = 460;
constexpr int DistTableTop = 36;
constexpr int ListHeight = 324;
// 36 + 324 + 37 = 397. The last 37 hold the button row: a gap of 7, the 25 of a button, and 5
// below it.
constexpr int DistHeight = DistTableTop + ListHeight + 37;

// The first column of a printed distribution table, in inches; the others share the rest.
constexpr double PrintedFirstColumn = 1.2;
constexpr double PrintedCellMargin = 0.05;

// K is written as a plain integer, so the first delimiter in the text is the one placed here. The
// model and RowsAsTabText both split there.
QString Row(int K, Extended Value) {
    return IntToText(K) + ListDelimiter + FloatToShownText(Value, 0);
}

// Names the kind of table for the N prompt and the print run, without N or parameters. lkQuantiles
// leaves the switch so that the function ends in a return whatever value ListKind is cast from.
QString ListTitle(TListKind Kind) {
    switch (Kind) {
    case lkCoefficients:
        return TStatListForm::tr("Binomial Coefficients");
    case lkFactorials:
        return TStatListForm::tr("Factorials");
    case lkDistribution:
        return TStatListForm::tr("Distribution Table");
    case lkQuantiles:
        break;
    }
    return TStatListForm::tr("Quantile Table");
}

// Meant for the two N lists only: any kind other than lkCoefficients gets the factorial wording.
// Distribution tables take their caption from DistCaption.
QString ListCaption(TListKind Kind, int N) {
    return (Kind == lkCoefficients ? TStatListForm::tr("Binomial Coefficients for N = ")
                                   : TStatListForm::tr("Factorials up to N = ")) +
           IntToText(N);
}

void ShowList(TReportSystem &RepSys, TListKind Kind, int N, QWidget *Parent) {
    QStringList rows;
    {
        // The inner block ends the wait before the form opens; without it the wait would last as
        // long as the modal exec.
        TWaitScope wait;
        rows = Kind == lkCoefficients ? CoefficientRows(N) : FactorialRows(N);
    }
    TStatListForm form(RepSys, Parent);
    form.SetTable(Kind, N, rows);
    form.exec();
}

void AskList(TReportSystem &RepSys, TListKind Kind, QWidget *Parent) {
    int n = 0;
    if (!InputInteger(ListTitle(Kind), TStatListForm::tr("Up to N = "), n, ListsHelpContext))
        return;
    // Both ends are accepted: N = 0 gives a single row, N = 1547 the longest list. The warning
    // spells the limit out as text, so it has to change together with MaxListN.
    if (n < 0 || n > MaxListN) {
        WarningBox(TStatListForm::tr("ZEVIRA can only handles values between 0 and 1547"));
        return;
    }
    ShowList(RepSys, Kind, n, Parent);
}

// Starts a page: frame, column tabs, then the boxed heading row. The tabs set here also serve the
// table rows that PrintDistTable prints afterwards, so it must run before any row of a page.
void PrintDistHeadings(TReportCanvas &Report, const QString &Title, const QStringList &Headings) {
    PrintPageFrame(Report, Title);
    // The columns after the first share what is left equally. If 7.2 inches remain between the
    // margins, four headings give (7.2 - 1.2) / 3 = 2 inches each, three give 3. At least two
    // headings are needed, or the division is by zero.
    const double rest = (Report.PageWidth() - SideMargins - PrintedFirstColumn) /
                        static_cast<double>(Headings.size() - 1);
    Report.SetTab(LeftMargin, pjLeft, PrintedFirstColumn, PrintedCellMargin, blAll, 0);
    for (int column = 1; column < Headings.size(); ++column)
        Report.SetTab(TReportCanvas::AfterPrevious, pjLeft, rest, PrintedCellMargin, blAll, 0);
    Report.SetBold(true);
    for (const QString &heading : Headings)
        Report.PrintTab(heading);
    Report.NewLine();
    // Bold goes off again here because the table rows follow without setting a style of their own.
    Report.SetBold(false);
}

} // namespace

// N = 4 gives five rows, K = 0 to 4, with C(4, 2) = 6 in the third. A negative N gives an empty
// list: the loop does not run, and std::max keeps the reserved size from going below zero.
QStringList CoefficientRows(int N) {
    QStringList rows;
    rows.reserve(std::max(N + 1, 0));
    for (int k = 0; k <= N; ++k)
        rows.append(Row(k, BinomialCoeff(N, k)));
    return rows;
}

QStringList FactorialRows(int N) {
    QStringList rows;
    rows.reserve(std::max(N + 1, 0));
    for (int k = 0; k <= N; ++k)
        rows.append(Row(k, Factorial(k)));
    return rows;
}

QString RowsAsTabText(const QStringList &Rows) {
    QString text;
    for (const QString &row : Rows) {
        // The delimiter is replaced in a copy, since the rows passed in may be the model's own
        // list.
        QString line = row;
        const int delimiter = line.indexOf(ListDelimiter);
        if (delimiter >= 0)
            line[delimiter] = QLatin1Char('\t');
        text += line + QLatin1Char('\n');
    }
    return text;
}

// The reset calls must enclose the change: the view then drops its old indexes and selection and
// asks for the row and column counts again. m_table is left as it was, because the flag keeps it
// from being read.
void TStatListModel::SetRows(const QStringList &Rows) {
    beginResetModel();
    m_rows = Rows;
    m_distribution = false;
    endResetModel();
}

// Takes the table by value and moves it in, so a caller that passes an rvalue hands over long
// value vectors without copying them.
void TStatListModel::SetDistTable(TDistTable Table, int Decimals) {
    beginResetModel();
    m_rows.clear();
    m_table = std::move(Table);
    m_decimals = Decimals;
    m_distribution = true;
    endResetModel();
}

int TStatListModel::rowCount(const QModelIndex &Parent) const {
    // A flat table has no child rows, so a valid parent has to report none.
    if (Parent.isValid())
        return 0;
    return m_distribution ? m_table.RowCount() : int(m_rows.size());
}

int TStatListModel::columnCount(const QModelIndex &Parent) const {
    if (Parent.isValid())
        return 0;
    return m_distribution ? m_table.ColumnCount() : 2;
}

QVariant TStatListModel::data(const QModelIndex &Index, int Role) const {
    if (Role != Qt::DisplayRole || !Index.isValid() || Index.row() >= rowCount())
        return QVariant();
    if (m_distribution)
        return DistCellText(m_table, Index.row(), Index.column(), m_decimals);
    const QString &row = m_rows.at(Index.row());
    const int delimiter = row.indexOf(ListDelimiter);
    // "5|120" has its delimiter at 1: left(1) gives "5" and mid(2) gives "120". A row without a
    // delimiter shows whole in the first column and leaves the second empty.
    if (delimiter < 0)
        return Index.column() == 0 ? row : QString();
    return Index.column() == 0 ? row.left(delimiter) : row.mid(delimiter + 1);
}

QVariant TStatListModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    if (Role != Qt::DisplayRole || Orientation != Qt::Horizontal)
        return QVariant();
    if (m_distribution)
        return DistHeadings(m_table).value(Section);
    return Section == 0 ? QStringLiteral("N") : TStatListForm::tr("Value");
}

TStatListForm::TStatListForm(TReportSystem &RepSys, QWidget *Parent)
    : QDialog(Parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_repSys(RepSys) {
    setObjectName(QStringLiteral("StatListForm"));
    // Sizes and positions in this constructor are unscaled; ScaleWindow enlarges them at the end.
    setFixedSize(315, 361);

    LB = new QTableView(this);
    LB->setObjectName(QStringLiteral("LB"));
    LB->setGeometry(0, 0, 315, 324);
    LB->setModel(&m_model);
    QFont small = LB->font();
    small.setPointSize(8);
    LB->setFont(small);
    LB->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LB->setSelectionBehavior(QAbstractItemView::SelectRows);
    LB->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LB->setWordWrap(false);
    LB->setShowGrid(true);
    LB->setGridStyle(Qt::SolidLine);
    LB->setStyleSheet(
        QStringLiteral("QTableView { gridline-color: %1; }").arg(ToQColor(clGrayText).name()));
    LB->verticalHeader()->hide();
    LB->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    LB->verticalHeader()->setDefaultSectionSize(QFontMetrics(small).height() + 4);
    QHeaderView *header = LB->horizontalHeader();
    header->setFont(small);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->resizeSection(0, 64);
    header->resizeSection(1, 247);
    header->setStretchLastSection(true);

    auto *copy = new QAction(TStatListForm::tr("&Copy"), LB);
    copy->setObjectName(QStringLiteral("CopyItem"));
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the table itself has the focus, so Ctrl+C in the find field
    // still copies the field's text.
    copy->setShortcutContext(Qt::WidgetShortcut);
    ConnectCommand(copy, &QAction::triggered, this, &TStatListForm::CopySelected);
    auto *copyAll = new QAction(TStatListForm::tr("Copy &All"), LB);
    copyAll->setObjectName(QStringLiteral("CopyAllItem"));
    ConnectCommand(copyAll, &QAction::triggered, this, &TStatListForm::CopyAll);
    LB->addAction(copy);
    LB->addAction(copyAll);
    LB->setContextMenuPolicy(Qt::ActionsContextMenu);

    PrintBtn = new QPushButton(TStatListForm::tr("Print"), this);
    PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
    PrintBtn->setGeometry(8, 331, 75, 25);
    // Without this, Print would become the default button on taking the focus, and Enter would
    // print instead of pressing OK.
    PrintBtn->setAutoDefault(false);
    ConnectCommand(PrintBtn, &QPushButton::clicked, this, &TStatListForm::PrintBtnClick);
    DisableWhileRunning(m_repSys, PrintBtn);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(235, 331, 75, 25);
    OKBtn->setDefault(true);
    ConnectCommand(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    FindLabel = new QLabel(TStatListForm::tr("Find k for P:"), this);
    FindLabel->setObjectName(QStringLiteral("FindLabel"));
    FindLabel->setGeometry(8, 10, 76, 17);
    FindEdit = new QLineEdit(this);
    FindEdit->setObjectName(QStringLiteral("FindEdit"));
    FindEdit->setGeometry(86, 7, 110, 22);
    FindEdit->installEventFilter(this);
    FindLabel->setBuddy(FindEdit);
    ConnectCommand(FindEdit, &QLineEdit::textChanged, this, &TStatListForm::FindEditChange);
    FoundLabel = new QLabel(this);
    FoundLabel->setObjectName(QStringLiteral("FoundLabel"));
    FoundLabel->setGeometry(204, 10, DistWidth - 212, 17);
    // The find widgets exist for every kind of list but stay hidden until SetDistributionTable
    // shows them.
    for (QWidget *widget : {static_cast<QWidget *>(FindLabel), static_cast<QWidget *>(FindEdit),
                            static_cast<QWidget *>(FoundLabel)})
        widget->hide();
    setTabOrder(FindEdit, LB);

    m_help = new QAction(TStatListForm::tr("Help"), this);
    m_help->setObjectName(QStringLiteral("HelpItem"));
    m_help->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(m_help);
    ConnectCommand(m_help, &QAction::triggered, this, &TStatListForm::HelpBtnClick);

    // Has to follow the creation of the child widgets, so that they are scaled with the window;
    // centring then uses the final size.
    ScaleWindow(*this);
    CentreOnScreen(*this);
}

void TStatListForm::SetTable(TListKind Kind, int N, const QStringList &Rows) {
    setWindowTitle(ListCaption(Kind, N));
    LB->setAccessibleName(windowTitle());
    QPalette palette = LB->palette();
    palette.setColor(QPalette::Base, ToQColor(EditReadOnlyColour));
    LB->setPalette(palette);
    m_model.SetRows(Rows);
    // Printing, copying and help choose their path by ListKind, so it must change together with
    // the model's contents.
    ListKind = Kind;
}

void TStatListForm::SetDistributionTable(TDistTable Table, int Decimals) {
    // Whatever is needed from Table is read before the move into the model below; afterwards its
    // vectors can no longer be relied on.
    const bool discrete = Table.Discrete();
    ListKind = discrete ? lkDistribution : lkQuantiles;
    setWindowTitle(DistCaption(Table.Parameters));
    LB->setAccessibleName(windowTitle());
    QPalette palette = LB->palette();
    palette.setColor(QPalette::Base, ToQColor(EditReadOnlyColour));
    LB->setPalette(palette);
    m_model.SetDistTable(std::move(Table), Decimals);

    // The table's own places, grown as the rest of the window was.
    const double scale = AppliedScale(*this);
    setFixedSize(ScaledSize(QSize(DistWidth, DistHeight), scale));
    LB->setGeometry(ScaledRect(QRect(0, DistTableTop, DistWidth, ListHeight), scale));
    QHeaderView *header = LB->horizontalHeader();
    // A discrete table takes 80 + 3 * 120 = 440 of the 460 units, a quantile table 80 + 2 * 120 =
    // 320. The stretched last column fills the rest.
    header->resizeSection(0, ScaledLength(80, scale));
    for (int column = 1; column < m_model.columnCount(); ++column)
        header->resizeSection(column, ScaledLength(120, scale));
    PrintBtn->move(ScaledPoint(QPoint(8, DistTableTop + ListHeight + 7), scale));
    OKBtn->move(ScaledPoint(QPoint(DistWidth - 83, DistTableTop + ListHeight + 7), scale));
    FindLabel->setText(discrete ? TStatListForm::tr("Find k for P:")
                                : TStatListForm::tr("Find x for P:"));
    // A translated caption may be longer than the place drawn for it: the field and its note
    // then move to the right by the difference.
    const QRect label = ScaledRect(QRect(8, 10, 76, 17), scale);
    // At scale 1, a caption needing 100 where 76 are drawn gives a shift of 24: the field starts
    // at 110 instead of 86 and the note at 228 instead of 204. Only the note's left edge moves, so
    // it gets narrower and stays inside the window. A shorter caption gives 0.
    const int shift = std::max(0, FindLabel->sizeHint().width() - label.width());
    FindLabel->setGeometry(label.adjusted(0, 0, shift, 0));
    FindEdit->setGeometry(ScaledRect(QRect(86, 7, 110, 22), scale).translated(shift, 0));
    FoundLabel->setGeometry(
        ScaledRect(QRect(204, 10, DistWidth - 212, 17), scale).adjusted(shift, 0, 0, 0));
    for (QWidget *widget : {static_cast<QWidget *>(FindLabel), static_cast<QWidget *>(FindEdit),
                            static_cast<QWidget *>(FoundLabel)})
        widget->show();
    FindEdit->clear();
    // Cleared separately, because clearing a field that is already empty sends no textChanged and
    // FindEditChange would not run.
    FoundLabel->clear();
    FindEdit->setFocus();
    CentreOnScreen(*this);
}

void TStatListForm::FindEditChange(const QString &Text) {
    const TFound found = FindProbability(m_model.DistTable(), Text, m_model.Decimals());
    FoundLabel->setText(found.Note);
    QItemSelectionModel *selection = LB->selectionModel();
    // No row does not mean no answer: the note may still give a k outside the table. The old
    // selection is removed so that it cannot pass for the result.
    if (found.Row < 0) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = m_model.index(found.Row, 0);
    // Selects the whole row in place of any earlier selection, so Copy then takes exactly the row
    // found.
    selection->setCurrentIndex(index,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    LB->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void TStatListForm::HelpBtnClick() {
    ShowHelpContext(IsDistribution() ? DistTableHelpContext : ListsHelpContext);
}

bool TStatListForm::eventFilter(QObject *Watched, QEvent *Event) {
    // Enter in the find field goes on to the row it found instead of closing the window: the
    // field finds as it is typed in, and Enter is what ends typing.
    if (Watched == FindEdit && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(Event)->key();
        // Return is the main key and Enter the one on the keypad. Returning true stops the event
        // here; otherwise it would reach the dialog and press the default OK.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            LB->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void TStatListForm::PrintBtnClick() {
    // The run's windows belong to this one: it is modal, and would block any other window.
    const QPointer<QWidget> previous = m_repSys.Owner;
    m_repSys.Owner = this;
    // Puts the former owner back on every way out, an exception included. Since previous is a
    // QPointer, it turns null if that widget is destroyed during the run.
    const auto restore = qScopeGuard([&] { m_repSys.Owner = previous; });
    RunReport(m_repSys, ListTitle(TListKind(ListKind)),
              [this](TReportCanvas &Report) { rPrintList(Report); });
}

void TStatListForm::rPrintList(TReportCanvas &Report) {
    // The page frame cuts the title to the length a page can carry.
    if (IsDistribution())
        PrintDistTable(Report, m_model.DistTable(), m_model.Decimals(), windowTitle());
    else if (ListKind == lkCoefficients)
        PrintCoefficientList(Report, m_model.Rows(), windowTitle());
    else
        PrintFactorialList(Report, m_model.Rows(), windowTitle());
}

void TStatListForm::CopySelected() {
    // The selection model lists rows in no promised order, so they are sorted: picking row 7 and
    // then row 3 copies 3 before 7.
    QModelIndexList selected = LB->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    if (IsDistribution()) {
        if (selected.isEmpty()) {
            CopyAll();
            return;
        }
        QVector<int> rows;
        for (const QModelIndex &index : selected)
            rows.append(index.row());
        QGuiApplication::clipboard()->setText(
            DistTabText(m_model.DistTable(), rows, m_model.Decimals()));
        return;
    }
    QStringList rows;
    for (const QModelIndex &index : selected)
        rows.append(m_model.Rows().at(index.row()));
    // With nothing selected in a coefficient or factorial list, the clipboard keeps what it held.
    if (!rows.isEmpty())
        QGuiApplication::clipboard()->setText(RowsAsTabText(rows));
}

void TStatListForm::CopyAll() {
    if (IsDistribution()) {
        QVector<int> rows(m_model.rowCount());
        // Numbers the rows 0 to rowCount() - 1, since DistTabText expects the rows it should
        // write.
        std::iota(rows.begin(), rows.end(), 0);
        QGuiApplication::clipboard()->setText(
            DistTabText(m_model.DistTable(), rows, m_model.Decimals()));
        return;
    }
    QGuiApplication::clipboard()->setText(RowsAsTabText(m_model.Rows()));
}

void TStatListForm::changeEvent(QEvent *Event) {
    QDialog::changeEvent(Event);
    // Restoring the window sends the same event, so the state is tested as well.
    if (Event->type() == QEvent::WindowStateChange && isMinimized())
        MinimizeApplication();
}

void PrintDistTable(TReportCanvas &Report, const TDistTable &Table, int Decimals,
                    const QString &Title) {
    const QStringList headings = DistHeadings(Table);
    PrintDistHeadings(Report, Title, headings);
    for (int row = 0; row < Table.RowCount(); ++row) {
        // Tested before a row is printed, not after, so a table that just fills a page is not
        // followed by one with headings alone. A table without rows still prints its headings.
        if (Report.LinesLeft() < 2) {
            Report.NewPage();
            PrintDistHeadings(Report, Title, headings);
        }
        for (int column = 0; column < Table.ColumnCount(); ++column)
            Report.PrintTab(DistCellText(Table, row, column, Decimals));
        Report.NewLine();
    }
}

void ShowCoefficientList(TReportSystem &RepSys, int N, QWidget *Parent) {
    ShowList(RepSys, lkCoefficients, N, Parent);
}

void ShowFactorialList(TReportSystem &RepSys, int N, QWidget *Parent) {
    ShowList(RepSys, lkFactorials, N, Parent);
}

void AskCoefficientList(TReportSystem &RepSys, QWidget *Parent) {
    AskList(RepSys, lkCoefficients, Parent);
}

void AskFactorialList(TReportSystem &RepSys, QWidget *Parent) {
    AskList(RepSys, lkFactorials, Parent);
}

void ShowDistributionTable(TReportSystem &RepSys, const TDistParameters &Parameters, int Decimals,
                           QWidget *Parent) {
    TDistTable table;
    {
        TWaitScope wait;
        table = MakeDistTable(Parameters);
    }
    // Checked after the wait has ended, so a message box does not appear behind it. Only dtOk goes
    // on to the form, whose search relies on a filled table.
    switch (table.Status) {
    case dtInvalid:
        ErrorBox(table.Error);
        return;
    case dtTooWide:
        WarningBox(TooWideText());
        return;
    case dtOk:
        break;
    }
    TStatListForm form(RepSys, Parent);
    form.SetDistributionTable(std::move(table), Decimals);
    form.exec();
}
