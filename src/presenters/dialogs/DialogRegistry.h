#pragma once

#include "model/LiveSettings.h"
#include "model/ScenarioDocument.h"
#include "model/WorkingDirectory.h"
#include "platform/Clock.h"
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
    const Clock& clock;
    LiveSettings& live;
};

/// A created presenter, or why none could be created for that target: a wrong target
/// (`problem`) or the plan's own refusal, the message its command shows (`refusal`).
struct CreatedDialog {
    std::unique_ptr<DialogPresenter> presenter;
    std::string problem;
    std::optional<FieldError> refusal{};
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
/// The plan refuses the dialog with the message its command shows ("Add" of a 51st account).
CreatedDialog refuseDialog(FieldError refusal);

} // namespace azodiva
