#pragma once

// The pieces the scenario's JSON form is made of: named number fields of a record, texts that
// keep every byte, and a reader that stops at the first problem and says where it was.

#include "cli/ScenarioJson.h"
#include "model/FixedText.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace azodiva {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

/// A number field of a record and its JSON key.
template <typename Record> struct NumberField {
    const char* key;
    std::variant<float Record::*, std::int16_t Record::*, std::int32_t Record::*> member;
};

// The records are packed, so a field reached through a member pointer may be misaligned; it is
// copied as bytes rather than read or bound as a plain reference.
template <typename T, typename Record> T loadField(const Record& record, T Record::*member) {
    T value;
    std::memcpy(&value, &(record.*member), sizeof value);
    return value;
}
template <typename T, typename Record> void storeField(Record& record, T Record::*member, T value) {
    std::memcpy(&(record.*member), &value, sizeof value);
}

/// A float as the shortest number that reads back as the same float (null for NaN or infinity,
/// which JSON cannot hold).
OrderedJson jsonNumber(float value);
OrderedJson jsonNumber(std::int32_t value);

/// Stored text bytes as JSON text: each byte is one Latin-1 character, so any bytes survive.
std::string jsonText(std::string_view bytes);

template <typename Record>
void putNumbers(OrderedJson& out, const Record& record,
                std::span<const NumberField<Record>> fields) {
    for (const NumberField<Record>& field : fields)
        std::visit([&](auto member) { out[field.key] = jsonNumber(loadField(record, member)); },
                   field.member);
}

template <typename Record>
const NumberField<Record>* findField(std::span<const NumberField<Record>> fields,
                                     std::string_view key) {
    for (const NumberField<Record>& field : fields)
        if (key == field.key)
            return &field;
    return nullptr;
}

inline std::string itemPath(const std::string& where, std::size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

/// Reads JSON values into records. Every read returns false once something is wrong; the first
/// problem is kept with its place, as "accounts[2].rate: expected a number".
class JsonReader {
public:
    bool fail(const std::string& where, const std::string& what);
    const std::optional<JsonError>& error() const { return m_error; }

    bool read(const Json& value, const std::string& where, float& out);
    bool read(const Json& value, const std::string& where, std::int16_t& out) {
        return readWhole(value, where, out);
    }
    bool read(const Json& value, const std::string& where, std::int32_t& out) {
        return readWhole(value, where, out);
    }
    /// Reads a T and hands it to store(value). A field of a packed record cannot be bound to a
    /// reference, so it is assigned by the caller's code.
    template <typename T, typename Store>
    bool readTo(const Json& value, const std::string& where, Store store) {
        T number{};
        if (!read(value, where, number))
            return false;
        store(number);
        return true;
    }
    /// A whole number in [min, max].
    bool readIndex(const Json& value, const std::string& where, int min, int max, int& out) {
        return readWhole(value, where, out, min, max);
    }

    /// A text that fits the field with its terminating zero.
    template <std::size_t N>
    bool readText(const Json& value, const std::string& where, char (&field)[N]) {
        std::string bytes;
        if (!readBytes(value, where, N - 1, bytes))
            return false;
        setFieldText(field, bytes);
        return true;
    }

    bool expectObject(const Json& value, const std::string& where);
    bool expectArray(const Json& value, const std::string& where, std::size_t maxSize);

    /// Calls onKey(key, value, where) for each member of an object, stopping at the first false.
    template <typename OnKey>
    bool readObject(const Json& value, const std::string& where, OnKey onKey) {
        if (!expectObject(value, where))
            return false;
        for (const auto& [key, member] : value.items())
            if (!onKey(key, member, where + "." + key))
                return false;
        return true;
    }

    /// Calls readEntry(index, entry, where) for each entry of an array of at most `maxSize`,
    /// stopping at the first false.
    template <typename ReadEntry>
    bool readList(const Json& value, const std::string& where, std::size_t maxSize,
                  ReadEntry readEntry) {
        if (!expectArray(value, where, maxSize))
            return false;
        for (std::size_t i = 0; i < value.size(); ++i)
            if (!readEntry(i, value[i], itemPath(where, i)))
                return false;
        return true;
    }

    /// Reads `value` into the field named `key`; an unknown key is a problem.
    template <typename Record>
    bool readField(std::span<const NumberField<Record>> fields, const std::string& key,
                   const Json& value, const std::string& where, Record& record) {
        const NumberField<Record>* field = findField(fields, key);
        if (!field)
            return fail(where, "unknown field");
        return std::visit(
            [&](auto member) {
                auto number = loadField(record, member);
                if (!read(value, where, number))
                    return false;
                storeField(record, member, number);
                return true;
            },
            field->member);
    }

    /// An object made only of the record's number fields.
    template <typename Record>
    bool readNumbers(const Json& value, const std::string& where,
                     std::span<const NumberField<Record>> fields, Record& record) {
        return readObject(value, where,
                          [&](const std::string& key, const Json& member, const std::string& path) {
                              return readField(fields, key, member, path, record);
                          });
    }

private:
    template <typename Int>
    bool readWhole(const Json& value, const std::string& where, Int& out,
                   std::int64_t min = std::numeric_limits<Int>::min(),
                   std::int64_t max = std::numeric_limits<Int>::max()) {
        std::int64_t wide = 0;
        if (!readInteger(value, where, min, max, wide))
            return false;
        out = static_cast<Int>(wide);
        return true;
    }
    bool readInteger(const Json& value, const std::string& where, std::int64_t min,
                     std::int64_t max, std::int64_t& out);
    bool readBytes(const Json& value, const std::string& where, std::size_t maxBytes,
                   std::string& bytes);

    std::optional<JsonError> m_error;
};

} // namespace azodiva
