#pragma once

#include <QByteArray>
#include <QPainter>
#include <QRect>
#include <functional>
#include <optional>
#include <string>

namespace azodiva {

using PicturePainter = std::function<void(QPainter&, const QRect&)>;

/// Whether a picture path names a PDF file; any other picture is a PNG.
bool isPdf(const std::string& path);

/// The bytes of a picture painted in memory: a PNG through a white image of `size`, or a PDF of
/// one page of that size whose pixels are the page's. Nothing when painting failed.
std::optional<QByteArray> pictureBytes(bool pdf, QSize size, const PicturePainter& paint);

/// Paints into the picture file at `path` (a PDF or PNG by its name). The picture is written
/// beside the file and renamed over it, so that a failed write leaves an older picture as it
/// was. False when it cannot be written.
bool writePicture(const std::string& path, QSize size, const PicturePainter& paint);

} // namespace azodiva
