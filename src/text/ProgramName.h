#pragma once

#include <string_view>

namespace azodiva {

/// The program's names as its windows and messages show them.
inline constexpr std::string_view kProgramName = "Dizuvovid Azodiva";
/// The main window's caption, before " - " and the plan's file name.
inline constexpr std::string_view kProgramTitle = "Dizuvovid Azodiva -- Pro";
/// The name with its maker, as the file and manual messages give it.
inline constexpr std::string_view kMakersProgramName = "Brightwater Dizuvovid Azodiva";
inline constexpr std::string_view kMakersProgramTitle = "Brightwater Dizuvovid Azodiva -- Pro";

} // namespace azodiva
