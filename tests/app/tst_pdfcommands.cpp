// The main window's commands as the user reaches them from its menus and toolbar: the print run,
// the lists, the help, the readme and licence, the about box, the tips chosen in the preferences,
// and the status bar's clock and lock keys.
#include "MainWindowProbe.h"
#include "MessageScript.h"
#include "PDFMain.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMHelp.h"
#include "VKMPlatform.h"
#include "VKMProgramFolder.h"
#include "VKMRPSetup.h"
#include "VKMStatOptions.h"
#include "VKMTFView.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolTip>

// Drives the main window as its user would and checks what appears. Each test builds its own
// TPDFMainForm over the two data modules held by the class, fires a command through the object
// name of its action and inspects the window, message or text that results. A command's dialogs
// run inside the trigger call, so their handlers go into a TDialogScript, and answers to boxes and
// queries into a TMessageScript, before the command is fired. Settings and preferences are reset
// before each data row, tips and the help window are removed after it, but the data modules live
// on from row to row.
class TestPDFCommands : public QObject {
    Q_OBJECT

private:
    TVKMDataLite m_dataLite;
    // The report test reads RepSys from here after the command has returned. What one row leaves
    // in it is still there for the next.
    TVKMData m_data;

    // The connected code runs before trigger() returns, so callers can check results on the next
    // line, and scripts for dialogs must already be in place.
    static void Trigger(QWidget &form, const char *command) {
        Find<QAction>(form, command)->trigger();
    }
    // Every item of the menu bar as "Menu/Item (Shortcut)", "Menu/-" for a separator.
    static QStringList MenuItems(QWidget &form) {
        // Each entry of the menu bar must carry a submenu, since menu->menu() is used without a
        // check. The shortcut is added only when there is one: the exit item's own text ends in
        // "(Alt-F4)" and its shortcut Ctrl+Q follows, giving "&File/e&Xit   (Alt-F4) (Ctrl+Q)".
        // toString() gives the portable spelling, so the names of keys do not vary with the
        // platform.
        QStringList items;
        for (QAction *menu : Find<QMenuBar>(form, "MainMenu")->actions())
            for (QAction *item : menu->menu()->actions())
                items << menu->text() + QLatin1Char('/') +
                             (item->isSeparator() ? QStringLiteral("-") : item->text()) +
                             (item->shortcut().isEmpty()
                                  ? QString()
                                  : QStringLiteral(" (%1)").arg(item->shortcut().toString()));
        return items;
    }
    // The lock key panels' texts, left to right.
    static QStringList LockKeyTexts(QMainWindow &form) {
        // A lock key panel is known by its "caption" property; other labels in the status bar are
        // passed over. The order is that of findChildren, so it follows the order of the child
        // widgets.
        QStringList texts;
        for (QLabel *panel : form.statusBar()->findChildren<QLabel *>())
            if (panel->property("caption").isValid())
                texts << panel->text();
        return texts;
    }

private slots:
    void initTestCase() {
        QApplication::setApplicationVersion(QStringLiteral("1.0.1.58"));
        // ZEVIRA_HELP_FILE comes from the build and must expand to a string literal, as
        // QStringLiteral takes nothing else.
        SetHelpFile(QStringLiteral(ZEVIRA_HELP_FILE));
    }

    // Every window starts from no stored settings.
    void init() {
        // This runs before each data row too, so a tip style chosen in one row of the preferences
        // test does not reach the next.
        TWidgetTestFixture::FreshSettings();
        SetPreferences(EnhancedDefaults);
    }
    void cleanup() {
        // Runs even when a check has failed and left the test early. A tip still showing would
        // spoil the next row that expects none, and the help window, which some tests merely
        // close, would keep its last topic. Where no help was opened the pointer is null and
        // delete does nothing.
        HideTips();
        delete HelpWindow();
    }

    void menusAndToolbarHoldTheCommandsInOrder() {
        TPDFMainForm form(m_dataLite, m_data);
        const QStringList menus = {
            "&File/e&Xit   (Alt-F4) (Ctrl+Q)",
            "&Edit/Copy &Answer (Ctrl+Shift+C)",
            "&Edit/&Copy (Ctrl+C)",
            "&View/&History (Ctrl+H)",
            "C&alculate/&Calculate Answer",
            "C&alculate/&Exact Values (Ctrl+E)",
            "C&alculate/Show &Graph (Ctrl+G)",
            "&Lists/&Binomial Coefficients",
            "&Lists/&Factorials",
            "&Lists/&Distribution Table",
            "&Print/P&rint Answer (Ctrl+P)",
            "&Options/&Preferences",
            "&Options/&1- Enhanced Defaults",
            "&Options/&2- Conservative Defaults",
            "&Options/-",
            "&Options/&View License Agreement",
            "&Help/&Contents",
            "&Help/&Index",
            "&Help/&Tutorial",
            "&Help/-",
            "&Help/&View Readme File",
            "&Help/-",
            "&Help/&About",
            "&Help/About &Qt",
        };
        // The comparison takes in order, ampersands, separators and shortcuts, so a new or moved
        // menu item must be entered in the list above as well.
        QCOMPARE(MenuItems(form), menus);
        QStringList buttons;
        // Buttons are listed by object name as well as tip, because the tests below fire them by
        // these names: renaming PrintBtn, OptBtn, AboutBtn or HelpBtn breaks those tests too.
        for (QAction *action : Find<QToolBar>(form, "Toolbar971")->actions())
            buttons << (action->isSeparator()
                            ? QStringLiteral("-")
                            : action->objectName() + QLatin1Char(' ') + action->toolTip());
        // The extra parentheses keep the commas inside the braces from being read as separators of
        // the macro's arguments.
        QCOMPARE(buttons, (QStringList{"PrintBtn Print", "GraphItem Show Graph (Ctrl+G)", "-",
                                       "OptBtn Preferences", "Def1Btn Use Enhanced Defaults",
                                       "Def2Btn Use Conservative Defaults", "-", "AboutBtn About",
                                       "HelpBtn Context Help (F1)", "-", "ExitBtn Exit (Alt-F4)"}));
    }

    // Print Answer calculates first, then starts the report run at its setup window.
    void printStartsTheReportRun_data() {
        QTest::addColumn<bool>("previewed");
        QTest::newRow("setup cancelled") << false;
        QTest::newRow("previewed") << true;
    }
    // Both rows enter the same question and differ only in what the setup window's handler does.
    // Title and flag are noted inside the handlers and compared after the command has returned.
    void printStartsTheReportRun() {
        QFETCH(bool, previewed);
        TMessageScript script;
        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Takes the second button of the range group. With a deviation of 1 and a bound of 1, the
        // expected 0.8413447 is the normal probability below one standard deviation above the
        // mean; the mean is left as the form starts it, so the answer also depends on that being
        // 0.
        Find<QWidget>(form, "PDFRange")->findChildren<QRadioButton *>().at(1)->click();
        Find<TVKMEdit3>(form, "SDev")->SetText(QStringLiteral("1"));
        Find<TVKMEdit3>(form, "A")->SetText(QStringLiteral("1"));
        QString setupTitle;
        bool previewShown = false;
        TDialogScript dialogs;
        // The handler is chosen by class name, which is what makes the static_cast valid; the two
        // must be changed together.
        dialogs.On("TVKMRPSetupForm", [&](QWidget *window) {
            auto *setup = static_cast<TVKMRPSetupForm *>(window);
            setupTitle = setup->windowTitle();
            if (!previewed) {
                setup->CancelBB->click();
                return;
            }
            setup->PreviewRB->click();
            setup->OKBB->click();
        });
        // The preview is expected only when setup ends with OK. Registered for the cancelled row,
        // this handler would wait for a window that does not come.
        if (previewed)
            dialogs.On("TVKMRPPreviewForm", [&](QWidget *window) {
                previewShown = true;
                window->close();
            });
        Trigger(form, "PrintBtn");
        QVERIFY(dialogs.Finished());
        QVERIFY(script.Finished());
        QCOMPARE(setupTitle, QStringLiteral("Report Setup"));
        // Checked in the cancelled row as well, which shows that the calculation does not depend
        // on the report being made.
        QCOMPARE(Find<TVKMEdit3>(form, "Answer")->text(), QStringLiteral("0.8413447"));
        // m_data outlives the rows, so the flag has to be set anew by each run: it is true after
        // the cancelled row and must be false again after the previewed one.
        QCOMPARE(m_data.RepSys.Cancelled, !previewed);
        QCOMPARE(previewShown, previewed);
        if (!previewed)
            return;
        // The texts of all pages are gathered into one list and searched, so the test does not
        // depend on where on the report a line stands.
        QStringList texts;
        for (const TReportPage &page : m_data.RepSys.Report().Pages)
            for (const TReportItem &item : page.Items)
                texts << item.Text;
        QVERIFY(texts.contains(QStringLiteral("Distribution Type: Normal Distribution")));
        QVERIFY(texts.contains(QStringLiteral("Probability: 0.8413447")));
    }

    // The list commands ask for N first; a cancelled query shows no list.
    void listsAskForN_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::newRow("coefficients") << "BinomItem"
                                      << "Binomial Coefficients";
        QTest::newRow("factorials") << "FactItem"
                                    << "Factorials";
    }
    // The main window is not shown here; the command is fired on the hidden form and the query is
    // answered by the script.
    void listsAskForN() {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        TMessageScript script;
        // An empty optional plays the cancelled query, where a string, such as the "5" used
        // further down, would be typed as N. It has to be queued before the command fires.
        script.Type(std::nullopt);
        TPDFMainForm form(m_dataLite, m_data);
        // The pointer from qPrintable lives only until the end of this statement, which is long
        // enough because the command runs within it.
        Trigger(form, qPrintable(command));
        QVERIFY(script.Finished());
        // Exactly one query: after the cancel the command does not ask again.
        QCOMPARE(script.Inputs().size(), 1);
        QCOMPARE(script.Inputs().first().caption, caption);
        QCOMPARE(script.Inputs().first().prompt, QStringLiteral("Up to N = "));
        QVERIFY(script.Messages().isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void helpCommandsOpenTheirPage_data() {
        // The pane is passed as an int, because the type named in QFETCH must be the very type of
        // the column; the enumerators are cast to match.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("pane");
        QTest::addColumn<QString>("page");
        // Contents and index lead to the same page and differ only in the pane, so the test needs
        // both comparisons to tell them apart.
        QTest::newRow("contents") << "Help1Item" << int(THelpForm::hpContents) << "index.html";
        QTest::newRow("index") << "Help2Item" << int(THelpForm::hpIndex) << "index.html";
        QTest::newRow("tutorial") << "TutItem" << int(THelpForm::hpContents) << "tutorial.html";
        // The toolbar's context help: the topic of the control with the focus, Accuracy here.
        QTest::newRow("context") << "HelpBtn" << int(THelpForm::hpContents) << "accuracy.html";
    }
    void helpCommandsOpenTheirPage() {
        QFETCH(QString, command);
        QFETCH(int, pane);
        QFETCH(QString, page);
        TMessageScript script;
        TPDFMainForm form(m_dataLite, m_data);
        // The window must be on the screen before a control can take the focus, and the focus may
        // arrive only after events have run, hence the two waits. The context row depends on it:
        // its topic is taken from the focused control at the moment the command fires.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget *accuracy = Find<QWidget>(form, "Accuracy");
        accuracy->setFocus();
        QTRY_VERIFY(accuracy->hasFocus());
        Trigger(form, qPrintable(command));
        QVERIFY(script.Messages().isEmpty());
        THelpForm *help = HelpWindow();
        // Stops here if no help window was made, before the pointer is used.
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(int(help->CurrentPane()), pane);
        // fileName() drops the folder and any fragment, so only the page is compared.
        QCOMPARE(help->CurrentTopic().fileName(), page);
    }

    // F1 in each window the commands open shows that window's part of the help: the query for N
    // and the list the lists' page, the report setup and the preview their parts of printing.
    void everyWindowAnswersF1_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("topic");
        QTest::newRow("Up to N query") << "query"
                                       << "lists.html";
        QTest::newRow("list window") << "list"
                                     << "lists.html";
        QTest::newRow("Report Setup") << "setup"
                                      << "printing.html#setup";
        QTest::newRow("preview") << "preview"
                                 << "printing.html#preview";
    }
    // Each row opens its window through the real command and presses F1 from within that window's
    // handler, while the command is still waiting for it. The handler then closes the window,
    // since otherwise the command would not return. If the help never came, shown stays empty and
    // the last comparison fails.
    void everyWindowAnswersF1() {
        QFETCH(QString, window);
        QFETCH(QString, topic);
        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QString shown;
        // Presses F1 where the window's focus is, notes the topic and closes the help again.
        const auto pressF1 = [&shown](QWidget *modal) {
            // A check that fails in here returns from this function only. The test is marked as
            // failed, yet the handler goes on and closes its window, so the run does not hang.
            modal->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(modal));
            // Keys normally go to the focused widget; the window itself receives them when nothing
            // in it has the focus.
            QWidget *focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : modal, Qt::Key_F1);
            QTRY_VERIFY(HelpWindow() && HelpWindow()->isVisible());
            // The topic is copied before the help is closed. A page "printing.html" with the
            // fragment "setup" becomes "printing.html#setup"; without a fragment the "#" is left
            // out, as in "lists.html".
            const QUrl url = HelpWindow()->CurrentTopic();
            shown = url.fileName() +
                    (url.hasFragment() ? QLatin1Char('#') + url.fragment() : QString());
            HelpWindow()->close();
        };
        // Stays empty in the query row, because a message script would answer the query itself and
        // its window would not appear.
        std::optional<TMessageScript> messages;
        TDialogScript dialogs;
        if (window == QLatin1String("query")) {
            // The query itself, not a scripted answer: F1 is the query window's.
            dialogs.On("QDialog", [&](QWidget *query) {
                pressF1(query);
                static_cast<QDialog *>(query)->reject();
            });
            Trigger(form, "BinomItem");
        } else if (window == QLatin1String("list")) {
            // The script answers the query with 5, so the command goes straight on to the list
            // window.
            messages.emplace().Type(QStringLiteral("5"));
            dialogs.On("TStatListForm", [&](QWidget *list) {
                pressF1(list);
                static_cast<QDialog *>(list)->accept();
            });
            Trigger(form, "FactItem");
        } else {
            messages.emplace();
            // Both print rows pass through Report Setup. The preview row confirms it without
            // pressing F1, so the topic noted is the preview's own.
            const bool preview = window == QLatin1String("preview");
            dialogs.On("TVKMRPSetupForm", [&](QWidget *modal) {
                auto *setup = static_cast<TVKMRPSetupForm *>(modal);
                if (!preview) {
                    pressF1(setup);
                    setup->CancelBB->click();
                    return;
                }
                setup->PreviewRB->click();
                setup->OKBB->click();
            });
            if (preview)
                dialogs.On("TVKMRPPreviewForm", [&](QWidget *modal) {
                    pressF1(modal);
                    modal->close();
                });
            Trigger(form, "PrintBtn");
        }
        QVERIFY(dialogs.Finished());
        QCOMPARE(shown, topic);
        // In the query row there is no message script to ask.
        QVERIFY(!messages || messages->Finished());
    }

    // The readme and the licence lie beside the program; a missing one is said so.
    void textFilesShowBesideTheProgram_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("present");
        QTest::newRow("readme") << "ViewReadmeItem"
                                << "Readme.Txt"
                                << "README File" << true;
        QTest::newRow("licence") << "ViewLicItem"
                                 << "License.Txt"
                                 << "License Agreement" << true;
        QTest::newRow("readme missing") << "ViewReadmeItem"
                                        << "Readme.Txt"
                                        << "README File" << false;
        QTest::newRow("licence missing") << "ViewLicItem"
                                         << "License.Txt"
                                         << "License Agreement" << false;
    }
    void textFilesShowBesideTheProgram() {
        QFETCH(QString, command);
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(bool, present);
        // The test program's own folder: nothing but this test writes these files there, so one
        // left by an interrupted run is removed, and every run removes its own.
        const QString path = ProgramFolder() + file;
        QFile::remove(path);
        // The guard also runs when a check below fails and leaves the function early.
        const auto removeFile = qScopeGuard([&] { QFile::remove(path); });
        // The file's name is part of the text, so showing the readme in place of the licence would
        // be noticed. The closing line break must survive the trip through the viewer too.
        const QString text = file + QStringLiteral(" of the test\nSecond line\n");
        if (present) {
            // The inner scope closes the file, and so writes it out, before the command reads it.
            // Without the Text flag, line breaks are written as they are on every platform.
            QFile written(path);
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write(text.toUtf8());
        }
        TMessageScript script;
        // Only the missing file leads to a message box, and only the present one to the viewer, so
        // each row prepares just the script it needs.
        if (!present)
            script.Answer(mbOk);
        QString seenTitle;
        QString seenText;
        TDialogScript dialogs;
        if (present)
            dialogs.On("TTFViewForm", [&](QWidget *window) {
                auto *view = static_cast<TTFViewForm *>(window);
                seenTitle = view->windowTitle();
                seenText = view->TF->toPlainText();
                view->CloseBtn->click();
            });
        TPDFMainForm form(m_dataLite, m_data);
        Trigger(form, qPrintable(command));
        QVERIFY(dialogs.Finished());
        QVERIFY(script.Finished());
        if (present) {
            QCOMPARE(seenTitle, title);
            QCOMPARE(seenText, text);
        } else {
            // One box and no more, whichever of the two files is missing.
            QCOMPARE(script.Messages().size(), 1);
            QCOMPARE(script.Messages().first().text, QStringLiteral("File Not Found!"));
        }
    }

    void aboutShowsTheAboutBox() {
        TPDFMainForm form(m_dataLite, m_data);
        QString title;
        TDialogScript dialogs;
        dialogs.On("TAboutBox2", [&](QWidget *box) {
            // The title is only noted here: a failed comparison inside the handler would return
            // before close() and leave the box open.
            title = box->windowTitle();
            box->close();
        });
        Trigger(form, "AboutBtn");
        QVERIFY(dialogs.Finished());
        QCOMPARE(title, QStringLiteral("VKM About Box"));
    }

    // The tips' style chosen in the Preferences dialog takes effect on its OK.
    void tipsFollowThePreferencesDialog_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("standard");
        QTest::addColumn<bool>("balloon");
        QTest::newRow("off") << 0 << false << false;
        QTest::newRow("standard") << 1 << true << false;
        QTest::newRow("balloon") << 2 << false << true;
    }
    // The row's number serves twice, as the position of the radio button and as the value expected
    // in HintState, so the buttons must stand in the order of the styles.
    void tipsFollowThePreferencesDialog() {
        QFETCH(int, item);
        QFETCH(bool, standard);
        QFETCH(bool, balloon);
        // Start from the other style, so that the dialog's choice is what shows.
        TPreferences start = Preferences;
        // Picks a starting style that differs from the row's own: the balloon row starts from
        // standard, the other two from balloon. A dialog that changed nothing would therefore fail
        // in each row.
        start.HintState = item == hsBalloon ? hsStandard : hsBalloon;
        SetPreferences(start);
        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TDialogScript dialogs;
        dialogs.On("TVKMStatOptionsForm", [&](QWidget *dialog) {
            Find<QGroupBox>(*dialog, "ToolTipRG")->findChildren<QRadioButton *>().at(item)->click();
            Find<QPushButton>(*dialog, "OKBtn")->click();
        });
        Trigger(form, "OptBtn");
        QVERIFY(dialogs.Finished());
        QCOMPARE(Preferences.HintState, item);

        auto *logo = Find<QWidget>(form, "LogoPanel");
        // The same point is given in the panel's own coordinates and in those of the screen; the
        // second is meaningful only because the form has been shown.
        AskForTip(logo, QPoint(20, 20), logo->mapToGlobal(QPoint(20, 20)));
        // Both kinds are checked in each row: choosing one must also keep the other away, and
        // "off" must show neither.
        QCOMPARE(QToolTip::isVisible(), standard);
        QCOMPARE(ShownBalloon() != nullptr, balloon);
        const QString hint = QStringLiteral("An VKM Consultancy Production");
        // The text is compared only for the kind on show; ShownBalloon() is null in the other
        // rows.
        if (standard)
            QCOMPARE(QToolTip::text(), hint);
        if (balloon)
            QCOMPARE(ShownBalloon()->Text(), hint);
    }

    // The clock shows the date and the time of day, and keeps them up to date.
    void clockShowsTheTime() {
        TPDFMainForm form(m_dataLite, m_data);
        auto *clock = Find<QLabel>(form, "Clock");
        // Builds the expected text as the date, a space and the locale's short time. It uses the
        // default locale, so the test follows the language of the machine it runs on.
        const auto shown = [](const QDateTime &when) {
            const QLocale locale;
            return locale.toString(when, QStringLiteral("ddd dd MMM yyyy ")) +
                   locale.toString(when.time(), QLocale::ShortFormat);
        };
        const QDateTime now = QDateTime::currentDateTime();
        // The minute may turn between the window's making and this line.
        QVERIFY2(clock->text() == shown(now) || clock->text() == shown(now.addSecs(-60)),
                 qPrintable(clock->text()));
        // Once emptied, the label can be filled again only by the window's own periodic update.
        // The 3000 ms are a limit: the wait ends as soon as some text is there.
        clock->setText(QString());
        QTRY_VERIFY_WITH_TIMEOUT(!clock->text().isEmpty(), 3000);
        QVERIFY(clock->text() == shown(QDateTime::currentDateTime()) ||
                clock->text() == shown(QDateTime::currentDateTime().addSecs(-60)));
    }

    // Caps, Scroll and Num, each with the state the platform reports, looked at again and again.
    void lockKeyPanelsShowTheKeys() {
        TPDFMainForm form(m_dataLite, m_data);
        QStringList expected;
        const QPair<const char *, TLockKey> keys[] = {
            {"Caps: ", lkCapsLock}, {"Scroll: ", lkScrollLock}, {"Num: ", lkNumLock}};
        // The order of the keys is the order expected of the panels.
        for (const auto &[caption, key] : keys) {
            // Three outcomes are possible: no value gives "?", as in "Caps: ?", while true and
            // false give "On" and "Off".
            const std::optional<bool> on = LockKeyState(key);
            expected << QString::fromLatin1(caption) + (!on   ? QStringLiteral("?")
                                                        : *on ? QStringLiteral("On")
                                                              : QStringLiteral("Off"));
        }
        QCOMPARE(LockKeyTexts(form), expected);
        // Emptying the panels forces a visible change: they must be written again even though no
        // key has changed its state in the meantime.
        for (QLabel *panel : form.statusBar()->findChildren<QLabel *>())
            if (panel->property("caption").isValid())
                panel->setText(QString());
        QTRY_COMPARE_WITH_TIMEOUT(LockKeyTexts(form), expected, 2000);
    }
};

// As the class with Q_OBJECT stands in a source file, moc's output is included below, after the
// class is declared.
ZEVIRA_WIDGET_TEST_MAIN(TestPDFCommands)
#include "tst_pdfcommands.moc"
