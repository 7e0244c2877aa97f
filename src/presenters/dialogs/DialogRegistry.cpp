/*
 * Maps dialog captions to factories and builds the planner's single registry from each family's
 * registration. create finds a caption and passes the environment and target to its factory.
 * refuseTarget and refuseDialog build the presenter-less results that factories return.
 */
#include "presenters/dialogs/DialogRegistry.h"

#include "presenters/dialogs/BudgetDialog.h"
#include "presenters/dialogs/CalculatorDialogs.h"
#include "presenters/dialogs/EventDialogPresenter.h"
#include "presenters/dialogs/OptionDialogPresenters.h"

#include <utility>

namespace azodiva {

void DialogRegistry::add(std::string caption, DialogFactory factory) {
    // A caption added again replaces the earlier factory.
    m_factories.insert_or_assign(std::move(caption), std::move(factory));
}

CreatedDialog DialogRegistry::create(std::string_view caption, DialogEnvironment& environment,
                                     const DialogTarget& target) const {
    // The transparent comparator lets a string_view be looked up without building a string.
    const auto found = m_factories.find(caption);
    if (found == m_factories.end())
        return refuseTarget("there is no dialog \"" + std::string(caption) + "\"");
    return found->second(environment, target);
}

std::vector<std::string> DialogRegistry::captions() const {
    std::vector<std::string> captions;
    for (const auto& entry : m_factories)
        captions.push_back(entry.first);
    return captions;
}

CreatedDialog refuseTarget(std::string problem) {
    return {nullptr, std::move(problem), std::nullopt};
}

CreatedDialog refuseDialog(FieldError refusal) {
    std::string problem = refusal.text;
    return {nullptr, std::move(problem), std::move(refusal)};
}

const DialogRegistry& plannerDialogs() {
    // Built once on the first call; because add replaces, a family registered later wins on a
    // shared caption.
    static const DialogRegistry registry = [] {
        DialogRegistry dialogs;
        // Each family of dialogs registers its own.
        registerCalculatorDialogs(dialogs);
        registerEventDialogs(dialogs);
        registerOptionDialogs(dialogs);
        registerBudgetDialogs(dialogs);
        return dialogs;
    }();
    return registry;
}

} // namespace azodiva
