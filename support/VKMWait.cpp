#include "VKMWait.h"

#include "VKMLabel.h"
#include "VKMScale.h"
#include "VKMScreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

TVKMWaitForm *WaitForm = nullptr;

namespace {

QFont ArialFont(int PointSize) {
    QFont font(QStringLiteral("Arial"), PointSize);
    font.setBold(true);
    return font;
}

// How long a window may take to appear before it is painted all the same.
constexpr int ExposeTimeoutMs = 1000;

// Ends Loop once Window is on the screen.
class TExposeWatch : public QObject {
public:
    TExposeWatch(QWindow &Window, QEventLoop &Loop) : m_window(Window), m_loop(Loop) {
        m_window.installEventFilter(this);
    }
    ~TExposeWatch() override { m_window.removeEventFilter(this); }
    TExposeWatch(const TExposeWatch &) = delete;
    TExposeWatch &operator=(const TExposeWatch &) = delete;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override {
        // The loop ends once this event is handled, so the window still paints what it exposes.
        if (Watched == &m_window && Event->type() == QEvent::Expose && m_window.isExposed())
            m_loop.quit();
        return false;
    }

private:
    QWindow &m_window;
    QEventLoop &m_loop;
};

} // namespace

TVKMWaitForm::TVKMWaitForm(QWidget *Parent)
    : QWidget(Parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("VKMWaitForm"));
    setWindowTitle(tr("Working...."));
    setFixedSize(211, 142);

    VKMLabel1 = new TVKMLabel(tr(" Please Wait! "), this);
    VKMLabel1->setObjectName(QStringLiteral("VKMLabel1"));
    VKMLabel1->SetLabelStyle(lsRecessed);
    VKMLabel1->SetTransparent(true);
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
    ScaleWindow(*this);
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

void ShowPainted(QWidget &Window) {
    Window.show();
    Window.raise();
    // A window system maps a new window some round trips after it was asked to; painting before
    // that paints nothing, and the window would stay an empty frame.
    QWindow *handle = Window.windowHandle();
    if (handle && !handle->isExposed()) {
        QEventLoop loop;
        const TExposeWatch watch(*handle, loop);
        QTimer::singleShot(ExposeTimeoutMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    Window.repaint();
    // Hands the painted pixels to the window system before the caller's work starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ShowWait() {
    if (!WaitForm) {
        WaitForm = new TVKMWaitForm;
        CentreOnScreen(*WaitForm);
    }
    ShowPainted(*WaitForm);
}

void HideWait() {
    if (!WaitForm)
        return;
    TVKMWaitForm *form = WaitForm;
    WaitForm = nullptr;
    form->hide();
    delete form;
}
