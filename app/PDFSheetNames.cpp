#include "PDFSheetNames.h"

#include "VKMMathLabel.h"

namespace {

struct TCaptionKeys {
    const char *Caption;
    int Mnemonic;       // the place of its Alt letter; -1 for none
    const char *Spoken; // how it reads when that differs from the caption
};

// Every caption of the sheet that stands for a control. The menu bar holds Alt+F, A, L, P, O and
// H, the calculate button Alt+C.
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
};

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

QString RangeName(TRangeType Range) {
    return SpokenCaption(RangeCaption(Range));
}
