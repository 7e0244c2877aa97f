/*
 * A gtest predicate that passes only when a calculator result was refused with the expected field,
 * caption, text and icon. On failure it prints what was actually reported next to what was
 * expected.
 */
#pragma once

#include "calculators/CalculatorResult.h"

#include <gtest/gtest.h>
#include <string_view>

namespace azodiva::test {

/// Whether a calculator refused its input with exactly this message on this field.
inline ::testing::AssertionResult isRejection(const CalculatorResult& result, int field,
                                              std::string_view caption, std::string_view text,
                                              MessageIcon icon) {
    if (result.accepted())
        return ::testing::AssertionFailure() << "accepted, expected " << caption;
    const FieldError& e = *result.error;
    // A refusal that still carries outputs fails too, even when field, caption, text and icon all
    // match.
    if (e.field != field || e.caption != caption || e.text != text || e.icon != icon ||
        !result.outputs.empty())
        return ::testing::AssertionFailure()
               << "refused on field " << e.field << " with \"" << e.caption << ": " << e.text
               << "\" (icon " << static_cast<int>(e.icon) << "), expected field " << field
               << " with \"" << caption << ": " << text << '"';
    return ::testing::AssertionSuccess();
}

} // namespace azodiva::test
