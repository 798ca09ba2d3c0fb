#pragma once
// The program-wide side of the preferences: the style of every tool tip of the program, and the
// colour read-only fields take.

#include "VKMBalloon.h"

#include <QObject>

#include <optional>

struct TPreferences;

// The tips' style for a stored hint state; nothing for a state the program does not know, which
// leaves the tips as they are.
std::optional<TTipStyle> TipStyleFor(int HintState);

class TPDFLook : public QObject {
    Q_OBJECT

public:
    explicit TPDFLook(QObject *parent = nullptr);

    void Apply(const TPreferences &Look);

private:
    // The program's tool tips, in the style the preferences choose.
    TVKMBalloonHints m_hints{this};
};
