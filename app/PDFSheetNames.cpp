#include "PDFSheetNames.h"

#include "PDFCommands.h"
#include "VKMMathLabel.h"

#include <QCoreApplication>

#include <array>
#include <iterator>

#include <vector>

namespace {

struct TCaptionKeys {
    const char *Context; // where the caption's translation is found
    const char *Caption;
    int Mnemonic;       // the place of its Alt letter in the English caption; -1 for none
    const char *Spoken; // how the English caption reads when that differs from the caption
};

// Every fixed caption of the sheet that stands for a control, in the order they choose their Alt
// letters. In English the menu bar holds Alt+F, E, V, A, L, P, O and H, the calculate button
// Alt+C; another language's menus hold other letters, and a caption whose own letter is taken
// there takes the first free letter of its words.
constexpr TCaptionKeys CaptionKeys[] = {
    {"TPDFSheet", "Choose Distribution", 7, nullptr},
    {"TPDFSheet", "Accuracy", 3, nullptr},
    {"VKMDistributions", "Mean (^m):", 0, nullptr},
    {"VKMDistributions", "Standard Dev (^s):", 0, "Standard deviation (^s)"},
    {"VKMDistributions", "p :", -1, nullptr},
    {"VKMDistributions", "n :", 0, nullptr},
    {"TPDFSheet", "A :", -1, nullptr},
    {"TPDFSheet", "B :", 0, nullptr},
    {"TPDFSheet", "Probability :", 1, nullptr},
    {"TPDFSheet", "Probability of a range", 10, nullptr},
    {"TPDFSheet", "Bound for a probability", 21, nullptr},
};
constexpr int CaptionKeyCount = int(std::size(CaptionKeys));

QString Translated(const TCaptionKeys &keys) {
    return QCoreApplication::translate(keys.Context, keys.Caption);
}

// The letter a caption marked with "&" gives Alt; a null letter for none.
QChar MarkedLetter(const QString &caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i)
        if (caption.at(i) == QLatin1Char('&')) {
            if (caption.at(i + 1) != QLatin1Char('&'))
                return caption.at(i + 1).toLower();
            ++i;
        }
    return {};
}

// The letters of the menu bar and of the calculate button, as the language shown gives them.
QString CommandLetters() {
    QString letters;
    for (const TPDFMenu menu :
         {pmFile, pmEdit, pmView, pmCalculate, pmLists, pmPrint, pmOptions, pmHelp})
        letters += MarkedLetter(MenuTitle(menu));
    letters += MarkedLetter(CalcBtnCaption());
    letters.remove(QChar());
    return letters;
}

// Marks the first letter of caption that used does not hold (the markup of a symbol gives none),
// and adds it to used; caption as it is where none is left.
QString MarkFreeLetter(const QString &caption, QString &used) {
    for (qsizetype c = 0; c < caption.size(); ++c) {
        if (caption.at(c) == QLatin1Char('^')) {
            ++c;
            continue;
        }
        const QChar letter = caption.at(c).toLower();
        // A letter of the Latin alphabets, which keyboards give with Alt; no Greek symbol.
        if (letter.isLetter() && letter.unicode() < 0x250 && !used.contains(letter)) {
            used += letter;
            return QString(caption).insert(c, QLatin1Char('&'));
        }
    }
    return caption;
}

// The fixed captions as the language shown gives them, each with its Alt letter, and the letters
// that leaves to the other captions.
struct TFixedCaptions {
    std::array<QString, CaptionKeyCount> Shown;
    QString Used; // the menu bar's, the calculate button's and the sheet's own captions' letters
};

// A parameter's caption is a row's: its letter counts only while the row shows it.
bool IsFieldCaption(const TCaptionKeys &keys) {
    return QLatin1String(keys.Context) == QLatin1String("VKMDistributions");
}

TFixedCaptions FixedCaptions() {
    TFixedCaptions fixed;
    fixed.Used = CommandLetters();
    // The sheet's own captions first, then the parameters' among the letters those leave.
    QString fieldsUsed;
    for (const bool fields : {false, true}) {
        if (fields)
            fieldsUsed = fixed.Used;
        QString &used = fields ? fieldsUsed : fixed.Used;
        for (int k = 0; k < CaptionKeyCount; ++k) {
            const TCaptionKeys &keys = CaptionKeys[k];
            if (IsFieldCaption(keys) != fields)
                continue;
            const QString caption = Translated(keys);
            fixed.Shown[std::size_t(k)] = caption;
            if (keys.Mnemonic < 0)
                continue;
            const bool english = caption == QLatin1String(keys.Caption);
            const QChar own = english ? caption.at(keys.Mnemonic).toLower() : QChar();
            if (english && !used.contains(own)) {
                fixed.Shown[std::size_t(k)] =
                    QString(caption).insert(keys.Mnemonic, QLatin1Char('&'));
                used += own;
            } else {
                fixed.Shown[std::size_t(k)] = MarkFreeLetter(caption, used);
            }
        }
    }
    return fixed;
}

// The place in CaptionKeys of a caption, given as the model says it or as the sheet shows it; -1
// for a caption that is none of them.
int KeysOf(const QString &caption, const TFixedCaptions &fixed) {
    for (int k = 0; k < CaptionKeyCount; ++k)
        if (caption == Translated(CaptionKeys[k]) || caption == fixed.Shown[std::size_t(k)] ||
            caption == QLatin1String(CaptionKeys[k].Caption))
            return k;
    return -1;
}

} // namespace

QString ShownCaption(const QString &Caption) {
    const TFixedCaptions fixed = FixedCaptions();
    const int k = KeysOf(Caption, fixed);
    return k >= 0 ? fixed.Shown[std::size_t(k)] : Caption;
}

QString SpokenCaption(const QString &Caption) {
    const int k = KeysOf(Caption, FixedCaptions());
    // The written-out reading is the English one: a translation says its words as it shows them.
    const bool spokenOwn = k >= 0 && CaptionKeys[k].Spoken &&
                           Translated(CaptionKeys[k]) == QLatin1String(CaptionKeys[k].Caption);
    QString spoken =
        MathCaptionText(spokenOwn ? QString::fromUtf8(CaptionKeys[k].Spoken) : Caption);
    while (spoken.endsWith(QLatin1Char(':')) || spoken.endsWith(QLatin1Char(' ')))
        spoken.chop(1);
    return spoken;
}

QStringList ShownFieldCaptions(const QStringList &Captions) {
    const TFixedCaptions fixed = FixedCaptions();
    QStringList shown = Captions;
    std::vector<bool> marked(std::size_t(Captions.size()), false);
    for (qsizetype i = 0; i < Captions.size(); ++i)
        if (const int k = KeysOf(Captions[i], fixed); k >= 0) {
            shown[i] = fixed.Shown[std::size_t(k)];
            marked[std::size_t(i)] = true;
        }
    QString used = fixed.Used;
    for (qsizetype i = 0; i < Captions.size(); ++i)
        if (marked[std::size_t(i)])
            used += MarkedLetter(shown[i]);
    for (qsizetype i = 0; i < Captions.size(); ++i)
        if (!marked[std::size_t(i)])
            shown[i] = MarkFreeLetter(Captions[i], used);
    return shown;
}

QString RangeName(TRangeType Range) {
    return SpokenCaption(RangeCaption(Range));
}
