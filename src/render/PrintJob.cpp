/*
 * Runs a print job over a list of page numbers: it asks `progress` before each sheet, starts a new
 * device page between sheets, and stops at the first cancellation or failure.
 */
#include "render/PrintJob.h"

namespace azodiva {

PrintOutcome printPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<int>& order,
                        const PagePaint& paint, const PageProgress& progress) {
    for (std::size_t sheet = 0; sheet < order.size(); ++sheet) {
        const int page = order[sheet];
        if (progress && !progress(static_cast<int>(sheet), page))
            return PrintOutcome::Cancelled;
        // The first sheet uses the page already open, so no blank page is added before it or after
        // the last.
        if (sheet > 0 && !device.newPage())
            return PrintOutcome::PageFailed;
        if (!paint(painter, page))
            return PrintOutcome::PageFailed;
    }
    return PrintOutcome::Printed;
}

} // namespace azodiva
