#pragma once

#include "calculators/FieldValidation.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace azodiva {

/// One output field of a calculator dialog: its control, its label and its text as the dialog
/// shows it.
struct OutputField {
    int field = kNoField;
    std::string label;
    std::string text;
};

/// What a calculator's button gives back: the first rejected input (and no outputs), or the
/// output fields, with an error only when a step after the calculation failed (a graph that
/// cannot be drawn, a file that cannot be written, a companion program that cannot be started).
struct CalculatorResult {
    std::optional<FieldError> error;
    std::vector<OutputField> outputs;

    bool accepted() const { return !error.has_value(); }

    /// The text of output `field`; empty when the result has no such field.
    std::string text(int field) const {
        for (const OutputField& output : outputs)
            if (output.field == field)
                return output.text;
        return {};
    }

    static CalculatorResult rejected(FieldError error) { return {std::move(error), {}}; }
};

} // namespace azodiva
