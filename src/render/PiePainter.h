#pragma once

#include "render/PaintContext.h"
#include "render/PaneLayout.h"

namespace azodiva {

/// The pie of the selected year of the state's pie source in `pane`: the list of slices with
/// their shares and the total in a framed box at the left, the circle right of it over a grey
/// shadow, and the age under it (when printing, the title above it). Returns where the circle
/// went; an empty circle when there was no room for one.
PieArea paintPie(const PaintContext& context, const GraphState& state, const QRect& pane);

} // namespace azodiva
