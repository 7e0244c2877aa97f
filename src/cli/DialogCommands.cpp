#include "calculators/TradeOffFile.h"
#include "cli/CommandList.h"
#include "cli/OpenScenario.h"
#include "cli/ProcessLauncher.h"
#include "cli/StreamPrompter.h"
#include "engine/Rmd.h"
#include "model/FileIo.h"
#include "model/ScenarioFile.h"
#include "platform/Clock.h"
#include "presenters/ScenarioEditing.h"
#include "presenters/dialogs/DialogRegistry.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace azodiva {

namespace {

struct DialogOptions {
    std::string plan;
    std::string title;
    std::optional<int> event;
    std::optional<std::string> account;
    std::optional<int> budget;
    std::optional<int> table;
    bool dryRun = false;
    std::string dir = ".";
    /// The steps in the order given: each is a "--set" or a "--press" and its value.
    std::vector<std::pair<bool, std::string>> steps;
};

/// The dialogs driven by the steps of the command line: the one opened first, then each that a
/// press opens in its place.
class DialogSession {
public:
    DialogSession(std::unique_ptr<DialogPresenter> dialog, DialogEnvironment& environment,
                  CommandContext& context)
        : m_dialog(std::move(dialog)), m_environment(environment), m_context(context),
          m_prompter(context.err) {}

    /// Applies the steps in order; gives whether the last one was an accepted Accept button.
    bool run(const std::vector<std::pair<bool, std::string>>& steps) {
        for (const auto& [isPress, value] : steps) {
            if (m_closed) {
                usage("the dialog has closed before \"" + value + "\"");
                return false;
            }
            if (!(isPress ? press(value) : set(value)))
                return false;
        }
        return m_accepted;
    }

private:
    bool set(const std::string& step) {
        const std::size_t equals = step.find('=');
        if (equals == std::string::npos) {
            usage("--set takes \"LABEL=TEXT\", not \"" + step + "\"");
            return false;
        }
        const DialogForm::SetResult result =
            m_dialog->set(std::string_view(step).substr(0, equals), step.substr(equals + 1));
        if (!result.problem.empty()) {
            usage(result.problem);
            return false;
        }
        return show(m_dialog->leave(result.id));
    }

    bool press(const std::string& label) {
        const DialogButton* button = m_dialog->findButton(label);
        if (!button || !button->enabled) {
            usage(button ? "\"" + label + "\" cannot be pressed in this dialog"
                         : "the dialog has no button \"" + label + "\"");
            return false;
        }
        const ButtonRole role = button->role;
        const DialogOutcome outcome = m_dialog->press(*button);
        if (!show(outcome))
            return false;
        m_closed = outcome.closes;
        m_accepted = outcome.closes && role == ButtonRole::Accept;
        if (!outcome.opens.empty())
            return open(outcome.opens, outcome.opensOn);
        if (m_closed && !m_under.empty()) {
            // A dialog on top of another gives the steps back to it when it closes.
            m_dialog = std::move(m_under.back());
            m_under.pop_back();
            m_closed = false;
            m_accepted = false;
        }
        return true;
    }

    /// The dialog a press opens takes the following steps; one the command line cannot show
    /// ends them, and nothing is saved.
    bool open(const std::string& caption, const DialogTarget& target) {
        if (auto over = m_dialog->openOver(caption)) {
            m_under.push_back(std::move(m_dialog));
            m_dialog = std::move(over);
            m_closed = false;
            m_accepted = false;
            return true;
        }
        CreatedDialog next = plannerDialogs().create(caption, m_environment, target);
        if (next.refusal) {
            showFieldError(m_prompter, *next.refusal);
            m_context.status = 1;
            return false;
        }
        if (!next.presenter) {
            m_context.err << "\"" << caption << "\" cannot be opened here\n";
            m_closed = true;
            m_accepted = false;
            return true;
        }
        m_dialog = std::move(next.presenter);
        m_closed = false;
        m_accepted = false;
        return true;
    }

    /// Prints what the dialog shows after a step; false when the step was refused.
    bool show(const DialogOutcome& outcome) {
        for (const OutputField& output : outcome.outputs)
            m_context.out << output.label << ": " << output.text << '\n';
        for (const std::string& row : outcome.table)
            m_context.out << row << '\n';
        for (const FieldError& message : outcome.messages)
            showFieldError(m_prompter, message);
        if (outcome.refused)
            m_context.status = 1;
        return !outcome.refused;
    }

    void usage(const std::string& problem) {
        m_context.err << problem << '\n';
        m_context.status = 2;
    }

    std::unique_ptr<DialogPresenter> m_dialog;
    /// The dialogs under the one on top, which get the steps back when it closes.
    std::vector<std::unique_ptr<DialogPresenter>> m_under;
    DialogEnvironment& m_environment;
    CommandContext& m_context;
    StreamPrompter m_prompter;
    bool m_closed = false;
    bool m_accepted = false;
};

DialogTarget targetOf(const DialogOptions& o, Scenario& scenario) {
    DialogTarget target;
    // The command line counts from 1, as the folders and menus show them; an event is counted
    // in the Scenario folder's order.
    if (o.event)
        target.event = slotOfPlace(scenario, *o.event);
    target.account = o.account;
    if (o.budget)
        target.budget = *o.budget - 1;
    if (o.table)
        target.table = *o.table - 1;
    return target;
}

void runDialog(const DialogOptions& o, CommandContext& context) {
    StreamPrompter prompter(context.err);
    const std::unique_ptr<ScenarioDocument> document = openScenario(o.plan, prompter);
    if (!document) {
        context.status = 1;
        return;
    }
    const WorkingDirectory workDir(o.dir);
    ProcessLauncher launcher;
    CalculatorMemory calculators;
    calculators.tradeOff = TradeOffAnalysis(loadTradeOffInputs(workDir));
    SystemClock clock;
    LiveSettings live = settingsFrom(document->scenario.preferences);
    DialogEnvironment environment{*document, workDir, launcher, calculators, clock, live};
    CreatedDialog created =
        plannerDialogs().create(o.title, environment, targetOf(o, document->scenario));
    if (created.refusal) {
        showFieldError(prompter, *created.refusal);
        context.status = 1;
        return;
    }
    if (!created.presenter) {
        context.err << created.problem << "; the dialogs are:\n";
        for (const std::string& caption : plannerDialogs().captions())
            context.err << "  " << caption << '\n';
        context.status = 2;
        return;
    }
    DialogSession session(std::move(created.presenter), environment, context);
    if (!session.run(o.steps) || o.dryRun)
        return;
    // The window shows the plan's folders again after an edit, which puts the option events
    // (asset allocation, RMD tables) in step with the options.
    rebuildOptionEvents(document->scenario);
    if (!replaceFile(o.plan, scenarioFileBytes(document->scenario))) {
        prompter.error("Cannot open file!", "FILE ERROR");
        context.status = 1;
    }
}

} // namespace

void addDialogCommands(CLI::App& app, CommandContext& context) {
    auto* command = app.add_subcommand(
        "dialog", "Fill in a dialog and press its buttons, as in the window; an accepted OK "
                  "saves the plan");
    auto o = std::make_shared<DialogOptions>();
    command->add_option("PLAN", o->plan, "Scenario file (.ret)")->required();
    command->add_option("TITLE", o->title, "The dialog's caption")->required();
    std::vector<CLI::Option*> targets{
        command->add_option("--event", o->event, "The event at this place (1 = first)"),
        command->add_option("--account", o->account, "The account of this name"),
        command->add_option("--budget", o->budget, "Budget 1-5")->check(CLI::Range(1, 5)),
        command->add_option("--table", o->table, "Life-expectancy table 1-3")
            ->check(CLI::Range(1, 3))};
    for (CLI::Option* target : targets)
        for (CLI::Option* other : targets)
            if (target != other)
                target->excludes(other);
    command->add_flag("--dry-run", o->dryRun, "Never save the plan");
    command->add_option("--dir", o->dir, "Folder of the working files")->capture_default_str();
    auto sets = std::make_shared<std::vector<std::string>>();
    auto presses = std::make_shared<std::vector<std::string>>();
    auto* set = command
                    ->add_option("--set", *sets,
                                 "\"LABEL=TEXT\": a field's text, on or off "
                                 "for a check box or radio button, a list's "
                                 "entry")
                    ->allow_extra_args(false);
    auto* press = command->add_option("--press", *presses, "Press the button of this label")
                      ->allow_extra_args(false);
    command->callback([&context, o, command, set, press, sets, presses] {
        // CLI11 keeps each option's values apart; the parse order puts them back in sequence.
        std::size_t nextSet = 0;
        std::size_t nextPress = 0;
        for (const CLI::Option* option : command->parse_order()) {
            if (option == set)
                o->steps.emplace_back(false, (*sets)[nextSet++]);
            else if (option == press)
                o->steps.emplace_back(true, (*presses)[nextPress++]);
        }
        runDialog(*o, context);
    });
}

} // namespace azodiva
