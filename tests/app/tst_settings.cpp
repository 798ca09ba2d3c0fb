// The settings store: what lands in the settings file, what is read back, and what bad stored
// texts do.
#include "MessageScript.h"
#include "PDFMain.h"
#include "VKMData.h"
#include "VKMStatOptions.h"
#include "WidgetTestFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

// The keys of group "Defaults" with the texts the enhanced set stores.
const QStringList Names = {"Read Only Colour",
                           "Heading Colour",
                           "Pick List Colour",
                           "Pick List Selection Colour",
                           "Pick List Selection BG Colour",
                           "Hint State",
                           "Flat Tool Buttons"};
const QStringList EnhancedTexts = {"13417909", "8388608", "12639424", "8388608",
                                   "15780518", "2",       "1"};

// The preference stored under Name, as its stored number.
int StoredNumber(const TPreferences &Values, const QString &Name) {
    if (Name == "Read Only Colour")
        return StoredColour(Values.ReadOnlyColour);
    if (Name == "Heading Colour")
        return StoredColour(Values.HeadingColour);
    if (Name == "Pick List Colour")
        return StoredColour(Values.PickListColour);
    if (Name == "Pick List Selection Colour")
        return StoredColour(Values.PickListSelColour);
    if (Name == "Pick List Selection BG Colour")
        return StoredColour(Values.PickListSelBGColour);
    if (Name == "Hint State")
        return Values.HintState;
    if (Name == "Flat Tool Buttons")
        return Values.FlatToolButtons ? 1 : 0;
    qFatal("no preference %s", qPrintable(Name));
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private:
    static void Clear() {
        const auto settings = OpenSettings();
        settings->clear();
        settings->sync();
    }
    static void Store(const QString &name, const QVariant &value) {
        const auto settings = OpenSettings();
        settings->setValue(QStringLiteral("Defaults/") + name, value);
    }
    static QString Stored(const QString &name) {
        return OpenSettings()->value(QStringLiteral("Defaults/") + name).toString();
    }
    static QStringList StoredTexts() {
        QStringList texts;
        for (const QString &name : Names)
            texts << Stored(name);
        return texts;
    }
    static QString FileName() { return OpenSettings()->fileName(); }

private slots:
    void init() {
        TWidgetTestFixture::FreshSettings();
        SetPreferences(EnhancedDefaults);
    }

    void firstStartHasTheEnhancedSetAndSavesIt() {
        LoadPreferences();
        QVERIFY(Preferences == EnhancedDefaults);
        SavePreferences();
        QCOMPARE(StoredTexts(), EnhancedTexts);
        // Nothing else lands in the group.
        const auto settings = OpenSettings();
        settings->beginGroup("Defaults");
        QStringList keys = settings->childKeys();
        QStringList expected = Names;
        keys.sort();
        expected.sort();
        QCOMPARE(keys, expected);
        // Stored as strings, not as numbers of the file format.
        QCOMPARE(settings->value("Hint State").typeId(), QMetaType::QString);
    }

    void conservativeSetRoundTrips() {
        SetPreferences(ConservativeDefaults);
        SavePreferences();
        QCOMPARE(StoredTexts(), QStringList({"-2147483633", "8388608", "-2147483643", "-2147483634",
                                             "-2147483635", "1", "0"}));
        SetPreferences(EnhancedDefaults);
        LoadPreferences();
        QVERIFY(Preferences == ConservativeDefaults);
    }

    // Each value on its own: read from the file into the preferences, written back as it was
    // read, and read again, while every other value keeps its own.
    void everySettingRoundTrips_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("read-only colour") << Names[0] << "255" << 255;
        QTest::newRow("heading colour") << Names[1] << "-2147483640" << int(SystemColour(8));
        QTest::newRow("list colour") << Names[2] << "0" << 0;
        QTest::newRow("selection colour") << Names[3] << "16777215" << 0xFFFFFF;
        QTest::newRow("selection background") << Names[4] << "-2147483624" << int(SystemColour(24));
        QTest::newRow("no tips") << Names[5] << "0" << 0;
        QTest::newRow("unknown tip style") << Names[5] << "9" << 9;
        QTest::newRow("raised buttons") << Names[6] << "0" << 0;
    }
    void everySettingRoundTrips() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, number);
        const int index = Names.indexOf(name);
        QVERIFY(StoredNumber(EnhancedDefaults, name) != number);
        Store(name, text);
        LoadPreferences();
        QCOMPARE(StoredNumber(Preferences, name), number);
        const TPreferences loaded = Preferences;
        QVERIFY(loaded != EnhancedDefaults);

        Clear();
        SavePreferences();
        QStringList expected = EnhancedTexts;
        expected[index] = text;
        QCOMPARE(StoredTexts(), expected);

        SetPreferences(EnhancedDefaults);
        LoadPreferences();
        QVERIFY(Preferences == loaded);
    }

    // A text that is not a number leaves the value it would replace, whichever set that is from.
    void badTextKeepsTheValue_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("word") << "red";
        QTest::newRow("trailing letters") << "12abc";
        QTest::newRow("bare 0x") << "0x";
        QTest::newRow("empty") << "";
        QTest::newRow("out of range") << "2147483648";
        QTest::newRow("fraction") << "1.5";
    }
    void badTextKeepsTheValue() {
        QFETCH(QString, text);
        for (const QString &name : Names)
            Store(name, text);
        for (const TPreferences &start : {EnhancedDefaults, ConservativeDefaults}) {
            SetPreferences(start);
            LoadPreferences();
            QVERIFY(Preferences == start);
        }
    }

    void storedTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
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
        QTest::newRow("hint outside 0..2 kept") << "Hint State"
                                                << "7" << 7;
        QTest::newRow("flag 5 is true") << "Flat Tool Buttons"
                                        << "5" << 1;
        QTest::newRow("flag 0 is false") << "Flat Tool Buttons"
                                         << "0" << 0;
    }
    void storedTexts() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, expected);
        Store(name, text);
        LoadPreferences();
        QCOMPARE(StoredNumber(Preferences, name), expected);
        // The other values keep what they had.
        QCOMPARE(Preferences.PickListColour, EnhancedDefaults.PickListColour);
    }

    // A stored colour is painted as itself or as the desktop's colour it names, and is stored
    // again as it was read.
    void storedColours_data() {
        const QPalette palette = QApplication::palette();
        QTest::addColumn<int>("stored");
        QTest::addColumn<QColor>("painted");
        QTest::addColumn<bool>("scheme");
        QTest::newRow("plain, red in the low byte") << 0x00CCBDB5 << QColor(181, 189, 204) << false;
        QTest::newRow("black") << 0 << QColor(0, 0, 0) << false;
        QTest::newRow("white") << 0x00FFFFFF << QColor(255, 255, 255) << false;
        QTest::newRow("button face")
            << int(SystemColour(15)) << palette.color(QPalette::Button) << true;
        QTest::newRow("window") << int(SystemColour(5)) << palette.color(QPalette::Base) << true;
        QTest::newRow("grey text")
            << int(SystemColour(17)) << palette.color(QPalette::Disabled, QPalette::Text) << true;
        QTest::newRow("desktop, painted as the window")
            << int(SystemColour(1)) << palette.color(QPalette::Window) << true;
    }
    void storedColours() {
        QFETCH(int, stored);
        QFETCH(QColor, painted);
        QFETCH(bool, scheme);
        const TColourChoice colour = ColourFromStored(stored);
        QCOMPARE(colour.IsScheme(), scheme);
        QCOMPARE(colour.Colour(), painted);
        QCOMPARE(ToQColor(stored), painted);
        QCOMPARE(StoredColour(colour), stored);
        // A scheme colour is not the plain colour it happens to look like now.
        QCOMPARE(colour == TColourChoice(painted), !scheme);
    }

    // The read-only colour reaches the typed edit fields created after the preferences change.
    void readOnlyColourReachesNewEditFields() {
        SetPreferences(ConservativeDefaults);
        QCOMPARE(EditReadOnlyColour, SystemColour(15));
        SetPreferences(EnhancedDefaults);
        QCOMPARE(EditReadOnlyColour, DefaultEditReadOnlyColour);
        Store("Read Only Colour", "255");
        LoadPreferences();
        QCOMPARE(EditReadOnlyColour, TColor(255));
    }

    void exactValuesFlag_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("exact");
        QTest::newRow("one") << "1" << true;
        QTest::newRow("zero") << "0" << false;
        // Only a stored 0 is the classic formulas' choice; whatever cannot be read gives the true
        // values, as a first start does.
        QTest::newRow("other number") << "5" << true;
        QTest::newRow("word") << "yes" << true;
        QTest::newRow("empty") << "" << true;
    }
    void exactValuesFlag() {
        QFETCH(QString, text);
        QFETCH(bool, exact);
        QCOMPARE(LoadExactValues(), true);
        Store("Exact Values", text);
        QCOMPARE(LoadExactValues(), exact);
        SaveExactValues(!exact);
        QCOMPARE(Stored("Exact Values"), QString(exact ? "0" : "1"));
        // The mode is not a preference: the default sets do not touch it.
        SetPreferences(ConservativeDefaults);
        SavePreferences();
        QCOMPARE(LoadExactValues(), !exact);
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
        TPreferences noTips = EnhancedDefaults;
        noTips.HintState = hsNone;
        SetPreferences(noTips);
        SavePreferences();
        QCOMPARE(Stored("Hint State"), QString("0"));
        SetPreferences(EnhancedDefaults);
        LoadPreferences();
        QCOMPARE(Preferences.HintState, int(hsNone));
        QCOMPARE(OpenSettings()->value("Other").toString(), QString("kept"));
    }

    // A settings file that cannot be written (here a folder in its place, which not even the
    // superuser can write as a file) loses the values but nothing else: saving says why and the
    // preferences in use stay as they are.
    void unwritableFileIsSurvived() {
        const QString file = FileName();
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file));
        SetPreferences(ConservativeDefaults);
        const std::optional<QString> problem = SavePreferences();
        QVERIFY(problem);
        QVERIFY2(problem->contains(QDir::toNativeSeparators(file)), qPrintable(*problem));
        QVERIFY2(problem->contains(QStringLiteral("a folder of that name is in its place")),
                 qPrintable(*problem));
        QVERIFY(SaveExactValues(true));
        QVERIFY(QFileInfo(file).isDir());
        LoadPreferences();
        QVERIFY(Preferences == ConservativeDefaults);
        QVERIFY(QDir(file).removeRecursively());
        QVERIFY(!SavePreferences());
    }

    // At the end of a run a settings file that takes nothing is told once, with its name and
    // why, and the window still goes: a folder in the file's place, a disk that takes no more
    // (here the process's file size limit, which stops writes as a full disk does).
    void windowSaysSoWhenTheSettingsAreLost_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder in its place") << "folder"
                                             << "a folder of that name is in its place";
        QTest::newRow("full disk") << "full" << QString::fromLocal8Bit(std::strerror(EFBIG));
    }
    void windowSaysSoWhenTheSettingsAreLost() {
        QFETCH(QString, obstacle);
        QFETCH(QString, reason);
        const QString file = FileName();
        TMessageScript script;
        script.Answer(mbOk);
        rlimit was{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &was) == 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        {
            TVKMDataLite dataLite;
            TVKMData data;
            TPDFMainForm form(dataLite, data);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            if (obstacle == QLatin1String("folder")) {
                QFile::remove(file);
                QVERIFY(QDir().mkpath(file));
            } else {
                rlimit tiny = was;
                tiny.rlim_cur = 8;
                QVERIFY(setrlimit(RLIMIT_FSIZE, &tiny) == 0);
            }
            form.close();
        }
        QVERIFY(setrlimit(RLIMIT_FSIZE, &was) == 0);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(script.Messages().size(), 1);
        QCOMPARE(script.Messages().first().kind, mkWarning);
        const QString text = script.Messages().first().text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(file)), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QVERIFY(script.Finished());
        if (QFileInfo(file).isDir())
            QVERIFY(QDir(file).removeRecursively());
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
