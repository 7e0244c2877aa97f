// `azodiva-cli print`: every printout of the example plan as a PDF, read back with the
// poppler tools.
#include "cli/Commands.h"
#include "support/TempDir.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace azodiva {
namespace {

// The example plan in the source tree. AZODIVA_SOURCE_DIR must be defined when the test is
// compiled, and this exact path is expected after "File: " in every printout.
const std::string kExample = std::string(AZODIVA_SOURCE_DIR) + "/examples/example.ret";

// Holds the exit status and everything the command wrote to its two streams, so a failed assertion
// can show the error text.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the command line in-process with string streams in place of the console. The arguments
// start at the subcommand, with no program name.
Outcome run(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCommandLine(arguments, out, err);
    return {status, out.str(), err.str()};
}

/// What a program of poppler-utils prints about the file (`after` follows its name).
std::string popplerOutput(const std::string& command, const std::filesystem::path& pdf,
                          const std::string& after = "") {
    // The path is single-quoted so blanks in it survive the shell. Standard error is dropped, so
    // only the tool's normal output is read.
    const std::string line = command + " '" + pdf.string() + "' " + after + " 2>/dev/null";
    // With pclose as the deleter, the pipe is closed and the child reaped on every return path.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(line.c_str(), "r"), pclose);
    std::string text;
    // If the shell cannot be started the caller gets empty text. pdfPages turns that into -1 and
    // the text checks then fail.
    if (!pipe)
        return text;
    std::array<char, 4096> buffer{};
    // Reads 4096-byte chunks until fread returns 0 at the end of the tool's output.
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        text.append(buffer.data(), read);
    return text;
}

std::string pdfText(const std::filesystem::path& pdf) {
    // -layout keeps columns where they were printed. "-" sends the text to standard output instead
    // of a .txt file beside the PDF.
    return popplerOutput("pdftotext -layout", pdf, "-");
}

int pdfPages(const std::filesystem::path& pdf) {
    const std::string info = popplerOutput("pdfinfo", pdf);
    const auto at = info.find("Pages:");
    // stoi skips the blanks after "Pages:" and stops at the newline, so "Pages:          3" gives
    // 3. Output without that line gives -1.
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(PrintCommand, EveryReportPrintsItsTitlePageAndEveryPrintPage) {
    const struct {
        const char* kind;
        const char* title;
    } reports[] = {
        {"net-worth", "Net Worth Report"},
        {"incoming", "Incoming Report"},
        {"outgoing", "Outgoing Report"},
        {"account", "Account Report"},
        {"group", "Group Report"},
        {"incoming-events", "Incoming Events Report"},
        {"outgoing-events", "Outgoing Events Report"},
        {"account-flow", "Accounts/Incoming/Outgoing Report"},
    };
    test::TempDir dir;
    for (const auto& report : reports) {
        // The report command with --print writes the print pages into dir and prints how many it
        // made. That count is the number of numbered pages expected in the PDF.
        const Outcome built =
            run({"report", report.kind, kExample, "--print", "--dir", dir.path().string()});
        ASSERT_EQ(built.status, 0) << report.kind << built.err;
        const int pages = std::stoi(built.out);
        const auto pdf = dir.file(std::string(report.kind) + ".pdf");
        const Outcome printed = run({"print", report.kind, kExample, pdf.string(), "--banding",
                                     "--boxing", "--column-rules"});
        ASSERT_EQ(printed.status, 0) << report.kind << printed.err;
        // The PDF puts a title page in front. So 4 report pages give 5 sheets, while the page
        // labels still run from Page 1 of 4 to Page 4 of 4.
        EXPECT_EQ(printed.out, std::to_string(pages + 1) + "\n") << report.kind;
        EXPECT_EQ(pdfPages(pdf), pages + 1) << report.kind;
        const std::string text = pdfText(pdf);
        EXPECT_TRUE(contains(text, report.title)) << report.kind;
        EXPECT_TRUE(contains(text, "File: " + kExample)) << report.kind;
        EXPECT_TRUE(contains(text, "Page 1 of " + std::to_string(pages))) << report.kind;
        EXPECT_TRUE(contains(text, "Page " + std::to_string(pages) + " of ")) << report.kind;
        // A finished print leaves no .part file beside the PDF.
        EXPECT_FALSE(std::filesystem::exists(pdf.string() + ".part")) << report.kind;
    }
}

TEST(PrintCommand, TheNetWorthReportsRowsAndTheResultsSchedule) {
    test::TempDir dir;
    const auto netWorth = dir.file("net-worth.pdf");
    ASSERT_EQ(run({"print", "net-worth", kExample, netWorth.string()}).status, 0);
    const std::string rows = pdfText(netWorth);
    // The first and the last age of the run, each on a page of its own.
    EXPECT_TRUE(contains(rows, "45.0")) << rows;
    EXPECT_TRUE(contains(rows, "93.0")) << rows;
    // The unformatted amount as the net-worth rows show it. The schedule below prints the same
    // value as $567,500.00.
    EXPECT_TRUE(contains(rows, "567500.00")) << rows;

    const auto results = dir.file("results.pdf");
    const Outcome printed = run({"print", "results", kExample, results.string()});
    ASSERT_EQ(printed.status, 0) << printed.err;
    const int sheets = std::stoi(printed.out);
    EXPECT_GE(sheets, 3);
    // The count the command prints must match the sheets pdfinfo finds.
    EXPECT_EQ(pdfPages(results), sheets);
    const std::string schedule = pdfText(results);
    EXPECT_TRUE(contains(schedule, "Financial Schedule"));
    EXPECT_TRUE(contains(schedule, "Financial Scenario"));
    EXPECT_TRUE(contains(schedule, "Liabilities"));
    EXPECT_TRUE(contains(schedule, "$567,500.00"));
    // The last label reads Page sheets-1 of sheets-1, so one sheet of the schedule is left out of
    // the numbering.
    EXPECT_TRUE(contains(schedule, "Page " + std::to_string(sheets - 1) + " of " +
                                       std::to_string(sheets - 1)));
}

TEST(PrintCommand, GraphPagesInEitherOrientation) {
    test::TempDir dir;
    // Both graph kinds fit on a single sheet and both carry a NET WORTH label.
    for (const char* kind : {"net-worth", "summary"}) {
        const auto pdf = dir.file(std::string(kind) + ".pdf");
        const Outcome printed = run({"print", "graph", kind, kExample, pdf.string()});
        ASSERT_EQ(printed.status, 0) << kind << printed.err;
        EXPECT_EQ(printed.out, "1\n");
        EXPECT_EQ(pdfPages(pdf), 1);
        EXPECT_TRUE(contains(pdfText(pdf), "NET WORTH")) << kind;
    }
    const auto landscape = dir.file("landscape.pdf");
    ASSERT_EQ(
        run({"print", "graph", "incoming", kExample, landscape.string(), "--landscape"}).status, 0);
    // pdfinfo gives the size in points, and 792 x 612 is a letter sheet turned on its side.
    EXPECT_TRUE(contains(popplerOutput("pdfinfo", landscape), "792 x 612"));
}

TEST(PrintCommand, KeepsAnExistingFileUnlessForcedAndRefusesBadArguments) {
    test::TempDir dir;
    // Content that is not a PDF shows whether a refused print left the file untouched.
    const auto pdf = dir.write("kept.pdf", "mine");
    const Outcome refused = run({"print", "net-worth", kExample, pdf.string()});
    // Without --force an existing target is refused with status 1 and a message that names the
    // flag.
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(contains(refused.err, "--force"));
    EXPECT_EQ(dir.read("kept.pdf"), "mine");
    EXPECT_EQ(run({"print", "net-worth", kExample, pdf.string(), "--force"}).status, 0);
    // With --force the file is replaced by the three-sheet net-worth print of the example.
    EXPECT_EQ(pdfPages(pdf), 3);

    // Status 2 marks a bad argument. The cases are a .png target, an unknown report kind and an
    // unknown graph kind.
    EXPECT_EQ(run({"print", "net-worth", kExample, dir.file("out.png").string()}).status, 2);
    EXPECT_EQ(run({"print", "balance", kExample, dir.file("out.pdf").string()}).status, 2);
    EXPECT_EQ(run({"print", "graph", "pie", kExample, dir.file("out.pdf").string()}).status, 2);
    // A plan file that does not exist fails with status 1, and no output file is created.
    const Outcome missing =
        run({"print", "results", dir.file("none.ret").string(), dir.file("out.pdf").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.pdf")));
}

} // namespace
} // namespace azodiva
