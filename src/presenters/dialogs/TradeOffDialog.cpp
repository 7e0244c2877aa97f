/*
 * Lays out three trade-off options as rows of five fields each, plus a period count with an
 * up-down control and a tax-rate check box, and shows the analysis' end amounts and their pairwise
 * differences. An option's control id is its column's base plus the option number, so fields() can
 * rebuild the three option records in order. Each recalculation passes the form together with the
 * scenario's initial tax rate; it runs on opening, on leaving the check box, on stepping the
 * periods and on Calculate, while OK saves to the work directory.
 */
#include "presenters/dialogs/CalculatorDialogs.h"

#include <string>

namespace azodiva {

namespace {

/// Controls of option k (0..2): one row of the option table.
constexpr int kNameControl = 901;
// Column bases are 100 apart and option k adds k, so the fixed cost of option 3 (k = 2) is 101 + 2
// = 103 and its name is 903.
constexpr int kFixedCostControl = 101;
constexpr int kCostPerPeriodControl = 201;
constexpr int kFixedAmountControl = 301;
constexpr int kIncomePerPeriodControl = 401;
/// The names read from the dialog.
constexpr int kNameBuffer = 21;
/// The periods' up-down control runs from 0 to this.
constexpr int kMaxPeriodsStep = 100;

// Numbers rows from 1: rowLabel("Fixed Cost", 0) gives "Fixed Cost 1".
std::string rowLabel(const char* label, int k) {
    return std::string(label) + ' ' + std::to_string(k + 1);
}

} // namespace

TradeOffDialog::TradeOffDialog(TradeOffAnalysis& analysis, const DialogEnvironment& environment)
    : DialogPresenter("Trade-Off Analysis", 1540), m_analysis(analysis),
      m_environment(environment) {
    const TradeOffFields shown = analysis.shownFields();
    // Reads shown.options at indexes 0 to 2, so the options array needs three entries.
    for (int k = 0; k < 3; ++k) {
        const TradeOffOptionFields& option = shown.options[static_cast<std::size_t>(k)];
        editForm().addField(kNameControl + k, rowLabel("Option Name", k), option.name, kNameBuffer);
        editForm().addField(kFixedCostControl + k, rowLabel("Fixed Cost", k), option.fixedCost,
                            kAmountBuffer);
        editForm().addField(kCostPerPeriodControl + k, rowLabel("Cost per Period", k),
                            option.costPerPeriod, kAmountBuffer);
        editForm().addField(kFixedAmountControl + k, rowLabel("Fixed Amount", k),
                            option.fixedAmount, kAmountBuffer);
        editForm().addField(kIncomePerPeriodControl + k, rowLabel("Income per Period", k),
                            option.incomePerPeriod, kAmountBuffer);
    }
    editForm().addField(TradeOffAnalysis::Periods, "No of Periods", shown.periods, kFieldBuffer);
    editForm().setUpDown(TradeOffAnalysis::Periods, 0, kMaxPeriodsStep);
    editForm().addCheckBox(TradeOffAnalysis::UseTaxRate, "Use Initial Values Tax Rate",
                           shown.useTaxRate);
    // The three end amount outputs are EndAmountOne + k, so their ids must follow each other.
    for (int k = 0; k < 3; ++k)
        editForm().addOutput(TradeOffAnalysis::EndAmountOne + k, rowLabel("End Amount", k));
    editForm().addOutput(TradeOffAnalysis::DifferenceOneTwo, "Difference 1-2");
    editForm().addOutput(TradeOffAnalysis::DifferenceTwoThree, "Difference 2-3");
    editForm().addOutput(TradeOffAnalysis::DifferenceOneThree, "Difference 1-3");
    addButton(Ok, "OK", ButtonRole::Accept);
    addButton(Graph, "Graph", ButtonRole::Action);
    addButton(Calculate, "Calculate", ButtonRole::Action);
    // The end amounts show as soon as the dialog opens.
    show(analysis.calculate(fields(), taxRate()));
}

// Uses the same ids as the constructor; each option's texts go in the order name, fixed cost, cost
// per period, fixed amount, income per period.
TradeOffFields TradeOffDialog::fields() const {
    TradeOffFields fields;
    for (int k = 0; k < 3; ++k)
        fields.options[static_cast<std::size_t>(k)] = {
            form().text(kNameControl + k), form().text(kFixedCostControl + k),
            form().text(kCostPerPeriodControl + k), form().text(kFixedAmountControl + k),
            form().text(kIncomePerPeriodControl + k)};
    fields.periods = form().text(TradeOffAnalysis::Periods);
    fields.useTaxRate = form().checked(TradeOffAnalysis::UseTaxRate);
    return fields;
}

// Read from the document at each calculation, so a changed initial tax rate takes effect on the
// next one.
float TradeOffDialog::taxRate() const {
    return m_environment.document.scenario.initial.taxRate;
}

DialogOutcome TradeOffDialog::leave(int id) {
    // Only leaving the check box recalculates; typed fields wait for Calculate or a step.
    if (id != TradeOffAnalysis::UseTaxRate)
        return {};
    return show(m_analysis.calculate(fields(), taxRate()));
}

DialogOutcome TradeOffDialog::stepped(int id) {
    // A step on another id falls back to leave(), which recalculates only for the check box.
    if (id != TradeOffAnalysis::Periods)
        return leave(id);
    return show(m_analysis.calculate(fields(), taxRate()));
}

DialogOutcome TradeOffDialog::pressed(const DialogButton& button) {
    switch (button.id) {
    case Ok:
        // A save error is shown as a rejected result instead of the empty outcome.
        if (auto error = m_analysis.save(fields(), m_environment.workDir))
            return show(CalculatorResult::rejected(*error));
        return {};
    case Graph:
        return show(
            m_analysis.graph(fields(), taxRate(), m_environment.workDir, m_environment.launcher));
    default:
        return show(m_analysis.calculate(fields(), taxRate()));
    }
}

} // namespace azodiva
