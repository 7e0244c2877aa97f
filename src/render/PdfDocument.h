#pragma once

#include "render/PrintJob.h"

#include <filesystem>
#include <system_error>

namespace azodiva {

/// A print job into a PDF file: the pages are written to a new file beside `target`, which
/// replaces `target` only when every page was painted; a stopped job leaves no file behind.
struct PdfJob {
    std::filesystem::path target;
    bool landscape = false;
    /// Dots per inch of the pages, as a printer's.
    int resolution = 600;
};

/// Prints the pages in `order` into the job's file, US letter. Printed only when the file
/// is in place; a file that could not be written is DeviceFailed, with the system's reason in
/// `reason` when given.
PrintOutcome printToPdf(const PdfJob& job, const std::vector<int>& order, const PagePaint& paint,
                        const PageProgress& progress = {}, std::error_code* reason = nullptr);

} // namespace azodiva
