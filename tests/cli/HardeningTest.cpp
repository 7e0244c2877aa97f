// Damaged input, odd names, full disks and planted links: every case fails cleanly with a
// message, and nothing the user had is lost.
#include "CommandRun.h"
#include "cli/DescriptorBuffer.h"
#include "model/FileIo.h"
#include "model/ScenarioFile.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace azodiva {
namespace {

namespace fs = std::filesystem;
using test::kExamplePlan;

// A valid JSON plan, used wherever a case needs a build input that would succeed.
const std::string kExampleJson = std::string(AZODIVA_SOURCE_DIR) + "/examples/example.json";

class Hardening : public ::testing::Test {
protected:
    // path("") is passed to --dir to name the temporary directory itself.
    std::string path(const std::string& name) const { return dir.file(name).string(); }
    // Copies the example so a test can try to overwrite it without touching the source tree.
    std::string copyOfExample(const std::string& name) const {
        fs::copy_file(kExamplePlan, dir.file(name));
        return path(name);
    }

    test::TempDir dir;
};

// Each input that once crashed, hung or passed for a success now fails with its message.
TEST_F(Hardening, BadInputsFailWithAMessage) {
    // Opening a FIFO for reading waits for a writer, so these inputs make sure each command
    // rejects a file that is not regular before it reads it.
    ASSERT_EQ(mkfifo(path("pipe.ret").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(path("pipe.json").c_str(), 0600), 0);
    // 1e400 is beyond the range of a double. The message names the field by its JSON path.
    dir.write("overflow.json", R"({"initialValues": {"taxRate": 1e400}})");
    // The bad number sits in the second event, so the path in the message must read
    // events[1].amount.
    dir.write("nested.json", R"({"events": [{"type": "Deposit"}, {"amount": -1e999}]})");
    // (4 << 20) + 1 = 4194305 bytes, one byte over the 4 MiB that the message names.
    dir.write("huge.json", std::string((4 << 20) + 1, ' '));
    // A 300-character name is longer than a single path component may be on common file systems,
    // so building fails with the system's "File name too long".
    const std::string longName = path(std::string(300, 'x') + ".ret");
    const struct {
        std::vector<std::string> arguments;
        std::string message;
        int status;
    } cases[] = {
        {{"build", kExampleJson, longName}, "File name too long", 1},
        {{"build", path("overflow.json"), path("a.ret")},
         "JSON ERROR: initialValues.taxRate: the number is too large",
         1},
        {{"build", path("nested.json"), path("a.ret")},
         "JSON ERROR: events[1].amount: the number is too large",
         1},
        {{"build", path("huge.json"), path("a.ret")},
         "JSON ERROR: " + path("huge.json") + " is larger than 4 MiB",
         1},
        {{"run", path("pipe.ret"), "--dir", path("")},
         "FILE OPEN ERROR: Cannot open " + path("pipe.ret") + " (Not a regular file)",
         1},
        {{"dump", path("pipe.ret")}, "(Not a regular file)", 1},
        {{"build", path("pipe.json"), path("a.ret")}, "(Not a regular file)", 1},
        {{"dump", path("none.ret")}, "(No such file or directory)", 1},
        {{"frobnicate"}, "unknown command 'frobnicate'\n", 2},
    };
    // Each case must match both its status and a substring of err. An unknown command exits with
    // 2, and every other failure here exits with 1.
    for (const auto& c : cases) {
        const test::CommandOutcome outcome = test::runCommand(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments[0] << " " << c.message;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    }
    // None of the failing builds may leave a.ret behind.
    EXPECT_FALSE(fs::exists(dir.file("a.ret")));
}

TEST_F(Hardening, NoCommandWritesOverItsInputOrAnExistingFileUnlessForced) {
    const std::string plan = copyOfExample("plan.ret");
    const std::string before = dir.read("plan.ret");
    // --force is given, yet writing the results over the input plan is still refused, and the
    // plan's bytes must be unchanged.
    const test::CommandOutcome self =
        test::runCommand({"run", plan, "--out", plan, "--force", "--dir", path("")});
    EXPECT_EQ(self.status, 1);
    EXPECT_EQ(self.err, "FILE WARNING: " + plan + " is the command's input; name another file\n");
    EXPECT_EQ(dir.read("plan.ret"), before);

    const std::string results = dir.write("old.sch", "keep").string();
    // Three different commands, each aiming its output at the existing file. Each must refuse
    // without --force and leave "keep" in it.
    const std::vector<std::vector<std::string>> commands = {
        {"run", plan, "--out", results, "--dir", path("")},
        {"export", "--csv", plan, results},
        {"build", kExampleJson, results},
    };
    for (const auto& arguments : commands) {
        const test::CommandOutcome refused = test::runCommand(arguments);
        EXPECT_EQ(refused.status, 1) << arguments[0];
        EXPECT_EQ(refused.err, "FILE WARNING: " + results + " exists; use --force to replace it\n");
        EXPECT_EQ(dir.read("old.sch"), "keep");
    }
    // With --force the same run replaces the file; only a change of content is checked.
    const test::CommandOutcome forced =
        test::runCommand({"run", plan, "--out", results, "--force", "--dir", path("")});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_NE(dir.read("old.sch"), "keep");
}

// A link planted under a working file's name is replaced, never written through.
TEST_F(Hardening, AWorkingFileIsNeverWrittenThroughALink) {
    const fs::path victim = dir.write("victim.txt", "precious");
    fs::create_directory(dir.file("work"));
    // Plants links under the names of the run's working files, all pointing at the victim file
    // outside the working directory.
    for (const char* name : {"bigfile.tmp", "outfile.tmp", "plotinf01.tmp"})
        fs::create_symlink(victim, dir.file("work") / name);
    const test::CommandOutcome outcome =
        test::runCommand({"run", kExamplePlan, "--dir", path("work")});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(dir.read("victim.txt"), "precious");
    // The working file must now be a regular file, not the planted link.
    EXPECT_FALSE(fs::is_symlink(dir.file("work") / "bigfile.tmp"));
    // Checks by the text the file ends with that the run wrote its whole working file in place of
    // the link.
    EXPECT_TRUE(dir.read("work/bigfile.tmp").ends_with("Dooone\n"));
}

// A disk that fills up: each command fails with the file and the reason, and a file the user
// had keeps what it held.
TEST_F(Hardening, AFullDiskFailsEveryWriteAndKeepsTheOldFile) {
    const std::string plan = copyOfExample("plan.ret");
    const std::string old = dir.write("old.out", "keep").string();
    fs::create_directory(dir.file("work"));
    const std::vector<std::vector<std::string>> commands = {
        {"run", plan, "--out", old, "--force", "--dir", path("work")},
        {"export", "--tab", plan, old, "--force"},
        {"report", "account-flow", plan, "--dir", path("work")},
        {"run", plan, "--dir", path("work")},
    };
    for (const auto& arguments : commands) {
        test::CommandOutcome outcome;
        {
            // The limit lasts only for this block, so the checks after it, and the next command,
            // run without it.
            test::FileSizeLimit fullDisk(2000);
            outcome = test::runCommand(arguments);
        }
        EXPECT_EQ(outcome.status, 1) << arguments[0];
        // The error must name the write that failed and carry the system reason.
        EXPECT_NE(outcome.err.find("FILE ERROR: Cannot write "), std::string::npos)
            << arguments[0] << ": " << outcome.err;
        EXPECT_NE(outcome.err.find("File too large"), std::string::npos) << outcome.err;
        // The file the user had must still hold "keep" after each failed command.
        EXPECT_EQ(dir.read("old.out"), "keep") << arguments[0];
        // No side file with the ".saving" suffix may be left next to the old file.
        EXPECT_FALSE(fs::exists(old + ".saving"));
    }
}

// A plan that no dialog could have made is refused, with the dialog's message and the field.
TEST_F(Hardening, BuildRefusesValuesNoDialogWouldEnter) {
    // A deposit that is valid by itself, shared by the event cases so that only the field under
    // test is wrong.
    const char* const deposit = R"("type": "Deposit", "startAge": 50, "endAge": 60, "amount": 100)";
    const struct {
        std::string json;
        std::string message;
    } cases[] = {
        {R"({"initialValues": {"taxRate": 1e30}})",
         "TAX RATE ERROR: initialValues.taxRate: This rate must be between 0.0% and 1000.0%."},
        {R"({"initialValues": {"birthMonth": 13}})",
         "BIRTH MONTH ERROR: initialValues.birthMonth: The birth month value must between 1 and "
         "12"},
        {R"({"initialValues": {"startAge": 20, "endAge": 120}})",
         "Age Range Error!: initialValues.endAge: The age range must be less than 100!"},
        {R"({"accounts": [{"name": "Checking"}, {"name": "checking"}]})",
         "ACCOUNT NAME ERROR: accounts[1].name: Another account is already named Checking. "
         "Please choose a different name."},
        {R"({"accounts": [{"name": " "}]})",
         "ACCOUNT NAME ERROR: accounts[0].name: Please enter a name for the account."},
        {R"({"accounts": [{"name": "A", "rate": 250}]})",
         "RATE ERROR: accounts[0].rate: This amount must be greater than -200.00 and less than "
         "200.00."},
        {std::string(R"({"events": [{)") + deposit + R"(, "accountId": 99}]})",
         "ACCOUNT ERROR: events[0].accountId: The plan holds no account 99."},
        {std::string(R"({"events": [{)") + deposit + R"(}, {"type": "Loan", "startAge": 50,
            "endAge": 60, "amount": 100, "loanRate": 5, "years": 0}]})",
         "NO OF YEARS ERROR: events[1].years: The number of years must be between 1 and 100."},
    };
    // Each case rewrites plan.json and requires status 1, the exact message with its field path,
    // and no plan.ret.
    for (const auto& c : cases) {
        dir.write("plan.json", c.json);
        const test::CommandOutcome outcome =
            test::runCommand({"build", path("plan.json"), path("plan.ret")});
        EXPECT_EQ(outcome.status, 1) << c.json;
        EXPECT_EQ(outcome.err, c.message + "\n") << c.json;
        EXPECT_FALSE(fs::exists(dir.file("plan.ret")));
    }
    // Ages at the ends of the int range are refused as ages; their difference never overflows.
    dir.write("plan.json", R"({"initialValues": {"startAge": -3e9, "endAge": 3e9}})");
    const test::CommandOutcome extreme =
        test::runCommand({"build", path("plan.json"), path("plan.ret")});
    EXPECT_EQ(extreme.status, 1);
    EXPECT_NE(extreme.err.find("initialValues.startAge"), std::string::npos) << extreme.err;

    // What a dialog accepts passes: a one-time deposit leaves its end age unchecked.
    dir.write("plan.json", R"({"accounts": [{"name": "A", "accountId": 3}], "events": [{
        "type": "Deposit", "startAge": 50, "endAge": 0, "oneTime": 1, "amount": 1,
        "accountId": 3}]})");
    const test::CommandOutcome built =
        test::runCommand({"build", path("plan.json"), path("plan.ret")});
    EXPECT_EQ(built.status, 0) << built.err;
}

// A stored plan with values no dialog could have entered loads whole, and says so once.
TEST_F(Hardening, ALoadedPlanOutsideItsRangesIsNamedAndKeptWhole) {
    // Starts from the decoded example plan, so only the two fields changed below are out of range.
    auto plan = std::make_unique<Scenario>();
    ASSERT_TRUE(decodeScenario(*readFilePrefix(kExamplePlan, 1 << 20), *plan).valid);
    // A NaN start age and an amount of 1e30 are values no dialog would accept; they are written
    // back into the file bytes.
    plan->initial.startAge = std::numeric_limits<float>::quiet_NaN();
    plan->events[1].amount = 1e30f;
    std::string bytes = scenarioFileBytes(*plan);
    dir.write("plan.ret", bytes);

    const test::CommandOutcome dumped = test::runCommand({"dump", path("plan.ret")});
    EXPECT_EQ(dumped.status, 0);
    // The warning lists each out-of-range field once, on one line, and the dump still succeeds.
    EXPECT_EQ(dumped.err, "FILE WARNING: " + path("plan.ret") +
                              " holds values outside their ranges: initialValues.startAge, "
                              "events[1].amount\n");
    const auto json = nlohmann::json::parse(dumped.out);
    // The amount is dumped exactly as stored, not clamped.
    EXPECT_EQ(json["events"][1]["amount"].get<float>(), 1e30f);

    // An account count beyond the table: the accounts are dropped, as they always were.
    const std::size_t countAt =
        sizeof(InitialValues) + sizeof(Event) * static_cast<std::size_t>(plan->eventsInUse);
    bytes[countAt] = 60;
    dir.write("plan.ret", bytes);
    const test::CommandOutcome events = test::runCommand({"events", path("plan.ret")});
    EXPECT_EQ(events.status, 0);
    // accountCount is reported first, ahead of the start age already flagged.
    EXPECT_NE(events.err.find("outside their ranges: accountCount, initialValues.startAge"),
              std::string::npos)
        << events.err;
}

// Standard output on a full device: what was printed never arrived, and the command says so.
TEST_F(Hardening, AFullStandardOutputFailsTheCommand) {
    // Every write to /dev/full fails with "No space left on device".
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    const std::vector<std::vector<std::string>> commands = {
        {"dump", kExamplePlan},
        {"events", kExamplePlan},
        {"run", kExamplePlan, "--dir", path("")},
    };
    for (const auto& arguments : commands) {
        // A fresh buffer for each command over the same descriptor, so each command's failure is
        // its own.
        DescriptorBuffer buffer(full);
        std::ostream out(&buffer);
        std::ostringstream err;
        EXPECT_EQ(runCommandLine(arguments, out, err), 1) << arguments[0];
        // The error must arrive on err, which is a string stream, even though standard output
        // failed.
        EXPECT_EQ(err.str(), "FILE ERROR: Cannot write standard output: No space left on device\n");
    }
    // The descriptor is closed only after every command has used it.
    close(full);
}

} // namespace
} // namespace azodiva
