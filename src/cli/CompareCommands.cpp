/*
 * Registers the "compare" subcommand. It loads two or more plot files and takes one named series
 * from each into a shared table. It then paints them as one chart into a picture file, and can
 * also write the table as CSV. The CLI11 callback hands the parsed options to compare, which
 * checks both output paths before loading anything, so a refused overwrite costs no loading.
 * `loaded` owns each run while `runs` holds raw pointers into it for compareSeries. The status is
 * 2 for a usage error, 1 for any reported failure and 0 once the picture is written.
 */
#include "cli/CommandList.h"
#include "cli/GuiApplication.h"
#include "cli/OutputFile.h"
#include "cli/PictureFile.h"
#include "cli/PlotFiles.h"
#include "cli/StreamPrompter.h"
#include "render/ComparisonPainter.h"

#include <CLI/CLI.hpp>
#include <QFontDatabase>
#include <filesystem>
#include <memory>

namespace azodiva {

namespace {

// Fixed pixel size of the comparison picture; unlike the graph command, compare takes no --size
// option.
constexpr QSize kComparisonSize{960, 640};

struct CompareOptions {
    std::vector<std::string> plots;
    std::string out;
    std::string series = "Net Worth";
    std::string csv;
    bool force = false;
};

int compare(const CompareOptions& options, CommandContext& context) {
    StreamPrompter prompter(context.err);
    // CLI11 only requires PLOTS to be present, so a single file gets this far and is refused here
    // as a usage error (status 2), printed directly rather than through the prompter.
    if (options.plots.size() < 2) {
        context.err << "compare: give at least two plot files\nRun with --help for usage.\n";
        return 2;
    }
    // Both outputs are checked before any plot file is read; the CSV path is checked only when
    // --csv was given.
    if (!OutputFile::mayWrite(options.out, options.force, {}, prompter) ||
        (!options.csv.empty() && !OutputFile::mayWrite(options.csv, options.force, {}, prompter)))
        return 1;
    std::vector<std::unique_ptr<PlottedRun>> loaded;
    std::vector<const PlottedRun*> runs;
    ComparisonChart chart;
    std::vector<std::string> columns;
    for (const std::string& path : options.plots) {
        loaded.push_back(loadPlottedRun(path, prompter));
        if (!loaded.back())
            return 1;
        runs.push_back(loaded.back().get());
        // The bare file name, without its folders, heads the run's CSV column and is handed to
        // comparisonRunName to name the run on the chart.
        const std::string file = std::filesystem::path(path).filename().string();
        columns.push_back(file);
        chart.runNames.push_back(comparisonRunName(*loaded.back(), file));
    }
    const auto table = compareSeries(runs, options.series);
    // With no table, the message lists the series names all the runs share, so the user can pick a
    // --series that works.
    if (!table) {
        std::string shared;
        for (const std::string& name : sharedSeriesNames(runs))
            shared += "\n  " + name;
        prompter.error("Not every plot file has the series \"" + options.series +
                           "\". The series they share:" + shared,
                       "SERIES ERROR");
        return 1;
    }
    chart.table = *table;
    chart.title = options.series;
    // The CSV is written before the picture, so it is already on disk if painting fails.
    if (!options.csv.empty() &&
        !OutputFile::write(options.csv, comparisonCsv(*table, columns), prompter))
        return 1;
    // The application must exist while writePicture paints, so it is held until compare returns;
    // it is null when the process already has one.
    const auto application = makeGuiApplication();
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const bool written = writePicture(
        options.out, kComparisonSize,
        [&](QPainter& painter, const QRect& pane) {
            paintComparisonChart(painter, pane, chart, font, PaintTarget::Screen);
        },
        prompter);
    return written ? 0 : 1;
}

} // namespace

void addCompareCommands(CLI::App& app, CommandContext& context) {
    auto* command =
        app.add_subcommand("compare", "Draw one series of several plot files on one axis");
    auto options = std::make_shared<CompareOptions>();
    command->add_option("PLOTS", options->plots, "Plot files (.qvp, plotinf01.tmp), two or more")
        ->required();
    command->add_option("--out", options->out, "Picture file (.png or .pdf)")
        ->required()
        ->check(pictureFileValidator());
    command->add_option("--series", options->series, "The series, as the graphs' legend names it")
        ->capture_default_str();
    command->add_option("--csv", options->csv, "Also write the series per age as CSV");
    command->add_flag("--force", options->force, "Replace an existing OUT or CSV file");
    command->callback([&context, options] { context.status = compare(*options, context); });
}

} // namespace azodiva
