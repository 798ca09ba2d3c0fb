// The program in German and French, loaded as the program loads them for a user's locale: which
// language a locale gets, Qt's own texts beside the program's, and that every text the user reads
// is translated and no translated caption is cut off, in the main window (with its menus, toolbar
// and status bar, for every distribution), Preferences, the report windows (setup, status,
// preview, printer setup), the graph, the lists and the about box. Run once as it is and once at
// twice the size (QT_SCALE_FACTOR).

#include "FakePrinter.h"
#include "PDFGraphForm.h"
#include "PDFMain.h"
#include "PDFSheet.h"
#include "PDFTranslations.h"
#include "StatList.h"
#include "StatPrint.h"
#include "VKMAbout2.h"
#include "VKMData.h"
#include "VKMPrinterSetup.h"
#include "VKMRPPreview.h"
#include "VKMRPSetup.h"
#include "VKMRPStatus.h"
#include "VKMStatOptions.h"
#include "VKMStatOptionsForm.h"
#include "WidgetTestFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace {

// One text a window shows, with where it stands, so that the English and the translated window
// can be laid side by side.
struct TShownText {
    QString Where;
    QString Text;
};

// One caption with the room it has and the room it needs, in the window's own pixels.
struct TCaptionRoom {
    QString Where;
    QString Text;
    int Needed = 0;
    int Given = 0;
};

struct TWindowTexts {
    QList<TShownText> Texts;
    QList<TCaptionRoom> Rooms;
};

QString Plain(const QString &Caption) {
    QString text = Caption;
    text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    return text;
}

QString Place(const QObject *Object, const char *What) {
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromLatin1(Object->metaObject()->className()), Object->objectName(),
             QString::fromLatin1(What));
}

// The width a combo box needs for its widest item.
int ComboRoom(const QComboBox *Box) {
    int widest = 0;
    for (int i = 0; i < Box->count(); ++i)
        widest = qMax(widest, Box->fontMetrics().horizontalAdvance(Box->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(Box);
    if (Box->iconSize().isValid())
        widest += Box->iconSize().width() + 4;
    return Box->style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, Box->height()), Box)
        .width();
}

// What the user's system names rather than the program: the clock (the locale's day and month),
// the printers and their papers, and Qt's own file dialog with the user's folders.
bool Skipped(const QWidget *Widget, const QWidget *Window) {
    static const QStringList data = {QStringLiteral("Clock"), QStringLiteral("PrinterCB"),
                                     QStringLiteral("PaperCB")};
    for (const QWidget *w = Widget; w && w != Window; w = w->parentWidget())
        if (data.contains(w->objectName()) || qobject_cast<const QFileDialog *>(w))
            return true;
    return false;
}

// Every text of Window and its children: titles, captions, items, tool tips and the actions'
// texts, in the order the window made them; and the room of every caption on the screen.
TWindowTexts ReadWindow(QWidget *Window) {
    TWindowTexts read;
    // The same place twice (the items of a list, the windows of two states) is told apart by
    // its count.
    QHash<QString, int> seen;
    auto where = [&seen](const QObject *object, const char *what) {
        const QString place = Place(object, what);
        return place + QStringLiteral(" #") + QString::number(seen[place]++);
    };
    auto text = [&read, &where](const QObject *object, const char *what, const QString &t) {
        if (!t.trimmed().isEmpty())
            read.Texts.append({where(object, what), t});
    };
    auto room = [&read, &where](const QWidget *widget, const QString &t, int needed) {
        if (!t.trimmed().isEmpty() && widget->isVisible())
            read.Rooms.append({where(widget, "room"), t, needed, widget->width()});
    };
    text(Window, "title", Window->windowTitle());
    QList<QWidget *> widgets{Window};
    widgets += Window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (Skipped(widget, Window))
            continue;
        text(widget, "tip", widget->toolTip());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            text(widget, "text", label->text());
            if (!label->wordWrap())
                room(widget, label->text(), label->sizeHint().width());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            text(widget, "text", button->text());
            room(widget, button->text(), button->sizeHint().width());
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            text(widget, "title", group->title());
            room(widget, group->title(), group->minimumSizeHint().width());
        } else if (auto *box = qobject_cast<QComboBox *>(widget)) {
            for (int item = 0; item < box->count(); ++item)
                text(widget, "item", box->itemText(item));
            room(widget, box->currentText(), ComboRoom(box));
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                text(widget, "tab", tabs->tabText(tab));
        } else if (auto *menu = qobject_cast<QMenu *>(widget)) {
            text(widget, "title", menu->title());
        } else if (auto *bar = qobject_cast<QToolBar *>(widget)) {
            text(widget, "title", bar->windowTitle());
        }
    }
    for (const QAction *action : Window->findChildren<QAction *>()) {
        if (action->parent()->isWidgetType() &&
            Skipped(static_cast<QWidget *>(action->parent()), Window))
            continue;
        text(action, "text", action->text());
        text(action, "tip", action->toolTip());
    }
    return read;
}

// A text that reads the same in every language: no word in it (signs, numbers, single letters
// such as "A :" or "P(X ^L A)"), the program's name, or a word the languages share.
bool SameInEveryLanguage(const QString &Text, const QString &Language) {
    static const QRegularExpression word(QStringLiteral("[^\\W\\d_]{2,}"));
    QString bare = Plain(Text).trimmed();
    bare.remove(QRegularExpression(QStringLiteral("\\^[LGms]|#[0-9A-Fa-f]{6}")));
    if (bare == QLatin1String("VKM VED Arorerud") ||
        bare.startsWith(QLatin1String("VKM VED Arorerud (")))
        return true;
    static const QStringList shared = {QStringLiteral("OK"),    QStringLiteral("VKM"),
                                       QStringLiteral("Zoom"),  QStringLiteral("Navigation"),
                                       QStringLiteral("Index"), QStringLiteral("Version")};
    static const QStringList germanShared = {QStringLiteral("Num"), QStringLiteral("Desktop"),
                                             QStringLiteral("Duplex")};
    static const QStringList frenchShared = {
        QStringLiteral("Options"), QStringLiteral("Pages"),    QStringLiteral("Exact"),
        QStringLiteral("Menu"),    QStringLiteral("Olive"),    QStringLiteral("Fuchsia"),
        QStringLiteral("Copies"),  QStringLiteral("Standard"), QStringLiteral("Duplex")};
    for (const QString &same :
         shared + (Language == QLatin1String("de") ? germanShared : frenchShared))
        bare.remove(QRegularExpression(QStringLiteral("\\b%1\\b").arg(same)));
    return !word.match(bare).hasMatch();
}

// Builds the same windows in English and in Language, and compares them.
class TWindowPair {
public:
    using TMake = std::function<TWindowTexts()>;

    static void Compare(const QString &Language, const TMake &Make) {
        QCOMPARE(InstallTranslations(QLocale::c()), QString());
        QLocale::setDefault(QLocale::c());
        const TWindowTexts english = Make();
        QCOMPARE(InstallTranslations(QLocale(Language)), Language);
        QLocale::setDefault(QLocale(Language));
        const TWindowTexts translated = Make();
        InstallTranslations(QLocale::c());
        QLocale::setDefault(QLocale::c());

        QHash<QString, QString> shown;
        for (const TShownText &is : translated.Texts)
            shown.insert(is.Where, is.Text);
        QStringList untranslated;
        for (const TShownText &was : english.Texts) {
            QVERIFY2(shown.contains(was.Where), qPrintable(was.Where));
            if (shown.value(was.Where) == was.Text && !SameInEveryLanguage(was.Text, Language))
                untranslated << was.Where + QStringLiteral(": \"") + was.Text + QLatin1Char('"');
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));

        // A caption the English window already cuts short is the layout's, not the translation's.
        QStringList clipped;
        for (const TCaptionRoom &room : translated.Rooms) {
            if (room.Needed <= room.Given)
                continue;
            const auto englishRoom =
                std::find_if(english.Rooms.begin(), english.Rooms.end(),
                             [&room](const TCaptionRoom &e) { return e.Where == room.Where; });
            if (englishRoom != english.Rooms.end() && englishRoom->Needed > englishRoom->Given &&
                room.Needed <= englishRoom->Needed)
                continue;
            clipped << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                           .arg(room.Where, room.Text)
                           .arg(room.Needed)
                           .arg(room.Given);
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }
};

using TReportHook = void (TVKMData::*)(TReportSystem &, TOverrideMode, QWidget *&);

// A list of three pages, recorded as a run records it, for the preview.
void RecordReport(TReportSystem &System) {
    const TReportSystemEvent hooks[] = {std::exchange(System.OverrideSetup, nullptr),
                                        std::exchange(System.OverrideStatus, nullptr),
                                        std::exchange(System.OverridePreview, nullptr)};
    const QString title = TStatListForm::tr("Binomial Coefficients");
    RunReport(System, title, [&title](TReportCanvas &canvas) {
        for (int page = 1; page <= 3; ++page) {
            if (page > 1)
                canvas.NewPage();
            PrintPageFrame(canvas, title);
        }
    });
    System.OverrideSetup = hooks[0];
    System.OverrideStatus = hooks[1];
    System.OverridePreview = hooks[2];
}

// A window of a report run, made and freed by the data module's hook as a run makes it, and
// shown after Prepare.
TWindowTexts ReadRunWindow(TVKMData &Data, TReportHook Hook,
                           const std::function<void(QWidget *)> &Prepare = {}) {
    QWidget *window = nullptr;
    (Data.*Hook)(Data.RepSys, omCreate, window);
    if (Prepare)
        Prepare(window);
    window->show();
    const TWindowTexts read = ReadWindow(window);
    (Data.*Hook)(Data.RepSys, omFree, window);
    return read;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void init() { TWidgetTestFixture::FreshSettings(); }
    void cleanup() {
        InstallTranslations(QLocale::c());
        QLocale::setDefault(QLocale::c());
    }

    void languageOfLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de_DE"
                                << "de";
        QTest::newRow("Austrian German") << "de_AT"
                                         << "de";
        QTest::newRow("Swiss German") << "de_CH"
                                      << "de";
        QTest::newRow("French") << "fr_FR"
                                << "fr";
        QTest::newRow("Canadian French") << "fr_CA"
                                         << "fr";
        QTest::newRow("English") << "en_US"
                                 << "";
        QTest::newRow("British English") << "en_GB"
                                         << "";
        QTest::newRow("Spanish, which the program does not speak") << "es_ES"
                                                                   << "";
        QTest::newRow("C") << "C"
                           << "";
    }
    void languageOfLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(TranslationLanguage(QLocale(locale)), language);
        QCOMPARE(InstallTranslations(QLocale(locale)), language);
    }

    void languages_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("French") << "fr";
    }

    // Qt's own texts (the standard buttons, the text fields' menus) come in the same language,
    // and English comes back when the locale has no translation.
    void qtTextsFollow_data() { languages_data(); }
    void qtTextsFollow() {
        QFETCH(QString, language);
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        QCOMPARE(cancel, QStringLiteral("Cancel"));
        QCOMPARE(InstallTranslations(QLocale(language)), language);
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != cancel);
        QVERIFY(TPDFMainForm::tr("&File") != QStringLiteral("&File"));
        InstallTranslations(QLocale(QStringLiteral("en_US")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        QCOMPARE(TPDFMainForm::tr("&File"), QStringLiteral("&File"));
    }

    // The main window with its menus, toolbar and status bar, for every distribution and with
    // the fixed end of the inverse normal on show.
    void mainWindow_data() { languages_data(); }
    void mainWindow() {
        QFETCH(QString, language);
        TWindowPair::Compare(language, [] {
            TFakePrinter printer;
            TVKMDataLite dataLite;
            TVKMData data(printer);
            TPDFMainForm form(dataLite, data);
            form.show();
            auto *chooser = form.findChild<QComboBox *>(ControlName(scPDFType));
            TWindowTexts all;
            // One bound and two: the second shows B, and for the inverse normal the fixed end.
            for (int kind = 0; kind < chooser->count(); ++kind) {
                // A group's heading cannot be chosen.
                if (chooser->model()->flags(chooser->model()->index(kind, 0)) == Qt::NoItemFlags)
                    continue;
                chooser->setCurrentIndex(kind);
                for (const TRangeType range : {rtLe, rtLtLt}) {
                    QTest::mouseClick(form.findChild<QWidget *>(RangeLabelName(range)),
                                      Qt::LeftButton);
                    const TWindowTexts read = ReadWindow(&form);
                    all.Texts += read.Texts;
                    all.Rooms += read.Rooms;
                }
            }
            return all;
        });
    }

    void preferences_data() { languages_data(); }
    void preferences() {
        QFETCH(QString, language);
        TWindowPair::Compare(language, [] {
            TVKMStatOptionsForm form(Preferences);
            form.show();
            return ReadWindow(&form);
        });
    }

    // The setup as a report run opens it, and as the preview opens it, with the page range.
    void reportSetup_data() { languages_data(); }
    void reportSetup() {
        QFETCH(QString, language);
        TWindowPair::Compare(language, [] {
            TFakePrinter printer;
            TVKMData data(printer);
            RecordReport(data.RepSys);
            TFilePrinter preview(data.RepSys);
            TWindowTexts all;
            for (const bool fromPreview : {false, true}) {
                const TWindowTexts read =
                    ReadRunWindow(data, &TVKMData::RepSysOverrideSetup, [&](QWidget *window) {
                        auto *form = static_cast<TVKMRPSetupForm *>(window);
                        form->OpenedFromPreview = fromPreview;
                        form->PreviewPrinter = fromPreview ? &preview : nullptr;
                    });
                all.Texts += read.Texts;
                all.Rooms += read.Rooms;
            }
            return all;
        });
    }

    void reportStatus_data() { languages_data(); }
    void reportStatus() {
        QFETCH(QString, language);
        TWindowPair::Compare(language, [] {
            TFakePrinter printer;
            TVKMData data(printer);
            RecordReport(data.RepSys);
            return ReadRunWindow(data, &TVKMData::RepSysOverrideStatus);
        });
    }

    void reportPreview_data() { languages_data(); }
    void reportPreview() {
        QFETCH(QString, language);
        TWindowPair::Compare(language, [] {
            TFakePrinter printer;
            TVKMData data(printer);
            RecordReport(data.RepSys);
            return ReadRunWindow(data, &TVKMData::RepSysOverridePreview, [&](QWidget *window) {
                static_cast<TVKMRPPreviewForm *>(window)->ApplyPreviewSettings(
                    data.RepSys.SystemPreview);
            });
        });
    }

    // The other windows of the program: the graph, the two lists and the about box.
    void graphWindow_data() { languages_data(); }
    void graphWindow() {
        QFETCH(QString, language);
        TWindowPair::Compare(language, [] {
            TFakePrinter printer;
            TVKMData data(printer);
            TPDFGraphForm form(data.RepSys);
            form.show();
            return ReadWindow(&form);
        });
    }

    void lists_data() { languages_data(); }
    void lists() {
        QFETCH(QString, language);
        TWindowPair::Compare(language, [] {
            TFakePrinter printer;
            TVKMData data(printer);
            TWindowTexts all;
            for (const TListKind kind : {lkCoefficients, lkFactorials}) {
                TStatListForm form(data.RepSys);
                form.SetTable(kind, 12,
                              kind == lkCoefficients ? CoefficientRows(12) : FactorialRows(12));
                form.show();
                const TWindowTexts read = ReadWindow(&form);
                all.Texts += read.Texts;
                all.Rooms += read.Rooms;
            }
            return all;
        });
    }

    void aboutBox_data() { languages_data(); }
    void aboutBox() {
        QFETCH(QString, language);
        TWindowPair::Compare(language, [] {
            TAboutBox2 form;
            form.show();
            return ReadWindow(&form);
        });
    }

    void printerSetup_data() { languages_data(); }
    void printerSetup() {
        QFETCH(QString, language);
        TWindowPair::Compare(language, [] {
            TFakePrinter printer;
            TVKMPrinterSetupForm form(printer);
            form.show();
            return ReadWindow(&form);
        });
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
