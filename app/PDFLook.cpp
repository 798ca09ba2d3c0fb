/*
 * Turns the stored hint state into a tool tip style through an explicit switch, so an unknown
 * number never reaches SetStyle and Apply changes nothing.
 */
#include "PDFLook.h"

#include "VKMStatOptions.h"

std::optional<TTipStyle> TipStyleFor(int HintState) {
    switch (HintState) {
    case hsNone:
        return tsNone;
    case hsStandard:
        return tsStandard;
    case hsBalloon:
        return tsBalloon;
    default:
        return std::nullopt;
    }
}

TPDFLook::TPDFLook(QObject *parent) : QObject(parent) {
    setObjectName(QStringLiteral("Look"));
}

void TPDFLook::Apply(const TPreferences &Look) {
    if (const auto style = TipStyleFor(Look.HintState))
        m_hints.SetStyle(*style);
}
