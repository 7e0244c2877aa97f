/*
 * Presents and edits one of the scenario's budgets. The constructor sorts the items, refreshes the
 * totals and builds the form. The item-editor buttons change the budget at once and return the
 * refreshed item list and total as outputs. OK stores the header fields and writes or removes the
 * budget's withdrawal event. Copy, paste and print go through files in the working directory, and
 * their prompts are collected as messages rather than shown.
 */
#include "presenters/dialogs/BudgetDialog.h"

#include "calculators/FieldValidation.h"
#include "model/BudgetEditing.h"
#include "model/BudgetTransferFile.h"
#include "model/FixedText.h"
#include "reports/BudgetItemsPage.h"
#include "reports/BudgetProjection.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

#include <algorithm>

namespace azodiva {

namespace {

constexpr int kHelpContext = 1585;
// Buffers of the dialog's fields: what each takes, plus the terminating zero.
constexpr int kNameBuffer = static_cast<int>(kBudgetNameChars) + 1;
// Three digits of age plus the terminating zero.
constexpr int kAgeBuffer = 4;
constexpr int kItemNameBuffer = static_cast<int>(kBudgetEditorNameChars) + 1;
// Thirteen characters, the width of the "%-13.2f" amounts, plus the terminating zero.
constexpr int kNumberBuffer = 14;

/// Collects the messages of the file operations, which report through a Prompter, as the
/// press's messages.
class MessageCollector : public Prompter {
public:
    // Each prompt is answered Ok, so a file operation never waits on the user; its text, caption
    // and icon become a message tied to no field.
    Answer ask(const Message& message) override {
        m_messages.push_back({message.text, message.caption, message.icon, kNoField});
        return Answer::Ok;
    }
    std::vector<FieldError> take() { return std::move(m_messages); }

private:
    std::vector<FieldError> m_messages;
};

std::string ageText(std::int16_t age) {
    // Right-aligned in three places, so 65 shows as " 65".
    return formatText("%3d", static_cast<int>(age));
}

std::int16_t readAge(const std::string& text) {
    // Reads at most the three characters an age field holds.
    return static_cast<std::int16_t>(readIntegerText(text, kAgeBuffer - 1));
}

} // namespace

BudgetDialog::BudgetDialog(ScenarioDocument& document, const WorkingDirectory& workDir, int budget,
                           ReportPrinter* printer)
    : DialogPresenter(std::string(kBudgetCaption), kHelpContext), m_document(document),
      m_workDir(workDir), m_budget(std::clamp(budget, 0, kMaxBudgets - 1)),
      m_accounts(document.scenario, true, this->budget().withdrawAccountId), m_printer(printer) {
    Budget& b = this->budget();
    // Items are sorted and totals refreshed before the form shows them.
    sortBudgetItems(b);
    refreshBudgetTotals(b);
    DialogForm& form = editForm();
    form.addField(BudgetName, "Budget Name", std::string(fieldText(b.name)), kNameBuffer);
    form.addField(StartAge, "Start Age", ageText(b.startAge), kAgeBuffer);
    form.addField(EndAge, "End Age", ageText(b.endAge), kAgeBuffer);
    const int chosen = m_accounts.selected();
    // A selected index of -1 preselects nothing.
    form.addList(Account, "Withdraw from account:", m_accounts.entries(),
                 chosen >= 0 ? m_accounts.entries()[static_cast<std::size_t>(chosen)] : "");
    form.addField(ItemName, "Name", {}, kItemNameBuffer);
    form.addField(ItemAmount, "Amount", {}, kNumberBuffer);
    form.addCheckBox(Monthly, "Monthly", false);
    form.addField(InflationRate, "Inf. Rate / Year", {}, kNumberBuffer);
    form.addCheckBox(Track, "Track", false);
    form.addCheckBox(Activate, "Activate this budget", b.budgetActive == 1);
    form.addOutput(YearlyTotal, "Yearly Total", formatText("%-13.2f", printable(b.yearlyTotal)));
    addButton(Enter, "Enter", ButtonRole::Action);
    addButton(Clear, "Clear", ButtonRole::Action);
    addButton(Delete, "Delete", ButtonRole::Action);
    addButton(Ok, "OK", ButtonRole::Accept);
    addButton(CopyAll, "Copy All", ButtonRole::Action);
    addButton(PasteAll, "Paste All", ButtonRole::Action);
    addButton(ClearAll, "Clear All", ButtonRole::Action);
    // Without a printer, both print buttons are created disabled.
    addButton(Print, "Print", ButtonRole::Action, printer != nullptr);
    addButton(PrintReport, "Print Report", ButtonRole::Action, printer != nullptr);
}

Budget& BudgetDialog::budget() {
    return m_document.scenario.budgetTable.budgets[m_budget];
}

std::vector<BudgetDialog::ItemRow> BudgetDialog::itemRows() const {
    // Reads the budget directly because budget() is not const.
    const Budget& b = m_document.scenario.budgetTable.budgets[m_budget];
    std::vector<ItemRow> rows;
    // itemCount is clamped to 0..kMaxBudgetItems so rows never index past the item arrays.
    const int count = std::clamp<int>(b.itemCount, 0, kMaxBudgetItems);
    for (int i = 0; i < count; ++i)
        rows.push_back({std::string(fieldText(b.itemName[i])),
                        formatText("%13.2f", printable(b.itemAmount[i])),
                        b.itemMonthly[i] == 1 ? "X" : "",
                        formatText("%6.2f", printable(b.itemInflationRate[i])),
                        formatText("%13.2f", printable(budgetItemYearlyAmount(b, i))),
                        b.itemTrack[i] == 1 ? "X" : ""});
    return rows;
}

void BudgetDialog::selectItem(int row) {
    const Budget& b = budget();
    // A row outside the item list is ignored, and the editor stays as it was.
    if (row < 0 || row >= std::clamp<int>(b.itemCount, 0, kMaxBudgetItems))
        return;
    editForm().setText(ItemName, std::string(fieldText(b.itemName[row])));
    editForm().setText(ItemAmount, formatText("%-13.2f", printable(b.itemAmount[row])));
    editForm().setChecked(Monthly, b.itemMonthly[row] == 1);
    editForm().setChecked(Track, b.itemTrack[row] == 1);
    editForm().setText(InflationRate, formatText("%-6.2f", printable(b.itemInflationRate[row])));
}

void BudgetDialog::storeNameAndAges() {
    Budget& b = budget();
    const std::string& name = form().text(BudgetName);
    // A name longer than kBudgetNameChars is cut to fit the field.
    setFieldText(b.name, std::string_view(name).substr(0, std::min(name.size(), kBudgetNameChars)));
    b.startAge = readAge(form().text(StartAge));
    b.endAge = readAge(form().text(EndAge));
}

void BudgetDialog::showNameAndAges() {
    const Budget& b = budget();
    editForm().setText(BudgetName, std::string(fieldText(b.name)));
    editForm().setText(StartAge, ageText(b.startAge));
    editForm().setText(EndAge, ageText(b.endAge));
}

DialogOutcome BudgetDialog::refreshed() {
    Budget& b = budget();
    refreshBudgetTotals(b);
    const std::string total = formatText("%-13.2f", printable(b.yearlyTotal));
    editForm().setText(YearlyTotal, total);
    DialogOutcome outcome;
    const std::vector<ItemRow> rows = itemRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ItemRow& r = rows[i];
        // Each row becomes one output labelled "Item 1", "Item 2" and so on, with its six columns
        // joined by tabs; the yearly total follows as the last output.
        outcome.outputs.push_back(
            {kNoField, "Item " + std::to_string(i + 1),
             r[0] + "\t" + r[1] + "\t" + r[2] + "\t" + r[3] + "\t" + r[4] + "\t" + r[5]});
    }
    outcome.outputs.push_back({YearlyTotal, "Yearly Total", total});
    return outcome;
}

DialogOutcome BudgetDialog::enterItem() {
    const BudgetItemEntry entry{form().text(ItemName), readRealText(form().text(ItemAmount)),
                                form().checked(Monthly), form().checked(Track),
                                readRealText(form().text(InflationRate))};
    // Full refuses the item and points the warning at the Name field. An item without a name is
    // ignored silently. Any other result changed the budget.
    switch (enterBudgetItem(budget(), entry)) {
    case BudgetEntryResult::Full: {
        DialogOutcome full;
        full.messages.push_back({"You have reached the maximum number of items for this budget",
                                 "Budget Warning", MessageIcon::Error, ItemName});
        return full;
    }
    case BudgetEntryResult::NoName:
        return {};
    default:
        m_document.scenario.changed = true;
        return refreshed();
    }
}

DialogOutcome BudgetDialog::accept() {
    Scenario& scenario = m_document.scenario;
    Budget& b = budget();
    // Name, ages, active flag and menu entry are stored before the account check, so a refused OK
    // still keeps them.
    storeNameAndAges();
    b.budgetActive = form().checked(Activate) ? 1 : 0;
    m_document.budgetMenu[m_budget] = {std::string(fieldText(b.name)), b.budgetActive == 1};

    m_accounts.chooseText(form().text(Account));
    // An account inside an asset allocation is refused, and the refusal is tied to the account
    // list.
    if (m_accounts.chosenIsAssetAllocationMember()) {
        DialogOutcome refused;
        refused.refused = true;
        FieldError refusal = assetAllocationRefusal();
        refusal.field = Account;
        refused.messages.push_back(std::move(refusal));
        return refused;
    }
    b.withdrawAccountId = m_accounts.chosenAccountId();

    if (b.budgetActive == 1) {
        refreshBudgetTotals(b);
        // Writing the event can fail when the scenario has no room left; the limit error, when
        // there is one, says why.
        if (!writeBudgetWithdrawal(scenario, m_budget)) {
            DialogOutcome full;
            full.refused = true;
            if (auto error = eventLimitError(scenario))
                full.messages.push_back(*error);
            return full;
        }
    } else {
        // An inactive budget must not leave its withdrawal event behind.
        removeBudgetWithdrawal(scenario, m_budget);
    }
    // Either way the event list may have changed, so earlier results no longer match.
    scenario.resultsStale = true;
    scenario.changed = true;
    return {};
}

DialogOutcome BudgetDialog::pressed(const DialogButton& button) {
    MessageCollector messages;
    DialogOutcome outcome;
    switch (button.id) {
    // These cases return their own outcome; the file operations below break out to gather their
    // prompts.
    case Ok:
        return accept();
    case Enter:
        return enterItem();
    case Clear:
        // Only the text fields are cleared; the Monthly and Track boxes keep their state.
        editForm().setText(ItemName, {});
        editForm().setText(ItemAmount, {});
        editForm().setText(InflationRate, {});
        return {};
    case Delete:
        // Deletes the item matching the name in the editor; if none matches, nothing changes.
        if (!deleteBudgetItem(budget(), form().text(ItemName)))
            return {};
        m_document.scenario.changed = true;
        return refreshed();
    case ClearAll:
        clearBudgetItems(budget());
        m_document.scenario.changed = true;
        return refreshed();
    case CopyAll:
        writeBudgetTransferFile(budget(), m_workDir, kBudgetTransferFile, messages);
        break;
    case PasteAll:
        if (readBudgetTransferFile(budget(), m_workDir, messages)) {
            m_document.scenario.changed = true;
            // A pasted file replaces the name and ages too, so their fields are shown again.
            showNameAndAges();
            outcome = refreshed();
        }
        break;
    case Print:
        if (m_printer)
            printBudgetItems(budget(), m_workDir, messages, *m_printer);
        break;
    case PrintReport:
        if (m_printer) {
            // The print file is written from the name and ages as currently shown, and only if
            // that succeeds is the projection printed.
            storeNameAndAges();
            if (writeBudgetTransferFile(budget(), m_workDir, kBudgetPrintFile, messages))
                printBudgetProjection(m_workDir, messages, *m_printer);
        }
        break;
    default:
        break;
    }
    // This replaces the outcome's messages; refreshed() fills only outputs, so nothing is lost.
    outcome.messages = messages.take();
    return outcome;
}

void registerBudgetDialogs(DialogRegistry& registry) {
    registry.add(std::string(kBudgetCaption),
                 [](DialogEnvironment& environment, const DialogTarget& target) -> CreatedDialog {
                     // The dialog opens only on a budget, never on an event, account or table.
                     if (target.event || target.account || target.table)
                         return refuseTarget("\"Budget\" opens on a budget: use --budget N");
                     // The index must be 0..kMaxBudgets-1. No printer is passed, so both print
                     // buttons stay disabled.
                     if (!target.budget || *target.budget < 0 || *target.budget >= kMaxBudgets)
                         return refuseTarget("\"Budget\" needs the budget to open: --budget 1-5");
                     return {std::make_unique<BudgetDialog>(environment.document,
                                                            environment.workDir, *target.budget),
                             {}};
                 });
}

} // namespace azodiva
