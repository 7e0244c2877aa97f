#pragma once

#include "calculators/FieldValidation.h"
#include "model/Scenario.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace azodiva {

/// What OK gives: a refusal that keeps the dialog open, or acceptance with the notices shown on
/// the way (values stored all the same).
struct OptionsOutcome {
    std::optional<FieldError> refusal;
    std::vector<FieldError> notices;

    bool accepted() const { return !refusal.has_value(); }
};

/// An entry of an account list: the account's name and identifier.
struct AccountChoice {
    std::string name;
    int accountId = -1;
};

/// The entries of an account list, as every account list of the dialogs fills itself: the
/// accounts are sorted by name first (ignoring case), so that entry k is account k.
std::vector<AccountChoice> accountChoices(Scenario& scenario);

/// The inputs of "Required Minimum Distribution Options".
struct RmdOptionsFields {
    int method = 3; ///< 1 proportional, 2 equal, 3 (or no box) account order
    std::string penaltyRate;
    int transferAccountId = -1; ///< the chosen account, -1 while none is chosen
};

/// "Required Minimum Distribution Options".
class RmdOptionsDialog {
public:
    enum Control { PenaltyRate, TransferAccount };

    static RmdOptionsFields openingFields(const Scenario& scenario);

    /// OK: the method, then the penalty rate (0..100; a refusal keeps the dialog open), then the
    /// receiving account; a Retirement or Tax Free Savings account is accepted with a notice.
    static OptionsOutcome accept(Scenario& scenario, const RmdOptionsFields& fields);
};

/// The inputs of "Life Expectancy Values From IRS Tables".
struct LifeExpectancyFields {
    std::string description;
    std::string startAge;
    std::array<std::string, kLifeExpectancyAges> values;
};

/// "Life Expectancy Values From IRS Tables" for table 1..3. It remembers, while the program
/// runs, the last table in which a value out of order was reported.
class LifeExpectancyDialog {
public:
    enum Control { Description = 100, StartAge = 101, FirstValue = 0 };

    /// The fields as the table dialog opens: stored values, or the usual table where none is.
    static LifeExpectancyFields openingFields(const Scenario& scenario, int table);
    /// "Table %2d".
    static std::string title(int table);
    /// The age labels of the thirty rows from the start age.
    static std::array<std::string, kLifeExpectancyAges> ageLabels(int startAge);

    /// OK: the description, the start age (1..120; a refusal keeps the dialog open), then every
    /// value, stored even when it is reported out of range or out of order.
    OptionsOutcome accept(Scenario& scenario, int table, const LifeExpectancyFields& fields);

    int lastProblemTable() const { return m_problemTable; }

private:
    void checkOrder(const Scenario& scenario, int table, std::vector<FieldError>& notices);

    int m_problemTable = 0;
};

} // namespace azodiva
