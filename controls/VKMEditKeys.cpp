#include "VKMEditKeys.h"

#include "VKMGlobals.h"

namespace {

void AddDigits(TKeySet &Keys) {
    Keys.AddRange(u'0', u'9');
}

} // namespace

// ---- TKeySet ----------------------------------------------------------------------------------

void TKeySet::Add(QChar Ch) {
    // Equality compares m_high as a string, so a separator is stored there once only.
    if (Ch.unicode() < 256)
        m_low.set(Ch.unicode());
    else if (!m_high.contains(Ch))
        m_high += Ch;
}

void TKeySet::AddRange(char16_t First, char16_t Last) {
    // The counter is wider than char16_t so that a Last of 0xFFFF still ends the loop instead of
    // wrapping to 0.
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
    case etPosReal:
    case etReal:
        // A number field keeps every character as typed, as it keeps a pasted text: a key it
        // dropped would join the digits on either side into another number (2.5 into 25, 1/2
        // into 12). The command that reads the field refuses by name a text that is no value of
        // its kind.
        keys.AddRange(32, 255);
        keys.AddEverythingAbove255();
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
