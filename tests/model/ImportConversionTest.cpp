/*
 * Tests how bank exports are turned into working lines of the form "name\tamount".
 * convertImportText splits text into workingLines and a list of skipped lines, each with a line
 * number and a reason. The file functions write those lines into a file in the working directory,
 * or report why they could not. The kLineCases table drives one parameterised test, and the other
 * tests cover the cleaning helpers, a whole Windows-style file and the file step.
 */
#include "model/ImportConversion.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

// One conversion case: the input line, its format, and the single working line it must give.
struct LineCase {
    const char* label;
    ImportFormat format;
    const char* line;
    const char* working; ///< "name\tamount", or null when the line is skipped
};

// What banking and accounting programs write, line by line.
constexpr LineCase kLineCases[] = {
    {"name before first tab, amount after last", ImportFormat::Tab, "Savings\tBank\t1,234.56",
     "Savings\t1234.56"},
    {"quoted last tab field", ImportFormat::Tab, "Checking\t\"2,000.00\"", "Checking\t2000.00"},
    {"brackets make a negative", ImportFormat::Tab, "Visa Card\t(500.00)", "Visa Card\t-500.00"},
    {"leading minus kept", ImportFormat::Tab, "Car loan\t-1,250.75", "Car loan\t-1250.75"},
    {"Balanced Fund passes", ImportFormat::Tab, "Balanced Fund\t8,000", "Balanced Fund\t8000"},
    {"currency sign rejected", ImportFormat::Tab, "Checking\t$1,000.00", nullptr},
    {"Total line", ImportFormat::Tab, "Total Assets\t99,000.00", nullptr},
    {"TOTAL line", ImportFormat::Tab, "GRAND TOTAL\t99,000.00", nullptr},
    {"Net Worth line", ImportFormat::Tab, "Net Worth\t50,000.00", nullptr},
    {"Liabilities heading", ImportFormat::Tab, "Liabilities\t\t", nullptr},
    {"Balance heading", ImportFormat::Tab, "Account\tBalance", nullptr},
    {"short line", ImportFormat::Tab, "A\t12", nullptr},
    {"one-letter name", ImportFormat::Tab, "X\t1,000.00", nullptr},
    {"one-digit amount", ImportFormat::Tab, "Savings\t5", nullptr},
    {"no tab at all", ImportFormat::Tab, "Savings 1,000.00", nullptr},
    {"name cut to 28", ImportFormat::Tab, "A very long account name that goes on\t10.00",
     "A very long account name tha\t10.00"},
    {"CSV plain", ImportFormat::Csv, "Checking,1234.56", "Checking\t1234.56"},
    {"CSV quoted amount with comma", ImportFormat::Csv, "Checking,Bank,\"1,234.56\"",
     "Checking\t1234.56"},
    {"CSV quoted name with comma read whole", ImportFormat::Csv, "\"Smith, John\",\"2,500.00\"",
     "Smith, John\t2500.00"},
    {"CSV quoted bracket amount", ImportFormat::Csv, "\"Visa\",\"(1,500.25)\"", "Visa\t-1500.25"},
    {"CSV trailing blank after amount", ImportFormat::Csv, "Savings,300.00 ", "Savings\t300.00"},
    {"CSV currency rejected", ImportFormat::Csv, "Savings,\"$300.00\"", nullptr},
    {"CSV no comma", ImportFormat::Csv, "Savings 300.00", nullptr},
};

// Runs once for each entry of kLineCases; note that "Balanced Fund" is kept although the
// "Account\tBalance" heading is dropped.
class ConvertLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ConvertLine, GivesTheWorkingLineOrSkips) {
    const LineCase& c = GetParam();
    // Each case is one line, so it gives exactly one working line or exactly one skip record.
    const ImportConversion result = convertImportText(c.line, c.format);
    if (c.working) {
        ASSERT_EQ(result.workingLines.size(), 1u) << c.label;
        EXPECT_EQ(result.workingLines[0], c.working) << c.label;
        EXPECT_TRUE(result.skipped.empty());
    } else {
        // The streamed message indexes workingLines[0] only when the expectation fails, which is
        // when the vector is not empty.
        EXPECT_TRUE(result.workingLines.empty()) << c.label << ": " << result.workingLines[0];
        ASSERT_EQ(result.skipped.size(), 1u);
        EXPECT_FALSE(result.skipped[0].reason.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ConvertLine, ::testing::ValuesIn(kLineCases));

TEST(ImportConversion, CleansAmountsAndNamesAsTheRulesSay) {
    // Brackets become a leading minus and thousands commas go, and leading blanks and a trailing
    // CR are dropped; a currency sign or letters inside the number give an empty result.
    EXPECT_EQ(cleanAmountText("(1,234.50)"), "-1234.50");
    EXPECT_EQ(cleanAmountText("1,000"), "1000");
    EXPECT_EQ(cleanAmountText("  250.00 CR"), "250.00");
    EXPECT_EQ(cleanAmountText("$1,000.00"), "");
    EXPECT_EQ(cleanAmountText("12abc34"), "");
    // Names lose surrounding quotes, blanks and a trailing colon.
    EXPECT_EQ(cleanNameText("\"Savings\""), "Savings");
    EXPECT_EQ(cleanNameText("  Money Market:  "), "Money Market");
}

TEST(ImportConversion, ReadsAWindowsFileWithByteOrderMarkHeadingsAndTotals) {
    // A byte order mark, CRLF endings, a heading, an empty line and a total line, all in one file.
    const std::string source = "\xEF\xBB\xBF"
                               "Checking,\"1,200.00\"\r\n"
                               "Account,Balance\r\n"
                               "\r\n"
                               "Savings,(300.00)\r\n"
                               "Total,900.00\r\n";
    const ImportConversion result = convertImportText(source, ImportFormat::Csv);
    ASSERT_EQ(result.workingLines.size(), 2u);
    EXPECT_EQ(result.workingLines[0], "Checking\t1200.00");
    EXPECT_EQ(result.workingLines[1], "Savings\t-300.00");
    ASSERT_EQ(result.skipped.size(), 3u);
    EXPECT_EQ(result.skipped[0].lineNumber, 2);
    EXPECT_EQ(result.skipped[1].lineNumber, 3);
    EXPECT_EQ(result.skipped[2].lineNumber, 5);
}

TEST(ImportConversion, WritesTheWorkingFileOrSaysWhyNot) {
    test::TempDir dir;
    const WorkingDirectory work(dir.path());
    const auto source = dir.write("bank.qvi", "Savings\tBank\t1,234.56\nIRA\t\t(20.00)\n");
    // convertTabFile writes tabout.tmp in the working directory, with one line per account and a
    // newline after each.
    ASSERT_TRUE(convertTabFile(source, work));
    EXPECT_EQ(dir.read("tabout.tmp"), "Savings\t1234.56\nIRA\t-20.00\n");

    // A source that cannot be opened leaves written false, and the failure text names the path.
    const ImportConversion missing =
        convertImportFile(dir.file("none.csv"), ImportFormat::Csv, work);
    EXPECT_FALSE(missing.written);
    EXPECT_EQ(missing.failure, "Cannot open " + dir.file("none.csv").string() + ".");
    EXPECT_FALSE(convertCsvFile(dir.path(), work)) << "a folder is no source";
}

} // namespace
} // namespace azodiva
