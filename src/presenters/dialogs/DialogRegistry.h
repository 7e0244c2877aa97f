#pragma once

#include "model/ScenarioDocument.h"
#include "model/WorkingDirectory.h"
#include "platform/Launcher.h"
#include "presenters/dialogs/CalculatorMemory.h"
#include "presenters/dialogs/DialogPresenter.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace azodiva {

/// What a dialog works on besides its own controls.
struct DialogEnvironment {
    ScenarioDocument& document;
    const WorkingDirectory& workDir;
    Launcher& launcher;
    CalculatorMemory& calculators;
};

/// Which record a dialog opens on, when it opens on one: an event by its index in the Scenario,
/// an account by its name, a budget 0..4, a life-expectancy table 0..2. Nothing chosen opens
/// the dialog as its command does.
struct DialogTarget {
    std::optional<int> event;
    std::optional<std::string> account;
    std::optional<int> budget;
    std::optional<int> table;
};

/// A created presenter, or why none could be created for that target.
struct CreatedDialog {
    std::unique_ptr<DialogPresenter> presenter;
    std::string problem;
};

using DialogFactory =
    std::function<CreatedDialog(DialogEnvironment& environment, const DialogTarget& target)>;

/// The dialogs by caption: the window and the command line create every dialog's presenter
/// here, so that both drive the same one.
class DialogRegistry {
public:
    void add(std::string caption, DialogFactory factory);
    /// The presenter of the dialog with this caption; a problem for an unknown caption or a
    /// target the dialog cannot open on.
    CreatedDialog create(std::string_view caption, DialogEnvironment& environment,
                         const DialogTarget& target = {}) const;
    std::vector<std::string> captions() const;

private:
    std::map<std::string, DialogFactory, std::less<>> m_factories;
};

/// Every dialog of the planner.
const DialogRegistry& plannerDialogs();

/// A factory's refusal of its target.
CreatedDialog refuseTarget(std::string problem);

} // namespace azodiva
