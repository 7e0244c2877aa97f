#pragma once

#include "calculators/CalculatorResult.h"
#include "calculators/TradeOffFile.h"
#include "model/WorkingDirectory.h"
#include "platform/Launcher.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace azodiva {

inline constexpr std::string_view kTradeOffGraphFile = "trade.tmp";
inline constexpr std::string_view kTradeOffPlotter = "zezazod.exe";

/// The texts of one option's fields in the Trade-Off Analysis.
struct TradeOffOptionFields {
    std::string name;
    std::string fixedCost;
    std::string costPerPeriod;
    std::string fixedAmount;
    std::string incomePerPeriod;
};

/// The Trade-Off Analysis's input fields.
struct TradeOffFields {
    std::array<TradeOffOptionFields, 3> options;
    std::string periods;
    bool useTaxRate = false;
};

/// Each option's amount after the periods, and how far the options lie apart.
struct TradeOffAmounts {
    std::array<float, 3> endAmount{};
    std::array<float, 3> difference{}; ///< options 1 and 2, 2 and 3, 1 and 3
};

/// End amounts of the inputs with tax factor f = 1 - taxRate % (taxRate 0 without the tax box):
/// f x Fixed Amount - Fixed Cost, plus f x (Income - Cost) for each whole period.
TradeOffAmounts tradeOffAmounts(const TradeOffInputs& inputs, float taxRate);

/// The text of "trade.tmp" for `periods` periods, its tax rate in whole percent.
std::string tradeOffGraphText(const TradeOffInputs& inputs, int periods, float taxRate);

/// The range of the periods' up-down control, 0 to 100, for a count typed where no control
/// holds it back (the command line): a larger count is refused with the Graph button's message
/// ("The number of periods cannot exceed 100."), a negative one with its message for too few.
std::optional<FieldError> periodsOutsideControlRange(std::string_view periods);

/// The Trade-Off Analysis: three options, each with one-time and per-period costs and income,
/// compared over a number of periods, optionally after the Scenario's initial tax rate. It holds
/// the inputs that "tradeinf.dat" keeps between program runs.
class TradeOffAnalysis {
public:
    enum Control {
        Graph = 104,
        DifferenceOneTwo = 108,
        DifferenceTwoThree = 109,
        DifferenceOneThree = 110,
        Periods = 601,
        EndAmountOne = 950,
        UseTaxRate = 953
    };

    TradeOffAnalysis() = default;
    explicit TradeOffAnalysis(TradeOffInputs inputs) : m_inputs(std::move(inputs)) {}

    const TradeOffInputs& inputs() const { return m_inputs; }

    /// The inputs as the dialog shows them.
    TradeOffFields shownFields() const;

    /// On opening, Calculate, the tax box and the periods' up-down control: reads the fields and
    /// gives the end amounts and differences. `scenarioTaxRate` is the Scenario's initial tax
    /// rate, applied when the tax box is checked.
    CalculatorResult calculate(const TradeOffFields& fields, float scenarioTaxRate);

    /// Graph: reads the fields, writes "trade.tmp" and starts the trade-off plotting program on
    /// it. Refuses fewer than 3 or more than 100 periods; reports a file that cannot be written
    /// and a plotting program that cannot be started.
    CalculatorResult graph(const TradeOffFields& fields, float scenarioTaxRate,
                           const WorkingDirectory& workDir, Launcher& launcher);

    /// OK: reads the fields and writes "tradeinf.dat".
    std::optional<FieldError> save(const TradeOffFields& fields, const WorkingDirectory& workDir);

private:
    void readFields(const TradeOffFields& fields);
    CalculatorResult amountFields(float scenarioTaxRate) const;

    TradeOffInputs m_inputs;
};

} // namespace azodiva
