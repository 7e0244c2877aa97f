/*
 * Builds the About box: the program icon from the Qt resources above a rich-text label with the
 * title and version, then an OK button that accepts the dialog.
 */
#include "ui/AboutDialog.h"

#include "Version.h"
#include "text/ProgramName.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace azodiva {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About " + QString::fromUtf8(kProgramName));
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap(":/icons/azodiva.png"));
    // %1 takes the program title and %2 takes kVersion. Every widget is a child of the dialog, so
    // Qt deletes them with it.
    auto* text = new QLabel(QString("<h3>%1</h3>"
                                    "<p>Version %2</p>"
                                    "<p>A personal financial and retirement planner.</p>"
                                    "<p>Brightwater Software</p>")
                                .arg(QString::fromUtf8(kProgramTitle), QLatin1String(kVersion)),
                            this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addWidget(text);
    layout->addWidget(buttons);
}

} // namespace azodiva
