#pragma once

#include "model/LiveSettings.h"
#include "model/Scenario.h"
#include "model/WorkingDirectory.h"

#include <array>
#include <string>
#include <string_view>

namespace azodiva {

inline constexpr std::string_view kSettingsFileName = "ridazav.dat";
inline constexpr std::string_view kPreferencesFileName = "prefinf.dat";
inline constexpr int kRecentFiles = 6;

/// "ridazav.dat": the last scenario, a line of eight numbers and a flag, the recent files.
///   line 1    scenario file name to open at start-up (may be empty)
///   line 2    "%6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %1d"
///   lines 3-8 recent files, most recent first
struct Settings {
    std::string scenarioName;
    /// The first number is the counter that numbers the starting file of a new scenario; the
    /// others are kept as read.
    std::array<float, 8> numbers{0, 10, -10, 0, 0, 10, -10, 0};
    int flag = 0;
    std::array<std::string, kRecentFiles> recentFiles;

    float counter() const { return numbers[0]; }
};

/// Reads the settings file and rewrites it at once; creates it when it does not exist.
/// 1 when the file existed (a scenario name is available), 0 when it was created.
int readSettings(Settings& settings, const WorkingDirectory& workDir);

/// Writes the settings file as the Exit command leaves it: recent entries shorter than two
/// characters are left out.
void writeSettings(const Settings& settings, const WorkingDirectory& workDir);

/// Reads "prefinf.dat" into the Preferences block and takes the window placement and display
/// options from it; the window is kept on screen and folder banding is always on afterwards.
void readPreferences(Scenario& scenario, LiveSettings& live, const WorkingDirectory& workDir);

/// Copies the window placement and display options into the Preferences block and writes it
/// to "prefinf.dat". A file that cannot be written is passed over in silence.
void writePreferences(Scenario& scenario, const LiveSettings& live,
                      const WorkingDirectory& workDir);

/// The main window's size from the preferences: at least 600 wide.
WindowPlacement startingWindow(const LiveSettings& live);

} // namespace azodiva
