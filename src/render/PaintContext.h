#pragma once

#include "engine/ResultTables.h"
#include "graphs/GraphColours.h"
#include "model/Scenario.h"
#include "render/PlotFrame.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <array>
#include <string>

namespace azodiva {

/// What a graph is painted from: the last run's tables, the Scenario (accounts and groups) and
/// the run's three information lines.
struct GraphSource {
    const ResultTables& tables;
    const Scenario& scenario;
    std::array<std::string, 3> information;
};

/// The screen (frames, shadows, information lines) or a printed page (titles, heavier lines).
enum class PaintTarget { Screen, Print };

/// What every part of one paint shares.
struct PaintContext {
    QPainter& painter;
    const GraphSource& source;
    TextMetrics metrics;
    PaintTarget target;

    bool printing() const { return target == PaintTarget::Print; }
    int lineHeight() const { return metrics.lineHeight; }
    int charWidth() const { return metrics.charWidth; }
};

inline QColor toColour(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

/// Text that came from the core as UTF-8.
inline QString toText(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace azodiva
