/*
 * Reads and writes two small files in the working directory: the text settings file and the binary
 * Preferences block. readSettings parses the text line by line, resets the counter and writes the
 * file straight back. It creates the file when the file cannot be read. readPreferences takes a
 * full-size block into the scenario and the LiveSettings, and writePreferences copies the live
 * state back and writes the block whole.
 */
#include "model/SettingsFile.h"

#include "model/FileIo.h"
#include "model/FixedText.h"
#include "text/FormatText.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace azodiva {

namespace {

// Long enough for any path; a longer line is cut rather than read without end.
constexpr std::size_t kMaxLine = 4096;
// One line for the name, one for the numbers and one for each recent file; the read stops at this
// many bytes.
constexpr std::size_t kMaxSettingsBytes = kMaxLine * (2 + kRecentFiles);

std::string numbersLine(const Settings& settings) {
    const auto& n = settings.numbers;
    // Each number is written with two decimals, so 3.14159 comes back as 3.14 on the next read.
    return formatText("%6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f %1d\n", printable(n[0]),
                      printable(n[1]), printable(n[2]), printable(n[3]), printable(n[4]),
                      printable(n[5]), printable(n[6]), printable(n[7]), settings.flag);
}

void parseNumbers(const std::string& line, Settings& settings) {
    auto& n = settings.numbers;
    // sscanf leaves every field after the first one it cannot read as it was, so a short or empty
    // line keeps the earlier values.
    std::sscanf(line.c_str(), "%f %f %f %f %f %f %f %f %d", &n[0], &n[1], &n[2], &n[3], &n[4],
                &n[5], &n[6], &n[7], &settings.flag);
}

/// A counter of 9 or more (or one that is no counter at all) starts again at 0.
void resetCounter(Settings& settings) {
    float& counter = settings.numbers[0];
    // The negated range test also resets NaN, which fails every comparison.
    if (!(counter >= 0.0f && counter < 9.0f))
        counter = 0.0f;
}

void writeSettingsFile(const Settings& settings, const WorkingDirectory& workDir,
                       std::size_t shortestRecent) {
    std::string text = settings.scenarioName + "\n" + numbersLine(settings);
    // With 0 every entry is written, even an empty one, which keeps the file at eight lines;
    // readSettings passes 0 and writeSettings passes 2.
    for (const std::string& recent : settings.recentFiles)
        if (recent.size() >= shortestRecent)
            text += recent + "\n";
    replaceFile(workDir.file(kSettingsFileName), text, LinkTarget::Replace);
}

bool isOnScreenCoordinate(int value) {
    return value >= 10 && value <= 300;
}

} // namespace

int readSettings(Settings& settings, const WorkingDirectory& workDir) {
    const auto bytes = readFilePrefix(workDir.file(kSettingsFileName), kMaxSettingsBytes);
    // A missing or unreadable file resets the counter, the name and the recent list, then is
    // created with them. The 0 tells the caller there is no scenario to open.
    if (!bytes) {
        settings.numbers[0] = 0;
        settings.scenarioName.clear();
        settings.recentFiles = {};
        writeSettingsFile(settings, workDir, 0);
        return 0;
    }
    std::istringstream in(*bytes);
    auto nextLine = [&in]() {
        std::string line;
        // A missing line reads as empty, so a short file leaves the remaining recent entries
        // empty.
        if (!std::getline(in, line))
            return std::string();
        // Drops the carriage return left by CRLF line ends.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > kMaxLine)
            line.resize(kMaxLine);
        return line;
    };
    settings.scenarioName = nextLine();
    parseNumbers(nextLine(), settings);
    for (std::string& recent : settings.recentFiles)
        recent = nextLine();
    resetCounter(settings);
    writeSettingsFile(settings, workDir, 0);
    return 1;
}

void writeSettings(const Settings& settings, const WorkingDirectory& workDir) {
    writeSettingsFile(settings, workDir, 2);
}

void readPreferences(Scenario& scenario, LiveSettings& live, const WorkingDirectory& workDir) {
    live.report.banding = false;
    live.report.boxing = false;
    live.hideInformationFolder = false;
    live.folderBanding = false;
    setFieldText(scenario.reportFont.faceName, "Lucida");

    const auto bytes = readFilePrefix(workDir.file(kPreferencesFileName), sizeof(Preferences));
    // A short file is not a preferences file; the defaults stand.
    if (bytes && bytes->size() == sizeof(Preferences)) {
        Preferences& prefs = scenario.preferences;
        std::memcpy(&prefs, bytes->data(), sizeof prefs);
        live.window = {prefs.windowLeft, prefs.windowTop, prefs.windowWidth, prefs.windowHeight};
        live.report.columns = prefs.reportColumns != 0;
        live.report.banding = prefs.reportBanding != 0;
        live.report.boxing = prefs.reportBoxing != 0;
        live.hideInformationFolder = prefs.hideInformationFolder != 0;
    }
    // This applies whether or not the file was read, so a left or top outside 10..300 becomes 10.
    if (!isOnScreenCoordinate(live.window.left))
        live.window.left = 10;
    if (!isOnScreenCoordinate(live.window.top))
        live.window.top = 10;
    live.folderBanding = true;
}

void writePreferences(Scenario& scenario, const LiveSettings& live,
                      const WorkingDirectory& workDir) {
    Preferences& prefs = scenario.preferences;
    prefs.windowLeft = live.window.left;
    prefs.windowTop = live.window.top;
    // The absolute value keeps a negative width or height out of the block.
    prefs.windowWidth = std::abs(live.window.width);
    prefs.windowHeight = std::abs(live.window.height);
    prefs.reportColumns = live.report.columns;
    prefs.folderBanding = live.folderBanding;
    prefs.hideInformationFolder = live.hideInformationFolder;
    prefs.reportBoxing = live.report.boxing;
    prefs.reportBanding = live.report.banding;
    replaceFile(workDir.file(kPreferencesFileName),
                {reinterpret_cast<const char*>(&prefs), sizeof prefs}, LinkTarget::Replace);
}

WindowPlacement startingWindow(const LiveSettings& live) {
    WindowPlacement window = live.window;
    // Only the width has a floor; a stored width of 400 opens at 600.
    if (window.width < 600)
        window.width = 600;
    return window;
}

} // namespace azodiva
