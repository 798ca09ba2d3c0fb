/*
 * Writes the sheet's state to a settings group and rebuilds it from there. Loading begins with the
 * start-up state and replaces a piece of it only when what is stored passes that piece's own
 * check, so a missing or damaged entry still leaves a complete state. Parameter values travel as
 * text, written and read by the pair of functions in the middle.
 */
#include "PDFSheetStore.h"

#include "VKMSettingsFile.h"
#include "VKMStatOptions.h"

#include <QSettings>

#include <cmath>
#include <locale>
#include <sstream>

namespace {

const QString SheetGroup = QStringLiteral("Sheet");
const QString EntryName = QStringLiteral("Entry");
const QString BoundName = QStringLiteral("Bound");
const QString RangeName = QStringLiteral("Range");
const QString FixEndName = QStringLiteral("Fix End");

// The stored value of a parameter when it is one the parameter takes.
std::optional<Extended> StoredParameter(const QSettings &settings, const TParameter &param) {
    const QVariant stored = settings.value(QString::fromUtf8(param.Name));
    if (!stored.isValid() || !stored.canConvert<QString>())
        return std::nullopt;
    const std::optional<Extended> value = ReadStoredValue(stored.toString());
    if (!value || !Within(param.Domain, *value))
        return std::nullopt;
    // A whole parameter is later shown through an int, so 2147483647 is the largest one taken: 2.5
    // and 3000000000 both leave the start value. The lower end is left to the parameter's domain.
    if (param.Sheet.Kind == fkWhole && (*value != std::floor(*value) || *value > 2147483647.0L))
        return std::nullopt;
    return value;
}

} // namespace

QString StoredValueText(Extended Value) {
    std::ostringstream text;
    // Without the classic locale a decimal comma or grouped digits could get into the text, and
    // the file would then read differently under another locale.
    text.imbue(std::locale::classic());
    text.precision(21); // enough digits for every extended value to come back as it was
    text << Value;
    return QString::fromStdString(text.str());
}

std::optional<Extended> ReadStoredValue(const QString &Text) {
    std::istringstream text(Text.trimmed().toStdString());
    text.imbue(std::locale::classic());
    Extended value = 0;
    text >> value;
    // The number must use up the whole text: "12abc" yields 12 but stops before the end, so it
    // counts as no number. An infinite value is refused as well.
    if (text.fail() || !text.eof() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

TSheetState StartSheetState() {
    TSheetState state;
    for (const TDistribution &row : Distributions())
        state.Rows.push_back(StartParams(row));
    return state;
}

TSheetState LoadSheetState() {
    TSheetState state = StartSheetState();
    const auto settings = OpenSettings();
    settings->beginGroup(SheetGroup);
    const int entry = ReadSettingsInteger(*settings, EntryName, state.Entry);
    if (entry >= 0 && entry < int(SheetEntries().size()))
        state.Entry = entry;
    // The entry has to be settled before this. For a row with a bound entry of its own it alone
    // decides, whatever "Bound" holds.
    state.Bound = SheetEntries()[state.Entry].Bound;
    // Only a row's own bound entry says "bound" by itself; any row may be asked for a bound.
    if (!*Distributions()[SheetEntries()[state.Entry].Row].BoundEntry)
        state.Bound = ReadSettingsInteger(*settings, BoundName, 0) == 1;
    const int range = ReadSettingsInteger(*settings, RangeName, state.Range);
    if (range >= 0 && range < RangeTypeCount)
        state.Range = static_cast<TRangeType>(range);
    const int fixEnd = ReadSettingsInteger(*settings, FixEndName, state.FixEnd);
    if (fixEnd == feFixA || fixEnd == feFixB)
        state.FixEnd = static_cast<TFixEnd>(fixEnd);
    const std::vector<TDistribution> &rows = Distributions();
    // StartSheetState has made one set of values per row, so r is a valid index into state.Rows.
    // Each group opened here is closed again, or the next row's group would nest inside it.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        settings->beginGroup(QString::fromUtf8(rows[r].Name));
        for (std::size_t i = 0; i < rows[r].Parameters.size(); ++i)
            if (const std::optional<Extended> value =
                    StoredParameter(*settings, rows[r].Parameters[i]))
                state.Rows[r][i] = *value;
        settings->endGroup();
    }
    return state;
}

std::optional<QString> SaveSheetState(const TSheetState &State) {
    const auto settings = OpenSettings();
    settings->beginGroup(SheetGroup);
    settings->setValue(EntryName, QString::number(State.Entry));
    settings->setValue(BoundName, QString::number(State.Bound ? 1 : 0));
    settings->setValue(RangeName, QString::number(State.Range));
    settings->setValue(FixEndName, QString::number(State.FixEnd));
    const std::vector<TDistribution> &rows = Distributions();
    // A state with fewer rows than the table writes those it has, and the other rows keep what the
    // settings held.
    for (std::size_t r = 0; r < rows.size() && r < State.Rows.size(); ++r) {
        settings->beginGroup(QString::fromUtf8(rows[r].Name));
        for (std::size_t i = 0; i < rows[r].Parameters.size(); ++i)
            settings->setValue(QString::fromUtf8(rows[r].Parameters[i].Name),
                               StoredValueText(State.Rows[r][i]));
        settings->endGroup();
    }
    return CommitSettings(*settings);
}
