#include "calculators/TradeOffFile.h"

#include "model/FileIo.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

#include <charconv>

namespace azodiva {

namespace {

// Far more than three names and fifteen numbers take; the rest of a longer file is not read.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

std::string_view nextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

/// A name as the file keeps it: cut at a zero byte, a line end and the 29th character.
std::string nameOf(std::string_view line) {
    line = line.substr(0, line.find_first_of(std::string_view("\0\r\n", 3)));
    return std::string(line.substr(0, kTradeOffNameChars));
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/// Reads one number the way "%f" does, advancing past it; false when none is there.
bool scanNumber(std::string_view& text, float& value) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    std::string_view number = text;
    if (!number.empty() && number.front() == '+')
        number.remove_prefix(1);
    double read = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), read);
    if (end == number.data())
        return false;
    value =
        readRealText(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return ec == std::errc() || ec == std::errc::result_out_of_range;
}

} // namespace

TradeOffInputs readTradeOffInputs(std::string_view text) {
    TradeOffInputs inputs;
    for (std::string& name : inputs.optionName) {
        if (text.empty())
            return inputs;
        name = nameOf(nextLine(text));
    }
    for (float& value : inputs.values)
        if (!scanNumber(text, value))
            break;
    return inputs;
}

TradeOffInputs loadTradeOffInputs(const WorkingDirectory& workDir) {
    const auto bytes = readFilePrefix(workDir.file(kTradeOffInputsFile), kMaxFileBytes);
    return bytes ? readTradeOffInputs(*bytes) : TradeOffInputs{};
}

std::string tradeOffInputsText(const TradeOffInputs& inputs) {
    std::string text;
    for (const std::string& name : inputs.optionName)
        text += nameOf(name) + "\n";
    for (float value : inputs.values)
        text += formatText("%f\n", printable(value));
    return text;
}

std::optional<FieldError> saveTradeOffInputs(const TradeOffInputs& inputs,
                                             const WorkingDirectory& workDir) {
    if (!replaceFile(workDir.file(kTradeOffInputsFile), tradeOffInputsText(inputs),
                     LinkTarget::Replace))
        return FieldError{"Cannot open tradeinf.dat for writing!", "FILE ERROR"};
    return std::nullopt;
}

} // namespace azodiva
