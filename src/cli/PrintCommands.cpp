/*
 * Adds the "print" command to the CLI11 app, with one subcommand per report name plus "results"
 * and "graph"; exactly one of them must be chosen. Reports and the results schedule go through
 * printFromRun. That path refuses an unsafe OUT, opens the plan, runs it in a temporary working
 * folder, builds the page files there and paints each page into the PDF. The graph path first
 * applies the same OUT check, then hands over to withGraph and prints a single page. Every path
 * stores its exit status in context.status, and success prints the page count on standard output.
 */
#include "cli/CommandList.h"
#include "cli/GraphScene.h"
#include "cli/GuiApplication.h"
#include "cli/OpenScenario.h"
#include "cli/OutputFile.h"
#include "cli/PlanRun.h"
#include "cli/ReportNames.h"
#include "render/GraphPage.h"
#include "render/PdfDocument.h"
#include "render/ReportPagePainter.h"
#include "render/SchedulePagePainter.h"
#include "reports/PageGeometry.h"
#include "reports/ResultReports.h"
#include "reports/ResultsSchedulePages.h"

#include <CLI/CLI.hpp>
#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <memory>

namespace azodiva {

namespace {

// One instance serves every print subcommand, which works because only one subcommand runs per
// command line.
struct PrintOptions {
    std::string scenario;
    std::string out;
    bool alternativeTitles = false;
    bool banding = false;
    bool boxing = false;
    bool columnRules = false;
    bool landscape = false;
    bool force = false;
    GraphChoice graph;
};

/// The page setup the plan was saved with.
std::array<int, 4> planMargins(const Scenario& scenario) {
    // The array must hold all of the plan's report margins, because all of them are copied in.
    std::array<int, 4> margins{};
    std::copy(std::begin(scenario.preferences.reportMargins),
              std::end(scenario.preferences.reportMargins), margins.begin());
    return margins;
}

/// The settings of a print from the command line: the plan's margins, its titles when asked
/// for, and the report options of the flags.
PrintSettings settingsFor(const PrintOptions& options, const ScenarioDocument& document,
                          const Clock& clock) {
    PrintSettings settings;
    settings.options = {options.columnRules, options.boxing, options.banding};
    settings.margins = planMargins(document.scenario);
    settings.reportFont = reportFontOf(document.scenario.reportFont);
    // The titles are copied. Without --alternative-titles, the three useTitle flags are cleared so
    // that the plan's own titles are not used, and the file name and clock.now() passed to
    // printTitles stand instead.
    ReportTitles titles = document.scenario.titles;
    if (!options.alternativeTitles)
        titles.useTitle[0] = titles.useTitle[1] = titles.useTitle[2] = 0;
    settings.titles = printTitles(titles, document.fileName, clock.now());
    return settings;
}

PdfJob pdfJob(const PrintOptions& options, const Scenario& scenario) {
    // Pages are landscape when the flag asks for it or when the plan's saved page orientation is
    // 2.
    return {std::filesystem::path(options.out),
            options.landscape || scenario.preferences.pageOrientation == 2};
}

/// An existing OUT is kept unless the user forces it, and the plan is never printed over.
bool mayWrite(const PrintOptions& options, Prompter& prompter) {
    // The plan is passed as the only input, so OUT may never be the scenario file itself.
    return OutputFile::mayWrite(options.out, options.force, {options.scenario}, prompter);
}

/// Prints the pages 0 to `pages` into OUT and tells how many sheets the file holds.
bool printPdf(const PrintOptions& options, const PdfJob& job, const std::vector<int>& order,
              const PagePaint& paint, Prompter& prompter, std::ostream& out) {
    std::error_code reason;
    // On success the size of the page order is printed, for example "3" for a three-page order.
    // Any outcome other than Printed or PageFailed is reported as a failed write, with io_error
    // when the printer gave no reason.
    switch (printToPdf(job, order, paint, {}, &reason)) {
    case PrintOutcome::Printed:
        out << order.size() << '\n';
        return true;
    case PrintOutcome::PageFailed:
        prompter.error("Cannot print page!", "Print Error");
        return false;
    default:
        OutputFile::reportFailure(
            options.out, reason ? reason : std::make_error_code(std::errc::io_error), prompter);
        return false;
    }
}

/// Runs the plan in a fresh working folder (its page files are the print's own) and prints
/// what `pages` builds there.
int printFromRun(const PrintOptions& options, CommandContext& context, RunMode mode,
                 const std::function<int(const ScenarioDocument&, CommandRun&,
                                         const WorkingDirectory&, Prompter&)>& build,
                 const std::function<PagePaint(const PrintSettings&, const WorkingDirectory&,
                                               int pages)>& painter) {
    // Questions are answered No here because force is false. Errors are counted so that a failure
    // reported during the run still makes the status 1.
    CommandPrompter prompter(context.err, false);
    if (!mayWrite(options, prompter))
        return 1;
    const auto document = openScenario(options.scenario, prompter);
    if (!document)
        return 1;
    // The temporary folder is deleted when `work` leaves scope at return, so the page files
    // survive until painting is done.
    QTemporaryDir work;
    if (!work.isValid()) {
        prompter.error("Cannot make a working folder for the print.", "FILE ERROR");
        return 1;
    }
    const WorkingDirectory dir{std::filesystem::path(work.path().toStdString())};
    CommandRun command(document->scenario, prompter, dir, document->fileName);
    // Any run outcome other than Completed ends the print with status 1.
    if (command.run.runSimulation(mode) != RunOutcome::Completed)
        return 1;
    // The build step returns its page count, and below 1 nothing is printed.
    const int pages = build(*document, command, dir, prompter);
    if (pages < 1)
        return 1;
    // The GUI application is created before painting and kept alive until printing returns.
    const auto application = makeGuiApplication();
    const PrintSettings settings = settingsFor(options, *document, command.clock);
    const bool printed =
        printPdf(options, pdfJob(options, document->scenario), printOrder(0, pages, 1, true),
                 painter(settings, dir, pages), prompter, context.out);
    // A written PDF still gives status 1 when any error was shown on the way.
    return printed && prompter.errors() == 0 ? 0 : 1;
}

int printReport(ReportKind kind, const PrintOptions& options, CommandContext& context) {
    return printFromRun(
        options, context, RunMode::Screen,
        [kind](const ScenarioDocument& document, CommandRun& command, const WorkingDirectory& dir,
               Prompter& prompter) {
            // Reports are built from the run's result tables in the temporary folder.
            const ReportSources sources{command.run.results().tables(), document.scenario, dir,
                                        prompter};
            return buildResultReport(sources, kind, PageVariant::Print);
        },
        [kind](const PrintSettings& settings, const WorkingDirectory& dir, int pages) {
            // The page painter is built once and captured by value, so the PagePaint callable owns
            // it.
            return [painter = ReportPagePainter(settings, dir, {pages, kind, 0, {}}), pages](
                       QPainter& device, int page) { return painter.paint(device, page, pages); };
        });
}

int printResults(const PrintOptions& options, CommandContext& context) {
    return printFromRun(
        options, context, RunMode::Print,
        [](const ScenarioDocument&, CommandRun&, const WorkingDirectory& dir, Prompter& prompter) {
            // The results schedule is built from the page files that the print-mode run left in
            // the folder.
            const int pages = buildSchedulePages(dir, prompter);
            if (pages < 1)
                prompter.error("Cannot print file!", "Print Results");
            return pages;
        },
        [](const PrintSettings& settings, const WorkingDirectory& dir, int pages) {
            return [painter = SchedulePagePainter(settings, dir), pages](
                       QPainter& device, int page) { return painter.paint(device, page, pages); };
        });
}

int printGraph(const PrintOptions& options, CommandContext& context) {
    {
        StreamPrompter prompter(context.err);
        if (!mayWrite(options, prompter))
            return 1;
    }
    return withGraph(options.graph, options.scenario, context,
                     [&](const GraphSource& source, PaneView& view, Prompter& prompter) {
                         const std::array<int, 4> margins = planMargins(source.scenario);
                         const PdfJob job = pdfJob(options, source.scenario);
                         // The painter captures source, view and margins by reference, which holds
                         // because printPdf finishes inside this lambda.
                         const PagePaint paint = [&](QPainter& painter, int) {
                             paintGraphPage(painter, source, view, margins);
                             return true;
                         };
                         // A graph is always printed as the single page {1}.
                         return printPdf(options, job, {1}, paint, prompter, context.out);
                     });
}

void addPrintFlags(CLI::App& command, PrintOptions& options) {
    command.add_option("SCENARIO", options.scenario, "Scenario file (.ret)")->required();
    command.add_option("OUT", options.out, "PDF file")
        ->required()
        ->check(CLI::Validator(
            [](const std::string& path) {
                // The extension test is case-sensitive, so "out.PDF" is refused, unlike the
                // picture validator.
                return std::filesystem::path(path).extension() == ".pdf"
                           ? std::string()
                           : std::string("the printout must be a .pdf file");
            },
            "OUT.pdf"));
    command.add_flag("--alternative-titles", options.alternativeTitles,
                     "The plan's report titles instead of its file name, the date and the time");
    command.add_flag("--banding", options.banding, "Colour banding");
    command.add_flag("--boxing", options.boxing, "Rectangle boxing");
    command.add_flag("--column-rules", options.columnRules, "Column rules");
    command.add_flag("--landscape", options.landscape, "Landscape pages");
    command.add_flag("--force", options.force, "Replace an existing OUT");
}

} // namespace

void addPrintCommands(CLI::App& app, CommandContext& context) {
    auto* print = app.add_subcommand(
        "print", "Run a scenario and print a report, the results or a graph into a PDF file");
    print->require_subcommand(1);
    // Each subcommand registers its own flags, but they all write into this one shared struct.
    auto options = std::make_shared<PrintOptions>();
    for (const auto& [name, kind] : kReportNames) {
        auto* report = print->add_subcommand(name, "The " + reportName(kind));
        addPrintFlags(*report, *options);
        // `kind = kind` copies the structured binding into the lambda, because C++17 lambdas
        // cannot capture structured bindings directly.
        report->callback([&context, options, kind = kind] {
            context.status = printReport(kind, *options, context);
        });
    }
    auto* results = print->add_subcommand("results", "The results schedule");
    addPrintFlags(*results, *options);
    results->callback([&context, options] { context.status = printResults(*options, context); });

    auto* graph = print->add_subcommand("graph", "The current graph's page");
    // GRAPHKIND is added before addPrintFlags adds SCENARIO and OUT, so CLI11 takes it as the
    // first positional argument.
    graph->add_option("GRAPHKIND", options->graph.kind, "Graph")
        ->required()
        ->check(CLI::IsMember(graphKindNames()));
    addPrintFlags(*graph, *options);
    addGraphChoiceOptions(*graph, options->graph);
    graph->callback([&context, options] { context.status = printGraph(*options, context); });
}

} // namespace azodiva
