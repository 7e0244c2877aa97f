#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace azodiva {

/// Characters a field of a page line holds, its terminating zero included.
inline constexpr std::size_t kFieldSlot = 65;

/// Splits a tab-separated line. Each tab or line feed closes a piece and becomes one blank at
/// its end, so every field keeps exactly one trailing blank ("Interest Earned "); empty pieces
/// between two tabs are skipped, not counted. A piece longer than its slot is cut to
/// kFieldSlot - 1 characters.
std::vector<std::string> splitFields(std::string_view line);

/// A field without its decoration: a leading or trailing double quote becomes a blank, every
/// trailing character that is neither a letter nor a digit goes (so "401(k)" becomes "401(k"),
/// then the leading blanks go. A field made only of blanks is returned as it is.
std::string trimField(std::string_view field);

/// True when one of the line's first four characters is a digit from 1 to 9 ("0" does not
/// count): the rows of a page as opposed to its headings and text.
bool isDataLine(std::string_view line);

/// True for the line that ends a line or page file: one that contains "Dooooone" or "Dooone".
bool isEndMarker(std::string_view line);

/// The number at the start of a field, as the standard conversion reads it (0 when none).
float fieldNumber(std::string_view field);

} // namespace azodiva
