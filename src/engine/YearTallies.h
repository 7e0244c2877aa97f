#pragma once

namespace azodiva {

/// The sums of one simulated year, cleared at its start. Interest, taxes and penalties are kept
/// by the year end; the events and the withdrawal sourcing add the rest.
struct YearTallies {
    float totalIncoming = 0;
    float deposits = 0;
    float taxableInterest = 0;    ///< interest of Investment Savings accounts
    float nonTaxableInterest = 0; ///< interest of Tax Free and Retirement Savings accounts
    float loans = 0;
    float assetSales = 0;
    float equitySales = 0;
    float appreciation = 0; ///< growth of Asset and Equity accounts and of property
    float depreciation = 0; ///< the same when negative (a negative number)
    float withdrawals = 0;
    float interestPaid = 0;
    float savingsTax = 0; ///< tax on this year's taxable interest
    float taxes = 0;      ///< all taxes of the year
    float withdrawalTaxes = 0;
    float depositTaxes = 0;
    float propertyTaxes = 0;
    float closingCosts = 0;
    float penalties = 0;
};

} // namespace azodiva
