#pragma once
// The main window's commands, declared once: each row of MainCommands is one command with its
// caption, name, hint, glyph, shortcut and handler, and says where it shows in the menu bar and on
// the toolbar. A new command is a new row.

#include "VKMGlyphs.h"

#include <QList>
#include <QObject>
#include <QString>

#include <variant>

class QAction;
class QIcon;
class QKeyEvent;
class QMainWindow;
class QMenuBar;
class QToolBar;
class TPDFMainForm;
class TVKMData;
class TVKMDataLite;

// The menu a command is an item of, in the menu bar's order.
enum TPDFMenu { pmNone, pmFile, pmEdit, pmView, pmCalculate, pmLists, pmPrint, pmOptions, pmHelp };

// A command's picture: none, a place in one of the two data modules' picture lists, or a picture
// drawn by the program.
using TCommandGlyph = std::variant<std::monostate, TDataGlyph, TLiteGlyph, QIcon (*)()>;

struct TPDFCommand {
    const char *Caption;
    const char *Name; // the action's objectName
    const char *Hint; // the tool tip; empty for the caption
    TCommandGlyph Glyph;
    const char *Shortcut; // in the portable key sequence text; empty for none
    bool Checkable;       // a switch: the handler runs on every change of its state
    TPDFMenu Menu;
    bool SeparatorBefore; // in its menu
    // The place on the toolbar, 0 for none; the buttons stand in rising order, and a new tens
    // starts a new group behind a separator.
    int ToolbarPlace;
    void (TPDFMainForm::*Handler)();
};

// Every command of the main window, in the order of the menus' items.
const QList<TPDFCommand> &MainCommands();

QString MenuTitle(TPDFMenu Menu);

// Makes the actions of MainCommands, in their order, owned by Form, added to it (so that their
// keys work wherever the menu bar is) and each connected to its handler through the guarded
// command path.
QList<QAction *> CreateCommands(TPDFMainForm &Form, const TVKMDataLite &DataLite,
                                const TVKMData &Data);
// The menu bar with Actions (made by CreateCommands) as its items.
QMenuBar *CreateMenuBar(const QList<QAction *> &Actions);
// The name a screen reader gives a command's toolbar button: its hint, or its caption when it has
// none, without the shortcut ("Exit (Alt-F4)" is read "Exit").
QString CommandName(const TPDFCommand &Command);
// Puts the commands that have a toolbar place on Bar, each button named by CommandName.
void FillToolbar(QToolBar &Bar, const QList<QAction *> &Actions);

// Whether Key is one of the shortcuts of Actions that a control of the window must leave to the
// command: every shortcut but the standard editing keys (copy, cut, paste, undo, redo, select
// all), which stay the control's own.
bool IsCommandKey(const QKeyEvent &Key, const QList<QAction *> &Actions);

// Lets the shortcuts of Window's own actions reach them from every control of the window, over
// the controls' key bindings (on some desktops a line edit takes Ctrl+E as "end of line").
class TCommandKeys : public QObject {
    Q_OBJECT

public:
    explicit TCommandKeys(QWidget &Window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
};

class QShortcut;

// Keeps Alt and a menu's letter opening that menu of Menus while Bar, the bar that carries them,
// floats in a window of its own: the menu bar's own keys work only in the window it is in.
class TMenuKeys : public QObject {
    Q_OBJECT

public:
    TMenuKeys(QMainWindow &Window, QToolBar &Bar, QMenuBar &Menus);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Docked, the menu bar answers the keys itself; two answers to one key would cancel each
    // other.
    void Follow();

    QToolBar &m_bar;
    QList<QShortcut *> m_keys;
};
