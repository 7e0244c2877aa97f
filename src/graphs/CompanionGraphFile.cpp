#include "graphs/CompanionGraphFile.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace azodiva {

namespace {

/// Files hold at most a few hundred points and a handful of series; more is damage.
constexpr int kMaxSeries = 16;
constexpr std::size_t kMaxPoints = 100000;

/// The numbers of a line, or nothing when any word of it is not a finite number.
std::vector<double> numbers(const std::string& line) {
    std::vector<double> values;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        char* end = nullptr;
        const double value = std::strtod(word.c_str(), &end);
        if (end == word.c_str() || *end != '\0' || !std::isfinite(value))
            return {};
        values.push_back(value);
    }
    return values;
}

std::string withoutCarriageReturn(std::string line) {
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

CompanionGraph readCompanionGraph(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string line;
    // "1", three "Dummy" lines and the number of points, which the points themselves tell.
    for (int header = 0; header < 5; ++header)
        if (!std::getline(in, line))
            return {};
    if (!std::getline(in, line))
        return {};
    const std::vector<double> count = numbers(withoutCarriageReturn(line));
    if (count.size() != 1 || count[0] < 0 || count[0] > kMaxSeries)
        return {};
    const auto series = static_cast<std::size_t>(count[0]);
    CompanionGraph graph;
    for (std::size_t k = 0; k < series; ++k) {
        if (!std::getline(in, line))
            return {};
        graph.names.push_back(withoutCarriageReturn(line));
    }
    graph.values.resize(series);
    while (std::getline(in, line) && graph.x.size() < kMaxPoints) {
        line = withoutCarriageReturn(line);
        if (line == "Done")
            break;
        const std::vector<double> point = numbers(line);
        // The lines before each point (one per series) hold a single number and say nothing.
        if (point.size() != series + 1)
            continue;
        graph.x.push_back(point[0]);
        for (std::size_t k = 0; k < series; ++k)
            graph.values[k].push_back(point[k + 1]);
    }
    return graph;
}

} // namespace azodiva
