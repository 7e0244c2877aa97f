#pragma once

#include "presenters/PlannerServices.h"
#include "render/FanChartPainter.h"
#include "render/PaintContext.h"
#include "render/PrintJob.h"
#include "render/PrintSettings.h"
#include "reports/ReportPrinter.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace azodiva {

class MainWindow;
class PlannerSession;
class PrintDialogs;
struct PaneView;

/// Everything the window prints, on the program's one printer: report pages, the results
/// schedule and the current graph, each after the desktop's print dialog, and the page setup.
/// Pages print one after the other with a window that shows the page and can abort the job;
/// the window stays responsive between pages, and a job printed into a PDF file leaves the file
/// only when it completed.
class Printing : public ReportPrinter {
public:
    Printing(MainWindow& window, PlannerSession& session, PlannerServices services, QColor band);
    ~Printing() override;

    /// The dialogs to use from now (the desktop's by default).
    void setDialogs(PrintDialogs& dialogs) { m_dialogs = &dialogs; }
    /// The window that owns the dialogs of the next prints (the main window when null).
    void setOwner(QWidget* owner) { m_owner = owner; }

    bool printReportPages(const ReportPrint& print) override;
    /// "Print Results Report": the print copy of the results as the schedule, then the print
    /// copy's header again.
    bool printResults();
    /// The graph on show as one page ("Printing Graph").
    bool printGraph(const GraphSource& source, PaneView& view);
    /// A fan chart as one page ("Printing Fan Chart").
    bool printFanChart(const FanChart& chart);
    /// The page-setup dialog; margins and orientation go into the plan.
    bool pageSetup();
    /// The font dialog for the report font, which goes into the plan.
    bool chooseReportFont();

    /// The settings the pages are drawn with now.
    PrintSettings settings() const;

private:
    QPrinter& printer();
    QWidget* owner() const;
    /// Asks for the printer and prints the title page and pages 1 to `pageCount` as the user
    /// chose, with the progress window.
    bool printJob(const QString& documentName, int pageCount, const PagePaint& paint);
    /// The print dialog for pages 1 to `pageCount`, after the title page 0 when there is one:
    /// the sheets in the order to print them, or nothing when cancelled. Remembers the
    /// collation and the orientation chosen.
    std::optional<std::vector<int>> choosePages(const QString& documentName, int pageCount,
                                                bool titlePage);
    PrintOutcome runJob(const std::vector<int>& order, int pageCount, const PagePaint& paint,
                        bool showProgress);

    MainWindow& m_window;
    PlannerSession& m_session;
    PlannerServices m_services;
    QColor m_band;
    std::unique_ptr<PrintDialogs> m_desktopDialogs;
    PrintDialogs* m_dialogs;
    std::unique_ptr<QPrinter> m_printer;
    QPointer<QWidget> m_owner;
    bool m_collate = false;
};

} // namespace azodiva
