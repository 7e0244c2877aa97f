/*
 * Converts events between their stored records and JSON objects. Each event kind has a table of
 * named number fields, and fieldsOf picks the table from the type and, for a Loan or Withdrawal,
 * from its credit-card or budget marker. eventToJson and readEvent both go through that same
 * choice, so what is written is what is accepted back. readEvent reads the type first, since it
 * decides which keys are allowed, then reads each member into the record while noting which keys
 * were present. Last, it fills in the account references the JSON left out.
 */
#include "cli/ScenarioJsonEvents.h"

#include <array>
#include <set>

namespace azodiva {

namespace {

using Field = NumberField<Event>;

// The fields each kind of event uses, as its dialog writes them.
constexpr Field kWithdrawalFields[] = {
    {"endAge", &Event::endAge},
    {"amount", &Event::amount},
    {"applyRate", &Event::applyRate},
    {"oneTime", &Event::oneTime},
    {"applyInflation", &Event::applyInflation},
    {"smartWithdrawal", &Event::smartWithdrawal},
    {"minimumSmartWithdrawal", &Event::minimumSmartWithdrawal},
    {"accountId", &Event::accountId},
    {"accountSet", &Event::accountSet},
};
constexpr Field kDepositFields[] = {
    {"endAge", &Event::endAge},
    {"amount", &Event::amount},
    {"applyRate", &Event::applyRate},
    {"oneTime", &Event::oneTime},
    {"applyInflation", &Event::applyInflation},
    {"taxDeposit", &Event::taxDeposit},
    {"accountId", &Event::accountId},
};
constexpr Field kTransferFields[] = {
    {"endAge", &Event::endAge},
    {"amount", &Event::amount},
    {"applyRate", &Event::applyRate},
    {"oneTime", &Event::oneTime},
    {"applyInflation", &Event::applyInflation},
    {"transferAll", &Event::transferAll},
    {"fromAccountId", &Event::fromAccountId},
    {"accountId", &Event::accountId},
};
constexpr Field kFundamentalsFields[] = {
    {"endAge", &Event::endAge},
    {"newTaxRate", &Event::newTaxRate},
    {"newInflationRate", &Event::newInflationRate},
    {"accountId", &Event::accountId},
    {"newAccountRate", &Event::newAccountRate},
};
constexpr Field kLoanFields[] = {
    {"endAge", &Event::endAge},
    {"sellAge", &Event::sellAge},
    {"amount", &Event::amount},
    {"downPayment", &Event::downPayment},
    {"loanRate", &Event::loanRate},
    {"years", &Event::years},
    {"monthlyPayment", &Event::monthlyPayment},
    {"accountId", &Event::accountId},
    {"appreciationRate", &Event::appreciationRate},
    {"paymentAccountId", &Event::paymentAccountId},
    {"paymentAccountSet", &Event::paymentAccountSet},
};
constexpr Field kCreditCardFields[] = {
    {"endAge", &Event::endAge},
    {"amount", &Event::amount},
    {"loanRate", &Event::loanRate},
    {"monthlyPayment", &Event::monthlyPayment},
    {"monthlyPurchases", &Event::monthlyPurchases},
    {"payoffMonths", &Event::payoffMonths},
    {"payoffYears", &Event::payoffYears},
    {"cardTotalInterest", &Event::cardTotalInterest},
    {"creditCardMarker", &Event::creditCardMarker},
    {"accountId", &Event::accountId},
    {"accountSet", &Event::accountSet},
};
constexpr Field kMortgageFields[] = {
    {"endAge", &Event::endAge},
    {"sellAge", &Event::sellAge},
    {"amount", &Event::amount},
    {"downPayment", &Event::downPayment},
    {"loanRate", &Event::loanRate},
    {"years", &Event::years},
    {"monthlyPayment", &Event::monthlyPayment},
    {"appreciationRate", &Event::appreciationRate},
    {"propertyTaxes", &Event::propertyTaxes},
    {"closingCosts", &Event::closingCosts},
    {"sellingExpenseRate", &Event::sellingExpenseRate},
    {"extraPrincipal", &Event::extraPrincipal},
    {"extraPrincipalMode", &Event::extraPrincipalMode},
    {"inflateTaxes", &Event::inflateTaxes},
    {"equityDownPayment", &Event::equityDownPayment},
    {"paymentAccountId", &Event::paymentAccountId},
    {"paymentAccountSet", &Event::paymentAccountSet},
};
constexpr Field kBudgetWithdrawalFields[] = {
    {"endAge", &Event::endAge},
    {"amount", &Event::amount},
    {"workingAmount", &Event::workingAmount},
    {"budgetNumber", &Event::budgetNumber},
    {"budgetWithdrawal", &Event::budgetWithdrawal},
    {"accountId", &Event::accountId},
    {"accountSet", &Event::accountSet},
};
constexpr Field kAmountUntilFields[] = {
    {"endAge", &Event::endAge},
    {"amount", &Event::amount},
};
constexpr Field kRmdFields[] = {
    {"endAge", &Event::endAge},
    {"rmdTable", &Event::rmdTable},
};
constexpr Field kOtherFields[] = {
    {"endAge", &Event::endAge},
};

struct TypeName {
    EventType type;
    const char* name;
};
// typeToJson and readType both scan this table, so a code missing from it is written and read as a
// bare number. FreeEvent's JSON name is "Free", not its enum name.
constexpr TypeName kTypeNames[] = {
    {BudgetSummary, "BudgetSummary"},
    {RmdDistribution, "RmdDistribution"},
    {NoEvent, "NoEvent"},
    {Fundamentals, "Fundamentals"},
    {Deposit, "Deposit"},
    {Loan, "Loan"},
    {Mortgage, "Mortgage"},
    {Transfer, "Transfer"},
    {Withdrawal, "Withdrawal"},
    {AssetAllocationWithdrawal, "AssetAllocationWithdrawal"},
    {FreeEvent, "Free"},
};

/// The fields of an event of `type`, a credit card or a budget's withdrawal as marked.
std::span<const Field> fieldsOf(int type, bool creditCard, bool budgetWithdrawal) {
    // NoEvent, FreeEvent and any code without a case, including unnamed codes read as numbers,
    // fall to the default and carry only endAge. BudgetSummary and AssetAllocationWithdrawal share
    // one table.
    switch (type) {
    case BudgetSummary:
    case AssetAllocationWithdrawal:
        return kAmountUntilFields;
    case RmdDistribution:
        return kRmdFields;
    case Fundamentals:
        return kFundamentalsFields;
    case Deposit:
        return kDepositFields;
    case Loan:
        // A Loan's table depends on its marker: a credit card has card fields such as
        // monthlyPurchases and creditCardMarker itself, and a plain loan has neither.
        return creditCard ? std::span<const Field>(kCreditCardFields) : kLoanFields;
    case Mortgage:
        return kMortgageFields;
    case Transfer:
        return kTransferFields;
    case Withdrawal:
        return budgetWithdrawal ? std::span<const Field>(kBudgetWithdrawalFields)
                                : kWithdrawalFields;
    default:
        return kOtherFields;
    }
}

OrderedJson typeToJson(std::int16_t type) {
    for (const TypeName& entry : kTypeNames)
        if (entry.type == type)
            return entry.name;
    // An unnamed code is written as its number, which readType takes back unchanged.
    return type;
}

bool readType(JsonReader& in, const Json& value, const std::string& where, Event& event) {
    // A number is accepted as any int16 code, named or not, so unnamed codes survive the round
    // trip. A value that is neither a string nor a whole number in the int16 range fails inside
    // readTo.
    if (!value.is_string())
        return in.readTo<std::int16_t>(value, where, [&](std::int16_t type) { event.type = type; });
    for (const TypeName& entry : kTypeNames) {
        // Names must match exactly, case included, so "deposit" is refused as an unknown event
        // type.
        if (value.get_ref<const std::string&>() == entry.name) {
            event.type = entry.type;
            return true;
        }
    }
    return in.fail(where, "unknown event type \"" + value.get<std::string>() + "\"");
}

/// Whether the object gives `key` the value `marker`: what makes a Loan a credit card and a
/// Withdrawal a budget's.
bool holds(const Json& object, const char* key, std::int16_t marker) {
    const auto found = object.find(key);
    // Only an integer-typed member with exactly that value counts. A marker with another value, or
    // given as a non-integer number, leaves the event a plain Loan or Withdrawal.
    return found != object.end() && found->is_number_integer() && found->get<int>() == marker;
}

struct Reference {
    const char* idKey;
    std::int16_t Event::*id;
    const char* markerKey;
    std::int16_t Event::*marker;
};
// The reference fields an event may carry, each with the marker that records it was set;
// fromAccountId has no marker of its own.
constexpr Reference kReferences[] = {
    {"accountId", &Event::accountId, "accountSet", &Event::accountSet},
    {"paymentAccountId", &Event::paymentAccountId, "paymentAccountSet", &Event::paymentAccountSet},
    {"fromAccountId", &Event::fromAccountId, nullptr, nullptr},
};

/// References the JSON leaves out name no account, as in a new dialog; a marker left out
/// follows its reference.
void completeReferences(std::span<const Field> fields, const std::set<std::string>& given,
                        Event& event) {
    // Example: a Withdrawal given accountId 3 but no accountSet gets accountSet kAccountSetMarker,
    // and one given neither gets accountId -1 and accountSet 0. A Deposit has no accountSet field,
    // so only its id is defaulted. The id is settled before its marker is derived, so an omitted
    // id always yields marker 0.
    for (const Reference& reference : kReferences) {
        if (!findField(fields, reference.idKey))
            continue;
        if (!given.contains(reference.idKey))
            storeField<std::int16_t>(event, reference.id, -1);
        if (reference.markerKey && findField(fields, reference.markerKey) &&
            !given.contains(reference.markerKey))
            storeField<std::int16_t>(event, reference.marker,
                                     loadField(event, reference.id) >= 0 ? kAccountSetMarker : 0);
    }
}

} // namespace

OrderedJson eventToJson(const Event& event) {
    OrderedJson out;
    out["type"] = typeToJson(event.type);
    out["description"] = jsonText(fieldText(event.description));
    out["startAge"] = jsonNumber(event.startAge);
    // The flags come from the record's own markers, and the chosen table contains that marker
    // field. The written JSON therefore carries the value readEvent uses to pick the same table
    // again.
    putNumbers(out, event, fieldsOf(event.type, event.isCreditCard(), event.isBudgetWithdrawal()));
    return out;
}

bool readEvent(JsonReader& in, const Json& value, const std::string& where, Event& event) {
    if (!in.expectObject(value, where))
        return false;
    const auto type = value.find("type");
    if (type == value.end())
        return in.fail(where, "an event needs a \"type\"");
    if (!readType(in, *type, where + ".type", event))
        return false;
    // The markers are looked up in the raw JSON before any member is read, because they decide
    // which keys are legal. A Loan whose creditCardMarker has another value gets kLoanFields,
    // which lacks that key, so the event is refused.
    const bool creditCard = holds(value, "creditCardMarker", kCreditCardMarker);
    const bool budgetWithdrawal = holds(value, "budgetWithdrawal", 1);
    const auto fields = fieldsOf(event.type, creditCard, budgetWithdrawal);
    // A label for error messages. dump() quotes a name, so a Deposit shows as "Deposit" with its
    // quotes, and an unnamed code shows as its number.
    const std::string kind = event.type == Loan && creditCard ? "credit card"
                             : event.type == Withdrawal && budgetWithdrawal
                                 ? "budget withdrawal"
                                 : typeToJson(event.type).dump();
    // Records every key seen, so completeReferences can tell an omitted reference from one the
    // JSON set.
    std::set<std::string> given;
    const bool read = in.readObject(
        value, where, [&](const std::string& key, const Json& member, const std::string& path) {
            given.insert(key);
            // The type was already read above; skipping it here keeps it out of the field-table
            // check.
            if (key == "type")
                return true;
            if (key == "description")
                return in.readText(member, path, event.description);
            if (key == "startAge")
                return in.readTo<float>(member, path, [&](float age) { event.startAge = age; });
            // This check gives the kind-specific message, so readField's own "unknown field"
            // message is not reached from here.
            if (!findField(fields, key))
                return in.fail(path, "not a field of a " + kind + " event");
            return in.readField(fields, key, member, path, event);
        });
    // References are completed only after a successful read; on failure the record is left partly
    // filled.
    if (read)
        completeReferences(fields, given, event);
    return read;
}

} // namespace azodiva
