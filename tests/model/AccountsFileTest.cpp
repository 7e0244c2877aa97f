/*
 * Tests the binary accounts file. writeAccountsFile stores the account table and extras in exactly
 * kAccountsFileBytes bytes. readAccountsFile accepts that length or a file of just the
 * AccountTable bytes, and refuses any other length. Both return 1 on success and 0 on failure, and
 * report through the ScriptedPrompter, whose messages the tests inspect. reindexAccounts, which
 * renumbers identifiers after asking, is checked here too.
 */
#include "model/AccountsFile.h"

#include "model/FixedText.h"
#include "platform/ScriptedPrompter.h"
#include "support/ScenarioImages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

class AccountsFileTest : public ::testing::Test {
protected:
    test::TempDir dir;
    ScriptedPrompter prompter;
    std::unique_ptr<Scenario> scenario = std::make_unique<Scenario>();

    void SetUp() override { newScenario(*scenario); }
};

TEST_F(AccountsFileTest, WriteThenReadGivesBackTheAccountsAndOptions) {
    // test::noisyScenario gives a filled scenario, so the byte comparisons after the round trip
    // catch any field lost on the way.
    auto source = test::noisyScenario(0, 3);
    const auto file = dir.file("plan.acc");
    ASSERT_EQ(writeAccountsFile(*source, file, prompter), 1);
    // The size must match exactly, because the reader judges a file by its length alone.
    EXPECT_EQ(std::filesystem::file_size(file), kAccountsFileBytes);
    ASSERT_EQ(readAccountsFile(*scenario, file, prompter), 1);
    EXPECT_EQ(std::memcmp(&scenario->accountTable, &source->accountTable, sizeof(AccountTable)), 0);
    EXPECT_EQ(std::memcmp(&scenario->extras, &source->extras, sizeof(AccountExtras)), 0);
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(AccountsFileTest, AnAccountsOnlyFileGivesEverySlotTheDefaultPenalty) {
    auto source = test::noisyScenario(0, 4);
    source->accountTable.accounts[0].slot = 9;
    // Writes only the raw AccountTable bytes, which the reader takes as an accounts-only file; the
    // planted slot 9 on record 0 shows that slots are renumbered on such a read.
    std::string bytes(reinterpret_cast<const char*>(&source->accountTable), sizeof(AccountTable));
    ASSERT_EQ(readAccountsFile(*scenario, dir.write("a.acc", bytes), prompter), 1);
    // Every slot is set back to its own index, and the extras absent from the file get penalty age
    // 59, penalty rate 10 and aaMember 0.
    for (int i = 0; i < kMaxAccounts; ++i) {
        EXPECT_EQ(scenario->accountTable.accounts[i].slot, i);
        EXPECT_EQ(scenario->extras.penaltyAge[i], 59);
        EXPECT_EQ(scenario->extras.penaltyRate[i], 10);
        EXPECT_EQ(scenario->extras.aaMember[i], 0);
    }
}

TEST_F(AccountsFileTest, AFileOfAnyOtherLengthIsRefusedAndChangesNothing) {
    const Scenario before = *scenario;
    // Lengths of zero, one short of each accepted size and one past the full size; each is refused
    // with the same FILE WARNING text and leaves the table as it was.
    for (std::size_t length : {std::size_t{0}, kAccountsOnlyFileBytes - 1, kAccountsFileBytes - 1,
                               kAccountsFileBytes + 1}) {
        // Cleared each round so that the size check counts only this read's message.
        prompter.clear();
        const auto file = dir.write("wrong.acc", std::string(length, '\x7f'));
        EXPECT_EQ(readAccountsFile(*scenario, file, prompter), 0) << length;
        ASSERT_EQ(prompter.messages().size(), 1u);
        EXPECT_EQ(prompter.messages()[0].text,
                  "The file " + file.string() + " does not appear to be a valid accounts file!");
        EXPECT_EQ(prompter.messages()[0].caption, "FILE WARNING");
        EXPECT_EQ(std::memcmp(&before.accountTable, &scenario->accountTable, sizeof(AccountTable)),
                  0);
    }
}

TEST_F(AccountsFileTest, AMissingFileIsReportedAsNotAnAccountsFile) {
    // A missing file gets the same single message as a wrong length.
    EXPECT_EQ(readAccountsFile(*scenario, dir.file("absent.acc"), prompter), 0);
    EXPECT_EQ(prompter.messages().size(), 1u);
}

TEST_F(AccountsFileTest, DecliningToOverwriteWritesNothingAndSucceeds) {
    const auto file = dir.write("old.acc", "old");
    prompter.script({Answer::No});
    // Answering No to the overwrite question still returns 1, and the old contents stay.
    EXPECT_EQ(writeAccountsFile(*scenario, file, prompter), 1);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text, file.string() + " exists - Overwrite anyway?");
    EXPECT_EQ(prompter.messages()[0].icon, MessageIcon::Question);
    EXPECT_EQ(dir.read("old.acc"), "old");
}

TEST_F(AccountsFileTest, AnUnwritableFileGivesZero) {
    // The folder "missing" does not exist, so the write fails and 0 comes back.
    EXPECT_EQ(writeAccountsFile(*scenario, dir.file("missing/x.acc"), prompter), 0);
}

TEST_F(AccountsFileTest, ReindexNumbersTheAccountsInNameOrder) {
    const char* names[] = {"b", "A", "c"};
    for (int i = 0; i < 3; ++i) {
        setFieldText(scenario->accountTable.accounts[i].name, names[i]);
        // Identifiers 40 to 42 and a nextAccountId of 43 differ from the 0-based numbers that
        // reindexing gives, so any change is visible.
        scenario->accountTable.accounts[i].accountId = static_cast<std::int16_t>(40 + i);
    }
    scenario->accountTable.accountCount = 3;
    scenario->accountTable.nextAccountId = 43;

    // A No leaves the identifiers and nextAccountId alone and returns false.
    prompter.script({Answer::No});
    EXPECT_FALSE(reindexAccounts(*scenario, prompter));
    EXPECT_EQ(scenario->accountTable.nextAccountId, 43);

    prompter.clear();
    prompter.script({Answer::Yes});
    // After Yes the records are in name order regardless of case and numbered 0 to 2, so
    // nextAccountId becomes the count, 3.
    EXPECT_TRUE(reindexAccounts(*scenario, prompter));
    const char* sorted[] = {"A", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fieldText(scenario->accountTable.accounts[i].name), sorted[i]);
        EXPECT_EQ(scenario->accountTable.accounts[i].accountId, i);
    }
    EXPECT_EQ(scenario->accountTable.nextAccountId, 3);
    ASSERT_EQ(prompter.messages().size(), 2u);
    EXPECT_EQ(
        prompter.messages()[0].text,
        "This may change the account assignments in your scenario!\nDo you wish to continue?");
    EXPECT_EQ(prompter.messages()[1].text, "The Accounts have been re-indexed.\nPlease check the "
                                           "account assignments in your scenario.");
    EXPECT_EQ(prompter.messages()[1].icon, MessageIcon::Warning);
    EXPECT_EQ(prompter.messages()[1].caption, "Accounts");
}

} // namespace
} // namespace azodiva
