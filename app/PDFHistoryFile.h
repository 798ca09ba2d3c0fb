#pragma once
// The history kept between runs: a JSON file in the user's data folder
// (QStandardPaths::AppDataLocation), "history.json".
//
//   {"format": "ZEVIRA history", "version": 1, "rows": [ newest first, each
//     {"time": ISO 8601 in UTC, "distribution": the command-line name, "bound": bool,
//      "parameters": {NAME: field, ...}, "range": 0 to 12 (the sheet's numbering),
//      "fixEnd": "A" or "B", "A": field, "B": field, "exact": bool,
//      "answer": {"value": number, "text": as shown}, "classic": bool} ]}
//   a field: {"value": number, "text": as shown, "expression": as typed, or ""}
//   every number a text in FullNumberText's form, so that no digit is lost
//
// THistoryStore reads the file at start and writes it whole, atomically (QSaveFile), after each
// change. Nothing it meets stops the program; each problem is told once, naming the file and the
// reason:
//   - a file that cannot be read, or one written by a newer version of the program, is left as
//     it is: this run's rows are kept in memory only;
//   - a damaged file (not JSON, not a history, an older version than any there was, a row that
//     cannot be read or names a distribution the table lacks) is renamed aside
//     ("history.json.damaged-20270104-153000") and a new history begins; where it cannot be
//     renamed it is left as it is, as above;
//   - a file that cannot be written: this run's rows stay in memory, and every later change
//     tries again.

#include "PDFHistory.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

constexpr int HistoryFileVersion = 1;

QByteArray HistoryJson(const std::vector<THistoryRow> &Rows);

enum THistoryReadStatus { hsRead, hsDamaged, hsNewer };

struct THistoryReading {
    THistoryReadStatus Status = hsRead;
    std::vector<THistoryRow> Rows; // newest first, at most MaxHistoryRows, when read
    QString Problem;               // what is wrong with a damaged file, in words for the user
};

THistoryReading ReadHistoryJson(const QByteArray &Bytes);

// The history file of the program: history.json in the user's data folder.
QString HistoryFileName();

// The name a damaged file is kept under: FileName with ".damaged-" and the local time
// ("history.json.damaged-20270104-153000"), and "-2", "-3", ... where such a file is there
// already.
QString DamagedFileName(const QString &FileName, const QDateTime &Time);

class THistoryStore {
    Q_DECLARE_TR_FUNCTIONS(THistoryStore)

public:
    explicit THistoryStore(QString FileName = HistoryFileName());

    struct TLoaded {
        std::vector<THistoryRow> Rows;
        std::optional<QString> Message; // for the user, when the file was not read as it is
    };
    // Reads the file; no file yet is an empty history.
    TLoaded Load();
    // Writes Rows as the whole history. The message for the user the first time in a run that
    // the file does not take them; nothing after that, nor while the file is left alone.
    std::optional<QString> Save(const std::vector<THistoryRow> &Rows);

private:
    // Why the file could not be written, or nothing when it was.
    std::optional<QString> Write(const QByteArray &Bytes);

    QString m_fileName;
    bool m_leftAlone = false; // the file is not this run's to write
    bool m_toldWrite = false;
};
