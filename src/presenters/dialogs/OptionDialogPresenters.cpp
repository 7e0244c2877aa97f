/*
 * Turns the account and plan-option dialogs into labelled form controls and buttons, and registers
 * a factory for each by its caption. Each constructor seeds its controls from the dialog's opening
 * values. leave reacts to a changed control by keeping check boxes exclusive or refreshing enabled
 * states. pressed gathers the form's texts and boxes back into the dialog's field set and converts
 * its refusal or notices into a DialogOutcome, while buttons that don't accept name another dialog
 * through outcome.opens. The factories refuse any target a dialog cannot open on before building
 * its presenter.
 */
#include "presenters/dialogs/OptionDialogPresenters.h"

#include "presenters/GroupsDialog.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

namespace azodiva {

namespace {

// Characters the fields take, with their terminator (the records' field widths).
constexpr int kNameBuffer = 30;
constexpr int kAccessOrderBuffer = 4;
constexpr int kGroupNameBuffer = 20;

/// Boxes of which at most one is checked: checking `id` clears the others.
void keepOneChecked(DialogForm& form, int id, std::initializer_list<int> boxes) {
    // An unchecked id changes nothing, so unchecking a box never checks another; a checked id that
    // is not among `boxes` clears every one of them.
    if (!form.checked(id))
        return;
    for (const int other : boxes)
        if (other != id)
            form.setChecked(other, false);
}

/// The 1-based number of the checked box among `boxes`; 0 for none.
int checkedNumber(const DialogForm& form, std::initializer_list<int> boxes) {
    int number = 0;
    // Boxes count in list order and the first checked one wins, so with the second and third boxes
    // both checked the result is 2.
    for (const int box : boxes) {
        ++number;
        if (form.checked(box))
            return number;
    }
    return 0;
}

/// The entry's place in `entries`; -1 when it is none of them.
int entryIndex(const std::vector<std::string>& entries, const std::string& chosen) {
    // With duplicate entries the index of the first match is returned.
    const auto found = std::find(entries.begin(), entries.end(), chosen);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

DialogOutcome refusedWith(FieldError error) {
    // A refusal carries exactly one message, the error that caused it.
    DialogOutcome outcome;
    outcome.messages.push_back(std::move(error));
    outcome.refused = true;
    return outcome;
}

DialogOutcome outcomeOf(const OptionsOutcome& options) {
    DialogOutcome outcome;
    outcome.messages = options.notices;
    // A refusal replaces the whole outcome, so the notices copied above are dropped and only the
    // refusal's message remains.
    if (options.refusal)
        outcome = refusedWith(*options.refusal);
    return outcome;
}

std::string textOrEmpty(const std::vector<std::string>& entries, int entry) {
    // A negative or too large index, such as -1, yields an empty string instead of reading out of
    // range.
    return entry < 0 || entry >= static_cast<int>(entries.size())
               ? std::string()
               : entries[static_cast<std::size_t>(entry)];
}

} // namespace

// --- Account Information ---------------------------------------------------------------------

AccountInformationPresenter::AccountInformationPresenter(AccountInformation account)
    : DialogPresenter("Account Information", 518), m_account(std::move(account)) {
    const AccountFields& opening = m_account.openingFields();
    DialogForm& form = editForm();
    form.addField(AccountInformation::Name, "Account Name", opening.name, kNameBuffer);
    std::vector<std::string> types;
    // One name per account type, in type order, so a list entry's index is the type number that
    // chooseType receives back in leave.
    for (int type = 0; type < kAccountTypeCount; ++type)
        types.emplace_back(accountTypeName(type));
    form.addList(Type, "accountType", types, textOrEmpty(types, m_account.accountType()));
    std::vector<std::string> groups;
    for (const GroupChoice& group : m_account.groups())
        groups.push_back(group.name);
    // Group entries follow the order groups() returns; selectedGroupEntry indexes that same order,
    // and chooseGroup gets indexes of it back.
    form.addList(Group, "groupIndex", groups, textOrEmpty(groups, m_account.selectedGroupEntry()));
    form.addField(AccountInformation::InitialAmount, "Initial Amount", opening.initialAmount,
                  kFieldBuffer);
    form.addField(AccountInformation::Rate, "Effective Yearly Rate", opening.rate, kFieldBuffer);
    form.addField(AccountInformation::RandomMinRate, "Random Minimum Rate", opening.randomMinRate,
                  kFieldBuffer);
    form.addField(AccountInformation::RandomMaxRate, "Random Maximum Rate", opening.randomMaxRate,
                  kFieldBuffer);
    form.addField(AccessOrder, "Access Order", opening.accessOrder, kAccessOrderBuffer);
    form.addCheckBox(Penalty, "Early withdrawals subject to penalty", m_account.penaltyChecked());
    form.addField(AccountInformation::PenaltyAge, "Penalty Age", opening.penaltyAge, kFieldBuffer);
    form.addField(AccountInformation::PenaltyRate, "Penalty Rate", opening.penaltyRate,
                  kFieldBuffer);
    form.addCheckBox(AccountInformation::AssetAllocationBox, "Assign asset allocation withdrawal",
                     opening.assetAllocation);
    // Box RmdTable1 + n - 1 stands for table n; an rmdTable outside 1 to kRmdTables leaves every
    // one of them unchecked.
    for (int table = 1; table <= kRmdTables; ++table)
        form.addCheckBox(RmdTable1 + table - 1, "Assign RMD Table " + std::to_string(table),
                         opening.rmdTable == table);
    addButton(Ok, "OK", ButtonRole::Accept);
    addButton(Cancel, "Cancel", ButtonRole::Reject);
    // Runs last because it sets enabled states on controls that must already exist.
    showEnabling();
}

void AccountInformationPresenter::showEnabling() {
    DialogForm& form = editForm();
    // The check mark is rewritten from the account too, so the form never keeps a penalty state
    // the account does not hold.
    form.setChecked(Penalty, m_account.penaltyChecked());
    form.setEnabled(Penalty, m_account.penaltyBoxEnabled());
    form.setEnabled(AccountInformation::PenaltyAge, m_account.penaltyFieldsEnabled());
    form.setEnabled(AccountInformation::PenaltyRate, m_account.penaltyFieldsEnabled());
    // The asset-allocation box and every RMD table box share one enabled state.
    for (const int box : {int{AccountInformation::AssetAllocationBox}, int{RmdTable1},
                          int{RmdTable2}, int{RmdTable3}})
        form.setEnabled(box, m_account.optionBoxesEnabled());
}

// Every other id falls to keepOneChecked with the three RMD boxes, so checking one table box
// clears the other two, and checking the asset-allocation box, being outside that list, clears all
// three.
DialogOutcome AccountInformationPresenter::leave(int id) {
    // The pointer is dereferenced only for Type, Group and Penalty, which the constructor always
    // adds.
    const DialogControl* control = form().find(id);
    // List choices reach the account as the index of the chosen text; text matching no entry
    // arrives as -1.
    if (id == Type)
        m_account.chooseType(entryIndex(control->entries, control->text));
    else if (id == Group)
        m_account.chooseGroup(entryIndex(control->entries, control->text));
    else if (id == Penalty)
        m_account.setPenalty(control->checked);
    else
        keepOneChecked(editForm(), id, {RmdTable1, RmdTable2, RmdTable3});
    // Runs after every change, a text field's included, so enabling always follows the account's
    // current state.
    showEnabling();
    return {};
}

// The button is ignored: whichever press reaches here submits the form.
DialogOutcome AccountInformationPresenter::pressed(const DialogButton&) {
    const auto text = [this](int id) { return form().text(id); };
    // AccountFields is built positionally, so this order, with the penalty rate before the penalty
    // age, must match the order AccountFields takes its values in.
    AccountFields fields{text(AccountInformation::Name),
                         text(AccountInformation::InitialAmount),
                         text(AccountInformation::Rate),
                         text(AccountInformation::RandomMinRate),
                         text(AccountInformation::RandomMaxRate),
                         text(AccessOrder),
                         text(AccountInformation::PenaltyRate),
                         text(AccountInformation::PenaltyAge),
                         form().checked(AccountInformation::AssetAllocationBox),
                         checkedNumber(form(), {RmdTable1, RmdTable2, RmdTable3})};
    auto error = m_account.accept(fields);
    // A refused asset-allocation box is cleared; a new account becomes the one edited.
    editForm().setChecked(AccountInformation::AssetAllocationBox, fields.assetAllocation);
    showEnabling();
    return error ? refusedWith(std::move(*error)) : DialogOutcome{};
}

// --- Groups ----------------------------------------------------------------------------------

GroupsPresenter::GroupsPresenter(Scenario& scenario)
    : DialogPresenter("Groups", 1541), m_scenario(scenario) {
    const GroupRows rows = GroupsDialog::openingRows(scenario);
    // Each row gets a name and two rate fields whose ids come from GroupsDialog::control(row,
    // column), so pressed can find them again.
    for (int row = 0; row < kMaxGroups; ++row) {
        const GroupRow& values = rows[static_cast<std::size_t>(row)];
        // Labels number rows from 1, so row 0 is labelled "Group Name 1".
        const std::string number = " " + std::to_string(row + 1);
        editForm().addField(GroupsDialog::control(row, 0), "Group Name" + number, values.name,
                            kGroupNameBuffer);
        editForm().addField(GroupsDialog::control(row, 1), "Random Minimum Rate" + number,
                            values.minRate, kFieldBuffer);
        editForm().addField(GroupsDialog::control(row, 2), "Random Maximum Rate" + number,
                            values.maxRate, kFieldBuffer);
    }
    addButton(Ok, "OK", ButtonRole::Accept);
    addButton(Cancel, "Cancel", ButtonRole::Reject);
}

DialogOutcome GroupsPresenter::pressed(const DialogButton&) {
    // Every row is sent, unchanged ones included, and GroupsDialog::accept judges the whole set.
    GroupRows rows;
    for (int row = 0; row < kMaxGroups; ++row)
        rows[static_cast<std::size_t>(row)] = {form().text(GroupsDialog::control(row, 0)),
                                               form().text(GroupsDialog::control(row, 1)),
                                               form().text(GroupsDialog::control(row, 2))};
    auto error = GroupsDialog::accept(m_scenario, rows);
    return error ? refusedWith(std::move(*error)) : DialogOutcome{};
}

// --- Asset Allocation Withdrawal Options -----------------------------------------------------

AssetAllocationPresenter::AssetAllocationPresenter(AssetAllocationDialog dialog)
    : DialogPresenter("Asset Allocation Withdrawal Options", 1571), m_dialog(std::move(dialog)) {
    const AssetAllocationFields& opening = m_dialog.openingFields();
    // Method 1 checks Proportional and 2 checks Equal; any other method opens with neither box
    // checked.
    editForm().addCheckBox(Proportional, "Proportional asset allocation withdrawal",
                           opening.method == 1);
    editForm().addCheckBox(Equal, "Equal asset allocation withdrawal", opening.method == 2);
    editForm().addField(AssetAllocationDialog::StartAge, "Age to start withdrawals",
                        opening.startAge, kFieldBuffer);
    editForm().addField(AssetAllocationDialog::MinimumWithdrawal, "Minimum withdrawal amount",
                        opening.minimumWithdrawal, kFieldBuffer);
    addButton(Ok, "OK", ButtonRole::Accept);
    addButton(Cancel, "Cancel", ButtonRole::Reject);
}

DialogOutcome AssetAllocationPresenter::leave(int id) {
    keepOneChecked(editForm(), id, {Proportional, Equal});
    return {};
}

DialogOutcome AssetAllocationPresenter::pressed(const DialogButton&) {
    // With neither box checked the method sent is 0.
    auto error = m_dialog.accept({checkedNumber(form(), {Proportional, Equal}),
                                  form().text(AssetAllocationDialog::StartAge),
                                  form().text(AssetAllocationDialog::MinimumWithdrawal)});
    return error ? refusedWith(std::move(*error)) : DialogOutcome{};
}

// --- Required Minimum Distribution Options ---------------------------------------------------

RmdOptionsPresenter::RmdOptionsPresenter(Scenario& scenario)
    : DialogPresenter("Required Minimum Distribution Options", 1572), m_scenario(scenario),
      m_accounts(accountChoices(scenario)) {
    const RmdOptionsFields opening = RmdOptionsDialog::openingFields(scenario);
    editForm().addCheckBox(Proportional, "Proportional asset allocation withdrawal",
                           opening.method == 1);
    editForm().addCheckBox(Equal, "Equal asset allocation withdrawal", opening.method == 2);
    // AccountOrder takes every method but 1 and 2, so exactly one of the three boxes starts
    // checked.
    editForm().addCheckBox(AccountOrder, "Account order withdrawal",
                           opening.method != 1 && opening.method != 2);
    editForm().addField(RmdOptionsDialog::PenaltyRate, "Penalty rate", opening.penaltyRate,
                        kFieldBuffer);
    // names is built in m_accounts' order, which pressed relies on to map a list index back to an
    // account id.
    std::vector<std::string> names;
    std::string chosen;
    for (const AccountChoice& account : m_accounts) {
        names.push_back(account.name);
        // The first account with the transfer id names the selection; with no match, chosen stays
        // empty.
        if (account.accountId == opening.transferAccountId && chosen.empty())
            chosen = account.name;
    }
    editForm().addList(RmdOptionsDialog::TransferAccount,
                       "Transfer funds to this account:", std::move(names), chosen);
    // Table buttons get ids Table1 to Table1 + kRmdTables - 1, e.g. 11, 12 and 13 for three
    // tables; no Cancel button is added.
    for (int table = 1; table <= kRmdTables; ++table)
        addButton(Table1 + table - 1,
                  "Edit Table " + std::to_string(table) + " Life Expectancy Values",
                  ButtonRole::Action);
    addButton(Ok, "OK", ButtonRole::Accept);
}

DialogOutcome RmdOptionsPresenter::leave(int id) {
    keepOneChecked(editForm(), id, {Proportional, Equal, AccountOrder});
    return {};
}

DialogOutcome RmdOptionsPresenter::pressed(const DialogButton& button) {
    // Every button but OK is a table button and opens the table dialog instead of accepting.
    if (button.id != Ok) {
        DialogOutcome outcome;
        outcome.opens = kLifeExpectancyCaption;
        // The table is passed zero-based: Table2, id 12, gives 1, and the factory below then opens
        // table 2.
        outcome.opensOn.table = button.id - Table1;
        return outcome;
    }
    const DialogControl* list = form().find(RmdOptionsDialog::TransferAccount);
    const int entry = entryIndex(list->entries, list->text);
    // When the list's text matches no entry, -1 is sent as the account id; duplicate names resolve
    // to the first such account.
    const int accountId = entry < 0 ? -1 : m_accounts[static_cast<std::size_t>(entry)].accountId;
    // With no box checked, method 3, the AccountOrder position, is sent, matching how the
    // constructor treats unknown methods.
    int method = checkedNumber(form(), {Proportional, Equal, AccountOrder});
    return outcomeOf(RmdOptionsDialog::accept(
        m_scenario,
        {method == 0 ? 3 : method, form().text(RmdOptionsDialog::PenaltyRate), accountId}));
}

// --- Life Expectancy Values From IRS Tables --------------------------------------------------

LifeExpectancyPresenter::LifeExpectancyPresenter(Scenario& scenario, int table)
    : DialogPresenter(std::string(kLifeExpectancyCaption), 0), m_scenario(scenario),
      m_table(table) {
    const LifeExpectancyFields opening = LifeExpectancyDialog::openingFields(scenario, table);
    editForm().addOutput(Title, "title", LifeExpectancyDialog::title(table));
    editForm().addField(LifeExpectancyDialog::Description, "Description", opening.description,
                        kNameBuffer);
    editForm().addField(LifeExpectancyDialog::StartAge, "Withdrawal Start Age", opening.startAge,
                        kFieldBuffer);
    // Age labels follow the start age as parsed with atoi, so a non-numeric start age is read as
    // 0.
    const auto ages = LifeExpectancyDialog::ageLabels(std::atoi(opening.startAge.c_str()));
    for (int row = 0; row < kLifeExpectancyAges; ++row) {
        const auto i = static_cast<std::size_t>(row);
        editForm().addField(LifeExpectancyDialog::FirstValue + row, ages[i], opening.values[i],
                            kFieldBuffer);
    }
    addButton(Ok, "OK", ButtonRole::Accept);
    addButton(Cancel, "Cancel", ButtonRole::Reject);
}

DialogOutcome LifeExpectancyPresenter::pressed(const DialogButton&) {
    LifeExpectancyFields fields;
    fields.description = form().text(LifeExpectancyDialog::Description);
    fields.startAge = form().text(LifeExpectancyDialog::StartAge);
    for (int row = 0; row < kLifeExpectancyAges; ++row)
        fields.values[static_cast<std::size_t>(row)] =
            form().text(LifeExpectancyDialog::FirstValue + row);
    // m_dialog is default-constructed; the scenario and table it works on are passed with each
    // accept.
    return outcomeOf(m_dialog.accept(m_scenario, m_table, fields));
}

// --- Preferences -----------------------------------------------------------------------------

PreferencesPresenter::PreferencesPresenter(Scenario& scenario, LiveSettings& live)
    : DialogPresenter("Preferences", 1572), m_scenario(scenario), m_live(live),
      m_dialog(scenario, live) {
    const PreferencesFields& opening = m_dialog.openingFields();
    editForm().addCheckBox(Banding, "Use color banding on accounts and schedules", opening.banding);
    editForm().addCheckBox(HideInformation, "Do not show Brightwater Software Folder",
                           opening.hideInformationFolder);
    editForm().addCheckBox(DefaultFonts, "Use default fonts", opening.useDefaultFonts);
    addButton(FolderFont, "Select Scenario/Results Folder Fonts", ButtonRole::Action);
    addButton(ValueFont, "Select Results Value Fonts", ButtonRole::Action);
    addButton(Ok, "OK", ButtonRole::Accept);
    addButton(Cancel, "Cancel", ButtonRole::Reject);
    // Called after the buttons exist, so the font buttons' enabled state matches the opening
    // default-fonts box.
    leave(DefaultFonts);
}

DialogOutcome PreferencesPresenter::leave(int id) {
    if (id == DefaultFonts) {
        // Only the default-fonts box affects enabling; PreferencesDialog decides whether a checked
        // box enables or disables the font buttons.
        const bool enabled = PreferencesDialog::fontButtonsEnabled(form().checked(DefaultFonts));
        setButtonEnabled(FolderFont, enabled);
        setButtonEnabled(ValueFont, enabled);
    }
    return {};
}

DialogOutcome PreferencesPresenter::pressed(const DialogButton& button) {
    // Both font buttons open the same font dialog; the outcome does not say which one was pressed.
    if (button.id != Ok) {
        // The desktop's font dialog is the window's to show.
        DialogOutcome outcome;
        outcome.opens = kFontCaption;
        return outcome;
    }
    m_dialog.accept(
        m_scenario, m_live,
        {form().checked(Banding), form().checked(HideInformation), form().checked(DefaultFonts)});
    // No refusal is possible here: the outcome returned after accept is always empty.
    return {};
}

// --- Registration ----------------------------------------------------------------------------

namespace {

bool targetsAnything(const DialogTarget& target) {
    // True when any one of the target's four parts is set.
    return target.event || target.account || target.budget || target.table;
}

CreatedDialog createAccountInformation(DialogEnvironment& environment, const DialogTarget& target) {
    // Event, budget or table targets are refused; only an account, or nothing, gets through.
    if (target.event || target.budget || target.table)
        return refuseTarget("\"Account Information\" opens only on an account");
    Scenario& scenario = environment.document.scenario;
    if (!target.account) {
        // Without an account a new one is opened, unless canAddAccount reports an error, which
        // refuses the dialog with that error.
        if (auto full = AccountInformation::canAddAccount(scenario))
            return refuseDialog(std::move(*full));
        return {std::make_unique<AccountInformationPresenter>(
                    *AccountInformation::open(scenario, AccountDialogMode::New)),
                {}};
    }
    // The position comes from the name; when open yields no account for it, the refusal names the
    // missing account.
    const int position = findAccountByName(scenario, *target.account);
    auto account = AccountInformation::open(scenario, AccountDialogMode::Edit, position);
    if (!account)
        return refuseTarget("the scenario has no account named \"" + *target.account + "\"");
    return {std::make_unique<AccountInformationPresenter>(std::move(*account)), {}};
}

/// A dialog of the plan's options, which opens on no record.
template <typename Make> DialogFactory optionDialog(std::string caption, Make make) {
    // The caption is moved into the closure for its refusal message, and make is copied in.
    return [caption = std::move(caption), make](DialogEnvironment& environment,
                                                const DialogTarget& target) -> CreatedDialog {
        // Any target at all is refused, so these dialogs open only on the plan as a whole.
        if (targetsAnything(target))
            return refuseTarget("\"" + caption + "\" opens on no record of the plan");
        return make(environment);
    };
}

} // namespace

void registerOptionDialogs(DialogRegistry& registry) {
    registry.add("Account Information", createAccountInformation);
    registry.add("Groups", optionDialog("Groups", [](DialogEnvironment& e) -> CreatedDialog {
                     return {std::make_unique<GroupsPresenter>(e.document.scenario), {}};
                 }));
    registry.add(
        "Asset Allocation Withdrawal Options",
        optionDialog(
            "Asset Allocation Withdrawal Options", [](DialogEnvironment& e) -> CreatedDialog {
                auto dialog = AssetAllocationDialog::open(e.document.scenario);
                // When opening fails, the scenario's event-limit error is shown if it has one;
                // otherwise a generic refusal is given.
                if (!dialog) {
                    auto full = eventLimitError(e.document.scenario);
                    return full ? refuseDialog(std::move(*full))
                                : refuseTarget("the dialog cannot open");
                }
                return {std::make_unique<AssetAllocationPresenter>(std::move(*dialog)), {}};
            }));
    registry.add(
        "Required Minimum Distribution Options",
        optionDialog("Required Minimum Distribution Options",
                     [](DialogEnvironment& e) -> CreatedDialog {
                         return {std::make_unique<RmdOptionsPresenter>(e.document.scenario), {}};
                     }));
    registry.add(std::string(kLifeExpectancyCaption),
                 [](DialogEnvironment& e, const DialogTarget& target) -> CreatedDialog {
                     // The target's table is zero-based, 0 to kRmdTables - 1, while the presenter
                     // gets it one-based, so 0 opens table 1; any event, account or budget
                     // alongside it also refuses.
                     if (!target.table || *target.table < 0 || *target.table >= kRmdTables ||
                         target.event || target.account || target.budget)
                         return refuseTarget("\"" + std::string(kLifeExpectancyCaption) +
                                             "\" opens on a table 1-3 (--table N)");
                     return {std::make_unique<LifeExpectancyPresenter>(e.document.scenario,
                                                                       *target.table + 1),
                             {}};
                 });
    registry.add(
        "Preferences", optionDialog("Preferences", [](DialogEnvironment& e) -> CreatedDialog {
            return {std::make_unique<PreferencesPresenter>(e.document.scenario, e.live), {}};
        }));
}

} // namespace azodiva
