/*
 * Registers the "graph" subcommand and provides withGraph, the helper other graph commands use.
 * withGraph either loads a plot file as saved or opens a scenario and runs a fresh simulation
 * seeded from the clock. paintChosenGraph then turns the GraphChoice into a PaneView (kind, chart
 * style, all years, optional pie year), makes a GUI application and passes everything to the
 * caller's GraphUse. The graph command's use paints that view into a picture file at the --size
 * given. The status is 2 for usage errors, 1 for reported failures and 0 on success.
 */
#include "cli/CommandList.h"
#include "cli/GraphScene.h"
#include "cli/GuiApplication.h"
#include "cli/OpenScenario.h"
#include "cli/OutputFile.h"
#include "cli/PictureFile.h"
#include "cli/PlotFiles.h"
#include "cli/StreamPrompter.h"
#include "engine/SimulationRun.h"
#include "graphs/InformationLines.h"
#include "graphs/ZoomWindow.h"
#include "platform/Clock.h"
#include "platform/ScriptedFileChooser.h"
#include "render/GraphPainter.h"
#include "text/NumberText.h"

#include <CLI/CLI.hpp>
#include <QFontDatabase>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>

namespace azodiva {

namespace {

// Command-line names of the graph kinds. "summary" shares the net-worth kind and is told apart by
// the overview flag that paintChosenGraph sets.
const std::map<std::string, GraphKind> kGraphNames{
    {"net-worth", GraphKind::NetWorth}, {"incoming-outgoing", GraphKind::IncomingOutgoing},
    {"incoming", GraphKind::Incoming},  {"outgoing", GraphKind::Outgoing},
    {"groups", GraphKind::Groups},      {"accounts", GraphKind::Accounts},
    {"summary", GraphKind::NetWorth},
};
const std::map<std::string, ChartStyle> kStyleNames{
    {"bars", ChartStyle::Bars},
    {"3d", ChartStyle::ThreeDimensionalBars},
    {"lines", ChartStyle::Lines},
};
// Two to five digits per side; the range from kSmallestSide to kLargestSide is enforced separately
// by the --size validator.
const std::regex kSizePattern("([0-9]{2,5})x([0-9]{2,5})");
constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 10000;

struct GraphOptions {
    GraphChoice choice;
    std::string scenario;
    std::string out;
    std::string size = "960x640";
    bool force = false;
};

// A text that does not match gives a default, invalid QSize. For example, "960x640" gives 960 by
// 640, while "960" or "960X640" give an invalid size.
QSize pictureSize(const std::string& text) {
    std::smatch match;
    if (!std::regex_match(text, match, kSizePattern))
        return {};
    return {std::stoi(match[1]), std::stoi(match[2])};
}

/// Picks the year of the pie: false, reported, when the run has no such age.
bool choosePieYear(PaneView& view, const ResultTables& tables, int age, Prompter& prompter) {
    // The record count is clamped to the years array. The last age is derived as first + years -
    // 1, so a first age of 60 with 30 records allows ages 60 to 89.
    const int years = std::clamp(tables.yearCount, 0, kMaxYearRecords);
    const int first = years > 0 ? wholeAge(tables.years[0].age) : 0;
    const int last = years > 0 ? first + years - 1 : 0;
    if (years == 0 || age < first || age > last) {
        prompter.error("The age of the pie must be between " + std::to_string(first) + " and " +
                           std::to_string(last) + ".",
                       "AGE ERROR");
        return false;
    }
    // The selected year is an index counted from the first record. pieSource must take the current
    // kind before graphKind is overwritten with Pie.
    view.state.selectedYear = age - first;
    view.state.pieSource = static_cast<int>(view.state.graphKind);
    view.state.graphKind = GraphKind::Pie;
    return true;
}

/// Sets the chosen graph up over the source and hands it to `use`; the exit status.
int paintChosenGraph(const GraphChoice& choice, const GraphSource& source, Prompter& prompter,
                     const GraphUse& use) {
    PaneView view;
    view.overview = choice.kind == "summary";
    // The KIND and --style validators limit this command's names to keys of these maps, so at()
    // finds them.
    view.state.graphKind = kGraphNames.at(choice.kind);
    setChartStyle(view.state, kStyleNames.at(choice.style));
    showAllYears(view.state, source.tables);
    if (choice.pieAge && !choosePieYear(view, source.tables, *choice.pieAge, prompter))
        return 1;
    // The application is made after the pie check, so a bad age needs no GUI; it lives until use
    // returns.
    const auto application = makeGuiApplication();
    return use(source, view, prompter) ? 0 : 1;
}

std::vector<std::string> graphStyleNames() {
    std::vector<std::string> styles;
    for (const auto& entry : kStyleNames)
        styles.push_back(entry.first);
    return styles;
}

} // namespace

int withGraph(const GraphChoice& choice, const std::string& scenario, CommandContext& context,
              const GraphUse& use) {
    StreamPrompter prompter(context.err);
    // The summary is an overview without a pie, so asking for both is a usage error (status 2).
    if (choice.kind == "summary" && choice.pieAge) {
        context.err << "--pie: the summary has no pie\nRun with --help for usage.\n";
        return 2;
    }
    // A plot file is drawn from its saved tables, scenario and information lines, with no
    // simulation.
    if (isPlotFilePath(scenario)) {
        const auto plotted = loadPlottedRun(scenario, prompter);
        if (!plotted)
            return 1;
        return paintChosenGraph(choice,
                                {plotted->tables(), plotted->scenario(), plotted->information()},
                                prompter, use);
    }
    const auto document = openScenario(scenario, prompter);
    if (!document)
        return 1;
    ScriptedFileChooser chooser;
    SystemClock clock;
    // The seed is the current second, so two runs of the same scenario can differ wherever the
    // simulation draws random numbers.
    RandomGenerator random(static_cast<std::uint32_t>(clock.secondsSinceEpoch()));
    SimulationRun run(document->scenario, random,
                      RunEnvironment{prompter, chooser, clock, WorkingDirectory()});
    // Working files are turned off for this run.
    run.outputs().workingFiles = false;
    // Any outcome other than Completed ends the command with status 1.
    if (run.runSimulation(RunMode::Screen) != RunOutcome::Completed)
        return 1;
    return paintChosenGraph(choice,
                            {run.results().tables(), document->scenario,
                             informationLines(document->scenario, document->fileName, clock.now())},
                            prompter, use);
}

std::vector<std::string> graphKindNames() {
    std::vector<std::string> kinds;
    for (const auto& entry : kGraphNames)
        kinds.push_back(entry.first);
    return kinds;
}

void addGraphChoiceOptions(CLI::App& command, GraphChoice& choice) {
    command.add_option("--style", choice.style, "Chart style")
        ->capture_default_str()
        ->check(CLI::IsMember(graphStyleNames()));
    command.add_option("--pie", choice.pieAge, "The pie of the year of this age");
}

void addGraphCommands(CLI::App& app, CommandContext& context) {
    auto* command = app.add_subcommand("graph", "Run a scenario and paint one of its graphs");
    auto options = std::make_shared<GraphOptions>();
    command->add_option("KIND", options->choice.kind, "Graph")
        ->required()
        ->check(CLI::IsMember(graphKindNames()));
    command
        ->add_option("SCENARIO", options->scenario,
                     "Scenario file (.ret), or a plot file (.qvp, plotinf01.tmp) drawn as saved")
        ->required();
    command->add_option("OUT", options->out, "Picture file (.png or .pdf)")
        ->required()
        ->check(pictureFileValidator());
    command->add_option("--size", options->size, "Picture size in pixels, WxH")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](const std::string& text) {
                // An empty string accepts the text. For example, "50x640" matches the pattern but
                // is refused because 50 is below 100.
                const QSize size = pictureSize(text);
                return size.isValid() && size.width() >= kSmallestSide &&
                               size.height() >= kSmallestSide && size.width() <= kLargestSide &&
                               size.height() <= kLargestSide
                           ? std::string()
                           : "the size must be WxH, each side from " +
                                 std::to_string(kSmallestSide) + " to " +
                                 std::to_string(kLargestSide);
            },
            "WxH"));
    addGraphChoiceOptions(*command, options->choice);
    command->add_flag("--force", options->force, "Replace an existing OUT");
    command->callback([&context, options] {
        {
            StreamPrompter prompter(context.err);
            // The overwrite check comes first, so a refused OUT costs no simulation.
            if (!OutputFile::mayWrite(options->out, options->force, {options->scenario},
                                      prompter)) {
                context.status = 1;
                return;
            }
        }
        context.status = withGraph(
            options->choice, options->scenario, context,
            [&](const GraphSource& source, PaneView& view, Prompter& prompter) {
                const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
                return writePicture(
                    options->out, pictureSize(options->size),
                    [&](QPainter& painter, const QRect& pane) {
                        GraphPainter(painter, source, font, PaintTarget::Screen).paint(pane, view);
                    },
                    prompter);
            });
    });
}

} // namespace azodiva
