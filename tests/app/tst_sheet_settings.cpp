// What the sheet keeps between runs: the chosen entry and question, the range, the fixed end and
// every row's parameters at full precision, by the row's name; what a stored value that is no
// longer valid does (nothing: the start value stays); and the start-up without stored settings.
#include "PDFMain.h"
#include "PDFSheetStore.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMSettingsFile.h"
#include "WidgetTestFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSettings>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

int RowNamed(const char *name) {
    return int(FindDistribution(name) - Distributions().data());
}

void Store(const QString &key, const QString &text) {
    const auto settings = OpenSettings();
    settings->setValue(QStringLiteral("Sheet/") + key, text);
    CommitSettings(*settings);
}

} // namespace

class TestSheetSettings : public QObject {
    Q_OBJECT

    TVKMDataLite m_dataLite;
    TVKMData m_data;

private slots:
    void init() { TWidgetTestFixture::FreshSettings(); }

    void storedValuesComeBackExactly() {
        const Extended values[] = {0,
                                   -0.0L,
                                   1,
                                   0.1L,
                                   2.123456789012345678L,
                                   1e-4900L,
                                   1.18e4932L,
                                   -3.5e-20L,
                                   std::nextafter(1.0L, 2.0L),
                                   2147483647};
        for (const Extended value : values) {
            const std::optional<Extended> back = ReadStoredValue(StoredValueText(value));
            QVERIFY(back);
            QVERIFY2(*back == value, qPrintable(StoredValueText(value)));
        }
        for (const char *text : {"", "abc", "1.5x", "1,5", "inf", "nan", "1e99999"})
            QVERIFY2(!ReadStoredValue(QString::fromLatin1(text)), text);
    }

    // Without stored settings the sheet starts as it always has: Normal, range 0, Fix A, every
    // field 0 with seven decimals; the other rows at their table defaults.
    void startUpWithoutSettings() {
        const TSheetState state = LoadSheetState();
        QCOMPARE(state.Entry, 0);
        QVERIFY(!state.Bound);
        QCOMPARE(state.Range, rtEq);
        QCOMPARE(state.FixEnd, feFixA);
        QCOMPARE(state.Rows.at(RowNamed("normal")), (TParams{0, 0, 0}));
        QCOMPARE(state.Rows.at(RowNamed("binomial")), (TParams{0, 0, 0}));
        QCOMPARE(state.Rows.at(RowNamed("gamma")), (TParams{2, 1, 0}));
        TPDFMainForm form(m_dataLite, m_data);
        QCOMPARE(form.findChild<QComboBox *>("PDFType")->currentText(),
                 QStringLiteral("Normal Distribution"));
        for (const char *field : {"Mean", "SDev", "A"})
            QCOMPARE(form.findChild<TVKMEdit3 *>(field)->text(), QStringLiteral("0.0000000"));
    }

    // The window stores what it shows when it closes, and the next window shows it again.
    void windowRoundTrip() {
        const Extended shape = 2.123456789012345678L;
        {
            TPDFMainForm form(m_dataLite, m_data);
            form.show();
            auto *chooser = form.findChild<QComboBox *>("PDFType");
            chooser->setCurrentIndex(chooser->findText(QStringLiteral("Binomial Distribution")));
            form.findChild<TVKMEdit3 *>("SDev")->SetAsInteger(37);
            chooser->setCurrentIndex(chooser->findText(QStringLiteral("Gamma Distribution")));
            form.findChild<TVKMEdit3 *>("Mean")->SetAsFloat(shape);
            form.findChild<QAbstractButton *>("BoundQuestion")->click();
            form.findChild<QWidget *>("PDFRange")->findChildren<QAbstractButton *>().at(9)->click();
            form.findChild<QWidget *>("FixType")->findChildren<QAbstractButton *>().at(1)->click();
        }
        // Rows are stored by their names.
        QCOMPARE(OpenSettings()->value("Sheet/binomial/n").toString(), QStringLiteral("37"));
        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        auto *chooser = form.findChild<QComboBox *>("PDFType");
        QCOMPARE(chooser->currentText(), QStringLiteral("Gamma Distribution"));
        QVERIFY(form.findChild<QAbstractButton *>("BoundQuestion")->isChecked());
        QVERIFY(form.findChild<QWidget *>("PDFRange")
                    ->findChildren<QAbstractButton *>()
                    .at(9)
                    ->isChecked());
        QVERIFY(form.findChild<QWidget *>("FixType")
                    ->findChildren<QAbstractButton *>()
                    .at(1)
                    ->isChecked());
        QCOMPARE(form.findChild<TVKMEdit3 *>("Mean")->AsFloat(), shape);
        chooser->setCurrentIndex(chooser->findText(QStringLiteral("Binomial Distribution")));
        QCOMPARE(form.findChild<TVKMEdit3 *>("SDev")->text(), QStringLiteral("37"));
    }

    void badStoredValuesAreIgnored_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("entry past the last") << "Entry"
                                             << "15";
        QTest::newRow("negative entry") << "Entry"
                                        << "-1";
        QTest::newRow("entry a word") << "Entry"
                                      << "gamma";
        QTest::newRow("range 13") << "Range"
                                  << "13";
        QTest::newRow("fixed end 2") << "Fix End"
                                     << "2";
        QTest::newRow("negative deviation") << "normal/sd"
                                            << "-1";
        QTest::newRow("p above 1") << "binomial/p"
                                   << "1.5";
        QTest::newRow("n not whole") << "binomial/n"
                                     << "2.5";
        QTest::newRow("n too large") << "binomial/n"
                                     << "3e9";
        QTest::newRow("df 0") << "t/df"
                              << "0";
        QTest::newRow("not a number") << "gamma/shape"
                                      << "two";
        QTest::newRow("decimal comma") << "gamma/scale"
                                       << "1,5";
        QTest::newRow("infinite") << "lognormal/sdlog"
                                  << "inf";
    }
    void badStoredValuesAreIgnored() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        Store(key, text);
        const TSheetState start = StartSheetState();
        const TSheetState state = LoadSheetState();
        QCOMPARE(state.Entry, start.Entry);
        QCOMPARE(state.Range, start.Range);
        QCOMPARE(state.FixEnd, start.FixEnd);
        QVERIFY(state.Rows == start.Rows);
    }

    // A valid value of one row is taken even where another is not.
    void goodValuesBesideBadOnes() {
        Store(QStringLiteral("binomial/n"), QStringLiteral("-4"));
        Store(QStringLiteral("binomial/p"), QStringLiteral("0.25"));
        Store(QStringLiteral("Entry"), QStringLiteral("2"));
        Store(QStringLiteral("Range"), QStringLiteral("7"));
        const TSheetState state = LoadSheetState();
        QCOMPARE(state.Entry, 2);
        QCOMPARE(state.Range, rtLeLt);
        QCOMPARE(state.Rows.at(RowNamed("binomial")), (TParams{0, 0.25L, 0}));
    }

    // A field left with a text that is no value keeps the row's value from before in the file; a
    // field still being edited counts with its text.
    void unreadableTextKeepsTheValueBefore() {
        {
            TPDFMainForm form(m_dataLite, m_data);
            form.show();
            auto *chooser = form.findChild<QComboBox *>("PDFType");
            chooser->setCurrentIndex(chooser->findText(QStringLiteral("Gamma Distribution")));
            auto *shape = form.findChild<TVKMEdit3 *>("Mean");
            shape->setFocus();
            shape->selectAll();
            QTest::keyClicks(shape, QStringLiteral("1e"));
            // and the scale typed but not yet left when the window closes: it counts.
            auto *scale = form.findChild<TVKMEdit3 *>("SDev");
            scale->setFocus();
            scale->selectAll();
            QTest::keyClicks(scale, QStringLiteral("3.25"));
        }
        QCOMPARE(LoadSheetState().Rows.at(RowNamed("gamma")), (TParams{2, 3.25L, 0}));
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestSheetSettings)
#include "tst_sheet_settings.moc"
