#pragma once

#include "platform/Prompter.h"
#include "render/FanChartPainter.h"

#include <string>

namespace azodiva {

/// Paints the fan chart into OUT.png or OUT.pdf as the Monte Carlo folder shows it. False,
/// reported, when the file cannot be written.
bool writeFanChartFile(const std::string& path, const FanChart& chart, Prompter& prompter);

} // namespace azodiva
