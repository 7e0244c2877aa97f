/*
 * Checks picture paths for CLI11 and writes pictures. Painting happens in memory, as a PDF or PNG
 * chosen by the path, and OutputFile then replaces the target with the bytes, so a failed paint
 * never touches the file.
 */
#include "cli/PictureFile.h"

#include "cli/OutputFile.h"

#include <QString>
#include <system_error>

namespace azodiva {

CLI::Validator pictureFileValidator() {
    return CLI::Validator(
        [](const std::string& path) {
            const QString name = QString::fromStdString(path);
            // An empty string accepts the path, and any other text is CLI11's error message. The
            // ".png" test ignores case through QString, while isPdf decides the PDF case.
            return name.endsWith(".png", Qt::CaseInsensitive) || isPdf(path)
                       ? std::string()
                       : std::string("the picture must be a .png or .pdf file");
        },
        "OUT.png|OUT.pdf");
}

bool writePicture(const std::string& path, QSize size, const PicturePainter& paint,
                  Prompter& prompter) {
    const auto bytes = pictureBytes(isPdf(path), size, paint);
    if (!bytes) {
        // Painting failed before any file was opened, so there is no system reason and io_error is
        // reported.
        OutputFile::reportFailure(path, std::make_error_code(std::errc::io_error), prompter);
        return false;
    }
    return OutputFile::write(path, std::string_view(bytes->constData(), bytes->size()), prompter);
}

} // namespace azodiva
