/*
 * Paints a picture into memory as a one-page PDF or a PNG, then writes the bytes with replaceFile,
 * choosing the format by the path's suffix.
 */
#include "render/PictureWriter.h"

#include "model/FileIo.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <string_view>

namespace azodiva {

namespace {

std::optional<QByteArray> pdfBytes(QSize size, const PicturePainter& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    {
        // The inner scope ends the painter and the writer before the bytes are returned.
        QPdfWriter writer(&buffer);
        // The pane's pixels as the page's: a PDF shows what a PNG of that size shows.
        writer.setResolution(96);
        writer.setPageMargins(QMarginsF());
        // At 96 dots per inch a pixel is 72/96 of a point, so a 960 × 540 pane becomes a 720 × 405
        // point page.
        writer.setPageSize(QPageSize(QSizeF(size) * 72.0 / 96.0, QPageSize::Point));
        QPainter painter(&writer);
        if (!painter.isActive())
            return std::nullopt;
        paint(painter, QRect(QPoint(0, 0), size));
        if (!painter.end())
            return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> pngBytes(QSize size, const PicturePainter& paint) {
    // RGB32 has no alpha, so anything left unpainted keeps the white fill. The painter's scope
    // closes it before the image is encoded.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paint(painter, QRect(QPoint(0, 0), size));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

} // namespace

bool isPdf(const std::string& path) {
    // The test ignores case, so Chart.PDF is a PDF; a path with any other ending is a PNG.
    return QString::fromStdString(path).endsWith(".pdf", Qt::CaseInsensitive);
}

std::optional<QByteArray> pictureBytes(bool pdf, QSize size, const PicturePainter& paint) {
    return pdf ? pdfBytes(size, paint) : pngBytes(size, paint);
}

bool writePicture(const std::string& path, QSize size, const PicturePainter& paint) {
    const auto bytes = pictureBytes(isPdf(path), size, paint);
    return bytes && replaceFile(path, std::string_view(bytes->constData(),
                                                       static_cast<std::size_t>(bytes->size())));
}

} // namespace azodiva
