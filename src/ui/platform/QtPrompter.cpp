/*
 * Shows a Message as a QMessageBox and turns the button pressed into an Answer. Icons and button
 * sets map one to one, with Information and Ok as the fallbacks.
 */
#include "ui/platform/QtPrompter.h"

#include <QApplication>
#include <QMessageBox>

namespace azodiva {

namespace {

QMessageBox::Icon iconOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButtons buttonsOf(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

} // namespace

Answer QtPrompter::ask(const Message& message) {
    // An open modal dialog owns the box, so the box stacks over that dialog rather than the main
    // window.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = m_owner;
    QMessageBox box(iconOf(message.icon), QString::fromStdString(message.caption),
                    QString::fromStdString(message.text), buttonsOf(message.buttons), owner);
    // Application modality blocks every window until the box is answered.
    box.setWindowModality(Qt::ApplicationModal);
    // exec returns the standard button pressed. Any other result falls through to the fallback
    // below.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        break;
    }
    // Closing a question with the window's close button is no answer: the safe one is Cancel
    // where there is one, else No.
    if (message.buttons == MessageButtons::YesNoCancel)
        return Answer::Cancel;
    // An Ok box closed without a button still answers Ok.
    return message.buttons == MessageButtons::YesNo ? Answer::No : Answer::Ok;
}

} // namespace azodiva
