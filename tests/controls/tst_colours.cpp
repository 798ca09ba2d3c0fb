// The contrast of two colours by the WCAG 2 formula, against published figures, and the choice of
// a readable text colour.
#include "VKMColours.h"

#include <QPalette>
#include <QTest>

// Tests three things: the contrast figure for a pair of colours, the choice between a preferred
// text colour and a fallback, and the lookup of a scheme colour in a palette. Qt Test calls each
// slot once per row of the _data slot that shares its name, so column names and types must agree
// with the QFETCH lines.
class TestColours : public QObject {
    Q_OBJECT

private slots:
    void contrastRatio_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        // The upper end of the scale: luminances 1 and 0 give (1 + 0.05) / (0 + 0.05) = 21.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same colour")
            << QColor(0x12, 0x34, 0x56) << QColor(0x12, 0x34, 0x56) << 1.0;
        // The grey that just passes on white, and the one that just fails.
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
        QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.00;
        QTest::newRow("navy on a dark window")
            << QColor(0, 0, 128) << QColor(0x22, 0x20, 0x20) << 1.01;
        QTest::newRow("white on light greyish blue")
            << QColor(Qt::white) << QColor(181, 189, 204) << 1.89;
    }
    void contrastRatio() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        // The table gives two decimals, so half a unit of the second is allowed: 4.54 accepts
        // 4.535 to 4.545.
        QVERIFY2(qAbs(ContrastRatio(first, second) - ratio) < 0.005,
                 qPrintable(QString::number(ContrastRatio(first, second))));
        // Swapping the colours must not change the ratio.
        QCOMPARE(ContrastRatio(second, first), ContrastRatio(first, second));
    }

    void readableOn_data() {
        QTest::addColumn<QColor>("preferred");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        QTest::newRow("navy on the tool-tip yellow")
            << QColor(0, 0, 128) << QColor(0xff, 0xff, 0xdc) << true;
        QTest::newRow("navy on a dark tool tip")
            << QColor(0, 0, 128) << QColor(0x3f, 0x3f, 0x36) << false;
        // This row and the next bracket the limit: a ratio of 4.54 keeps the colour, 4.48 does
        // not.
        QTest::newRow("just readable") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << true;
        QTest::newRow("just not") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << false;
    }
    void readableOn() {
        QFETCH(QColor, preferred);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        // No row prefers magenta, so the result shows which branch was taken.
        const QColor fallback(Qt::magenta);
        QCOMPARE(ReadableOn(preferred, background, fallback), kept ? preferred : fallback);
    }

    // A scheme colour is painted as the palette it is shown on has it.
    void schemeColourFollowsThePalette() {
        QPalette palette;
        palette.setColor(QPalette::Button, QColor(0x42, 0x42, 0x45));
        palette.setColor(QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
        // The two roles hold different greys, so mixing up indexes 15 and 5 fails.
        QCOMPARE(TColourChoice::Scheme(15).Colour(palette), QColor(0x42, 0x42, 0x45));
        QCOMPARE(TColourChoice::Scheme(5).Colour(palette), QColor(0x3d, 0x3d, 0x3d));
        QCOMPARE(TColourChoice(QColor(1, 2, 3)).Colour(palette), QColor(1, 2, 3));
    }
};

QTEST_MAIN(TestColours)

#include "tst_colours.moc"
