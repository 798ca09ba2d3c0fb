/*
 * Turns report pages into print jobs or PDF files, reports the state of printers and jobs, and
 * works out which pages to send in which order. A job runs from BeginJob through PrintPage to
 * EndJob, or to AbortJob. EndJob stores its outcome, and CheckJob then throws the error or gives
 * the job's number for JobStatus and CancelJob. With CUPS a print job is first painted into a
 * temporary PDF, which EndJob hands to the service; without it the painter draws straight on
 * QPrinter. SelectPages and PrintSequence are independent of the device.
 */
#include "VKMPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#ifdef ZEVIRA_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace {

// Leaves the running operation with an exception whose UTF-8 text is a full sentence ready to be
// shown.
[[noreturn]] void Fail(const QString &Message) {
    throw std::runtime_error(Message.toStdString());
}

#ifdef ZEVIRA_HAVE_CUPS

using TIpp = std::unique_ptr<ipp_t, void (*)(ipp_t *)>;

// What the print service answered: the attributes, or the status and its text.
struct TAnswer {
    // Owns the response. Attributes and strings found in it point into its memory, so they must be
    // read while the TAnswer lives.
    TIpp Response{nullptr, ippDelete};
    ipp_status_t Status = IPP_STATUS_OK;
    QString Error;

    // The IPP success codes run up to this one; what lies above is an error. An answer can
    // therefore exist and still not be Ok, as for an unknown printer.
    bool Ok() const { return Response && Status <= IPP_STATUS_OK_EVENTS_COMPLETE; }
    // No answer at all: the service is not running or its socket cannot be reached.
    bool ServiceDown() const { return !Response; }
};

// Sends Request (which it takes over) to the print service that CUPS_SERVER or the client
// configuration names.
TAnswer Ask(ipp_t *Request) {
    // Added here so that the request builders need not do it.
    ippAddString(Request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    TAnswer answer;
    // cupsDoRequest frees the request, so the caller must not touch it afterwards.
    answer.Response.reset(cupsDoRequest(CUPS_HTTP_DEFAULT, Request, "/"));
    // Read straight after the request, because the next CUPS call on this thread may replace it.
    answer.Status = cupsLastError();
    // A missing response must not pass as success, so a good status is replaced by an error here.
    if (!answer.Response && answer.Status <= IPP_STATUS_OK_EVENTS_COMPLETE)
        answer.Status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    if (answer.Status > IPP_STATUS_OK_EVENTS_COMPLETE)
        answer.Error = QString::fromUtf8(cupsLastErrorString());
    return answer;
}

// The URI names the queue, while the connection Ask uses decides which server is asked. The coding
// flag escapes characters a URI cannot hold: a queue named Büro becomes /printers/B%C3%BCro.
ipp_t *PrinterRequest(ipp_op_t Operation, const QString &Printer) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", Printer.toUtf8().constData());
    ipp_t *request = ippNewRequest(Operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    return request;
}

// A job's number is enough to name it to the service; the printer is not needed.
ipp_t *JobRequest(ipp_op_t Operation, int Job) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/jobs/%d", Job);
    ipp_t *request = ippNewRequest(Operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    return request;
}

// Limits the answer to the named attributes. One that is read later but not listed here may be
// missing, and the readers below would then quietly give an empty list or 0.
void Want(ipp_t *Request, std::initializer_list<const char *> Attributes) {
    ippAddStrings(Request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(Attributes.size()), nullptr, Attributes.begin());
}

// Reason keywords that say what happens, not why.
const QStringList Uninformative{
    QStringLiteral("none"),         QStringLiteral("job-completed-successfully"),
    QStringLiteral("job-printing"), QStringLiteral("job-queued"),
    QStringLiteral("job-incoming"), QStringLiteral("processing-to-stop-point")};

// A text attribute's values, the uninformative keywords left out.
QStringList Texts(ipp_t *Response, const char *Name) {
    QStringList texts;
    // IPP_TAG_ZERO accepts whatever value type the service used, since messages come as texts and
    // reasons as keywords.
    ipp_attribute_t *attribute = ippFindAttribute(Response, Name, IPP_TAG_ZERO);
    for (int index = 0; attribute && index < ippGetCount(attribute); ++index) {
        // A value that is not a string gives a null pointer, which becomes an empty text and is
        // dropped below.
        const QString text = QString::fromUtf8(ippGetString(attribute, index, nullptr)).trimmed();
        if (!text.isEmpty() && !Uninformative.contains(text))
            texts.append(text);
    }
    return texts;
}

// Gives 0 for a missing attribute. IPP printer and job states start above 0, so 0 matches none of
// the states compared here.
int Number(ipp_t *Response, const char *Name) {
    ipp_attribute_t *attribute = ippFindAttribute(Response, Name, IPP_TAG_ZERO);
    return attribute ? ippGetInteger(attribute, 0) : 0;
}

// Why a printer or job is in its state: the service's message, else its reason keywords; empty
// when it gives neither.
QString Reason(ipp_t *Response, const char *Message, const char *Reasons) {
    // Keywords serve as a fallback and are not mixed with the message. Several values are joined,
    // as in "media-empty, door-open".
    QStringList reason = Texts(Response, Message);
    if (reason.isEmpty())
        reason = Texts(Response, Reasons);
    return reason.join(QStringLiteral(", "));
}

QString OrNoReason(const QString &Reason) {
    return Reason.isEmpty() ? QCoreApplication::translate("TPrinterDevice", "no reason given")
                            : Reason;
}

// One printer's answer, already read out. When Answer is not Ok the other fields keep these
// defaults, so a caller that must tell "refuses jobs" from "could not be asked" checks Answer
// first.
struct TPrinterState {
    TAnswer Answer;
    bool Accepting = false;
    int State = 0;
    QString Reason;
    bool Duplex = false;
};

// Makes one request to the service per call, with nothing kept between calls; the result is as
// fresh as the moment it was asked.
TPrinterState AskPrinter(const QString &Printer) {
    ipp_t *request = PrinterRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, Printer);
    Want(request, {"printer-is-accepting-jobs", "printer-state", "printer-state-message",
                   "printer-state-reasons", "sides-supported"});
    TPrinterState state;
    state.Answer = Ask(request);
    if (state.Answer.Ok()) {
        ipp_t *response = state.Answer.Response.get();
        ipp_attribute_t *accepting =
            ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
        // A printer that does not say whether it accepts jobs counts as not accepting.
        state.Accepting = accepting && ippGetBoolean(accepting, 0);
        state.State = Number(response, "printer-state");
        state.Reason = Reason(response, "printer-state-message", "printer-state-reasons");
        ipp_attribute_t *sides = ippFindAttribute(response, "sides-supported", IPP_TAG_KEYWORD);
        // Two-sided printing over the long edge stands for duplex as a whole; the short edge is
        // not asked about.
        state.Duplex = sides && ippContainsString(sides, "two-sided-long-edge");
    }
    return state;
}

// The refusal of a printer the service could not describe.
QString Unreachable(const QString &Printer, const TAnswer &Answer) {
    // The missing answer is tested first, because Ask gives it an error status too and it would
    // otherwise be blamed on the printer.
    if (Answer.ServiceDown())
        return PrintServiceDownText();
    if (Answer.Status == IPP_STATUS_ERROR_NOT_FOUND)
        return QCoreApplication::translate("TPrinterDevice",
                                           "The printer %1 is no longer installed: choose another.")
            .arg(Printer);
    return QCoreApplication::translate("TPrinterDevice",
                                       "The printer %1 cannot be reached: %2. Choose another.")
        .arg(Printer, Answer.Error);
}

#endif

} // namespace

QString PrinterStateText(const TPrinterStatus &Status) {
    switch (Status.State) {
    case TPrinterStatus::psReady:
        return QCoreApplication::translate("TPrinterDevice", "Ready");
    case TPrinterStatus::psPrinting:
        return QCoreApplication::translate("TPrinterDevice", "Printing");
    // Stopped is worded below the switch, where the reason joins it when there is one: "Stopped:
    // media-empty".
    case TPrinterStatus::psStopped:
        break;
    }
    return Status.Reason.isEmpty()
               ? QCoreApplication::translate("TPrinterDevice", "Stopped")
               : QCoreApplication::translate("TPrinterDevice", "Stopped: %1").arg(Status.Reason);
}

QString PrintServiceDownText() {
    return QCoreApplication::translate(
        "TPrinterDevice",
        "The print service is not running or cannot be reached: start it and try again.");
}

QString PrinterStateLine(const TPrinterDevice &Device, const QString &Printer) {
    // The service is asked before the printer name is looked at, so that an empty name caused by a
    // dead service is not reported as having no printers.
    if (!Device.ServiceReachable())
        return PrintServiceDownText();
    if (Printer.isEmpty())
        return QCoreApplication::translate("TPrinterDevice", "No printers installed!");
    // A refusal outranks the state, since an idle printer may still refuse jobs.
    if (const QString refusal = Device.Refusal(Printer); !refusal.isEmpty())
        return refusal;
    return PrinterStateText(Device.Status(Printer));
}

TQtPrinterDevice::TQtPrinterDevice() : m_printer(QPrinter::HighResolution) {
    // Full page puts the origin at the sheet's corner instead of at the printable area, so
    // positions count from the paper's edge.
    m_printer.setFullPage(true);
    // The printer's own sheet, whatever QPrinter starts with.
    SelectPrinter(m_printer.printerName());
}

TQtPrinterDevice::~TQtPrinterDevice() = default;

QStringList TQtPrinterDevice::Printers() const {
    return QPrinterInfo::availablePrinterNames();
}

bool TQtPrinterDevice::ServiceReachable() const {
#ifdef ZEVIRA_HAVE_CUPS
    // Any answer proves the service is there, even an error saying that there is no default
    // printer. For that reason ServiceDown is tested and not Ok.
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
    Want(request, {"printer-name"});
    return !Ask(request).ServiceDown();
#else
    return true;
#endif
}

QString TQtPrinterDevice::DeviceName() const {
    return m_printer.printerName();
}

QString TQtPrinterDevice::Port() const {
    // The print system knows a queue by name; its location is the nearest thing to a port.
    const QString location = QPrinterInfo::printerInfo(m_printer.printerName()).location();
    return location.isEmpty() ? QCoreApplication::translate("TPrinterDevice", "local") : location;
}

QString TQtPrinterDevice::Driver() const {
    return QPrinterInfo::printerInfo(m_printer.printerName()).makeAndModel();
}

bool TQtPrinterDevice::Valid() const {
    if (DeviceName().isEmpty())
        return false;
#ifdef ZEVIRA_HAVE_CUPS
    // Asks about the printer itself and does not look at whether it accepts jobs; that is left to
    // Refusal.
    return AskPrinter(DeviceName()).Answer.Ok();
#else
    // QPrinter keeps a printer valid once chosen; the list of installed ones tells when it went.
    return m_printer.isValid() && Printers().contains(DeviceName());
#endif
}

TPageDescription TQtPrinterDevice::Page() const {
    const QPageLayout layout = m_printer.pageLayout();
    // The full rectangle follows the orientation: A4 in landscape is about 11.69 by 8.27 inches.
    const QRectF sheet = layout.fullRect(QPageLayout::Inch);
    QPageLayout inches = layout;
    // minimumMargins answers in the layout's own units, so a copy is switched to inches first.
    // These are the printer's limits, not the margins set on the layout.
    inches.setUnits(QPageLayout::Inch);
    TPageDescription page;
    page.Size = sheet.size();
    page.Unprintable = inches.minimumMargins();
    return page;
}

// Tells why Printer would not take a job now; an empty text means that it would. BeginJob asks it
// before it prepares a print job.
QString TQtPrinterDevice::Refusal(const QString &Printer) const {
    if (Printer.isEmpty())
        return ServiceReachable()
                   ? QCoreApplication::translate("TPrinterDevice",
                                                 "No printer is chosen: choose one with Setup.")
                   : PrintServiceDownText();
#ifdef ZEVIRA_HAVE_CUPS
    const TPrinterState state = AskPrinter(Printer);
    if (!state.Answer.Ok())
        return Unreachable(Printer, state.Answer);
    // Acceptance decides here, not the state. A stopped printer that still accepts jobs is not
    // refused, and the job waits in its queue.
    if (!state.Accepting)
        return QCoreApplication::translate("TPrinterDevice",
                                           "The printer %1 does not accept jobs: %2.")
            .arg(Printer, OrNoReason(state.Reason));
    return QString();
#else
    if (!Printers().contains(Printer))
        return QCoreApplication::translate("TPrinterDevice",
                                           "The printer %1 is no longer installed: choose another.")
            .arg(Printer);
    return QString();
#endif
}

TPrinterStatus TQtPrinterDevice::Status(const QString &Printer) const {
    TPrinterStatus status;
#ifdef ZEVIRA_HAVE_CUPS
    // A printer that could not be asked has state 0 and so comes out as psReady. PrinterStateLine
    // asks Refusal first and does not get here in that case.
    const TPrinterState state = AskPrinter(Printer);
    status.Reason = state.Reason;
    status.State = state.State == IPP_PSTATE_STOPPED      ? TPrinterStatus::psStopped
                   : state.State == IPP_PSTATE_PROCESSING ? TPrinterStatus::psPrinting
                                                          : TPrinterStatus::psReady;
#else
    const QPrinterInfo info = QPrinterInfo::printerInfo(Printer);
    status.State = info.state() == QPrinter::Active  ? TPrinterStatus::psPrinting
                   : info.state() == QPrinter::Error ? TPrinterStatus::psStopped
                                                     : TPrinterStatus::psReady;
#endif
    return status;
}

bool TQtPrinterDevice::SupportsDuplex(const QString &Printer) const {
#ifdef ZEVIRA_HAVE_CUPS
    return AskPrinter(Printer).Duplex;
#else
    const QList<QPrinter::DuplexMode> modes =
        QPrinterInfo::printerInfo(Printer).supportedDuplexModes();
    // Automatic duplex counts too, since BeginJob asks for DuplexAuto.
    return modes.contains(QPrinter::DuplexLongSide) || modes.contains(QPrinter::DuplexAuto);
#endif
}

void TQtPrinterDevice::SelectPrinter(const QString &Printer) {
    // Taken before the printer changes, because setPrinterName may bring the new printer's sheet
    // and orientation with it.
    const QPageLayout layout = m_printer.pageLayout();
    m_printer.setPrinterName(Printer);
    // The list has at least the six common sheets PageSizes falls back on, so first() below has an
    // element.
    const QList<QPageSize> sizes = PageSizes(Printer);
    const QPageSize standard = QPrinterInfo::printerInfo(Printer).defaultPageSize();
    // A sheet the user chose stays when the printer takes it; otherwise the printer's own, or
    // for a printer that names none, the sheet in use when it takes it.
    if (m_paperChosen && sizes.contains(layout.pageSize())) {
        m_printer.setPageSize(layout.pageSize());
    } else {
        // The chosen sheet is given up for good here. Going back to the earlier printer gives that
        // printer's own sheet, not the old choice.
        m_paperChosen = false;
        if (standard.isValid())
            m_printer.setPageSize(standard);
        else if (!sizes.contains(layout.pageSize()))
            m_printer.setPageSize(sizes.first());
        else
            m_printer.setPageSize(layout.pageSize());
    }
    // Put back last, so that the orientation survives the change of printer and sheet.
    m_printer.setPageOrientation(layout.orientation());
}

QList<QPageSize> TQtPrinterDevice::PageSizes(const QString &Printer) const {
    const QPrinterInfo info = QPrinterInfo::printerInfo(Printer);
    QList<QPageSize> sizes = info.supportedPageSizes();
    if (sizes.isEmpty()) {
        // A queue without a driver names no sheets; it prints what it is sent.
        for (const QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::Letter, QPageSize::Legal,
                                               QPageSize::A3, QPageSize::A5, QPageSize::Executive})
            sizes.append(QPageSize(id));
    }
    const QPageSize standard = info.defaultPageSize();
    // The printer's standard sheet goes to the front. SetPaper relies on this place to tell a
    // chosen sheet from the standard one.
    if (standard.isValid() && sizes.contains(standard))
        sizes.move(sizes.indexOf(standard), 0);
    return sizes;
}

QPageSize TQtPrinterDevice::PageSize() const {
    return m_printer.pageLayout().pageSize();
}

QPageLayout::Orientation TQtPrinterDevice::Orientation() const {
    return m_printer.pageLayout().orientation();
}

void TQtPrinterDevice::SetPaper(const QPageSize &Size, QPageLayout::Orientation Orientation) {
    const QList<QPageSize> sizes = PageSizes(DeviceName());
    // Taking the printer's standard sheet does not count as a choice. With A4 as standard, setting
    // A4 leaves the flag false and a later switch to a Letter printer gives Letter; setting A5
    // makes it true, and A5 stays if the next printer takes it.
    m_paperChosen = sizes.isEmpty() || !sizes.first().isEquivalentTo(Size);
    m_printer.setPageSize(Size);
    m_printer.setPageOrientation(Orientation);
}

namespace {

// A PDF with the selected printer's sheet, for an output file or for the print service.
std::unique_ptr<QPrinter> PdfPrinter(const QPageLayout &Layout, const QString &JobName,
                                     const QString &File) {
    auto pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The format is set outright, so a file name without a .pdf ending still produces a PDF.
    pdf->setOutputFormat(QPrinter::PdfFormat);
    pdf->setFullPage(true);
    // The whole layout is taken over, so the PDF has the same sheet and orientation the pages were
    // measured for.
    pdf->setPageLayout(Layout);
    pdf->setDocName(JobName);
    pdf->setCreator(QCoreApplication::applicationName());
    pdf->setOutputFileName(File);
    return pdf;
}

// Why File cannot be written, as the system says when it is opened the way the PDF opens it.
QString UnwritableFileText(const QString &File) {
    const QString shown = QDir::toNativeSeparators(File);
    // Looked up before the probe, because opening the file creates it.
    const bool existed = QFile::exists(File);
    QFile probe(File);
    // Append keeps the contents of an existing file. A file the probe itself created is removed
    // again, so that a failed report leaves no empty one behind.
    if (probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
        probe.close();
        if (!existed)
            probe.remove();
        // The probe succeeded, so the system has no reason to offer and the sentence goes without
        // one.
        return QCoreApplication::translate("TPrinterDevice", "The report cannot be written to %1.")
            .arg(shown);
    }
    return QCoreApplication::translate("TPrinterDevice", "The report cannot be written to %1: %2.")
        .arg(shown, probe.errorString());
}

} // namespace

// Tells whether one copy of the pages is enough. When true, EndJob passes the number of copies to
// the service; when false, the pages have to be sent as often as they are wanted, in the order
// PrintSequence gives.
bool TQtPrinterDevice::MakesCopies(const TJobSettings &Settings) const {
#ifdef ZEVIRA_HAVE_CUPS
    return Settings.OutputFile.isEmpty();
#else
    Q_UNUSED(Settings);
    return false;
#endif
}

// Starts a job in Settings.OutputFile or on the selected printer. Causes it can put in words are
// thrown; false means that painting on the printer could not start and there is no text for it.
bool TQtPrinterDevice::BeginJob(const QString &JobName, const TJobSettings &Settings) {
    m_jobName = JobName;
    // Remembered for the job's messages and for handing it over, whatever printer is selected by
    // then.
    m_jobPrinter = DeviceName();
    m_jobFile = Settings.OutputFile;
    m_jobSettings = Settings;
    // The outcome of an earlier job is dropped, so that CheckJob cannot report it for this one.
    m_jobId = 0;
    m_jobError.clear();
    m_pdf.reset();
    m_spool.reset();
    if (!Settings.OutputFile.isEmpty()) {
        m_pdf = PdfPrinter(m_printer.pageLayout(), JobName, Settings.OutputFile);
    } else {
        if (const QString refusal = Refusal(m_jobPrinter); !refusal.isEmpty())
            Fail(refusal);
#ifdef ZEVIRA_HAVE_CUPS
        // The print service is handed a PDF by the program itself, so that its answer and the
        // job's number come back here.
        m_spool = std::make_unique<QTemporaryDir>();
        if (!m_spool->isValid())
            Fail(QCoreApplication::translate("TPrinterDevice",
                                             "The report for %1 cannot be prepared: %2.")
                     .arg(m_jobPrinter, m_spool->errorString()));
        // From here on m_jobFile is set for print jobs as well, so EndJob looks at m_spool to tell
        // them from a file the user asked for.
        m_jobFile = m_spool->filePath(QStringLiteral("job.pdf"));
        m_pdf = PdfPrinter(m_printer.pageLayout(), JobName, m_jobFile);
#else
        m_printer.setDocName(JobName);
        // QPrinter is told one copy because MakesCopies gives false here and the repeats arrive as
        // pages.
        m_printer.setCopyCount(1);
        m_printer.setDuplex(Settings.Duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
#endif
    }
    m_painter = std::make_unique<QPainter>();
    m_firstPage = true;
    if (!m_painter->begin(&Target())) {
        // The painter goes before the device it was to paint on. With it gone, PrintPage and
        // EndJob do nothing.
        m_painter.reset();
        m_pdf.reset();
        if (!Settings.OutputFile.isEmpty())
            Fail(UnwritableFileText(Settings.OutputFile));
        return false;
    }
    return true;
}

void TQtPrinterDevice::PrintPage(const TReport &Report, int PageIndex) {
    if (!m_painter)
        return;
    QPrinter &target = Target();
    // Beginning the painter has already opened the first page, so a new one is started from the
    // second call on. Otherwise each job would begin with an empty sheet.
    if (!m_firstPage)
        target.newPage();
    m_firstPage = false;
    // A negative index leaves the page blank, though it has been started above, as the back of an
    // odd last page needs. The resolution is the target's own, since a PDF and a printer may
    // differ.
    if (PageIndex >= 0)
        RenderPage(*m_painter, Report.Pages.at(PageIndex), target.resolution());
}

void TQtPrinterDevice::AbortJob() {
    if (m_painter) {
        // A printer of its own (no print service in between) drops what it spooled.
        if (!m_pdf)
            m_printer.abort();
        // Ended before the PDF printer below is destroyed, since a painter must not outlive its
        // device.
        m_painter->end();
        m_painter.reset();
    }
    m_pdf.reset();
    m_spool.reset();
    // The unfinished file is removed after the PDF is closed, as some systems do not delete an
    // open file.
    if (!m_jobSettings.OutputFile.isEmpty())
        QFile::remove(m_jobSettings.OutputFile);
    m_jobId = 0;
    m_jobError.clear();
}

void TQtPrinterDevice::EndJob() {
    if (!m_painter)
        return;
    // Ending the painter finishes the document and tells whether that worked. The PDF printer is
    // released next, so the file is complete and closed before the service reads it.
    const bool written = m_painter->end();
    m_painter.reset();
    m_pdf.reset();
    if (!written) {
        // The error is kept for CheckJob and not thrown here. A temporary file is reported as the
        // printer's failure, because its path would mean nothing to the user.
        m_jobError = m_spool || m_jobFile.isEmpty()
                         ? QCoreApplication::translate("TPrinterDevice",
                                                       "The printer %1 did not take the report.")
                               .arg(m_jobPrinter)
                         : QCoreApplication::translate("TPrinterDevice",
                                                       "The report cannot be written to %1.")
                               .arg(QDir::toNativeSeparators(m_jobFile));
    }
#ifdef ZEVIRA_HAVE_CUPS
    if (written && m_spool) {
        cups_option_t *options = nullptr;
        int count = 0;
        // Portrait sheets turn over the long edge and landscape ones over the short edge, so that
        // both leaf like a book.
        const bool portrait = Orientation() == QPageLayout::Portrait;
        count = cupsAddOption("sides",
                              !m_jobSettings.Duplex ? "one-sided"
                              : portrait            ? "two-sided-long-edge"
                                                    : "two-sided-short-edge",
                              count, &options);
        // A custom sheet has no name the service would know, so no media is asked for.
        if (PageSize().id() != QPageSize::Custom)
            count = cupsAddOption("media", PageSize().key().toUtf8().constData(), count, &options);
        // The service makes the copies from the one copy in the document, each copy on sheets
        // of its own.
        const int copies = qMax(1, m_jobSettings.Copies);
        // A count of 0 or less prints one copy.
        count = cupsAddIntegerOption("copies", copies, count, &options);
        // The order matters from two copies on. For pages 1 and 2 in two copies, collated gives 1
        // 2 1 2 and uncollated 1 1 2 2.
        if (copies > 1)
            count = cupsAddOption("multiple-document-handling",
                                  m_jobSettings.Collate ? "separate-documents-collated-copies"
                                                        : "separate-documents-uncollated-copies",
                                  count, &options);
        // Returns the job's number, or 0 when the service did not take it. The file is sent during
        // the call and need not exist afterwards.
        m_jobId = cupsPrintFile2(CUPS_HTTP_DEFAULT, m_jobPrinter.toUtf8().constData(),
                                 QFile::encodeName(m_jobFile).constData(),
                                 m_jobName.toUtf8().constData(), count, options);
        cupsFreeOptions(count, options);
        if (m_jobId == 0) {
            // Freeing the options makes no request, so this is still the error of the print call.
            const ipp_status_t status = cupsLastError();
            if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
                status == IPP_STATUS_ERROR_INTERNAL)
                m_jobError = PrintServiceDownText();
            else if (status == IPP_STATUS_ERROR_NOT_FOUND)
                m_jobError =
                    QCoreApplication::translate(
                        "TPrinterDevice", "The printer %1 is no longer installed: choose another.")
                        .arg(m_jobPrinter);
            else
                m_jobError = QCoreApplication::translate(
                                 "TPrinterDevice", "The printer %1 did not take the report: %2.")
                                 .arg(m_jobPrinter, QString::fromUtf8(cupsLastErrorString()));
        }
    }
#endif
    // Deletes the temporary folder with its PDF, whether or not the service took the job.
    m_spool.reset();
}

// Hands out the outcome of EndJob once: the error is thrown, or the number returned, and both are
// cleared. A result of 0 means that there is no job to follow, as for an output file.
int TQtPrinterDevice::CheckJob() {
    if (const QString error = std::exchange(m_jobError, QString()); !error.isEmpty())
        Fail(error);
    return std::exchange(m_jobId, 0);
}

TJobStatus TQtPrinterDevice::JobStatus(int Job) const {
    TJobStatus status;
#ifdef ZEVIRA_HAVE_CUPS
    ipp_t *request = JobRequest(IPP_OP_GET_JOB_ATTRIBUTES, Job);
    Want(request, {"job-state", "job-state-message", "job-printer-state-message",
                   "job-state-reasons", "job-impressions-completed", "job-printer-uri"});
    const TAnswer answer = Ask(request);
    if (!answer.Ok()) {
        // Failing to ask says nothing about the job, which may still be printing, so it is unknown
        // and not given up.
        status.State = TJobStatus::jsUnknown;
        status.Reason = answer.ServiceDown() ? PrintServiceDownText() : answer.Error;
        return status;
    }
    ipp_t *response = answer.Response.get();
    // What the printer says comes before what the job says, since it is nearer to the cause, such
    // as an empty tray.
    const QStringList printerSays = Texts(response, "job-printer-state-message");
    status.Reason = printerSays.isEmpty()
                        ? Reason(response, "job-state-message", "job-state-reasons")
                        : printerSays.join(QStringLiteral(", "));
    status.PagesPrinted = Number(response, "job-impressions-completed");
    switch (Number(response, "job-state")) {
    case IPP_JSTATE_COMPLETED:
        status.State = TJobStatus::jsDone;
        break;
    // Cancelled by someone or aborted by the service, the job will not print any more.
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED:
        status.State = TJobStatus::jsGivenUp;
        break;
    case IPP_JSTATE_HELD:
        status.State = TJobStatus::jsHeld;
        break;
    case IPP_JSTATE_STOPPED:
        status.State = TJobStatus::jsStopped;
        break;
    // Takes in pending and processing jobs, and an answer without a state. Such a job may be stuck
    // behind a stopped printer, so the printer is asked as well.
    default: {
        status.State = TJobStatus::jsWaiting;
        // The job's own printer, which need not be the one selected now.
        const QString printerUri = QString::fromUtf8(
            ippGetString(ippFindAttribute(response, "job-printer-uri", IPP_TAG_URI), 0, nullptr));
        // The queue's name is the last part of the URI: /printers/Lab gives Lab.
        const TPrinterState printer = AskPrinter(printerUri.section(QLatin1Char('/'), -1));
        status.PrinterStopped = printer.State == IPP_PSTATE_STOPPED;
        status.PrinterReason = printer.Reason;
        break;
    }
    }
#else
    Q_UNUSED(Job);
    // Without a service to ask, a job counts as done once it has been handed over.
    status.State = TJobStatus::jsDone;
#endif
    return status;
}

// Returns an empty text when the job was cancelled, otherwise the reason it was not.
QString TQtPrinterDevice::CancelJob(int Job) {
#ifdef ZEVIRA_HAVE_CUPS
    // The job number alone names the job, whichever printer it is on, so no printer is given. The
    // last 0 cancels without purging the job from the service's records.
    if (cupsCancelJob2(CUPS_HTTP_DEFAULT, nullptr, Job, 0) == IPP_STATUS_OK)
        return QString();
    return cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE
               ? PrintServiceDownText()
               : QString::fromUtf8(cupsLastErrorString());
#else
    Q_UNUSED(Job);
    return QCoreApplication::translate("TPrinterDevice", "the printer has the report already");
#endif
}

namespace {

// A page number of an item: digits only.
bool ReadPage(const QString &Text, int &Page) {
    bool ok = false;
    // toInt also reads signs, which are ruled out below: in "1--3" the right side is "-3" and must
    // not pass as a page. Letters and numbers too large for an int fail by themselves. 0 is read,
    // and the range limits deal with it.
    Page = Text.trimmed().toInt(&ok);
    return ok && !Text.trimmed().startsWith(QLatin1Char('+')) &&
           !Text.trimmed().startsWith(QLatin1Char('-'));
}

// Adds the pages one item of a page selection takes to Pages; false when the item means nothing.
bool TakeItem(const QString &Item, int PageCount, std::set<int> &Pages) {
    // Accepts the ends in either order and clips them to the document: "7-3" in a report of 5
    // pages takes 3, 4 and 5.
    const auto take = [&](int from, int to) {
        for (int page = qMax(1, qMin(from, to)); page <= qMin(PageCount, qMax(from, to)); ++page)
            Pages.insert(page);
    };
    // Upper case makes the words match however they are typed: "even", "Even" and "E" are the
    // same.
    const QString item = Item.trimmed().toUpper();
    int from = 0;
    int to = 0;
    if (item == QLatin1String("ALL") || item == QLatin1String("A")) {
        take(1, PageCount);
    } else if (item == QLatin1String("EVEN") || item == QLatin1String("E")) {
        for (int page = 2; page <= PageCount; page += 2)
            Pages.insert(page);
    } else if (item == QLatin1String("ODD") || item == QLatin1String("O")) {
        for (int page = 1; page <= PageCount; page += 2)
            Pages.insert(page);
    } else if (const int dash = item.indexOf(QLatin1Char('-')); dash >= 0) {
        // Split at the first dash. "-3" takes pages 1 to 3, and "2-" in a report of 5 takes 2 to
        // 5. A lone "-" and "1-2-3" fail all three readings.
        const QString left = item.left(dash).trimmed();
        const QString right = item.mid(dash + 1).trimmed();
        if (left.isEmpty() && ReadPage(right, to))
            take(1, to);
        else if (right.isEmpty() && ReadPage(left, from))
            take(from, PageCount);
        else if (ReadPage(left, from) && ReadPage(right, to))
            take(from, to);
        else
            return false;
    } else if (ReadPage(item, from)) {
        // A page past the end, such as 9 of 5, adds nothing but is still readable, so the item is
        // not reported as wrong.
        take(from, from);
    } else {
        return false;
    }
    return true;
}

} // namespace

// Gives the chosen page numbers, counted from 1, in rising order and without repeats, because they
// are gathered in a set: "5,1-3,2" of 10 pages gives 1, 2, 3, 5. A blank Selection falls back on
// First to Last.
QVector<int> SelectPages(const QString &Selection, int First, int Last, int PageCount) {
    std::set<int> pages;
    if (Selection.trimmed().isEmpty()) {
        for (int page = qMax(1, First); page <= qMin(PageCount, Last); ++page)
            pages.insert(page);
    } else {
        // Unreadable items are passed over without a word; UnreadablePageItem finds the first of
        // them for a message.
        for (const QString &item : Selection.split(QLatin1Char(',')))
            TakeItem(item, PageCount, pages);
    }
    return QVector<int>(pages.begin(), pages.end());
}

// Returns the first item that means nothing, trimmed, or an empty text. Empty items are let
// through, so "1,,3" is accepted.
QString UnreadablePageItem(const QString &Selection) {
    std::set<int> pages;
    // Whether an item can be read does not depend on the report's length, so one page is enough
    // here. The pages collected are thrown away.
    for (const QString &item : Selection.split(QLatin1Char(',')))
        if (!item.trimmed().isEmpty() && !TakeItem(item, 1, pages))
            return item.trimmed();
    return QString();
}

// Lays out the page numbers in the order they are sent, with 0 for a blank side. Pages 1, 2, 3 in
// two copies give 1 2 3 1 2 3 collated and 1 1 2 2 3 3 uncollated. Uncollated and two-sided they
// give 1 2 1 2 3 0 3 0.
QVector<int> PrintSequence(const QVector<int> &Pages, int Copies, bool Collate, bool Duplex) {
    const int copies = qMax(1, Copies);
    // What goes on one sheet: one page, or two-sided the front and the back (a blank one after
    // an odd last page).
    const int side = Duplex ? 2 : 1;
    QVector<int> copy = Pages;
    // Without the blank, page 1 of the second copy would land on the back of page 3. A single copy
    // has nothing after it and needs none.
    if (Duplex && copies > 1 && copy.size() % 2 == 1)
        copy.append(0);
    QVector<int> sequence;
    sequence.reserve(copy.size() * copies);
    if (Collate) {
        for (int round = 0; round < copies; ++round)
            sequence += copy;
    } else {
        // Steps by sheet and not by page, so that front and back stay together when a sheet is
        // repeated.
        for (int sheet = 0; sheet < copy.size(); sheet += side)
            for (int round = 0; round < copies; ++round)
                sequence += copy.mid(sheet, side);
    }
    return sequence;
}
