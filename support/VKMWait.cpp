#include "VKMWait.h"

#include "VKMLabel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TVKMWaitForm *WaitForm = nullptr;

namespace {

QFont ArialFont(int PointSize) {
    QFont font(QStringLiteral("Arial"), PointSize);
    font.setBold(true);
    return font;
}

void CentreOnScreen(QWidget &Window) {
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), Window.size());
        frame.moveCenter(screen->availableGeometry().center());
        Window.move(frame.topLeft());
    }
}

} // namespace

TVKMWaitForm::TVKMWaitForm(QWidget *Parent)
    : QWidget(Parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("VKMWaitForm"));
    setWindowTitle(QStringLiteral("Working...."));
    setFixedSize(211, 142);

    VKMLabel1 = new TVKMLabel(QStringLiteral(" Please Wait! "), this);
    VKMLabel1->setObjectName(QStringLiteral("VKMLabel1"));
    VKMLabel1->setLabelStyle(lsRecessed);
    VKMLabel1->setTransparent(true);
    VKMLabel1->setFont(ArialFont(12));
    VKMLabel1->setAlignment(Qt::AlignHCenter);
    QPalette navy = VKMLabel1->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    VKMLabel1->setPalette(navy);

    // The details line is meant for a word about the work; nothing in the program sets it, so it
    // keeps its own name as its text.
    Details = new QLabel(QStringLiteral("Details"), this);
    Details->setObjectName(QStringLiteral("Details"));
    Details->setFont(ArialFont(10));
    Details->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Details->setWordWrap(true);
    QPalette black = Details->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Details->setPalette(black);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 28, 8, 8);
    layout->setSpacing(18);
    layout->addWidget(VKMLabel1);
    layout->addWidget(Details, 1);
}

void TVKMWaitForm::closeEvent(QCloseEvent *Event) {
    // The work behind the window cannot be interrupted, so the window stays until it is done.
    Event->ignore();
}

void TVKMWaitForm::changeEvent(QEvent *Event) {
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::WindowStateChange && isMinimized())
        MinimizeApplication();
}

void MinimizeApplication() {
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->isMinimized())
            window->showMinimized();
}

void ShowWait() {
    if (!WaitForm) {
        WaitForm = new TVKMWaitForm;
        CentreOnScreen(*WaitForm);
    }
    WaitForm->show();
    WaitForm->raise();
    // Paint it now: the caller keeps the GUI thread busy from here on.
    QCoreApplication::processEvents();
    WaitForm->repaint();
}

void HideWait() {
    if (!WaitForm)
        return;
    TVKMWaitForm *form = WaitForm;
    WaitForm = nullptr;
    form->hide();
    delete form;
}
