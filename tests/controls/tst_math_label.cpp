// The mathematical label's caption: the caret markup, the one-line layout and what it draws.

#include "LabelPaint.h"
#include "WidgetTestFixture.h"

#include <QTest>

// Tests caret-marked captions at three stages: the glyph list from ParseMathCaption, the
// rectangles from LayoutMathCaption, and the pixels grabbed from real labels. Each data-driven
// test is paired with a slot of the same name ending in _data, which Qt Test calls first to fill
// the rows that QFETCH reads by column name. The palette is set once for the run, while the
// settings are renewed before every test and every row. The layout tests measure with the same
// TestFont they hand to the layout, so their expected positions follow whatever font is in use.
class TestMathLabel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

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

void TestMathLabel::initTestCase() {
    UseTestPalette();
}

void TestMathLabel::init() {
    TWidgetTestFixture::FreshSettings();
}

void TestMathLabel::parseMarkup_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("showAccelChar");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<int>("underlined"); // index of the underlined glyph, or -1

    // Built from code points, the expected symbols do not depend on how the compiler reads this
    // source file.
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
    // A caret with nothing after it gives no glyph. For a lone ^ the list must be empty, since
    // parseMarkup refuses glyphs without text.
    QTest::newRow("trailing caret") << "abc^" << true << "abc" << -1;
    QTest::newRow("only a caret") << "^" << true << "" << -1;
    QTest::newRow("empty") << "" << true << "" << -1;
    // When the character after a caret is no code, both characters are kept, so ^l is drawn as two
    // glyphs and nothing typed is lost.
    QTest::newRow("codes are case-sensitive") << "^l^g^M^S" << true << "^l^g^M^S" << -1;
    QTest::newRow("unknown code stays visible") << "x^qy" << true << "x^qy" << -1;
    // The index counts glyphs, not caption characters: the & makes no glyph of its own, so M is
    // glyph 0. In the next row sigma is glyph 2, after a and the space, though its code starts at
    // character 3.
    QTest::newRow("accelerator") << "&Mean (^m):" << true << "Mean (" + mu + "):" << 0;
    QTest::newRow("accelerator on a symbol") << "a &^s" << true << "a " + sigma << 2;
    QTest::newRow("double ampersand") << "A&&B" << true << "A&B" << -1;
    QTest::newRow("ampersand when not shown") << "A&B" << false << "A&B" << -1;
    // The two code units together encode U+1D70E, so this caption has three UTF-16 units but two
    // glyphs.
    QTest::newRow("surrogate pair") << QString("x") + QChar(0xD835) + QChar(0xDF0E) << true
                                    << QString("x") + QChar(0xD835) + QChar(0xDF0E) << -1;
}

void TestMathLabel::parseMarkup() {
    QFETCH(QString, caption);
    QFETCH(bool, showAccelChar);
    QFETCH(QString, drawn);
    QFETCH(int, underlined);
    const QVector<TMathGlyph> glyphs = ParseMathCaption(caption, showAccelChar);
    QCOMPARE(GlyphText(glyphs), drawn);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        QVERIFY(!glyphs.at(i).text.isEmpty());
        // With underlined at -1 the right side is false for every index, so such rows demand that
        // no glyph is underlined.
        QCOMPARE(glyphs.at(i).underline, i == underlined);
    }
    // A surrogate pair is one glyph: never split into halves.
    if (caption.contains(QChar(0xD835)))
        QCOMPARE(glyphs.size(), 2);
    // What a screen reader is told is what is drawn.
    QCOMPARE(MathCaptionText(caption, showAccelChar), drawn);
}

void TestMathLabel::layoutStopsPastRightEdge_data() {
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("placed");
    // Widths are multiples of one M's advance, so the expected counts hold for any font.
    const qreal advance = QFontMetricsF(TestFont()).horizontalAdvance(QLatin1Char('M'));
    QTest::newRow("all fit") << 10 * advance + 5 << 10;
    QTest::newRow("exactly fit") << 10 * advance << 10;
    // Glyphs start at 0, 1 and 2 advances, all left of 2.5, and a fourth would start at 3. A glyph
    // is placed if it starts before the right edge, even when it ends beyond it.
    QTest::newRow("third reaches past") << 2.5 * advance << 3;
    QTest::newRow("first reaches past") << advance / 2 << 1;
    // With no width the first glyph would already start on the right edge, so none is placed.
    QTest::newRow("no room") << qreal(0) << 0;
}

void TestMathLabel::layoutStopsPastRightEdge() {
    QFETCH(qreal, width);
    QFETCH(int, placed);
    // The rectangle starts away from the origin, so a layout that ignored its left or top would
    // fail.
    const QRectF rect(4, 2, width, 30);
    const QVector<TPlacedGlyph> glyphs = LayoutMathCaption(
        ParseMathCaption(QStringLiteral("MMMMMMMMMM"), true), TestFont(), rect, Qt::AlignLeft);
    QCOMPARE(glyphs.size(), placed);
    const qreal advance = QFontMetricsF(TestFont()).horizontalAdvance(QLatin1Char('M'));
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QRectF &box = glyphs.at(i).rect;
        // QCOMPARE on qreal allows a small relative difference, so advances added one by one need
        // not match the product to the last bit.
        QCOMPARE(box.left(), rect.left() + i * advance);
        // Every glyph keeps the caption's top and right edges: it is clipped to what remains.
        QCOMPARE(box.top(), rect.top());
        QCOMPARE(box.right(), rect.right());
        QCOMPARE(box.bottom(), rect.bottom());
    }
}

void TestMathLabel::layoutAlignsShortCaption_data() {
    QTest::addColumn<int>("alignment");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("offset"); // of the first glyph, as a share of the spare room
    QTest::newRow("left") << int(Qt::AlignLeft) << qreal(200) << qreal(0);
    QTest::newRow("centre") << int(Qt::AlignHCenter) << qreal(200) << qreal(0.5);
    QTest::newRow("right") << int(Qt::AlignRight) << qreal(200) << qreal(1);
    // A caption wider than the rectangle has no spare room, so even right alignment starts at the
    // left edge and the beginning stays visible.
    QTest::newRow("right, too long") << int(Qt::AlignRight) << qreal(20) << qreal(0);
}

void TestMathLabel::layoutAlignsShortCaption() {
    QFETCH(int, alignment);
    QFETCH(qreal, width);
    QFETCH(qreal, offset);
    const auto glyphs = ParseMathCaption(QStringLiteral("P(X ^L A)"), true);
    // The advances are added glyph by glyph; measuring the whole string at once could include
    // kerning between neighbours.
    qreal total = 0;
    for (const TMathGlyph &glyph : glyphs)
        total += QFontMetricsF(TestFont()).horizontalAdvance(glyph.text);
    const QRectF rect(10, 0, width, 30);
    const auto placed = LayoutMathCaption(glyphs, TestFont(), rect, Qt::Alignment(alignment));
    // first() must not be called on an empty vector, so this check has to come before it.
    QVERIFY(!placed.isEmpty());
    // For a caption 80 wide in a width of 200 the spare room is 120: centred it starts at 10 + 60
    // = 70, right-aligned at 10 + 120 = 130.
    QCOMPARE(placed.first().rect.left(), rect.left() + qMax<qreal>(0, width - total) * offset);
}

void TestMathLabel::symbolsAreDrawn_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("less or equal") << "^L" << QString(QChar(0x2264));
    QTest::newRow("greater or equal") << "^G" << QString(QChar(0x2265));
    QTest::newRow("mu") << "^m" << QString(QChar(0x03BC));
    QTest::newRow("sigma") << "^s" << QString(QChar(0x03C3));
    QTest::newRow("caret") << "^^"
                           << "^";
}

void TestMathLabel::symbolsAreDrawn() {
    QFETCH(QString, code);
    QFETCH(QString, symbol);
    auto marked = MakeLabel(true, "x" + code + "x");
    // For ^^ this caption is x^x. Its caret is followed by no code and so stays visible, which
    // gives the same picture as x^^x.
    auto direct = MakeLabel(true, "x" + symbol + "x");
    // U+FFFF is a Unicode noncharacter, so it stands in for a symbol that fonts cannot show.
    auto missing = MakeLabel(true, QStringLiteral("x") + QChar(0xFFFF) + QStringLiteral("x"));
    // The picture to expect if the caret were dropped and its letter drawn as it is: xLx for ^L.
    auto letter = MakeLabel(true, "x" + code.mid(1) + "x");
    const QImage image = Grab(*marked);
    QCOMPARE(image, Grab(*direct));
    // Some installed font has the glyph: it is not drawn as a missing-glyph box.
    QVERIFY(image != Grab(*missing));
    // For ^^ the letter caption is x^x, the very picture wanted, so it cannot be required to
    // differ.
    if (code != QLatin1String("^^"))
        QVERIFY(image != Grab(*letter));
    // The symbol has ink of its own between the two x's.
    const QImage alone = Grab(*MakeLabel(true, code));
    QVERIFY(InkOf(alone, Caption).count > 5);
}

void TestMathLabel::longCaptionIsClipped() {
    QWidget parent;
    QPalette behind = parent.palette();
    behind.setColor(QPalette::Window, Behind);
    parent.setPalette(behind);
    parent.setAutoFillBackground(true);
    parent.resize(300, 60);
    auto label = MakeLabel(true, QStringLiteral("MMMMMMMMMMMM^G"), &parent);
    label->SetLabelStyle(lsRecessed);
    label->setGeometry(10, 10, 70, 40);
    // The parent is grabbed, not the label: a picture of the label alone would end at its own
    // edges and hide anything painted beyond them.
    const QImage image = Grab(parent);
    // Nothing of the caption or its relief is drawn outside the label.
    const QRect outside = InkBounds(image, Behind);
    QVERIFY(label->geometry().contains(outside));
    // The glyph that reaches past the right edge is drawn up to the edge.
    const QRect caption = InkOf(image, Caption).bounds;
    // QRect::right() is left + width - 1, here 10 + 70 - 1 = 79, so caption ink must reach column
    // 76 or further.
    QVERIFY(caption.right() >= label->geometry().right() - 3);
}

// Because the Q_OBJECT class is defined in a .cpp file, the moc output has to be included here,
// after the class, or its meta-object code would be missing at link time.
ZEVIRA_WIDGET_TEST_MAIN(TestMathLabel)
#include "tst_math_label.moc"
