#pragma once

namespace azodiva {

/// Every how many ticks the value axis is labelled: every tick while the plot is at least ten
/// lines high, then one more tick apart each time it is lower than half that.
int valueLabelStep(int plotHeight, int lineHeight);

/// Every how many years the age axis is labelled: every year while each of the `years` labels
/// has three characters' room, then two more years apart each time half as many would.
int ageLabelStep(int plotWidth, int years, int charWidth);

} // namespace azodiva
