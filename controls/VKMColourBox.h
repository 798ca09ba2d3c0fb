#pragma once
// A drop-down colour chooser: the sixteen standard colours, the colours of the desktop scheme,
// and one extra entry for any other colour it is given. A right click offers the full colour
// dialog.

#include "VKMColours.h"

#include <QComboBox>

#include <vector>

struct TNamedColour {
    TColourChoice Colour;
    QString Name;
};

// The entries every chooser lists, standard colours first.
const std::vector<TNamedColour> &ChooserColours();

class TVKMColourBox : public QComboBox {
    Q_OBJECT

public:
    explicit TVKMColourBox(QWidget *parent = nullptr);

    TColourChoice Colour() const;
    // Selects Value, adding it as the extra entry when no listed entry has it. Setting the colour
    // already shown raises nothing.
    void SetColour(const TColourChoice &Value);

signals:
    void ColourChanged(const TColourChoice &Colour);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Lets a test or a platform without a colour dialog answer the free colour choice.
    virtual QColor PickColour(const QColor &initial);

private:
    void AddEntry(const TColourChoice &colour, const QString &name);
    // The colour of each entry, in the order of the entries.
    std::vector<TColourChoice> m_colours;
    int m_extra = -1; // index of the extra entry, if there is one
    TColourChoice m_shown;
};
