#pragma once

#include "platform/Prompter.h"
#include "render/PictureWriter.h"

#include <CLI/CLI.hpp>
#include <string>

namespace azodiva {

/// Accepts OUT.png or OUT.pdf (any case).
CLI::Validator pictureFileValidator();

/// Paints into the picture file at `path` as `writePicture` does, in memory first; a failure is
/// reported with the file and the system's reason.
bool writePicture(const std::string& path, QSize size, const PicturePainter& paint,
                  Prompter& prompter);

} // namespace azodiva
