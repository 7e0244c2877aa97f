/*
 * Small helpers for the lines of working and page files: tab splitting, trimming of field text,
 * telling data rows from other lines, spotting the end markers and reading numbers.
 */
#include "reports/PageFields.h"

#include "text/NumberText.h"

#include <cctype>

namespace azodiva {

std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::string piece;
    auto closePiece = [&] {
        if (!piece.empty()) {
            piece += ' ';
            // A piece of 64 characters or more is cut to 64, so the blank just added is lost.
            if (piece.size() > kFieldSlot - 1)
                piece.resize(kFieldSlot - 1);
            fields.push_back(std::move(piece));
        }
        piece.clear();
    };
    for (const char c : line) {
        // For example, "Age\t\tRent\n" gives "Age " and "Rent ".
        if (c == '\t' || c == '\n')
            closePiece();
        else
            piece += c;
    }
    // The last piece of a line read without its line feed ends there all the same.
    closePiece();
    return fields;
}

std::string trimField(std::string_view field) {
    std::string text(field);
    if (text.find_first_not_of(' ') == std::string::npos)
        return text;
    if (text.front() == '"')
        text.front() = ' ';
    if (text.back() == '"')
        text.back() = ' ';
    // For example, "\"Rent\" " becomes " Rent  " and then " Rent", which the last step turns into
    // "Rent".
    while (!text.empty() && !std::isalnum(static_cast<unsigned char>(text.back())))
        text.pop_back();
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

bool isDataLine(std::string_view line) {
    // " 45.0" counts because of the 4, while " 0.5" does not.
    for (std::size_t i = 0; i < 4 && i < line.size(); ++i)
        if (line[i] >= '1' && line[i] <= '9')
            return true;
    return false;
}

bool isEndMarker(std::string_view line) {
    return line.find("Dooooone") != std::string_view::npos ||
           line.find("Dooone") != std::string_view::npos;
}

float fieldNumber(std::string_view field) {
    return readRealText(field);
}

} // namespace azodiva
