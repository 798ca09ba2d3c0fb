/*
 * Links the sheet's chooser and fields to the table of distributions. The rows are flattened into
 * chooser entries that refer to a row by its index, and EntryOf leads back from a question to its
 * entry. The other functions read a row to turn the fields into a TQuestion, to choose between
 * classic and exact calculation, or to check parameters. The entry list is built once, on the
 * first call of SheetEntries.
 */
#include "VKMSheetQuestion.h"

#include <QCoreApplication>

namespace {

std::vector<TSheetEntry> MakeEntries() {
    const std::vector<TDistribution> &rows = Distributions();
    std::vector<TSheetEntry> entries;
    for (int i = 0; i < int(rows.size()); ++i)
        if (rows[i].Classic) {
            entries.push_back({i, false});
            if (*rows[i].BoundEntry)
                entries.push_back({i, true});
        }
    // The pass for false comes first, which puts the continuous rows before the discrete ones;
    // within a pass the table's order holds.
    for (const bool discrete : {false, true})
        for (int i = 0; i < int(rows.size()); ++i)
            if (!rows[i].Classic && rows[i].Discrete == discrete) {
                entries.push_back({i, false});
                if (*rows[i].BoundEntry)
                    entries.push_back({i, true});
            }
    return entries;
}

} // namespace

const std::vector<TSheetEntry> &SheetEntries() {
    static const std::vector<TSheetEntry> entries = MakeEntries();
    return entries;
}

QString EntryCaption(const TSheetEntry &entry) {
    const TDistribution &row = Distributions()[entry.Row];
    return QCoreApplication::translate("VKMDistributions",
                                       entry.Bound ? row.BoundEntry : row.Caption);
}

TEntryGroup EntryGroup(const TSheetEntry &entry) {
    const TDistribution &row = Distributions()[entry.Row];
    if (row.Classic)
        return egClassic;
    return row.Discrete ? egDiscrete : egContinuous;
}

const TDistribution &RowOf(const TSheetQuestion &question) {
    return Distributions()[question.Row];
}

int EntryOf(const TSheetQuestion &question) {
    const std::vector<TSheetEntry> &entries = SheetEntries();
    int found = -1;
    for (int i = 0; i < int(entries.size()); ++i)
        if (entries[i].Row == question.Row) {
            if (entries[i].Bound == question.Bound)
                return i;
            // The plain entry is only remembered, because the row's bound entry comes after it and
            // may still match exactly. The result stays -1 only for a row index outside the table.
            if (!entries[i].Bound)
                found = i;
        }
    return found;
}

TQuestion AsQuestion(const TSheetQuestion &question) {
    TQuestion q;
    q.Range = question.Range;
    if (!question.Bound) {
        q.A = question.A;
        q.B = question.B;
        return q;
    }
    q.Probability = question.A;
    if (!NeedsB(question.Range)) {
        q.Unknown = ueA;
        return q;
    }
    // For "P(100<=X<=x)=0.4" the sheet holds A = 0.4, B = 100 and feFixA, which gives q.A = 100
    // and ueB.
    if (question.FixEnd == feFixA) {
        q.A = question.B;
        q.Unknown = ueB;
    } else {
        q.B = question.B;
        q.Unknown = ueA;
    }
    return q;
}

bool UsesClassic(const TSheetQuestion &question) {
    const std::optional<TClassicFunctions> &classic = RowOf(question).Classic;
    if (question.Exact || !classic)
        return false;
    return question.Bound ? classic->Bound != nullptr : classic->Range != nullptr;
}

TParams StartParams(const TDistribution &dist) {
    return dist.Classic ? TParams{} : DefaultParams(dist);
}

std::optional<QString> SheetParameterError(const TDistribution &dist, const TParams &values) {
    const auto shown = [](const char *text) {
        return QCoreApplication::translate("VKMDistributions", text);
    };
    for (int field = 0; field < SheetFieldCount; ++field) {
        const int i = ParameterOfField(dist, static_cast<TSheetField>(field));
        if (i >= 0 && !Within(dist.Parameters[i].Domain, values[i]))
            return shown(dist.Parameters[i].DomainError);
    }
    // Reached only when no single parameter has failed. The text is dereferenced at once, so a row
    // must return "" and not null when all is well.
    const char *joint = dist.JointError(values);
    if (*joint)
        return shown(joint);
    return std::nullopt;
}

QString BoundRelation(const TSheetQuestion &question) {
    return RowOf(question).Discrete ? QStringLiteral(" \u2265 ") : QStringLiteral(" = ");
}
