#include "render/PdfDocument.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <system_error>

namespace azodiva {

PrintOutcome printToPdf(const PdfJob& job, const std::vector<int>& order, const PagePaint& paint,
                        const PageProgress& progress) {
    std::filesystem::path partial = job.target;
    partial += ".part";
    PrintOutcome outcome = PrintOutcome::DeviceFailed;
    {
        QPdfWriter writer(QString::fromStdString(partial.string()));
        writer.setResolution(job.resolution);
        writer.setPageLayout(QPageLayout(
            QPageSize(QPageSize::Letter),
            job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (painter.begin(&writer)) {
            outcome = printPages(painter, writer, order, paint, progress);
            if (!painter.end() && outcome == PrintOutcome::Printed)
                outcome = PrintOutcome::DeviceFailed;
        }
    }
    std::error_code error;
    if (outcome == PrintOutcome::Printed) {
        std::filesystem::rename(partial, job.target, error);
        if (!error)
            return outcome;
        outcome = PrintOutcome::DeviceFailed;
    }
    std::filesystem::remove(partial, error);
    return outcome;
}

} // namespace azodiva
