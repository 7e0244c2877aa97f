/*
 * Declares the dialog, which holds its presenter by value and keeps the prompter by reference for
 * refusal messages. The method boxes and both text fields are exposed so their values can be read
 * or set from outside.
 */
#pragma once

#include "platform/Prompter.h"
#include "presenters/AssetAllocationDialog.h"
#include "ui/PlanDialog.h"

class QLineEdit;

namespace azodiva {

class OptionBoxes;

/// "Asset Allocation Withdrawal Options" over its presenter.
class AssetAllocationWindow : public PlanDialog {
    Q_OBJECT
public:
    AssetAllocationWindow(AssetAllocationDialog presenter, Prompter& prompter, QWidget* parent);

    OptionBoxes& method() const { return *m_method; }
    QLineEdit* startAge() const { return m_startAge; }
    QLineEdit* minimumWithdrawal() const { return m_minimum; }

    void accept() override;

private:
    AssetAllocationDialog m_presenter;
    Prompter& m_prompter;
    OptionBoxes* m_method;
    QLineEdit* m_startAge;
    QLineEdit* m_minimum;
};

} // namespace azodiva
