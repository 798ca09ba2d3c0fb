#include "VKMEditKeys.h"

#include "VKMGlobals.h"

namespace {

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
    case etInteger:
        // A sign typed into a field that wants no negative number is kept and shown, so that
        // the command reading the field can refuse it, as it refuses a pasted one.
        AddDigits(keys);
        keys.Add(u'+');
        keys.Add(u'-');
        break;
    case etPosReal:
    case etReal:
        // "." is a decimal point in every locale (a decimal-comma locale's users type either),
        // and an exponent is typed as it is pasted.
        AddDigits(keys);
        for (char16_t c : {u'+', u'-', u'.', u'e', u'E'})
            keys.Add(c);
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
