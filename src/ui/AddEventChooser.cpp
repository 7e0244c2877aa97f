/*
 * Builds a chooser with seven event-kind buttons laid out two to a row. Each button emits
 * eventChosen with its command id and does not close the chooser itself; only OK accepts it. Help
 * asks for help context 256.
 */
#include "ui/AddEventChooser.h"

#include "presenters/CommandId.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace azodiva {

AddEventChooser::AddEventChooser(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Add Event");
    // This order sets the grid places: place / 2 is the row and place % 2 the column. Withdrawal
    // lands at (0,0), Deposit at (0,1), and Fundamentals, the seventh, sits alone at (3,0).
    const std::pair<const char*, int> kinds[] = {{"Withdrawal", CmdWithdrawal},
                                                 {"Deposit", CmdDeposit},
                                                 {"Loan", CmdLoan},
                                                 {"Credit Card Debt", CmdCreditCardDebt},
                                                 {"Mortgage", CmdMortgage},
                                                 {"Transfer", CmdTransfer},
                                                 {"Fundamentals", CmdFundamentals}};
    auto* grid = new QGridLayout;
    int place = 0;
    for (const auto& [text, command] : kinds) {
        auto* button = new QPushButton(text, this);
        button->setAccessibleName(text);
        // With auto-default off on every kind button, OK stays the default, so Enter accepts
        // instead of pressing whichever kind button has focus.
        button->setAutoDefault(false);
        button->setMinimumWidth(140);
        connect(button, &QPushButton::clicked, this,
                [this, id = command] { emit eventChosen(id); });
        grid->addWidget(button, place / 2, place % 2);
        ++place;
    }
    auto* ok = new QPushButton("OK", this);
    auto* help = new QPushButton("Help", this);
    ok->setDefault(true);
    for (QPushButton* button : {ok, help})
        button->setAccessibleName(button->text());
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] { emit helpRequested(256); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(help);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Choose the kind of event to add:", this));
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

} // namespace azodiva
