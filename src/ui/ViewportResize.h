#pragma once

#include <functional>

class QAbstractScrollArea;

namespace azodiva {

/// Calls `resized` whenever the view's viewport changes size. The folders fit their columns to
/// the viewport's width, which a folder shown after the window was resized only knows once the
/// list itself has been laid out: after the folder's own resize event.
void whenViewportResizes(QAbstractScrollArea& view, std::function<void()> resized);

} // namespace azodiva
