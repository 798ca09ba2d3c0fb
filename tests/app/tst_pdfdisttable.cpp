// The Lists menu's distribution table from the main window: the menu item, and the table it
// opens for the distribution and fields on the sheet, read as Calculate reads them.
#include "MessageScript.h"
#include "PDFMain.h"
#include "StatList.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMStatOptions.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <optional>

namespace {

// Looks a child control up by type and object name anywhere below the form. A missing control ends
// the whole test program through qFatal, so callers use the pointer without a check. The form
// keeps ownership.
template <typename T>
T *Find(QWidget &form, const char *name) {
    T *child = form.findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no control %s", name);
    return child;
}

// Types Text into Field and leaves the focus there, as a user who goes to the menu straight away.
void Type(TVKMEdit3 *field, const QString &text) {
    field->setFocus();
    // The first typed key replaces the selected contents. An empty text would type nothing and
    // leave the old value standing, so the caller skips an empty deviation.
    field->selectAll();
    QTest::keyClicks(field, text);
}

// What the table window showed, copied out while it is open so that the checks can run after it
// has closed.
struct TShown {
    QString caption;
    int rows = 0;
    QString cell; // row Row, column 1
};

} // namespace

class TestPDFDistTable : public QObject {
    Q_OBJECT

private:
    TVKMDataLite m_dataLite;
    TVKMData m_data;

private slots:
    void init() {
        TWidgetTestFixture::FreshSettings();
        SetPreferences(EnhancedDefaults);
    }

    void menuItemFollowsTheLists() {
        TPDFMainForm form(m_dataLite, m_data);
        QMenu *lists = nullptr;
        // The menu is found by its title, ampersand included, among all menus below the form.
        for (QMenu *menu : form.findChildren<QMenu *>())
            if (menu->title() == QStringLiteral("&Lists"))
                lists = menu;
        QVERIFY(lists);
        QStringList names;
        for (const QAction *action : lists->actions())
            names.append(action->objectName());
        // The whole list is compared in order, so an added, missing or moved item fails here. It
        // also proves the menu is not empty before its last action is read.
        QCOMPARE(names, QStringList({QStringLiteral("BinomItem"), QStringLiteral("FactItem"),
                                     QStringLiteral("DistTableItem")}));
        QCOMPARE(lists->actions().last()->text(), QStringLiteral("&Distribution Table"));
    }

    void opensTheSheetsDistribution_data() {
        QTest::addColumn<int>("distribution"); // the chooser's index
        QTest::addColumn<QString>("mean");
        QTest::addColumn<QString>("sDev");
        QTest::addColumn<int>("accuracy");
        QTest::addColumn<QString>("caption"); // empty: no window, an error box
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("cell");
        // A binomial with n = 20 has the outcomes 0 to 20, hence 21 rows. Row 1 holds P(X = 1) =
        // 20 * 0.3 * 0.7^19 = 0.00684, shown to 4 places as 0.0068.
        QTest::addRow("binomial") << 2 << "0.3"
                                  << "20" << 4 << "Binomial Distribution Table, n = 20, p = 0.3"
                                  << 21 << 1 << "0.0068";
        QTest::addRow("Poisson") << 3 << "4.5"
                                 << "" << 7 << "Poisson Distribution Table, \u03bc = 4.5" << 28 << 1
                                 << "0.0499905";
        // Row 58 is the middle one of 117 (0 to 116), where the quantile is the mean itself:
        // 100.00 at 2 places.
        QTest::addRow("inverse normal")
            << 1 << "100"
            << "15" << 2 << "Normal Quantile Table, \u03bc = 100, \u03c3 = 15" << 117 << 58
            << "100.00";
        QTest::addRow("normal") << 0 << "0"
                                << "1" << 3 << "Normal Quantile Table, \u03bc = 0, \u03c3 = 1"
                                << 117 << 107 << "2.326";
        QTest::addRow("p outside") << 2 << "1.5"
                                   << "20" << 7 << "" << 0 << 0 << "";
    }
    void opensTheSheetsDistribution() {
        QFETCH(int, distribution);
        QFETCH(QString, mean);
        QFETCH(QString, sDev);
        QFETCH(int, accuracy);
        QFETCH(QString, caption);
        QFETCH(int, rows);
        QFETCH(int, row);
        QFETCH(QString, cell);
        TPDFMainForm form(m_dataLite, m_data);
        form.show();
        QApplication::setActiveWindow(&form);
        // Keyboard focus works only in an active window, so typing has to wait for it.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        Find<QComboBox>(form, "PDFType")->setCurrentIndex(distribution);
        Find<QSpinBox>(form, "Accuracy")->setValue(accuracy);
        if (!sDev.isEmpty())
            Type(Find<TVKMEdit3>(form, "SDev"), sDev);
        // The mean is typed last and keeps the focus while the menu item is triggered, so the
        // table must take a value whose field has not been left yet.
        Type(Find<TVKMEdit3>(form, "Mean"), mean);

        TMessageScript script;
        if (caption.isEmpty())
            script.Answer(mbOk);
        // Stays empty unless the dialog handler runs, which is how the test tells an opened table
        // from a refused one.
        std::optional<TShown> shown;
        TDialogScript dialogs;
        dialogs.On("TStatListForm", [&](QWidget *window) {
            auto *list = static_cast<TStatListForm *>(window);
            const QAbstractItemModel *model = list->LB->model();
            // The model is read before OK is clicked, while the window and its list surely still
            // exist.
            shown = TShown{list->windowTitle(), model->rowCount(),
                           model->index(row, 1).data().toString()};
            list->OKBtn->click();
        });
        Find<QAction>(form, "DistTableItem")->trigger();

        QVERIFY(script.Finished());
        // The rejected row expects exactly one error box and no table; its row, cell and count
        // columns go unused.
        if (caption.isEmpty()) {
            QVERIFY(!shown);
            QCOMPARE(script.Messages().size(), 1);
            QCOMPARE(script.Messages().first().text, QStringLiteral("p must be in [0, 1]"));
            return;
        }
        QVERIFY(script.Messages().isEmpty());
        QVERIFY(shown);
        QCOMPARE(shown->caption, caption);
        QCOMPARE(shown->rows, rows);
        QCOMPARE(shown->cell, cell);
    }
};

ZEVIRA_WIDGET_TEST_MAIN(TestPDFDistTable)

#include "tst_pdfdisttable.moc"
