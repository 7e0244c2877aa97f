#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace azodiva {

/// A working text file read line by line. Whatever bytes it holds are taken as they are; a line
/// ending in a carriage return (a file from Windows) loses it.
class LineFile {
public:
    explicit LineFile(const std::filesystem::path& path) : m_in(path, std::ios::binary) {}

    bool isOpen() const { return m_in.is_open(); }
    /// The next line without its line end; false at the end of the file.
    bool next(std::string& line);
    /// The next line, false at the end of the file or at a line that contains "Dooone", the
    /// end marker of the line files. ("Dooooone", which ends pages and "tmpfile.tmp", is no such
    /// line.)
    bool nextBeforeEnd(std::string& line);

private:
    std::ifstream m_in;
};

} // namespace azodiva
