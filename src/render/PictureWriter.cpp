#include "render/PictureWriter.h"

#include "model/FileIo.h"

#include <QImage>
#include <QPageSize>
#include <QPdfWriter>

namespace azodiva {

namespace {

bool paintPicture(const QString& file, bool pdf, QSize size,
                  const std::function<void(QPainter&, const QRect&)>& paint) {
    const QRect pane(QPoint(0, 0), size);
    if (pdf) {
        QPdfWriter writer(file);
        // The pane's pixels as the page's: a PDF shows what a PNG of that size shows.
        writer.setResolution(96);
        writer.setPageMargins(QMarginsF());
        writer.setPageSize(QPageSize(QSizeF(size) * 72.0 / 96.0, QPageSize::Point));
        QPainter painter(&writer);
        if (!painter.isActive())
            return false;
        paint(painter, pane);
        return painter.end();
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paint(painter, pane);
    }
    return image.save(file, "PNG");
}

} // namespace

bool isPdf(const std::string& path) {
    return QString::fromStdString(path).endsWith(".pdf", Qt::CaseInsensitive);
}

bool writePicture(const std::string& path, QSize size,
                  const std::function<void(QPainter&, const QRect&)>& paint) {
    StagedReplacement replacement{std::filesystem::path(path)};
    std::error_code reason;
    return paintPicture(QString::fromStdString(replacement.staging().string()), isPdf(path), size,
                        paint) &&
           replacement.commit(reason);
}

} // namespace azodiva
