/*
 * Paints a caption label itself instead of leaving it to QLabel: the constructor stores the
 * colours and face in the widget's palette and font, and paintEvent reads them back for the panel
 * and the text.
 */
#include "PDFLogo.h"

#include "VKMLabel.h"

#include <QPainter>

namespace {

const QColor Teal(0, 128, 128);
const QColor Aqua(0, 255, 255);
const QColor Navy(0, 0, 128);

} // namespace

TPDFLogo::TPDFLogo(const QString &caption, QWidget *parent) : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Teal);
    setPalette(colours);
    QFont face;
    face.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    face.setStyleHint(QFont::Serif);
    face.setPixelSize(24);
    face.setBold(true);
    setFont(face);
}

void TPDFLogo::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(Navy);
    // A one-pixel pen paints one pixel past the right and bottom of its rectangle, so shrinking it
    // keeps those edges of the border visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    TLabelLook look;
    look.font = font();
    look.textColour = palette().color(QPalette::WindowText);
    look.relief = TReliefColours{Navy, Aqua};
    look.horizontal = Qt::AlignHCenter;
    look.showAccelChar = false;
    // The caption is drawn from the top of its rectangle: start it where it sits centred.
    const int textHeight = QFontMetrics(font()).height();
    QRectF place = rect();
    place.setTop((height() - textHeight) / 2.0);
    DrawLabelText(painter, place, text(), look);
}
