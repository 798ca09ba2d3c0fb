#pragma once
// The kinds of value a typed edit holds and the characters each kind lets through. The key filter
// of TVKMEditModel (VKMEditModel) asks ValidKeysFor whenever the kind changes, so the locale
// separators in force at that moment are the ones a field accepts.

#include <QChar>
#include <QString>

#include <bitset>

// The kinds of value a typed edit holds, numbered 0 to 10 in this order. The whole-number kinds
// take digits and a sign; the real kinds also take "." and the locale's decimal separator as the
// decimal point, and "e" or "E" for an exponent. A "positive" kind only says which values the
// program expects: a typed sign is kept, and whoever reads the value refuses a negative one.
enum TEditType {
    etPositive,
    etInteger,
    etPosReal,
    etReal,
    etDate,
    etTime,
    etCurrency,
    etHex,
    etAVETMISS,
    etString,
    etChoice
};

// The characters a typed edit lets through: a set of the 256 codes 0..255, plus the
// locale separators that lie above code 255, plus (for etString) every character above 255, the
// Unicode form of "every character of the code page".
class TKeySet {
public:
    void Add(QChar Ch);
    void AddRange(char16_t First, char16_t Last);
    void AddEverythingAbove255() { m_allAbove255 = true; }
    bool Contains(QChar Ch) const;
    bool ContainsEverythingAbove255() const { return m_allAbove255; }
    bool operator==(const TKeySet &Other) const {
        return m_low == Other.m_low && m_high == Other.m_high &&
               m_allAbove255 == Other.m_allAbove255;
    }
    bool operator!=(const TKeySet &Other) const { return !(*this == Other); }

private:
    std::bitset<256> m_low;
    QString m_high;
    bool m_allAbove255 = false;
};

// ValidKeys of Kind with today's locale separators; Previous for etChoice.
TKeySet ValidKeysFor(TEditType Kind, const TKeySet &Previous);
