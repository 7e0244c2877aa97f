#pragma once

#include "platform/Prompter.h"

#include <QPointer>
#include <QWidget>

namespace azodiva {

/// Message boxes: application-modal, owned by the dialog on show (so that a refusal stays with
/// the dialog that refused), else by the main window once it exists.
class QtPrompter : public Prompter {
public:
    void setOwner(QWidget* owner) { m_owner = owner; }
    Answer ask(const Message& message) override;

private:
    QPointer<QWidget> m_owner;
};

} // namespace azodiva
