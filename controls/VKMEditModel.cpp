#include "VKMEditModel.h"

#include "VKMConvert.h"
#include "VKMFinancials.h"
#include "VkmDateTime.h"

#include <climits>
#include <cmath>

bool EnterMovesFocus = true;
const Extended BlankTolerance = 1e-6L;

namespace {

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

// Value rounded to the nearest integer, ties to even; EInvalidOp when that is not a 32-bit one.
int RoundToInteger(Extended Value) {
    if (!(Value > Extended(INT_MIN) - 1 && Value < Extended(INT_MAX) + 1))
        throw EInvalidOp();
    Extended whole = std::floor(Value);
    const Extended fraction = Value - whole;
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0))
        whole += 1;
    if (whole < Extended(INT_MIN) || whole > Extended(INT_MAX))
        throw EInvalidOp();
    return static_cast<int>(whole);
}

void AddDigits(TKeySet &Keys) {
    Keys.AddRange(u'0', u'9');
}

} // namespace

// ---- TKeySet ----------------------------------------------------------------------------------

void TKeySet::Add(QChar Ch) {
    if (Ch.unicode() < 256)
        m_low.set(Ch.unicode());
    else if (!m_high.contains(Ch))
        m_high += Ch;
}

void TKeySet::AddRange(char16_t First, char16_t Last) {
    for (char32_t c = First; c <= Last; ++c)
        Add(QChar(char16_t(c)));
}

bool TKeySet::Contains(QChar Ch) const {
    if (Ch.unicode() < 256)
        return m_low.test(Ch.unicode());
    return m_allAbove255 || m_high.contains(Ch);
}

TKeySet ValidKeysFor(TEditType Kind, const TKeySet &Previous) {
    const TFormatSettings &fs = FormatSettings();
    TKeySet keys;
    switch (Kind) {
    case etPositive:
        AddDigits(keys);
        break;
    case etInteger:
        AddDigits(keys);
        keys.Add(u'+');
        keys.Add(u'-');
        break;
    case etPosReal:
        AddDigits(keys);
        keys.Add(fs.DecimalSeparator);
        break;
    case etReal:
        AddDigits(keys);
        keys.Add(u'+');
        keys.Add(u'-');
        keys.Add(fs.DecimalSeparator);
        break;
    case etDate:
        AddDigits(keys);
        for (char16_t c : {u' ', u'-', u'/', u'@'})
            keys.Add(c);
        keys.Add(fs.DateSeparator);
        break;
    case etTime:
        AddDigits(keys);
        for (char16_t c : {u' ', u'.', u':', u'@'})
            keys.Add(c);
        keys.Add(fs.TimeSeparator);
        break;
    case etCurrency:
        AddDigits(keys);
        for (char16_t c : {u' ', u'$', u'(', u')', u'+', u'-'})
            keys.Add(c);
        keys.Add(fs.ThousandSeparator);
        keys.Add(fs.DecimalSeparator);
        break;
    case etHex:
        AddDigits(keys);
        keys.AddRange(u'A', u'F');
        keys.AddRange(u'a', u'f');
        break;
    case etAVETMISS:
        AddDigits(keys);
        keys.Add(u'@');
        break;
    case etString:
        keys.AddRange(32, 255);
        keys.AddEverythingAbove255();
        break;
    case etChoice:
        return Previous;
    }
    return keys;
}

// ---- Construction ----------------------------------------------------------------------------

TVKMEditModel::TVKMEditModel(TVKMEditBox &Box, TLevel Level)
    : m_box(Box), m_readOnlyOnColour(EditReadOnlyColour) {
    m_validKeys = ValidKeysFor(etPositive, m_validKeys);
    if (Level == lvEdit3) {
        SetKind(etString);
        m_useReadOnlyColours = true;
        ReadValue();
    }
}

// ---- Kind and key filter ---------------------------------------------------------------------

bool TVKMEditModel::SetKind(TEditType Kind) {
    if (Kind == m_editType)
        return false;
    m_editType = Kind;
    m_validKeys = ValidKeysFor(Kind, m_validKeys);
    return true;
}

void TVKMEditModel::SetEditType(TEditType Kind) {
    const TEditType from = m_editType;
    if (!SetKind(Kind))
        return;
    CarryOver(from);
    Rerender();
}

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
    case grFloat:
        if (to == grInteger)
            m_integer = RoundToInteger(m_float);
        else if (to == grMoney)
            m_integer = RoundToInteger(m_float * 100);
        else if (to == grDateTime)
            m_dateTime = static_cast<TDateTime>(m_float);
        m_float = 0;
        break;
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
    if (m_validKeys.Contains(Key)) {
        const QChar separator = FormatSettings().DecimalSeparator;
        const bool decimalKind =
            m_editType == etPosReal || m_editType == etReal || m_editType == etCurrency;
        if (decimalKind && Key == separator && m_box.BoxText().contains(separator))
            return kaSwallow;
        return kaPass;
    }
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
    m_cachedText = m_box.BoxText();
    return m_cachedText;
}

void TVKMEditModel::SetText(const QString &Text) {
    if (Text == m_cachedText)
        return;
    m_cachedText = Text;
    m_box.SetBoxText(Text);
    if (m_useValues)
        ReadValue();
}

void TVKMEditModel::ReadValue() {
    m_integer = 0;
    m_float = 0;
    m_dateTime = 0;
    m_cachedText = m_box.BoxText();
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
    if (!m_useValues)
        return m_box.BoxText();
    switch (m_editType) {
    case etPositive:
    case etInteger: {
        if (m_blankIfZero && m_integer == 0)
            return QString();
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
    if (Value != m_integer) {
        m_integer = Value;
        Rerender();
    }
}

void TVKMEditModel::SetAsCurrency(int Value) {
    if (m_editType != etCurrency || !m_useValues) {
        m_integer = 0;
        return;
    }
    if (Value != m_integer) {
        m_integer = Value;
        Rerender();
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
        return TextToReal(m_box.BoxText());
    }
}

void TVKMEditModel::SetAsFloat(Extended Value) {
    if (GroupOf(m_editType) != grFloat || !m_useValues) {
        m_float = 0;
        return;
    }
    // A NaN never equals the stored value; it is stored and shown as the empty text.
    if (Value != m_float) {
        m_float = Value;
        Rerender();
    }
}

void TVKMEditModel::SetAsDateTime(TDateTime Value) {
    if (GroupOf(m_editType) != grDateTime || !m_useValues) {
        m_dateTime = 0;
        return;
    }
    if (Value != m_dateTime) {
        m_dateTime = Value;
        Rerender();
    }
}

// ---- Options ---------------------------------------------------------------------------------

void TVKMEditModel::SetDecimals(int Value) {
    Value = Value < 0 ? 0 : (Value > 255 ? 255 : Value);
    if (Value == m_decimals)
        return;
    m_decimals = Value;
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
    ReadValue();
}
