#include "StatList.h"

#include "StatPrint.h"
#include "VKMColours.h"
#include "VKMConvert.h"
#include "VKMEdit.h"
#include "VKMMessages.h"
#include "VKMRPPreview.h"
#include "VKMScreen.h"
#include "VKMStatistics.h"
#include "VKMWait.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>

#include <algorithm>

namespace {

QString Row(int K, Extended Value) {
    return IntToText(K) + ListDelimiter + FloatToFixedText(Value, 0);
}

QString ListTitle(TListKind Kind) {
    return Kind == lkCoefficients ? QStringLiteral("Binomial Coefficients")
                                  : QStringLiteral("Factorials");
}

QString ListCaption(TListKind Kind, int N) {
    return (Kind == lkCoefficients ? QStringLiteral("Binomial Coefficients for N = ")
                                   : QStringLiteral("Factorials up to N = ")) +
           IntToText(N);
}

void ShowList(TReportSystem &RepSys, TListKind Kind, int N, QWidget *Parent) {
    QStringList rows;
    {
        TWaitScope wait;
        rows = Kind == lkCoefficients ? CoefficientRows(N) : FactorialRows(N);
    }
    TStatListForm form(RepSys, Parent);
    form.SetTable(Kind, N, rows);
    form.exec();
}

void AskList(TReportSystem &RepSys, TListKind Kind, QWidget *Parent) {
    int n = 0;
    if (!InputInteger(ListTitle(Kind), QStringLiteral("Up to N = "), n))
        return;
    if (n < 0 || n > MaxListN) {
        WarningBox(QStringLiteral("ZEVIRA can only handles values between 0 and 1547"));
        return;
    }
    ShowList(RepSys, Kind, n, Parent);
}

} // namespace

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
        QString line = row;
        const int delimiter = line.indexOf(ListDelimiter);
        if (delimiter >= 0)
            line[delimiter] = QLatin1Char('\t');
        text += line + QLatin1Char('\n');
    }
    return text;
}

void TStatListModel::SetRows(const QStringList &Rows) {
    beginResetModel();
    m_rows = Rows;
    endResetModel();
}

int TStatListModel::rowCount(const QModelIndex &Parent) const {
    return Parent.isValid() ? 0 : int(m_rows.size());
}

int TStatListModel::columnCount(const QModelIndex &Parent) const {
    return Parent.isValid() ? 0 : 2;
}

QVariant TStatListModel::data(const QModelIndex &Index, int Role) const {
    if (Role != Qt::DisplayRole || !Index.isValid() || Index.row() >= m_rows.size())
        return QVariant();
    const QString &row = m_rows.at(Index.row());
    const int delimiter = row.indexOf(ListDelimiter);
    if (delimiter < 0)
        return Index.column() == 0 ? row : QString();
    return Index.column() == 0 ? row.left(delimiter) : row.mid(delimiter + 1);
}

QVariant TStatListModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    if (Role != Qt::DisplayRole || Orientation != Qt::Horizontal)
        return QVariant();
    return Section == 0 ? QStringLiteral("N") : QStringLiteral("Value");
}

TStatListForm::TStatListForm(TReportSystem &RepSys, QWidget *Parent)
    : QDialog(Parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_repSys(RepSys) {
    setObjectName(QStringLiteral("StatListForm"));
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

    auto *copy = new QAction(QStringLiteral("&Copy"), LB);
    copy->setObjectName(QStringLiteral("CopyItem"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    ConnectCommand(copy, &QAction::triggered, this, &TStatListForm::CopySelected);
    auto *copyAll = new QAction(QStringLiteral("Copy &All"), LB);
    copyAll->setObjectName(QStringLiteral("CopyAllItem"));
    ConnectCommand(copyAll, &QAction::triggered, this, &TStatListForm::CopyAll);
    LB->addAction(copy);
    LB->addAction(copyAll);
    LB->setContextMenuPolicy(Qt::ActionsContextMenu);

    PrintBtn = new QPushButton(QStringLiteral("Print"), this);
    PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
    PrintBtn->setGeometry(8, 331, 75, 25);
    PrintBtn->setAutoDefault(false);
    ConnectCommand(PrintBtn, &QPushButton::clicked, this, &TStatListForm::PrintBtnClick);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(235, 331, 75, 25);
    OKBtn->setDefault(true);
    ConnectCommand(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    CentreOnScreen(*this);
}

void TStatListForm::SetTable(TListKind Kind, int N, const QStringList &Rows) {
    setWindowTitle(ListCaption(Kind, N));
    QPalette palette = LB->palette();
    palette.setColor(QPalette::Base, ToQColor(EditReadOnlyColour));
    LB->setPalette(palette);
    m_model.SetRows(Rows);
    ListKind = Kind;
}

void TStatListForm::PrintBtnClick() {
    // The run's windows belong to this one: it is modal, and would block any other window.
    const QPointer<QWidget> previous = m_repSys.Owner;
    m_repSys.Owner = this;
    const auto restore = qScopeGuard([&] { m_repSys.Owner = previous; });
    RunReport(m_repSys, ListTitle(TListKind(ListKind)),
              [this](TReportCanvas &Report) { rPrintList(Report); });
}

void TStatListForm::rPrintList(TReportCanvas &Report) {
    // The page frame cuts the title to the length a page can carry.
    if (ListKind == lkCoefficients)
        PrintCoefficientList(Report, m_model.Rows(), windowTitle());
    else
        PrintFactorialList(Report, m_model.Rows(), windowTitle());
}

void TStatListForm::CopySelected() {
    QModelIndexList selected = LB->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList rows;
    for (const QModelIndex &index : selected)
        rows.append(m_model.Rows().at(index.row()));
    if (!rows.isEmpty())
        QGuiApplication::clipboard()->setText(RowsAsTabText(rows));
}

void TStatListForm::CopyAll() {
    QGuiApplication::clipboard()->setText(RowsAsTabText(m_model.Rows()));
}

void TStatListForm::changeEvent(QEvent *Event) {
    QDialog::changeEvent(Event);
    if (Event->type() == QEvent::WindowStateChange && isMinimized())
        MinimizeApplication();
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
