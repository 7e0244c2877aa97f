#pragma once

#include "calculators/FieldValidation.h"
#include "model/WorkingDirectory.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace azodiva {

inline constexpr std::string_view kTradeOffInputsFile = "tradeinf.dat";
/// Longest option name the file keeps.
inline constexpr std::size_t kTradeOffNameChars = 29;

/// The Trade-Off Analysis inputs, kept in "tradeinf.dat" between program runs.
///   values 0-2   Fixed Cost of options 1-3
///          3-5   Cost per Period
///          6-8   Fixed Amount
///          9-11  Income per Period
///          12    number of periods
///          13    use-tax flag (1 or 0)
///          14    not used by the dialog, carried through the file
/// An empty name leaves its option out of the graph.
struct TradeOffInputs {
    std::array<std::string, 3> optionName{"Option 1", "Option 2", "Option 3"};
    std::array<float, 15> values{};

    enum Value { FixedCost = 0, CostPerPeriod = 3, FixedAmount = 6, IncomePerPeriod = 9 };
    static constexpr int kPeriods = 12;
    static constexpr int kUseTax = 13;

    float value(Value first, int option) const { return values[first + option]; }
    bool usesTaxRate() const { return values[kUseTax] == 1.0f; }
};

/// The inputs held by the text of a "tradeinf.dat": three name lines (each cut to 29
/// characters), then fifteen numbers. What is missing or unreadable keeps its starting value;
/// any bytes at all are read safely.
TradeOffInputs readTradeOffInputs(std::string_view text);

/// The inputs from "tradeinf.dat" in the working directory; the starting inputs without one.
TradeOffInputs loadTradeOffInputs(const WorkingDirectory& workDir);

/// The text of "tradeinf.dat": the names, one a line, then each value with "%f".
std::string tradeOffInputsText(const TradeOffInputs& inputs);

/// Writes "tradeinf.dat"; the error to show when it cannot be written.
std::optional<FieldError> saveTradeOffInputs(const TradeOffInputs& inputs,
                                             const WorkingDirectory& workDir);

} // namespace azodiva
