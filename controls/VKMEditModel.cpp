/*
 * Keeps a typed value behind the text of an edit box and moves it both ways: ReadValue parses the
 * box into the stored fields, FormatValue turns the field of the current kind into text, and
 * Rerender joins the two. Money and whole numbers share m_integer, money counted in cents, so the
 * kind decides what the number means. An edit by the user is recognised by comparing the box with
 * m_shownText and by the box's modified flag; a method that writes the box therefore has to bring
 * both up to date, or its own text would be read back as typed. The read-only colours are
 * independent of the values and reach the screen through RebuildBox.
 */
#include "VKMEditModel.h"

#include "VKMConvert.h"
#include "VKMExpression.h"
#include "VKMFinancials.h"
#include "VkmDateTime.h"

#include <QCoreApplication>

#include <climits>
#include <cmath>
#include <optional>

bool EnterMovesFocus = true;
const Extended BlankTolerance = 1e-6L;

namespace {

enum TGroup { grInteger, grFloat, grDateTime, grMoney, grText };

// Kinds of one group share a stored field, so a change from etDate to etTime has nothing to carry
// over. A kind not listed here counts as text.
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
    // The bounds are one wider than int on both sides so that 2147483647.4 still gets rounded, to
    // 2147483647. Written as a negated condition, the test also turns away a NaN.
    if (!(Value > Extended(INT_MIN) - 1 && Value < Extended(INT_MAX) + 1))
        return std::nullopt;
    Extended whole = std::floor(Value);
    const Extended fraction = Value - whole;
    // A tie goes to the even neighbour: 2.5 floors to 2 and stays, 3.5 floors to 3 and becomes 4,
    // -2.5 floors to -3 and becomes -2.
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0))
        whole += 1;
    // Rounding can still leave the range: 2147483647.5 is a tie on an odd number and becomes
    // 2147483648, which must not reach the cast.
    if (whole < Extended(INT_MIN) || whole > Extended(INT_MAX))
        return std::nullopt;
    return static_cast<int>(whole);
}

} // namespace

TReadError ReadWholeNumber(const QString &Text, int &Value, QString *Detail, bool *Expression) {
    const QString text = Text.trimmed();
    if (text.isEmpty())
        return reEmpty;
    // Decimal digits only: the integer syntax's "$" hexadecimal form is no number to a user.
    const TNumberReading reading = ReadNumberText(text);
    // Set before the failure returns below, so the caller also learns it for a text that gives no
    // value. An empty text has returned earlier and leaves the flag as it was.
    if (Expression)
        *Expression = reading.Expression;
    const std::optional<Extended> real = reading.Value;
    if (!real) {
        // The reader gives an error text only for something that looks like arithmetic: "abc" ends
        // here as reNotANumber, "1/0" goes on to reExpression.
        if (reading.Error.isEmpty())
            return reNotANumber;
        if (Detail)
            *Detail = reading.Error;
        return reExpression;
    }
    // The range has to be checked before the cast, because converting a real outside int's range
    // is undefined behaviour.
    if (*real != std::floor(*real) || *real < Extended(INT_MIN) || *real > Extended(INT_MAX))
        return reNotWhole;
    Value = static_cast<int>(*real);
    return reNone;
}

QString ReadErrorMessage(TReadError Error, const QString &Name, const QString &Text,
                         const QString &Detail) {
    const QString shown = QuotedStart(Text);
    switch (Error) {
    case reNone:
        break;
    case reEmpty:
        return QCoreApplication::translate("TVKMEdit", "%1 is empty: type a number").arg(Name);
    case reNotANumber:
        return QCoreApplication::translate("TVKMEdit",
                                           "%1: \"%2\" is not a number within the program's range")
            .arg(Name, shown);
    case reNotWhole:
        return QCoreApplication::translate("TVKMEdit", "%1 must be a whole number from %2 to %3")
            .arg(Name, IntToText(INT_MIN), IntToText(INT_MAX));
    // All three texts go into one arg call, which fills the markers in a single pass. Chained
    // calls could take a percent sign and digit inside an inserted text for a marker.
    case reExpression:
        return QCoreApplication::translate("TVKMEdit", "%1: %2 in \"%3\"")
            .arg(Name, Detail, shown.trimmed());
    }
    return QString();
}

// ---- Construction ----------------------------------------------------------------------------

TVKMEditModel::TVKMEditModel(TVKMEditBox &Box, TLevel Level)
    : m_box(Box), m_level(Level), m_readOnlyOnColour(EditReadOnlyColour) {
    m_validKeys = ValidKeysFor(etPositive, m_validKeys);
    // ReadValue calls back into Box, so its text must be available when an lvEdit3 model is
    // constructed. The read also makes that first text count as shown, not as edited.
    if (Level == lvEdit3) {
        SetKind(etString);
        m_useReadOnlyColours = true;
        ReadValue();
    }
}

// ---- Kind and key filter ---------------------------------------------------------------------

void TVKMEditModel::SetKind(TEditType Kind) {
    // The stored fields still belong to the old kind after this; an lvEdit3 model must convert or
    // reread them before it formats anything.
    m_editType = Kind;
    m_validKeys = ValidKeysFor(Kind, m_validKeys);
}

void TVKMEditModel::SetEditType(TEditType Kind) {
    if (Kind == m_editType)
        return;
    // A plain edit holds no value behind its text: only its key filter follows the kind.
    if (m_level == lvEdit2) {
        SetKind(Kind);
        return;
    }
    if (Edited() && m_useValues)
        ReadValue();
    const TEditType from = m_editType;
    SetKind(Kind);
    const TGroup to = GroupOf(Kind);
    // A real 2.5 switched to etInteger shows 2 and keeps 2.5 here, so switching back restores 2.5.
    // Had the user typed 7 in between, the ReadValue above would have dropped the kept value and 7
    // would be carried over.
    if (m_keptFloat && to == grFloat) {
        // Back from a whole-number view: the real value the user gave, not its rounding.
        m_float = *m_keptFloat;
        m_keptFloat.reset();
        m_integer = 0;
        // Lifts the reNotWhole that a real such as 1e12 was given in the whole-number view; as a
        // real it is a proper value again.
        SetReadError(reNone);
    } else {
        // A change between etInteger and etPositive remains a whole-number view, so this line
        // spares the kept real.
        if (to != grInteger)
            m_keptFloat.reset();
        // An expression's value carried into another group is no longer what it says.
        if (GroupOf(from) != to)
            m_expression.clear();
        // A text the old kind could not read carries no value over; the new kind may read it.
        if (!Valid() && m_useValues)
            ReadValue();
        else
            CarryOver(from);
    }
    Rerender();
}

// Moves the value into the new group's field and zeroes the one it leaves, so that a field the
// kind does not use reads as 0. Between whole numbers and money m_integer stays as it is: 1234
// becomes 1234 cents, which is 12.34, and as a real that gives 12.34 too.
void TVKMEditModel::CarryOver(TEditType From) {
    const TGroup from = GroupOf(From);
    const TGroup to = GroupOf(m_editType);
    if (from == to || from == grText)
        return;
    switch (from) {
    case grInteger:
        if (to == grFloat)
            m_float = m_integer;
        if (to != grMoney)
            m_integer = 0;
        break;
    case grFloat: {
        if (to == grInteger || to == grMoney) {
            // Money is rounded in cents, not in units: 2.5 becomes 250. The real is kept for the
            // whole-number view alone, so a real turned into money comes back with the cents'
            // precision.
            const auto rounded = RoundToInteger(to == grMoney ? m_float * 100 : m_float);
            m_integer = rounded.value_or(0);
            if (to == grInteger)
                m_keptFloat = m_float;
            // A value no 32-bit whole number holds shows its own digits, not a 0 of its own.
            if (!rounded) {
                // ShowText marks these digits as shown, so the Rerender after CarryOver does not
                // read them back and lose m_keptFloat. The error then makes Rerender leave them in
                // place instead of formatting the 0 in m_integer.
                ShowText(FloatToFixedText(m_float, to == grMoney ? 2 : 0));
                SetReadError(reNotWhole);
            }
        } else if (to == grDateTime) {
            m_dateTime = static_cast<TDateTime>(m_float);
        }
        m_float = 0;
        break;
    }
    case grDateTime:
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
}

TKeyAction TVKMEditModel::FilterKey(QChar Key) const {
    if (Key.unicode() == 13 && EnterMovesFocus)
        return kaNextField;
    // Enter has been dealt with above, so the key set has no say over it while EnterMovesFocus is
    // true.
    if (m_validKeys.Contains(Key)) {
        const QChar separator = FormatSettings().DecimalSeparator;
        // Money takes one separator. The selection is left out because typing replaces it: with
        // the whole of an amount selected, a new separator still passes.
        if (m_editType == etCurrency && Key == separator &&
            m_box.BoxTextKeptByTyping().contains(separator))
            return kaSwallow;
        return kaPass;
    }
    // Codes up to 32 pass even when the key set lacks them, so that Backspace and other control
    // characters keep working in the box; the space passes with them.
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
    // ApplyReadOnlyColour is about to overwrite m_colour, so the present colour is saved first, to
    // be restored when the option is turned off.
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
    // Only the cached text follows the box. m_shownText stays behind on purpose: a typed text
    // still counts as edited and is read later.
    m_cachedText = m_box.BoxText();
    return m_cachedText;
}

void TVKMEditModel::SetText(const QString &Text) {
    if (Text == m_cachedText)
        return;
    m_cachedText = Text;
    m_shownText = Text;
    m_box.SetBoxText(Text);
    m_blank = Text.isEmpty();
    if (m_useValues)
        ReadValue();
    // A field the program empties holds no answer yet; it is not a mistake of the user's.
    if (m_blank)
        SetReadError(reNone);
}

void TVKMEditModel::Rerender() {
    // Reading comes first, because formatting the old value would overwrite what the user typed. A
    // typed text also ends the blank state.
    if (Edited() && m_useValues) {
        ReadValue();
        m_blank = false;
    }
    if (m_blank)
        return;
    if (!Valid()) {
        // A text that is no value stays as the user left it, to be mended or refused.
        m_cachedText = m_box.BoxText();
        m_shownText = m_cachedText;
        return;
    }
    const QString text = FormatValue();
    m_cachedText = text;
    m_shownText = text;
    // Setting the same text again is avoided, since a QLineEdit then loses its selection, cursor
    // place and undo history.
    if (m_box.BoxText() != text)
        m_box.SetBoxText(text);
    // Called even when the error state has not changed, because a new value or number of decimals
    // can change WholeText.
    m_box.ShowValidity();
    // A value no text can show (an infinity or NaN written by the program) shows as the empty
    // text, and the value becomes what that text reads: 0.
    if (GroupOf(m_editType) == grFloat && !std::isfinite(m_float))
        m_float = 0;
}

void TVKMEditModel::Reformat() {
    // Has to come before Rerender, which returns early for a blank field.
    m_blank = false;
    if (Edited() && m_useValues)
        ReadValue();
    // The stored value is shown, whatever text was there.
    SetReadError(reNone);
    Rerender();
}

// Expects the setter to have stored the value already. Edited() is made false first, otherwise
// Reformat would read the old box text over that value: with 7 typed and 5 written, the box must
// end at 5. The kept real and the expression described the former value and go with it.
void TVKMEditModel::ShowValue() {
    // The program's value replaces whatever the box holds, typed or not.
    m_shownText = m_box.BoxText();
    m_box.ClearBoxModified();
    m_keptFloat.reset();
    m_expression.clear();
    Reformat();
}

void TVKMEditModel::ShowText(const QString &Text) {
    m_cachedText = Text;
    m_shownText = Text;
    m_box.SetBoxText(Text);
    m_box.ClearBoxModified();
}

void TVKMEditModel::SetReadError(TReadError Error) {
    if (Error == m_readError)
        return;
    m_readError = Error;
    m_box.ShowValidity();
}

QString TVKMEditModel::ReadErrorMessage(const QString &Name) const {
    // The leading :: reaches the free function, which the member of the same name hides here.
    return ::ReadErrorMessage(m_readError, Name, m_cachedText, m_readDetail);
}

// The expression is recorded as shown, so leaving the field without typing does not evaluate it
// again; Rerender puts the stored value's text back.
void TVKMEditModel::ShowExpression() {
    if (m_expression.isEmpty() || !Valid() || m_box.BoxText() == m_expression)
        return;
    ShowText(m_expression);
}

QString TVKMEditModel::WholeText() const {
    if (!m_useValues || GroupOf(m_editType) != grFloat || !Valid() || m_blank)
        return QString();
    // The value as it shows where it fits: its fixed form, or its scientific form with all the
    // decimals when the fixed form shows no digit.
    const QString whole = FloatToShownText(m_float, m_decimals);
    // While the box shows the expression, m_shownText is that expression, so the value's own text
    // differs and is returned then as well.
    return whole != m_shownText ? whole : QString();
}

void TVKMEditModel::ReadValue() {
    // Everything is zeroed before parsing, so a text that cannot be read, or an exception from
    // TextToCents, leaves 0 and not the previous value.
    m_integer = 0;
    m_float = 0;
    m_dateTime = 0;
    m_keptFloat.reset();
    m_expression.clear();
    m_readDetail.clear();
    m_cachedText = m_box.BoxText();
    m_shownText = m_cachedText;
    m_box.ClearBoxModified();
    TReadError error = reNone;
    bool expression = false;
    // An empty number field is no value, unless the field shows 0 as empty.
    const bool empty = m_cachedText.trimmed().isEmpty();
    // Without values in use the text is treated as etString: nothing is parsed and no error
    // arises.
    switch (m_useValues ? m_editType : etString) {
    case etPositive:
    case etInteger:
        if (empty)
            error = m_blankIfZero ? reNone : reEmpty;
        else
            error = ReadWholeNumber(m_cachedText, m_integer, &m_readDetail, &expression);
        break;
    case etPosReal:
    case etReal:
        if (empty) {
            error = m_blankIfZero ? reNone : reEmpty;
        } else {
            const TNumberReading reading = ReadNumberText(m_cachedText);
            m_float = reading.Value.value_or(0);
            expression = reading.Expression;
            m_readDetail = reading.Error;
            error = reading.Value ? reNone : reading.Error.isEmpty() ? reNotANumber : reExpression;
        }
        break;
    // The date, time and money readers report no TReadError, so a read that completes leaves these
    // kinds valid.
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
    // An expression is kept only with its value: "1/2" in a whole-number field gives reNotWhole
    // and is not remembered.
    if (expression && error == reNone)
        m_expression = m_cachedText.trimmed();
    SetReadError(error);
}

QString TVKMEditModel::FormatValue() const {
    if (!m_useValues)
        return m_box.BoxText();
    switch (m_editType) {
    case etPositive:
    case etInteger: {
        if (m_blankIfZero && m_integer == 0)
            return QString();
        // Zero padding takes precedence over the commas and uses the box's maximum length as its
        // width.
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
        // A real of 4e-7 lies under the tolerance and shows as empty, yet it stays stored and
        // AsFloat still returns it.
        if (m_blankIfZero && std::fabs(m_float) < BlankTolerance)
            return QString();
        // The predicate lets the conversion ask whether a form fits the box. WholeText makes the
        // same call without it and so can tell when the box shows a different form.
        return FloatToShownText(m_float, m_decimals,
                                [this](const QString &Text) { return m_box.BoxFits(Text); });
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
    // An unreadable text has the value 0, so without the Valid() test writing 0 over "abc" would
    // change nothing.
    if (Value != m_integer || !Valid()) {
        m_integer = Value;
        ShowValue();
    }
}

void TVKMEditModel::SetAsCurrency(int Value) {
    if (m_editType != etCurrency || !m_useValues) {
        m_integer = 0;
        return;
    }
    if (Value != m_integer || !Valid()) {
        m_integer = Value;
        ShowValue();
    }
}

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
        // A text kind stores no number, so the box's present text is converted at each call,
        // including typing not yet taken in.
        return TextToReal(m_box.BoxText());
    }
}

void TVKMEditModel::SetAsFloat(Extended Value) {
    if (GroupOf(m_editType) != grFloat || !m_useValues) {
        m_float = 0;
        return;
    }
    // A NaN never equals the stored value; it is stored and shown as the empty text.
    if (Value != m_float || !Valid()) {
        m_float = Value;
        ShowValue();
    }
}

void TVKMEditModel::SetAsDateTime(TDateTime Value) {
    if (GroupOf(m_editType) != grDateTime || !m_useValues) {
        m_dateTime = 0;
        return;
    }
    if (Value != m_dateTime || !Valid()) {
        m_dateTime = Value;
        ShowValue();
    }
}

// ---- Options ---------------------------------------------------------------------------------

void TVKMEditModel::SetDecimals(int Value) {
    Value = Value < 0 ? 0 : (Value > 255 ? 255 : Value);
    if (Value == m_decimals)
        return;
    m_decimals = Value;
    // Other kinds do not use the decimals, so their text is neither read nor redrawn for this.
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
    m_useValues = Value;
    // The box is read again either way: turned on, its text is parsed under the current kind;
    // turned off, the stored values become 0 and any error is lifted.
    ReadValue();
}
