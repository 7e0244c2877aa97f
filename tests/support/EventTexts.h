/*
 * Gives each dialog caption a map from field label to text that the dialog accepts, so a test can
 * fill any event dialog without knowing its fields. validTexts compares the caption against fixed
 * names in turn and returns the first matching set; a caption that matches none of them gets the
 * credit-card set.
 */
#pragma once

#include <map>
#include <string>

namespace azodiva::test {

using Texts = std::map<std::string, std::string>;

/// Inputs every dialog accepts.
inline Texts validTexts(const std::string& caption) {
    // The three money-moving dialogs share one set of labels: 1000 a year from age 62 to 70, with
    // an apply rate of 2.
    if (caption == "Withdrawal" || caption == "Deposit" || caption == "Transfer")
        return {{"Description", "Yearly"},
                {"Start Age", "62"},
                {"End Age", "70"},
                {"Amount", "1000"},
                {"Apply Rate", "2"}};
    if (caption == "Fundamentals")
        return {{"Start Age", "65"}, {"Tax Rate", "20"}, {"Inflation Rate", "4"}};
    if (caption == "Loan")
        return {{"Start Age", "62"},  {"Payoff Age", "72"},  {"Rate", "6"},
                {"Amount", "20000"},  {"Down Payment", "0"}, {"Sell asset age", "0"},
                {"No of Years", "10"}};
    // Each key must be written exactly as the dialog's label, blanks included, for the text to
    // reach the intended field.
    if (caption == "Mortgage")
        return {{"Start Age", "62"},
                {"Payoff Age", "92"},
                {"Rate", "6"},
                {"Amount ", "300000"},
                {"Taxes", "3000"},
                {"Closing Costs", "0"},
                {"Down Payment / Equity", "60000"},
                {"No of Years", "30"},
                {"Appreciation Rate", "3"},
                {"Sell Age", "0"},
                {"Percent of Selling Price at Sale", "6"},
                {"Accelerated Payment Monthly Amount", "0"}};
    // Fallback for any other caption, empty or misspelt ones included, so an unknown caption
    // yields the credit-card labels rather than an error.
    return {
        {"Company", "Card"}, {"Start Age", "60"},         {"Payoff Age", "70"},      {"Rate", "18"},
        {"Balance", "5000"}, {"Monthly Payments", "200"}, {"Monthly Purchases", "0"}};
}

} // namespace azodiva::test
