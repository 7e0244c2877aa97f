#include "cli/PictureFile.h"

#include "cli/OutputFile.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <optional>

namespace azodiva {

namespace {

std::optional<QByteArray> pdfBytes(QSize size,
                                   const std::function<void(QPainter&, const QRect&)>& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    {
        QPdfWriter writer(&buffer);
        // The pane's pixels as the page's: a PDF shows what a PNG of that size shows.
        writer.setResolution(96);
        writer.setPageMargins(QMarginsF());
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

std::optional<QByteArray> pngBytes(QSize size,
                                   const std::function<void(QPainter&, const QRect&)>& paint) {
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
    return QString::fromStdString(path).endsWith(".pdf", Qt::CaseInsensitive);
}

CLI::Validator pictureFileValidator() {
    return CLI::Validator(
        [](const std::string& path) {
            const QString name = QString::fromStdString(path);
            return name.endsWith(".png", Qt::CaseInsensitive) || isPdf(path)
                       ? std::string()
                       : std::string("the picture must be a .png or .pdf file");
        },
        "OUT.png|OUT.pdf");
}

bool writePicture(const std::string& path, QSize size,
                  const std::function<void(QPainter&, const QRect&)>& paint, Prompter& prompter) {
    const auto bytes = isPdf(path) ? pdfBytes(size, paint) : pngBytes(size, paint);
    if (!bytes) {
        OutputFile::reportFailure(path, std::make_error_code(std::errc::io_error), prompter);
        return false;
    }
    return OutputFile::write(path, std::string_view(bytes->constData(), bytes->size()), prompter);
}

} // namespace azodiva
