/*
 * Turns one year of a graph kind's series into pie slices. Each slice spans a running bound that
 * only positive values advance, and its share is its width over the total.
 */
#include "graphs/PieSlices.h"

namespace azodiva {

namespace {

struct PieSource {
    GraphKind kind;
    /// The series of the year graph that the slices begin with: the totals are no slices.
    int firstSeries;
    const char* title;
};

// Maps a pie source code to its kind, first series and title; code 6, the pie itself, and unknown
// codes give an empty pie with no title.
bool pieSourceOf(int code, PieSource& source) {
    switch (code) {
    case 1:
        source = {GraphKind::NetWorth, 1, "NET WORTH"};
        return true;
    case 2:
        source = {GraphKind::IncomingOutgoing, 0, "INCOMING/OUTGOING"};
        return true;
    case 3:
        source = {GraphKind::Incoming, 1, "INCOMING"};
        return true;
    case 4:
        source = {GraphKind::Outgoing, 1, "OUTGOING"};
        return true;
    case 5:
        source = {GraphKind::Accounts, 0, "ACCOUNTS"};
        return true;
    case 7:
        source = {GraphKind::Groups, 0, "GROUPS"};
        return true;
    default:
        return false;
    }
}

} // namespace

Pie pieSlices(const GraphData& data, int pieSource, int selectedYear) {
    Pie pie;
    PieSource source{};
    if (!pieSourceOf(pieSource, source))
        return pie;
    pie.title = source.title;
    float bound = 0;
    // NetWorth, Incoming and Outgoing start at series 1 to skip their totals.
    for (int s = source.firstSeries; s < data.seriesCount(source.kind); ++s) {
        PieSlice slice;
        slice.name = data.seriesName(source.kind, s);
        // Colouring by series position gives a slice the same colour as its series in the year
        // graph.
        slice.colour = seriesColour(s);
        slice.value = data.valueInTableYear(source.kind, s, selectedYear);
        slice.start = bound;
        // A zero or negative value gets a zero-width slice, so it keeps its name but takes no
        // share: values 300, -50 and 100 give spans 0-300, 300-300 and 300-400, with a total of
        // 400.
        if (slice.value > 0)
            bound += slice.value;
        slice.end = bound;
        pie.slices.push_back(std::move(slice));
    }
    pie.total = bound;
    for (PieSlice& slice : pie.slices)
        slice.share = pie.total > 0 ? (slice.end - slice.start) / pie.total * 100 : 0.0f;
    return pie;
}

} // namespace azodiva
