#pragma once

#include <QPainter>
#include <QRect>
#include <functional>
#include <string>

namespace azodiva {

/// Whether a picture path names a PDF file; any other picture is a PNG.
bool isPdf(const std::string& path);

/// Paints into the picture file at `path`: a PNG through a white image of `size`, or a PDF of
/// one page of that size whose pixels are the page's. The picture is written beside the file
/// and renamed over it, so that a failed write leaves an older picture as it was. False when it
/// cannot be written.
bool writePicture(const std::string& path, QSize size,
                  const std::function<void(QPainter&, const QRect&)>& paint);

} // namespace azodiva
