// Any bytes as "ridazav.dat" and as "prefinf.dat", read through the real files.
#include "model/SettingsFile.h"
#include "presenters/DocumentController.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

// Created once per process on its first call; the process id in the name keeps parallel fuzzing
// processes from writing each other's files, and every later input reuses the same directory.
const azodiva::WorkingDirectory& fuzzDirectory() {
    static const azodiva::WorkingDirectory dir = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("azodiva-fuzz-settings-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return azodiva::WorkingDirectory(path);
    }();
    return dir;
}

// Truncating keeps no bytes of a longer earlier input behind a shorter one, and binary mode writes
// the bytes unchanged.
void writeFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace

// The same bytes go into both files so one input reaches both readers; the preferences then feed
// the starting window and the starting file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace azodiva;
    const WorkingDirectory& dir = fuzzDirectory();
    writeFile(dir.file(kSettingsFileName), data, size);
    writeFile(dir.file(kPreferencesFileName), data, size);

    Settings settings;
    readSettings(settings, dir);
    auto scenario = std::make_unique<Scenario>();
    LiveSettings live;
    readPreferences(*scenario, live, dir);
    startingWindow(live);

    ScenarioDocument document;
    NoPrinter printer;
    // Answering No to every question lets the controller run through its prompts without waiting
    // on anyone.
    class Silent : public Prompter {
        Answer ask(const Message&) override { return Answer::No; }
    } prompter;
    DocumentController files(document, live, prompter, printer, dir);
    files.createStartingFile(settings.counter());
    return 0;
}
