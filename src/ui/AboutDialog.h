#pragma once

#include <QDialog>

namespace azodiva {

/// The product name and version, with an OK button.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);
};

} // namespace azodiva
