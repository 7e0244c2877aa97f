#pragma once

#include "graphs/GraphState.h"

#include <optional>

namespace azodiva {

enum class LegendPlacement { Under, OnTop, Hidden };

/// The chart styles of a year graph.
enum class ChartStyle { Bars, ThreeDimensionalBars, Lines };

/// What the graph pane shows: the graph state of its folder and how the user chose to see it.
struct PaneView {
    GraphState state;
    /// The Summary folder: the four-graph overview instead of one graph.
    bool overview = false;
    /// Whether the legend is drawn after the data (on top, where bars never hide it), before
    /// it, or not at all.
    LegendPlacement legend = LegendPlacement::OnTop;
    /// The side the full view gave the legend (true: left), kept while zoomed in.
    std::optional<bool> legendOnLeft;
    /// The overview quadrant last pointed at, whose figures the text summary shows.
    GraphKind pointedKind = GraphKind::NetWorth;
    /// The selected year is marked on the year graphs once the user chose one.
    bool yearMarked = false;
    /// The overview's summary text drawn twice, one pixel apart, to make it darker.
    bool darkerSummaryText = false;
};

inline ChartStyle chartStyle(const GraphState& state) {
    if (state.perSeries)
        return ChartStyle::Lines;
    return state.chartStyle == 2 ? ChartStyle::ThreeDimensionalBars : ChartStyle::Bars;
}

inline void setChartStyle(GraphState& state, ChartStyle style) {
    state.perSeries = style == ChartStyle::Lines;
    state.chartStyle = style == ChartStyle::ThreeDimensionalBars ? 2 : 0;
}

} // namespace azodiva
