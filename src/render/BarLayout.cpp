#include "render/BarLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace azodiva {

namespace {

// A value that is not a number sorts as 0, so that the order stays a strict one.
float magnitude(float value) {
    return std::isnan(value) ? 0.0f : std::fabs(value);
}

} // namespace

std::vector<int> barOrder(const std::vector<float>& values) {
    std::vector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return magnitude(values[static_cast<std::size_t>(a)]) >
               magnitude(values[static_cast<std::size_t>(b)]);
    });
    return order;
}

BarDepth barDepth(int position, int count, int yearWidth) {
    if (count <= 0)
        return {};
    const double depth = 1.3 / count * yearWidth;
    return {(count - position - 1) * depth, depth};
}

} // namespace azodiva
