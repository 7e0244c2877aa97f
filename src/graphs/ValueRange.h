#pragma once

#include "graphs/GraphData.h"

namespace azodiva {

struct ValueRange {
    float top = 0;
    float bottom = 0;
};

/// The largest and smallest values a year graph of `kind` shows over the window of years. Both
/// start at 0, so the axis always holds 0. The top is the largest of the kind's totals (net
/// worth; incoming and outgoing; total incoming; total outgoing; every series of the Accounts
/// and Groups graphs), or the zoom's top while zoomed; the bottom the smallest of the series
/// that can run negative. The pie has no range.
ValueRange valueRange(const GraphData& data, GraphKind kind);

} // namespace azodiva
