// The widget-test fixture itself: a modal window left open fails its test and is closed, scripts
// answer windows in order (also windows a step opens), and every test starts with settings of
// its own.

#include "MessageScript.h"
#include "WidgetTestFixture.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

class TestFixture : public QObject {
    Q_OBJECT

private slots:
    void init() { TWidgetTestFixture::FreshSettings(); }

    void windowLeftOpenFailsItsTest_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("report");
        QTest::newRow("message box")
            << QStringLiteral("boxLeftOpen")
            << QStringLiteral("\"Left open\" (QMessageBox) says \"Nobody answers this box\"");
        QTest::newRow("dialog") << QStringLiteral("dialogLeftOpen")
                                << QStringLiteral("\"Forgotten dialog\" (QDialog) says \"First "
                                                  "caption | Second caption\"");
    }
    // The child's log, not this test's: a failure in the child is what this test expects.
    void windowLeftOpenFailsItsTest() {
        QFETCH(QString, function);
        QFETCH(QString, report);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZEVIRA_MODAL_WATCHDOG_MS"), QStringLiteral("300"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QStringLiteral(ZEVIRA_LEFT_OPEN), {function, QStringLiteral("runGoesOn")});
        // Far below CTest's ten minutes: the window is closed, not waited for.
        QVERIFY(child.waitForFinished(60000));
        const QString log = QString::fromUtf8(child.readAll());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 1, qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("FAIL!  : TLeftOpen::%1() A modal window was left "
                                             "open for 300 ms: %2; it is closed now")
                                  .arg(function, report)),
                 qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("PASS   : TLeftOpen::runGoesOn()")), qPrintable(log));
    }

    // A script started later (an optional one emplaced after another was declared) may end
    // after it: the chain of scripts stays whole, and the next script is the only one asked.
    void scriptsEndInAnyOrder() {
        TDialogScript *before = TDialogScript::Current();
        {
            std::optional<TDialogScript> later;
            TDialogScript first;
            later.emplace();
            QCOMPARE(TDialogScript::Current(), &*later);
        }
        QCOMPARE(TDialogScript::Current(), before);
        TDialogScript next;
        QCOMPARE(TDialogScript::Current(), &next);
        int answered = 0;
        next.On<QDialog>([&answered](QDialog *dialog) {
            ++answered;
            dialog->accept();
        });
        QDialog dialog;
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(answered, 1);
    }

    // Steps answer in order, a step may open a window that the next step answers, and a window
    // with a step is not reported however long the step keeps it.
    void scriptAnswersInOrder() {
        QStringList seen;
        TMessageScript script;
        script.Answer(mbYes);
        script.On<QInputDialog>([&seen](QInputDialog *query) {
            seen << query->windowTitle();
            QMessageBox inner(QMessageBox::Question, QStringLiteral("Inner"),
                              QStringLiteral("Really?"), QMessageBox::Yes | QMessageBox::No);
            seen << QString::number(inner.exec() == QMessageBox::Yes);
            query->setTextValue(QStringLiteral("typed"));
            query->accept();
        });
        script.On<QMessageBox>([&seen](QMessageBox *box) {
            seen << box->windowTitle();
            QTest::qWait(600);
            box->button(QMessageBox::Yes)->click();
        });
        QInputDialog query;
        query.setWindowTitle(QStringLiteral("Outer"));
        QCOMPARE(query.exec(), int(QDialog::Accepted));
        QCOMPARE(query.textValue(), QStringLiteral("typed"));
        QVERIFY(ConfirmBox(QStringLiteral("Go on?")));
        QCOMPARE(seen, (QStringList{QStringLiteral("Outer"), QStringLiteral("Inner"),
                                    QStringLiteral("1")}));
        QVERIFY(script.Finished());
        QCOMPARE(script.Messages().size(), 1);
    }

    // Nothing a test stores reaches the next one, nor the user's own settings.
    void settingsStartEmptyInAFolderOfTheirOwn() {
        const QString before = TWidgetTestFixture::SettingsFolder();
        QVERIFY(!before.startsWith(QStandardPaths::writableLocation(QStandardPaths::HomeLocation) +
                                   QStringLiteral("/.config")));
        {
            QSettings settings(QStringLiteral("VKM Consultancy"), QStringLiteral("VKMStats"));
            settings.setValue(QStringLiteral("Left"), 1);
            settings.sync();
            QVERIFY(settings.fileName().startsWith(before));
        }
        TWidgetTestFixture::FreshSettings();
        QVERIFY(TWidgetTestFixture::SettingsFolder() != before);
        const QSettings settings(QStringLiteral("VKM Consultancy"), QStringLiteral("VKMStats"));
        QVERIFY(settings.allKeys().isEmpty());
        QVERIFY(QStandardPaths::isTestModeEnabled());
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestFixture)

#include "tst_fixture.moc"
