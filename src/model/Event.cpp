/*
 * Frees an event slot and reads an event's description, clearing the packed record by raw byte
 * ranges rather than field by field.
 */
#include "model/Event.h"

#include "model/FixedText.h"

#include <cstring>

namespace azodiva {

void clearEvent(Event& event) {
    auto* bytes = reinterpret_cast<unsigned char*>(&event);
    // 14 bytes from offset 2, covering startAge through oneTime.
    std::memset(bytes + offsetof(Event, startAge), 0, offsetof(Event, type) - 2);
    event.type = FreeEvent;
    // 53 bytes from offset 18, through the first description byte, which empties the description.
    std::memset(bytes + offsetof(Event, amount), 0, offsetof(Event, description) + 1 - 18);
    event.minimumSmartWithdrawal = 0;
    event.closingCosts = 0;
    event.extraPrincipal = 0;
    event.budgetWithdrawal = 0;
    event.paymentAccountId = 0;
}

std::string description(const Event& event) {
    return std::string(fieldText(event.description));
}

} // namespace azodiva
