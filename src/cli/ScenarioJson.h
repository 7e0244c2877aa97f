#pragma once

#include "model/Scenario.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace azodiva {

// A scenario as JSON, keyed by the names of its fields:
//
//   { "initialValues": { "startAge", "endAge", "inflationRate", "taxRate", ... },
//     "nextAccountId": 7,
//     "accounts": [ { "name", "accessOrder", "accountType": "Retirement Savings", "initialAmount",
//                     "rate", ..., "accountId", "slot",
//                     and the account's slot data: "penaltyAge", "penaltyRate", "aaMember",
//                     "rmdTableCode", "firstWithdrawalAge" } ],
//     "groups": [ { "groupIndex", "groupName", "groupMinRate", "groupMaxRate" } ],
//     "events": [ { "type": "Deposit", "description", "startAge",
//                   and only the fields that type uses, such as "endAge", "amount", ... } ],
//     "assetAllocationOptions": { "aaMethod", "aaStartAge", "aaMinimumWithdrawal" },
//     "rmdOptions": { "rmdWithdrawalMethod", "rmdPenaltyRate", "rmdTransferAccountId",
//                     "tables": [ { "rmdStartAge", "rmdTableDescription", "lifeExpectancy": [] } ]
//                     },
//     "budgets": [ { "name", "startAge", "endAge", "budgetActive", "withdrawAccountId",
//                    "yearlyTotal", "items": [ { "name", "amount", "itemMonthly", ... } ] } ],
//     "reportTitles": [ { "title", "useTitle" } ],
//     "preferences": { "reportColumns", "reportMargins": [4 numbers], ... } }
//
// Event and account types are written by name ("Fundamentals", "Tax Free Savings"); a code
// without a name is written as its number. A credit card is a "Loan" with "creditCardMarker"
// -1000 and a budget's withdrawal a "Withdrawal" with "budgetWithdrawal" 1; each has its own
// fields. Texts are the stored bytes read as Latin-1, so every byte survives the round trip.
// Fonts and the statistics and working fields of the last run are not part of it.

/// The scenario's meaningful fields in the shape above, keys in a stable order.
nlohmann::ordered_json scenarioToJson(const Scenario& scenario);

/// What is wrong with a JSON scenario, and where ("events[3].amount: ...").
struct JsonError {
    std::string message;
};

/// Fills `scenario` from JSON text: it starts as a new scenario and takes what the JSON gives.
/// Left out: account ids follow the highest one given, slots the account's position (or the
/// first free one), `currentAmount` and `currentRate` the initial amount and rate, event account
/// references -1, a marker 438 when its reference is given and 0 or more, and the window width
/// and print setup what a save of a new plan writes. Refuses unknown
/// keys and type names, values of the wrong kind or outside their field, texts too long for their
/// field, more than 50 accounts or 120 events, and duplicate account ids or slots; `scenario` is
/// then unspecified.
std::optional<JsonError> scenarioFromJson(std::string_view text, Scenario& scenario);

} // namespace azodiva
