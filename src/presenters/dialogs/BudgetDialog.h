#pragma once

#include "model/ScenarioDocument.h"
#include "model/WorkingDirectory.h"
#include "presenters/AccountPickList.h"
#include "presenters/dialogs/DialogPresenter.h"
#include "presenters/dialogs/DialogRegistry.h"
#include "reports/ReportPrinter.h"

#include <array>
#include <string>
#include <vector>

namespace azodiva {

inline constexpr std::string_view kBudgetCaption = "Budget";

/// "Budget": one of the plan's five budgets. The item editor's Enter, Delete, Clear All and
/// Paste All change the budget at once; OK stores its name, ages, account and "Activate this
/// budget", and keeps the budget's withdrawal event in step (written while active, removed when
/// not). There is no Cancel.
class BudgetDialog : public DialogPresenter {
public:
    enum Control {
        BudgetName = 1,
        StartAge,
        EndAge,
        Account,
        ItemName,
        ItemAmount,
        Monthly,
        InflationRate,
        Track,
        Activate,
        YearlyTotal,
    };
    enum Button { Enter = 20, Clear, Delete, Ok, CopyAll, PasteAll, ClearAll, Print, PrintReport };

    /// Opens on budget `budget` (0..4), its items sorted by name. Print and Print Report need a
    /// printer; without one they are disabled.
    BudgetDialog(ScenarioDocument& document, const WorkingDirectory& workDir, int budget,
                 ReportPrinter* printer = nullptr);

    int budgetIndex() const { return m_budget; }

    /// The item list's rows: "Name", "Amount", "Monthly", "Inflation Rate", "Yearly", "T".
    using ItemRow = std::array<std::string, 6>;
    std::vector<ItemRow> itemRows() const;
    /// Clicking row `row` of the item list copies the item into the editor.
    void selectItem(int row);

private:
    DialogOutcome pressed(const DialogButton& button) override;
    Budget& budget();
    DialogOutcome enterItem();
    DialogOutcome accept();
    /// Stores the name and the ages as the dialog shows them.
    void storeNameAndAges();
    /// Shows the budget's name and ages in their fields.
    void showNameAndAges();
    /// Recomputes the totals and gives the list and "Yearly Total" as the press's outputs.
    DialogOutcome refreshed();

    ScenarioDocument& m_document;
    const WorkingDirectory& m_workDir;
    int m_budget;
    AccountPickList m_accounts;
    ReportPrinter* m_printer;
};

/// Registers "Budget" (target: a budget 0..4; nothing opens the one chosen last).
void registerBudgetDialogs(DialogRegistry& registry);

} // namespace azodiva
