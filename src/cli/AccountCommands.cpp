/*
 * Registers the "account delete" subcommand, which opens a plan file, finds an account by its
 * name, deletes it through the shared account-deletion rules and writes the changed plan back over
 * the same file. Errors go through a StreamPrompter on the error stream, and every failure path
 * returns status 1 without writing the file.
 */
#include "cli/CommandList.h"
#include "cli/OpenScenario.h"
#include "cli/StreamPrompter.h"
#include "model/AccountDeletion.h"
#include "model/FileIo.h"
#include "model/ScenarioFile.h"

#include <CLI/CLI.hpp>
#include <memory>

namespace azodiva {

namespace {

struct DeleteOptions {
    std::string plan;
    std::string name;
};

/// The Accounts folder's "Delete" on the named account, saved into the plan when it is done.
int deleteNamedAccount(const DeleteOptions& options, CommandContext& context) {
    StreamPrompter prompter(context.err);
    const auto document = openScenario(options.plan, prompter);
    if (!document)
        return 1;
    Scenario& scenario = document->scenario;
    // findAccountByName gives a negative position when no account has that name, so the check
    // below must come before the position is used.
    const int position = findAccountByName(scenario, options.name);
    if (position < 0) {
        prompter.error("The plan has no account named " + options.name + ".", "ACCOUNT ERROR");
        return 1;
    }
    // When deleteAccount refuses, the function returns before replaceFile, so the plan on disk
    // stays as it was.
    if (!deleteAccount(scenario, position, prompter))
        return 1;
    if (!replaceFile(options.plan, scenarioFileBytes(scenario))) {
        prompter.error("Cannot open file!", "FILE ERROR");
        return 1;
    }
    return 0;
}

} // namespace

void addAccountCommands(CLI::App& app, CommandContext& context) {
    auto* account = app.add_subcommand("account", "Change the accounts of a plan");
    account->require_subcommand(1);
    auto* remove = account->add_subcommand(
        "delete", "Delete an account, as the Accounts folder does; refused while events need it");
    // The options live in a shared_ptr held by the callback, so they outlive this function; CLI11
    // fills them during parsing and the callback reads them afterwards.
    auto options = std::make_shared<DeleteOptions>();
    remove->add_option("PLAN", options->plan, "Scenario file (.ret), changed in place")->required();
    remove->add_option("NAME", options->name, "The account's name")->required();
    // The context is captured by reference, so it must outlive the CLI::App that runs this
    // callback.
    remove->callback(
        [&context, options] { context.status = deleteNamedAccount(*options, context); });
}

} // namespace azodiva
