#pragma once

#include "platform/Prompter.h"

#include <QDialog>
#include <functional>

class QLineEdit;

namespace azodiva {

class FundamentalsDialog;

/// "Account Rate": the rate a Fundamentals event gives the account chosen in its list.
class AccountRateDialog : public QDialog {
    Q_OBJECT
public:
    /// `openCalculator` opens the effective-rate calculator; without it the button is grayed.
    AccountRateDialog(FundamentalsDialog& fundamentals, int position, Prompter& prompter,
                      std::function<void()> openCalculator, QWidget* parent);

    QLineEdit* rateField() const { return m_rate; }

private:
    void acceptRate();

    FundamentalsDialog& m_fundamentals;
    int m_position;
    Prompter& m_prompter;
    QLineEdit* m_rate;
};

} // namespace azodiva
