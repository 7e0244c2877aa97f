/*
 * Runs the JSON parser over a text with an event handler that keeps a stack of the objects and
 * arrays open so far, and turns that stack into a field path. Each container start pushes a level,
 * each end pops it, and keys overwrite the current object's key. Because a parse error stops the
 * parser, the stack is left at the place where parsing gave up, and a valid text leaves it empty.
 */
#include "cli/JsonErrorPlace.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace azodiva {

namespace {

using Json = nlohmann::json;

/// Follows the parser through objects and arrays and keeps the place it reached.
class PlaceTracker : public nlohmann::json_sax<Json> {
public:
    // Object levels add their last key joined with dots, and array levels add "[index]". For
    // example, levels {key "events"}, {array, index 3}, {key "amount"} give "events[3].amount".
    std::string place() const {
        std::string text;
        for (const Level& level : m_levels) {
            if (level.array)
                text += "[" + std::to_string(level.index) + "]";
            else if (!level.key.empty())
                text += (text.empty() ? "" : ".") + level.key;
        }
        return text;
    }

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(false); }
    bool key(string_t& name) override {
        // The parser only calls key inside an object, so the back level is that object's.
        m_levels.back().key = name;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }
    // Returning false stops the parse with the levels as they were at the error.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    struct Level {
        bool array = false;
        std::size_t index = 0;
        std::string key;
    };

    // A finished value advances its array's index, so the index names the element being read.
    // While inside the fourth element, the index is 3.
    bool value() {
        if (!m_levels.empty() && m_levels.back().array)
            ++m_levels.back().index;
        return true;
    }
    bool open(bool array) {
        m_levels.push_back({array, 0, {}});
        return true;
    }
    // Popping first makes the closed container count as one finished value of its parent.
    bool close() {
        m_levels.pop_back();
        return value();
    }

    std::vector<Level> m_levels;
};

} // namespace

std::string jsonErrorPlace(std::string_view text) {
    PlaceTracker tracker;
    // The parse result is not needed, because the levels alone tell the place.
    Json::sax_parse(text, &tracker);
    return tracker.place();
}

} // namespace azodiva
