/*
 * Registers "import new" and "import update". The first builds a new plan's accounts from a
 * delimited account report; the second sets the initial amounts in an existing plan. Each
 * conversion runs in a temporary ScratchFolder used as its working directory. TakeAsItStands and
 * ImportAnswers supply the review and answers, so the command runs without interaction; Ok-only
 * messages and errors still go to the error stream. Both paths print skipped source lines and the
 * import's actions to standard output. They return 1 when the import did not complete.
 */
#include "cli/CommandList.h"
#include "cli/OpenScenario.h"
#include "cli/OutputFile.h"
#include "cli/StreamPrompter.h"
#include "model/AccountImport.h"
#include "model/FixedText.h"
#include "model/LiveSettings.h"
#include "presenters/DocumentController.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>
#include <random>

namespace azodiva {

namespace {

struct ImportOptions {
    std::string source;
    std::string plan;
    bool tab = false;
    bool csv = false;
    bool addNew = false;
    bool force = false;
};

/// The kind of file: --tab or --csv, else its extension (".csv" and ".prn" are comma-delimited,
/// anything else tab-delimited, as the planner's file lists pair them).
ImportFormat formatOf(const ImportOptions& options) {
    // An explicit flag overrides the extension; the two flags exclude each other, so at most one
    // is set.
    if (options.tab || options.csv)
        return options.csv ? ImportFormat::Csv : ImportFormat::Tab;
    // The extension is lower-cased before the comparison, so "REPORT.CSV" reads as comma-delimited
    // and a file with no extension reads as tab-delimited.
    std::string extension = std::filesystem::path(options.source).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".csv" || extension == ".prn" ? ImportFormat::Csv : ImportFormat::Tab;
}

/// A private folder for the conversion's working file, removed afterwards, so that the command
/// leaves nothing in the folder it runs in.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device seed;
        // Two random numbers go into the folder name. This overload of create_directory reports
        // failure by throwing filesystem_error.
        m_path = std::filesystem::temp_directory_path() /
                 ("azodiva-import-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directory(m_path);
    }
    ~ScratchFolder() {
        // Removal errors go into an ignored error code, so the destructor never throws.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    WorkingDirectory directory() const { return WorkingDirectory(m_path); }

private:
    std::filesystem::path m_path;
};

/// Takes each imported account as it stands, refusing a name another account has (as
/// "Account Information" does).
class TakeAsItStands : public ImportedAccountReview {
public:
    explicit TakeAsItStands(Prompter& prompter) : m_prompter(prompter) {}
    void review(Scenario& scenario, int position) override {
        const std::string_view name = fieldText(scenario.accountTable.accounts[position].name);
        // On a name clash the account is reported and left without an id from assignAccountId.
        if (findAccountByName(scenario, name, position) >= 0) {
            m_prompter.error("Another account is already named " + std::string(name) + ".",
                             "ACCOUNT NAME ERROR");
            return;
        }
        assignAccountId(scenario, position);
    }

private:
    Prompter& m_prompter;
};

/// Answers every question Yes (continue the update, write the new plan), except "New Account
/// Found", which --add-new answers.
class ImportAnswers : public Prompter {
public:
    ImportAnswers(Prompter& messages, bool addNew) : m_messages(messages), m_addNew(addNew) {}
    Answer ask(const Message& message) override {
        // Messages that offer only an Ok button pass through to the wrapped prompter; any other
        // question is answered here.
        if (message.buttons == MessageButtons::Ok)
            return m_messages.ask(message);
        // For example, "New Account Found" gets No unless --add-new was given; any other caption
        // gets Yes.
        return message.caption != "New Account Found" || m_addNew ? Answer::Yes : Answer::No;
    }

private:
    Prompter& m_messages;
    bool m_addNew;
};

void printResult(const ImportResult& result, std::ostream& out) {
    for (const SkippedSourceLine& line : result.conversion.skipped)
        out << "Skipped line " << line.lineNumber << ": " << line.reason << '\n';
    for (const std::string& action : result.actions)
        out << action << '\n';
}

int importNew(const ImportOptions& options, CommandContext& context) {
    StreamPrompter messages(context.err);
    if (!OutputFile::mayWrite(options.plan, options.force, {options.source}, messages))
        return 1;
    const ScratchFolder scratch;
    const WorkingDirectory work = scratch.directory();
    const ImportFormat format = formatOf(options);
    ImportResult checked;
    // The source is checked before the new plan is made, and its skipped lines are printed even
    // when the check fails.
    if (!checkImportSource(options.source, format, work, messages, checked)) {
        printResult(checked, context.out);
        return 1;
    }
    auto document = std::make_unique<ScenarioDocument>();
    newScenario(document->scenario);
    TakeAsItStands review(messages);
    const ImportResult result =
        importNewAccounts(document->scenario, options.source, format, work, messages, review);
    printResult(result, context.out);
    if (!result.completed)
        return 1;
    LiveSettings live = settingsFrom(document->scenario.preferences);
    NoPrinter printer;
    // Passing true lets every question during the save be answered Yes, since mayWrite has already
    // decided whether PLAN may be replaced.
    ImportAnswers overwrite(messages, true);
    DocumentController file(*document, live, overwrite, printer, work);
    return file.saveScenarioAs(options.plan) ? 0 : 1;
}

int importUpdate(const ImportOptions& options, CommandContext& context) {
    StreamPrompter messages(context.err);
    const auto document = openScenario(options.plan, messages);
    if (!document)
        return 1;
    const ScratchFolder scratch;
    ImportAnswers answers(messages, options.addNew);
    TakeAsItStands review(messages);
    const ImportResult result =
        updateAccounts(document->scenario, options.source, formatOf(options), scratch.directory(),
                       answers, review, AccountOrder{});
    printResult(result, context.out);
    if (!result.completed)
        return 1;
    // The plan is rewritten only after a completed update.
    return saveEditedScenario(*document, messages) ? 0 : 1;
}

void addFormatFlags(CLI::App& command, ImportOptions& options) {
    auto* tab = command.add_flag("--tab", options.tab, "Read FILE as tab-delimited");
    auto* csv = command.add_flag("--csv", options.csv, "Read FILE as comma-delimited");
    // With these flags excluding each other, CLI11 rejects --tab and --csv given together.
    tab->excludes(csv);
}

} // namespace

void addImportCommands(CLI::App& app, CommandContext& context) {
    auto* import = app.add_subcommand(
        "import", "Make or update a plan's accounts from a tab- or comma-delimited account report");
    import->require_subcommand(1);

    // Each subcommand has its own options object, shared with its callback, which runs after
    // parsing has filled it in.
    auto newOptions = std::make_shared<ImportOptions>();
    auto* create = import->add_subcommand(
        "new", "Write a new plan whose accounts are the file's accounts, with the usual defaults");
    create->add_option("FILE", newOptions->source, "Account report (.csv, .prn: comma-delimited)")
        ->required();
    create->add_option("PLAN", newOptions->plan, "Scenario file to write (.ret)")->required();
    addFormatFlags(*create, *newOptions);
    create->add_flag("--force", newOptions->force, "Overwrite PLAN when it exists");
    create->callback([&context, newOptions] { context.status = importNew(*newOptions, context); });

    auto updateOptions = std::make_shared<ImportOptions>();
    auto* update = import->add_subcommand(
        "update", "Set the initial amount of every account the file names (ignoring case)");
    update->add_option("FILE", updateOptions->source, "Account report")->required();
    update->add_option("PLAN", updateOptions->plan, "Scenario file (.ret), changed in place")
        ->required();
    addFormatFlags(*update, *updateOptions);
    // Without --add-new, ImportAnswers answers No to "New Account Found", so only accounts the
    // plan already has are changed.
    update->add_flag("--add-new", updateOptions->addNew,
                     "Add the accounts the plan does not have yet");
    update->callback(
        [&context, updateOptions] { context.status = importUpdate(*updateOptions, context); });
}

} // namespace azodiva
