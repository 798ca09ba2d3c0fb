#pragma once
// What every test of a window stands on. ZEVIRA_WIDGET_TEST_MAIN(TestClass) takes the place of
// QTEST_MAIN and, around the whole run:
//
// - puts the program on the offscreen platform (unless QT_QPA_PLATFORM says otherwise), so a test
//   never needs a display and never takes the user's focus;
// - gives the application the 8-point face the windows of fixed size are drawn for (a test of
//   another size sets its own before it makes a window);
// - points the standard paths at their test folders and QSettings at a temporary folder of the
//   run's own, so no test reads or writes the user's settings; each test's init() calls
//   TWidgetTestFixture::FreshSettings() so that no test sees what an earlier one stored (the
//   settings, and the data folder with the history);
// - watches modal windows: one that nobody answers for a few seconds fails the running test with
//   its title and text and is closed, so a forgotten answer costs seconds, not the ten minutes
//   until CTest gives up (ZEVIRA_MODAL_WATCHDOG_MS sets the limit, for a debugger session).
//
// Windows a test expects are answered by a TDialogScript (or a TMessageScript, which also answers
// the program's message boxes): each step acts on the next modal window of its kind.
//
//     TDialogScript script;
//     script.On<TVKMRPSetupForm>([](TVKMRPSetupForm *setup) { setup->OKBB->click(); });
//     ... code that shows the setup modally ...
//     QVERIFY(script.Finished());

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QQueue>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

class TWidgetTestFixture : public QObject {
public:
    // Before the application object exists: the platform is chosen then.
    static void PrepareProcess();

    TWidgetTestFixture();
    ~TWidgetTestFixture() override;
    TWidgetTestFixture(const TWidgetTestFixture &) = delete;
    TWidgetTestFixture &operator=(const TWidgetTestFixture &) = delete;

    // Settings start empty from here on: an empty folder of their own, for the user's and the
    // machine's scope alike.
    static void FreshSettings();
    // The folder QSettings writes into now.
    static QString SettingsFolder();

private:
    void Poll();
    void Report(QWidget *modal);

    QTemporaryDir m_settings;
    int m_settingsRound = 0;
    QTimer m_poll;
    QPointer<QWidget> m_modal;
    QElapsedTimer m_modalSince;
    int m_limit;
    int m_reports = 0;
};

// The answers to the modal windows of one test, each step used once, in order, while the script
// lives (the latest script answers first; a window it has no step for goes to the scripts made
// before it, so a helper may script the windows it opens inside a test's script). A step runs from
// the event loop, never from inside the watch, so it may open a window of its own and the next
// step answers that one.
class TDialogScript {
public:
    using TStep = std::function<void(QWidget *)>;

    TDialogScript();
    virtual ~TDialogScript();
    TDialogScript(const TDialogScript &) = delete;
    TDialogScript &operator=(const TDialogScript &) = delete;

    // The next modal window that inherits ClassName is answered by Step.
    TDialogScript &On(const char *className, TStep step);
    template <typename TWindow, typename TAction>
    TDialogScript &On(TAction action) {
        return On(TWindow::staticMetaObject.className(),
                  [action](QWidget *window) { action(static_cast<TWindow *>(window)); });
    }
    // Every modal window that inherits ClassName and has no step of its own is answered by Step,
    // for as long as the script lives.
    TDialogScript &Always(const char *className, TStep step);

    // Every step was used.
    virtual bool Finished() const { return m_steps.isEmpty(); }

    // The script that answers now, if any.
    static TDialogScript *Current();

private:
    friend class TWidgetTestFixture;
    // Takes Modal on when a step is meant for it: the step is queued to run from the event loop.
    bool Answer(QWidget *modal);

    struct TScriptStep {
        const char *className;
        TStep step;
    };
    QQueue<TScriptStep> m_steps;
    QVector<TScriptStep> m_always;
    QPointer<QWidget> m_lastAnswered;
    TDialogScript *m_previous;
};

#define ZEVIRA_WIDGET_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char *argv[]) {                                                             \
        TWidgetTestFixture::PrepareProcess();                                                      \
        QTest::Internal::callInitMain<TestObject>();                                               \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TWidgetTestFixture fixture;                                                                \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
