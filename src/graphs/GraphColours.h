#pragma once

#include <cstdint>

namespace azodiva {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// Series colours by position (the first series first), the same in the legend and the plot;
/// eleven colours, after which they repeat.
Rgb seriesColour(int position);

inline constexpr int kSeriesColourCount = 11;
/// Text, axes and outlines.
inline constexpr Rgb kInkColour{0, 0, 0};
inline constexpr Rgb kGridColour{100, 100, 100};
/// The background colour set on the drawing context.
inline constexpr Rgb kGraphBackground{200, 200, 200};

} // namespace azodiva
