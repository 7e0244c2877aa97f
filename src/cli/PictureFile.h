#pragma once

#include "platform/Prompter.h"

#include <CLI/CLI.hpp>
#include <QPainter>
#include <QRect>
#include <filesystem>
#include <functional>
#include <string>

namespace azodiva {

/// Whether a picture path names a PDF file; any other picture is a PNG.
bool isPdf(const std::string& path);

/// Accepts OUT.png or OUT.pdf (any case).
CLI::Validator pictureFileValidator();

/// Paints into the picture file at `path`: a PNG through a white image of `size`, or a PDF of
/// one page of that size whose pixels are the page's. The picture is painted in memory and
/// written beside `path` before it replaces it, so a failed write leaves the old file as it
/// was. False, reported with the file and the system's reason, when it cannot be written.
bool writePicture(const std::string& path, QSize size,
                  const std::function<void(QPainter&, const QRect&)>& paint, Prompter& prompter);

} // namespace azodiva
