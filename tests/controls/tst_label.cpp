// The relief label and the mathematical label: what they draw, pixel by pixel, and the markup
// and layout rules behind the mathematical captions.

#include "VKMLabel.h"
#include "VKMMathLabel.h"
#include "WidgetTestFixture.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Distinct colours, so every drawn pixel tells which copy it came from. Text is drawn without
// antialiasing in these tests, so a pixel is exactly one of them.
const QColor Background(255, 255, 255);
const QColor Highlight(0, 200, 0);
const QColor Shadow(0, 0, 200);
const QColor Caption(0, 0, 128);
const QColor GrayText(150, 150, 0);
const QColor Behind(255, 255, 0);

struct TInk {
    int count = 0;
    QPointF centroid;
    QRect bounds;
};

TInk InkOf(const QImage &image, const QColor &colour) {
    TInk ink;
    qreal x = 0;
    qreal y = 0;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column)
            if (image.pixelColor(column, row) == colour) {
                ++ink.count;
                x += column;
                y += row;
                ink.bounds |= QRect(column, row, 1, 1);
            }
    if (ink.count > 0)
        ink.centroid = QPointF(x / ink.count, y / ink.count);
    return ink;
}

// Everything that is not the background.
QRect InkBounds(const QImage &image, const QColor &background) {
    QRect bounds;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column)
            if (image.pixelColor(column, row) != background)
                bounds |= QRect(column, row, 1, 1);
    return bounds;
}

QFont TestFont(int pointSize = 14) {
    QFont font(QStringLiteral("DejaVu Sans"), pointSize, QFont::Bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

std::unique_ptr<TVKMLabel> MakeLabel(bool math, const QString &caption, QWidget *parent = nullptr) {
    std::unique_ptr<TVKMLabel> label;
    if (math)
        label = std::make_unique<TVKMMathLabel>(caption, parent);
    else
        label = std::make_unique<TVKMLabel>(caption, parent);
    label->setFont(TestFont());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Caption);
    label->setPalette(palette);
    label->resize(240, 40);
    return label;
}

QImage Grab(QWidget &widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString GlyphText(const QVector<TMathGlyph> &glyphs) {
    QString text;
    for (const TMathGlyph &glyph : glyphs)
        text += glyph.text;
    return text;
}

} // namespace

class TestLabel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void reliefColours_data();
    void reliefColours();

    void reliefCopies_data();
    void reliefCopies();
    void disabledKeepsRelief_data();
    void disabledKeepsRelief();
    void transparency_data();
    void transparency();

    void wrapsLongCaption();
    void horizontalAlignment_data();
    void horizontalAlignment();
    void accelerators_data();
    void accelerators();
    void sharpAtDoubleScale_data();
    void sharpAtDoubleScale();
    void clickReachesOwner_data();
    void clickReachesOwner();

    void parseMarkup_data();
    void parseMarkup();
    void layoutStopsPastRightEdge_data();
    void layoutStopsPastRightEdge();
    void layoutAlignsShortCaption_data();
    void layoutAlignsShortCaption();
    void symbolsAreDrawn_data();
    void symbolsAreDrawn();
    void longCaptionIsClipped();
};

void TestLabel::initTestCase() {
    QPalette platform = QApplication::palette();
    platform.setColor(QPalette::Light, Highlight);
    platform.setColor(QPalette::Dark, Shadow);
    platform.setColor(QPalette::Window, Background);
    platform.setColor(QPalette::Disabled, QPalette::WindowText, GrayText);
    QApplication::setPalette(platform);
}

void TestLabel::init() {
    TWidgetTestFixture::FreshSettings();
}

void TestLabel::reliefColours_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("hasRelief");
    QTest::addColumn<QColor>("lowerRight");
    QTest::addColumn<QColor>("upperLeft");
    QTest::newRow("normal") << int(lsNormal) << false << QColor() << QColor();
    QTest::newRow("raised") << int(lsRaised) << true << Shadow << Highlight;
    QTest::newRow("recessed") << int(lsRecessed) << true << Highlight << Shadow;
}

void TestLabel::reliefColours() {
    QFETCH(int, style);
    QFETCH(bool, hasRelief);
    QFETCH(QColor, lowerRight);
    QFETCH(QColor, upperLeft);
    // The disabled group must not matter: relief copies look the same on a disabled label.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Disabled, QPalette::Light, Qt::red);
    palette.setColor(QPalette::Disabled, QPalette::Dark, Qt::red);
    const auto colours = ReliefColours(TLabelStyle(style), palette);
    QCOMPARE(colours.has_value(), hasRelief);
    if (hasRelief) {
        QCOMPARE(colours->lowerRight, lowerRight);
        QCOMPARE(colours->upperLeft, upperLeft);
    }
}

void TestLabel::reliefCopies_data() {
    QTest::addColumn<bool>("math");
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("lowerRight");
    QTest::addColumn<QColor>("upperLeft");
    for (const bool math : {false, true}) {
        const char *kind = math ? "math" : "plain";
        QTest::addRow("%s normal", kind) << math << int(lsNormal) << QColor() << QColor();
        QTest::addRow("%s raised", kind) << math << int(lsRaised) << Shadow << Highlight;
        QTest::addRow("%s recessed", kind) << math << int(lsRecessed) << Highlight << Shadow;
    }
}

void TestLabel::reliefCopies() {
    QFETCH(bool, math);
    QFETCH(int, style);
    QFETCH(QColor, lowerRight);
    QFETCH(QColor, upperLeft);
    auto label = MakeLabel(math, QStringLiteral("Mean HWX"));
    label->setLabelStyle(TLabelStyle(style));
    const QImage image = Grab(*label);

    const TInk text = InkOf(image, Caption);
    QVERIFY(text.count > 50);
    // Nothing but the background, the caption and its two copies is drawn.
    QCOMPARE(InkOf(image, Background).count + text.count + InkOf(image, Shadow).count +
                 InkOf(image, Highlight).count,
             image.width() * image.height());
    if (style == lsNormal) {
        QCOMPARE(InkOf(image, Shadow).count, 0);
        QCOMPARE(InkOf(image, Highlight).count, 0);
        return;
    }
    const TInk below = InkOf(image, lowerRight);
    const TInk above = InkOf(image, upperLeft);
    QVERIFY(below.count > 10);
    QVERIFY(above.count > 10);
    QVERIFY(below.centroid.x() > text.centroid.x() && below.centroid.y() > text.centroid.y());
    QVERIFY(above.centroid.x() < text.centroid.x() && above.centroid.y() < text.centroid.y());
    // Each copy lies exactly one pixel off the caption.
    QCOMPARE(below.bounds.bottomRight(), text.bounds.bottomRight() + QPoint(1, 1));
    QCOMPARE(above.bounds.topLeft(), text.bounds.topLeft() - QPoint(1, 1));
}

void TestLabel::disabledKeepsRelief_data() {
    QTest::addColumn<bool>("math");
    QTest::newRow("plain") << false;
    QTest::newRow("math") << true;
}

void TestLabel::disabledKeepsRelief() {
    QFETCH(bool, math);
    auto label = MakeLabel(math, QStringLiteral("Standard Dev"));
    label->setLabelStyle(lsRecessed);
    const QImage enabled = Grab(*label);
    label->setEnabled(false);
    const QImage disabled = Grab(*label);

    // The caption turns to the desktop's disabled text colour, whatever colour it had...
    QCOMPARE(InkOf(disabled, Caption).count, 0);
    QCOMPARE(InkOf(disabled, GrayText).count, InkOf(enabled, Caption).count);
    // ...over the very same relief copies.
    for (const QColor &copy : {Highlight, Shadow}) {
        QCOMPARE(InkOf(disabled, copy).count, InkOf(enabled, copy).count);
        QCOMPARE(InkOf(disabled, copy).bounds, InkOf(enabled, copy).bounds);
    }
}

void TestLabel::transparency_data() {
    QTest::addColumn<bool>("math");
    QTest::addColumn<bool>("transparent");
    for (const bool math : {false, true}) {
        QTest::addRow("%s opaque", math ? "math" : "plain") << math << false;
        QTest::addRow("%s transparent", math ? "math" : "plain") << math << true;
    }
}

void TestLabel::transparency() {
    QFETCH(bool, math);
    QFETCH(bool, transparent);
    QWidget parent;
    QPalette behind = parent.palette();
    behind.setColor(QPalette::Window, Behind);
    parent.setPalette(behind);
    parent.setAutoFillBackground(true);
    parent.resize(300, 60);
    auto label = MakeLabel(math, QStringLiteral("Poisson"), &parent);
    label->move(10, 10);
    label->setLabelStyle(lsRaised);
    QPalette own = label->palette();
    own.setColor(QPalette::Window, Background);
    label->setPalette(own);
    label->setTransparent(transparent);

    const QImage image = Grab(parent).copy(label->geometry());
    const int total = image.width() * image.height();
    const int behindCount = InkOf(image, Behind).count;
    const int drawn =
        InkOf(image, Caption).count + InkOf(image, Shadow).count + InkOf(image, Highlight).count;
    QVERIFY(drawn > 50);
    if (transparent) {
        QCOMPARE(InkOf(image, Background).count, 0);
        QCOMPARE(behindCount + drawn, total);
    } else {
        QCOMPARE(behindCount, 0);
        QCOMPARE(InkOf(image, Background).count + drawn, total);
    }
}

void TestLabel::wrapsLongCaption() {
    auto label = MakeLabel(false, QStringLiteral("one two three four five six"));
    label->resize(90, 200);
    const QRect bounds = InkBounds(Grab(*label), Background);
    const int line = QFontMetrics(TestFont()).lineSpacing();
    QVERIFY2(bounds.height() > 3 * line, "the caption is word-wrapped onto several lines");
    QVERIFY(bounds.right() < 90);
    // Laid out from the top, not centred in the tall label.
    QVERIFY(bounds.top() < line);
}

void TestLabel::horizontalAlignment_data() {
    QTest::addColumn<bool>("math");
    QTest::addColumn<int>("alignment");
    for (const bool math : {false, true}) {
        const char *kind = math ? "math" : "plain";
        QTest::addRow("%s left", kind) << math << int(Qt::AlignLeft);
        QTest::addRow("%s centre", kind) << math << int(Qt::AlignHCenter);
        QTest::addRow("%s right", kind) << math << int(Qt::AlignRight);
    }
}

void TestLabel::horizontalAlignment() {
    QFETCH(bool, math);
    QFETCH(int, alignment);
    auto label = MakeLabel(math, QStringLiteral("P(X)"));
    label->resize(300, 40);
    label->setAlignment(Qt::Alignment(alignment) | Qt::AlignVCenter);
    const QRect bounds = InkBounds(Grab(*label), Background);
    const int slack = 6;
    if (alignment == Qt::AlignLeft)
        QVERIFY(bounds.left() <= slack);
    else if (alignment == Qt::AlignRight)
        QVERIFY(bounds.right() >= 300 - 1 - slack);
    else
        QVERIFY(qAbs(bounds.center().x() - 150) <= slack);
    // Whatever the vertical alignment says, the caption starts at the top.
    QVERIFY(bounds.top() < QFontMetrics(TestFont()).ascent());
}

void TestLabel::accelerators_data() {
    QTest::addColumn<bool>("math");
    QTest::newRow("plain") << false;
    QTest::newRow("math") << true;
}

void TestLabel::accelerators() {
    QFETCH(bool, math);
    auto shown = MakeLabel(math, QStringLiteral("A&&B"));
    auto literal = MakeLabel(math, QStringLiteral("A&B"));
    literal->setShowAccelChar(false);
    QCOMPARE(Grab(*shown), Grab(*literal));

    // An accelerator underlines its character and takes no room of its own.
    auto underlined = MakeLabel(math, QStringLiteral("&Mean"));
    auto plain = MakeLabel(math, QStringLiteral("Mean"));
    const QImage withLine = Grab(*underlined);
    const QImage without = Grab(*plain);
    QVERIFY(withLine != without);
    const int ascent = QFontMetrics(TestFont()).ascent();
    QCOMPARE(withLine.copy(0, 0, withLine.width(), ascent),
             without.copy(0, 0, without.width(), ascent));
    QVERIFY(InkOf(withLine, Caption).count > InkOf(without, Caption).count);
}

void TestLabel::sharpAtDoubleScale_data() {
    accelerators_data();
}

void TestLabel::sharpAtDoubleScale() {
    QFETCH(bool, math);
    auto label = MakeLabel(math, QStringLiteral("Sigma ^s"));
    QFont font = TestFont(10);
    label->setFont(font);
    QImage image(label->size() * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Background);
    label->render(&image);
    // A caption scaled up from a single-scale picture would come in 2 x 2 blocks of one colour;
    // text drawn at the device's own resolution has edges on odd pixels too.
    int split = 0;
    for (int row = 0; row + 1 < image.height(); row += 2)
        for (int column = 0; column + 1 < image.width(); column += 2) {
            const QRgb first = image.pixel(column, row);
            if (image.pixel(column + 1, row) != first || image.pixel(column, row + 1) != first)
                ++split;
        }
    QVERIFY(InkOf(image, Caption).count > 100);
    QVERIFY2(split > 10, "text is drawn at the device's resolution");
}

void TestLabel::clickReachesOwner_data() {
    accelerators_data();
}

void TestLabel::clickReachesOwner() {
    QFETCH(bool, math);
    auto label = MakeLabel(math, QStringLiteral("P(X ^L A)"));
    QSignalSpy clicked(label.get(), &TVKMLabel::clicked);
    QTest::mouseClick(label.get(), Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(clicked.count(), 1);
    QTest::mouseClick(label.get(), Qt::RightButton, {}, QPoint(20, 10));
    QCOMPARE(clicked.count(), 1);
    // Pressed inside, released outside: no click.
    QTest::mousePress(label.get(), Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseRelease(label.get(), Qt::LeftButton, {}, QPoint(400, 10));
    QCOMPARE(clicked.count(), 1);
}

void TestLabel::parseMarkup_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("showAccelChar");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<int>("underlined"); // index of the underlined glyph, or -1

    const QString le(QChar(0x2264));
    const QString ge(QChar(0x2265));
    const QString mu(QChar(0x03BC));
    const QString sigma(QChar(0x03C3));
    QTest::newRow("less or equal") << "P(X ^L A)" << true << "P(X " + le + " A)" << -1;
    QTest::newRow("greater or equal") << "P(X ^G A)" << true << "P(X " + ge + " A)" << -1;
    QTest::newRow("two codes") << "P(A ^L X ^L B)" << true << "P(A " + le + " X " + le + " B)"
                               << -1;
    QTest::newRow("mu") << "Mean (^m):" << true << "Mean (" + mu + "):" << -1;
    QTest::newRow("sigma") << "Standard Dev (^s):" << true << "Standard Dev (" + sigma + "):" << -1;
    QTest::newRow("caret") << "a^^b" << true << "a^b" << -1;
    QTest::newRow("trailing caret") << "abc^" << true << "abc" << -1;
    QTest::newRow("only a caret") << "^" << true << "" << -1;
    QTest::newRow("empty") << "" << true << "" << -1;
    QTest::newRow("codes are case-sensitive") << "^l^g^M^S" << true << "^l^g^M^S" << -1;
    QTest::newRow("unknown code stays visible") << "x^qy" << true << "x^qy" << -1;
    QTest::newRow("accelerator") << "&Mean (^m):" << true << "Mean (" + mu + "):" << 0;
    QTest::newRow("accelerator on a symbol") << "a &^s" << true << "a " + sigma << 2;
    QTest::newRow("double ampersand") << "A&&B" << true << "A&B" << -1;
    QTest::newRow("ampersand when not shown") << "A&B" << false << "A&B" << -1;
    QTest::newRow("surrogate pair") << QString("x") + QChar(0xD835) + QChar(0xDF0E) << true
                                    << QString("x") + QChar(0xD835) + QChar(0xDF0E) << -1;
}

void TestLabel::parseMarkup() {
    QFETCH(QString, caption);
    QFETCH(bool, showAccelChar);
    QFETCH(QString, drawn);
    QFETCH(int, underlined);
    const QVector<TMathGlyph> glyphs = ParseMathCaption(caption, showAccelChar);
    QCOMPARE(GlyphText(glyphs), drawn);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        QVERIFY(!glyphs.at(i).text.isEmpty());
        QCOMPARE(glyphs.at(i).underline, i == underlined);
    }
    // A surrogate pair is one glyph: never split into halves.
    if (caption.contains(QChar(0xD835)))
        QCOMPARE(glyphs.size(), 2);
}

void TestLabel::layoutStopsPastRightEdge_data() {
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("placed");
    const qreal advance = QFontMetricsF(TestFont()).horizontalAdvance(QLatin1Char('M'));
    QTest::newRow("all fit") << 10 * advance + 5 << 10;
    QTest::newRow("exactly fit") << 10 * advance << 10;
    QTest::newRow("third reaches past") << 2.5 * advance << 3;
    QTest::newRow("first reaches past") << advance / 2 << 1;
    QTest::newRow("no room") << qreal(0) << 0;
}

void TestLabel::layoutStopsPastRightEdge() {
    QFETCH(qreal, width);
    QFETCH(int, placed);
    const QRectF rect(4, 2, width, 30);
    const QVector<TPlacedGlyph> glyphs = LayoutMathCaption(
        ParseMathCaption(QStringLiteral("MMMMMMMMMM"), true), TestFont(), rect, Qt::AlignLeft);
    QCOMPARE(glyphs.size(), placed);
    const qreal advance = QFontMetricsF(TestFont()).horizontalAdvance(QLatin1Char('M'));
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QRectF &box = glyphs.at(i).rect;
        QCOMPARE(box.left(), rect.left() + i * advance);
        // Every glyph keeps the caption's top and right edges: it is clipped to what remains.
        QCOMPARE(box.top(), rect.top());
        QCOMPARE(box.right(), rect.right());
        QCOMPARE(box.bottom(), rect.bottom());
    }
}

void TestLabel::layoutAlignsShortCaption_data() {
    QTest::addColumn<int>("alignment");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("offset"); // of the first glyph, as a share of the spare room
    QTest::newRow("left") << int(Qt::AlignLeft) << qreal(200) << qreal(0);
    QTest::newRow("centre") << int(Qt::AlignHCenter) << qreal(200) << qreal(0.5);
    QTest::newRow("right") << int(Qt::AlignRight) << qreal(200) << qreal(1);
    QTest::newRow("right, too long") << int(Qt::AlignRight) << qreal(20) << qreal(0);
}

void TestLabel::layoutAlignsShortCaption() {
    QFETCH(int, alignment);
    QFETCH(qreal, width);
    QFETCH(qreal, offset);
    const auto glyphs = ParseMathCaption(QStringLiteral("P(X ^L A)"), true);
    qreal total = 0;
    for (const TMathGlyph &glyph : glyphs)
        total += QFontMetricsF(TestFont()).horizontalAdvance(glyph.text);
    const QRectF rect(10, 0, width, 30);
    const auto placed = LayoutMathCaption(glyphs, TestFont(), rect, Qt::Alignment(alignment));
    QVERIFY(!placed.isEmpty());
    QCOMPARE(placed.first().rect.left(), rect.left() + qMax<qreal>(0, width - total) * offset);
}

void TestLabel::symbolsAreDrawn_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("less or equal") << "^L" << QString(QChar(0x2264));
    QTest::newRow("greater or equal") << "^G" << QString(QChar(0x2265));
    QTest::newRow("mu") << "^m" << QString(QChar(0x03BC));
    QTest::newRow("sigma") << "^s" << QString(QChar(0x03C3));
    QTest::newRow("caret") << "^^"
                           << "^";
}

void TestLabel::symbolsAreDrawn() {
    QFETCH(QString, code);
    QFETCH(QString, symbol);
    auto marked = MakeLabel(true, "x" + code + "x");
    auto direct = MakeLabel(true, "x" + symbol + "x");
    auto missing = MakeLabel(true, QStringLiteral("x") + QChar(0xFFFF) + QStringLiteral("x"));
    auto letter = MakeLabel(true, "x" + code.mid(1) + "x");
    const QImage image = Grab(*marked);
    QCOMPARE(image, Grab(*direct));
    // Some installed font has the glyph: it is not drawn as a missing-glyph box.
    QVERIFY(image != Grab(*missing));
    if (code != QLatin1String("^^"))
        QVERIFY(image != Grab(*letter));
    // The symbol has ink of its own between the two x's.
    const QImage alone = Grab(*MakeLabel(true, code));
    QVERIFY(InkOf(alone, Caption).count > 5);
}

void TestLabel::longCaptionIsClipped() {
    QWidget parent;
    QPalette behind = parent.palette();
    behind.setColor(QPalette::Window, Behind);
    parent.setPalette(behind);
    parent.setAutoFillBackground(true);
    parent.resize(300, 60);
    auto label = MakeLabel(true, QStringLiteral("MMMMMMMMMMMM^G"), &parent);
    label->setLabelStyle(lsRecessed);
    label->setGeometry(10, 10, 70, 40);
    const QImage image = Grab(parent);
    // Nothing of the caption or its relief is drawn outside the label.
    const QRect outside = InkBounds(image, Behind);
    QVERIFY(label->geometry().contains(outside));
    // The glyph that reaches past the right edge is drawn up to the edge.
    const QRect caption = InkOf(image, Caption).bounds;
    QVERIFY(caption.right() >= label->geometry().right() - 3);
}

ZEVIRA_WIDGET_TEST_MAIN(TestLabel)
#include "tst_label.moc"
