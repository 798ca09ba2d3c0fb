// The history file as the program reads it at start: any bytes are read as a history, found
// damaged or left for a newer version; a history that was read writes back as itself, and its
// rows give their texts and CSV.
#include "FuzzTargets.h"

#include "PDFHistoryFile.h"

#include <QByteArray>

int FuzzHistory(const std::uint8_t *Data, std::size_t Size) {
    const QByteArray bytes(reinterpret_cast<const char *>(Data), static_cast<qsizetype>(Size));
    const THistoryReading reading = ReadHistoryJson(bytes);
    FUZZ_CHECK(reading.Status == hsRead || reading.Rows.empty());
    FUZZ_CHECK(reading.Status != hsDamaged || !reading.Problem.isEmpty());
    FUZZ_CHECK(int(reading.Rows.size()) <= MaxHistoryRows);
    if (reading.Status != hsRead)
        return 0;
    for (const THistoryRow &row : reading.Rows) {
        FUZZ_CHECK(row.Shown.Question.Row >= 0 &&
                   row.Shown.Question.Row < int(Distributions().size()));
        FUZZ_CHECK(row.Shown.Question.Range >= 0 && row.Shown.Question.Range < RangeTypeCount);
        FUZZ_CHECK(!HistoryLine(row).isEmpty());
    }
    FUZZ_CHECK(!HistoryCsv(reading.Rows).isEmpty());
    // Written and read again, the rows are the same rows.
    const THistoryReading again = ReadHistoryJson(HistoryJson(reading.Rows));
    FUZZ_CHECK(again.Status == hsRead && again.Rows.size() == reading.Rows.size());
    for (std::size_t i = 0; i < again.Rows.size(); ++i)
        FUZZ_CHECK(HistoryJson({again.Rows[i]}) == HistoryJson({reading.Rows[i]}));
    return 0;
}
