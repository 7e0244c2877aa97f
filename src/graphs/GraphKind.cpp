/*
 * Checks graph codes that come from outside and gives each year graph kind its upper-case title.
 */
#include "graphs/GraphKind.h"

namespace azodiva {

bool isGraphKind(int code) {
    // Matches the enumerators 1 to 7, so a code that passes can be cast to GraphKind.
    return code >= 1 && code <= 7;
}

std::string_view graphTitle(GraphKind kind) {
    switch (kind) {
    case GraphKind::NetWorth:
        return "NET WORTH";
    case GraphKind::IncomingOutgoing:
        return "INCOMING / OUTGOING";
    case GraphKind::Incoming:
        return "INCOMING";
    case GraphKind::Outgoing:
        return "OUTGOING";
    case GraphKind::Accounts:
        return "ACCOUNTS";
    case GraphKind::Groups:
        return "GROUPS";
    case GraphKind::Pie:
        // The pie has no fixed title and falls through to the empty view.
        break;
    }
    return {};
}

} // namespace azodiva
