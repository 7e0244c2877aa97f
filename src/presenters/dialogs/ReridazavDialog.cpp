/*
 * Presents the refinancing analysis as a form of text fields, check boxes and outputs whose
 * starting values come from the analysis object's shownFields, given either a scenario event
 * picked by index or null. Every handler reads the whole form back through fields(), hands it to
 * the analysis held by reference and passes the returned result to show(). Leaving a control asks
 * the analysis to respond to that control. Details also adds a tab-separated table, and Create
 * This Reridazav Event writes into the document's scenario, dereferencing m_mortgageIndex, so that
 * index must hold a value whenever that button can be pressed.
 */
#include "calculators/ReridazavEvent.h"
#include "presenters/dialogs/CalculatorDialogs.h"

#include <string>

namespace azodiva {

namespace {

/// Tab-separated cells, as a table row.
std::string tableRow(const auto& cells) {
    // Joins the cells with a tab between neighbours and none at either end, so {"Age", "Rate"}
    // gives "Age\tRate".
    std::string row;
    for (const auto& cell : cells) {
        if (!row.empty())
            row += '\t';
        row += cell;
    }
    return row;
}

} // namespace

ReridazavDialog::ReridazavDialog(ReridazavAnalysis& analysis, const DialogEnvironment& environment,
                                 std::optional<int> mortgageIndex)
    : DialogPresenter("Reridazav Analysis", 1537), m_analysis(analysis), m_environment(environment),
      m_mortgageIndex(mortgageIndex) {
    // The index points into the scenario's event list; without one, shownFields is given nullptr.
    const Event* mortgage =
        mortgageIndex ? &environment.document.scenario.events[*mortgageIndex] : nullptr;
    const ReridazavShown shown = analysis.shownFields(mortgage);
    const ReridazavFields& f = shown.fields;
    // The existing mortgage and the new one are two rows of the same labels.
    editForm().addField(MortgageStartAgeField, "Start Age of Mortgage", f.mortgageStartAge,
                        kFieldBuffer);
    editForm().addField(ExistingAmountField, "Amount 1", f.existingAmount, kAmountBuffer);
    editForm().addField(ExistingRateField, "Rate % 1", f.existingRate, kFieldBuffer);
    editForm().addField(ExistingYearsField, "No of Years 1", f.existingYears, kFieldBuffer);
    editForm().addOutput(ExistingPaymentField, "Existing Monthly Payment", shown.existingPayment);
    editForm().addField(ReridazavAgeField, "Age at Refinancing", f.reridazavAge, kFieldBuffer);
    editForm().addField(ReridazavdAmountField, "Amount 2", f.reridazavdAmount, kAmountBuffer);
    // The user cannot type the refinanced amount, but fields() still reads it back with the other
    // controls.
    editForm().setEnabled(ReridazavdAmountField, false);
    editForm().addField(CashOutField, "Cash Out", f.cashOut, kAmountBuffer);
    editForm().addCheckBox(CashOutAsSavingsBox, "Use Cash Out as savings", f.cashOutAsSavings);
    editForm().addField(NewRateField, "Rate % 2", f.newRate, kFieldBuffer);
    editForm().addField(NewYearsField, "No of Years 2", f.newYears, kFieldBuffer);
    editForm().addOutput(NewPaymentField, "Reridazavd Monthly Payment", shown.newPayment);
    editForm().addField(ClosingCostsField, "Closing Costs", f.refiClosingCosts, kAmountBuffer);
    editForm().addCheckBox(IncludeClosingCostsBox, "Include closing costs in mortgage",
                           f.includeClosingCosts);
    editForm().addField(PointsField, "Mortgage Points %", f.mortgagePoints, kFieldBuffer);
    editForm().addCheckBox(IncludePointsBox, "Include points in mortgage", f.includePoints);
    editForm().addField(TaxRateField, "Effective Tax Rate %", f.effectiveTaxRate, kFieldBuffer);
    editForm().addField(SavingsRateField, "Savings Rate %", f.savingsRate, kFieldBuffer);
    editForm().addOutput(ReridazavdAmountShown, "Reridazavd Amount");
    editForm().addOutput(TotalCostsShown, "Total Mortgage Costs");
    editForm().addOutput(BreakEvenShown, "Months to Break Even");
    // When shownFields reports that the values came from a mortgage event, the four fields
    // describing that mortgage are locked so they stay as the event has them.
    if (shown.fromMortgage)
        for (int id :
             {MortgageStartAgeField, ExistingAmountField, ExistingRateField, ExistingYearsField})
            editForm().setEnabled(id, false);
    // The last argument ties this button to the same fromMortgage case, the only case in which the
    // stored index is used.
    addButton(CreateEvent, "Create This Reridazav Event", ButtonRole::Accept, shown.fromMortgage);
    addButton(Ok, "OK", ButtonRole::Accept);
    addButton(Cancel, "Cancel", ButtonRole::Reject);
    addButton(Analyse, "Do Analysis", ButtonRole::Action);
    addButton(Details, "Show Details", ButtonRole::Action);
    addButton(Graph, "Graph", ButtonRole::Action);
}

// Rebuilds a ReridazavFields from the controls in the same shape that shownFields supplied, so
// each handler gives the analysis the form exactly as it stands.
ReridazavFields ReridazavDialog::fields() const {
    const DialogForm& f = form();
    ReridazavFields fields;
    fields.mortgageStartAge = f.text(MortgageStartAgeField);
    fields.existingAmount = f.text(ExistingAmountField);
    fields.existingRate = f.text(ExistingRateField);
    fields.existingYears = f.text(ExistingYearsField);
    fields.reridazavAge = f.text(ReridazavAgeField);
    fields.reridazavdAmount = f.text(ReridazavdAmountField);
    fields.cashOut = f.text(CashOutField);
    fields.cashOutAsSavings = f.checked(CashOutAsSavingsBox);
    fields.newRate = f.text(NewRateField);
    fields.newYears = f.text(NewYearsField);
    fields.refiClosingCosts = f.text(ClosingCostsField);
    fields.includeClosingCosts = f.checked(IncludeClosingCostsBox);
    fields.mortgagePoints = f.text(PointsField);
    fields.includePoints = f.checked(IncludePointsBox);
    fields.effectiveTaxRate = f.text(TaxRateField);
    fields.savingsRate = f.text(SavingsRateField);
    return fields;
}

// Any control's id goes to the analysis together with the whole form; what is recalculated is up
// to leaveField, and its result is shown like any other.
DialogOutcome ReridazavDialog::leave(int id) {
    return show(m_analysis.leaveField(id, fields()));
}

DialogOutcome ReridazavDialog::pressed(const DialogButton& button) {
    switch (button.id) {
    case CreateEvent: {
        // Adds an event to the document's scenario from the form and the stored mortgage index; an
        // error comes back as a rejected result, success as an empty result.
        const ReridazavEventResult created =
            createReridazavEvent(m_environment.document.scenario, *m_mortgageIndex, fields());
        return show(created.error ? CalculatorResult::rejected(*created.error)
                                  : CalculatorResult{});
    }
    // Stores the current form in the analysis and returns an empty outcome without running a
    // calculation.
    case Ok:
        m_analysis.keepFields(fields());
        return {};
    case Details: {
        const ReridazavDetails details = m_analysis.details(fields());
        DialogOutcome outcome = show(details.result);
        // The table is built only when show() did not refuse the result: first a header row from
        // kReridazavDetailTitles, then one row per detail row.
        if (!outcome.refused) {
            outcome.table.push_back(tableRow(kReridazavDetailTitles));
            for (const ReridazavDetailRow& row : details.rows)
                outcome.table.push_back(tableRow(row.cells()));
        }
        return outcome;
    }
    case Graph:
        // Graphing needs the environment's work directory and launcher besides the form.
        return show(m_analysis.graph(fields(), m_environment.workDir, m_environment.launcher));
    // Do Analysis and any other id run the full analysis.
    default:
        return show(m_analysis.analyse(fields()));
    }
}

} // namespace azodiva
