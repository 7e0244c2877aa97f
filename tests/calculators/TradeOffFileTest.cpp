/*
 * Tests the trade-off inputs file, tradeinf.dat, and the reader behind it. Saving through
 * TradeOffAnalysis must give bytes equal to a stored golden copy, and saving then loading must
 * return the same names and the same fifteen values. Loading with no file gives the starting names
 * "Option 1" to "Option 3" and all-zero values. readTradeOffInputs must cope with damaged or
 * cut-off text: it keeps what it could parse and leaves the rest at the defaults. A folder that
 * cannot be written must give an error with both a text and a caption.
 */
#include "calculators/TradeOffFile.h"

#include "Golden.h"
#include "calculators/TradeOffAnalysis.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

TradeOffInputs sampleInputs() {
    TradeOffInputs in;
    // The middle name is empty, so the round trip also checks that an empty name survives the
    // file.
    in.optionName = {"Rent", "", "Buy"};
    // The fields below hold the same numbers as text: 20000, 1200, 900, 1000 and 100 for the
    // options, and 12 periods.
    in.values = {0, 0, 20000, 1200, 0, 900, 0, 0, 1000, 0, 0, 100, 12, 1, 7.25f};
    return in;
}

TEST(TradeOffFile, OkWritesTheInputsFile) {
    test::TempDir dir;
    TradeOffFields fields;
    fields.options[0] = {"Rent", "0", "1200", "0", "0"};
    fields.options[1] = {"", "0", "0", "0", "0"};
    fields.options[2] = {"Buy", "20000", "900", "1000", "100"};
    fields.periods = "12";
    fields.useTaxRate = true;
    TradeOffAnalysis analysis(sampleInputs());
    // save returns an optional error, so false means the write succeeded.
    ASSERT_FALSE(analysis.save(fields, WorkingDirectory(dir.path())));
    EXPECT_EQ(dir.read("tradeinf.dat"), test::goldenFile("tradeinf.dat"));
}

TEST(TradeOffFile, ReadsBackWhatItWrote) {
    test::TempDir dir;
    const TradeOffInputs in = sampleInputs();
    ASSERT_FALSE(saveTradeOffInputs(in, WorkingDirectory(dir.path())));
    const TradeOffInputs back = loadTradeOffInputs(WorkingDirectory(dir.path()));
    EXPECT_EQ(back.optionName, in.optionName);
    EXPECT_EQ(back.values, in.values);
    EXPECT_TRUE(back.usesTaxRate());
}

TEST(TradeOffFile, WithoutAFileTheStartingInputsStand) {
    test::TempDir dir;
    const TradeOffInputs in = loadTradeOffInputs(WorkingDirectory(dir.path()));
    EXPECT_EQ(in.optionName[0], "Option 1");
    EXPECT_EQ(in.optionName[2], "Option 3");
    for (float value : in.values)
        EXPECT_EQ(value, 0.0f);
}

TEST(TradeOffFile, DamagedFilesReadSafely) {
    struct Case {
        const char* what;
        std::string text;
        std::array<std::string, 3> names;
        // The leading values in each text are 1, 2, 3 and so on, so value i must be i + 1 while i
        // < valuesRead, and 0.0 after that.
        int valuesRead;
    };
    // Forty characters, longer than the 29 that a name keeps.
    const std::string longName(40, 'x');
    const Case cases[] = {
        {"empty", "", {"Option 1", "Option 2", "Option 3"}, 0},
        {"one name", "Only\n", {"Only", "Option 2", "Option 3"}, 0},
        {"long name cut", longName + "\nb\nc\n1\n", {std::string(29, 'x'), "b", "c"}, 1},
        {"carriage returns", "a\r\nb\r\nc\r\n1\r\n2\r\n", {"a", "b", "c"}, 2},
        {"zero byte in a name", std::string("a\0z\nb\nc\n", 8), {"a", "b", "c"}, 0},
        {"numbers stop at junk", "a\nb\nc\n1 2\nthree 4\n", {"a", "b", "c"}, 2},
        {"numbers on one line",
         "a\nb\nc\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16",
         {"a", "b", "c"},
         15},
    };
    // Taken together the cases show that missing names keep their defaults and "\r" is dropped.
    // Text after a zero byte in a name is lost. Numbers stop at the first word that is not a
    // number, so the 4 after "three" is never read. At most 15 numbers are taken, even when
    // sixteen stand on one line.
    for (const Case& c : cases) {
        const TradeOffInputs in = readTradeOffInputs(c.text);
        EXPECT_EQ(in.optionName, c.names) << c.what;
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(in.values[i], i < c.valuesRead ? static_cast<float>(i + 1) : 0.0f)
                << c.what << " value " << i;
    }
}

TEST(TradeOffFile, EveryTruncationOfAValidFileReads) {
    const std::string text = tradeOffInputsText(sampleInputs());
    // Checks every prefix, from empty to whole, so a cut at any byte still yields a name within
    // the limit.
    for (std::size_t n = 0; n <= text.size(); ++n) {
        const TradeOffInputs in = readTradeOffInputs(std::string_view(text).substr(0, n));
        EXPECT_LE(in.optionName[0].size(), 29u);
    }
    // The whole text must give back every value exactly, including 7.25.
    EXPECT_EQ(readTradeOffInputs(text).values, sampleInputs().values);
}

TEST(TradeOffFile, AFileThatCannotBeWrittenIsReported) {
    test::TempDir dir;
    // The subfolder "no" is never created, so opening the file for writing fails.
    const auto error = saveTradeOffInputs(sampleInputs(), WorkingDirectory(dir.path() / "no"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text, "Cannot open tradeinf.dat for writing!");
    EXPECT_EQ(error->caption, "FILE ERROR");
}

} // namespace
} // namespace azodiva
