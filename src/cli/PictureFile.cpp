#include "cli/PictureFile.h"

#include <QString>

namespace azodiva {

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

} // namespace azodiva
