/*
 * Prints pages into a PDF built in memory at the job's resolution, on letter-size pages without
 * margins, then hands the finished bytes to replaceFile. Any outcome other than Printed returns
 * before the file is touched.
 */
#include "render/PdfDocument.h"

#include "model/FileIo.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace azodiva {

PrintOutcome printToPdf(const PdfJob& job, const std::vector<int>& order, const PagePaint& paint,
                        const PageProgress& progress, std::error_code* reason) {
    // The document is made in memory and written only once every page is in it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // DeviceFailed stands unless painting began, so a buffer or painter that could not start gives
    // that outcome.
    PrintOutcome outcome = PrintOutcome::DeviceFailed;
    if (buffer.open(QIODevice::WriteOnly)) {
        QPdfWriter writer(&buffer);
        writer.setResolution(job.resolution);
        writer.setPageLayout(QPageLayout(
            QPageSize(QPageSize::Letter),
            job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (painter.begin(&writer)) {
            outcome = printPages(painter, writer, order, paint, progress);
            // A failed end only turns Printed into DeviceFailed; any other outcome from printPages
            // is kept.
            if (!painter.end() && outcome == PrintOutcome::Printed)
                outcome = PrintOutcome::DeviceFailed;
        }
    }
    if (outcome != PrintOutcome::Printed)
        return outcome;
    if (!replaceFile(job.target, std::string_view(bytes.constData(), bytes.size()),
                     LinkTarget::Follow, reason))
        return PrintOutcome::DeviceFailed;
    return outcome;
}

} // namespace azodiva
