#pragma once

#include "render/PictureWriter.h"

#include <CLI/CLI.hpp>

namespace azodiva {

/// Accepts OUT.png or OUT.pdf (any case).
CLI::Validator pictureFileValidator();

} // namespace azodiva
