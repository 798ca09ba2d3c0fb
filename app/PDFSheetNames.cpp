#include "PDFSheetNames.h"

#include "VKMMathLabel.h"

#include <vector>

namespace {

struct TCaptionKeys {
    const char *Caption;
    int Mnemonic;       // the place of its Alt letter; -1 for none
    const char *Spoken; // how it reads when that differs from the caption
};

// Every fixed caption of the sheet that stands for a control. The menu bar holds Alt+F, E, A, L,
// P, O and H, the calculate button Alt+C.
constexpr TCaptionKeys CaptionKeys[] = {
    {"Choose Distribution", 7, nullptr},
    {"Accuracy", 3, nullptr},
    {"Mean (^m):", 0, nullptr},
    {"Standard Dev (^s):", 0, "Standard deviation (^s)"},
    {"p :", -1, nullptr},
    {"n :", 0, nullptr},
    {"A :", -1, nullptr},
    {"B :", 0, nullptr},
    {"Probability :", 1, nullptr},
    {"Probability of a range", 10, nullptr},
    {"Bound for a probability", 21, nullptr},
};

// The letters no parameter caption may take: the menu bar's (and a View menu's), the calculate
// button's and those of the fixed captions other than the parameters'.
const QString TakenLetters = QStringLiteral("feaplohvcdubryt");

QString Marked(const TCaptionKeys &keys) {
    const QString caption = QString::fromUtf8(keys.Caption);
    if (keys.Mnemonic < 0)
        return caption;
    return QString(caption).insert(keys.Mnemonic, QLatin1Char('&'));
}

// The keys of a caption, given as the model says it or as the sheet shows it.
const TCaptionKeys *KeysOf(const QString &caption) {
    for (const TCaptionKeys &keys : CaptionKeys)
        if (caption == QLatin1String(keys.Caption) || caption == Marked(keys))
            return &keys;
    return nullptr;
}

} // namespace

QString ShownCaption(const QString &Caption) {
    const TCaptionKeys *keys = KeysOf(Caption);
    return keys ? Marked(*keys) : Caption;
}

QString SpokenCaption(const QString &Caption) {
    const TCaptionKeys *keys = KeysOf(Caption);
    QString spoken =
        MathCaptionText(keys && keys->Spoken ? QString::fromUtf8(keys->Spoken) : Caption);
    while (spoken.endsWith(QLatin1Char(':')) || spoken.endsWith(QLatin1Char(' ')))
        spoken.chop(1);
    return spoken;
}

QStringList ShownFieldCaptions(const QStringList &Captions) {
    QStringList shown = Captions;
    QString used = TakenLetters;
    std::vector<bool> marked(std::size_t(Captions.size()), false);
    for (qsizetype i = 0; i < Captions.size(); ++i)
        if (const TCaptionKeys *keys = KeysOf(Captions[i])) {
            shown[i] = Marked(*keys);
            marked[std::size_t(i)] = true;
            if (keys->Mnemonic >= 0)
                used += shown[i].at(keys->Mnemonic + 1).toLower();
        }
    for (qsizetype i = 0; i < Captions.size(); ++i) {
        if (marked[std::size_t(i)])
            continue;
        const QString &caption = Captions[i];
        for (qsizetype c = 0; c < caption.size(); ++c) {
            if (caption.at(c) == QLatin1Char('^')) { // the markup of a symbol: no letter of it
                ++c;
                continue;
            }
            const QChar letter = caption.at(c).toLower();
            if (letter >= QLatin1Char('a') && letter <= QLatin1Char('z') &&
                !used.contains(letter)) {
                shown[i] = QString(caption).insert(c, QLatin1Char('&'));
                used += letter;
                break;
            }
        }
    }
    return shown;
}

QString RangeName(TRangeType Range) {
    return SpokenCaption(RangeCaption(Range));
}
