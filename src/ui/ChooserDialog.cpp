/*
 * Builds a dialog of radio buttons, one per option, whose group ids are the options' commands. OK
 * closes the dialog and then emits the checked option's command; Help emits the chooser's help
 * context.
 */
#include "ui/ChooserDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace azodiva {

ChooserDialog::ChooserDialog(const Chooser& chooser, QWidget* parent)
    : QDialog(parent), m_group(new QButtonGroup(this)) {
    setWindowTitle(QString::fromStdString(chooser.title));
    auto* layout = new QVBoxLayout(this);
    for (const ChooserOption& option : chooser.options) {
        auto* radio = new QRadioButton(QString::fromStdString(option.text), this);
        // Unavailable options show disabled and so are never the one preselected.
        radio->setEnabled(option.available);
        // The command doubles as the button's id, so checkedId gives it back on OK.
        m_group->addButton(radio, option.command);
        layout->addWidget(radio);
        // The first option that can be chosen starts selected.
        if (option.available && !m_group->checkedButton())
            radio->setChecked(true);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* help = buttons->addButton("Help", QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // checkedId is -1 when nothing is checked, as when no option is available, and then no
        // command is sent; the dialog is accepted before the command is emitted.
        const int command = m_group->checkedId();
        accept();
        if (command > 0)
            emit commandChosen(command);
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this, context = chooser.helpContext] { emit helpRequested(context); });
    layout->addSpacing(8);
    layout->addWidget(buttons);
}

} // namespace azodiva
