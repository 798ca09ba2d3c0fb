// The relief label and the mathematical label: what they draw, pixel by pixel (the mathematical
// caption's markup and layout are in tst_math_label).

#include "LabelPaint.h"
#include "WidgetTestFixture.h"

#include <QSignalSpy>
#include <QTest>

// Renders plain and mathematical labels into images and judges them by counting and locating the
// pixels of known colours. MakeLabel builds either kind behind one interface, so most tests run
// the same steps on both, chosen by the math column. Grab turns the label into an image, and InkOf
// and InkBounds give the pixel count, centroid and bounds that are compared. The tests depend on
// the palette set in initTestCase() and on its colours being distinct. The last test leaves the
// images and follows mouse events to the clicked signal.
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
};

void TestLabel::initTestCase() {
    UseTestPalette();
}

// Runs before each data row, so a row can't depend on settings that an earlier one left behind.
void TestLabel::init() {
    TWidgetTestFixture::FreshSettings();
}

// The style travels as an int and is cast back in the test. The invalid colours in the normal row
// are mere fillers, which reliefColours() doesn't compare.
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
    // Red is not an expected colour in any row, so a lookup in the disabled group would show up as
    // a mismatch.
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
    label->SetLabelStyle(TLabelStyle(style));
    const QImage image = Grab(*label);

    const TInk text = InkOf(image, Caption);
    // Guards the comparisons that follow, which would mean little for a caption that was barely
    // drawn.
    QVERIFY(text.count > 50);
    // Nothing but the background, the caption and its two copies is drawn.
    QCOMPARE(InkOf(image, Background).count + text.count + InkOf(image, Shadow).count +
                 InkOf(image, Highlight).count,
             image.width() * image.height());
    // The normal rows carry invalid colours, so the function has to return before lowerRight and
    // upperLeft are used to search the image.
    if (style == lsNormal) {
        QCOMPARE(InkOf(image, Shadow).count, 0);
        QCOMPARE(InkOf(image, Highlight).count, 0);
        return;
    }
    const TInk below = InkOf(image, lowerRight);
    const TInk above = InkOf(image, upperLeft);
    QVERIFY(below.count > 10);
    QVERIFY(above.count > 10);
    // The caption covers much of each copy, and what stays visible lies on the side the copy is
    // shifted to. The centroids therefore tell the two directions apart, even though the shapes
    // are the same.
    QVERIFY(below.centroid.x() > text.centroid.x() && below.centroid.y() > text.centroid.y());
    QVERIFY(above.centroid.x() < text.centroid.x() && above.centroid.y() < text.centroid.y());
    // Each copy lies exactly one pixel off the caption.
    QCOMPARE(below.bounds.bottomRight(), text.bounds.bottomRight() + QPoint(1, 1));
    // Just the outer corners are compared, since the caption may hide a copy's inner edge. If the
    // caption's ink starts at (3, 4), the upper-left copy must start at (2, 3).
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
    label->SetLabelStyle(lsRecessed);
    // Both images come from the same label, so size and text position are equal and the pixel
    // counts can be compared directly.
    const QImage enabled = Grab(*label);
    label->setEnabled(false);
    const QImage disabled = Grab(*label);

    // The caption turns to the desktop's disabled text colour, whatever colour it had...
    QCOMPARE(InkOf(disabled, Caption).count, 0);
    // Equal counts show that the caption changes its colour but not its shape.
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
    // The parent is declared first and so destroyed last. The label is gone by then, and the
    // parent doesn't try to delete it as its child a second time.
    auto label = MakeLabel(math, QStringLiteral("Poisson"), &parent);
    label->move(10, 10);
    label->SetLabelStyle(lsRaised);
    // A child takes over its parent's palette, so without a Window colour of its own the label
    // would fill itself with Behind, and the opaque case would look like the transparent one.
    // Starting from the label's current palette keeps its other colours.
    QPalette own = label->palette();
    own.setColor(QPalette::Window, Background);
    label->setPalette(own);
    label->SetTransparent(transparent);

    // The parent is grabbed and then cut down to the label's area, because what shows through a
    // transparent label is painted by the parent.
    const QImage image = Grab(parent).copy(label->geometry());
    const int total = image.width() * image.height();
    const int behindCount = InkOf(image, Behind).count;
    const int drawn =
        InkOf(image, Caption).count + InkOf(image, Shadow).count + InkOf(image, Highlight).count;
    QVERIFY(drawn > 50);
    // In both cases the drawn pixels and one background colour must fill the whole area, while the
    // other background colour must be absent.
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
    // Three lines of text have no more height than three line spacings, so the ink must reach into
    // a fourth line.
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
    // The vertical flag is set on purpose although the caption must ignore it. The check at the
    // end of the function relies on it.
    label->setAlignment(Qt::Alignment(alignment) | Qt::AlignVCenter);
    const QRect bounds = InkBounds(Grab(*label), Background);
    // Leaves room for a small margin and for the blank space beside the outer letters. At a width
    // of 300, right-aligned ink has to reach column 293, and centred ink must have its middle
    // between 144 and 156.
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
    // A doubled ampersand stands for one literal ampersand, so this caption must look exactly like
    // A&B on a label that doesn't interpret the character at all. Comparing images also compares
    // their sizes.
    auto shown = MakeLabel(math, QStringLiteral("A&&B"));
    auto literal = MakeLabel(math, QStringLiteral("A&B"));
    literal->SetShowAccelChar(false);
    QCOMPARE(Grab(*shown), Grab(*literal));

    // An accelerator underlines its character and takes no room of its own.
    auto underlined = MakeLabel(math, QStringLiteral("&Mean"));
    auto plain = MakeLabel(math, QStringLiteral("Mean"));
    const QImage withLine = Grab(*underlined);
    const QImage without = Grab(*plain);
    QVERIFY(withLine != without);
    const int ascent = QFontMetrics(TestFont()).ascent();
    // With the caption at the top, the rows above the baseline end at the ascent, and the
    // underline lies below them. Equality here means that no letter has moved, and since the
    // copies must also have the same width, that the ampersand adds none.
    QCOMPARE(withLine.copy(0, 0, withLine.width(), ascent),
             without.copy(0, 0, without.width(), ascent));
    QVERIFY(InkOf(withLine, Caption).count > InkOf(without, Caption).count);
}

// Borrows the plain and math rows of accelerators_data(), so a column or row changed there affects
// this test as well.
void TestLabel::sharpAtDoubleScale_data() {
    accelerators_data();
}

void TestLabel::sharpAtDoubleScale() {
    QFETCH(bool, math);
    auto label = MakeLabel(math, QStringLiteral("Sigma ^s"));
    QFont font = TestFont(10);
    label->setFont(font);
    // Twice the pixels at a device pixel ratio of 2 cover the same logical area as the label. A
    // new QImage has undefined contents, so it must be filled before the label is rendered into
    // it.
    QImage image(label->size() * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Background);
    label->render(&image);
    // A caption scaled up from a single-scale picture would come in 2 x 2 blocks of one colour;
    // text drawn at the device's own resolution has edges on odd pixels too.
    int split = 0;
    // The loops visit blocks that start at even rows and columns, and the + 1 in the conditions
    // keeps the neighbouring pixels inside the image. A block counts as split when its right or
    // lower neighbour differs from its first pixel, so a picture merely doubled in size would give
    // 0.
    for (int row = 0; row + 1 < image.height(); row += 2)
        for (int column = 0; column + 1 < image.width(); column += 2) {
            const QRgb first = image.pixel(column, row);
            if (image.pixel(column + 1, row) != first || image.pixel(column, row + 1) != first)
                ++split;
        }
    QVERIFY(InkOf(image, Caption).count > 100);
    // The limit is above 0 so that a few stray pixels don't pass for sharp text.
    QVERIFY2(split > 10, "text is drawn at the device's resolution");
}

void TestLabel::clickReachesOwner_data() {
    accelerators_data();
}

void TestLabel::clickReachesOwner() {
    QFETCH(bool, math);
    auto label = MakeLabel(math, QStringLiteral("P(X ^L A)"));
    // The spy adds up the signals of the whole test, so the count stays at 1 when the right
    // button, and later the release outside, must not emit another.
    QSignalSpy clicked(label.get(), &TVKMLabel::clicked);
    QTest::mouseClick(label.get(), Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(clicked.count(), 1);
    QTest::mouseClick(label.get(), Qt::RightButton, {}, QPoint(20, 10));
    QCOMPARE(clicked.count(), 1);
    // Pressed inside, released outside: no click.
    QTest::mousePress(label.get(), Qt::LeftButton, {}, QPoint(20, 10));
    // Qt Test delivers the release to the label even though the point is meant to lie beyond its
    // right edge, so the label itself has to check the position. The label must stay narrower than
    // 400 pixels for this to work.
    QTest::mouseRelease(label.get(), Qt::LeftButton, {}, QPoint(400, 10));
    QCOMPARE(clicked.count(), 1);
}

ZEVIRA_WIDGET_TEST_MAIN(TestLabel)
#include "tst_label.moc"
