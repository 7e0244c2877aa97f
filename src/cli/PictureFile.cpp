#include "cli/PictureFile.h"

#include <QImage>
#include <QPageSize>
#include <QPdfWriter>

namespace azodiva {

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
                  const std::function<void(QPainter&, const QRect&)>& paint) {
    const QString file = QString::fromStdString(path);
    const QRect pane(QPoint(0, 0), size);
    if (isPdf(path)) {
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

} // namespace azodiva
