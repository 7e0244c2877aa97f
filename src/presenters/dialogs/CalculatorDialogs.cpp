/*
 * Fills a dialog registry with one factory per calculator, keyed by the dialog's caption. Most go
 * through withoutTarget. It refuses any DialogTarget that names an event, account, budget or
 * table. Otherwise it builds the presenter from the environment, usually handing it the calculator
 * kept in CalculatorMemory so its inputs last between openings. The Reridazav Analysis has its own
 * factory because it may also open on a Mortgage event.
 */
#include "presenters/dialogs/CalculatorDialogs.h"

#include <memory>

namespace azodiva {

namespace {

/// A calculator that opens on no record of the plan.
template <typename Make> DialogFactory withoutTarget(std::string caption, Make make) {
    // The caption is moved into the closure and the maker copied, so the factory outlives both
    // arguments; the caption also names the dialog in its refusal.
    return [caption = std::move(caption), make](DialogEnvironment& environment,
                                                const DialogTarget& target) -> CreatedDialog {
        if (target.event || target.account || target.budget || target.table)
            return refuseTarget("\"" + caption + "\" opens on no record of the plan");
        return {make(environment), {}};
    };
}

template <typename Make>
void addCalculator(DialogRegistry& registry, const std::string& caption, Make make) {
    registry.add(caption, withoutTarget(caption, make));
}

/// The Reridazav Analysis: from the Tools menu, or on a Mortgage event of the plan.
CreatedDialog createReridazavDialog(DialogEnvironment& environment, const DialogTarget& target) {
    if (target.account || target.budget || target.table)
        return refuseTarget("\"Reridazav Analysis\" opens only on a Mortgage event");
    // With no event the dialog opens as from the Tools menu. An event slot must be in use and hold
    // a Mortgage, and the message counts slots from one, so index 2 reads "event 3".
    if (target.event) {
        const Scenario& scenario = environment.document.scenario;
        const int index = *target.event;
        if (index < 0 || index >= scenario.eventsInUse ||
            scenario.events[index].type != EventType::Mortgage)
            return refuseTarget("event " + std::to_string(index + 1) + " is no Mortgage");
    }
    // The optional slot is passed on as is, empty when the dialog opens from the menu.
    return {std::make_unique<ReridazavDialog>(environment.calculators.reridazav, environment,
                                              target.event),
            {}};
}

} // namespace

void registerCalculatorDialogs(DialogRegistry& registry) {
    addCalculator(registry, "Mortgage Calculator", [](DialogEnvironment& e) {
        return std::make_unique<MortgageCalculatorDialog>(e.calculators.mortgage);
    });
    addCalculator(registry, "Inflation Calculator", [](DialogEnvironment& e) {
        return std::make_unique<InflationDialog>(e.calculators.inflation);
    });
    addCalculator(registry, std::string(kEffectiveRateCaption),
                  [](DialogEnvironment&) { return std::make_unique<EffectiveRateDialog>(); });
    addCalculator(registry, "Taxes, Inflation and Your Investment", [](DialogEnvironment& e) {
        return std::make_unique<TaxesInflationDialog>(e.calculators.taxesInflation);
    });
    addCalculator(registry, "Accelerated Mortgage Payment Analysis", [](DialogEnvironment& e) {
        return std::make_unique<AcceleratedDialog>(e.calculators.accelerated,
                                                   e.document.scenario.initial);
    });
    // The payoff calculator is the "Credit Card Debt" event dialog opened from the Tools menu;
    // the menu's text names it, as the event dialog has the caption.
    addCalculator(registry, "Calculate Credit Card Debt Payoff",
                  [](DialogEnvironment&) { return std::make_unique<CreditCardPayoffDialog>(); });
    addCalculator(registry, "Trade-Off Analysis", [](DialogEnvironment& e) {
        return std::make_unique<TradeOffDialog>(e.calculators.tradeOff, e);
    });
    // Registered directly, not through addCalculator, since it accepts an event target.
    registry.add("Reridazav Analysis", createReridazavDialog);
}

} // namespace azodiva
