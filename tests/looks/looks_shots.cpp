// Pictures of every chooser entry as the user sees them, for a person to look at: the graph
// window in both views, the distribution table and the printed answer page, drawn through the
// main window's own commands. It writes PNG files (the page as a PDF, which the script beside it
// turns into a picture) and judges nothing; make_contact_sheets.sh runs it in every condition.
//
//   ZEVIRA_LOOKS_OUT   the folder the pictures go into (made if missing)
//   ZEVIRA_LOOKS_TAG   added to each file's name (the condition, "1x-C-light")
//   ZEVIRA_LOOKS_DARK  "1" paints the windows on a dark palette
//   ZEVIRA_LOOKS_QUESTION  "bound" asks every entry for a bound instead of a probability
//   the language and the number forms follow the locale the run is started in (LANG, LC_ALL).

#include "DarkPalette.h"
#include "PDFGraphForm.h"
#include "PDFMain.h"
#include "PDFPrint.h"
#include "PDFTranslations.h"
#include "StatList.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMReport.h"
#include "VKMSheetQuestion.h"
#include "WidgetTestFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTest>

namespace {

QString OutName(int entry, const char *what, const char *suffix) {
    return QDir(qEnvironmentVariable("ZEVIRA_LOOKS_OUT"))
        .filePath(QStringLiteral("e%1-%2-%3.%4")
                      .arg(entry, 2, 10, QLatin1Char('0'))
                      .arg(QLatin1String(what), qEnvironmentVariable("ZEVIRA_LOOKS_TAG"),
                           QLatin1String(suffix)));
}

void WritePagePdf(const TReport &report, const QString &file) {
    QPdfWriter pdf(file);
    pdf.setResolution(300);
    pdf.setPageSize(QPageSize(report.PageSize, QPageSize::Inch));
    pdf.setPageMargins(QMarginsF());
    QPainter painter(&pdf);
    RenderPage(painter, report.Pages.first(), pdf.resolution());
}

// A typical question of every entry, in the chooser's order: the parameters, the question, its
// range (the button's place in the range group) and its bounds.
struct TLooksCase {
    std::vector<std::pair<const char *, long double>> Fields;
    bool Bound;
    int Range;
    long double A;
    long double B;
    bool FixB = false; // a bound question with two bounds: B is the fixed end
};

const std::vector<TLooksCase> &Cases() {
    static const std::vector<TLooksCase> cases = {
        {{{"Mean", 1.5L}, {"SDev", 2}}, false, rtLeLe, -1, 2.5L},
        {{{"Mean", 100}, {"SDev", 15}}, true, rtLeLe, 0.4L, 100},
        {{{"Mean", 0.3L}, {"SDev", 20}}, false, rtLe, 5, 0},
        {{{"Mean", 4}}, false, rtLtLe, 2, 6},
        {{{"Mean", 5}}, false, rtGt, 2, 0},
        {{{"Mean", 3}}, false, rtLe, 4, 0},
        {{{"Mean", 5}, {"SDev", 10}}, false, rtLtLt, 1, 3},
        {{{"Mean", 0.5L}}, false, rtGe, 3, 0},
        {{{"Mean", 2}, {"SDev", 8}}, false, rtLtLt, 3, 5},
        {{{"Mean", 2.5L}, {"SDev", 2}}, false, rtLe, 4, 0},
        {{{"Mean", 2}, {"SDev", 5}}, false, rtLeLe, 0.1L, 0.4L},
        {{{"Mean", 0.5L}, {"SDev", 0.8L}}, false, rtLe, 2, 0},
        {{{"Mean", 0.2L}}, false, rtLe, 3, 0},
        {{{"Mean", 3}, {"SDev", 0.4L}}, false, rtEq, 4, 0},
        {{{"Mean", 50}, {"SDev", 10}, {"Param3", 8}}, false, rtLe, 2, 0},
    };
    return cases;
}

// The same entries asked for a bound.
const std::vector<TLooksCase> &BoundCases() {
    static const std::vector<TLooksCase> cases = {
        {{{"Mean", 1.5L}, {"SDev", 2}}, true, rtLe, 0.8L, 0},
        {{{"Mean", 100}, {"SDev", 15}}, true, rtGt, 0.05L, 0},
        {{{"Mean", 0.3L}, {"SDev", 20}}, true, rtGe, 0.2L, 0},
        {{{"Mean", 4}}, true, rtLe, 0.9L, 0},
        {{{"Mean", 5}}, true, rtGt, 0.05L, 0},
        {{{"Mean", 3}}, true, rtLe, 0.95L, 0},
        {{{"Mean", 5}, {"SDev", 10}}, true, rtGt, 0.01L, 0},
        {{{"Mean", 0.5L}}, true, rtLeLe, 0.3L, 1},
        {{{"Mean", 2}, {"SDev", 8}}, true, rtLe, 0.25L, 0},
        {{{"Mean", 2.5L}, {"SDev", 2}}, true, rtGt, 0.1L, 0},
        {{{"Mean", 2}, {"SDev", 5}}, true, rtLeLe, 0.3L, 0.5L, true},
        {{{"Mean", 0.5L}, {"SDev", 0.8L}}, true, rtOutLtGt, 0.3L, 1},
        {{{"Mean", 0.2L}}, true, rtLe, 0.5L, 0},
        {{{"Mean", 3}, {"SDev", 0.4L}}, true, rtGe, 0.3L, 0},
        {{{"Mean", 50}, {"SDev", 10}, {"Param3", 8}}, true, rtLeLe, 0.5L, 1},
    };
    return cases;
}

void Enter(TPDFMainForm &main, const char *name, long double value) {
    auto *field = main.findChild<TVKMEdit3 *>(QString::fromLatin1(name));
    QVERIFY2(field, name);
    if (field->EditType() == etInteger || field->EditType() == etPositive)
        field->SetAsInteger(static_cast<int>(value));
    else
        field->SetAsFloat(value);
}

} // namespace

class LooksShots : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallTranslations(QLocale::system());
        QLocale::setDefault(QLocale::system());
        if (qEnvironmentVariable("ZEVIRA_LOOKS_DARK") == QLatin1String("1"))
            QApplication::setPalette(DarkPalette());
        QDir().mkpath(qEnvironmentVariable("ZEVIRA_LOOKS_OUT"));
    }
    void init() { TWidgetTestFixture::FreshSettings(); }

    void everyEntry_data() {
        QTest::addColumn<int>("entry");
        for (int i = 0; i < static_cast<int>(SheetEntries().size()); ++i)
            QTest::addRow("%d", i) << i;
    }
    void everyEntry() {
        QFETCH(int, entry);
        TVKMDataLite dataLite;
        TVKMData data;
        TPDFMainForm main(dataLite, data);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto *chooser = main.findChild<QComboBox *>(QStringLiteral("PDFType"));
        chooser->setCurrentIndex(chooser->findText(EntryCaption(SheetEntries()[entry])));
        const bool bound = qEnvironmentVariable("ZEVIRA_LOOKS_QUESTION") == QLatin1String("bound");
        const TLooksCase &asked = (bound ? BoundCases() : Cases()).at(entry);
        main.findChild<QAbstractButton *>(asked.Bound ? QStringLiteral("BoundQuestion")
                                                      : QStringLiteral("ProbabilityQuestion"))
            ->click();
        main.findChild<QWidget *>(QStringLiteral("PDFRange"))
            ->findChildren<QAbstractButton *>()
            .at(asked.Range)
            ->click();
        if (asked.Bound && NeedsB(static_cast<TRangeType>(asked.Range)))
            main.findChild<QWidget *>(QStringLiteral("FixType"))
                ->findChildren<QAbstractButton *>()
                .at(asked.FixB ? 1 : 0)
                ->click();
        for (const auto &[name, value] : asked.Fields)
            Enter(main, name, value);
        Enter(main, "A", asked.A);
        if (NeedsB(static_cast<TRangeType>(asked.Range)))
            Enter(main, "B", asked.B);
        main.CalcBtnClick();
        main.grab().save(OutName(entry, "main", "png"));

        main.findChild<QAction *>(QStringLiteral("GraphItem"))->trigger();
        auto *graph = main.findChild<TPDFGraphForm *>();
        QVERIFY(graph);
        QVERIFY(QTest::qWaitForWindowExposed(graph));
        graph->grab().save(OutName(entry, "graph", "png"));
        auto *cumulative = graph->findChild<QAction *>(QStringLiteral("CumulativeItem"));
        cumulative->trigger();
        QApplication::processEvents();
        graph->grab().save(OutName(entry, "cumulative", "png"));
        cumulative->trigger();
        graph->close();

        TDialogScript dialogs;
        dialogs.On("TStatListForm", [&](QWidget *window) {
            window->grab().save(OutName(entry, "table", "png"));
            static_cast<TStatListForm *>(window)->OKBtn->click();
        });
        main.findChild<QAction *>(QStringLiteral("DistTableItem"))->trigger();

        TReportCanvas canvas(TPageDescription{});
        canvas.Begin();
        main.rPrintInfo(canvas);
        canvas.Finish();
        WritePagePdf(canvas.TakeReport(), OutName(entry, "page", "pdf"));
    }
};

ZEVIRA_WIDGET_TEST_MAIN(LooksShots)
#include "looks_shots.moc"
