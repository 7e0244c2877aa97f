/*
 * Writes the bundled example plan into a folder under the first unused example file name and
 * returns that path.
 */
#include "presenters/ExamplePlan.h"

#include "model/FileIo.h"

#include <string>
#include <system_error>

namespace azodiva {

std::optional<std::filesystem::path> copyExamplePlan(std::string_view bytes,
                                                     const std::filesystem::path& folder) {
    std::error_code error;
    // A failure here is ignored; it surfaces when the file cannot be written.
    std::filesystem::create_directories(folder, error);
    // Bounded, so that a folder that refuses every name cannot hold the window.
    for (int copy = 1; copy <= 1000; ++copy) {
        const std::filesystem::path path =
            folder /
            (copy == 1 ? std::string("example.ret") : "example-" + std::to_string(copy) + ".ret");
        // A name whose existence cannot be checked is skipped, just like a name already taken.
        if (std::filesystem::exists(path, error) || error)
            continue;
        // A failed write ends the search with nothing; later names are not tried.
        if (!replaceFile(path, bytes))
            return std::nullopt;
        return path;
    }
    return std::nullopt;
}

} // namespace azodiva
