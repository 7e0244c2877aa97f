#pragma once

#include <string>
#include <vector>

namespace azodiva {

/// What the planner's command line asks for.
struct StartupSwitches {
    /// "LIGHTER": alternate rows of the lists are drawn in a lighter colour.
    bool lighterBanding = false;
    /// "DARKER": the summary text of the four-graph overview is drawn darker.
    bool darkerSummaryText = false;
    /// "SUMMARY": the run writes the yearly "Summary:" block.
    bool summaryInResults = false;
    /// "--workdir DIR": the folder of the settings and working files; empty for the default.
    std::string workDir;
    /// A scenario file to open at start instead of the last one.
    std::string scenarioFile;
};

/// Reads the arguments after the program name. A switch word counts wherever it appears in an
/// argument, in upper case; the first other argument that is not an option names the scenario.
StartupSwitches parseStartupSwitches(const std::vector<std::string>& arguments);

/// The text that "--version" or "--help" asks for, when either is among the arguments; empty
/// otherwise. The window's program prints it and stops before it needs a display.
std::string informationRequested(const std::vector<std::string>& arguments);

/// A list colour by its channels, 0 to 255 (the graphs' series colours are `Rgb`).
struct BandingRgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

/// The "LIGHTER" banding colour: every channel raised by a third of the smallest headroom
/// below 256, less one.
BandingRgb lighterBanding(BandingRgb colour);

} // namespace azodiva
