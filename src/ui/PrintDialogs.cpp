/*
 * Shows Qt's standard print and page-setup dialogs modally over the given printer and reports
 * whether the user accepted.
 */
#include "ui/PrintDialogs.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace azodiva {

bool DesktopPrintDialogs::choosePrinter(QPrinter& printer, int lastPage, QWidget* owner) {
    QPrintDialog dialog(&printer, owner);
    // A page count below 1 still gives the valid range 1 to 1. A page range is offered only when
    // there is more than one page.
    dialog.setMinMax(1, std::max(lastPage, 1));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, lastPage > 1);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    return dialog.exec() == QDialog::Accepted;
}

bool DesktopPrintDialogs::pageSetup(QPrinter& printer, QWidget* owner) {
    QPageSetupDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace azodiva
