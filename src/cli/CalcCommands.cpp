/*
 * Registers the "calc" subcommands, one for each financial calculator. Each add function builds
 * its option values in a shared_ptr, usually starting from the calculator's shown defaults. It
 * binds CLI11 options to those members and installs a callback that runs the calculator once
 * parsing has finished. Every result passes through report, which prints the output fields to the
 * out stream, shows any error on the err stream and sets status 1. The schedule and refinance
 * details commands also print tab-separated tables. The graph, schedule and trade-off paths use
 * the working files in --dir.
 */
#include "calculators/AcceleratedPaymentAnalysis.h"
#include "calculators/CreditCardPayoff.h"
#include "calculators/EffectiveRateCalculator.h"
#include "calculators/InflationCalculator.h"
#include "calculators/MortgageCalculator.h"
#include "calculators/ReridazavAnalysis.h"
#include "calculators/TaxesInflationCalculator.h"
#include "calculators/TradeOffAnalysis.h"
#include "cli/CommandList.h"
#include "cli/ProcessLauncher.h"
#include "cli/StreamPrompter.h"
#include "engine/MortgageSchedule.h"
#include "model/Scenario.h"
#include "presenters/ScenarioChecks.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace azodiva {

namespace {

/// Prints the output fields as "Label: text", shows the error if any, and sets the status.
void report(const CalculatorResult& result, CommandContext& context) {
    // Outputs are printed even when the result also carries an error, and they come before the
    // error message.
    for (const OutputField& output : result.outputs)
        context.out << output.label << ": " << output.text << '\n';
    if (result.error) {
        StreamPrompter prompter(context.err);
        showFieldError(prompter, *result.error);
        // The status is only ever raised here, never reset to 0, so a later successful report in
        // the same run (the trade-off save) cannot clear an earlier failure.
        context.status = 1;
    }
}

// The header uses all N titles, but each row prints only as many cells as it has; a row with no
// cells prints nothing, not even a newline.
template <std::size_t N>
void printTable(const std::array<std::string_view, N>& titles,
                const std::vector<std::vector<std::string>>& rows, std::ostream& out) {
    for (std::size_t i = 0; i < N; ++i)
        out << titles[i] << (i + 1 < N ? "\t" : "\n");
    for (const auto& cells : rows)
        for (std::size_t i = 0; i < cells.size(); ++i)
            out << cells[i] << (i + 1 < cells.size() ? "\t" : "\n");
}

void addMortgage(CLI::App& calc, CommandContext& context) {
    auto* command = calc.add_subcommand("mortgage", "Mortgage Calculator: the monthly payment");
    // The fields start from the calculator's own values, so any option left off keeps that value
    // instead of zero.
    auto fields = std::make_shared<MortgageFields>(MortgageCalculator().fields());
    command->add_option("--amount", fields->amount, "Amount");
    command->add_option("--down-payment", fields->downPayment, "Down Payment");
    command->add_option("--rate", fields->rate, "Rate %");
    command->add_option("--years", fields->years, "No Of Years");
    command->callback([&context, fields] {
        MortgageCalculator calculator;
        report(calculator.calculate(*fields), context);
    });
}

struct ScheduleOptions {
    float startAge = 0;
    float payoffAge = 0;
    float sellAge = 0;
    float amount = 0;
    float downPayment = 0;
    float rate = 0;
    int years = 0;
    float appreciationRate = 0;
    float acceleratedPayment = 0;
    std::string acceleratedFrom;
    float initialStartAge = 0;
    std::string dir = ".";
};

void runSchedule(const ScheduleOptions& o, CommandContext& context) {
    Event mortgage{};
    // clearEvent blanks the whole event first, so every member not set below has its cleared value
    // rather than an indeterminate one.
    clearEvent(mortgage);
    mortgage.type = Mortgage;
    mortgage.startAge = o.startAge;
    mortgage.endAge = o.payoffAge;
    mortgage.sellAge = o.sellAge;
    mortgage.amount = o.amount;
    mortgage.downPayment = o.downPayment;
    mortgage.loanRate = o.rate;
    // Clamping before the narrowing cast keeps an out-of-range --years from wrapping: 40000
    // becomes 32767, and the refusal checks below then judge that value.
    mortgage.years = static_cast<std::int16_t>(std::clamp(o.years, -32768, 32767));
    mortgage.appreciationRate = o.appreciationRate;
    mortgage.extraPrincipal = o.acceleratedPayment;
    // No --accelerated-from leaves the string empty, which maps to mode 0. "mortgage-start" maps
    // to 1 and "initial-start" to 2.
    mortgage.extraPrincipalMode = o.acceleratedFrom == "mortgage-start"  ? 1
                                  : o.acceleratedFrom == "initial-start" ? 2
                                                                         : 0;
    // The Mortgage dialog checks its fields before Schedule opens the schedule; a payoff age of 0
    // stands for none, as the schedule reads it.
    for (const ValueRefusal& refusal : refusedEventNumbers(mortgage)) {
        // Only the endAge refusal is skipped, and only when the payoff age is exactly 0; every
        // other refusal still stops the run.
        if (refusal.field == "endAge" && o.payoffAge == 0)
            continue;
        // Only the first refusal is reported before returning, so one run shows at most one field
        // error.
        report(CalculatorResult::rejected(refusal.error), context);
        return;
    }
    const MortgageSchedule schedule =
        buildMortgageSchedule(mortgage, o.initialStartAge, WorkingDirectory(o.dir));
    if (schedule.error) {
        report(CalculatorResult::rejected(*schedule.error), context);
        return;
    }
    std::vector<std::vector<std::string>> rows;
    for (const MortgageScheduleRow& row : schedule.rows) {
        const auto cells = row.cells();
        // The row's cells are copied into a vector of strings so that printTable can take rows of
        // any source type.
        rows.emplace_back(cells.begin(), cells.end());
    }
    printTable(kMortgageScheduleTitles, rows, context.out);
}

void addMortgageSchedule(CLI::App& calc, CommandContext& context) {
    auto* command = calc.add_subcommand(
        "mortgage-schedule", "Mortgage Schedule: the mortgage year by year; writes psched.tmp");
    auto o = std::make_shared<ScheduleOptions>();
    command->add_option("--start-age", o->startAge, "Start Age");
    command->add_option("--payoff-age", o->payoffAge, "Payoff Age (0: none)");
    command->add_option("--sell-age", o->sellAge, "Sell Age (0: none)");
    command->add_option("--amount", o->amount, "Amount (the price)");
    command->add_option("--down-payment", o->downPayment, "Down Payment / Equity");
    command->add_option("--rate", o->rate, "Rate %");
    command->add_option("--years", o->years, "No of Years");
    command->add_option("--appreciation-rate", o->appreciationRate, "Appreciation Rate %");
    command->add_option("--accelerated-payment", o->acceleratedPayment,
                        "Accelerated Payment Monthly Amount");
    command
        ->add_option("--accelerated-from", o->acceleratedFrom,
                     "When the accelerated payment starts")
        ->check(CLI::IsMember({"mortgage-start", "initial-start"}));
    command->add_option("--initial-start-age", o->initialStartAge,
                        "The plan's start age (Initial Values)");
    command->add_option("--dir", o->dir, "Folder of the working files")->capture_default_str();
    command->callback([&context, o] { runSchedule(*o, context); });
}

struct RefinanceOptions {
    // The defaults come from the analysis's shown fields with no scenario, and each option below
    // overwrites only the member it names.
    ReridazavFields fields = ReridazavAnalysis().shownFields(nullptr).fields;
    bool details = false;
    bool graph = false;
    std::string dir = ".";
};

void runRefinance(const RefinanceOptions& o, CommandContext& context) {
    ReridazavAnalysis analysis;
    // Graph is checked first, but --details excludes --graph at parse time, so the two never
    // arrive together.
    if (o.graph) {
        ProcessLauncher launcher;
        report(analysis.graph(o.fields, WorkingDirectory(o.dir), launcher), context);
        return;
    }
    if (!o.details) {
        report(analysis.analyse(o.fields), context);
        return;
    }
    const ReridazavDetails details = analysis.details(o.fields);
    report(details.result, context);
    std::vector<std::vector<std::string>> rows;
    for (const ReridazavDetailRow& row : details.rows)
        rows.push_back(row.cells());
    // The rows are built either way, but the table is printed only for an accepted result; after a
    // rejection only the outputs and the error appear.
    if (details.result.accepted())
        printTable(kReridazavDetailTitles, rows, context.out);
}

void addRefinance(CLI::App& calc, CommandContext& context) {
    auto* command =
        calc.add_subcommand("refinance", "Reridazav Analysis: keep a mortgage or refinance it");
    auto o = std::make_shared<RefinanceOptions>();
    ReridazavFields& f = o->fields;
    command->add_option("--start-age", f.mortgageStartAge, "Start Age of Mortgage");
    command->add_option("--amount", f.existingAmount, "Amount of the existing mortgage");
    command->add_option("--rate", f.existingRate, "Rate % of the existing mortgage");
    command->add_option("--years", f.existingYears, "No of Years of the existing mortgage");
    command->add_option("--age-at-refinancing", f.reridazavAge, "Age at Refinancing");
    command->add_option("--new-amount", f.reridazavdAmount,
                        "Amount of the new mortgage (0: what is left of the old one)");
    command->add_option("--cash-out", f.cashOut, "Cash Out");
    command->add_flag("--cash-out-as-savings", f.cashOutAsSavings, "Use Cash Out as savings");
    command->add_option("--new-rate", f.newRate, "Rate % of the new mortgage");
    command->add_option("--new-years", f.newYears, "No of Years of the new mortgage");
    command->add_option("--closing-costs", f.refiClosingCosts, "Closing Costs");
    command->add_flag("--include-closing-costs", f.includeClosingCosts,
                      "Include closing costs in mortgage");
    command->add_option("--points", f.mortgagePoints, "Mortgage Points %");
    command->add_flag("--include-points", f.includePoints, "Include points in mortgage");
    command->add_option("--tax-rate", f.effectiveTaxRate, "Effective Tax Rate %");
    command->add_option("--savings-rate", f.savingsRate, "Savings Rate %");
    auto* details = command->add_flag("--details", o->details, "Print the yearly details");
    auto* graph = command->add_flag("--graph", o->graph,
                                    "Write ref.tmp and start the reridazav plotting program on it");
    // Giving both --details and --graph is a parse error and exits with status 2.
    details->excludes(graph);
    command->add_option("--dir", o->dir, "Folder of the working files")->capture_default_str();
    command->callback([&context, o] { runRefinance(*o, context); });
}

void addInflation(CLI::App& calc, CommandContext& context) {
    auto* command = calc.add_subcommand("inflation", "Inflation Calculator");
    auto fields = std::make_shared<InflationFields>(InflationCalculator().shownFields());
    command->add_option("--start-age", fields->startAge, "Start Age");
    command->add_option("--end-age", fields->endAge, "End Age");
    command->add_option("--amount", fields->amount, "Start Age Amount");
    command->add_option("--rate", fields->rate, "Inflation Rate %");
    command->callback([&context, fields] {
        InflationCalculator calculator;
        report(calculator.calculate(*fields), context);
    });
}

struct EffectiveRateOptions {
    EffectiveRateFields fields;
    bool daily = false;
    bool monthly = false;
    bool quarterly = false;
    bool semiannually = false;
};

void addEffectiveRate(CLI::App& calc, CommandContext& context) {
    auto* command = calc.add_subcommand("effective-rate", "Calculate Effective Yearly Rate");
    auto o = std::make_shared<EffectiveRateOptions>();
    command->add_option("--rate", o->fields.nominalRate, "Nominal Rate %");
    // The --other option is kept last, and the callback relies on that when it takes
    // choices.back().
    std::vector<CLI::Option*> choices{
        command->add_flag("--daily", o->daily, "Interest compounded daily"),
        command->add_flag("--monthly", o->monthly, "Interest compounded monthly"),
        command->add_flag("--quarterly", o->quarterly, "Interest compounded quarterly"),
        command->add_flag("--semiannually", o->semiannually, "Interest compounded semiannually"),
        command->add_option("--other", o->fields.otherCount, "Number of compoundings per year")};
    // Every pair excludes each other, so exactly zero or one compounding choice gets through;
    // "--daily --monthly" is a parse error.
    for (CLI::Option* choice : choices)
        for (CLI::Option* other : choices)
            if (choice != other)
                choice->excludes(other);
    // The --other value lands in fields.otherCount, but whether it was given is read from the
    // option's count(), because the value alone cannot show that.
    command->callback([&context, o, other = choices.back()] {
        EffectiveRateFields fields = o->fields;
        fields.compounding = o->daily          ? Compounding::Daily
                             : o->monthly      ? Compounding::Monthly
                             : o->quarterly    ? Compounding::Quarterly
                             : o->semiannually ? Compounding::Semiannually
                             : other->count()  ? Compounding::Other
                                               : Compounding::None;
        report(EffectiveRateCalculator::calculate(fields), context);
    });
}

void addTaxes(CLI::App& calc, CommandContext& context) {
    auto* command = calc.add_subcommand("taxes", "Taxes, Inflation and Your Investment");
    auto fields = std::make_shared<TaxesInflationFields>(TaxesInflationCalculator().shownFields());
    command->add_option("--amount", fields->amount, "Amount invested");
    command->add_option("--years", fields->years, "Number of years amount is invested");
    command->add_option("--return-rate", fields->returnRate,
                        "Effective yearly rate of return on investment %");
    command->add_option("--tax-rate", fields->taxRate, "Rate at which investment is taxed %");
    command->add_option("--inflation-rate", fields->inflationRate,
                        "Estimated yearly inflation rate %");
    command->callback([&context, fields] {
        TaxesInflationCalculator calculator;
        report(calculator.calculate(*fields), context);
    });
}

/// The initial values of a new plan, which the calculators that take Scenario rates default to.
InitialValues newPlanValues() {
    auto scenario = std::make_unique<Scenario>();
    // newScenario fills a fresh scenario, and only its initial values are returned.
    newScenario(*scenario);
    return scenario->initial;
}

void addAccelerated(CLI::App& calc, CommandContext& context) {
    auto* command = calc.add_subcommand("accelerated", "Accelerated Mortgage Payment Analysis");
    // The new-plan rates are read once, when the command is registered, and they become the shown
    // tax and inflation defaults.
    const InitialValues plan = newPlanValues();
    auto fields = std::make_shared<AcceleratedFields>(
        AcceleratedPaymentAnalysis().shownFields(plan.taxRate, plan.inflationRate));
    command->add_option("--amount", fields->amount, "Loan Amount");
    command->add_option("--years", fields->years, "Number of Years");
    command->add_option("--years-left", fields->yearsLeft, "Years Left");
    command->add_option("--rate", fields->rate, "Rate %");
    command->add_option("--additional", fields->additional, "Additional Monthly Payment");
    command->add_option("--investment-rate", fields->investmentRate,
                        "Investment rate % of the comparison");
    command->add_option("--tax-rate", fields->taxRate, "Tax rate % of the comparison");
    command->add_option("--inflation-rate", fields->inflationRate,
                        "Inflation rate % of the comparison");
    command->callback([&context, fields] {
        AcceleratedPaymentAnalysis analysis;
        report(analysis.calculate(*fields), context);
    });
}

void addCreditCard(CLI::App& calc, CommandContext& context) {
    auto* command = calc.add_subcommand("credit-card", "Credit card payoff calculator");
    // These fields start from a default-constructed CreditCardFields rather than from a
    // calculator's shown fields.
    auto fields = std::make_shared<CreditCardFields>();
    command->add_option("--balance", fields->balance, "Balance");
    command->add_option("--rate", fields->rate, "Rate %");
    command->add_option("--payment", fields->payment, "Monthly Payments");
    command->add_option("--purchases", fields->purchases, "Monthly Purchases");
    command->callback(
        [&context, fields] { report(CreditCardCalculator::calculate(*fields), context); });
}

// The per-option values stay as text, and each vector holds the one to three values given on the
// command line for options 1-3.
struct TradeOffOptions {
    std::vector<std::string> names;
    std::vector<std::string> fixedCosts;
    std::vector<std::string> costsPerPeriod;
    std::vector<std::string> fixedAmounts;
    std::vector<std::string> incomesPerPeriod;
    std::string periods;
    bool useTaxRate = false;
    bool noTaxRate = false;
    // The default tax rate is recomputed from a new plan each time a TradeOffOptions is
    // constructed.
    float taxRate = newPlanValues().taxRate;
    bool save = false;
    bool graph = false;
    std::string dir = ".";
};

void runTradeOff(const TradeOffOptions& o, CommandContext& context) {
    const WorkingDirectory workDir(o.dir);
    // The analysis starts from tradeinf.dat in --dir, or from the starting inputs when there is no
    // such file, so unset options keep the saved values.
    TradeOffAnalysis analysis(loadTradeOffInputs(workDir));
    TradeOffFields fields = analysis.shownFields();
    // take copies the k-th given text into member of option k and stops at the shorter list; two
    // --fixed-cost values change options 1 and 2 and leave option 3 as loaded.
    const auto take = [](const std::vector<std::string>& given, auto member, auto& options) {
        for (std::size_t k = 0; k < given.size() && k < options.size(); ++k)
            options[k].*member = given[k];
    };
    take(o.names, &TradeOffOptionFields::name, fields.options);
    take(o.fixedCosts, &TradeOffOptionFields::fixedCost, fields.options);
    take(o.costsPerPeriod, &TradeOffOptionFields::costPerPeriod, fields.options);
    take(o.fixedAmounts, &TradeOffOptionFields::fixedAmount, fields.options);
    take(o.incomesPerPeriod, &TradeOffOptionFields::incomePerPeriod, fields.options);
    if (!o.periods.empty()) {
        // The period count is checked against the control range before any calculation, and a
        // refusal ends the run before the save too.
        if (const auto refusal = periodsOutsideControlRange(o.periods)) {
            report(CalculatorResult::rejected(*refusal), context);
            return;
        }
        fields.periods = o.periods;
    }
    // There are three states here: neither flag keeps the loaded setting, --use-tax-rate sets it
    // true and --no-tax-rate sets it false.
    if (o.useTaxRate || o.noTaxRate)
        fields.useTaxRate = o.useTaxRate;

    if (o.graph) {
        ProcessLauncher launcher;
        // The tax rate is passed separately from the fields; with --graph it is used by the graph
        // run instead of by calculate.
        report(analysis.graph(fields, o.taxRate, workDir, launcher), context);
    } else {
        report(analysis.calculate(fields, o.taxRate), context);
    }
    // As OK after Graph: the inputs are kept whatever became of the graph.
    if (o.save)
        if (auto error = analysis.save(fields, workDir))
            report(CalculatorResult::rejected(*error), context);
}

void addTradeOff(CLI::App& calc, CommandContext& context) {
    auto* command = calc.add_subcommand(
        "trade-off", "Trade-Off Analysis of up to three options; starts from tradeinf.dat");
    auto o = std::make_shared<TradeOffOptions>();
    // command is captured by reference, which is fine because the lambda is only called within
    // this function.
    const auto perOption = [&command](const char* name, std::vector<std::string>& values,
                                      const char* help) {
        // expected(1, 3) lets each occurrence take one to three values, which are mapped to
        // options 1-3 in order.
        command->add_option(name, values, help)->expected(1, 3);
    };
    perOption("--option-name", o->names, "Option Name of options 1-3 (\"\": left out)");
    perOption("--fixed-cost", o->fixedCosts, "Fixed Cost of options 1-3");
    perOption("--cost-per-period", o->costsPerPeriod, "Cost per Period of options 1-3");
    perOption("--fixed-amount", o->fixedAmounts, "Fixed Amount of options 1-3");
    perOption("--income-per-period", o->incomesPerPeriod, "Income per Period of options 1-3");
    command->add_option("--periods", o->periods, "No of Periods");
    auto* useTax =
        command->add_flag("--use-tax-rate", o->useTaxRate, "Use Initial Values Tax Rate");
    auto* noTax = command->add_flag("--no-tax-rate", o->noTaxRate, "Leave the tax rate out");
    useTax->excludes(noTax);
    // The default shown in the help is the new plan's tax rate, taken from the TradeOffOptions
    // initializer.
    command->add_option("--tax-rate", o->taxRate, "The plan's initial tax rate %")
        ->capture_default_str();
    command->add_flag("--save", o->save, "Keep the inputs in tradeinf.dat (as OK does)");
    command->add_flag("--graph", o->graph,
                      "Write trade.tmp and start the trade-off plotting program on it");
    command->add_option("--dir", o->dir, "Folder of the working files")->capture_default_str();
    command->callback([&context, o] { runTradeOff(*o, context); });
}

} // namespace

void addCalcCommands(CLI::App& app, CommandContext& context) {
    auto* calc = app.add_subcommand("calc", "Run one of the financial calculators");
    // Exactly one calculator must be named after "calc"; otherwise CLI11 reports a parse error.
    calc->require_subcommand(1);
    addMortgage(*calc, context);
    addMortgageSchedule(*calc, context);
    addRefinance(*calc, context);
    addAccelerated(*calc, context);
    addInflation(*calc, context);
    addEffectiveRate(*calc, context);
    addTaxes(*calc, context);
    addCreditCard(*calc, context);
    addTradeOff(*calc, context);
}

} // namespace azodiva
