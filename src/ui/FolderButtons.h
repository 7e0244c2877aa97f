#pragma once

#include <QPushButton>
#include <QWidget>

class QHBoxLayout;

namespace azodiva {

/// The row of buttons centred below a folder's list.
class FolderButtons : public QWidget {
    Q_OBJECT
public:
    explicit FolderButtons(QWidget* parent);

    /// Appends a button and returns it.
    QPushButton* add(const QString& text);
    /// Appends another control, kept in the row beside the buttons.
    void addWidget(QWidget* widget);

private:
    QHBoxLayout* m_layout;
};

} // namespace azodiva
