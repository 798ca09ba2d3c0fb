// The sheet's pictures: sizes, scaling, screens of any pixel ratio, and that each picture marks
// the right part of its distribution.

#include "PDFPictures.h"
#include "PDFSheet.h"
#include "WidgetTestFixture.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// The layout the sketches share (150 by 93 pixels at their own size): the plot runs from x = 10
// to x = 140 above the axis at y = 71; the normal curve spans 3.2 deviations either side.
qreal NormalX(qreal z) {
    return 10 + (z + 3.2) / 6.4 * 130;
}

qreal BarX(int k) {
    return 10 + 130.0 / 11 * (k + 0.5);
}

constexpr int SampleY = 68; // just above the axis, inside every bar and the curve's inner part

bool IsMarked(QRgb pixel) {
    // The marked area is orange; the rest of the area is a pale blue.
    return qRed(pixel) > 200 && qGreen(pixel) > 100 && qGreen(pixel) < 180 && qBlue(pixel) < 100;
}

QImage Render(int number) {
    return PicturePixmap(number, PictureSize(number), 1).toImage();
}

int OpaquePixels(const QImage &image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

} // namespace

class TestPDFPictures : public QObject {
    Q_OBJECT

private slots:
    void init() { TWidgetTestFixture::FreshSettings(); }

    void sizes();
    void everyPictureDraws();
    void normalMarks_data();
    void normalMarks();
    void pointIsALine();
    void discreteMarks_data();
    void discreteMarks();
    void scaledAndCentred();
    void highDensityScreens();
    void iconDrawsAtAnySize();
};

void TestPDFPictures::sizes() {
    QCOMPARE(PictureSize(CalcGlyphPicture), QSize(32, 32));
    for (int n = 0; n < PictureCount; ++n) {
        if (n != CalcGlyphPicture)
            QCOMPARE(PictureSize(n), QSize(150, 93));
    }
}

void TestPDFPictures::everyPictureDraws() {
    for (int n = 0; n < PictureCount; ++n)
        QVERIFY2(OpaquePixels(Render(n)) > 400, qPrintable(QString::number(n)));
    // Numbers outside the list draw nothing.
    QPixmap image(150, 93);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawPicture(painter, QRectF(0, 0, 150, 93), -1);
    DrawPicture(painter, QRectF(0, 0, 150, 93), PictureCount);
    painter.end();
    QCOMPARE(OpaquePixels(image.toImage()), 0);
}

void TestPDFPictures::normalMarks_data() {
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("marks"); // at z = -2.2, -1.5, 0, 1.5, 2.2

    QTest::newRow("point") << int(rcPoint) << "-----";
    QTest::newRow("below") << int(rcBelow) << "XXX--";
    QTest::newRow("above") << int(rcAbove) << "---XX";
    QTest::newRow("between") << int(rcBetween) << "--X--";
    QTest::newRow("outside") << int(rcOutside) << "XX-XX";
}

void TestPDFPictures::normalMarks() {
    QFETCH(int, picture);
    QFETCH(QString, marks);

    const QImage image = Render(picture);
    const qreal zs[] = {-2.2, -1.5, 0, 1.5, 2.2};
    QString seen;
    for (qreal z : zs)
        seen += IsMarked(image.pixel(qRound(NormalX(z)), SampleY)) ? 'X' : '-';
    QCOMPARE(seen, marks);
}

void TestPDFPictures::pointIsALine() {
    // A point has no area: the picture shows a line at A rising to the curve.
    const QImage image = Render(rcPoint);
    const int x = qRound(NormalX(0.45));
    QVERIFY(IsMarked(image.pixel(x, 40)));
    QVERIFY(!IsMarked(image.pixel(x + 4, 40)));
    QVERIFY(!IsMarked(image.pixel(x - 4, 40)));
}

void TestPDFPictures::discreteMarks_data() {
    QTest::addColumn<TRangeType>("range");
    QTest::addColumn<QString>("marks"); // outcomes 0 to 10; A = 5, or A = 3 and B = 7

    QTest::newRow("X = A") << rtEq << "-----X-----";
    QTest::newRow("X < A") << rtLt << "XXXXX------";
    QTest::newRow("X <= A") << rtLe << "XXXXXX-----";
    QTest::newRow("X > A") << rtGt << "------XXXXX";
    QTest::newRow("X >= A") << rtGe << "-----XXXXXX";
    QTest::newRow("A < X < B") << rtLtLt << "----XXX----";
    QTest::newRow("A < X <= B") << rtLtLe << "----XXXX---";
    QTest::newRow("A <= X < B") << rtLeLt << "---XXXX----";
    QTest::newRow("A <= X <= B") << rtLeLe << "---XXXXX---";
    QTest::newRow("X < A or X > B") << rtOutLtGt << "XXX-----XXX";
    QTest::newRow("X < A or X >= B") << rtOutLtGe << "XXX----XXXX";
    QTest::newRow("X <= A or X > B") << rtOutLeGt << "XXXX----XXX";
    QTest::newRow("X <= A or X >= B") << rtOutLeGe << "XXXX---XXXX";
}

void TestPDFPictures::discreteMarks() {
    QFETCH(TRangeType, range);
    QFETCH(QString, marks);

    const QImage image = Render(PictureFor(true, range));
    QString seen;
    for (int k = 0; k < 11; ++k)
        seen += IsMarked(image.pixel(qRound(BarX(k)), SampleY)) ? 'X' : '-';
    QCOMPARE(seen, marks);
}

void TestPDFPictures::scaledAndCentred() {
    // Twice the height and four times the width: the picture doubles and sits in the middle,
    // leaving the sides empty.
    QImage image(600, 186, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawPicture(painter, QRectF(0, 0, 600, 186), rcBelow);
    painter.end();
    for (int y = 0; y < 186; y += 5) {
        QCOMPARE(qAlpha(image.pixel(140, y)), 0);
        QCOMPARE(qAlpha(image.pixel(460, y)), 0);
    }
    QVERIFY(IsMarked(image.pixel(150 + qRound(2 * NormalX(-1.5)), 2 * SampleY)));
    QVERIFY(!IsMarked(image.pixel(150 + qRound(2 * NormalX(1.5)), 2 * SampleY)));
}

void TestPDFPictures::highDensityScreens() {
    const QPixmap pixmap = PicturePixmap(rcOutside, QSize(150, 93), 2);
    QCOMPARE(pixmap.size(), QSize(300, 186));
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    const QImage image = pixmap.toImage();
    QVERIFY(IsMarked(image.pixel(qRound(2 * NormalX(-2.2)), 2 * SampleY)));
    QVERIFY(!IsMarked(image.pixel(qRound(2 * NormalX(0)), 2 * SampleY)));
}

void TestPDFPictures::iconDrawsAtAnySize() {
    const QIcon icon = PictureIcon(CalcGlyphPicture);
    QVERIFY(!icon.isNull());
    for (qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
        const QPixmap pixmap = icon.pixmap(QSize(32, 32), ratio);
        QCOMPARE(pixmap.size(), QSize(32, 32) * ratio);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QVERIFY(OpaquePixels(pixmap.toImage()) > 0);
    }
    // A disabled button shows its glyph faded.
    const QImage normal = icon.pixmap(QSize(32, 32), 1.0, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage();
    QVERIFY(qAlpha(disabled.pixel(16, 28)) < qAlpha(normal.pixel(16, 28)));
}

ZEVIRA_WIDGET_TEST_MAIN(TestPDFPictures)
#include "tst_pdfpictures.moc"
