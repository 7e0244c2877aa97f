#include "ui/ChooserDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace azodiva {

ChooserDialog::ChooserDialog(const QString& title, const std::vector<ChooserOption>& options,
                             int helpContext, QWidget* parent)
    : QDialog(parent), m_group(new QButtonGroup(this)) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    for (const ChooserOption& option : options) {
        auto* radio = new QRadioButton(option.text, this);
        radio->setEnabled(option.available);
        m_group->addButton(radio, option.command);
        layout->addWidget(radio);
        // The first option that can be chosen starts selected.
        if (option.available && !m_group->checkedButton())
            radio->setChecked(true);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* help = buttons->addButton("Help", QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        const int command = m_group->checkedId();
        accept();
        if (command > 0)
            emit commandChosen(command);
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this, helpContext] { emit helpRequested(helpContext); });
    layout->addSpacing(8);
    layout->addWidget(buttons);
}

} // namespace azodiva
