/*
 * Puts a plan's initial values, accounts and events through the range and consistency checks their
 * dialogs apply on OK, and hands each refusal to a callback. EventNumbers holds the per-event
 * number checks; they are shared between the whole-plan pass and the check of a lone event.
 * PlanChecker walks the plan in a fixed order and stops calling its sink once the sink returns
 * false. The three public functions differ only in their sink and scope: stop at the first
 * refusal, collect every refusal of one event, or collect each out-of-range field once.
 */
#include "presenters/ScenarioChecks.h"

#include "calculators/AccountFieldRules.h"
#include "calculators/EventFieldRules.h"
#include "model/FixedText.h"
#include "text/NumberText.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

namespace azodiva {

namespace {

/// Where a refused value goes: its field and the refusal, nothing for a value that passed.
using Refuse = std::function<void(std::string, std::optional<FieldError>)>;

/// The numbers of one event as its dialog checks them on OK.
class EventNumbers {
public:
    // Holds references only: the prefix and the callback must outlive the object, which
    // checkEventNumbers ensures by using a temporary.
    EventNumbers(const Event& event, const std::string& at, const Refuse& refuse)
        : m_event(event), m_at(at), m_refuse(refuse) {}

    void check() {
        const Event& e = m_event;
        // Only these five kinds have numbers checked here. Budget withdrawals are skipped, and
        // every other kind passes with no refusal.
        switch (e.type) {
        case Deposit:
        case Withdrawal:
        case Transfer:
            if (!e.isBudgetWithdrawal())
                checkCashFlow();
            break;
        case Fundamentals:
            number("startAge", e.startAge, eventRules::kStartAge);
            number("newTaxRate", e.newTaxRate, eventRules::kNewTaxRate);
            number("newInflationRate", e.newInflationRate, eventRules::kNewInflationRate);
            break;
        case Loan:
            if (e.isCreditCard())
                checkCreditCard();
            else
                checkLoan();
            break;
        case Mortgage:
            checkMortgage();
            break;
        default:
            break;
        }
    }

private:
    void number(const char* field, double value, const NumberField& rule, bool whole = false) {
        // Every result goes to the callback, including an empty one for a value that passed; the
        // callback decides whether to ignore it.
        m_refuse(m_at + field, checkNumber(value, rule, whole));
    }

    void checkCashFlow() {
        const Event& e = m_event;
        // A transfer of everything reads neither the amount nor its rate, and a one-time event
        // leaves its end age unchecked.
        const bool all = e.type == Transfer && e.transferAll == 1;
        // The order matches the dialog: start age, end age, amount, rate. For example, a one-time
        // deposit checks startAge, amount and applyRate.
        number("startAge", e.startAge, eventRules::kStartAge);
        if (!all && e.oneTime != 1)
            number("endAge", e.endAge, eventRules::kEndAge);
        if (all)
            return;
        number("amount", e.amount, eventRules::kAmount);
        number("applyRate", e.applyRate, eventRules::kApplyRate);
    }

    /// The fields that open the loan, credit card and mortgage dialogs alike.
    void checkDebt() {
        const Event& e = m_event;
        number("startAge", e.startAge, eventRules::kStartAge);
        // The end age of a debt is held to the payoff-age rule, not to the cash-flow end-age rule.
        number("endAge", e.endAge, eventRules::kPayoffAge);
        number("loanRate", e.loanRate, eventRules::kLoanRate);
        number("amount", e.amount, eventRules::kAmount);
    }

    void checkLoan() {
        const Event& e = m_event;
        checkDebt();
        number("downPayment", e.downPayment, eventRules::kOptionalAmount);
        number("sellAge", e.sellAge, eventRules::kLoanSellAge);
        // The last argument asks for a whole number of years.
        number("years", e.years, eventRules::kYears, true);
    }

    void checkCreditCard() {
        const Event& e = m_event;
        checkDebt();
        number("monthlyPayment", e.monthlyPayment, eventRules::kOptionalAmount);
        number("monthlyPurchases", e.monthlyPurchases, eventRules::kOptionalAmount);
    }

    void checkMortgage() {
        const Event& e = m_event;
        checkDebt();
        number("propertyTaxes", e.propertyTaxes, eventRules::kOptionalAmount);
        number("closingCosts", e.closingCosts, eventRules::kOptionalAmount);
        number("downPayment", e.downPayment, eventRules::kMortgageDownPayment);
        number("years", e.years, eventRules::kYears, true);
        number("appreciationRate", e.appreciationRate, eventRules::kPropertyRate);
        number("sellAge", e.sellAge, eventRules::kMortgageSellAge);
        number("sellingExpenseRate", e.sellingExpenseRate, eventRules::kPropertyRate);
        // The test is written as a negation so that a value that is not a number fails it as well,
        // since every comparison with such a value is false.
        if (!(e.extraPrincipal >= 0 && e.extraPrincipal <= eventRules::kMaxExtraPrincipal))
            m_refuse(m_at + "extraPrincipal",
                     FieldError{std::string(eventRules::kExtraPrincipalText),
                                std::string(eventRules::kExtraPrincipalCaption)});
    }

    const Event& m_event;
    const std::string& m_at;
    const Refuse& m_refuse;
};

void checkEventNumbers(const Event& event, const std::string& at, const Refuse& refuse) {
    EventNumbers(event, at, refuse).check();
}

/// Which checks a pass makes: every refusal of a dialog, or only the numbers' ranges.
enum class CheckScope { Everything, RangesOnly };

/// Goes through the plan as its dialogs would check it, handing each refusal to a sink that
/// says whether to go on.
class PlanChecker {
public:
    using Sink = std::function<bool(ValueRefusal)>;

    PlanChecker(const Scenario& scenario, CheckScope scope, Sink sink)
        : m_scenario(scenario), m_scope(scope), m_sink(std::move(sink)) {}

    void run() {
        checkInitialValues();
        // Each loop stops as soon as the sink asks to stop. The initial values are always walked,
        // but refuse drops anything after a stop.
        for (int i = 0; i < m_scenario.accountCount() && m_going; ++i)
            checkAccount(i);
        for (int i = 0; i < m_scenario.eventCount() && m_going; ++i)
            checkEvent(i);
    }

private:
    void refuse(std::string field, std::optional<FieldError> error) {
        // Once m_going is false, the sink is never called again, even for later refusals.
        if (error && m_going)
            m_going = m_sink({std::move(field), std::move(*error)});
    }
    void number(const std::string& field, double value, const NumberField& rule,
                bool whole = false) {
        refuse(field, checkNumber(value, rule, whole));
    }
    bool everything() const { return m_scope == CheckScope::Everything; }

    void checkInitialValues() {
        const InitialValues& v = m_scenario.initial;
        const std::string at = "initialValues.";
        // The birth month and day must be whole numbers, while the ages need not be.
        number(at + "birthMonth", v.birthMonth, eventRules::kBirthMonth, true);
        number(at + "birthDay", v.birthDay, eventRules::kBirthDay, true);
        number(at + "startAge", v.startAge, eventRules::kPlanStartAge);
        number(at + "endAge", v.endAge, eventRules::kPlanEndAge);
        // Ages pinned as the engine takes them, so that a damaged file's extremes cannot
        // overflow the difference.
        if (wholeAge(v.endAge) - wholeAge(v.startAge) > eventRules::kMaxAgeRange)
            refuse(at + "endAge", FieldError{std::string(eventRules::kAgeRangeText),
                                             std::string(eventRules::kAgeRangeCaption)});
        number(at + "inflationRate", v.inflationRate, eventRules::kPlanInflationRate);
        number(at + "taxRate", v.taxRate, eventRules::kPlanTaxRate);
    }

    void checkAccount(int i) {
        using namespace accountRules;
        const Account& account = m_scenario.accountTable.accounts[i];
        const std::string at = "accounts[" + std::to_string(i) + "].";
        // Name checks are made only in the full scope; a pass over ranges alone skips them.
        if (everything()) {
            const std::string_view name = fieldText(account.name);
            // An empty name, or one made of spaces and tabs only, counts as blank.
            if (name.find_first_not_of(" \t") == std::string_view::npos)
                refuse(at + "name",
                       FieldError{std::string(kEmptyNameText), std::string(kNameCaption)});
            const int other = findAccountByName(m_scenario, name, i);
            // A repeated name is reported only against an earlier match. For example, if accounts
            // 0 and 2 share a name, account 2 is refused and the message names account 0's name.
            if (other >= 0 && other < i)
                refuse(at + "name", FieldError{duplicateNameText(fieldText(
                                                   m_scenario.accountTable.accounts[other].name)),
                                               std::string(kNameCaption)});
        }
        refuse(at + "initialAmount",
               checkRange(account.initialAmount, -kAmountLimit, kAmountLimit, kAmountCaption));
        for (const auto& [field, rate] : {std::pair{"rate", float{account.rate}},
                                          std::pair{"randomMinRate", float{account.randomMinRate}},
                                          std::pair{"randomMaxRate", float{account.randomMaxRate}}})
            refuse(at + field, checkRange(rate, -kRateLimit, kRateLimit, kRateCaption));
        const int slot = account.slot;
        // The penalty values are indexed by the account's slot, so an account whose slot lies
        // outside the table has no penalty checks.
        if (slot < 0 || slot >= kMaxAccounts)
            return;
        refuse(at + "penaltyRate", checkRange(m_scenario.extras.penaltyRate[slot], -kRateLimit,
                                              kRateLimit, kRateCaption));
        refuse(at + "penaltyAge", checkRange(m_scenario.extras.penaltyAge[slot], 0, kMaxPenaltyAge,
                                             kPenaltyAgeCaption));
    }

    void checkEvent(int i) {
        const Event& e = m_scenario.events[i];
        const std::string at = "events[" + std::to_string(i) + "].";
        // Event refusals go through this checker's refuse, so they respect the stop and get the
        // "events[i]." prefix.
        checkEventNumbers(e, at, [this](std::string field, std::optional<FieldError> error) {
            refuse(std::move(field), std::move(error));
        });
        // The credit-card start rule and the account references are checked only in the full
        // scope.
        if (!everything())
            return;
        // The plan's start age may move after a card was entered: only a new plan is held to it.
        if (e.isCreditCard() && wholePart(m_scenario.initial.startAge) > e.startAge)
            refuse(at + "startAge", FieldError{std::string(eventRules::kCardStartText),
                                               std::string(eventRules::kStartAge.caption)});
        checkAccountReferences(e, at);
    }

    /// The account lists offer only the plan's accounts: an identifier of none is refused.
    void checkAccountReferences(const Event& e, const std::string& at) {
        const auto reference = [&](const char* field, int id) {
            // A negative identifier means no account was chosen and is not checked.
            if (id >= 0 && findAccountById(m_scenario, id) < 0)
                refuse(at + field,
                       FieldError{"The plan holds no account " + std::to_string(id) + ".",
                                  "ACCOUNT ERROR"});
        };
        switch (e.type) {
        case Transfer:
            reference("fromAccountId", e.fromAccountId);
            reference("accountId", e.accountId);
            break;
        case Deposit:
        case Withdrawal:
        case Fundamentals:
            reference("accountId", e.accountId);
            break;
        case Loan:
            reference("accountId", e.accountId);
            // A credit card checks only its account; another loan also checks its payment account.
            if (!e.isCreditCard())
                reference("paymentAccountId", e.paymentAccountId);
            break;
        case Mortgage:
            reference("paymentAccountId", e.paymentAccountId);
            break;
        default:
            break;
        }
    }

    const Scenario& m_scenario;
    CheckScope m_scope;
    Sink m_sink;
    bool m_going = true;
};

} // namespace

std::optional<ValueRefusal> firstRefusedValue(const Scenario& scenario) {
    std::optional<ValueRefusal> first;
    PlanChecker(scenario, CheckScope::Everything, [&first](ValueRefusal refusal) {
        first = std::move(refusal);
        // Returning false stops the pass, so only the first refusal in plan order is kept.
        return false;
    }).run();
    return first;
}

std::vector<ValueRefusal> refusedEventNumbers(const Event& event) {
    std::vector<ValueRefusal> refusals;
    // The prefix is empty, so fields come out as the event's own names, and every refusal is kept.
    checkEventNumbers(event, "", [&refusals](std::string field, std::optional<FieldError> error) {
        if (error)
            refusals.push_back({std::move(field), std::move(*error)});
    });
    return refusals;
}

std::vector<std::string> fieldsOutsideRanges(const Scenario& scenario) {
    std::vector<std::string> fields;
    PlanChecker(scenario, CheckScope::RangesOnly, [&fields](ValueRefusal refusal) {
        // A field can be refused twice, for example initialValues.endAge by its own range and by
        // the age-range check, but it is listed once.
        if (std::find(fields.begin(), fields.end(), refusal.field) == fields.end())
            fields.push_back(std::move(refusal.field));
        return true;
    }).run();
    return fields;
}

void warnOfValuesOutsideRanges(const ScenarioDocument& document, bool accountCountRepaired,
                               Prompter& prompter) {
    std::vector<std::string> fields = fieldsOutsideRanges(document.scenario);
    if (accountCountRepaired)
        fields.insert(fields.begin(), "accountCount");
    if (fields.empty())
        return;
    std::string text = document.fileName + " holds values outside their ranges: ";
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i == 0 ? "" : ", ") + fields[i];
    prompter.warning(std::move(text), "FILE WARNING");
}

} // namespace azodiva
