/*
 * Reads text lines, dropping a trailing carriage return; nextBeforeEnd also returns false at the
 * line files' end marker, so callers can loop on it.
 */
#include "reports/LineFile.h"

namespace azodiva {

bool LineFile::next(std::string& line) {
    if (!std::getline(m_in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool LineFile::nextBeforeEnd(std::string& line) {
    return next(line) && line.find("Dooone") == std::string::npos;
}

} // namespace azodiva
