/*
 * Maps a series position to one colour of a fixed palette, cycling through it so that any integer,
 * negative ones included, yields a colour.
 */
#include "graphs/GraphColours.h"

#include <array>

namespace azodiva {

namespace {

constexpr std::array<Rgb, kSeriesColourCount> kSeriesColours{{
    {0, 0, 255},
    {255, 0, 0},
    {255, 255, 0},
    {170, 0, 255},
    {0, 255, 0},
    {136, 0, 72},
    {10, 85, 85},
    {255, 170, 0},
    {255, 68, 255},
    {52, 255, 255},
    {100, 100, 100},
}};

} // namespace

Rgb seriesColour(int position) {
    // Adding the count after % keeps negatives in range: -1 wraps to 10, the last colour.
    const int wrapped = ((position % kSeriesColourCount) + kSeriesColourCount) % kSeriesColourCount;
    return kSeriesColours[static_cast<std::size_t>(wrapped)];
}

} // namespace azodiva
