#pragma once
// A drop-down colour chooser: the sixteen standard colours, the colours of the desktop scheme,
// and one extra entry for any other colour it is given. A right click offers the full colour
// dialog. Colours are colour values (TColor): 0x00BBGGRR, or 0x80000000 plus a system colour
// number.

#include "VKMGlobals.h"

#include <QComboBox>

#include <vector>

struct TNamedColour {
    TColor Colour;
    QString Name;
};

// The entries every chooser lists, standard colours first.
const std::vector<TNamedColour> &ChooserColours();

class TVKMColourBox : public QComboBox {
    Q_OBJECT

public:
    explicit TVKMColourBox(QWidget *parent = nullptr);

    TColor Colour() const;
    // Selects Value, adding it as the extra entry when no listed entry has it. Setting the colour
    // already shown raises nothing.
    void SetColour(TColor Value);

signals:
    void ColourChanged(TColor Colour);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Lets a test or a platform without a colour dialog answer the free colour choice.
    virtual QColor PickColour(const QColor &initial);

private:
    void AddEntry(TColor colour, const QString &name);
    int m_extra = -1; // index of the extra entry, if there is one
    TColor m_shown = 0;
};
