#include "cli/CommandList.h"
#include "cli/OpenScenario.h"
#include "cli/OutputFile.h"
#include "cli/PlanRun.h"
#include "cli/ReportNames.h"
#include "cli/StreamPrompter.h"
#include "engine/SimulationRun.h"
#include "platform/Clock.h"
#include "platform/ScriptedFileChooser.h"
#include "reports/PageWriter.h"
#include "reports/ResultReports.h"
#include "reports/ResultsExport.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace azodiva {

namespace {

struct ReportOptions {
    std::string kind;
    std::string scenario;
    std::string dir = ".";
    bool print = false;
};

// Runs the plan as a screen run does (no results text, every working file) and builds the
// report's pages from it, as the Reports menu and the viewer's Print button do.
int writeReport(const ReportOptions& options, CommandContext& context) {
    CommandPrompter prompter(context.err, false);
    const auto document = openScenario(options.scenario, prompter);
    if (!document)
        return 1;
    const WorkingDirectory dir{std::filesystem::path(options.dir)};
    CommandRun command(document->scenario, prompter, dir, document->fileName);
    if (command.run.runSimulation(RunMode::Screen) != RunOutcome::Completed)
        return 1;

    const PageVariant variant = options.print ? PageVariant::Print : PageVariant::Screen;
    // A first page that cannot be written fails silently for some reports: an older page of
    // that name must not pass for it.
    const std::filesystem::path firstPage = dir.file(pageFileName(variant, 1));
    std::error_code ignored;
    std::filesystem::remove(firstPage, ignored);
    const ReportSources sources{command.run.results().tables(), document->scenario, dir, prompter};
    const int pages = buildResultReport(sources, kReportNames.at(options.kind), variant);
    if (prompter.errors() != 0)
        return 1;
    // No page is a report with nothing to show (no account, no event in its direction).
    if (pages > 0 && !std::filesystem::exists(firstPage, ignored)) {
        context.err << "FILE OPEN ERROR: Cannot open " << firstPage.string() << '\n';
        return 1;
    }
    context.out << pages << '\n';
    return 0;
}

struct ExportOptions {
    bool tab = false;
    bool csv = false;
    std::string scenario;
    std::string out;
    bool force = false;
};

// Exports as the Export command does, with OUT as the file chosen; the run writes no working
// files.
int writeExport(const ExportOptions& options, CommandContext& context) {
    CommandPrompter prompter(context.err, options.force);
    if (!OutputFile::mayWrite(options.out, options.force, {options.scenario}, prompter))
        return 1;
    const auto document = openScenario(options.scenario, prompter);
    if (!document)
        return 1;
    CommandRun command(document->scenario, prompter, WorkingDirectory(), document->fileName);
    command.run.outputs().workingFiles = false;
    ScriptedFileChooser chooser(options.out);
    const ExportMode mode = options.tab ? ExportMode::Tab : ExportMode::Comma;
    return exportResults(mode, document->scenario, command.run, chooser, prompter) ? 0 : 1;
}

} // namespace

void addReportCommands(CLI::App& app, CommandContext& context) {
    auto* report = app.add_subcommand("report", "Run a scenario and write a report's page files");
    auto reportOptions = std::make_shared<ReportOptions>();
    std::vector<std::string> kinds;
    for (const auto& entry : kReportNames)
        kinds.push_back(entry.first);
    report->add_option("KIND", reportOptions->kind, "Report")
        ->required()
        ->check(CLI::IsMember(kinds));
    report->add_option("SCENARIO", reportOptions->scenario, "Scenario file (.ret)")->required();
    report->add_flag("--print", reportOptions->print, "The print pages (rpage1, ...)");
    report->add_option("--dir", reportOptions->dir, "Folder of the working and page files")
        ->capture_default_str();
    report->callback(
        [&context, reportOptions] { context.status = writeReport(*reportOptions, context); });

    auto* exportCommand = app.add_subcommand("export", "Write the results export file");
    auto exportOptions = std::make_shared<ExportOptions>();
    auto* form = exportCommand->add_option_group("form", "Tab- or comma-delimited");
    form->add_flag("--tab", exportOptions->tab, "Tab-delimited (.qve)");
    form->add_flag("--csv", exportOptions->csv, "Comma-delimited (.csv)");
    form->require_option(1);
    exportCommand->add_option("SCENARIO", exportOptions->scenario, "Scenario file (.ret)")
        ->required();
    exportCommand->add_option("OUT", exportOptions->out, "Export file")->required();
    exportCommand->add_flag("--force", exportOptions->force, "Overwrite an existing OUT");
    exportCommand->callback(
        [&context, exportOptions] { context.status = writeExport(*exportOptions, context); });
}

} // namespace azodiva
