#pragma once

#include "engine/EnginePlans.h"

namespace azodiva::test {

/// The moment every Monte Carlo of the tests is dated.
inline const FixedClock kMonteCarloClock{LocalDateTime{2024, 3, 5, 15, 7, 9}, 0};

/// Savings of 500,000 at random rates from -4 % to 12 % (4 % set), from which event 0 takes
/// `withdrawal` a year from 60 to 90: some paths last to the end age, some run dry.
inline Plan retirementPlan(float withdrawal) {
    Plan plan;
    plan.setAges(60, 90);
    const int savings = plan.addAccount("Savings", InvestmentSavings, 500000, 4);
    plan.account(savings).randomMinRate = -4;
    plan.account(savings).randomMaxRate = 12;
    Event& living = plan.addEvent(Withdrawal, 60, "Living");
    living.endAge = 90;
    living.amount = withdrawal;
    living.accountId = plan.idOf(savings);
    living.accountSet = kAccountSetMarker;
    return plan;
}

} // namespace azodiva::test
