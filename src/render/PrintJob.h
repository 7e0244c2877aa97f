#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <functional>
#include <vector>

namespace azodiva {

/// Paints one page of a job onto the painter's current sheet; false when it cannot.
using PagePaint = std::function<bool(QPainter& painter, int page)>;

/// Told before each sheet which page comes (its place in the job from 0, and the page); false
/// cancels the job. The window keeps itself responsive here.
using PageProgress = std::function<bool(int sheet, int page)>;

/// DeviceFailed: the printer or the file could not be started or finished.
enum class PrintOutcome { Printed, Cancelled, PageFailed, DeviceFailed };

/// Paints the pages in `order`, one sheet each, onto `painter`, which is active on `device`.
/// Stops at the first page that fails or when `progress` cancels; the caller ends the painter
/// and discards what a stopped job wrote.
PrintOutcome printPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<int>& order,
                        const PagePaint& paint, const PageProgress& progress);

} // namespace azodiva
