/*
 * Carries out the program's printing over one QPrinter that is made on first use. Each job first
 * goes through choosePages, which shows the print dialog and turns the chosen range, copies and
 * collation into a list of sheets. runJob then paints those sheets with a painter callback and an
 * optional progress window, and reports any failure through the prompter. PdfTarget wraps a job
 * that goes into a PDF file, so the named file appears only after success. Page setup and the
 * report font write the user's choices back into the session and mark the scenario changed.
 */
#include "ui/Printing.h"

#include "presenters/FolderModel.h"
#include "presenters/PlannerSession.h"
#include "render/GraphPage.h"
#include "render/ReportPagePainter.h"
#include "render/SchedulePagePainter.h"
#include "reports/PageGeometry.h"
#include "reports/ResultsSchedulePages.h"
#include "ui/MainWindow.h"
#include "ui/PrintDialogs.h"
#include "ui/PrintProgress.h"

#include <QFontDialog>
#include <QPageLayout>
#include <QPrinter>
#include <cmath>
#include <filesystem>

namespace azodiva {

namespace {

// Orientation code 2 means landscape; any other value prints portrait.
QPageLayout::Orientation orientationOf(const PrintSetup& setup) {
    return setup.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

/// A job printed into a PDF file writes a file beside it, which takes the file's name only
/// when the job completed.
class PdfTarget {
public:
    // Only a PDF job with a file name is redirected: it writes to that name plus ".part", and the
    // name is kept for finish. For other jobs m_target stays empty, and finish does nothing but
    // return true.
    explicit PdfTarget(QPrinter& printer) : m_printer(printer) {
        if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
            return;
        m_target = printer.outputFileName();
        printer.setOutputFileName(m_target + ".part");
    }
    /// Puts the file in place, or removes it; false when a completed file could not be moved.
    bool finish(bool completed) {
        if (m_target.isEmpty())
            return true;
        // The printer gets its real file name back, so the next job redirects from it rather than
        // from the .part name.
        m_printer.setOutputFileName(m_target);
        const std::filesystem::path target(m_target.toStdString());
        const std::filesystem::path partial(m_target.toStdString() + ".part");
        std::error_code error;
        // For example, report.pdf prints into report.pdf.part, and on completion the part file is
        // renamed to report.pdf. A failed rename, or an incomplete job, removes the part file;
        // only the failed rename returns false.
        if (completed) {
            std::filesystem::rename(partial, target, error);
            if (!error)
                return true;
        }
        std::filesystem::remove(partial, error);
        return !completed;
    }

private:
    QPrinter& m_printer;
    QString m_target;
};

} // namespace

Printing::Printing(MainWindow& window, PlannerSession& session, PlannerServices services,
                   QColor band)
    : m_window(window), m_session(session), m_services(services), m_band(band),
      m_desktopDialogs(std::make_unique<DesktopPrintDialogs>()), m_dialogs(m_desktopDialogs.get()) {
}

Printing::~Printing() = default;

// Made on first use and then kept, so the printer, paper and margins chosen in one dialog carry
// over to later jobs.
QPrinter& Printing::printer() {
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The pages are drawn from the paper's corner, inside the plan's own margins.
        m_printer->setFullPage(true);
    }
    return *m_printer;
}

// m_owner is a QPointer, so an owner that has been destroyed reads as null and the main window
// takes over.
QWidget* Printing::owner() const {
    return m_owner ? m_owner.data() : &m_window;
}

PrintSettings Printing::settings() const {
    PrintSettings settings;
    const LiveSettings& live = m_session.live();
    settings.options = live.report;
    settings.margins = live.print.margins;
    settings.band = m_band;
    settings.reportFont = reportFontOf(m_session.scenario().reportFont);
    settings.titles = printTitles(m_session.scenario().titles, m_session.document().fileName,
                                  m_services.clock.now());
    return settings;
}

bool Printing::printReportPages(const ReportPrint& print) {
    const PrintSettings pageSettings = settings();
    const ReportPagePainter pages(pageSettings, m_session.workDir(), print);
    return printJob("Printing Schedule", print.pageCount, [&](QPainter& painter, int page) {
        return pages.paint(painter, page, print.pageCount);
    });
}

bool Printing::printResults() {
    m_window.selectFolder(ResultsTab);
    RunController& runs = m_session.runs();
    // When the print copy cannot be run, buildSchedulePages is skipped, and the page count of 0
    // leads to the error.
    const int pages =
        runs.runPrintCopy() ? buildSchedulePages(m_session.workDir(), m_services.prompter) : 0;
    bool printed = false;
    if (pages < 1) {
        m_services.prompter.error("Cannot print file!", "Print Results");
    } else {
        const PrintSettings pageSettings = settings();
        const SchedulePagePainter schedule(pageSettings, m_session.workDir());
        printed = printJob("Printing Schedule", pages, [&](QPainter& painter, int page) {
            return schedule.paint(painter, page, pages);
        });
    }
    // The print copy's header runs again whether the job printed, failed or never started.
    runs.runPrintHeader();
    return printed;
}

bool Printing::printGraph(const GraphSource& source, PaneView& view) {
    // A graph has one page and no title page, and it prints without the progress window.
    const std::optional<std::vector<int>> order = choosePages("Printing Graph", 1, false);
    if (!order)
        return false;
    const std::array<int, 4> margins = m_session.live().print.margins;
    const bool overview = view.overview;
    const PrintOutcome outcome = runJob(
        *order, 1,
        [&](QPainter& painter, int) {
            paintGraphPage(painter, source, view, margins);
            return true;
        },
        false);
    // overview is read before the job, so the Summary folder is selected afterwards only when the
    // view was an overview at the start.
    if (overview)
        m_window.selectFolder(SummaryTab);
    return outcome == PrintOutcome::Printed;
}

bool Printing::printFanChart(const FanChart& chart) {
    const std::optional<std::vector<int>> order = choosePages("Printing Fan Chart", 1, false);
    if (!order)
        return false;
    const std::array<int, 4> margins = m_session.live().print.margins;
    return runJob(
               *order, 1,
               [&](QPainter& painter, int) {
                   paintFanChart(painter, graphPageArea(*painter.device(), margins), chart,
                                 graphPrintFont(), PaintTarget::Print);
                   return true;
               },
               false) == PrintOutcome::Printed;
}

bool Printing::printJob(const QString& documentName, int pageCount, const PagePaint& paint) {
    const std::optional<std::vector<int>> order = choosePages(documentName, pageCount, true);
    return order && runJob(*order, pageCount, paint, true) == PrintOutcome::Printed;
}

std::optional<std::vector<int>> Printing::choosePages(const QString& documentName, int pageCount,
                                                      bool titlePage) {
    // Copies and range are reset before every dialog. Collation comes from the last job and
    // orientation from the plan.
    QPrinter& device = printer();
    device.setPageOrientation(orientationOf(m_session.live().print));
    device.setCollateCopies(m_collate);
    device.setCopyCount(1);
    device.setPrintRange(QPrinter::AllPages);
    if (!m_dialogs->choosePrinter(device, pageCount, owner()))
        return std::nullopt;
    // The orientation chosen in the dialog goes back into the live settings: 2 for landscape, 1
    // for portrait.
    m_collate = device.collateCopies();
    m_session.live().print.orientation =
        device.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    // A range names numbered pages; the title page goes with all of them. The copies are
    // printed here, page by page or set by set, so the printer makes one of each sheet.
    int first = titlePage ? 0 : 1;
    int last = pageCount;
    // Example: with 5 pages and a chosen range of 2 to 9, the sheets run from 2 to 5 and the title
    // page is left out. With all pages and a title page, they run from 0 to 5.
    if (device.printRange() == QPrinter::PageRange) {
        first = std::max(1, device.fromPage());
        last = std::min(pageCount, device.toPage());
    }
    // The dialog's copy count goes into the order given to printOrder, and the printer is set back
    // to one copy.
    const int copies = std::max(1, device.copyCount());
    device.setCopyCount(1);
    device.setDocName(documentName);
    return printOrder(first, last, copies, m_collate);
}

PrintOutcome Printing::runJob(const std::vector<int>& order, int pageCount, const PagePaint& paint,
                              bool showProgress) {
    QPrinter& device = printer();
    QWidget* jobOwner = owner();
    // Built before the painter begins, so a PDF job already writes into the .part file.
    PdfTarget file(device);
    std::unique_ptr<PrintProgress> progress;
    if (showProgress) {
        progress = std::make_unique<PrintProgress>(jobOwner);
        m_window.registerDialog(progress.get());
    }
    // The outcome stays DeviceFailed when the painter cannot begin on the printer.
    PrintOutcome outcome = PrintOutcome::DeviceFailed;
    QPainter painter;
    if (painter.begin(&device)) {
        outcome = printPages(
            painter, device, order,
            [&](QPainter& sheet, int page) {
                // The owner waits while a page is drawn; between pages the window lives.
                jobOwner->setEnabled(false);
                const bool drawn = paint(sheet, page);
                jobOwner->setEnabled(true);
                return drawn;
            },
            [&](int, int page) { return !progress || progress->showPage(page, pageCount); });
        // Any outcome but Printed aborts the device job before the painter ends.
        if (outcome != PrintOutcome::Printed)
            device.abort();
        painter.end();
    }
    // A completed PDF whose rename fails is reported as a device failure.
    if (!file.finish(outcome == PrintOutcome::Printed))
        outcome = PrintOutcome::DeviceFailed;
    switch (outcome) {
    case PrintOutcome::PageFailed:
        m_services.prompter.error("Cannot print page!", "Print Error");
        break;
    case PrintOutcome::DeviceFailed:
        m_services.prompter.error("The printer could not print the pages.", "Print Error");
        break;
    // Other outcomes, a printed job among them, show no message.
    default:
        break;
    }
    return outcome;
}

bool Printing::pageSetup() {
    QPrinter& device = printer();
    PrintSetup& setup = m_session.live().print;
    // Plan margins are kept in thousandths of an inch, in left, top, right, bottom order, so 750
    // becomes 0.75 inch.
    const auto inches = [&](int i) { return setup.margins[static_cast<std::size_t>(i)] / 1000.0; };
    device.setPageOrientation(orientationOf(setup));
    device.setPageMargins(QMarginsF(inches(0), inches(1), inches(2), inches(3)), QPageLayout::Inch);
    if (!m_dialogs->pageSetup(device, owner()))
        return false;
    const QPageLayout layout = device.pageLayout();
    const QMarginsF margins = layout.margins(QPageLayout::Inch);
    const auto thousandths = [](double value) {
        return static_cast<int>(std::lround(value * 1000));
    };
    setup.margins = {thousandths(margins.left()), thousandths(margins.top()),
                     thousandths(margins.right()), thousandths(margins.bottom())};
    const QSizeF paper = layout.fullRect(QPageLayout::Point).size();
    // Orientation is read from the paper's shape: a sheet wider than it is tall is stored as 2.
    setup.orientation = paper.height() < paper.width() ? 2 : 1;
    const int dpi = device.resolution();
    // deviceMargins are the margins in printer dots: at 1200 dpi, a margin of 750 gives 900. The
    // 64-bit product keeps dpi times margin from overflowing int.
    for (std::size_t i = 0; i < 4; ++i)
        setup.deviceMargins[i] = static_cast<int>(std::int64_t{dpi} * setup.margins[i] / 1000);
    m_session.scenario().changed = true;
    return true;
}

bool Printing::chooseReportFont() {
    LogFont& stored = m_session.scenario().reportFont;
    bool chosen = false;
    // The dialog starts from the plan's stored font. On cancel the plan is left as it was.
    const QFont font = QFontDialog::getFont(&chosen, reportFontOf(stored), owner(), "Report Font");
    if (!chosen)
        return false;
    storeReportFont(font, stored);
    m_session.scenario().changed = true;
    return true;
}

} // namespace azodiva
