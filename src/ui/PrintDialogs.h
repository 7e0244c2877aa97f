#pragma once

class QPrinter;
class QWidget;

namespace azodiva {

/// The desktop's print and page-setup dialogs over the program's one printer. Abstract so that
/// tests choose a PDF file instead of showing them.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    /// The print dialog for a job of the numbered pages 1 to `lastPage` (the title page goes
    /// with all pages): printer, copies, collation, range, orientation. False when cancelled.
    virtual bool choosePrinter(QPrinter& printer, int lastPage, QWidget* owner) = 0;
    /// The page-setup dialog: paper, orientation and margins. False when cancelled.
    virtual bool pageSetup(QPrinter& printer, QWidget* owner) = 0;
};

/// The dialogs the desktop offers.
class DesktopPrintDialogs : public PrintDialogs {
public:
    bool choosePrinter(QPrinter& printer, int lastPage, QWidget* owner) override;
    bool pageSetup(QPrinter& printer, QWidget* owner) override;
};

} // namespace azodiva
