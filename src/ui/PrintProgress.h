#pragma once

#include <QDialog>

class QLabel;

namespace azodiva {

/// The window shown while a job prints: which page goes to the printer now, and "Abort",
/// which stops the job before its next page.
class PrintProgress : public QDialog {
    Q_OBJECT
public:
    explicit PrintProgress(QWidget* parent);

    /// Shows the page about to print and lets the window's waiting events run, the Abort
    /// button's among them. False once the user aborted.
    bool showPage(int page, int pageCount);
    bool aborted() const { return m_aborted; }

private:
    QLabel* m_text;
    bool m_aborted = false;
};

} // namespace azodiva
