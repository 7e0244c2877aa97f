/*
 * Builds a horizontal row whose items sit between two stretches, so the group stays centred
 * whatever its width.
 */
#include "ui/FolderButtons.h"

#include <QHBoxLayout>

namespace azodiva {

FolderButtons::FolderButtons(QWidget* parent) : QWidget(parent), m_layout(new QHBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    // The first stretch sits before every item and the second after them; each insert goes just
    // before the second.
    m_layout->addStretch();
    m_layout->addStretch();
}

QPushButton* FolderButtons::add(const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(text);
    // Before the closing stretch, so the row stays centred.
    m_layout->insertWidget(m_layout->count() - 1, button);
    return button;
}

void FolderButtons::addWidget(QWidget* widget) {
    // Reparenting makes the row own the widget and delete it with itself.
    widget->setParent(this);
    m_layout->insertWidget(m_layout->count() - 1, widget);
}

} // namespace azodiva
