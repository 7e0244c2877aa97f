#include "graphs/AxisScale.h"

#include <cmath>
#include <limits>

namespace azodiva {

namespace {

float finite(float value) {
    if (std::isnan(value))
        return 0;
    constexpr float largest = std::numeric_limits<float>::max();
    return std::isinf(value) ? std::copysign(largest, value) : value;
}

/// A double result stored as a float; beyond the float range it becomes an infinity rather
/// than an undefined conversion.
float narrow(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::fabs(value) > largest)
        return static_cast<float>(std::copysign(std::numeric_limits<double>::infinity(), value));
    return static_cast<float>(value);
}

/// Scales `value` into (0.1, 1] by tenths; returns how many tenths it took.
int reduce(float& value) {
    int count = 0;
    while (value > 1) {
        value = narrow(value * 0.1);
        ++count;
    }
    return count;
}

/// 10 to the power count - 1, and 1 when count is at most 1.
float magnitude(int count) {
    float power = 1;
    for (int i = 1; i < count; ++i)
        power *= 10;
    return power;
}

float tenth(float range) {
    return narrow(range * 0.1);
}

float rangeOf(float min, float top) {
    const float range = std::fabs(min) + top;
    return range == 0 ? 1.0f : range;
}

/// The bottom of the axis for a smallest value of 0 or below: its magnitude rounded down to
/// one significant digit, then lowered by tenths of that until it reaches the value.
float bottomFor(float min) {
    float m = std::fabs(min);
    const float scale = magnitude(reduce(m));
    m = std::trunc(m * 10) * scale;
    float bottom = -m;
    constexpr double kSteps[] = {1.1, 1.2, 1.3};
    for (const double factor : kSteps) {
        if (!(min < bottom))
            break;
        bottom = narrow(-m * factor);
    }
    // Three steps do not always reach it (-199 rounds to -100 and stops at -130); an axis
    // that cut off the lowest values would draw them below the graph.
    return min < bottom ? min : bottom;
}

} // namespace

AxisScale scaleAxis(float min, float max) {
    min = finite(min);
    max = finite(max);
    float v = max;
    const float scale = magnitude(reduce(v));
    float top = narrow(std::trunc(v * 11) * scale * 1.1);

    min = min > 0 ? 0.0f : bottomFor(min);
    if (min == 0)
        min = 0; // no negative zero at the foot of the axis
    float range = rangeOf(min, top);
    float step = tenth(range);
    while (max + step > top) {
        const float raised = top + step;
        // A step too small to move a huge top ends the head room.
        if (!(raised > top))
            break;
        top = raised;
    }
    range = rangeOf(min, top);
    step = tenth(range);

    if (min < 0) {
        float sum = min;
        for (int i = 0; i < 9; ++i) {
            sum += step;
            if (sum >= 0) {
                // The remainder lowers the bottom so that 0 falls on a tick.
                min -= sum;
                break;
            }
        }
        if (step * 10 >= max)
            range = step * 10;
    }
    return {min, step, range};
}

double tickValue(const AxisScale& axis, int tick) {
    return static_cast<double>(axis.min) + tick * static_cast<double>(axis.step);
}

} // namespace azodiva
