/*
 * Turns history rows into JSON and back, and guards the one file they are kept in. RowJson and
 * TRowReader::Read are a pair: they meet by key names, so both must change together. Load fetches
 * the bytes, ReadHistoryJson sorts them into read, damaged or newer, and Load answers the last two
 * with a message and, where the file must stay untouched, with m_leftAlone. Save obeys that flag,
 * so Load has to run before the first Save; without it a file nobody had looked at would be
 * overwritten with this run's rows.
 */
#include "PDFHistoryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

namespace {

// Compared exactly when a file is read and so never translated: with another text here, every
// history already on disk would be set aside as damaged.
const QString Format = QStringLiteral("ZEVIRA history");

// Far more than 1,000 rows take; a larger file is no history of this program.
constexpr qint64 MostFileBytes = qint64(64) << 20;

QString Native(const QString &FileName) {
    return QDir::toNativeSeparators(FileName);
}

// The number goes in as text because Qt reads a JSON number as a double, which has no room for a
// value such as 1e-4000 or for all the digits of an Extended.
QJsonObject FieldJson(const TShownField &Field, Extended Value) {
    return {{QStringLiteral("value"), FullNumberText(Value)},
            {QStringLiteral("text"), Field.Text},
            {QStringLiteral("expression"), Field.Expression}};
}

// A time as the file holds it: ISO 8601 in UTC, to the millisecond.
QString TimeText(const QDateTime &Time) {
    // Without toUTC Qt writes a local time with no offset, and the same file read in another time
    // zone would mean another instant.
    return Time.toUTC().toString(Qt::ISODateWithMs);
}

QJsonObject RowJson(const THistoryRow &Row) {
    const TSheetQuestion &q = Row.Shown.Question;
    const TDistribution &dist = RowOf(q);
    QJsonObject parameters;
    // Parameters are stored under their names, so their order in the table may change freely.
    // Renaming one, or a distribution, makes the rows that use it unreadable. The second bound
    // keeps the index inside Params.
    for (std::size_t i = 0; i < dist.Parameters.size() && i < q.Params.size(); ++i)
        parameters.insert(QString::fromUtf8(dist.Parameters[i].Name),
                          FieldJson(Row.Shown.Params[i], q.Params[i]));
    return {
        {QStringLiteral("time"), Row.Time.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("distribution"), QString::fromUtf8(dist.Name)},
        {QStringLiteral("bound"), q.Bound},
        {QStringLiteral("parameters"), parameters},
        {QStringLiteral("range"), int(q.Range)},
        {QStringLiteral("fixEnd"), q.FixEnd == feFixA ? QStringLiteral("A") : QStringLiteral("B")},
        {QStringLiteral("A"), FieldJson(Row.Shown.A, q.A)},
        {QStringLiteral("B"), FieldJson(Row.Shown.B, q.B)},
        {QStringLiteral("exact"), q.Exact},
        {QStringLiteral("answer"),
         QJsonObject{{QStringLiteral("value"), FullNumberText(Row.Answer)},
                     {QStringLiteral("text"), Row.Shown.Answer}}},
        {QStringLiteral("classic"), Row.Classic}};
}

// Reading one row: the first thing wrong with it ends the reading, with its reason.
class TRowReader {
    // Puts the reasons below into the store's translation context, the same one the rest of the
    // file's messages use.
    Q_DECLARE_TR_FUNCTIONS(THistoryStore)

public:
    explicit TRowReader(const QJsonObject &Row) : m_row(Row) {}

    std::optional<THistoryRow> Read(QString &Problem) {
        THistoryRow row;
        TSheetQuestion &q = row.Shown.Question;
        row.Time = QDateTime::fromString(m_row.value(QStringLiteral("time")).toString(),
                                         Qt::ISODateWithMs);
        // A time the file could not hold once it is written again in UTC (beyond the years
        // 0 to 9999) is no time of a history.
        if (!row.Time.isValid() ||
            !QDateTime::fromString(TimeText(row.Time), Qt::ISODateWithMs).isValid())
            return Fail(Problem, tr("its time cannot be read"));
        const QString name = m_row.value(QStringLiteral("distribution")).toString();
        const std::vector<TDistribution> &table = Distributions();
        // Stays -1 when no name matches, which is how the test after the loop tells an unknown
        // distribution. This has to be settled before the parameters, since the table's row says
        // which names to look for.
        q.Row = -1;
        for (std::size_t i = 0; i < table.size(); ++i)
            if (name == QString::fromUtf8(table[i].Name))
                q.Row = int(i);
        if (q.Row < 0)
            return Fail(Problem, tr("it names the distribution \"%1\", which this version of "
                                    "the program does not know")
                                     .arg(name));
        const TDistribution &dist = table[std::size_t(q.Row)];
        const std::optional<bool> bound = Bool(QStringLiteral("bound"));
        const std::optional<bool> exact = Bool(QStringLiteral("exact"));
        const std::optional<bool> classic = Bool(QStringLiteral("classic"));
        if (!bound || !exact || !classic)
            return Fail(Problem, tr("its mode cannot be read"));
        q.Bound = *bound;
        q.Exact = *exact;
        row.Classic = *classic;
        // Checked as a double before the cast, so that no value outside the enumeration gets into
        // q.Range: a text or a missing key fails isDouble, 2.5 fails the comparison with its
        // floor, and -1 fails the lower limit.
        const QJsonValue range = m_row.value(QStringLiteral("range"));
        const double number = range.toDouble(-1);
        if (!range.isDouble() || number != std::floor(number) || number < 0 ||
            number >= RangeTypeCount)
            return Fail(Problem, tr("its range cannot be read"));
        q.Range = TRangeType(int(number));
        const QString fixEnd = m_row.value(QStringLiteral("fixEnd")).toString();
        if (fixEnd != QLatin1String("A") && fixEnd != QLatin1String("B"))
            return Fail(Problem, tr("its fixed end cannot be read"));
        q.FixEnd = fixEnd == QLatin1String("A") ? feFixA : feFixB;

        const QJsonObject parameters = m_row.value(QStringLiteral("parameters")).toObject();
        // Goes by the table, not by the file: a parameter missing from the file ends the reading,
        // while a name the table does not have is passed over.
        for (std::size_t i = 0; i < dist.Parameters.size() && i < q.Params.size(); ++i) {
            const QString parameter = QString::fromUtf8(dist.Parameters[i].Name);
            if (!Field(parameters.value(parameter), row.Shown.Params[i], q.Params[i]))
                return Fail(Problem, tr("its parameter %1 cannot be read").arg(parameter));
        }
        if (!Field(m_row.value(QStringLiteral("A")), row.Shown.A, q.A) ||
            !Field(m_row.value(QStringLiteral("B")), row.Shown.B, q.B))
            return Fail(Problem, tr("its bounds cannot be read"));
        // The answer has no place of its own for a TShownField, so it is read into a local one and
        // only its text is kept; the number goes straight to row.Answer.
        TShownField answer;
        if (!Field(m_row.value(QStringLiteral("answer")), answer, row.Answer))
            return Fail(Problem, tr("its answer cannot be read"));
        row.Shown.Answer = answer.Text;
        return row;
    }

private:
    static std::optional<THistoryRow> Fail(QString &Problem, const QString &Reason) {
        Problem = Reason;
        return std::nullopt;
    }

    // Stricter than toBool alone, which gives false for a missing key or a text and would quietly
    // turn a broken row into a different question.
    std::optional<bool> Bool(const QString &Key) const {
        const QJsonValue value = m_row.value(Key);
        if (!value.isBool())
            return std::nullopt;
        return value.toBool();
    }

    // Value and Field are written only after both tests have passed, so a false return leaves them
    // as they were. The text and the expression may be missing and are then empty; the answer
    // relies on this, as RowJson writes no expression for it.
    static bool Field(const QJsonValue &Json, TShownField &Field, Extended &Value) {
        const QJsonObject field = Json.toObject();
        const std::optional<Extended> value =
            ReadFullNumber(field.value(QStringLiteral("value")).toString());
        if (!Json.isObject() || !value)
            return false;
        Value = *value;
        Field.Text = field.value(QStringLiteral("text")).toString();
        Field.Expression = field.value(QStringLiteral("expression")).toString();
        return true;
    }

    // A reference, not a copy: the object must outlive the reader, as the local row in
    // ReadHistoryJson does.
    const QJsonObject &m_row;
};

THistoryReading Damaged(const QString &Problem) {
    THistoryReading reading;
    reading.Status = hsDamaged;
    reading.Problem = Problem;
    return reading;
}

// Why the folder Folder cannot be made: a file in the place of it or of a folder above it, or
// no right to make it.
QString FolderObstacle(const QString &Folder) {
    // Climbs to the nearest place that exists. For /a/b/c with a file at /a/b, the walk goes from
    // /a/b/c to /a/b and stops there, and the message names /a/b. The last condition ends the loop
    // where a path is its own parent.
    QFileInfo place(Folder);
    while (!place.exists() && !place.isRoot() && place.absoluteFilePath() != place.absolutePath())
        place.setFile(place.absolutePath());
    if (place.exists() && !place.isDir())
        return THistoryStore::tr("%1 is a file, not a folder").arg(Native(place.filePath()));
    return THistoryStore::tr("the folder %1 could not be made").arg(Native(Folder));
}

} // namespace

// QJsonObject keeps its keys sorted, so they do not come out in the order written here; only the
// array of rows has an order that counts.
QByteArray HistoryJson(const std::vector<THistoryRow> &Rows) {
    QJsonArray rows;
    for (const THistoryRow &row : Rows)
        rows.append(RowJson(row));
    const QJsonObject file{{QStringLiteral("format"), Format},
                           {QStringLiteral("version"), HistoryFileVersion},
                           {QStringLiteral("rows"), rows}};
    return QJsonDocument(file).toJson(QJsonDocument::Compact);
}

// The version is judged before the rows, so that a newer file with another layout is reported as
// newer and not as damaged. One bad row condemns the whole file: the rows read before it are
// dropped with the reading.
THistoryReading ReadHistoryJson(const QByteArray &Bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(Bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return Damaged(THistoryStore::tr("it cannot be read at byte %1: %2")
                           .arg(error.offset)
                           .arg(error.errorString()));
    const QJsonObject file = document.object();
    if (!document.isObject() || file.value(QStringLiteral("format")).toString() != Format)
        return Damaged(THistoryStore::tr("it is no history of this program"));
    const QJsonValue version = file.value(QStringLiteral("version"));
    const double number = version.toDouble(0);
    if (!version.isDouble() || number != std::floor(number) || number < 1)
        return Damaged(THistoryStore::tr("its version cannot be read"));
    // Still compared as a double, so a huge version number cannot overflow an int. With
    // HistoryFileVersion at 1, a 1 goes on and a 2 ends here.
    if (number > HistoryFileVersion) {
        THistoryReading newer;
        newer.Status = hsNewer;
        return newer;
    }
    const QJsonValue rows = file.value(QStringLiteral("rows"));
    if (!rows.isArray())
        return Damaged(THistoryStore::tr("its rows cannot be read"));
    THistoryReading reading;
    const QJsonArray array = rows.toArray();
    // Rows past the limit are not looked at, so damage among them goes unnoticed. The message
    // counts from 1: the element at index 0 is "row 1".
    for (qsizetype i = 0; i < array.size() && int(reading.Rows.size()) < MaxHistoryRows; ++i) {
        QString problem;
        const QJsonObject row = array.at(i).toObject();
        std::optional<THistoryRow> read = TRowReader(row).Read(problem);
        if (!read)
            return Damaged(THistoryStore::tr("row %1: %2").arg(i + 1).arg(problem));
        reading.Rows.push_back(std::move(*read));
    }
    return reading;
}

QString HistoryFileName() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/history.json");
}

QString DamagedFileName(const QString &FileName, const QDateTime &Time) {
    const QString base = FileName + QStringLiteral(".damaged-") +
                         Time.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

THistoryStore::THistoryStore(QString FileName) : m_fileName(std::move(FileName)) {}

THistoryStore::TLoaded THistoryStore::Load() {
    // Each Load judges the file afresh, whatever an earlier one decided.
    m_leftAlone = false;
    QFile file(m_fileName);
    if (!QFileInfo::exists(m_fileName))
        return {};
    const QString leftAlone = tr("It is left as it is, and this run's answers are kept only "
                                 "until the program ends.");
    QByteArray bytes;
    // A folder is ruled out before open is tried, so that the message below can give that as the
    // reason.
    const bool opened = !QFileInfo(m_fileName).isDir() && file.open(QIODevice::ReadOnly);
    // A file over the limit is not read into memory. It is no read error either, so it passes the
    // next test and is called damaged further down.
    if (opened && file.size() <= MostFileBytes)
        bytes = file.readAll();
    if (!opened || file.error() != QFileDevice::NoError) {
        m_leftAlone = true;
        const QString reason = opened || !QFileInfo(m_fileName).isDir()
                                   ? file.errorString()
                                   : tr("a folder of that name is in its place");
        // Both texts go into one arg call, so a "%2" that happens to be in the path is not taken
        // for the place of the reason.
        return {{},
                tr("The history file %1 could not be read: %2. ").arg(Native(m_fileName), reason) +
                    leftAlone};
    }
    // The size is tested first: for an oversized file bytes is empty, and parsing it would give
    // the wrong reason.
    const THistoryReading reading =
        file.size() > MostFileBytes ? Damaged(tr("it is far too large")) : ReadHistoryJson(bytes);
    // Closed before the renaming below, which Windows refuses for a file that is still open.
    file.close();
    switch (reading.Status) {
    case hsRead:
        return {reading.Rows, std::nullopt};
    case hsNewer:
        m_leftAlone = true;
        return {{},
                tr("The history file %1 was written by a newer version of the program. ")
                        .arg(Native(m_fileName)) +
                    leftAlone};
    case hsDamaged:
        break;
    }
    const QString aside = DamagedFileName(m_fileName, QDateTime::currentDateTime());
    // QFile::rename does not replace an existing file, so an earlier damaged copy survives even if
    // the name is taken after DamagedFileName looked.
    if (file.rename(aside))
        return {{},
                tr("The history file %1 was damaged (%2). It was kept as %3, and a new history "
                   "begins.")
                    .arg(Native(m_fileName), reading.Problem, Native(aside))};
    // The damaged file still has the history's name; the flag keeps the next Save from replacing
    // it.
    m_leftAlone = true;
    return {{},
            tr("The history file %1 was damaged (%2) and could not be renamed: %3. ")
                    .arg(Native(m_fileName), reading.Problem, file.errorString()) +
                leftAlone};
}

std::optional<QString> THistoryStore::Save(const std::vector<THistoryRow> &Rows) {
    // Silent, because Load has already told the user that nothing will be kept.
    if (m_leftAlone)
        return std::nullopt;
    const std::optional<QString> problem = Write(HistoryJson(Rows));
    // Only the message is held back after the first failure; Write has run by then, so each call
    // is a new try. The flag is not reset by a success, so a later failure is silent too.
    if (!problem || m_toldWrite)
        return std::nullopt;
    m_toldWrite = true;
    return tr("The history could not be saved in %1: %2. This run's answers stay in the History "
              "window, and each new answer tries again.")
        .arg(Native(m_fileName), *problem);
}

std::optional<QString> THistoryStore::Write(const QByteArray &Bytes) {
    const QString folder = QFileInfo(m_fileName).absolutePath();
    // mkpath also succeeds when the folder is already there, so this fails only where it is
    // missing and cannot be made.
    if (!QDir().mkpath(folder))
        return FolderObstacle(folder);
    if (QFileInfo(m_fileName).isDir())
        return tr("a folder of that name is in its place");
    QSaveFile file(m_fileName);
    // The steps run in this order and stop at the first failure. QSaveFile writes to a temporary
    // file and commit puts it in place, so until then the old history is intact; a short write
    // counts as a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(Bytes) != Bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason.isEmpty() ? tr("it could not be written") : reason;
    }
    return std::nullopt;
}
