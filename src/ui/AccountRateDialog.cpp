/*
 * Edits one account's effective yearly rate. It shows the account name and rate from
 * accountRateView, and on OK hands the text to setAccountRate, closing only when that reports no
 * error.
 */
#include "ui/AccountRateDialog.h"

#include "presenters/FundamentalsDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace azodiva {

AccountRateDialog::AccountRateDialog(FundamentalsDialog& fundamentals, int position,
                                     Prompter& prompter, std::function<void()> openCalculator,
                                     QWidget* parent)
    : QDialog(parent), m_fundamentals(fundamentals), m_position(position), m_prompter(prompter),
      m_rate(new QLineEdit(this)) {
    setWindowTitle("Account Rate");
    const AccountRateView view = accountRateView(fundamentals.scenario(), position);
    auto* form = new QFormLayout;
    auto* name = new QLabel(QString::fromStdString(view.accountName), this);
    name->setAccessibleName("Account");
    form->addRow("Account", name);
    m_rate->setText(QString::fromStdString(view.rate));
    m_rate->setAccessibleName("Effective Yearly Rate");
    form->addRow("Effective Yearly Rate", m_rate);

    auto* ok = new QPushButton("OK", this);
    auto* cancel = new QPushButton("Cancel", this);
    auto* calculate = new QPushButton("Calculate Effective Yearly Rate", this);
    // Enter presses OK.
    ok->setDefault(true);
    // Tested before the lambda below moves openCalculator away. An empty function leaves the
    // button disabled.
    calculate->setEnabled(static_cast<bool>(openCalculator));
    // OK goes through acceptRate rather than accept, so the rate is checked before the dialog
    // closes.
    connect(ok, &QPushButton::clicked, this, &AccountRateDialog::acceptRate);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(calculate, &QPushButton::clicked, this, [open = std::move(openCalculator)] { open(); });
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {ok, cancel, calculate}) {
        button->setAccessibleName(button->text());
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void AccountRateDialog::acceptRate() {
    if (const auto error =
            m_fundamentals.setAccountRate(m_position, m_rate->text().toStdString())) {
        // On a refusal the error is shown, focus returns to the rate and the dialog stays open
        // with the text as typed.
        showFieldError(m_prompter, *error);
        m_rate->setFocus();
        return;
    }
    accept();
}

} // namespace azodiva
