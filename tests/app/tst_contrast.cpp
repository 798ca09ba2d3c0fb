// Every text the preferences colour reads well on a light and on a dark desktop, in both built-in
// sets: the contrast of each text with what it is drawn on, measured on the real windows by the
// WCAG 2 formula (computed here, apart from the program's own), is 4.5:1 or more. Colours the user
// chose stay as chosen, and the Preferences dialog says when they read badly.
#include "DarkPalette.h"
#include "MainWindowProbe.h"
#include "MessageScript.h"
#include "PDFMain.h"
#include "StatList.h"
#include "VKMColourBox.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMLabel.h"
#include "VKMStatOptionsForm.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

double Luminance(const QColor &colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

double Contrast(const QColor &a, const QColor &b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One text and what it is drawn on.
struct TPair {
    QString what;
    QColor text;
    QColor background;
};

// The pairs that read worse than 4.5:1, with their contrast, one a line.
QString Unreadable(const QVector<TPair> &pairs) {
    QStringList low;
    for (const TPair &pair : pairs)
        if (Contrast(pair.text, pair.background) < 4.5)
            low << QStringLiteral("%1: %2 on %3 is %4:1")
                       .arg(pair.what, pair.text.name(), pair.background.name(),
                            QString::number(Contrast(pair.text, pair.background), 'f', 2));
    return low.join(QLatin1Char('\n'));
}

// Every text of the main window the preferences colour: the captions and the "Fix End" group on
// the sheet, the fields, the opened distribution list and its selected entry.
QVector<TPair> MainWindowPairs(QWidget &form) {
    QVector<TPair> pairs;
    QWidget *sheet = Find<QWidget>(form, "Sheet");
    const QColor window = sheet->palette().color(QPalette::Window);
    for (TVKMLabel *label : sheet->findChildren<TVKMLabel *>())
        pairs.append({label->objectName(), label->palette().color(QPalette::WindowText), window});
    auto *fixType = Find<QGroupBox>(form, "FixType");
    pairs.append({"FixType", fixType->palette().color(QPalette::WindowText), window});
    for (QRadioButton *item : fixType->findChildren<QRadioButton *>())
        pairs.append({item->text(), item->palette().color(QPalette::WindowText), window});
    for (const char *name : {"Mean", "SDev", "A", "B", "Answer"}) {
        const QPalette field = Find<QWidget>(form, name)->palette();
        pairs.append({name, field.color(QPalette::Text), field.color(QPalette::Base)});
    }
    const QPalette list = Find<QComboBox>(form, "PDFType")->view()->palette();
    pairs.append({"list", list.color(QPalette::Text), list.color(QPalette::Base)});
    pairs.append({"list (menu style)", list.color(QPalette::Text), list.color(QPalette::Window)});
    pairs.append(
        {"selected entry", list.color(QPalette::HighlightedText), list.color(QPalette::Highlight)});
    return pairs;
}

// The captions and the note of the Preferences dialog.
QVector<TPair> PreferencesPairs(QWidget &dialog) {
    QVector<TPair> pairs;
    const QColor window = dialog.palette().color(QPalette::Window);
    for (TVKMLabel *label : dialog.findChildren<TVKMLabel *>())
        pairs.append({label->text(), label->palette().color(QPalette::WindowText), window});
    for (const char *name : {"ToolTipRG", "FlatCB"})
        pairs.append(
            {name, Find<QWidget>(dialog, name)->palette().color(QPalette::WindowText), window});
    const QPalette note = Find<QLabel>(dialog, "Note")->palette();
    pairs.append({"Note", note.color(QPalette::WindowText), note.color(QPalette::Window)});
    // The test box shows the distribution list as the main window will.
    const QPalette list = Find<QComboBox>(dialog, "TestBox")->view()->palette();
    pairs.append({"test list", list.color(QPalette::Text), list.color(QPalette::Base)});
    pairs.append({"test list's selected entry", list.color(QPalette::HighlightedText),
                  list.color(QPalette::Highlight)});
    return pairs;
}

} // namespace

class TestContrast : public QObject {
    Q_OBJECT

private:
    TVKMDataLite m_dataLite;
    TVKMData m_data;
    QPalette m_light;

    static void UsePalette(const QPalette &palette) {
        QApplication::setPalette(palette);
        // The read-only colour new fields take follows the palette the program starts on.
        SetPreferences(Preferences);
    }

    // The Preferences dialog as the command opens it, handed to Check before it is cancelled.
    void InPreferences(TPDFMainForm &form,
                       const std::function<void(TVKMStatOptionsForm &)> &Check) {
        TDialogScript dialogs;
        dialogs.On<TVKMStatOptionsForm>([&](TVKMStatOptionsForm *dialog) {
            Check(*dialog);
            dialog->reject();
        });
        Find<QAction>(form, "OptBtn")->trigger();
        QVERIFY(dialogs.Finished());
    }

private slots:
    void initTestCase() {
        m_light = QApplication::palette();
        // The desktop the tests start on is a light one, and the dark one dark.
        QVERIFY(Luminance(m_light.color(QPalette::Window)) > 0.5);
        QVERIFY(Luminance(DarkPalette().color(QPalette::Window)) < 0.05);
    }

    void init() {
        TWidgetTestFixture::FreshSettings();
        QApplication::setPalette(m_light);
        SetPreferences(EnhancedDefaults);
    }

    void cleanup() {
        QApplication::setPalette(m_light);
        SetPreferences(EnhancedDefaults);
    }

    void builtInSetsReadWell_data() {
        QTest::addColumn<bool>("conservative");
        QTest::addColumn<bool>("dark");
        QTest::newRow("enhanced, light") << false << false;
        QTest::newRow("enhanced, dark") << false << true;
        QTest::newRow("conservative, light") << true << false;
        QTest::newRow("conservative, dark") << true << true;
    }
    void builtInSetsReadWell() {
        QFETCH(bool, conservative);
        QFETCH(bool, dark);
        SetPreferences(conservative ? ConservativeDefaults : EnhancedDefaults);
        UsePalette(dark ? DarkPalette() : m_light);
        TPDFMainForm form(m_dataLite, m_data);
        QCOMPARE(Unreadable(MainWindowPairs(form)), QString());
        InPreferences(form, [](TVKMStatOptionsForm &dialog) {
            QCOMPARE(Unreadable(PreferencesPairs(dialog)), QString());
            // The program's own colours never warn.
            QCOMPARE(Find<QLabel>(dialog, "ContrastWarning")->text(), QString());
        });

        // The list window's table takes the read-only colour too.
        TMessageScript script;
        script.Type(QStringLiteral("5"));
        QColor text;
        QColor base;
        script.On("TStatListForm", [&](QWidget *window) {
            auto *list = static_cast<TStatListForm *>(window);
            text = list->LB->palette().color(QPalette::Text);
            base = list->LB->palette().color(QPalette::Base);
            list->OKBtn->click();
        });
        Find<QAction>(form, "BinomItem")->trigger();
        QVERIFY(script.Finished());
        QCOMPARE(Unreadable({{"list window", text, base}}), QString());
    }

    // On a light desktop the enhanced set shows as it always has.
    void enhancedSetKeepsItsColoursOnALightDesktop() {
        TPDFMainForm form(m_dataLite, m_data);
        QCOMPARE(Find<QWidget>(form, "MeanLabel")->palette().color(QPalette::WindowText),
                 QColor(0, 0, 128));
        QCOMPARE(Find<QWidget>(form, "Answer")->palette().color(QPalette::Base),
                 QColor(181, 189, 204));
        const QPalette list = Find<QComboBox>(form, "PDFType")->view()->palette();
        QCOMPARE(list.color(QPalette::Base), QColor(192, 220, 192));
        QCOMPARE(list.color(QPalette::Highlight), QColor(166, 202, 240));
        QCOMPARE(list.color(QPalette::HighlightedText), QColor(0, 0, 128));
    }

    void followsThePaletteAtRunTime_data() {
        QTest::addColumn<bool>("conservative");
        QTest::newRow("enhanced") << false;
        QTest::newRow("conservative") << true;
    }
    // A new palette of the desktop is followed while the window is open, there and back.
    void followsThePaletteAtRunTime() {
        QFETCH(bool, conservative);
        SetPreferences(conservative ? ConservativeDefaults : EnhancedDefaults);
        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QWidget *caption = Find<QWidget>(form, "MeanLabel");
        QWidget *answer = Find<QWidget>(form, "Answer");
        const QPalette dark = DarkPalette();
        QApplication::setPalette(dark);
        QTRY_COMPARE(caption->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(Unreadable(MainWindowPairs(form)), QString());
        // The enhanced read-only colour gives way to the desktop's button face, which the
        // conservative set uses anyway.
        QCOMPARE(answer->palette().color(QPalette::Base), dark.color(QPalette::Button));
        QApplication::setPalette(m_light);
        QTRY_COMPARE(caption->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(Unreadable(MainWindowPairs(form)), QString());
        QCOMPARE(answer->palette().color(QPalette::Base),
                 conservative ? m_light.color(QPalette::Button) : QColor(181, 189, 204));
    }

    void chosenColoursStayAndAreWarnedOf_data() {
        QTest::addColumn<QString>("chooser");
        QTest::addColumn<QColor>("chosen");
        QTest::addColumn<QString>("warning");
        // Black on the dark window; white text on a white field; white on a pale list.
        QTest::newRow("heading") << "HeadingCB" << QColor(Qt::black)
                                 << "Hard to read, contrast under 4.5:1: Heading Colour 1.3:1";
        QTest::newRow("read-only") << "ROCB" << QColor(Qt::white)
                                   << "Hard to read, contrast under 4.5:1: Read Only Colour 1.0:1";
        QTest::newRow("list") << "ListCB" << QColor(Qt::yellow)
                              << "Hard to read, contrast under 4.5:1: PDF List Colour 1.1:1";
        // A chosen text that reads badly on the built-in sky blue: the built-in background gives
        // way to the desktop's selection colour, on which it reads well.
        QTest::newRow("selected text") << "SelCB" << QColor(Qt::white) << "";
        // One on which the desktop's selection colour does not help either.
        QTest::newRow("selected text on its like")
            << "SelCB" << QColor(0x12, 0x60, 0x8a)
            << "Hard to read, contrast under 4.5:1: PDF List Selected Colours 4.0:1";
    }
    void chosenColoursStayAndAreWarnedOf() {
        QFETCH(QString, chooser);
        QFETCH(QColor, chosen);
        QFETCH(QString, warning);
        UsePalette(DarkPalette());
        TPDFMainForm form(m_dataLite, m_data);
        TDialogScript dialogs;
        QString warned;
        QString warnedAfterDefaults;
        dialogs.On<TVKMStatOptionsForm>([&](TVKMStatOptionsForm *dialog) {
            Find<TVKMColourBox>(*dialog, qPrintable(chooser))->SetColour(chosen);
            warned = Find<QLabel>(*dialog, "ContrastWarning")->text();
            dialog->Def1BtnClick();
            warnedAfterDefaults = Find<QLabel>(*dialog, "ContrastWarning")->text();
            Find<TVKMColourBox>(*dialog, qPrintable(chooser))->SetColour(chosen);
            dialog->accept();
        });
        Find<QAction>(form, "OptBtn")->trigger();
        QVERIFY(dialogs.Finished());
        QCOMPARE(warned, warning);
        QCOMPARE(warnedAfterDefaults, QString());
        // The main window shows the chosen colour as chosen.
        if (chooser == QLatin1String("HeadingCB"))
            QCOMPARE(Find<QWidget>(form, "MeanLabel")->palette().color(QPalette::WindowText),
                     chosen);
        if (chooser == QLatin1String("ROCB"))
            QCOMPARE(Find<QWidget>(form, "Answer")->palette().color(QPalette::Base), chosen);
        if (chooser == QLatin1String("ListCB"))
            QCOMPARE(Find<QComboBox>(form, "PDFType")->view()->palette().color(QPalette::Base),
                     chosen);
        if (chooser == QLatin1String("SelCB")) {
            const QPalette list = Find<QComboBox>(form, "PDFType")->view()->palette();
            QCOMPARE(list.color(QPalette::HighlightedText), chosen);
            QCOMPARE(list.color(QPalette::Highlight), warning.isEmpty()
                                                          ? DarkPalette().color(QPalette::Highlight)
                                                          : QColor(166, 202, 240));
        }
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestContrast)

#include "tst_contrast.moc"
