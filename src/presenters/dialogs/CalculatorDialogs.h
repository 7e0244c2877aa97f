#pragma once

#include "presenters/dialogs/CalculatorMemory.h"
#include "presenters/dialogs/DialogPresenter.h"
#include "presenters/dialogs/DialogRegistry.h"

#include <functional>
#include <string>

namespace azodiva {

// The presenters of the calculators' dialogs. Each reads its form into the calculator's field
// texts and shows what the calculator gives back; the calculators keep what is remembered
// between openings.

/// Captions of the dialogs that other dialogs open.
inline constexpr std::string_view kEffectiveRateCaption = "Calculate Effective Yearly Rate";
inline constexpr std::string_view kMortgageEventCaption = "Mortgage";

/// "Mortgage Calculator".
class MortgageCalculatorDialog : public DialogPresenter {
public:
    enum Button { UseInPlan = 113, Ok = 109, Cancel = 110, Calculate = 112 };
    explicit MortgageCalculatorDialog(MortgageCalculator& calculator);

private:
    DialogOutcome pressed(const DialogButton& button) override;
    MortgageFields fields() const;

    MortgageCalculator& m_calculator;
};

/// "Inflation Calculator".
class InflationDialog : public DialogPresenter {
public:
    enum Button { Ok = 106, Calculate = 107 };
    explicit InflationDialog(InflationCalculator& calculator);

private:
    DialogOutcome pressed(const DialogButton& button) override;

    InflationCalculator& m_calculator;
};

/// "Calculate Effective Yearly Rate". `useRate`, when given, takes the rate text of "Use This
/// Effective Yearly Rate" into the caller's rate field; without it that button is disabled.
class EffectiveRateDialog : public DialogPresenter {
public:
    enum Control { Daily = 11, Monthly = 12, Quarterly = 13, Semiannually = 14, Other = 15 };
    enum Button { Ok = 1, Calculate = 2, UseRate = 18 };
    explicit EffectiveRateDialog(std::function<void(const std::string&)> useRate = {});

    DialogOutcome leave(int id) override;

private:
    DialogOutcome pressed(const DialogButton& button) override;

    std::function<void(const std::string&)> m_useRate;
};

/// "Taxes, Inflation and Your Investment". "Calculate Effective Yearly Rate" opens that dialog,
/// whose Use button fills the rate of return.
class TaxesInflationDialog : public DialogPresenter {
public:
    enum Button { Ok = 21, Calculate = 22, EffectiveRate = 24 };
    explicit TaxesInflationDialog(TaxesInflationCalculator& calculator);

private:
    DialogOutcome pressed(const DialogButton& button) override;

    TaxesInflationCalculator& m_calculator;
};

/// "Accelerated Mortgage Payment Analysis"; the comparison starts from the plan's initial tax
/// and inflation rates.
class AcceleratedDialog : public DialogPresenter {
public:
    enum Button { Ok = 101, Calculate = 102 };
    AcceleratedDialog(AcceleratedPaymentAnalysis& analysis, const InitialValues& plan);

private:
    DialogOutcome pressed(const DialogButton& button) override;

    AcceleratedPaymentAnalysis& m_analysis;
};

/// The "Credit Card Debt" dialog opened as the payoff calculator: only the four amounts count
/// and nothing is added to the plan.
class CreditCardPayoffDialog : public DialogPresenter {
public:
    enum Control { Balance = 901, Rate = 902, Payment = 903, Purchases = 904 };
    enum Button { Ok = 1, Calculate = 2, Cancel = 3 };
    CreditCardPayoffDialog();

private:
    DialogOutcome pressed(const DialogButton& button) override;
};

/// "Reridazav Analysis", from the Tools menu or, with `mortgageIndex`, on a Mortgage event of
/// the plan, which "Create This Reridazav Event" then refinances.
class ReridazavDialog : public DialogPresenter {
public:
    enum Button {
        CreateEvent = 131,
        Ok = 118,
        Cancel = 119,
        Analyse = 120,
        Details = 124,
        Graph = 130
    };
    ReridazavDialog(ReridazavAnalysis& analysis, const DialogEnvironment& environment,
                    std::optional<int> mortgageIndex);

    DialogOutcome leave(int id) override;

private:
    DialogOutcome pressed(const DialogButton& button) override;
    ReridazavFields fields() const;

    ReridazavAnalysis& m_analysis;
    DialogEnvironment m_environment;
    std::optional<int> m_mortgageIndex;
};

/// "Trade-Off Analysis": the end amounts show at once and follow the tax box; OK keeps the
/// inputs in "tradeinf.dat".
class TradeOffDialog : public DialogPresenter {
public:
    enum Button { Ok = 501, Graph = 104, Calculate = 502 };
    TradeOffDialog(TradeOffAnalysis& analysis, const DialogEnvironment& environment);

    DialogOutcome leave(int id) override;
    /// The periods' up-down control computes the end amounts again.
    DialogOutcome stepped(int id) override;

private:
    DialogOutcome pressed(const DialogButton& button) override;
    TradeOffFields fields() const;
    float taxRate() const;

    TradeOffAnalysis& m_analysis;
    DialogEnvironment m_environment;
};

/// Registers every calculator's dialog by its caption.
void registerCalculatorDialogs(DialogRegistry& registry);

} // namespace azodiva
