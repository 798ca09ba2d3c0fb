// The main window's keys as the user presses them: every command's shortcut from every control of
// the sheet, the menus' accelerators wherever the menu bar is, and a menu bar that is never lost.
#include "FirstEntries.h"
#include "MainWindowProbe.h"
#include "PDFCommands.h"
#include "PDFGraphForm.h"
#include "PDFMain.h"
#include "PDFSheet.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMStatOptions.h"
#include "WidgetTestFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>

namespace {

// A control that claims every Ctrl key for itself before the window's shortcuts see it, as a line
// edit does with the desktop's key bindings on X11 (Ctrl+E is "end of line" there; the offscreen
// platform binds no such keys).
class TClaimsControlKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::ShortcutOverride ||
            !(static_cast<QKeyEvent *>(event)->modifiers() & Qt::ControlModifier))
            return false;
        event->accept();
        return true;
    }
};

} // namespace

class TestPDFKeys : public QObject {
    Q_OBJECT

private:
    TVKMDataLite m_dataLite;
    TVKMData m_data;

    static bool Shown(TPDFMainForm &form) {
        form.show();
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }
    // The controls of the sheet that take the keyboard, by name.
    static QStringList SheetControls() {
        return {"PDFType", "Mean", "SDev", "A", "B", "Answer", "CalcBtn", "Accuracy"};
    }
    // The widget that has the keyboard when Name has the focus (a spin box's own line edit).
    static QWidget *Focused(TPDFMainForm &form, const QString &name) {
        auto *control = form.findChild<QWidget *>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        control->setFocus();
        QWidget *keys = QApplication::focusWidget();
        if (keys && !keys->property("claimsKeys").toBool()) {
            keys->installEventFilter(new TClaimsControlKeys(keys));
            keys->setProperty("claimsKeys", true);
        }
        return keys;
    }
    // Floats Bar below the window, as dragging it off its dock does.
    static void Float(QToolBar *bar) { DragBar(bar, QPoint(0, 300)); }
    static QMenu *OpenMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

private slots:
    void init() {
        TWidgetTestFixture::FreshSettings();
        SetPreferences(EnhancedDefaults);
    }
    void cleanup() {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Each shortcut of the command table reaches its command, whichever control of the sheet has
    // the focus: the fields' own editing keys (Ctrl+E is the end of the line in a line edit) do
    // not take the program's keys.
    void everyShortcutWorksFromEveryControl_data() {
        QTest::addColumn<QString>("control");
        for (const QString &control : SheetControls())
            QTest::newRow(qPrintable(control)) << control;
    }
    void everyShortcutWorksFromEveryControl() {
        QFETCH(QString, control);
        TPDFMainForm form(m_dataLite, m_data);
        QVERIFY(Shown(form));
        // Binomial shows every field, B too.
        form.findChild<QComboBox *>(QStringLiteral("PDFType"))->setCurrentIndex(dkBinomial);
        form.findChild<QWidget *>(QStringLiteral("PDFRange"))
            ->findChildren<QAbstractButton *>()
            .at(rtLeLe)
            ->click();
        QStringList missed;
        int tried = 0;
        for (QAction *action : form.findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
            if (action->shortcut().isEmpty())
                continue;
            // A field that holds a selection copies it itself: Ctrl+C is an editing key there,
            // and reaches the Copy command from everywhere else (the desktop test covers both).
            if (action->shortcut() == QKeySequence(QKeySequence::Copy))
                continue;
            // Counted, not run: the key alone is under test here.
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            QObject::disconnect(action, &QAction::toggled, nullptr, nullptr);
            int triggered = 0;
            connect(action, &QAction::triggered, this, [&triggered] { ++triggered; });
            QWidget *keys = Focused(form, control);
            QVERIFY(keys);
            const QKeyCombination combination = action->shortcut()[0];
            QTest::keyClick(keys, combination.key(), combination.keyboardModifiers());
            if (triggered != 1)
                missed << action->shortcut().toString();
            ++tried;
        }
        QVERIFY(tried >= 2);
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral(", "))));
    }

    // Which keys a control leaves to the commands: their shortcuts, but never the standard
    // editing keys, and not the key of a command that is switched off.
    void commandKeysAreTheShortcutsButEditing_data() {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<bool>("command");
        QTest::newRow("Ctrl+E") << QKeyCombination(Qt::ControlModifier, Qt::Key_E) << true;
        QTest::newRow("Ctrl+G") << QKeyCombination(Qt::ControlModifier, Qt::Key_G) << true;
        QTest::newRow("Ctrl+C, a command's too")
            << QKeyCombination(Qt::ControlModifier, Qt::Key_C) << false;
        QTest::newRow("Ctrl+A, a command's too")
            << QKeyCombination(Qt::ControlModifier, Qt::Key_A) << false;
        QTest::newRow("Ctrl+D, switched off")
            << QKeyCombination(Qt::ControlModifier, Qt::Key_D) << false;
        QTest::newRow("E") << QKeyCombination(Qt::NoModifier, Qt::Key_E) << false;
        QTest::newRow("Ctrl+Shift+E")
            << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_E) << false;
    }
    void commandKeysAreTheShortcutsButEditing() {
        QFETCH(QKeyCombination, key);
        QFETCH(bool, command);
        QList<QAction *> actions;
        for (const char *shortcut : {"Ctrl+E", "Ctrl+G", "Ctrl+C", "Ctrl+A", "Ctrl+D"}) {
            auto *action = new QAction(this);
            action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
            actions.append(action);
        }
        actions.last()->setEnabled(false);
        const QKeyEvent pressed(QEvent::ShortcutOverride, key.key(), key.keyboardModifiers());
        QCOMPARE(IsCommandKey(pressed, actions), command);
        qDeleteAll(actions);
    }

    // The two keys with their real commands, from the field being typed in: the mode switches
    // and the graph opens, and the field keeps what was typed.
    void modeAndGraphKeysFromAField() {
        TPDFMainForm form(m_dataLite, m_data);
        QVERIFY(Shown(form));
        auto *exact = form.findChild<QAction *>(QStringLiteral("ExactItem"));
        const bool wasExact = exact->isChecked();
        auto *a = form.findChild<TVKMEdit3 *>(QStringLiteral("A"));
        Focused(form, QStringLiteral("A"));
        a->selectAll();
        QTest::keyClicks(a, QStringLiteral("1.5"));
        QTest::keyClick(a, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(exact->isChecked(), !wasExact);
        QTest::keyClick(a, Qt::Key_G, Qt::ControlModifier);
        auto *graph = form.findChild<TPDFGraphForm *>();
        QVERIFY(graph && graph->isVisible());
        QCOMPARE(a->text(), QStringLiteral("1.5"));
    }

    // Alt and a menu's letter open that menu, docked or floating; so do the commands' keys.
    void acceleratorsWorkWhereverTheMenuBarIs_data() {
        QTest::addColumn<bool>("floating");
        QTest::newRow("docked") << false;
        QTest::newRow("floating") << true;
    }
    void acceleratorsWorkWhereverTheMenuBarIs() {
        QFETCH(bool, floating);
        TPDFMainForm form(m_dataLite, m_data);
        QVERIFY(Shown(form));
        auto *menuBar = Find<QToolBar>(form, "MainMenu981");
        if (floating) {
            Float(menuBar);
            QTRY_VERIFY(menuBar->isFloating());
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
        }
        const struct {
            Qt::Key key;
            const char *title;
        } menus[] = {{Qt::Key_F, "&File"},  {Qt::Key_A, "C&alculate"}, {Qt::Key_L, "&Lists"},
                     {Qt::Key_P, "&Print"}, {Qt::Key_O, "&Options"},   {Qt::Key_H, "&Help"}};
        for (const auto &menu : menus) {
            QWidget *keys = Focused(form, QStringLiteral("Mean"));
            QTest::keyClick(keys, menu.key, Qt::AltModifier);
            QTRY_VERIFY2(OpenMenu(), menu.title);
            QCOMPARE(OpenMenu()->title(), QString::fromLatin1(menu.title));
            OpenMenu()->close();
            QTRY_VERIFY(!OpenMenu());
        }
        // A command's key while the bar floats.
        auto *exact = form.findChild<QAction *>(QStringLiteral("ExactItem"));
        const bool wasExact = exact->isChecked();
        QTest::keyClick(Focused(form, QStringLiteral("Accuracy")), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(exact->isChecked(), !wasExact);
    }

    // The menu bar comes back after a restart wherever it was left: floating where it floated,
    // and hidden or off every screen docked at the top. It cannot be hidden from the bars' menu.
    void menuBarIsNeverLost_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("floating") << "float";
        QTest::newRow("hidden") << "hide";
        QTest::newRow("floating off the screens") << "away";
    }
    void menuBarIsNeverLost() {
        QFETCH(QString, how);
        QPoint floatingAt;
        {
            TPDFMainForm form(m_dataLite, m_data);
            QVERIFY(Shown(form));
            auto *menuBar = Find<QToolBar>(form, "MainMenu981");
            QVERIFY(!menuBar->toggleViewAction()->isEnabled());
            if (how == QLatin1String("hide")) {
                menuBar->hide();
            } else {
                Float(menuBar);
                QTRY_VERIFY(menuBar->isFloating());
                if (how == QLatin1String("away"))
                    menuBar->move(-30000, -30000);
                floatingAt = menuBar->pos();
            }
            form.close();
        }
        TPDFMainForm again(m_dataLite, m_data);
        QVERIFY(Shown(again));
        auto *menuBar = Find<QToolBar>(again, "MainMenu981");
        QVERIFY(menuBar->isVisible());
        if (how == QLatin1String("float")) {
            QVERIFY(menuBar->isFloating());
            QCOMPARE(menuBar->pos(), floatingAt);
        } else {
            QVERIFY(!menuBar->isFloating());
            QCOMPARE(again.toolBarArea(menuBar), Qt::TopToolBarArea);
            // In the top row, above the button bar.
            auto *toolBar = Find<QToolBar>(again, "Toolbar971");
            QTRY_VERIFY(menuBar->geometry().bottom() < toolBar->y());
            QCOMPARE(menuBar->y(), 0);
        }
        // And its menus answer their keys.
        QTest::keyClick(Focused(again, QStringLiteral("Mean")), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(OpenMenu());
        QCOMPARE(OpenMenu()->title(), QStringLiteral("&Help"));
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestPDFKeys)
#include "tst_pdfkeys.moc"
