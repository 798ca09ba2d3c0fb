// The check box: caption placement, word wrap, the push-button look, the picture, and the
// read-only rule for the user's clicks and keys.

#include "VKMCBox.h"
#include "WidgetTestFixture.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Draws a check box off screen and reads the result back pixel by pixel, then sends it clicks and
// keys and follows its state and signals. The helpers build a box whose caption has a colour of
// its own, turn the widget into an image and measure where that colour landed, so a test can judge
// layout from a bounding rectangle. Other tests compare two whole images, which must match
// exactly. Table slots ending in _data supply the rows for the slot of the same name, and the
// settings are renewed before each row.
const QColor Caption(200, 0, 0);

// Without antialiasing a glyph pixel has exactly the pen colour. Blended edge pixels would fail
// the exact comparison in InkOf, and the measured bounds would shrink.
QFont TestFont() {
    QFont font(QStringLiteral("DejaVu Sans"), 11);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Both text roles get the caption colour because the plain look and the push-button look draw
// their text with different ones, and InkOf has to find the caption in either. The box has no
// parent, so the caller owns it through the pointer alone.
std::unique_ptr<TVKMCheckBox> MakeBox(const QString &caption, QSize size = QSize(300, 100)) {
    auto box = std::make_unique<TVKMCheckBox>(caption);
    box->setFont(TestFont());
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, Caption);
    palette.setColor(QPalette::ButtonText, Caption);
    box->setPalette(palette);
    box->resize(size);
    return box;
}

// Rendering through grab() needs no visible window. The fixed pixel format lets two images be
// compared with == whatever format the platform's pixmaps have.
QImage Grab(QWidget &widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Unites the one-pixel rectangles of all exact matches: pixels at x = 3 and x = 7 in one row give
// left 3, right 7 and width 5. With no match the result is a null rectangle, so isEmpty() means
// the colour is absent. The count is written even when it is zero.
QRect InkOf(const QImage &image, const QColor &colour, int *count = nullptr) {
    QRect bounds;
    int found = 0;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column)
            if (image.pixelColor(column, row) == colour) {
                bounds |= QRect(column, row, 1, 1);
                ++found;
            }
    if (count)
        *count = found;
    return bounds;
}

// A single flat colour makes the picture countable: drawn unscaled and uncovered, it gives side *
// side matching pixels.
QIcon SolidPicture(const QColor &colour, int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

enum TUserAction { uaClick, uaSpace, uaAccelerator };

void Act(TVKMCheckBox &box, TUserAction action) {
    switch (action) {
    case uaClick:
        // The click lands near the right edge at half height, at (295, 50) in a box of 300 by 100.
        // That is far from an indicator on the left, so the box has to react over its width and
        // not just on the indicator.
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 5, box.height() / 2));
        break;
    case uaSpace:
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_Space);
        break;
    case uaAccelerator:
        // The key goes to the window and not to the box, so that it arrives as a shortcut. It
        // works only with a caption that marks the letter O, as "C&ollate" does.
        QTest::keyClick(box.window(), Qt::Key_O, Qt::AltModifier);
        // An accelerator clicks with a short animation: give it time to finish.
        QTest::qWait(200);
        break;
    }
}

} // namespace

class TestCheckBox : public QObject {
    Q_OBJECT

private slots:
    void init();

    void alignmentFlags_data();
    void alignmentFlags();
    void captionPlacement_data();
    void captionPlacement();
    void wordWrap_data();
    void wordWrap();

    void userToggles_data();
    void userToggles();
    void programSetsReadOnlyState();

    void likeButtonLooksLikePushButton_data();
    void likeButtonLooksLikePushButton();
    void likeButtonStaysDown();

    void pictureReplacesCaption();
    void pictureSizesTheBox();
};

// Qt Test calls this slot before every test function and again before each row of its table, so no
// row starts from settings another one left behind.
void TestCheckBox::init() {
    TWidgetTestFixture::FreshSettings();
}

void TestCheckBox::alignmentFlags_data() {
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<int>("flags");
    const std::pair<int, Qt::Alignment> across[] = {
        {haLeft, Qt::AlignLeft}, {haCenter, Qt::AlignHCenter}, {haRight, Qt::AlignRight}};
    const std::pair<int, Qt::Alignment> down[] = {
        {vaTop, Qt::AlignTop}, {vaCenter, Qt::AlignVCenter}, {vaBottom, Qt::AlignBottom}};
    // Crosses the two lists into nine rows. A row is named after the numeric enum values,
    // horizontal first.
    for (const auto &[h, hFlag] : across)
        for (const auto &[v, vFlag] : down)
            QTest::addRow("%d/%d", h, v) << h << v << int(hFlag | vFlag);
}

// The flags are compared as one integer, so a surplus flag fails the row just as a missing one
// does.
void TestCheckBox::alignmentFlags() {
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(int, flags);
    QCOMPARE(int(CheckBoxAlignment(THorizontalAlignment(horizontal), TVerticalAlignment(vertical))),
             flags);
}

void TestCheckBox::captionPlacement_data() {
    QTest::addColumn<bool>("likeButton");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    for (const bool likeButton : {false, true})
        for (const int h : {haLeft, haCenter, haRight})
            for (const int v : {vaTop, vaCenter, vaBottom})
                QTest::addRow("%s %d/%d", likeButton ? "button" : "box", h, v)
                    << likeButton << h << v;
}

void TestCheckBox::captionPlacement() {
    QFETCH(bool, likeButton);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    auto box = MakeBox(QStringLiteral("Duplex"));
    box->SetLikeButton(likeButton);
    box->SetHorAlignment(THorizontalAlignment(horizontal));
    box->SetVerAlignment(TVerticalAlignment(vertical));
    const QRect ink = InkOf(Grab(*box), Caption);
    // This has to come before the position checks: a null rectangle has left and top 0 and would
    // pass as a caption placed top left.
    QVERIFY(!ink.isEmpty());

    // Left and right leave the caption near its side; centre puts it in the middle of the room
    // beside the indicator (or of the button face).
    const int margin = likeButton ? 12 : 30;
    // With the box 300 wide, right means ink beyond x = 288 and centre means ink wholly between 60
    // and 240. The left limit is wider for the plain look, 30 against 12, because the indicator
    // comes before the caption there.
    if (horizontal == haLeft)
        QVERIFY(ink.left() < margin);
    else if (horizontal == haRight)
        QVERIFY(ink.right() > box->width() - 12);
    else
        QVERIFY(ink.left() > 60 && ink.right() < box->width() - 60);
    // At a height of 100, top means ink starting above y = 12, bottom means ink reaching below 88,
    // and centre allows the middle of the ink to be up to 5 pixels away from 50.
    if (vertical == vaTop)
        QVERIFY(ink.top() < 12);
    else if (vertical == vaBottom)
        QVERIFY(ink.bottom() > box->height() - 12);
    else
        QVERIFY(qAbs(ink.center().y() - box->height() / 2) < 6);
}

void TestCheckBox::wordWrap_data() {
    QTest::addColumn<bool>("wrap");
    QTest::newRow("one line") << false;
    QTest::newRow("wrapped") << true;
}

void TestCheckBox::wordWrap() {
    QFETCH(bool, wrap);
    auto box = MakeBox(QStringLiteral("Collate the copies of every page"), QSize(140, 120));
    box->SetWordWrap(wrap);
    QCOMPARE(box->WordWrap(), wrap);
    const QRect ink = InkOf(Grab(*box), Caption);
    // Ink of a single line stays below one line spacing, even with ascenders and descenders. Ink
    // taller than two spacings therefore takes at least three lines.
    const int line = QFontMetrics(TestFont()).lineSpacing();
    if (wrap)
        QVERIFY2(ink.height() > 2 * line, "the caption runs over several lines");
    else
        QVERIFY2(ink.height() < line, "the caption stays on one line");
    QVERIFY(ink.right() < box->width());
}

void TestCheckBox::userToggles_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("tristate");
    QTest::addColumn<QVector<int>>("states"); // after each of three actions
    // Each list starts from an unchecked box. With the grayed state allowed the cycle runs
    // unchecked, grayed, checked and back to unchecked, so three actions go round it once.
    const QVector<int> twoWay{Qt::Checked, Qt::Unchecked, Qt::Checked};
    const QVector<int> threeWay{Qt::PartiallyChecked, Qt::Checked, Qt::Unchecked};
    const QVector<int> unchanged{Qt::Unchecked, Qt::Unchecked, Qt::Unchecked};
    const std::pair<int, const char *> actions[] = {
        {uaClick, "click"}, {uaSpace, "space"}, {uaAccelerator, "accelerator"}};
    for (const auto &[action, name] : actions) {
        QTest::addRow("%s", name) << action << false << false << twoWay;
        QTest::addRow("%s, grayed allowed", name) << action << false << true << threeWay;
        QTest::addRow("%s, read-only", name) << action << true << false << unchanged;
        QTest::addRow("%s, read-only, grayed allowed", name) << action << true << true << unchanged;
    }
}

void TestCheckBox::userToggles() {
    QFETCH(int, action);
    QFETCH(bool, readOnly);
    QFETCH(bool, tristate);
    QFETCH(QVector<int>, states);
    // The window is declared before the box so that the box is destroyed first and leaves its
    // parent. The other way round the window would delete its child and the pointer would delete
    // it a second time.
    QWidget window;
    auto box = MakeBox(QStringLiteral("C&ollate"));
    // The box joins the window before show(), which then shows both. A child added to a visible
    // window stays hidden until it is shown itself.
    box->setParent(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setTristate(tristate);
    box->SetReadOnly(readOnly);
    QSignalSpy clicked(box.get(), &QAbstractButton::clicked);
    QSignalSpy changed(box.get(), &QCheckBox::stateChanged);
    for (const int state : states) {
        Act(*box, TUserAction(action));
        QCOMPARE(int(box->checkState()), state);
    }
    // Read-only has to suppress the clicked signal as well as the change of state. In the other
    // rows each action must give exactly one signal of each kind.
    QCOMPARE(clicked.count(), readOnly ? 0 : 3);
    QCOMPARE(changed.count(), readOnly ? 0 : 3);
    if (action == uaAccelerator)
        QVERIFY2(box->hasFocus(), "the accelerator still takes the user to the box");
}

// Read-only binds the user, not the program: the setters still work and still signal. The steps go
// from unchecked to checked, grayed and unchecked again, which makes three changes.
void TestCheckBox::programSetsReadOnlyState() {
    auto box = MakeBox(QStringLiteral("Duplex"));
    box->SetReadOnly(true);
    box->setTristate(true);
    QSignalSpy changed(box.get(), &QCheckBox::stateChanged);
    box->setChecked(true);
    QVERIFY(box->isChecked());
    box->setCheckState(Qt::PartiallyChecked);
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    box->setChecked(false);
    QCOMPARE(box->checkState(), Qt::Unchecked);
    QCOMPARE(changed.count(), 3);
    // A read-only box looks like any other.
    auto plain = MakeBox(QStringLiteral("Duplex"));
    // The comparison needs the box back in its unchecked state, because the plain one was never
    // checked.
    QCOMPARE(Grab(*box), Grab(*plain));
}

void TestCheckBox::likeButtonLooksLikePushButton_data() {
    QTest::addColumn<bool>("checked");
    QTest::newRow("up") << false;
    QTest::newRow("down") << true;
}

// The empty caption leaves only the button face to compare. The real push button takes over the
// palette, size and checked state of the box, since a difference in one of them could show in the
// pixels.
void TestCheckBox::likeButtonLooksLikePushButton() {
    QFETCH(bool, checked);
    auto box = MakeBox(QString(), QSize(90, 30));
    box->SetLikeButton(true);
    box->setChecked(checked);
    QPushButton button;
    button.setPalette(box->palette());
    button.setCheckable(true);
    button.setChecked(checked);
    button.resize(box->size());
    QCOMPARE(Grab(*box), Grab(button));
}

void TestCheckBox::likeButtonStaysDown() {
    auto box = MakeBox(QStringLiteral("Duplex"), QSize(90, 30));
    box->SetLikeButton(true);
    const QImage up = Grab(*box);
    QTest::mouseClick(box.get(), Qt::LeftButton, {}, QPoint(45, 15));
    QVERIFY(box->isChecked());
    const QImage down = Grab(*box);
    QVERIFY(down != up);
    // No check indicator anywhere: the push-button look replaces it.
    auto plain = MakeBox(QStringLiteral("Duplex"), QSize(90, 30));
    QVERIFY(Grab(*plain) != up);
    QTest::mouseClick(box.get(), Qt::LeftButton, {}, QPoint(45, 15));
    QVERIFY(!box->isChecked());
    // Releasing the button has to restore the first image pixel for pixel, not just the unchecked
    // state.
    QCOMPARE(Grab(*box), up);
}

void TestCheckBox::pictureReplacesCaption() {
    const QColor magenta(255, 0, 255);
    const QColor cyan(0, 255, 255);
    auto box = MakeBox(QStringLiteral("Collate"));
    const QImage captionOnly = Grab(*box);
    // The twin without a caption shows that a hidden caption leaves no trace: with the same
    // picture both boxes must give the same image, so the text may not shift the picture either.
    auto emptyCaption = MakeBox(QString());

    box->SetPicture(SolidPicture(magenta, 24));
    emptyCaption->SetPicture(SolidPicture(magenta, 24));
    QImage image = Grab(*box);
    int count = 0;
    InkOf(image, magenta, &count);
    // All 576 pixels must be there, which rules out a picture that is scaled, clipped or partly
    // covered.
    QCOMPARE(count, 24 * 24);
    QVERIFY(InkOf(image, Caption).isEmpty());
    QCOMPARE(image, Grab(*emptyCaption));

    box->SetPicture(SolidPicture(cyan, 24));
    image = Grab(*box);
    QVERIFY(InkOf(image, magenta).isEmpty());
    InkOf(image, cyan, &count);
    QCOMPARE(count, 24 * 24);

    // A null icon is the way to remove the picture, and the caption must then look as it did
    // before.
    box->SetPicture(QIcon());
    QVERIFY(box->Picture().isNull());
    QCOMPARE(Grab(*box), captionOnly);
}

void TestCheckBox::pictureSizesTheBox() {
    auto box = MakeBox(QStringLiteral("C"));
    const QSize captionHint = box->sizeHint();
    box->SetPicture(SolidPicture(Qt::blue, 64));
    QVERIFY(box->sizeHint().height() >= 64);
    QVERIFY(box->sizeHint().width() >= 64);
    // The size hint has to make room for the picture in both looks, so it is asked again after the
    // switch.
    box->SetLikeButton(true);
    QVERIFY(box->sizeHint().height() >= 64);
    box->SetLikeButton(false);
    box->SetPicture(QIcon());
    // A hint still held from the picture or the button look would show up here.
    QCOMPARE(box->sizeHint(), captionHint);
}

ZEVIRA_WIDGET_TEST_MAIN(TestCheckBox)
#include "tst_checkbox.moc"
