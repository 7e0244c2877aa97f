#pragma once

#include <CLI/CLI.hpp>
#include <QPainter>
#include <QRect>
#include <functional>
#include <string>

namespace azodiva {

/// Whether a picture path names a PDF file; any other picture is a PNG.
bool isPdf(const std::string& path);

/// Accepts OUT.png or OUT.pdf (any case).
CLI::Validator pictureFileValidator();

/// Paints into the picture file at `path`: a PNG through a white image of `size`, or a PDF of
/// one page of that size whose pixels are the page's. False when it cannot be written.
bool writePicture(const std::string& path, QSize size,
                  const std::function<void(QPainter&, const QRect&)>& paint);

} // namespace azodiva
