/*
 * Keeps a typed value behind the text of an edit box and decides which keys the box takes, how the
 * value is shown and which colour it has. ReadValue parses the box's text by kind into m_integer,
 * m_float or m_dateTime, and Rerender writes FormatValue's text back; money shares m_integer,
 * counted in cents. The value setters store first and then call ShowValue, which discards unread
 * typing. m_blank holds rendering back so that a field the program emptied stays empty. A change
 * of kind has to read under the old kind, switch, carry the value over and then render, in that
 * order.
 */
#include "VKMEditModel.h"

#include "VKMConvert.h"
#include "VKMFinancials.h"
#include "VkmDateTime.h"

#include <climits>
#include <cmath>
#include <optional>

bool EnterMovesFocus = true;
const Extended BlankTolerance = 1e-6L;

namespace {

// Kinds in one group share a storage field and its meaning, so a change within a group converts
// nothing. The grText kinds have no stored number.
enum TGroup { grInteger, grFloat, grDateTime, grMoney, grText };

TGroup GroupOf(TEditType Kind) {
    switch (Kind) {
    case etPositive:
    case etInteger:
        return grInteger;
    case etPosReal:
    case etReal:
        return grFloat;
    case etDate:
    case etTime:
        return grDateTime;
    case etCurrency:
        return grMoney;
    default:
        return grText;
    }
}

// Value rounded to the nearest integer, ties to even; nothing when that is not a 32-bit one.
std::optional<int> RoundToInteger(Extended Value) {
    // Written as a negated test so that NaN is refused too. The bounds lie one beyond the int
    // range because 2147483647.4 still rounds to a valid integer.
    if (!(Value > Extended(INT_MIN) - 1 && Value < Extended(INT_MAX) + 1))
        return std::nullopt;
    Extended whole = std::floor(Value);
    const Extended fraction = Value - whole;
    // 2.5 has floor 2, which is even, and stays 2; 3.5 goes to 4. For -2.5 the floor is -3, which
    // is odd, so the result is -2.
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0))
        whole += 1;
    // Rounding can step just outside the range: 2147483647.5 becomes 2147483648 and is refused
    // here.
    if (whole < Extended(INT_MIN) || whole > Extended(INT_MAX))
        return std::nullopt;
    return static_cast<int>(whole);
}

} // namespace

// ---- Construction ----------------------------------------------------------------------------

TVKMEditModel::TVKMEditModel(TVKMEditBox &Box, TLevel Level)
    : m_box(Box), m_level(Level), m_readOnlyOnColour(EditReadOnlyColour) {
    m_validKeys = ValidKeysFor(etPositive, m_validKeys);
    if (Level == lvEdit3) {
        SetKind(etString);
        // Assigned directly, since the setter would call RebuildBox on a control that is still
        // being constructed.
        m_useReadOnlyColours = true;
        // This already calls into the box, so the owner must construct the box before the model.
        ReadValue();
    }
}

// ---- Kind and key filter ---------------------------------------------------------------------

void TVKMEditModel::SetKind(TEditType Kind) {
    m_editType = Kind;
    // The current set is handed in because etChoice keeps it unchanged.
    m_validKeys = ValidKeysFor(Kind, m_validKeys);
}

bool TVKMEditModel::SetEditType(TEditType Kind) {
    if (Kind == m_editType)
        return true;
    // A plain edit holds no value behind its text: only its key filter follows the kind.
    if (m_level == lvEdit2) {
        SetKind(Kind);
        return true;
    }
    // Typed text has to be parsed before the kind changes. If the money reader throws here, the
    // old kind stays in force.
    if (Edited() && m_useValues)
        ReadValue();
    const TEditType from = m_editType;
    SetKind(Kind);
    const bool carried = CarryOver(from);
    Rerender();
    // By now the new kind is in place and rendered, so the caller can report a failed carry
    // afterwards.
    return carried;
}

QString TVKMEditModel::CarryOverError() {
    return QString::fromUtf8(EInvalidOp().what());
}

// Moves the value from the old group's storage to the new one's and clears what the new kind does
// not use. A move to a text kind copies nothing, because FormatValue then returns the cached text.
// The result is false only when a real does not fit a whole number or cents.
bool TVKMEditModel::CarryOver(TEditType From) {
    const TGroup from = GroupOf(From);
    const TGroup to = GroupOf(m_editType);
    if (from == to || from == grText)
        return true;
    bool carried = true;
    switch (from) {
    case grInteger:
        if (to == grFloat)
            m_float = m_integer;
        // Money keeps the integer as it is, now read as cents: 5 becomes 5 cents, and the way back
        // gives 5 again.
        if (to != grMoney)
            m_integer = 0;
        break;
    case grFloat: {
        // A value that does not fit a whole number of 32 bits leaves 0 behind.
        const auto rounded = RoundToInteger(to == grMoney ? m_float * 100 : m_float);
        if (to == grInteger || to == grMoney) {
            carried = rounded.has_value();
            m_integer = rounded.value_or(0);
        } else if (to == grDateTime) {
            m_dateTime = static_cast<TDateTime>(m_float);
        }
        m_float = 0;
        break;
    }
    case grDateTime:
        // A date carries over to a real field only; for other groups it is dropped without an
        // error.
        if (to == grFloat)
            m_float = m_dateTime;
        m_dateTime = 0;
        break;
    case grMoney:
        if (to == grFloat)
            m_float = Extended(m_integer) / 100;
        if (to != grInteger)
            m_integer = 0;
        break;
    case grText:
        break;
    }
    return carried;
}

TKeyAction TVKMEditModel::FilterKey(QChar Key) const {
    // Tested first, since 13 would otherwise pass below as a control character, as it does when
    // EnterMovesFocus is off.
    if (Key.unicode() == 13 && EnterMovesFocus)
        return kaNextField;
    if (m_validKeys.Contains(Key)) {
        const QChar separator = FormatSettings().DecimalSeparator;
        const bool decimalKind =
            m_editType == etPosReal || m_editType == etReal || m_editType == etCurrency;
        // One separator per number: once the box holds 12.5, a second one is swallowed although it
        // is a valid key.
        if (decimalKind && Key == separator && m_box.BoxText().contains(separator))
            return kaSwallow;
        return kaPass;
    }
    // Codes up to 32 pass for every kind, which keeps Backspace and other control characters
    // working and also lets a space through.
    return Key.unicode() > 32 ? kaSwallow : kaPass;
}

// ---- Window side -----------------------------------------------------------------------------

void TVKMEditModel::SetAlignment(TAlignment Value) {
    if (Value == m_alignment)
        return;
    m_alignment = Value;
    m_box.RebuildBox();
}

void TVKMEditModel::SetReadOnly(bool Value) {
    if (Value == m_readOnly)
        return;
    m_readOnly = Value;
    ApplyReadOnlyColour();
    m_box.RebuildBox();
}

void TVKMEditModel::SetUseReadOnlyColours(bool Value) {
    if (Value == m_useReadOnlyColours)
        return;
    // The current colour must be saved before ApplyReadOnlyColour overwrites it; it is what comes
    // back when the option is turned off.
    if (Value)
        m_normalColour = m_colour;
    m_useReadOnlyColours = Value;
    ApplyReadOnlyColour();
}

void TVKMEditModel::SetReadOnlyOnColour(TColor Value) {
    if (Value == m_readOnlyOnColour)
        return;
    m_readOnlyOnColour = Value;
    ApplyReadOnlyColour();
}

void TVKMEditModel::SetReadOnlyOffColour(TColor Value) {
    if (Value == m_readOnlyOffColour)
        return;
    m_readOnlyOffColour = Value;
    ApplyReadOnlyColour();
}

void TVKMEditModel::SetColour(TColor Value) {
    if (Value == m_colour)
        return;
    m_colour = Value;
    m_box.RebuildBox();
}

void TVKMEditModel::ApplyReadOnlyColour() {
    if (m_useReadOnlyColours)
        m_colour = m_readOnly ? m_readOnlyOnColour : m_readOnlyOffColour;
    else
        m_colour = m_normalColour;
    m_box.RebuildBox();
}

// ---- Values ----------------------------------------------------------------------------------

QString TVKMEditModel::Text() {
    // Reading also moves the text that SetText compares with, which is why this method is not
    // const.
    m_cachedText = m_box.BoxText();
    return m_cachedText;
}

void TVKMEditModel::SetText(const QString &Text) {
    if (Text == m_cachedText)
        return;
    m_cachedText = Text;
    m_shownText = Text;
    m_box.SetBoxText(Text);
    // An emptied field is marked blank, so a later Rerender does not fill it with the text of a
    // zero value.
    m_blank = Text.isEmpty();
    if (m_useValues)
        ReadValue();
}

void TVKMEditModel::Rerender() {
    // Only a changed text is read. With two decimals, a typed 3.14159 is stored in full and shown
    // as 3.14; later renders start from the stored value, so the hidden digits survive. A field
    // the user emptied reads as 0 and loses its blank mark, so an integer field then shows 0
    // unless BlankIfZero is set.
    if (Edited() && m_useValues) {
        ReadValue();
        m_blank = false;
    }
    if (m_blank)
        return;
    const QString text = FormatValue();
    m_cachedText = text;
    m_shownText = text;
    // QLineEdit's setText moves the cursor and drops the selection and undo history, so an
    // unchanged text is not written again.
    if (m_box.BoxText() != text)
        m_box.SetBoxText(text);
    // A value no text can show (an infinity or NaN written by the program) shows as the empty
    // text, and the value becomes what that text reads: 0.
    if (GroupOf(m_editType) == grFloat && !std::isfinite(m_float))
        m_float = 0;
}

void TVKMEditModel::Reformat() {
    // Without this, Rerender would return early on a field the program had emptied.
    m_blank = false;
    Rerender();
}

void TVKMEditModel::ShowValue() {
    // The program's value replaces whatever the box holds, typed or not.
    m_shownText = m_box.BoxText();
    // Together with the line above, this leaves Rerender no edit to read back over the value just
    // stored.
    m_box.ClearBoxModified();
    Reformat();
}

void TVKMEditModel::ReadValue() {
    // All three fields are cleared before parsing, so those the kind does not use hold 0, and so
    // does the value when the money reader throws.
    m_integer = 0;
    m_float = 0;
    m_dateTime = 0;
    m_cachedText = m_box.BoxText();
    m_shownText = m_cachedText;
    m_box.ClearBoxModified();
    // With values off, the text is still taken in but the stored numbers stay 0.
    if (!m_useValues)
        return;
    switch (m_editType) {
    case etPositive:
    case etInteger:
        m_integer = TextToInt(m_cachedText);
        break;
    case etPosReal:
    case etReal:
        m_float = TextToReal(m_cachedText);
        break;
    case etDate:
        m_dateTime = TextToDate(m_cachedText);
        break;
    case etTime:
        m_dateTime = TextToTime(m_cachedText);
        break;
    case etCurrency:
        m_integer = TextToCents(m_cachedText);
        break;
    default:
        break;
    }
}

QString TVKMEditModel::FormatValue() const {
    // Handing back the box's own text makes Rerender leave the box unchanged.
    if (!m_useValues)
        return m_box.BoxText();
    switch (m_editType) {
    case etPositive:
    case etInteger: {
        if (m_blankIfZero && m_integer == 0)
            return QString();
        // Padding takes precedence over grouping and fills the box's maximum length: 42 in a box
        // of 6 shows 000042. A length above 255 throws out of Rerender after typed text has been
        // read but before the box is rewritten.
        if (m_zeroPad) {
            const int width = m_box.BoxMaxLength();
            if (width < 0 || width > 255)
                throw ERangeError();
            return IntToZeroText(m_integer, width);
        }
        return m_commas ? IntToGroupedText(m_integer) : IntToText(m_integer);
    }
    case etPosReal:
    case etReal:
        // The tolerance looks at the value, not at the decimals shown: 0.0000005 is blank at any
        // setting, while 0.001 with two decimals still shows as a zero with two places.
        if (m_blankIfZero && std::fabs(m_float) < BlankTolerance)
            return QString();
        return FloatToFixedText(m_float, m_decimals);
    case etDate:
    case etTime:
        if (m_blankIfZero && std::fabs(Extended(m_dateTime)) < BlankTolerance)
            return QString();
        return m_editType == etDate ? DateToText(m_dateTime) : TimeToText(m_dateTime);
    case etCurrency:
        if (m_blankIfZero && m_integer == 0)
            return QString();
        if (m_monetary)
            return m_commas ? CentsToGroupedMoneyText(m_integer) : CentsToMoneyText(m_integer);
        return m_commas ? CentsToGroupedText(m_integer) : CentsToText(m_integer);
    default:
        return m_cachedText;
    }
}

void TVKMEditModel::SetAsInteger(int Value) {
    if (GroupOf(m_editType) != grInteger || !m_useValues) {
        m_integer = 0;
        return;
    }
    // Writing the value already stored leaves the box as it is; Reformat redraws it.
    if (Value != m_integer) {
        m_integer = Value;
        ShowValue();
    }
}

void TVKMEditModel::SetAsCurrency(int Value) {
    if (m_editType != etCurrency || !m_useValues) {
        m_integer = 0;
        return;
    }
    if (Value != m_integer) {
        m_integer = Value;
        ShowValue();
    }
}

// Works for every kind. Number, date and money kinds give the stored value, so typing not yet read
// does not count, and 1250 cents give 12.5. Text kinds parse the box afresh on each call.
Extended TVKMEditModel::AsFloat() const {
    switch (GroupOf(m_editType)) {
    case grInteger:
        return m_integer;
    case grFloat:
        return m_float;
    case grDateTime:
        return m_dateTime;
    case grMoney:
        return Extended(m_integer) / 100;
    default:
        return TextToReal(m_box.BoxText());
    }
}

void TVKMEditModel::SetAsFloat(Extended Value) {
    // For another kind, or with values off, m_float is only cleared and the box is not touched.
    if (GroupOf(m_editType) != grFloat || !m_useValues) {
        m_float = 0;
        return;
    }
    // A NaN never equals the stored value; it is stored and shown as the empty text.
    if (Value != m_float) {
        m_float = Value;
        ShowValue();
    }
}

void TVKMEditModel::SetAsDateTime(TDateTime Value) {
    if (GroupOf(m_editType) != grDateTime || !m_useValues) {
        m_dateTime = 0;
        return;
    }
    if (Value != m_dateTime) {
        m_dateTime = Value;
        ShowValue();
    }
}

// ---- Options ---------------------------------------------------------------------------------

void TVKMEditModel::SetDecimals(int Value) {
    // Clamped to 0..255, although FloatToFixedText treats anything above 18 as 18.
    Value = Value < 0 ? 0 : (Value > 255 ? 255 : Value);
    if (Value == m_decimals)
        return;
    m_decimals = Value;
    // Rerender also reads a text being typed, so changing a display option mid-edit takes that
    // text into the value.
    if (GroupOf(m_editType) == grFloat)
        Rerender();
}

void TVKMEditModel::SetZeroPad(bool Value) {
    if (Value == m_zeroPad)
        return;
    m_zeroPad = Value;
    if (GroupOf(m_editType) == grInteger)
        Rerender();
}

void TVKMEditModel::SetCommas(bool Value) {
    if (Value == m_commas)
        return;
    m_commas = Value;
    if (GroupOf(m_editType) == grInteger || m_editType == etCurrency)
        Rerender();
}

void TVKMEditModel::SetBlankIfZero(bool Value) {
    if (Value == m_blankIfZero)
        return;
    m_blankIfZero = Value;
    // Called for every kind, since each non-text kind has its own blank rule in FormatValue.
    Rerender();
}

void TVKMEditModel::SetMonetary(bool Value) {
    if (Value == m_monetary)
        return;
    m_monetary = Value;
    if (m_editType == etCurrency)
        Rerender();
}

void TVKMEditModel::SetUseValues(bool Value) {
    if (Value == m_useValues)
        return;
    // The flag must change before ReadValue, which tests it: turning values on parses the current
    // text, turning them off zeroes the numbers. The text in the box stays as it is either way.
    m_useValues = Value;
    ReadValue();
}
