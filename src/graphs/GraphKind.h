#pragma once

#include <string_view>

namespace azodiva {

/// What a graph folder shows. The run writes the current kind as the first line of the plot
/// information file.
enum class GraphKind : int {
    NetWorth = 1,
    IncomingOutgoing = 2,
    Incoming = 3,
    Outgoing = 4,
    Accounts = 5,
    Pie = 6, ///< the pie of the selected year, of the kind named by the pie source
    Groups = 7,
};

/// The kind for a code from outside (the plot file, a command); nothing outside 1..7.
bool isGraphKind(int code);

/// The title of a year graph ("NET WORTH", "INCOMING / OUTGOING", ...); empty for the pie,
/// whose title comes from its source.
std::string_view graphTitle(GraphKind kind);

} // namespace azodiva
