// Context help: which help context a focused control asks for, that every context the program
// uses opens its own topic of the real help file, and how the help commands behave with a good,
// a missing and a damaged help file.

#include "MessageScript.h"
#include "VKMHelp.h"

#include <QApplication>
#include <QDialog>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

// The help file opens; the reason shows when it does not.
#define VERIFY_OPENS(help)                                                                         \
    do {                                                                                           \
        const auto error = (help).Open();                                                          \
        QVERIFY2(!error, qPrintable(error.value_or(QString())));                                   \
    } while (false)

// Some tests open a THelpFile of their own on a collection file in m_dir and question its engine
// directly. The others run the global help commands and inspect the window HelpWindow() returns.
// The second kind shares the current help file and the open window, which cleanup() resets after
// each test row.
class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void helpContextOf_data();
    void helpContextOf();

    void everyContextHasItsTopic_data();
    void everyContextHasItsTopic();
    void everyLinkLeadsToAPage();

    void commandsOpenTheirPane_data();
    void commandsOpenTheirPane();
    void focusedControlOpensItsTopic();
    void unknownContextShowsContents();
    void indexFindsATopic();
    void indexEntries_data();
    void indexEntries();
    void contentsOpenExpanded();
    void helpAskedForInADialog();
    void dialogOpenedOverTheHelp();
    void newerHelpFileReplacesTheCatalogue();

    void unusableHelpFile_data();
    void unusableHelpFile();

private:
    // Lives as long as the test object, so files left by one row are still there for the next. The
    // tests therefore use different file names in it, or remove the old file first.
    QTemporaryDir m_dir;
};

// Qt Test calls this once before the tests, and a failed check here keeps them from running, so no
// test has to ask again whether the directory exists.
void TestHelp::initTestCase() {
    QVERIFY(m_dir.isValid());
    SetHelpFile(QStringLiteral(ZEVIRA_HELP_FILE));
}

void TestHelp::init() {
    TWidgetTestFixture::FreshSettings();
}

void TestHelp::cleanup() {
    // Deleting a null pointer does nothing, so rows that opened no window pass here too. Without
    // this line a window would survive into the next row, and the check in unusableHelpFile() that
    // none exists would see it.
    delete HelpWindow();
    // unusableHelpFile() points the commands at a bad file. Restoring the path here and not at the
    // end of that test also covers a check that fails and returns early.
    SetHelpFile(QStringLiteral(ZEVIRA_HELP_FILE));
}

// The contexts are QVariant and not int so that a row can leave one out: setting a dynamic
// property to an invalid QVariant leaves the widget without that property.
void TestHelp::helpContextOf_data() {
    QTest::addColumn<QVariant>("outer");
    QTest::addColumn<QVariant>("inner");
    QTest::addColumn<QVariant>("control");
    QTest::addColumn<int>("expected");

    const QVariant none;
    QTest::newRow("own property") << none << none << QVariant(5040) << 5040;
    QTest::newRow("from parent") << none << QVariant(5010) << none << 5010;
    QTest::newRow("from grandparent") << QVariant(6000) << none << none << 6000;
    QTest::newRow("nearest wins") << QVariant(6000) << QVariant(6030) << none << 6030;
    QTest::newRow("own beats parents")
        << QVariant(5000) << QVariant(5020) << QVariant(5050) << 5050;
    // No row uses -1 as a context, so this result can only be the fallback and not an inherited
    // value.
    QTest::newRow("none: fallback") << none << none << none << -1;
}

void TestHelp::helpContextOf() {
    QFETCH(QVariant, outer);
    QFETCH(QVariant, inner);
    QFETCH(QVariant, control);
    QFETCH(int, expected);

    // The chain is window, panel, edit, which makes outer the grandparent's context as seen from
    // the edit. The window is on the stack and deletes the other two.
    QWidget window;
    auto *panel = new QWidget(&window);
    auto *edit = new QLineEdit(panel);
    window.setProperty(HelpContextProperty, outer);
    panel->setProperty(HelpContextProperty, inner);
    edit->setProperty(HelpContextProperty, control);
    QCOMPARE(HelpContextOf(edit, -1), expected);
    // Without a widget the fallback comes back as given, and it is 0 when the caller names none.
    // focusedControlOpensItsTopic() relies on that 0 to reach the contents.
    QCOMPARE(HelpContextOf(nullptr, 7), 7);
    QCOMPARE(HelpContextOf(nullptr), 0);
}

void TestHelp::everyContextHasItsTopic_data() {
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");

    // The title has to match the page letter for letter, because the test looks for it in both the
    // title element and the main heading.
    const struct {
        int context;
        const char *page;
        const char *title;
    } topics[] = {
        {5000, "sheet.html", "The Analysis Sheet"},
        {5010, "distributions.html", "Choosing a Distribution"},
        {5020, "ranges.html", "Range Types"},
        {5030, "accuracy.html", "Accuracy"},
        {5040, "fields.html", "Filling in the Fields"},
        {5050, "answer.html", "The Answer and the Calculate Button"},
        {5060, "fixend.html", "Fix End"},
        {5100, "menus.html", "The Menu Bar"},
        {5200, "toolbar.html", "The Toolbar"},
        {5300, "statusbar.html", "The Status Bar"},
        {6000, "preferences.html", "Preferences"},
        {6010, "pref-tooltips.html", "Preferences: Tool Tips"},
        {6020, "pref-flat.html", "Preferences: Flat Toolbar Buttons"},
        {6030, "pref-colours.html", "Preferences: Colours"},
        {6040, "pref-default1.html", "Preferences: Default 1"},
        {6050, "pref-default2.html", "Preferences: Default 2"},
        {7000, "tutorial.html", "Tutorial"},
    };
    for (const auto &topic : topics)
        QTest::newRow(QByteArray::number(topic.context))
            << topic.context << QString::fromLatin1(topic.page) << QString::fromLatin1(topic.title);
}

void TestHelp::everyContextHasItsTopic() {
    QFETCH(int, context);
    QFETCH(QString, page);
    QFETCH(QString, title);

    THelpFile help(QStringLiteral(ZEVIRA_HELP_FILE), m_dir.filePath(QStringLiteral("topics.qhc")));
    VERIFY_OPENS(help);
    const QUrl topic = help.TopicUrl(context);
    // Only the last part of the URL is compared, which keeps the help file's namespace and folder
    // out of the table.
    QCOMPARE(topic.fileName(), page);
    // fileData() gives an empty array for a page the help file lacks, so the two searches below
    // fail for it as well.
    const QString html = QString::fromUtf8(help.Engine().fileData(topic));
    QVERIFY(html.contains(QStringLiteral("<title>%1</title>").arg(title)));
    QVERIFY(html.contains(QStringLiteral("<h1>%1</h1>").arg(title)));
}

void TestHelp::everyLinkLeadsToAPage() {
    THelpFile help(QStringLiteral(ZEVIRA_HELP_FILE), m_dir.filePath(QStringLiteral("links.qhc")));
    VERIFY_OPENS(help);
    // The namespace is read from the help file itself, so the test need not repeat it.
    const QString ns = QHelpEngineCore::namespaceName(QStringLiteral(ZEVIRA_HELP_FILE));
    const QList<QUrl> pages = help.Engine().files(ns, QString(), QStringLiteral("html"));
    // A lower bound, so that an empty or shortened page list can't let the loop below pass without
    // checking anything.
    QVERIFY(pages.size() >= 20);

    const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    const QRegularExpression anchor(QStringLiteral("id=\"([^\"]+)\""));
    int links = 0;
    for (const QUrl &page : pages) {
        const QString html = QString::fromUtf8(help.Engine().fileData(page));
        // The iterator moves on in match.next(), which is why the for statement has no step and
        // next() may be called only once in each pass.
        for (auto match = link.globalMatch(html); match.hasNext();) {
            // A relative link is resolved against the page it stands on. One that is only a
            // fragment, such as "#part", resolves to the same page with that fragment, so links
            // within a page take the same path through the checks.
            const QUrl target = page.resolved(QUrl(match.next().captured(1)));
            const QByteArray data = help.Engine().fileData(target);
            QVERIFY2(!data.isEmpty(), qPrintable(page.fileName() + " -> " + target.toString()));
            // The engine finds a page whether or not the anchor exists in it, so the fragment
            // needs a check of its own against the ids on the target page.
            if (target.hasFragment()) {
                QSet<QString> ids;
                for (auto id = anchor.globalMatch(QString::fromUtf8(data)); id.hasNext();)
                    ids.insert(id.next().captured(1));
                QVERIFY2(ids.contains(target.fragment()), qPrintable(target.toString()));
            }
            ++links;
        }
    }
    // Counts links that passed. If the pattern stopped matching the way the pages are written, the
    // loop would find nothing wrong, and this check is what fails.
    QVERIFY(links > 40);
}

void TestHelp::commandsOpenTheirPane_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("pane");
    QTest::addColumn<QString>("page");

    // The command numbers have no meaning outside this test; the chain of conditions in
    // commandsOpenTheirPane() turns them into calls.
    QTest::newRow("contents") << 0 << int(THelpForm::hpContents) << QStringLiteral("index.html");
    QTest::newRow("index") << 1 << int(THelpForm::hpIndex) << QStringLiteral("index.html");
    QTest::newRow("tutorial") << 2 << int(THelpForm::hpContents) << QStringLiteral("tutorial.html");
    QTest::newRow("context 0 is the contents")
        << 3 << int(THelpForm::hpContents) << QStringLiteral("index.html");
}

void TestHelp::commandsOpenTheirPane() {
    QFETCH(int, command);
    QFETCH(int, pane);
    QFETCH(QString, page);

    TMessageScript script;
    const bool shown = command == 0   ? ShowHelpContents()
                       : command == 1 ? ShowHelpIndex()
                       : command == 2 ? ShowHelpContext(TutorialHelpContext)
                                      : ShowHelpContext(0);
    QVERIFY(shown);
    QVERIFY(script.Messages().isEmpty());
    THelpForm *form = HelpWindow();
    // A failed QVERIFY returns from the test, so the lines below can use the pointer.
    QVERIFY(form);
    QVERIFY(form->isVisible());
    QCOMPARE(int(form->CurrentPane()), pane);
    QCOMPARE(form->CurrentTopic().fileName(), page);
    QVERIFY(form->windowTitle().startsWith(QStringLiteral("VKM VED Arorerud Help - ")));

    // A second command reuses the window that is open.
    QVERIFY(ShowHelpContext(5030));
    QCOMPARE(HelpWindow(), form);
    // No row starts on the accuracy page, so reaching it shows that the reused window moved to the
    // new topic and was not merely left open.
    QCOMPARE(form->CurrentTopic().fileName(), QStringLiteral("accuracy.html"));
    QCOMPARE(form->TopicTitle(), QStringLiteral("Accuracy"));
}

void TestHelp::focusedControlOpensItsTopic() {
    TMessageScript script;
    QWidget window;
    // The window's own context is what the field called plain falls back on, since it has none:
    // its case below expects the page of 5000, sheet.html.
    window.setProperty(HelpContextProperty, 5000);
    auto *layout = new QVBoxLayout(&window);
    auto *mean = new QLineEdit(&window);
    auto *a = new QLineEdit(&window);
    auto *plain = new QLineEdit(&window);
    mean->setProperty(HelpContextProperty, 5040);
    a->setProperty(HelpContextProperty, 5040);
    auto *chooser = new QLineEdit(&window);
    chooser->setProperty(HelpContextProperty, 5010);
    for (QWidget *w : {mean, a, plain, chooser})
        layout->addWidget(w);
    window.show();
    // QApplication::focusWidget() is null while no window of the program is active, so the window
    // has to be active before the focus is given to a field.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Neighbouring cases expect different pages. A command that left the previous topic in place
    // would therefore be noticed.
    const struct {
        QWidget *focus;
        const char *page;
    } cases[] = {{a, "fields.html"}, {chooser, "distributions.html"}, {plain, "sheet.html"}};
    for (const auto &c : cases) {
        c.focus->setFocus();
        // The focus change may need the event loop, so the comparison is retried until it holds or
        // times out.
        QTRY_COMPARE(QApplication::focusWidget(), c.focus);
        QVERIFY(ShowHelpContext(HelpContextOf(QApplication::focusWidget())));
        QCOMPARE(HelpWindow()->CurrentTopic().fileName(), QString::fromLatin1(c.page));
    }
    // No control with the focus: the contents.
    QVERIFY(ShowHelpContext(HelpContextOf(nullptr)));
    QCOMPARE(HelpWindow()->CurrentTopic().fileName(), QStringLiteral("index.html"));
    QVERIFY(script.Messages().isEmpty());
}

// An unknown context is not a failure of the command: it warns once, then shows the contents and
// returns true. An unusable help file gives false instead, see unusableHelpFile().
void TestHelp::unknownContextShowsContents() {
    TMessageScript script;
    // The answer has to be in the script before the command runs, because the box is asked for
    // inside that call.
    script.Answer(mbOk);
    QVERIFY(ShowHelpContext(4242));
    QVERIFY(script.Finished());
    QCOMPARE(script.Messages().size(), 1);
    QCOMPARE(script.Messages().first().kind, mkWarning);
    QCOMPARE(script.Messages().first().text,
             QStringLiteral("The help file has no topic for help context 4242."));
    QCOMPARE(HelpWindow()->CurrentTopic().fileName(), QStringLiteral("index.html"));
}

void TestHelp::indexFindsATopic() {
    TMessageScript script;
    QVERIFY(ShowHelpIndex());
    THelpForm *form = HelpWindow();
    auto *lookFor = form->findChild<QLineEdit *>(QStringLiteral("LookFor"));
    QVERIFY(lookFor);
    // The help engine builds its index in the background. Typing before the entries are there
    // would search an empty list, so the test waits for the model to fill.
    QTRY_VERIFY(form->HelpFile().Engine().indexModel()->rowCount() > 20);
    QTest::keyClicks(lookFor, QStringLiteral("overflow"));
    QTest::keyClick(lookFor, Qt::Key_Return);
    QTRY_COMPARE(form->CurrentTopic().fileName(), QStringLiteral("limits.html"));
}

void TestHelp::indexEntries_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("page");

    // Several keywords may lead to one page, as with both spellings of licence. The keyword also
    // names the row.
    const struct {
        const char *keyword;
        const char *page;
    } entries[] = {
        {"F1", "keyboard.html"},
        {"context help", "keyboard.html"},
        {"keys", "keyboard.html"},
        {"shortcuts", "keyboard.html"},
        {"copy", "answer.html"},
        {"Ctrl+C", "answer.html"},
        {"About", "menus.html"},
        {"Readme", "menus.html"},
        {"licence", "menus.html"},
        {"license", "menus.html"},
        {"exit", "menus.html"},
        {"Alt+F4", "keyboard.html"},
        {"messages", "messages.html"},
        {"error messages", "messages.html"},
        {"standard deviation of 0", "dist-normal.html"},
        {"Inverse Normal Distribution", "dist-normal.html"},
        {"Student t Distribution", "dist-t.html"},
        {"zevira-calc", "command-line.html"},
        {"bound for a probability", "bounds.html"},
    };
    for (const auto &entry : entries)
        QTest::newRow(entry.keyword)
            << QString::fromLatin1(entry.keyword) << QString::fromLatin1(entry.page);
}

// Asks the engine for the keyword directly, without the help window, so it checks the help file's
// own index. indexFindsATopic() covers the typing.
void TestHelp::indexEntries() {
    QFETCH(QString, keyword);
    QFETCH(QString, page);

    THelpFile help(QStringLiteral(ZEVIRA_HELP_FILE), m_dir.filePath(QStringLiteral("index.qhc")));
    VERIFY_OPENS(help);
    const QList<QHelpLink> links = help.Engine().documentsForKeyword(keyword);
    // Must come before links.first(), which may not be called on an empty list. The message names
    // the keyword that was not found.
    QVERIFY2(!links.isEmpty(), qPrintable(keyword));
    // Where a keyword leads to more than one page, the first link is the one that counts here.
    QCOMPARE(links.first().url.fileName(), page);
    QVERIFY(!help.Engine().fileData(links.first().url).isEmpty());
}

void TestHelp::contentsOpenExpanded() {
    TMessageScript script;
    QVERIFY(ShowHelpContents());
    QHelpContentWidget *contents = HelpWindow()->HelpFile().Engine().contentWidget();
    QAbstractItemModel *model = contents->model();
    // The contents are also loaded in the background, and until then the model has no row 0 to
    // start from.
    QTRY_VERIFY(model->rowCount() > 0);
    // Every chapter with pages under it is open, down to the last level.
    int chapters = 0;
    // Walks the tree level by level from its first top entry: items are taken from the front of
    // the list and their children added at the end. No recursion is needed, and the depth of the
    // tree does not matter.
    QList<QModelIndex> pending{model->index(0, 0)};
    while (!pending.isEmpty()) {
        const QModelIndex item = pending.takeFirst();
        // A page with nothing under it cannot be expanded, so it is neither checked nor counted as
        // a chapter.
        if (model->rowCount(item) == 0)
            continue;
        ++chapters;
        QVERIFY2(contents->isExpanded(item), qPrintable(item.data().toString()));
        for (int row = 0; row < model->rowCount(item); ++row)
            pending << model->index(row, 0, item);
    }
    // The help itself, the analysis sheet, the distributions and the preferences.
    QCOMPARE(chapters, 4);
}

namespace {

// A dialog as the program's are: modal, with a field that has a help context.
struct TModalDialog {
    QDialog dialog;
    // Declared after dialog because its initializer uses it as the parent; members are built in
    // the order of their declaration. The dialog deletes the field.
    QLineEdit *field = new QLineEdit(&dialog);

    TModalDialog() {
        dialog.setObjectName(QStringLiteral("Dialog"));
        // Has to be set before show(), since a change of modality on a visible window takes effect
        // only after it is hidden and shown again.
        dialog.setWindowModality(Qt::ApplicationModal);
        field->setProperty(HelpContextProperty, 5040);
        (new QVBoxLayout(&dialog))->addWidget(field);
        // show() returns at once, where exec() would hold the test in the dialog's own event loop.
        // The test can so go on while the dialog is modal.
        dialog.show();
    }
};

// Clicks the help window's Index tab the way the window system delivers a click: a click on a
// window that a modal dialog blocks is dropped on the way.
void ClickIndexTab(THelpForm *form) {
    QTabBar *tabs = form->findChild<QTabWidget *>(QStringLiteral("Panes"))->tabBar();
    // The pane's enumerator doubles as the tab's position. The point is converted to the form's
    // coordinates because the click is sent to the whole window and not to the tab bar.
    const QPoint at = tabs->mapTo(form, tabs->tabRect(THelpForm::hpIndex).center());
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// Types into the dialog's field through the window system: a blocked dialog drops the keys.
void TypeIntoDialog(TModalDialog &modal, const QString &text) {
    // Keys sent to a window go to the widget that has its focus, so the field must have it first.
    modal.field->setFocus();
    for (const QChar character : text)
        QTest::keyClick(modal.dialog.windowHandle(), character.toLatin1());
}

} // namespace

void TestHelp::helpAskedForInADialog() {
    TMessageScript script;
    TModalDialog modal;
    QVERIFY(QTest::qWaitForWindowExposed(&modal.dialog));
    QApplication::setActiveWindow(&modal.dialog);
    modal.field->setFocus();
    QVERIFY(ShowHelpContext(HelpContextOf(modal.field)));
    THelpForm *form = HelpWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->CurrentTopic().fileName(), QStringLiteral("fields.html"));
    // The help window must not take over the modality of the dialog it was asked from, or the
    // dialog would be blocked in turn.
    QCOMPARE(form->windowModality(), Qt::NonModal);

    // Both windows take the user's clicks and keys.
    ClickIndexTab(form);
    QCOMPARE(form->CurrentPane(), THelpForm::hpIndex);
    TypeIntoDialog(modal, QStringLiteral("42"));
    QCOMPARE(modal.field->text(), QStringLiteral("42"));

    // With the dialog closed the help window stays, a window of its own.
    modal.dialog.hide();
    // A window that still had the hidden dialog as its transient parent would remain tied to it.
    // The link may be cut only once events are processed, hence the retry.
    QTRY_COMPARE(form->windowHandle()->transientParent(), nullptr);
    QVERIFY(form->isVisible());
    QVERIFY(script.Messages().isEmpty());
}

// The reverse order of helpAskedForInADialog(): the help window is there first and the modal
// dialog comes up over it. The click is repeated on each try, because one that is dropped while
// the window is blocked does not arrive later.
void TestHelp::dialogOpenedOverTheHelp() {
    TMessageScript script;
    QVERIFY(ShowHelpContents());
    THelpForm *form = HelpWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    TModalDialog modal;
    QVERIFY(QTest::qWaitForWindowExposed(&modal.dialog));
    // The help window takes clicks again once the dialog is on the screen.
    QTRY_VERIFY((ClickIndexTab(form), form->CurrentPane() == THelpForm::hpIndex));
    // Typing comes after the click on the help window, to show that using the help does not shut
    // out the dialog.
    TypeIntoDialog(modal, QStringLiteral("7"));
    QCOMPARE(modal.field->text(), QStringLiteral("7"));
    QVERIFY(script.Messages().isEmpty());
}

void TestHelp::newerHelpFileReplacesTheCatalogue() {
    // The catalogue stays in a cache between runs; a help file rebuilt since must not be shown
    // through the old one.
    const QString copy = m_dir.filePath(QStringLiteral("ZEVIRA.qch"));
    // Both THelpFile objects below get this same collection; the second one finds what the first
    // one registered.
    const QString collection = m_dir.filePath(QStringLiteral("rebuilt.qhc"));
    // QFile::copy() does not overwrite and returns false if the target exists.
    QFile::remove(copy);
    QVERIFY(QFile::copy(QStringLiteral(ZEVIRA_HELP_FILE), copy));
    {
        THelpFile help(copy, collection);
        VERIFY_OPENS(help);
    }
    QFile file(copy);
    // setFileTime() needs an open file. ReadWrite keeps the contents, where WriteOnly would empty
    // the help file.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // A full minute ahead, so that the file counts as newer even where file times are coarse and
    // the two openings fall within the same second.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                             QFileDevice::FileModificationTime));
    file.close();
    THelpFile help(copy, collection);
    VERIFY_OPENS(help);
    // The file that the catalogue names must be the copy, given by its canonical path, in which
    // symbolic links on the way to the temporary directory are resolved.
    QCOMPARE(help.Engine().documentationFileName(QHelpEngineCore::namespaceName(copy)),
             QFileInfo(copy).canonicalFilePath());
    QCOMPARE(help.TopicUrl(5060).fileName(), QStringLiteral("fixend.html"));
}

void TestHelp::unusableHelpFile_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");

    // Empty contents stand for no file at all, not for an empty file: unusableHelpFile() writes
    // nothing in that case.
    QTest::newRow("missing") << QByteArray() << QStringLiteral("was not found.");
    QTest::newRow("damaged") << QByteArray("this is no help file\n")
                             << QStringLiteral("cannot be read: it is damaged or not a help file.");
}

void TestHelp::unusableHelpFile() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);

    // A directory of its own keeps this file apart from the good copy of the same name that
    // newerHelpFileReplacesTheCatalogue() puts in m_dir.
    const QString fileName = m_dir.filePath(QStringLiteral("unusable/ZEVIRA.qch"));
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile::remove(fileName);
    if (!contents.isEmpty()) {
        // The file is closed at the end of this block, which writes the contents to disk before a
        // help command opens it.
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    SetHelpFile(fileName);
    // A fresh script in each round lets the test demand exactly one message from each command. It
    // also shows that the second and third commands report the problem again and do not stay
    // silent after the first.
    for (int command = 0; command < 3; ++command) {
        TMessageScript script;
        script.Answer(mbOk);
        const bool shown = command == 0   ? ShowHelpContents()
                           : command == 1 ? ShowHelpIndex()
                                          : ShowHelpContext(5040);
        QVERIFY(!shown);
        QVERIFY(script.Finished());
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkWarning);
        // Both values go into one arg() call, so a percent sign followed by a digit in the path is
        // not taken for a placeholder.
        QCOMPARE(script.Messages().first().text,
                 QStringLiteral("The help file \"%1\" %2").arg(fileName, message));
        QVERIFY(!HelpWindow());
    }
}

ZEVIRA_WIDGET_TEST_MAIN(TestHelp)
#include "tst_help.moc"
