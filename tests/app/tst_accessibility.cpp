// What a screen reader finds in the program's windows, read through Qt's own accessibility
// interface as assistive technology reads it: every control that takes the focus has a name, no
// name carries caption markup or accelerator marks, the fields are named by the captions they show
// now, and the captions' Alt letters reach their fields without clashing with the menus.
#include "FakePrinter.h"
#include "FirstEntries.h"
#include "MainWindowProbe.h"
#include "MessageScript.h"
#include "PDFCommands.h"
#include "PDFGraphForm.h"
#include "PDFHistoryForm.h"
#include "PDFMain.h"
#include "PDFSheet.h"
#include "PDFSheetNames.h"
#include "PDFTranslations.h"
#include "StatList.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMPrinterSetup.h"
#include "VKMRPPreview.h"
#include "VKMRPSetup.h"
#include "VKMRPStatus.h"
#include "VKMStatOptionsForm.h"
#include "VKMTFView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// The name a screen reader gives an object. Qt names a drop-down list on Linux by the entry it
// shows and ties it to its caption (its buddy, or the group around it) instead; there the caption
// names it.
QString ReadAs(QAccessibleInterface *node) {
#ifdef Q_OS_UNIX
    // A list tied to several captions is read by all of them, joined with a space. One without a
    // caption gives an empty name, which Fault then reports if the list can take the focus.
    if (node->role() == QAccessible::ComboBox) {
        QStringList captions;
        for (const auto &[caption, relation] : node->relations(QAccessible::Label))
            captions << caption->text(QAccessible::Name);
        return captions.join(QLatin1Char(' '));
    }
#endif
    return node->text(QAccessible::Name);
}

// What is wrong with one object of the tree, or nothing.
QString Fault(QAccessibleInterface *node) {
    // The checks run in order and the first that fails is returned, so one object gives at most
    // one fault. Items such as table cells may have no QObject behind them, hence the tests for
    // null before the class and object names are read.
    const QString name = ReadAs(node);
    QObject *object = node->object();
    const QString what =
        QStringLiteral("%1 '%2' (role %3)")
            .arg(object ? object->metaObject()->className() : "item",
                 object ? object->objectName() : QString(), QString::number(int(node->role())));
    // The caption markup ("^L", "^m", ...) and accelerator marks ("&Mean") are for drawing only.
    static const QRegularExpression markup(QStringLiteral(R"(\^[LGms^]|&\S)"));
    // Matches anywhere in the name: "Mean (^m)" is caught by its ^m and "&Mean" by its mark, while
    // a lone "&" followed by a space, as in "A & B", passes as ordinary text.
    if (markup.match(name).hasMatch())
        return what + QStringLiteral(" is read as \"%1\"").arg(name);
    // The list a drop-down list opens is read as part of it: by the drop-down's name and the entry
    // in it.
    const bool dropDownList = node->parent() && node->parent()->role() == QAccessible::ComboBox;
    // Trimmed first, because a name made of spaces tells a listener as little as an empty one.
    if (node->state().focusable && name.trimmed().isEmpty() && !dropDownList)
        return what + QStringLiteral(" takes the focus but has no name");
    // Elsewhere a drop-down list is read by the name it is given.
    if (node->role() == QAccessible::ComboBox && object &&
        static_cast<QWidget *>(object)->accessibleName().isEmpty())
        return what + QStringLiteral(" has no name of its own");
    return {};
}

// Walks the tree depth first, a parent before its children, and adds to the same list throughout.
// A null node is passed over, and nodes more than 20 levels down are not looked at, which also
// ends the walk should the tree lead back into itself.
void CollectFaults(QAccessibleInterface *node, QStringList &faults, int depth = 0) {
    if (!node || depth > 20)
        return;
    if (const QString fault = Fault(node); !fault.isEmpty())
        faults.append(fault);
    for (int i = 0; i < node->childCount(); ++i)
        CollectFaults(node->child(i), faults, depth + 1);
}

// Every fault of a window's tree, read from the window down, one a line.
QString Faults(QWidget *window) {
    // An empty result means no fault was found. The tests compare it with QString(), so a failing
    // comparison prints the faults themselves instead of a bare false.
    QStringList faults;
    CollectFaults(QAccessible::queryAccessibleInterface(window), faults);
    return faults.join(QLatin1Char('\n'));
}

// The widget must have an accessible interface, since ReadAs uses the pointer without testing it.
QString Name(QWidget *widget) {
    return ReadAs(QAccessible::queryAccessibleInterface(widget));
}

QString Name(QWidget &form, const char *control) {
    return Name(Find<QWidget>(form, control));
}

// The shown window of a kind, or null.
template <typename T>
T *Shown() {
    // A window that exists but is hidden does not count, so a form kept after it was closed is not
    // mistaken for one the command has just opened.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *shown = qobject_cast<T *>(window); shown && shown->isVisible())
            return shown;
    return nullptr;
}

// Notes the faults of the report status window when it comes up; it is not modal, so no script
// answers it.
class TStatusWatch : public QObject {
public:
    // The filter sits on the application and so sees the events of its widgets, including a status
    // window that does not exist yet. The watch therefore has to be created before the print run
    // starts.
    TStatusWatch() { qApp->installEventFilter(this); }
    ~TStatusWatch() override { qApp->removeEventFilter(this); }
    bool seen = false;
    QString faults;

protected:
    // Returns false for each event, so the watch only looks on and the window is shown as usual.
    // The tree is read while the Show event is on its way to the window; a window shown twice adds
    // its faults twice.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show)
            if (auto *status = qobject_cast<TVKMRPStatusForm *>(watched)) {
                seen = true;
                faults += Faults(status);
            }
        return false;
    }
};

} // namespace

// Each window test makes its own main window on the shared data objects, brings up the window it
// is about and reads that window's tree through Faults and Name. Windows that have to be answered
// are handled by a script registered before the command is triggered; the graph and history
// windows stay open beside the main window and are looked up with Shown. What a handler finds goes
// into local variables and is compared after the command returns.
class TestAccessibility : public QObject {
    Q_OBJECT

private:
    TVKMDataLite m_dataLite;
    // Declared before m_data, which is built with a reference to it: members are made in this
    // order and destroyed in reverse, so the printer outlives the data that uses it.
    TFakePrinter m_printer;
    TVKMData m_data{m_printer};

    // A shown main window on the sheet of a distribution, range and fixed end.
    struct TWindow {
        TPDFMainForm form;
        TWindow(TVKMDataLite &dataLite, TVKMData &data) : form(dataLite, data) {
            form.show();
            QApplication::setActiveWindow(&form);
        }
        // The chooser's item of an entry: the groups after the first four have a heading each.
        static int ItemOfEntry(int entry) {
            // Turns an index into SheetEntries into an index of the drop-down list, which also
            // counts the headings. For example, entry 6 is item 6 in the classic group, item 7 in
            // the continuous group behind one heading, and item 8 in a later group behind two.
            const TEntryGroup group = EntryGroup(SheetEntries()[entry]);
            return entry + (group == egClassic ? 0 : group == egContinuous ? 1 : 2);
        }
        // Takes a drop-down item as its distribution, not an entry index, so headings count. Range
        // and fixed end are positions among the radio buttons, which must therefore have been
        // created in the order of their enumerations. Clicking a disabled button does nothing, so
        // a fixed end that the sheet does not offer is left as it is.
        void Choose(int distribution, int range, int fixEnd = feFixA) {
            Find<QComboBox>(form, "PDFType")->setCurrentIndex(distribution);
            Find<QWidget>(form, "PDFRange")->findChildren<QRadioButton *>().at(range)->click();
            Find<QWidget>(form, "FixType")->findChildren<QRadioButton *>().at(fixEnd)->click();
        }
    };

private slots:
    // Qt Test runs this before each test function and again before each of its data rows, so
    // preferences changed by one do not reach the next.
    void init() {
        TWidgetTestFixture::FreshSettings();
        SetPreferences(EnhancedDefaults);
    }

    // Each row gives one caption in three forms: as written, with "^" codes for symbols; as shown,
    // with "&" before its Alt letter; and as spoken, with real symbols and neither marks nor final
    // colon. Three rows expect no letter at all.
    void captionsAsShownAndSpoken_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("mean") << "Mean (^m):"
                              << "&Mean (^m):"
                              << "Mean (\u03bc)";
        // The spoken form also writes out the abbreviation: "Dev" becomes "deviation".
        QTest::newRow("deviation") << "Standard Dev (^s):"
                                   << "&Standard Dev (^s):"
                                   << "Standard deviation (\u03c3)";
        QTest::newRow("p, whose letter the Print menu holds") << "p :"
                                                              << "p :"
                                                              << "p";
        QTest::newRow("n") << "n :"
                           << "&n :"
                           << "n";
        QTest::newRow("A, whose letter the Calculate menu holds") << "A :"
                                                                  << "A :"
                                                                  << "A";
        QTest::newRow("B") << "B :"
                           << "&B :"
                           << "B";
        // The mark is on the second letter: as the row for "p :" says, the Print menu holds P.
        QTest::newRow("probability") << "Probability :"
                                     << "P&robability :"
                                     << "Probability";
        QTest::newRow("chooser") << "Choose Distribution"
                                 << "Choose &Distribution"
                                 << "Choose Distribution";
        QTest::newRow("accuracy") << "Accuracy"
                                  << "Acc&uracy"
                                  << "Accuracy";
        // The shown form keeps its ^L, because the label draws the sign from it; the spoken form
        // must hold the sign itself.
        QTest::newRow("range") << "P(A ^L X < B)"
                               << "P(A ^L X < B)"
                               << "P(A \u2264 X < B)";
    }
    void captionsAsShownAndSpoken() {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(ShownCaption(caption), shown);
        QCOMPARE(SpokenCaption(caption), spoken);
        // As the sheet shows it, it reads the same.
        QCOMPARE(SpokenCaption(shown), spoken);
        // A caption that already has its mark must not get a second one: "&Mean (^m):" comes back
        // unchanged.
        QCOMPARE(ShownCaption(shown), shown);
    }

    // The expected name comes from the hint with its key removed, or from the caption where a
    // command has no hint.
    void commandsAreNamedWithoutTheirKeys_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::newRow("hint with a key") << "ExitBtn"
                                         << "Exit";
        QTest::newRow("hint with a function key") << "HelpBtn"
                                                  << "Context Help";
        QTest::newRow("hint with a chord") << "GraphItem"
                                           << "Show Graph";
        QTest::newRow("plain hint") << "Def1Btn"
                                    << "Use Enhanced Defaults";
        QTest::newRow("no hint: the caption") << "BinomItem"
                                              << "Binomial Coefficients";
    }
    void commandsAreNamedWithoutTheirKeys() {
        QFETCH(QString, command);
        QFETCH(QString, name);
        // The first command of that name is checked and ends the test. Falling out of the loop
        // means the name in the data row is not in the table, which has to fail instead of passing
        // without a comparison.
        for (const TPDFCommand &row : MainCommands())
            if (command == QLatin1String(row.Name)) {
                QCOMPARE(CommandName(row), name);
                return;
            }
        QFAIL("no such command");
    }

    // The question's group and buttons and every row's parameter fields are read by their
    // captions: the third field too, where a row has one.
    void questionAndParameterFieldsAreNamed() {
        TWindow w(m_dataLite, m_data);
        QCOMPARE(Name(w.form, "Question"), QStringLiteral("Find"));
        QCOMPARE(Name(w.form, "ProbabilityQuestion"), QStringLiteral("Probability of a range"));
        QCOMPARE(Name(w.form, "BoundQuestion"), QStringLiteral("Bound for a probability"));
        auto *chooser = Find<QComboBox>(w.form, "PDFType");
        // The length of each list also says how many parameter fields the entry shows: three for
        // the hypergeometric distribution, one for Student's t.
        const struct {
            const char *entry;
            QStringList names;
        } rows[] = {
            {"Hypergeometric Distribution", {"N", "K", "n"}},
            {"Gamma Distribution", {"Shape (k)", "Scale (\u03b8)"}},
            {"Student t Distribution", {"Degrees of freedom (\u03bd)"}},
            {"Lognormal Distribution", {"Log mean (\u03bc)", "Log std dev (\u03c3)"}},
        };
        // One window goes through the entries in turn, so a name left over from the previous entry
        // would show up here too.
        for (const auto &row : rows) {
            chooser->setCurrentIndex(chooser->findText(QString::fromLatin1(row.entry)));
            QCOMPARE(Faults(&w.form), QString());
            // Only visible fields are gathered, in sheet order, so the comparison fails for a
            // field too many or too few as well as for a wrong name.
            QStringList names;
            for (const char *field : {"Mean", "SDev", "Param3"})
                if (Find<QWidget>(w.form, field)->isVisible())
                    names << Name(w.form, field);
            QCOMPARE(names, row.names);
        }
    }

    // The names are listed by field, not by meaning, because the inverse questions give the same
    // field another role.
    void mainWindowNamesEveryControl_data() {
        QTest::addColumn<int>("distribution");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("fixEnd");
        QTest::addColumn<QStringList>("names"); // of Mean, SDev, A, B and Answer
        const QString mu = QStringLiteral("Mean (\u03bc)");
        const QString sigma = QStringLiteral("Standard deviation (\u03c3)");
        QTest::newRow("normal") << int(dkNormal) << int(rtLtLe) << int(feFixA)
                                << QStringList{mu, sigma, "A", "B", "Probability"};
        // Here the field A takes the probability and the answer is the bound, so Answer is read as
        // "A". The field B keeps its name although one bound is all this range has.
        QTest::newRow("inverse normal, one bound")
            << int(dkInverseNormal) << int(rtGt) << int(feFixA)
            << QStringList{mu, sigma, "Probability", "B", "A"};
        // With A fixed, the field B takes the known bound and is read as "A", and Answer is the
        // bound being looked for, "B". With B fixed, in the next row, the two names change places.
        QTest::newRow("inverse normal, fix A")
            << int(dkInverseNormal) << int(rtOutLtGt) << int(feFixA)
            << QStringList{mu, sigma, "Probability", "A", "B"};
        QTest::newRow("inverse normal, fix B")
            << int(dkInverseNormal) << int(rtOutLtGt) << int(feFixB)
            << QStringList{mu, sigma, "Probability", "B", "A"};
        // The binomial sheet uses the Mean field for p and the SDev field for n.
        QTest::newRow("binomial") << int(dkBinomial) << int(rtLeLe) << int(feFixA)
                                  << QStringList{"p", "n", "A", "B", "Probability"};
        QTest::newRow("poisson") << int(dkPoisson) << int(rtEq) << int(feFixA)
                                 << QStringList{mu, sigma, "A", "B", "Probability"};
    }
    // The names follow the sheet: each field is read by the caption beside it now.
    void mainWindowNamesEveryControl() {
        QFETCH(int, distribution);
        QFETCH(int, range);
        QFETCH(int, fixEnd);
        QFETCH(QStringList, names);
        TWindow w(m_dataLite, m_data);
        // Waits until the window is really on the screen, so the tree is read from a window that
        // has been laid out and shown.
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        w.Choose(distribution, range, fixEnd);
        // Read after Choose, since the choice changes the captions and with them the names.
        QCOMPARE(Faults(&w.form), QString());
        QStringList shown;
        // Visibility is not asked for here: a field that the range does not use must still carry
        // the expected name.
        for (const char *field : {"Mean", "SDev", "A", "B", "Answer"})
            shown << Name(w.form, field);
        QCOMPARE(shown, names);
        QCOMPARE(Name(w.form, "PDFType"), QStringLiteral("Choose Distribution"));
        // Checked besides Name, because on Unix ReadAs reads a drop-down list by its caption and
        // would not notice that its own name is missing.
        QCOMPARE(Find<QWidget>(w.form, "PDFType")->accessibleName(),
                 QStringLiteral("Choose Distribution"));
        QCOMPARE(Name(w.form, "Accuracy"), QStringLiteral("Accuracy"));
        QCOMPARE(Name(w.form, "CalcBtn"), QStringLiteral("Calculate!"));
        // The hint is the description.
        QCOMPARE(QAccessible::queryAccessibleInterface(Find<QWidget>(w.form, "Accuracy"))
                     ->text(QAccessible::Description),
                 QStringLiteral("Number of Decimal Places displayed"));
    }

    // The range buttons and their captions read as text, never as the markup they are drawn from.
    void rangesAreReadAsText() {
        TWindow w(m_dataLite, m_data);
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        // Listed in the order of TRangeType: the same index picks the expected text, the button
        // and, through RangeLabelName, the label beside it.
        const QStringList expected = {
            "P(X = A)",
            "P(X < A)",
            "P(X \u2264 A)",
            "P(X > A)",
            "P(X \u2265 A)",
            "P(A < X < B)",
            "P(A < X \u2264 B)",
            "P(A \u2264 X < B)",
            "P(A \u2264 X \u2264 B)",
            "P(X < A or X > B)",
            "P(X < A or X \u2265 B)",
            "P(X \u2264 A or X > B)",
            "P(X \u2264 A or X \u2265 B)",
        };
        const QList<QRadioButton *> buttons =
            Find<QWidget>(w.form, "PDFRange")->findChildren<QRadioButton *>();
        // Has to hold before the loop, which indexes both lists.
        QCOMPARE(buttons.size(), expected.size());
        for (int r = 0; r < RangeTypeCount; ++r) {
            QCOMPARE(Name(buttons.at(r)), expected.at(r));
            auto *label =
                Find<QLabel>(w.form, qPrintable(RangeLabelName(static_cast<TRangeType>(r))));
            QCOMPARE(Name(label), expected.at(r));
            // The caption says which button it names.
            const auto labelled =
                QAccessible::queryAccessibleInterface(label)->relations(QAccessible::Labelled);
            // Exactly one relation is required, which also makes the call to first() below valid.
            // A caption tied to two buttons would be announced for both.
            QCOMPARE(labelled.size(), 1);
            QCOMPARE(labelled.first().first->object(), buttons.at(r));
        }
        QCOMPARE(Name(w.form, "MeanLabel"), QStringLiteral("Mean (\u03bc):"));
    }

    void captionsReachTheirFields_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("distribution");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("fixEnd");
        // Every entry of the chooser, and for the bound questions the question's own choice, in
        // every language the program speaks: each has its own menu letters.
        const std::vector<TSheetEntry> &entries = SheetEntries();
        // Gives twelve rows an entry: three languages, a range with one bound and one with two,
        // and either end fixed. The row stores the drop-down item from ItemOfEntry, because the
        // headings shift the entries of the later groups.
        for (const char *language : {"C", "de", "fr"})
            for (int d = 0; d < int(entries.size()); ++d)
                for (int r : {int(rtEq), int(rtLtLt)})
                    for (int f : {int(feFixA), int(feFixB)})
                        QTest::addRow("%s, %s, range %d, fix %d", language,
                                      qPrintable(EntryCaption(entries[d])), r, f)
                            << QString::fromLatin1(language) << TWindow::ItemOfEntry(d) << r << f;
    }
    // Each shown caption with an Alt letter takes the focus to its field; no two letters shown at
    // once are the same, nor one of the menu bar's or the calculate button's; the question's
    // choices have theirs too, and each letter chooses its question.
    void captionsReachTheirFields() {
        QFETCH(QString, language);
        QFETCH(int, distribution);
        QFETCH(int, range);
        QFETCH(int, fixEnd);
        // Installed before the window is made, so that its captions are built in this language.
        InstallTranslations(QLocale(language));
        // The checks below leave the function early when they fail, and the guard puts the
        // language back on those paths too. It is declared before the window and so runs after the
        // window is destroyed.
        const auto english = qScopeGuard([] { InstallTranslations(QLocale::c()); });
        TWindow w(m_dataLite, m_data);
        // Waits for the window to be active, not merely exposed: in an inactive window hasFocus()
        // is false for any control, and the letters below could not be tested.
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        w.Choose(distribution, range, fixEnd);

        // Maps each letter found to the control that has it, so a clash can name both.
        QMap<QKeySequence, QString> taken;
        // A text without a mark has no letter and is skipped. A clash marks the test as failed but
        // returns from this lambda alone, so the remaining texts are still gathered.
        const auto take = [&taken](const QString &text, const QString &who) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty())
                return;
            QVERIFY2(!taken.contains(key),
                     qPrintable(QStringLiteral("%1 and %2 both use %3")
                                    .arg(taken.value(key), who, key.toString())));
            taken.insert(key, who);
        };
        // The menus go in first, so a caption that uses a menu's letter is the one reported as the
        // newcomer.
        for (QAction *menu : Find<QMenuBar>(w.form, "MainMenu")->actions())
            take(menu->text(), menu->text());
        take(Find<QPushButton>(w.form, "CalcBtn")->text(), QStringLiteral("CalcBtn"));
        QList<QLabel *> captions;
        // Hidden captions are left out, because two captions that are not on the sheet together
        // may share a letter. A label without a buddy has no field to lead to.
        for (QLabel *label : w.form.findChildren<QLabel *>())
            if (label->isVisible() && label->buddy()) {
                take(label->text(), label->objectName());
                captions.append(label);
            }
        const QList<QRadioButton *> questions =
            Find<QWidget>(w.form, "Question")->findChildren<QRadioButton *>();
        // The last part of the test indexes both questions, so there must be two.
        QCOMPARE(questions.size(), 2);
        for (QRadioButton *question : questions) {
            // Unlike a field's caption, which may go without a letter when its own is taken, a
            // question has to have one in each language.
            QVERIFY2(!QKeySequence::mnemonic(question->text()).isEmpty(),
                     qPrintable(question->text()));
            take(question->text(), question->objectName());
        }
        // Guards against a test that passes because hardly a letter was found: with an empty map
        // there could be no clash.
        QVERIFY(taken.size() > 10);

        for (QLabel *caption : captions) {
            // Captions such as "p :" have no letter to press, and a disabled field cannot take the
            // focus, so both are passed over.
            const QKeySequence key = QKeySequence::mnemonic(caption->text());
            if (key.isEmpty() || !caption->buddy()->isEnabled())
                continue;
            // Moves the focus away before each letter; otherwise a field that had it already would
            // pass without its letter doing anything.
            Find<QWidget>(w.form, "CalcBtn")->setFocus();
            QTest::keySequence(&w.form, key);
            QVERIFY2(caption->buddy()->hasFocus(), qPrintable(caption->objectName()));
        }
        // The question not chosen first, then back: each letter chooses its own (once an entry).
        if (range != rtEq || fixEnd != feFixA)
            return;
        // Read once before the loop, whose first key press changes it.
        const bool bound = questions.at(1)->isChecked();
        // With the bound question chosen, the button at 0 is pressed first and the one at 1
        // second, so each press has to move the choice. Pressing the chosen button first would
        // prove nothing.
        for (QRadioButton *question : {questions.at(bound ? 0 : 1), questions.at(bound ? 1 : 0)}) {
            // A button's letter presses it as a click would, a moment later.
            QTest::keySequence(&w.form, QKeySequence::mnemonic(question->text()));
            QTRY_VERIFY2(question->isChecked(), qPrintable(question->text()));
        }
    }

    void toolbarButtonsAreNamedByTheirCommands() {
        TWindow w(m_dataLite, m_data);
        QStringList names;
        auto *bar = Find<QToolBar>(w.form, "Toolbar971");
        // Separators are actions of the bar too, but they have no command to be named by. The
        // others are read in the order they stand on the bar, which the expected list follows.
        for (QAction *action : bar->actions())
            if (!action->isSeparator())
                names << Name(bar->widgetForAction(action));
        QCOMPARE(names,
                 (QStringList{"Print", "Show Graph", "Preferences", "Use Enhanced Defaults",
                              "Use Conservative Defaults", "About", "Context Help", "Exit"}));
        QCOMPARE(Faults(bar), QString());
    }

    // The colour lists are read by what they set, never by the colour they show.
    void preferencesNamesEveryControl() {
        TWindow w(m_dataLite, m_data);
        QString faults;
        QStringList colourNames;
        QStringList captions;
        TDialogScript dialogs;
        // The handler just collects; the comparisons wait until the dialog is gone. A failing
        // check in here would return from the lambda before reject() and leave the dialog open.
        dialogs.On("TVKMStatOptionsForm", [&](QWidget *dialog) {
            faults = Faults(dialog);
            for (const char *box : {"ROCB", "HeadingCB", "ListCB", "SelCB", "SelBGCB"}) {
                // Both names are collected, as they can differ: the list's own accessible name,
                // and what ReadAs makes of it, which on Unix is the caption.
                colourNames << Find<QWidget>(*dialog, box)->accessibleName();
                captions << Name(*dialog, box);
            }
            static_cast<QDialog *>(dialog)->reject();
        });
        Find<QAction>(w.form, "OptBtn")->trigger();
        QVERIFY(dialogs.Finished());
        QCOMPARE(faults, QString());
        QCOMPARE(colourNames,
                 (QStringList{"Read-only colour", "Heading colour", "Distribution list colour",
                              "Distribution list selected text colour",
                              "Distribution list selected background colour"}));
#ifdef Q_OS_UNIX
        // Here their captions name them.
        QCOMPARE(captions,
                 (QStringList{"Read Only Colour:", "Heading Colour:", "PDF List Colour:",
                              "PDF List Selected Colour:", "PDF List Selected BG Colour:"}));
#else
        QCOMPARE(captions, colourNames);
#endif
    }

    // The typed text answers the number query that comes before the list. It is empty for the
    // distribution table, and the test then adds no typing step to its script.
    void listWindowsNameTheirTable_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        QTest::newRow("coefficients") << "BinomItem"
                                      << "12";
        QTest::newRow("factorials") << "FactItem"
                                    << "7";
        QTest::newRow("distribution table") << "DistTableItem"
                                            << "";
    }
    void listWindowsNameTheirTable() {
        QFETCH(QString, command);
        QFETCH(QString, typed);
        TWindow w(m_dataLite, m_data);
        Find<TVKMEdit3>(w.form, "SDev")->SetText(QStringLiteral("1"));
        TMessageScript script;
        if (!typed.isEmpty())
            script.Type(typed);
        QString faults;
        QString tableName;
        QString title;
        script.On("TStatListForm", [&](QWidget *window) {
            // The handler is registered by class name, so the plain cast fits the window it is
            // given.
            auto *list = static_cast<TStatListForm *>(window);
            faults = Faults(list);
            tableName = Name(list->LB);
            // Copied before the click on OK, as the window is not used again once it has been told
            // to close.
            title = list->windowTitle();
            list->OKBtn->click();
        });
        Find<QAction>(w.form, qPrintable(command))->trigger();
        QVERIFY(script.Finished());
        QCOMPARE(faults, QString());
        // Without this, a window with neither title nor table name would pass the next comparison
        // as two equal empty texts.
        QVERIFY(!title.isEmpty());
        QCOMPARE(tableName, title);
    }

    void graphWindowNamesEveryControl() {
        TWindow w(m_dataLite, m_data);
        Find<QAction>(w.form, "GraphItem")->trigger();
        // No script is needed: the command returns with the graph window still open, and the test
        // finds and closes it itself.
        auto *graph = Shown<TPDFGraphForm>();
        QVERIFY(graph);
        QCOMPARE(Faults(graph), QString());
        QCOMPARE(Name(*graph, "GraphCanvas"), QStringLiteral("Graph of the distribution"));
        graph->close();
    }

    void historyWindowNamesEveryControl() {
        TWindow w(m_dataLite, m_data);
        // One calculation puts one row in the history, so the tree that is read includes a filled
        // list and not just its empty frame.
        Find<QPushButton>(w.form, "CalcBtn")->click();
        Find<QAction>(w.form, "HistoryItem")->trigger();
        auto *history = Shown<THistoryForm>();
        QVERIFY(history);
        // Confirms that there is a row before the faults are read; an empty list would leave the
        // row's items unchecked.
        QCOMPARE(history->List->model()->rowCount(), 1);
        QCOMPARE(Faults(history), QString());
        QCOMPARE(Name(*history, "HistoryList"), QStringLiteral("Answers, newest first"));
        QCOMPARE(Name(*history, "RestoreBtn"), QStringLiteral("Put on Sheet"));
        history->close();
    }

    // The number query and the about box, as the commands open them.
    void smallDialogsNameEveryControl_data() {
        // The second column is the class name by which the script recognises the window. The
        // number query has no class of its own and comes as a plain QDialog.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("number query") << "FactItem"
                                      << "QDialog";
        QTest::newRow("about box") << "AboutBtn"
                                   << "TAboutBox2";
    }
    void smallDialogsNameEveryControl() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        TWindow w(m_dataLite, m_data);
        QString faults;
        bool seen = false;
        TDialogScript dialogs;
        // Kept in a variable of its own because On is handed a bare pointer into it; the
        // characters stay valid until the test ends.
        const QByteArray className = window.toLatin1();
        dialogs.On(className.constData(), [&](QWidget *dialog) {
            seen = true;
            faults = Faults(dialog);
            static_cast<QDialog *>(dialog)->reject();
        });
        Find<QAction>(w.form, qPrintable(command))->trigger();
        QVERIFY(dialogs.Finished());
        // No fault and no dialog both leave the text empty, so the handler has to have run for the
        // comparison below to mean anything.
        QVERIFY(seen);
        QCOMPARE(faults, QString());
    }

    // The text viewer, on a file as the readme command opens it.
    void textViewerNamesItsText() {
        // The folder and the file in it are removed when the test leaves this scope, also after a
        // failed check.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("Readme.Txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("Read me.\n");
        // Closed before the viewer opens the file, since the text may still be in the buffer until
        // then.
        out.close();
        QString faults;
        QString textName;
        TDialogScript dialogs;
        dialogs.On<TTFViewForm>([&](TTFViewForm *viewer) {
            faults = Faults(viewer);
            // Read while the viewer is open; the comparison comes after it has been rejected.
            textName = Name(viewer->TF);
            viewer->reject();
        });
        ShowTextFile(file, QStringLiteral("README File"));
        QVERIFY(dialogs.Finished());
        QCOMPARE(faults, QString());
        // The text is named by the title passed to ShowTextFile, not by the file, which is called
        // Readme.Txt.
        QCOMPARE(textName, QStringLiteral("README File"));
    }

    // Report Setup with its Printer Setup, the status window and the preview of one print run.
    void reportWindowsNameEveryControl() {
        TWindow w(m_dataLite, m_data);
        Find<TVKMEdit3>(w.form, "SDev")->SetText(QStringLiteral("1"));
        QString faults;
        QStringList setupNames;
        QStringList printerNames;
        bool previewSeen = false;
        // In place before the print command is triggered, as the status window comes up in the
        // middle of the run.
        TStatusWatch status;
        TDialogScript dialogs;
        dialogs.On("TVKMRPSetupForm", [&](QWidget *window) {
            auto *setup = static_cast<TVKMRPSetupForm *>(window);
            faults += Faults(setup);
            // The controls have different classes, so they are cast to their common base to stand
            // in one list. Their order is that of the expected names at the end.
            for (QWidget *field :
                 {static_cast<QWidget *>(setup->FileNameED),
                  static_cast<QWidget *>(setup->FileNameSB),
                  static_cast<QWidget *>(setup->SelectionED), static_cast<QWidget *>(setup->FromED),
                  static_cast<QWidget *>(setup->ToED), static_cast<QWidget *>(setup->CopiesED)})
                setupNames << Name(field);
            // Opens Printer Setup from within this handler; the handler registered next reads and
            // rejects it. Preview is then chosen before OK, so that the run leads to the preview
            // window that the third handler waits for.
            setup->SetupBB->click();
            setup->PreviewRB->click();
            setup->OKBB->click();
        });
        dialogs.On("TVKMPrinterSetupForm", [&](QWidget *window) {
            faults += Faults(window);
            // Takes the lists' own names instead of going through Name, which on Unix would give
            // their captions.
            for (const char *list : {"PrinterCB", "PaperCB"})
                printerNames << Find<QWidget>(*window, list)->accessibleName();
            static_cast<QDialog *>(window)->reject();
        });
        dialogs.On("TVKMRPPreviewForm", [&](QWidget *window) {
            previewSeen = true;
            faults += Faults(window);
            window->close();
        });
        // Starts the whole chain: setup, printer setup, status window and preview, with faults
        // gathered along the way.
        Find<QAction>(w.form, "PrintBtn")->trigger();
        QVERIFY(dialogs.Finished());
        // These two flags show that the windows really came up; one that stayed away would have
        // added no fault and gone unnoticed.
        QVERIFY(previewSeen);
        QVERIFY(status.seen);
        // The watch keeps its faults apart from those of the handlers; joined, one comparison
        // covers the four windows.
        QCOMPARE(faults + status.faults, QString());
        QCOMPARE(setupNames, (QStringList{"Output file name", "Choose the output file", "Selection",
                                          "From", "to", "Copies"}));
        QCOMPARE(printerNames, (QStringList{"Printer", "Paper size"}));
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestAccessibility)

#include "tst_accessibility.moc"
