/*
 * Builds the main window's actions, menu bar and toolbar from one table, and keeps their keys
 * working whichever control has the focus. CreateCommands makes one action for each row of
 * MainCommands, and CreateMenuBar and FillToolbar then find the action of row i at index i, so the
 * list must reach them complete and in its original order. TCommandKeys relies on the actions
 * having been added to the window, as it reads them from there at each key press. TMenuKeys needs
 * a menu bar that is already filled.
 */
#include "PDFCommands.h"

#include "PDFGraphForm.h"
#include "PDFMain.h"
#include "VKMData.h"
#include "VKMMessages.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QShortcut>
#include <QToolBar>

#include <algorithm>
#include <map>

// Captions and hints are stored untranslated and only marked for translation; the marked context,
// TPDFMainForm, has to match the class whose tr() looks them up in CreateCommands. The list is
// built on the first call and lives until the program ends, so references to its rows stay valid.
const QList<TPDFCommand> &MainCommands() {
    using F = TPDFMainForm;
    static const QList<TPDFCommand> commands = {
        // Caption, name, hint, glyph, shortcut, switch, menu, separator, toolbar place, handler.
        {QT_TRANSLATE_NOOP("TPDFMainForm", "e&Xit   (Alt-F4)"), "ExitBtn",
         QT_TRANSLATE_NOOP("TPDFMainForm", "Exit (Alt-F4)"), TLiteGlyph::Exit, "Ctrl+Q", false,
         pmFile, false, 40, &F::ExitBtnClick},
        // Both calculate first, so that the answer copied belongs to what the fields hold.
        {QT_TRANSLATE_NOOP("TPDFMainForm", "Copy &Answer"),
         "CopyAnswerItem",
         "",
         {},
         "Ctrl+Shift+C",
         false,
         pmEdit,
         false,
         0,
         &F::CopyAnswerItemClick},
        {QT_TRANSLATE_NOOP("TPDFMainForm", "&Copy"),
         "CopyItem",
         "",
         {},
         "Ctrl+C",
         false,
         pmEdit,
         false,
         0,
         &F::CopyItemClick},
        {QT_TRANSLATE_NOOP("TPDFMainForm", "&History"),
         "HistoryItem",
         "",
         {},
         "Ctrl+H",
         false,
         pmView,
         false,
         0,
         &F::HistoryItemClick},
        {QT_TRANSLATE_NOOP("TPDFMainForm", "&Calculate Answer"),
         "CalcItem",
         "",
         {},
         "",
         false,
         pmCalculate,
         false,
         0,
         &F::CalcBtnClick},
        // A switch: the menu, its shortcut and the status bar's panel all toggle it.
        {QT_TRANSLATE_NOOP("TPDFMainForm", "&Exact Values"),
         "ExactItem",
         "",
         {},
         "Ctrl+E",
         true,
         pmCalculate,
         false,
         0,
         &F::ExactItemClick},
        {QT_TRANSLATE_NOOP("TPDFMainForm", "Show &Graph"), "GraphItem",
         QT_TRANSLATE_NOOP("TPDFMainForm", "Show Graph (Ctrl+G)"), &GraphGlyph, "Ctrl+G", false,
         pmCalculate, false, 11, &F::GraphItemClick},
        {QT_TRANSLATE_NOOP("TPDFMainForm", "&Binomial Coefficients"),
         "BinomItem",
         "",
         {},
         "",
         false,
         pmLists,
         false,
         0,
         &F::BinomItemClick},
        {QT_TRANSLATE_NOOP("TPDFMainForm", "&Factorials"),
         "FactItem",
         "",
         {},
         "",
         false,
         pmLists,
         false,
         0,
         &F::FactItemClick},
        {QT_TRANSLATE_NOOP("TPDFMainForm", "&Distribution Table"),
         "DistTableItem",
         "",
         {},
         "",
         false,
         pmLists,
         false,
         0,
         &F::DistTableItemClick},
        {QT_TRANSLATE_NOOP("TPDFMainForm", "P&rint Answer"), "PrintBtn",
         QT_TRANSLATE_NOOP("TPDFMainForm", "Print"), TDataGlyph::Print, "Ctrl+P", false, pmPrint,
         false, 10, &F::PrintBtnClick},
        {QT_TRANSLATE_NOOP("TPDFMainForm", "&Preferences"), "OptBtn",
         QT_TRANSLATE_NOOP("TPDFMainForm", "Preferences"), TDataGlyph::Preferences, "", false,
         pmOptions, false, 20, &F::OptBtnClick},
        {QT_TRANSLATE_NOOP("TPDFMainForm", "&1- Enhanced Defaults"), "Def1Btn",
         QT_TRANSLATE_NOOP("TPDFMainForm", "Use Enhanced Defaults"), TDataGlyph::EnhancedDefaults,
         "", false, pmOptions, false, 21, &F::Def1BtnClick},
        {QT_TRANSLATE_NOOP("TPDFMainForm", "&2- Conservative Defaults"), "Def2Btn",
         QT_TRANSLATE_NOOP("TPDFMainForm", "Use Conservative Defaults"),
         TDataGlyph::ConservativeDefaults, "", false, pmOptions, false, 22, &F::Def2BtnClick},
        {QT_TRANSLATE_NOOP("TPDFMainForm", "&View License Agreement"),
         "ViewLicItem",
         "",
         {},
         "",
         false,
         pmOptions,
         true,
         0,
         &F::ViewLicItemClick},
        {QT_TRANSLATE_NOOP("TPDFMainForm", "&Contents"),
         "Help1Item",
         "",
         {},
         "",
         false,
         pmHelp,
         false,
         0,
         &F::Help1ItemClick},
        {QT_TRANSLATE_NOOP("TPDFMainForm", "&Index"),
         "Help2Item",
         "",
         {},
         "",
         false,
         pmHelp,
         false,
         0,
         &F::Help2ItemClick},
        {QT_TRANSLATE_NOOP("TPDFMainForm", "&Tutorial"),
         "TutItem",
         "",
         {},
         "",
         false,
         pmHelp,
         false,
         0,
         &F::TutItemClick},
        {QT_TRANSLATE_NOOP("TPDFMainForm", "&View Readme File"),
         "ViewReadmeItem",
         "",
         {},
         "",
         false,
         pmHelp,
         true,
         0,
         &F::ViewReadmeItemClick},
        {QT_TRANSLATE_NOOP("TPDFMainForm", "&About"), "AboutBtn",
         QT_TRANSLATE_NOOP("TPDFMainForm", "About"), TLiteGlyph::About, "", false, pmHelp, true, 30,
         &F::AboutBtnClick},
        {QT_TRANSLATE_NOOP("TPDFMainForm", "About &Qt"),
         "AboutQtItem",
         "",
         {},
         "",
         false,
         pmHelp,
         false,
         0,
         &F::AboutQtItemClick},
        // On the toolbar only: F1 does it from anywhere.
        {QT_TRANSLATE_NOOP("TPDFMainForm", "Context Help"), "HelpBtn",
         QT_TRANSLATE_NOOP("TPDFMainForm", "Context Help (F1)"), TLiteGlyph::ContextHelp, "", false,
         pmNone, false, 31, &F::HelpBtnClick},
    };
    return commands;
}

// The letters after the ampersands (F, E, V, A, L, P, O, H) are all different, and have to stay so
// for Alt and a letter to open one menu; TMenuKeys derives its shortcuts from them as well.
// Calculate takes its A for its key. With no default case, a compiler can warn when a new menu is
// missing here.
QString MenuTitle(TPDFMenu Menu) {
    switch (Menu) {
    case pmNone:
        break;
    case pmFile:
        return TPDFMainForm::tr("&File");
    case pmEdit:
        return TPDFMainForm::tr("&Edit");
    case pmView:
        return TPDFMainForm::tr("&View");
    case pmCalculate:
        return TPDFMainForm::tr("C&alculate");
    case pmLists:
        return TPDFMainForm::tr("&Lists");
    case pmPrint:
        return TPDFMainForm::tr("&Print");
    case pmOptions:
        return TPDFMainForm::tr("&Options");
    case pmHelp:
        return TPDFMainForm::tr("&Help");
    }
    return {};
}

QList<QAction *> CreateCommands(TPDFMainForm &Form, const TVKMDataLite &DataLite,
                                const TVKMData &Data) {
    QList<QAction *> actions;
    for (const TPDFCommand &command : MainCommands()) {
        auto *action = new QAction(TPDFMainForm::tr(command.Caption), &Form);
        action->setObjectName(QString::fromLatin1(command.Name));
        // At most one branch applies, as the variant holds one alternative; a row with an empty
        // glyph matches none and its action gets no icon.
        if (const auto *glyph = std::get_if<TDataGlyph>(&command.Glyph))
            action->setIcon(Data.Glyph(*glyph));
        else if (const auto *liteGlyph = std::get_if<TLiteGlyph>(&command.Glyph))
            action->setIcon(DataLite.Glyph(*liteGlyph));
        else if (const auto *drawn = std::get_if<QIcon (*)()>(&command.Glyph))
            action->setIcon((*drawn)());
        // Without a hint of its own, an action's tool tip is taken by Qt from its text.
        if (*command.Hint)
            action->setToolTip(TPDFMainForm::tr(command.Hint));
        if (*command.Shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(command.Shortcut)));
        action->setCheckable(command.Checkable);
        // toggled is also emitted when code changes the state, so a switch set from elsewhere
        // still runs its handler; triggered comes only from activating the action, not from
        // setting its state.
        if (command.Checkable)
            ConnectCommand(action, &QAction::toggled, &Form, command.Handler);
        else
            ConnectCommand(action, &QAction::triggered, &Form, command.Handler);
        Form.addAction(action);
        actions.append(action);
    }
    return actions;
}

// The menu bar is made without a parent, so the caller has to give it one or delete it. The
// actions are only shown in the menus and stay owned by the form.
QMenuBar *CreateMenuBar(const QList<QAction *> &Actions) {
    auto *menus = new QMenuBar;
    menus->setObjectName(QStringLiteral("MainMenu"));
    std::map<TPDFMenu, QMenu *> shown;
    // Fixes the order of the menus, whatever the order of the rows. A new menu has to be added
    // here too, or shown.at() below throws std::out_of_range for its first command.
    for (TPDFMenu menu : {pmFile, pmEdit, pmView, pmCalculate, pmLists, pmPrint, pmOptions, pmHelp})
        shown[menu] = menus->addMenu(MenuTitle(menu));
    const QList<TPDFCommand> &commands = MainCommands();
    for (qsizetype i = 0; i < commands.size(); ++i) {
        const TPDFCommand &command = commands.at(i);
        // Must come before the lookup, since pmNone has no entry in shown.
        if (command.Menu == pmNone)
            continue;
        QMenu *menu = shown.at(command.Menu);
        if (command.SeparatorBefore)
            menu->addSeparator();
        menu->addAction(Actions.at(i));
    }
    return menus;
}

// Sorts row indexes rather than rows, so that each index still leads to its action after the
// sorting. With the places 10, 11, 20, 21, 22, 30, 31 and 40 the bar reads Print, Graph, the three
// option buttons, About, Context Help, Exit, with separators before 20, 30 and 40.
void FillToolbar(QToolBar &Bar, const QList<QAction *> &Actions) {
    const QList<TPDFCommand> &commands = MainCommands();
    QList<qsizetype> placed;
    for (qsizetype i = 0; i < commands.size(); ++i)
        if (commands.at(i).ToolbarPlace > 0)
            placed.append(i);
    std::sort(placed.begin(), placed.end(), [&commands](qsizetype a, qsizetype b) {
        return commands.at(a).ToolbarPlace < commands.at(b).ToolbarPlace;
    });
    // -1 stands for no button yet, which keeps a separator from opening the bar.
    int group = -1;
    for (qsizetype i : placed) {
        const int place = commands.at(i).ToolbarPlace;
        // Integer division gives the group: 22 / 10 is 2 and 30 / 10 is 3, so a separator falls
        // between them.
        if (group >= 0 && place / 10 != group)
            Bar.addSeparator();
        group = place / 10;
        Bar.addAction(Actions.at(i));
        // The button exists only once addAction has made it, so the name has to be set after that
        // call.
        Bar.widgetForAction(Actions.at(i))->setAccessibleName(CommandName(commands.at(i)));
    }
}

QString CommandName(const TPDFCommand &Command) {
    // The hint says what a button does; the key it names in brackets at its end ("Exit (Alt-F4)")
    // is the command's shortcut, not part of its name.
    static const QRegularExpression key(
        QStringLiteral(R"(\s*\((?:(?:Ctrl|Alt|Shift)[-+])*(?:F\d{1,2}|[A-Z0-9])\)$)"));
    // A row without a hint falls back to its caption, whose ampersand is a menu mnemonic and is
    // dropped: "&Copy" becomes "Copy".
    QString name = QString::fromLatin1(*Command.Hint ? Command.Hint : Command.Caption);
    name.remove(QLatin1Char('&'));
    // The pattern is anchored at the end and wants a key inside the brackets, so "Show Graph
    // (Ctrl+G)" becomes "Show Graph", while brackets around an ordinary word would stay.
    return name.remove(key).trimmed();
}

bool IsCommandKey(const QKeyEvent &Key, const QList<QAction *> &Actions) {
    // Tested before the actions, because Copy has a command of its own on Ctrl+C: that key gives
    // false here even though an action carries it, and TCopyKeyRouter decides about it instead.
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo,
          QKeySequence::Redo, QKeySequence::SelectAll})
        if (Key.matches(editing))
            return false;
    const QKeySequence pressed(Key.keyCombination());
    // A disabled action does not claim its key, which then stays with the control. The comparison
    // is for the whole sequence, so a shortcut of several strokes would not match a single key
    // press.
    return std::any_of(Actions.begin(), Actions.end(), [&pressed](const QAction *action) {
        return action->isEnabled() && action->shortcuts().contains(pressed);
    });
}

// Being a child of Window, the filter is deleted with it, and Qt drops a deleted filter by itself.
// The application object must exist by now.
TCommandKeys::TCommandKeys(QWidget &Window) : QObject(&Window), m_window(Window) {
    setObjectName(QStringLiteral("CommandKeys"));
    // Before any control's own filters and handlers.
    qApp->installEventFilter(this);
}

// Qt sends ShortcutOverride to the focused control before it tries shortcuts; a control that
// accepts it gets the key as ordinary input. Returning true keeps the control from seeing the
// question, so it cannot claim a command's key.
bool TCommandKeys::eventFilter(QObject *watched, QEvent *event) {
    // An application filter also sees objects that are not widgets, so both tests have to precede
    // the casts below.
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    auto *control = static_cast<QWidget *>(watched);
    // isAncestorOf is true only inside the same window, so the controls of a dialog keep their
    // keys even when the dialog is a child of this window.
    if (!m_window.isAncestorOf(control) ||
        !IsCommandKey(*static_cast<QKeyEvent *>(event), m_window.actions()))
        return false;
    // Left unaccepted, the key goes on to the window's shortcuts.
    event->ignore();
    return true;
}

// Makes one shortcut on the main window for each menu present now; a menu added to Menus later
// gets none.
TMenuKeys::TMenuKeys(QMainWindow &Window, QToolBar &Bar, QMenuBar &Menus)
    : QObject(&Window), m_bar(Bar) {
    setObjectName(QStringLiteral("MenuKeys"));
    for (QAction *menu : Menus.actions()) {
        // "&File" gives Alt+F. The result is empty for a title without a mnemonic and on platforms
        // that do not use them, and such a menu is passed over.
        const QKeySequence key = QKeySequence::mnemonic(menu->text());
        if (key.isEmpty())
            continue;
        auto *shortcut = new QShortcut(key, &Window);
        ConnectCommand(shortcut, &QShortcut::activated, &Menus,
                       [&Menus, menu] { Menus.setActiveAction(menu); });
        m_keys.append(shortcut);
    }
    // A new QShortcut is enabled, so the state has to be matched to the bar once before any event
    // arrives.
    Follow();
    // Docking and floating change the bar's window; the events say so whichever way it went.
    Bar.installEventFilter(this);
}

// Reads the bar's present state instead of tracking changes, so calling it more often than needed
// does no harm.
void TMenuKeys::Follow() {
    for (QShortcut *shortcut : std::as_const(m_keys))
        shortcut->setEnabled(m_bar.isFloating());
}

bool TMenuKeys::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::ParentChange:
    case QEvent::Show:
        Follow();
        break;
    default:
        break;
    }
    // The base class returns false, so the bar still receives each event, including those that led
    // to Follow.
    return QObject::eventFilter(watched, event);
}
