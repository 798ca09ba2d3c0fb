#include "VKMPrinter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <algorithm>
#include <set>

TQtPrinterDevice::TQtPrinterDevice() : m_printer(QPrinter::HighResolution) {
    m_printer.setFullPage(true);
}

TQtPrinterDevice::~TQtPrinterDevice() = default;

QStringList TQtPrinterDevice::Printers() const {
    return QPrinterInfo::availablePrinterNames();
}

QString TQtPrinterDevice::DeviceName() const {
    return m_printer.printerName();
}

QString TQtPrinterDevice::Port() const {
    // The print system knows a queue by name; its location is the nearest thing to a port.
    const QString location = QPrinterInfo::printerInfo(m_printer.printerName()).location();
    return location.isEmpty() ? QStringLiteral("local") : location;
}

QString TQtPrinterDevice::Driver() const {
    return QPrinterInfo::printerInfo(m_printer.printerName()).makeAndModel();
}

bool TQtPrinterDevice::Valid() const {
    return m_printer.isValid();
}

TPageDescription TQtPrinterDevice::Page() const {
    const QPageLayout layout = m_printer.pageLayout();
    const QRectF sheet = layout.fullRect(QPageLayout::Inch);
    QPageLayout inches = layout;
    inches.setUnits(QPageLayout::Inch);
    TPageDescription page;
    page.Size = sheet.size();
    page.Unprintable = inches.minimumMargins();
    return page;
}

bool TQtPrinterDevice::SetupDialog(QWidget *Parent) {
    QPrintDialog dialog(&m_printer, Parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The report replays its copies itself.
    m_printer.setCopyCount(1);
    return accepted;
}

bool TQtPrinterDevice::BeginJob(const QString &JobName, bool Duplex, const QString &OutputFile) {
    m_printer.setDocName(JobName);
    m_printer.setCopyCount(1);
    m_printer.setDuplex(Duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    if (OutputFile.isEmpty()) {
        m_printer.setOutputFormat(QPrinter::NativeFormat);
    } else {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(OutputFile);
    }
    m_painter = std::make_unique<QPainter>();
    m_firstPage = true;
    if (!m_painter->begin(&m_printer)) {
        m_painter.reset();
        return false;
    }
    return true;
}

void TQtPrinterDevice::PrintPage(const TReport &Report, int PageIndex) {
    if (!m_painter)
        return;
    if (!m_firstPage)
        m_printer.newPage();
    m_firstPage = false;
    RenderPage(*m_painter, Report.Pages.at(PageIndex), m_printer.resolution());
}

void TQtPrinterDevice::EndJob() {
    if (m_painter)
        m_painter->end();
    m_painter.reset();
    m_printer.setOutputFileName(QString());
}

namespace {

// A page number of an item: digits only.
bool ReadPage(const QString &Text, int &Page) {
    bool ok = false;
    Page = Text.trimmed().toInt(&ok);
    return ok && !Text.trimmed().startsWith(QLatin1Char('+')) &&
           !Text.trimmed().startsWith(QLatin1Char('-'));
}

} // namespace

QVector<int> SelectPages(const QString &Selection, int First, int Last, int PageCount) {
    std::set<int> pages;
    const auto take = [&](int from, int to) {
        for (int page = qMax(1, qMin(from, to)); page <= qMin(PageCount, qMax(from, to)); ++page)
            pages.insert(page);
    };
    if (Selection.trimmed().isEmpty()) {
        if (First <= Last)
            take(First, Last);
    } else {
        for (const QString &raw : Selection.split(QLatin1Char(','))) {
            const QString item = raw.trimmed().toUpper();
            int from = 0;
            int to = 0;
            if (item == QLatin1String("ALL") || item == QLatin1String("A")) {
                take(1, PageCount);
            } else if (item == QLatin1String("EVEN") || item == QLatin1String("E")) {
                for (int page = 2; page <= PageCount; page += 2)
                    pages.insert(page);
            } else if (item == QLatin1String("ODD") || item == QLatin1String("O")) {
                for (int page = 1; page <= PageCount; page += 2)
                    pages.insert(page);
            } else if (const int dash = item.indexOf(QLatin1Char('-')); dash >= 0) {
                const QString left = item.left(dash).trimmed();
                const QString right = item.mid(dash + 1).trimmed();
                if (left.isEmpty() && ReadPage(right, to))
                    take(1, to);
                else if (right.isEmpty() && ReadPage(left, from))
                    take(from, PageCount);
                else if (ReadPage(left, from) && ReadPage(right, to))
                    take(from, to);
            } else if (ReadPage(item, from)) {
                take(from, from);
            }
        }
    }
    return QVector<int>(pages.begin(), pages.end());
}

QVector<int> PrintSequence(const QVector<int> &Pages, int Copies, bool Collate) {
    const int copies = qMax(1, Copies);
    QVector<int> sequence;
    sequence.reserve(Pages.size() * copies);
    if (Collate) {
        for (int copy = 0; copy < copies; ++copy)
            sequence += Pages;
    } else {
        for (const int page : Pages)
            for (int copy = 0; copy < copies; ++copy)
                sequence.append(page);
    }
    return sequence;
}
