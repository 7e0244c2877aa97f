#pragma once

#include <vector>

namespace azodiva {

/// The order in which one year's bars are drawn: the series by the magnitude of their values,
/// largest first (ties in series order), so that smaller bars stand in front of larger ones.
std::vector<int> barOrder(const std::vector<float>& values);

/// A three-dimensional bar of one year: how far it is pushed back (to the right and up) and
/// how deep it is, in pixels, for the bar in drawing position `position` of `count` bars in a
/// year `yearWidth` wide. The first (largest) bar stands at the back.
struct BarDepth {
    double shift = 0;
    double depth = 0;
};
BarDepth barDepth(int position, int count, int yearWidth);

} // namespace azodiva
