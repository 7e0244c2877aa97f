#pragma once

#include <vector>

namespace azodiva {

/// The widths of a list's columns in `width` pixels: each column gets its weight's share, but
/// never less than its minimum (its heading or its widest value); what a column held at its
/// minimum cannot use goes to the others by their weights, so the columns fill the width
/// exactly. When the minimums alone are wider, each column gets its minimum and the list
/// scrolls sideways.
std::vector<int> fitColumns(const std::vector<int>& minimum, const std::vector<int>& weight,
                            int width);

} // namespace azodiva
