// The growth of fixed layouts with the desktop's face: the factor, the arithmetic of places, and
// what ScaleWindow changes in a window and what it leaves alone.
#include "VKMScale.h"

#include "WidgetTestFixture.h"

#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The application's face at a size of the test's, for as long as it lives.
class TApplicationFace {
public:
    explicit TApplicationFace(double Points) : m_was(QApplication::font()) {
        QFont face = m_was;
        face.setPointSizeF(Points);
        QApplication::setFont(face);
    }
    ~TApplicationFace() { QApplication::setFont(m_was); }
    TApplicationFace(const TApplicationFace &) = delete;
    TApplicationFace &operator=(const TApplicationFace &) = delete;

private:
    QFont m_was;
};

} // namespace

class TScaleTest : public QObject {
    Q_OBJECT

private slots:
    void init() { TWidgetTestFixture::FreshSettings(); }

    void factorFollowsThePointSize_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<double>("factor");
        QTest::addRow("6 pt") << 6.0 << 1.0;
        QTest::addRow("8 pt") << 8.0 << 1.0;
        QTest::addRow("9 pt") << 9.0 << 1.125;
        QTest::addRow("11 pt") << 11.0 << 1.375;
        QTest::addRow("14 pt") << 14.0 << 1.75;
        QTest::addRow("no size") << -1.0 << 1.0;
    }
    void factorFollowsThePointSize() {
        QFETCH(double, points);
        QFETCH(double, factor);
        QCOMPARE(ScaleForPointSize(points), factor);
    }

    // A face given in pixels counts by the points it makes on the screen.
    void pixelFaceCountsByItsPoints() {
        QFont face;
        face.setPixelSize(28);
        QCOMPARE(FontScale(face), ScaleForPointSize(QFontInfo(face).pointSizeF()));
        QVERIFY(FontScale(face) > 1);
        QFont small;
        small.setPointSizeF(7.5);
        QCOMPARE(FontScale(small), 1.0);
    }

    // Edges are rounded each on its own: neighbours keep touching, a gap stays a gap.
    void placesKeepTheirNeighbours_data() {
        QTest::addColumn<double>("factor");
        for (const double factor : {1.0, 1.125, 1.375, 1.75, 2.3})
            QTest::addRow("%g", factor) << factor;
    }
    void placesKeepTheirNeighbours() {
        QFETCH(double, factor);
        // The sheet's fields, 121 wide side by side, and in a column with gaps of 6 and 8.
        for (int x = 0; x < 400; x += 13) {
            const QRect left(x, 12, 121, 21);
            const QRect right(left.right() + 1, 12, 121, 21);
            const QRect a = ScaledRect(left, factor);
            const QRect b = ScaledRect(right, factor);
            QCOMPARE(a.right() + 1, b.left());
            QVERIFY(qAbs(a.width() - 121 * factor) <= 1);
        }
        const QRect upper = ScaledRect(QRect(404, 66, 121, 21), factor);
        const QRect lower = ScaledRect(QRect(404, 95, 121, 21), factor);
        QVERIFY(!upper.intersects(lower));
        QCOMPARE(ScaledRect(QRect(405, 12, 121, 21), 1.0), QRect(405, 12, 121, 21));
    }

    void sizesFontsAndMargins() {
        QCOMPARE(ScaledSize(QSize(571, 319), 1.75), QSize(999, 558));
        // An unbounded side stays unbounded.
        QCOMPARE(ScaledSize(QSize(380, QWIDGETSIZE_MAX), 1.5), QSize(570, QWIDGETSIZE_MAX));
        QCOMPARE(ScaledMargins(QMargins(8, 28, 8, 8), 1.375), QMargins(11, 39, 11, 11));
        QCOMPARE(ScaledPoint(QPoint(-4, 10), 1.5), QPoint(-6, 15));
        QFont points(QStringLiteral("Arial"), 10);
        QCOMPARE(ScaledFont(points, 1.75).pointSizeF(), 17.5);
        QFont pixels;
        pixels.setPixelSize(24);
        QCOMPARE(ScaledFont(pixels, 1.375).pixelSize(), 33);
        QCOMPARE(ScaledFont(pixels, 1.375).pointSizeF(), -1.0);
    }

    // A dialog laid out by hand for 8 points, as the program's are: a face of its own, a label
    // with a size of its own, a bold one made from the dialog's face, a control in a layout and a
    // dialog of its own inside.
    void windowGrowsAsAWhole_data() {
        QTest::addColumn<double>("factor");
        QTest::addRow("1") << 1.0;
        QTest::addRow("0.8") << 0.8;
        QTest::addRow("1.375") << 1.375;
        QTest::addRow("1.75") << 1.75;
    }
    void windowGrowsAsAWhole() {
        QFETCH(double, factor);
        const double grows = std::max(1.0, factor);
        const TApplicationFace desktop(8 * factor);
        QDialog window;
        window.setFixedSize(300, 200);
        QFont face = window.font();
        face.setPointSize(8);
        window.setFont(face);
        auto *title = new QLabel(QStringLiteral("Title"), &window);
        title->setGeometry(10, 10, 100, 20);
        QFont large = title->font();
        large.setPointSize(12);
        title->setFont(large);
        auto *bold = new QLabel(QStringLiteral("Bold"), &window);
        bold->setGeometry(10, 40, 100, 20);
        QFont boldFace = window.font();
        boldFace.setBold(true);
        bold->setFont(boldFace);
        auto *plain = new QLabel(QStringLiteral("Plain"), &window);
        plain->setGeometry(110, 40, 50, 20);
        plain->setMinimumWidth(40);
        auto *box = new QWidget(&window);
        box->setGeometry(10, 70, 200, 100);
        auto *layout = new QVBoxLayout(box);
        layout->setContentsMargins(8, 4, 8, 4);
        layout->setSpacing(6);
        auto *button = new QPushButton(QStringLiteral("OK"));
        button->setIcon(QIcon(QPixmap(16, 16)));
        button->setIconSize(QSize(16, 16));
        layout->addWidget(button);
        auto *inner = new QDialog(&window);
        inner->setFixedSize(50, 50);

        ScaleWindow(window, factor);
        QCOMPARE(window.size(), ScaledSize(QSize(300, 200), grows));
        QCOMPARE(window.font().pointSizeF(), 8 * grows);
        QCOMPARE(title->geometry(), ScaledRect(QRect(10, 10, 100, 20), grows));
        QCOMPARE(title->font().pointSizeF(), 12 * grows);
        QCOMPARE(bold->font().pointSizeF(), 8 * grows);
        QVERIFY(bold->font().bold());
        QCOMPARE(plain->geometry(), ScaledRect(QRect(110, 40, 50, 20), grows));
        QCOMPARE(plain->minimumWidth(), ScaledLength(40, grows));
        QCOMPARE(plain->font().pointSizeF(), 8 * grows);
        QCOMPARE(layout->contentsMargins(), ScaledMargins(QMargins(8, 4, 8, 4), grows));
        QCOMPARE(layout->spacing(), ScaledLength(6, grows));
        QCOMPARE(button->iconSize(), ScaledSize(QSize(16, 16), grows));
        // A window of its own is left to itself.
        QCOMPARE(inner->size(), QSize(50, 50));
        QCOMPARE(AppliedScale(*button), grows);
        QCOMPARE(AppliedScale(*inner), 1.0);

        if (grows == 1)
            return;
        // The bold label made from the dialog's face goes on following it.
        QFont later = window.font();
        later.setPointSize(20);
        window.setFont(later);
        QCOMPARE(bold->font().pointSizeF(), 20.0);
        QCOMPARE(title->font().pointSizeF(), 12 * grows);
    }

    // A face left to the desktop is the desktop's already: it stays, and so does one made from it.
    void desktopFaceStays() {
        const TApplicationFace desktop(12);
        QWidget window;
        window.setFixedSize(100, 100);
        auto *label = new QLabel(QStringLiteral("Desktop"), &window);
        QFont bold = QApplication::font();
        bold.setBold(true);
        label->setFont(bold);
        auto *other = new QLabel(QStringLiteral("Other"), &window);
        ScaleWindow(window, 1.5);
        QCOMPARE(window.font().pointSizeF(), QApplication::font().pointSizeF());
        QCOMPARE(label->font().pointSizeF(), QApplication::font().pointSizeF());
        QCOMPARE(other->font().pointSizeF(), QApplication::font().pointSizeF());
    }

    // A window grows once, and a part that grew on its own stays as it grew when its window does.
    void growsOnce() {
        QWidget window;
        window.setFixedSize(100, 100);
        auto *part = new QWidget(&window);
        part->setFixedSize(50, 40);
        auto *inside = new QLabel(QStringLiteral("x"), part);
        inside->setGeometry(4, 4, 20, 10);
        ScaleWindow(*part, 1.5);
        QCOMPARE(part->size(), QSize(75, 60));
        ScaleWindow(window, 1.5);
        ScaleWindow(window, 1.5);
        QCOMPARE(window.size(), QSize(150, 150));
        QCOMPARE(part->size(), QSize(75, 60));
        QCOMPARE(inside->geometry(), QRect(6, 6, 30, 15));
        QCOMPARE(AppliedScale(*inside), 1.5);
    }

    // Without a factor of its own, the window takes the application's face.
    void applicationFaceGivesTheFactor() {
        QWidget window;
        window.setFixedSize(80, 40);
        {
            const TApplicationFace desktop(14);
            QCOMPARE(DesktopScale(), 1.75);
            ScaleWindow(window);
        }
        QCOMPARE(DesktopScale(), 1.0);
        QCOMPARE(window.size(), QSize(140, 70));
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TScaleTest)
#include "tst_scale.moc"
