#pragma once

#include "calculators/ReridazavInputs.h"

#include <string>
#include <vector>

namespace azodiva {

/// The principal repaid on the existing mortgage from its start until the year that reaches the
/// refinancing age, month by month.
float principalRepaidBefore(const ReridazavInputs& in);

/// One row of the yearly detail table: one choice at one age.
struct ReridazavDetailRow {
    int age = 0;
    char choice = 'O'; ///< 'O' keeps the existing mortgage, 'R' refinances
    float netWorth = 0;
    float savings = 0;
    float equity = 0;
    float paymentDifference = 0; ///< what the smaller payment left over in the year
    float principal = 0;
    float interest = 0;
    float taxSaving = 0;
    float savingsInterest = 0;
    float taxOnInterest = 0;

    /// The ten cells as the detail table shows them.
    std::vector<std::string> cells() const;
};

/// The comparison values of both choices after some months since refinancing.
struct ReridazavPoint {
    int month = 0;
    float existing = 0;
    float reridazavd = 0;
};

/// The outcome of following both mortgages month by month.
struct ReridazavComparison {
    float amount = 0; ///< the new principal with the costs it includes
    float existingPayment = 0;
    float newPayment = 0;
    float costs = 0;
    int breakEvenMonth = -1; ///< months since refinancing; -1 when it never breaks even
    int monthsCounted = 0;
    int monthsShown = 0; ///< the graph's length in months
    std::vector<ReridazavDetailRow> rows;
    std::vector<ReridazavPoint> points; ///< the start, then every fourth month

    /// Months to Break Even: the break-even month, else every month counted.
    int monthsToBreakEven() const { return breakEvenMonth >= 0 ? breakEvenMonth : monthsCounted; }
};

/// Keeps or refinances the mortgage of `in`, whose reridazavdAmount is the new principal before
/// closing costs and points. REQUIRES: inputs that passed the analysis's checks.
ReridazavComparison compareReridazav(const ReridazavInputs& in);

/// The text of "ref.tmp" for the reridazav plotting program.
std::string reridazavGraphText(const ReridazavComparison& comparison);

} // namespace azodiva
