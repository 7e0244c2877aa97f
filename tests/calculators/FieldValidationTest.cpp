/*
 * Checks the shared number-field reader. A text is read into a float or an int, kept within the
 * field's inclusive bounds, and on refusal gets a message chosen by index or built from the
 * bounds, leaving the target untouched. It also covers validateRange, which returns whether to
 * store the value together with an optional message, both for ordinary ranges and for
 * life-expectancy table entries.
 */
#include "calculators/FieldValidation.h"

#include "text/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace azodiva {
namespace {

// Messages are indexed from 1 to 12; an index outside that range gives an empty text.
TEST(FieldValidation, StringTableHasTwelveEntries) {
    EXPECT_EQ(rangeMessage(1), "Zivoza");
    EXPECT_EQ(rangeMessage(6),
              "Loan/Mortgage rates must be greater than 0.0 and less than 1000.0.");
    EXPECT_EQ(rangeMessage(12), "This age must be less than 120.0");
    EXPECT_TRUE(rangeMessage(0).empty());
    EXPECT_TRUE(rangeMessage(13).empty());
}

// These are field 42, a 15-character buffer, bounds 1 and 100,000,000, message 2 and the caption
// used on refusal.
const NumberField kAmount{42, 15, 1, 100000000, 2, "AMOUNT ERROR"};

TEST(FieldValidation, RealFieldBoundsAreInclusive) {
    struct Case {
        const char* text;
        bool accepted;
    };
    // As a float, 100,000,001 rounds to 100,000,000 and would pass, whereas 100,000,100 stays
    // above the bound after rounding.
    const Case cases[] = {{"1", true},          {"100000000", true}, {"0.99", false},
                          {"100000100", false}, {"nan", false},      {"inf", false},
                          {"junk", false}};
    for (const Case& c : cases) {
        float value = -7;
        const auto error = readNumberField(c.text, kAmount, value);
        EXPECT_EQ(!error.has_value(), c.accepted) << c.text;
        if (error) {
            EXPECT_EQ(value, -7) << "a refused value is not stored: " << c.text;
            EXPECT_EQ(error->text,
                      "This amount must be greater than 0.00 and less than 99999999.00.");
            EXPECT_EQ(error->caption, "AMOUNT ERROR");
            EXPECT_EQ(error->icon, MessageIcon::Error);
            EXPECT_EQ(error->field, 42);
        } else {
            EXPECT_EQ(value, readRealText(c.text));
        }
    }
}

TEST(FieldValidation, FieldReadsOneCharacterLessThanItsBuffer) {
    // The reader takes width - 1 characters, here 9, so a ten-digit text loses its last digit and
    // lands exactly on the upper bound.
    const NumberField shortAmount{42, 10, 1, 100000000, 2, "AMOUNT ERROR"};
    float value = 0;
    // "1000000000" is refused whole, but a buffer of 10 holds only "100000000".
    EXPECT_FALSE(readNumberField("1000000000", shortAmount, value).has_value());
    EXPECT_EQ(value, 100000000.0f);
}

TEST(FieldValidation, IntegerFieldUsesTheWholePartsOfItsBounds) {
    // For an int, the bounds 1.5 and 100.9 become 1 and 100, and an accepted text is truncated:
    // "100.9" is stored as 100.
    const NumberField years{7, 10, 1.5f, 100.9f, 5, "NO OF YEARS ERROR"};
    int value = -1;
    EXPECT_TRUE(readNumberField("0", years, value).has_value());
    EXPECT_TRUE(readNumberField("101", years, value).has_value());
    EXPECT_EQ(value, -1);
    EXPECT_FALSE(readNumberField("1", years, value).has_value());
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(readNumberField("100.9", years, value).has_value());
    EXPECT_EQ(value, 100);
    const auto error = readNumberField("101", years, value);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text, "The number of years must be between 1 and 100.");
}

TEST(FieldValidation, BoundsMessageNamesTheBounds) {
    float real = 0;
    int whole = 0;
    // The kBoundsMessage index builds the text from the bounds, with two decimals for a float
    // target and none for an int.
    const NumberField rule{1, 10, -5, 20, kBoundsMessage, "RATE ERROR"};
    EXPECT_EQ(readNumberField("21", rule, real)->text,
              "This rate must be greater than -5.00 and less than 20.00");
    EXPECT_EQ(readNumberField("21", rule, whole)->text,
              "This rate must be greater than -5 and less than 20");
}

TEST(FieldValidation, ValidateRangeMessages) {
    // A true second argument gives the amount wording with two decimals, and false gives the rate
    // wording with three. On a refusal store is false; with no error, store is true and value
    // holds the number read.
    RangeCheck real = validateRange("250", true, -200, 200, 0, "RATE ERROR");
    ASSERT_TRUE(real.error);
    EXPECT_FALSE(real.store);
    EXPECT_EQ(real.error->text, "This amount must be greater than -200.00 and less than 200.00.");
    EXPECT_EQ(real.error->caption, "RATE ERROR");

    RangeCheck whole = validateRange("0", false, 1, 12, 0, "BIRTH MONTH ERROR");
    ASSERT_TRUE(whole.error);
    EXPECT_EQ(whole.error->text, "This rate must be greater than 1.000 and less than 12.000.");

    RangeCheck fine = validateRange("7.5", true, 0, 10, 0, "X");
    EXPECT_FALSE(fine.error);
    EXPECT_TRUE(fine.store);
    EXPECT_EQ(fine.value, 7.5f);
}

TEST(FieldValidation, LifeExpectancyEntryOutOfRangeIsStoredButReported) {
    // A non-zero last argument names a life-expectancy age. The value is still stored, and the
    // message shows it to one decimal together with that age.
    const RangeCheck check = validateRange("55.25", true, 0, 50, 85, "TABLE ERROR");
    ASSERT_TRUE(check.error);
    EXPECT_TRUE(check.store);
    EXPECT_EQ(check.value, 55.25f);
    EXPECT_EQ(check.error->text, "The value 55.2 for age 85 seems out of range. Please check your "
                                 "Life Expectancy Tables.");
}

} // namespace
} // namespace azodiva
