// The text file viewer: where its controls go on every size, how a file is read, and what the
// user sees for a file that is there, missing, or cannot be read.

#include "MessageScript.h"
#include "VKMTFView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestTFView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void layout_data();
    void layout();
    void formFollowsItsSize();

    void readTextFile_data();
    void readTextFile();

    void showsTheFile();
    void unusableFile_data();
    void unusableFile();

private:
    QString Write(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

void TestTFView::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

QString TestTFView::Write(const QString &name, const QByteArray &bytes) {
    const QString fileName = m_dir.filePath(name);
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return fileName;
}

void TestTFView::layout_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("button");
    QTest::addColumn<QRect>("viewer");
    QTest::addColumn<QRect>("buttonRect");

    QTest::newRow("800 x 600") << QSize(800, 600) << QSize(85, 26) << QRect(5, 5, 790, 559)
                               << QRect(710, 569, 85, 26);
    QTest::newRow("first size") << QSize(639, 458) << QSize(85, 26) << QRect(5, 5, 629, 417)
                                << QRect(549, 427, 85, 26);
    QTest::newRow("other button") << QSize(300, 200) << QSize(100, 30) << QRect(5, 5, 290, 155)
                                  << QRect(195, 165, 100, 30);
}

void TestTFView::layout() {
    QFETCH(QSize, client);
    QFETCH(QSize, button);
    QFETCH(QRect, viewer);
    QFETCH(QRect, buttonRect);

    const TTFViewLayout layout = TFViewLayout(client, button);
    QCOMPARE(layout.Viewer, viewer);
    QCOMPARE(layout.Button, buttonRect);
}

void TestTFView::formFollowsItsSize() {
    TTFViewForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const QSize size : {QSize(800, 600), QSize(500, 300), QSize(1000, 700)}) {
        form.resize(size);
        QTRY_COMPARE(form.size(), size);
        QCOMPARE(form.CloseBtn->geometry(), TFViewLayout(size, QSize(85, 26)).Button);
        QCOMPARE(form.TF->geometry(), TFViewLayout(size, QSize(85, 26)).Viewer);
    }
    QCOMPARE(form.CloseBtn->geometry(), QRect(910, 669, 85, 26));
}

void TestTFView::readTextFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("unix lines") << QByteArray("one\ntwo\n") << QStringLiteral("one\ntwo\n");
    QTest::newRow("dos lines") << QByteArray("one\r\ntwo\r\n") << QStringLiteral("one\ntwo\n");
    QTest::newRow("old mac lines") << QByteArray("one\rtwo") << QStringLiteral("one\ntwo");
    QTest::newRow("utf-8") << QByteArray("Copyright \xC2\xA9 VKM")
                           << QString::fromUtf8("Copyright \xC2\xA9 VKM");
    QTest::newRow("latin-1") << QByteArray("Copyright \xA9 VKM")
                             << QString::fromUtf8("Copyright \xC2\xA9 VKM");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestTFView::readTextFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    const TTextFileContents contents = ReadTextFile(Write(QStringLiteral("read.txt"), bytes));
    QCOMPARE(contents.Status, TTextFileContents::tsRead);
    QCOMPARE(contents.Text, text);
}

void TestTFView::showsTheFile() {
    const QString fileName = Write(QStringLiteral("Readme.Txt"), "First line\nSecond line\n");
    const QString longTitle(300, QLatin1Char('T'));
    struct {
        QString title;
        QString text;
        bool readOnly = false;
        bool fixedPitch = false;
        bool caret = false;
        QSize size;
    } seen;
    TMessageScript script;
    for (const QString &title : {QStringLiteral("README File"), longTitle}) {
        QTimer::singleShot(0, this, [&] {
            auto *form = qobject_cast<TTFViewForm *>(QApplication::activeModalWidget());
            QVERIFY(form);
            seen.title = form->windowTitle();
            seen.text = form->TF->toPlainText();
            seen.readOnly = form->TF->isReadOnly();
            const QFontMetrics metrics(form->TF->font());
            seen.fixedPitch = metrics.horizontalAdvance(QLatin1Char('i')) ==
                              metrics.horizontalAdvance(QLatin1Char('W'));
            seen.caret = form->TF->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard);
            seen.size = form->CloseBtn->size();
            QCOMPARE(form->TF->textCursor().position(), 0);
            QTest::mouseClick(form->CloseBtn, Qt::LeftButton);
        });
        ShowTextFile(fileName, title);
        QCOMPARE(seen.title, title.left(255));
        QCOMPARE(seen.text, QStringLiteral("First line\nSecond line\n"));
        QVERIFY(seen.readOnly);
        QVERIFY(seen.fixedPitch);
        QVERIFY(seen.caret);
        QCOMPARE(seen.size, QSize(85, 26));
    }
    QVERIFY(script.Messages().isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestTFView::unusableFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing") << "Missing.Txt" << false << "File Not Found!";
    QTest::newRow("a folder") << "Folder.Txt" << true
                              << "The file \"%1\" cannot be read: it is a folder, not a file.";
}

void TestTFView::unusableFile() {
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(QString, message);

    const QString fileName = m_dir.filePath(name);
    if (folder)
        QVERIFY(QDir().mkpath(fileName));
    bool windowOpened = false;
    QTimer::singleShot(0, this, [&] {
        if (auto *form = qobject_cast<TTFViewForm *>(QApplication::activeModalWidget())) {
            windowOpened = true;
            form->reject();
        }
    });
    TMessageScript script;
    script.Answer(mbOk);
    ShowTextFile(fileName, QStringLiteral("README File"));
    QVERIFY(script.Finished());
    QCOMPARE(script.Messages().size(), 1);
    QCOMPARE(script.Messages().first().kind, mkWarning);
    QCOMPARE(script.Messages().first().text,
             message.contains(QLatin1String("%1")) ? message.arg(fileName) : message);
    QVERIFY(!windowOpened);
    QCoreApplication::processEvents();
}

QTEST_MAIN(TestTFView)
#include "tst_tfview.moc"
