#pragma once

#include "platform/Prompter.h"
#include "presenters/AccountInformation.h"
#include "ui/PlanDialog.h"

#include <array>
#include <map>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace azodiva {

/// "Account Information": the window of the AccountInformation presenter. Type, group and the
/// penalty box act at once; OK hands the fields over and shows the first refusal.
class AccountInformationDialog : public PlanDialog {
    Q_OBJECT
public:
    AccountInformationDialog(AccountInformation presenter, Prompter& prompter, QWidget* parent);

    QLineEdit* field(AccountInformation::Control control) const;
    QComboBox* typeList() const { return m_type; }
    QComboBox* groupList() const { return m_group; }
    QCheckBox* penaltyBox() const { return m_penalty; }
    QCheckBox* assetAllocationBox() const { return m_assetAllocation; }
    QCheckBox* rmdBox(int table) const { return m_rmd[static_cast<std::size_t>(table - 1)]; }

    void accept() override;

signals:
    /// "Calculate Effective Yearly Rate": the calculator that can fill the rate field.
    void effectiveRateRequested();

private:
    QLineEdit* addField(AccountInformation::Control control, const std::string& text);
    AccountFields readFields() const;
    void chooseType(int type);
    void chooseRmdTable(int table, bool checked);
    void updateEnabling();

    AccountInformation m_presenter;
    Prompter& m_prompter;
    std::map<AccountInformation::Control, QLineEdit*> m_fields;
    QLineEdit* m_accessOrder;
    QComboBox* m_type;
    QComboBox* m_group;
    QCheckBox* m_penalty;
    QCheckBox* m_assetAllocation;
    std::array<QCheckBox*, 3> m_rmd{};
};

} // namespace azodiva
