/*
 * Turns answered probability questions into text and keeps them, newest first, in a table model
 * with a capped number of rows. The helpers build a question from its range type, its bounds and
 * the texts shown in its fields; HistoryCell, HistoryLine and HistoryCsv combine those pieces for
 * the table, for plain text and for export. Shown text prefers what the fields displayed, while
 * the export writes values at full precision, which ReadFullNumber can read back. In a bound
 * question the A value holds the probability and the B value the fixed end, so the helpers check
 * Bound before they name or place either one.
 */
#include "PDFHistory.h"

#include "VKMSymbols.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace {

// The comparisons a range is written with.
enum TSign { sgEq, sgLt, sgLe, sgGt, sgGe };

struct TRangeShape {
    TRangeClass Class;
    TSign First;
    // One-bound shapes repeat First here, and RangeText doesn't read it for them.
    TSign Second; // with two bounds
};

// Splits a range type into the kind of interval and its signs. The side a sign belongs on depends
// on the class: for rcBetween, First stands between A and X, so rtLtLe reads A < X ≤ B; for
// rcOutside, X is on the left both times, so rtOutLtGe reads X < A or X ≥ B.
TRangeShape ShapeOf(TRangeType Range) {
    switch (Range) {
    case rtEq:
        return {rcPoint, sgEq, sgEq};
    case rtLt:
        return {rcBelow, sgLt, sgLt};
    case rtLe:
        return {rcBelow, sgLe, sgLe};
    case rtGt:
        return {rcAbove, sgGt, sgGt};
    case rtGe:
        return {rcAbove, sgGe, sgGe};
    case rtLtLt:
        return {rcBetween, sgLt, sgLt};
    case rtLtLe:
        return {rcBetween, sgLt, sgLe};
    case rtLeLt:
        return {rcBetween, sgLe, sgLt};
    case rtLeLe:
        return {rcBetween, sgLe, sgLe};
    case rtOutLtGt:
        return {rcOutside, sgLt, sgGt};
    case rtOutLtGe:
        return {rcOutside, sgLt, sgGe};
    case rtOutLeGt:
        return {rcOutside, sgLe, sgGt};
    case rtOutLeGe:
        break;
    }
    return {rcOutside, sgLe, sgGe};
}

// Shown: "≤" between blanks; for the command line: "<=" without them.
QString SignText(TSign Sign, bool Shown) {
    switch (Sign) {
    case sgEq:
        return QStringLiteral("=");
    case sgLt:
        return QStringLiteral("<");
    case sgLe:
        return Shown ? QString(MathSign::LessOrEqual) : QStringLiteral("<=");
    case sgGt:
        return QStringLiteral(">");
    case sgGe:
        break;
    }
    return Shown ? QString(MathSign::GreaterOrEqual) : QStringLiteral(">=");
}

// "P(X ≤ 5)", "P(2 < X ≤ B)", "P(X < 1 or X ≥ 3)"; for the command line "P(X<=5)", "P(X<1|X>=3)".
QString RangeText(TRangeType Range, const QString &A, const QString &B, bool Shown) {
    const TRangeShape shape = ShapeOf(Range);
    const QString space = Shown ? QStringLiteral(" ") : QString();
    // The result can serve as the left operand of another call, which is how a chain with two
    // signs is made.
    const auto compare = [&](const QString &left, TSign sign, const QString &right) {
        return left + space + SignText(sign, Shown) + space + right;
    };
    const QString x = QStringLiteral("X");
    QString inside;
    switch (shape.Class) {
    case rcPoint:
    case rcBelow:
    case rcAbove:
        inside = compare(x, shape.First, A);
        break;
    case rcBetween:
        // With A = 2 and rtLtLe, the inner call gives "2 < X" and the outer one extends it to "2 <
        // X ≤ B".
        inside = compare(compare(A, shape.First, x), shape.Second, B);
        break;
    case rcOutside:
        inside = compare(x, shape.First, A) +
                 (Shown ? QLatin1Char(' ') + THistoryModel::tr("or") + QLatin1Char(' ')
                        : QStringLiteral("|")) +
                 compare(x, shape.Second, B);
        break;
    }
    return QStringLiteral("P(") + inside + QLatin1Char(')');
}

// The end a bound question solves for, by its field's letter.
QString UnknownEnd(const TSheetQuestion &Question) {
    // With one bound the unknown is A whatever FixEnd holds, so NeedsB has to be tested too.
    return NeedsB(Question.Range) && Question.FixEnd == feFixA ? QStringLiteral("B")
                                                               : QStringLiteral("A");
}

// The fixed end of a two-bound bound question, whose value the B field holds.
QString FixedEnd(const TSheetQuestion &Question) {
    // Has a meaning only where NeedsB holds for the range; BoundFields tests that before it asks
    // for the B field's name.
    return Question.FixEnd == feFixA ? QStringLiteral("A") : QStringLiteral("B");
}

// The text the field showed wins, so a row reads as the user saw it; the value at full precision
// stands in when no text was kept.
QString ShownText(const TShownField &Field, Extended Value) {
    return Field.Text.isEmpty() ? FullNumberText(Value) : Field.Text;
}

// "p = 1/6 = 0.1666667" where an expression was typed, otherwise "p = 0.1666667".
QString Assignment(const QString &Name, const TShownField &Field, Extended Value) {
    QString text = Name + QStringLiteral(" = ");
    if (!Field.Expression.isEmpty())
        text += Field.Expression + QStringLiteral(" = ");
    return text + ShownText(Field, Value);
}

// The names of the A and B fields in a question: their letters, or for a bound question the
// probability and the fixed end.
QString FieldNameA(const TSheetQuestion &Question) {
    return Question.Bound ? QStringLiteral("P") : QStringLiteral("A");
}
QString FieldNameB(const TSheetQuestion &Question) {
    return Question.Bound ? FixedEnd(Question) : QStringLiteral("B");
}

// The bound fields the question reads, as (name, field).
std::vector<std::pair<QString, const TShownField *>> BoundFields(const TShownQuestion &Shown) {
    const TSheetQuestion &q = Shown.Question;
    // The pointers lead into Shown, so it must outlive the returned list. Callers pass a member of
    // a row they hold by reference, not a temporary.
    std::vector<std::pair<QString, const TShownField *>> fields = {{FieldNameA(q), &Shown.A}};
    if (NeedsB(q.Range))
        fields.emplace_back(FieldNameB(q), &Shown.B);
    return fields;
}

// Writes the question without its answer. For a bound question the unknown end stays a letter:
// with rtLtLe, A fixed at 2 and probability 0.9, the ends become "2" and "B", giving "P(2 < X ≤
// B)", then the text of BoundRelation, then "0.9".
QString QuestionOnly(const THistoryRow &Row) {
    const TSheetQuestion &q = Row.Shown.Question;
    const QString a = ShownText(Row.Shown.A, q.A);
    const QString b = ShownText(Row.Shown.B, q.B);
    if (!q.Bound)
        return RangeText(q.Range, a, b, true);
    QString ends[2] = {QStringLiteral("A"), QStringLiteral("B")};
    // A one-bound question has no fixed end, so both letters stay and RangeText uses the first.
    if (NeedsB(q.Range))
        ends[q.FixEnd == feFixA ? 0 : 1] = b;
    return RangeText(q.Range, ends[0], ends[1], true) + BoundRelation(q) + a;
}

// ", A = 2+3" for the bounds typed as expressions; empty where none was.
QString ExpressionNote(const THistoryRow &Row) {
    QString note;
    for (const auto &[name, field] : BoundFields(Row.Shown))
        if (!field->Expression.isEmpty())
            note += QStringLiteral(", ") + name + QStringLiteral(" = ") + field->Expression;
    return note;
}

QString AnswerOnly(const THistoryRow &Row) {
    return Row.Shown.Answer.isEmpty() ? FullNumberText(Row.Answer) : Row.Shown.Answer;
}

QString TimeText(const QDateTime &Time) {
    return Time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString Caption(const THistoryRow &Row) {
    // A negative entry means the question has no entry on the sheet; the distribution's own name
    // is used then, and the number must not reach the index cast.
    const int entry = EntryOf(Row.Shown.Question);
    return entry < 0 ? QString::fromLatin1(RowOf(Row.Shown.Question).Name)
                     : EntryCaption(SheetEntries()[std::size_t(entry)]);
}

QString ModeText(const THistoryRow &Row) {
    return Row.Classic ? THistoryModel::tr("Classic formulas") : THistoryModel::tr("Exact values");
}

// RFC 4180: a field with a comma, a quote or a line break in quotes, its quotes doubled.
QString CsvField(const QString &Text) {
    if (!Text.contains(QLatin1Char(',')) && !Text.contains(QLatin1Char('"')) &&
        !Text.contains(QLatin1Char('\n')) && !Text.contains(QLatin1Char('\r')))
        return Text;
    QString quoted = Text;
    // The inner quotes are doubled before the outer ones are added, otherwise the outer pair would
    // be doubled as well: say "hi" becomes "say ""hi""".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvLine(const QStringList &Fields) {
    QStringList quoted;
    for (const QString &field : Fields)
        quoted.append(CsvField(field));
    // The last line also ends in a line break, so lines can simply be appended to one another.
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

// Builds the values of one export line. Their order must match the header list in HistoryCsv, so a
// column added or moved here has to change there too.
QStringList CsvFields(const THistoryRow &Row) {
    const TSheetQuestion &q = Row.Shown.Question;
    const TDistribution &dist = RowOf(q);
    QStringList parameters;
    QStringList expressions;
    // Both limits count: a distribution may use fewer parameters than the question has room for,
    // and the index must stay inside both lists.
    for (std::size_t i = 0; i < dist.Parameters.size() && i < q.Params.size(); ++i) {
        const QString name = QString::fromUtf8(dist.Parameters[i].Name);
        parameters.append(name + QLatin1Char('=') + FullNumberText(q.Params[i]));
        if (!Row.Shown.Params[i].Expression.isEmpty())
            expressions.append(name + QLatin1Char('=') + Row.Shown.Params[i].Expression);
    }
    for (const auto &[name, field] : BoundFields(Row.Shown))
        if (!field->Expression.isEmpty())
            expressions.append(name + QLatin1Char('=') + field->Expression);

    QString a;
    QString b;
    QString probability;
    QString question;
    const bool two = NeedsB(q.Range);
    if (!q.Bound) {
        a = FullNumberText(q.A);
        if (two)
            b = FullNumberText(q.B);
        question = RangeText(q.Range, a, b, false);
    } else {
        probability = FullNumberText(q.A);
        // The fixed end goes to the column of its own letter and the solved end's column stays
        // empty. With one bound, both columns stay empty and the solved value is found under
        // "answer".
        if (two)
            (q.FixEnd == feFixA ? a : b) = FullNumberText(q.B);
        const QString unknown = QStringLiteral("x");
        // A small x marks the unknown, apart from the variable X. With rtLeLe, A fixed at 2 and
        // probability 0.5 this gives "P(2<=X<=x)=0.5"; with rtLe it gives "P(X<=x)=0.5".
        question = RangeText(q.Range, a.isEmpty() ? unknown : a, b.isEmpty() ? unknown : b, false) +
                   QLatin1Char('=') + probability;
    }
    const QDateTime local = Row.Time.toLocalTime();
    // Qt's ISO format leaves out the offset for a plain local time. Restating the time with an
    // explicit offset makes it appear, as in "+02:00", so the moment stays unambiguous in another
    // time zone.
    const QString time = local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
    return {time,
            QString::fromUtf8(dist.Name),
            Caption(Row),
            parameters.join(QLatin1Char(' ')),
            question,
            a,
            b,
            probability,
            FullNumberText(Row.Answer),
            AnswerOnly(Row),
            Row.Classic ? QStringLiteral("classic") : QStringLiteral("exact"),
            expressions.join(QStringLiteral("; "))};
}

bool SameField(const TShownField &A, const TShownField &B) {
    return A.Text == B.Text && A.Expression == B.Expression;
}

} // namespace

// Writes the shortest text that reads back as exactly the same value, with a point as decimal sign
// whatever the locale. An empty string means the conversion failed.
QString FullNumberText(Extended Value) {
    // Handled apart so that a sign or payload of the NaN can't alter the text.
    if (std::isnan(Value))
        return QStringLiteral("nan");
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, Value);
    if (written.ec != std::errc())
        return {};
    // std::to_chars adds no terminating zero, so the length has to come from the returned pointer.
    return QString::fromLatin1(buffer, int(written.ptr - buffer));
}

// Counterpart of FullNumberText. The whole text must be one number: blanks around it, a leading
// plus or trailing characters give nullopt.
std::optional<Extended> ReadFullNumber(const QString &Text) {
    const QByteArray bytes = Text.toLatin1();
    if (bytes.isEmpty() || Text.size() != bytes.size())
        return std::nullopt;
    Extended value = 0;
    const char *end = bytes.constData() + bytes.size();
    const std::from_chars_result read = std::from_chars(bytes.constData(), end, value);
    // Tested before the error code, because an out-of-range number also leaves the pointer behind
    // its last character. Thus "0.5x" is refused here, and strtold below sees only complete
    // numbers.
    if (read.ptr != end)
        return std::nullopt;
    if (read.ec == std::errc())
        return value;
    if (read.ec != std::errc::result_out_of_range)
        return std::nullopt;
    // A value too small for full precision (down to the least denormal one) is a number all the
    // same; the C library reads it, correctly rounded, in the notation of the C locale's numbers
    // once the point is the current locale's.
    QByteArray local = bytes;
    // Under a locale with a decimal comma, "1.5e-4940" becomes "1,5e-4940"; with the point left
    // in, strtold would stop there and return 1.
    local.replace('.', std::localeconv()->decimal_point);
    value = std::strtold(local.constData(), nullptr);
    // Out of range covers both directions: a number too large comes back from strtold as infinity
    // and is refused, while a tiny one is finite and passes.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

QString HistoryColumnTitle(THistoryColumn Column) {
    switch (Column) {
    case hcTime:
        return THistoryModel::tr("Time");
    case hcDistribution:
        return THistoryModel::tr("Distribution");
    case hcParameters:
        return THistoryModel::tr("Parameters");
    case hcQuestion:
        return THistoryModel::tr("Question");
    case hcAnswer:
        return THistoryModel::tr("Answer");
    case hcMode:
        break;
    }
    return THistoryModel::tr("Mode");
}

// Gives the text of one table cell. Expressions typed for the bounds follow the question, and the
// answer of a bound question names the end it solves for, as in "B = 7".
QString HistoryCell(const THistoryRow &Row, THistoryColumn Column) {
    const TSheetQuestion &q = Row.Shown.Question;
    switch (Column) {
    case hcTime:
        return TimeText(Row.Time);
    case hcDistribution:
        return Caption(Row);
    case hcParameters: {
        const TDistribution &dist = RowOf(q);
        QStringList parameters;
        for (std::size_t i = 0; i < dist.Parameters.size() && i < q.Params.size(); ++i)
            parameters.append(Assignment(QString::fromUtf8(dist.Parameters[i].Symbol),
                                         Row.Shown.Params[i], q.Params[i]));
        return parameters.join(QStringLiteral(", "));
    }
    case hcQuestion:
        return QuestionOnly(Row) + ExpressionNote(Row);
    case hcAnswer:
        return q.Bound ? UnknownEnd(q) + QStringLiteral(" = ") + AnswerOnly(Row) : AnswerOnly(Row);
    case hcMode:
        break;
    }
    return ModeText(Row);
}

// Joins the cells into one readable line. A direct question ends like "P(X ≤ 5) = 0.9"; a bound
// one already contains its probability, so the answer follows as "for A = 5". Expressions come
// after the answer to keep the equation in one piece.
QString HistoryLine(const THistoryRow &Row) {
    const TSheetQuestion &q = Row.Shown.Question;
    QString line = HistoryCell(Row, hcTime) + QStringLiteral("  ") + Caption(Row) +
                   QLatin1Char(' ') + HistoryCell(Row, hcParameters) + QStringLiteral(": ") +
                   QuestionOnly(Row);
    if (q.Bound)
        line += THistoryModel::tr(" for %1 = %2").arg(UnknownEnd(q), AnswerOnly(Row));
    else
        line += QStringLiteral(" = ") + AnswerOnly(Row);
    return line + ExpressionNote(Row) + QStringLiteral(" (") + ModeText(Row) + QLatin1Char(')');
}

QString HistoryText(const std::vector<THistoryRow> &Rows) {
    QString text;
    for (const THistoryRow &row : Rows)
        text += HistoryLine(row) + QLatin1Char('\n');
    return text;
}

QString HistoryCsv(const std::vector<THistoryRow> &Rows) {
    // The column names are not translated, so programs reading the export can rely on them in any
    // interface language. With no rows, the result is this header alone.
    QString csv = CsvLine(
        {QStringLiteral("time"), QStringLiteral("distribution"), QStringLiteral("caption"),
         QStringLiteral("parameters"), QStringLiteral("question"), QStringLiteral("A"),
         QStringLiteral("B"), QStringLiteral("probability"), QStringLiteral("answer"),
         QStringLiteral("shown answer"), QStringLiteral("mode"), QStringLiteral("expressions")});
    for (const THistoryRow &row : Rows)
        csv += CsvLine(CsvFields(row));
    return csv;
}

// Time is left out on purpose of the comparison, as Add refreshes it on a repeat. Texts and
// expressions count as well as values, so 0.5 typed as "1/2" differs from 0.5 typed as a number. A
// NaN answer equals nothing, so such rows are never merged.
bool SameQuestionAndAnswer(const THistoryRow &A, const THistoryRow &B) {
    const TSheetQuestion &a = A.Shown.Question;
    const TSheetQuestion &b = B.Shown.Question;
    if (a.Row != b.Row || a.Bound != b.Bound || a.Params != b.Params || a.Range != b.Range ||
        a.FixEnd != b.FixEnd || a.A != b.A || a.B != b.B || a.Exact != b.Exact)
        return false;
    for (std::size_t i = 0; i < A.Shown.Params.size(); ++i)
        if (!SameField(A.Shown.Params[i], B.Shown.Params[i]))
            return false;
    return SameField(A.Shown.A, B.Shown.A) && SameField(A.Shown.B, B.Shown.B) &&
           A.Shown.Answer == B.Shown.Answer && A.Answer == B.Answer && A.Classic == B.Classic;
}

// Puts a row at the front, or only renews the time of the front row when that one has the same
// question and answer; returns whether a row was inserted. Older rows aren't compared, so asking
// A, B, A leaves three rows.
bool THistoryModel::Add(const THistoryRow &Row) {
    if (!m_rows.empty() && SameQuestionAndAnswer(m_rows.front(), Row)) {
        m_rows.front().Time = Row.Time;
        emit dataChanged(index(0, hcTime), index(0, hcTime));
        emit RowsChanged();
        return false;
    }
    // Makes room before inserting, so the model never exceeds its limit, even between the two
    // signals. If the limit were 100 and the list full, row 99 would go, 99 rows would stay and
    // the insertion would bring back 100. The announced range must match exactly what resize
    // drops.
    if (int(m_rows.size()) >= MaxHistoryRows) {
        beginRemoveRows(QModelIndex(), MaxHistoryRows - 1, int(m_rows.size()) - 1);
        m_rows.resize(MaxHistoryRows - 1);
        endRemoveRows();
    }
    beginInsertRows(QModelIndex(), 0, 0);
    m_rows.insert(m_rows.begin(), Row);
    endInsertRows();
    emit RowsChanged();
    return true;
}

// Replaces the whole list. Rows must come newest first: the surplus is cut from the end, and Add
// and NewestAnswer take the front as the newest.
void THistoryModel::SetRows(std::vector<THistoryRow> Rows) {
    beginResetModel();
    if (int(Rows.size()) > MaxHistoryRows)
        Rows.resize(MaxHistoryRows);
    m_rows = std::move(Rows);
    endResetModel();
    // Sent after the reset has ended, so listeners that query the model find the new rows.
    emit RowsChanged();
}

void THistoryModel::Clear() {
    // Going through SetRows gives views the reset and listeners RowsChanged, even if the list was
    // already empty.
    SetRows({});
}

std::optional<Extended> THistoryModel::NewestAnswer() const {
    if (m_rows.empty())
        return std::nullopt;
    return m_rows.front().Answer;
}

int THistoryModel::rowCount(const QModelIndex &Parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return Parent.isValid() ? 0 : int(m_rows.size());
}

int THistoryModel::columnCount(const QModelIndex &Parent) const {
    return Parent.isValid() ? 0 : HistoryColumnCount;
}

QVariant THistoryModel::data(const QModelIndex &Index, int Role) const {
    // The row is checked against the current count before it is used as an index into m_rows.
    if (!Index.isValid() || Index.row() >= rowCount() || Index.column() >= HistoryColumnCount)
        return QVariant();
    const THistoryRow &row = m_rows[std::size_t(Index.row())];
    switch (Role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return HistoryCell(row, THistoryColumn(Index.column()));
    case Qt::ToolTipRole:
        // The tooltip is the full line, the same for each column of the row.
        return HistoryLine(row);
    default:
        return QVariant();
    }
}

QVariant THistoryModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    // Only column titles are supplied; vertical headers get an empty value.
    if (Role != Qt::DisplayRole || Orientation != Qt::Horizontal || Section < 0 ||
        Section >= HistoryColumnCount)
        return QVariant();
    return HistoryColumnTitle(THistoryColumn(Section));
}
