// The settings store: what lands in the settings file, what is read back, and what bad stored
// texts do.
#include "VKMStatOptions.h"
#include "WidgetTestFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

class TestSettings : public QObject {
    Q_OBJECT

private:
    static void Store(const QString &name, const QVariant &value) {
        const auto settings = OpenSettings();
        settings->setValue(QStringLiteral("Defaults/") + name, value);
    }
    static QString Stored(const QString &name) {
        return OpenSettings()->value(QStringLiteral("Defaults/") + name).toString();
    }
    static QString FileName() { return OpenSettings()->fileName(); }

private slots:
    void init() {
        TWidgetTestFixture::FreshSettings();
        Preferences = EnhancedDefaults;
    }

    void firstStartHasTheEnhancedSetAndSavesIt() {
        LoadPreferences();
        QVERIFY(Preferences == EnhancedDefaults);
        SavePreferences();
        const QStringList expected = {"13417909", "8388608", "12639424", "8388608",
                                      "15780518", "2",       "1"};
        const QStringList names = {"Read Only Colour",
                                   "Heading Colour",
                                   "Pick List Colour",
                                   "Pick List Selection Colour",
                                   "Pick List Selection BG Colour",
                                   "Hint State",
                                   "Flat Tool Buttons"};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(Stored(names[i]), expected[i]);
        // Stored as strings, not as numbers of the file format.
        QCOMPARE(OpenSettings()->value("Defaults/Hint State").typeId(), QMetaType::QString);
    }

    void conservativeSetRoundTrips() {
        Preferences = ConservativeDefaults;
        SavePreferences();
        QCOMPARE(Stored("Read Only Colour"), QString("-2147483633"));
        QCOMPARE(Stored("Pick List Colour"), QString("-2147483643"));
        QCOMPARE(Stored("Pick List Selection Colour"), QString("-2147483634"));
        QCOMPARE(Stored("Pick List Selection BG Colour"), QString("-2147483635"));
        QCOMPARE(Stored("Hint State"), QString("1"));
        QCOMPARE(Stored("Flat Tool Buttons"), QString("0"));
        QCOMPARE(Stored("Heading Colour"), QString("8388608"));
        Preferences = EnhancedDefaults;
        LoadPreferences();
        QVERIFY(Preferences == ConservativeDefaults);
    }

    void storedTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        const int current = EnhancedDefaults.ReadOnlyColour;
        QTest::newRow("0x hex") << "Read Only Colour"
                                << "0xFF" << 255;
        QTest::newRow("0X hex") << "Read Only Colour"
                                << "0XfF" << 255;
        QTest::newRow("$ hex") << "Read Only Colour"
                               << "$FF" << 255;
        QTest::newRow("system colour") << "Read Only Colour"
                                       << "0x8000000F" << -2147483633;
        QTest::newRow("zero") << "Read Only Colour"
                              << "0" << 0;
        QTest::newRow("signed zero") << "Read Only Colour"
                                     << "-0" << 0;
        QTest::newRow("word") << "Read Only Colour"
                              << "red" << current;
        QTest::newRow("trailing letters") << "Read Only Colour"
                                          << "12abc" << current;
        QTest::newRow("bare 0x") << "Read Only Colour"
                                 << "0x" << current;
        QTest::newRow("empty") << "Read Only Colour"
                               << "" << current;
        QTest::newRow("out of range") << "Read Only Colour"
                                      << "2147483648" << current;
        QTest::newRow("hint outside 0..2 kept") << "Hint State"
                                                << "7" << 7;
        QTest::newRow("flag 5 is true") << "Flat Tool Buttons"
                                        << "5" << 1;
        QTest::newRow("flag 0 is false") << "Flat Tool Buttons"
                                         << "0" << 0;
        QTest::newRow("flag empty keeps") << "Flat Tool Buttons"
                                          << "" << 1;
    }
    void storedTexts() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, expected);
        Store(name, text);
        LoadPreferences();
        const int actual = name == "Hint State"          ? Preferences.HintState
                           : name == "Flat Tool Buttons" ? int(Preferences.FlatToolButtons)
                                                         : Preferences.ReadOnlyColour;
        QCOMPARE(actual, expected);
        // The other values keep what they had.
        QCOMPARE(Preferences.PickListColour, EnhancedDefaults.PickListColour);
    }

    void garbageFileDoesNotStopStartOrLoseOtherValues() {
        const QString file = FileName();
        // The first file in a fresh settings folder: its folder is not there yet.
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[ZEVIRA]\nOther=kept\n\x01\x02 not = an [ini\n[ZEVIRA/Defaults\n=\n");
        }
        LoadPreferences();
        QVERIFY(Preferences == EnhancedDefaults);
        Preferences.HintState = 0;
        SavePreferences();
        Preferences = EnhancedDefaults;
        LoadPreferences();
        const auto settings = OpenSettings();
        QCOMPARE(settings->value("Other").toString(), QString("kept"));
    }

    void unwritableFileIsSurvived() {
        SavePreferences();
        const QString file = FileName();
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
        Preferences = ConservativeDefaults;
        SavePreferences(); // nothing reaches the file, nothing breaks
        Preferences = EnhancedDefaults;
        LoadPreferences();
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        // Root can write anyway; either way the program went on.
        QVERIFY(Preferences == EnhancedDefaults || Preferences == ConservativeDefaults);
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
