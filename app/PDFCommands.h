#pragma once
// The main window's commands, declared once: each row of MainCommands is one command with its
// caption, name, hint, glyph, shortcut and handler, and says where it shows in the menu bar and on
// the toolbar. A new command is a new row.

#include "VKMGlyphs.h"

#include <QList>
#include <QString>

#include <variant>

class QAction;
class QIcon;
class QMenuBar;
class QToolBar;
class TPDFMainForm;
class TVKMData;
class TVKMDataLite;

// The menu a command is an item of, in the menu bar's order.
enum TPDFMenu { pmNone, pmFile, pmEdit, pmCalculate, pmLists, pmPrint, pmOptions, pmHelp };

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

// Makes the actions of MainCommands, in their order, owned by Form and each connected to its
// handler through the guarded command path.
QList<QAction *> CreateCommands(TPDFMainForm &Form, const TVKMDataLite &DataLite,
                                const TVKMData &Data);
// The menu bar with Actions (made by CreateCommands) as its items.
QMenuBar *CreateMenuBar(const QList<QAction *> &Actions);
// The name a screen reader gives a command's toolbar button: its hint, or its caption when it has
// none, without the shortcut ("Exit (Alt-F4)" is read "Exit").
QString CommandName(const TPDFCommand &Command);
// Puts the commands that have a toolbar place on Bar, each button named by CommandName.
void FillToolbar(QToolBar &Bar, const QList<QAction *> &Actions);
