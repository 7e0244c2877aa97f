/*
 * Runs the command line's graph and print commands end to end through runCommandLine, keeping only
 * the exit status and the error text. The tests check several things: each graph kind writes a PNG
 * of the asked size that holds the first series colour, a PDF page is sized in points, and bad
 * arguments fail with the expected status and message without leaving the output behind. They also
 * check that an existing file survives both a run without --force and a forced run under a file
 * size limit.
 */
#include "cli/Commands.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include <QImage>
#include <gtest/gtest.h>
#include <sstream>

namespace azodiva {
namespace {

// The example plan is read from the source tree, so AZODIVA_SOURCE_DIR must be defined when the
// tests are built.
const std::string kExample = std::string(AZODIVA_SOURCE_DIR) + "/examples/example.ret";

// Standard output is thrown away in run; only the status and what went to standard error are kept
// for the checks.
struct Outcome {
    int status;
    std::string err;
};

Outcome run(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCommandLine(arguments, out, err);
    return {status, err.str()};
}

// Takes the arguments by value so that "graph" can be put in front without touching the caller's
// vector.
Outcome graph(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "graph");
    return run(arguments);
}

// Scans row by row and stops at the first exact match; an empty image gives false.
bool hasColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

TEST(GraphCommand, PaintsEachKindAsAPictureOfTheGivenSize) {
    test::TempDir dir;
    for (const char* kind : {"net-worth", "incoming-outgoing", "incoming", "outgoing", "groups",
                             "accounts", "summary"}) {
        const std::string out = dir.file(std::string(kind) + ".png").string();
        // The same size and the "3d" style are passed for every kind, the summary included.
        const Outcome outcome = graph({kind, kExample, out, "--size", "640x480", "--style", "3d"});
        ASSERT_EQ(outcome.status, 0) << kind << outcome.err;
        // If the file is missing or cannot be read, the image is null and the size check below
        // fails.
        const QImage image(QString::fromStdString(out));
        EXPECT_EQ(image.size(), QSize(640, 480)) << kind;
        // Every graph of the example has a first series: blue.
        EXPECT_TRUE(hasColour(image, qRgb(0, 0, 255))) << kind;
    }
}

TEST(GraphCommand, WritesAPdfPageOfThePanesSize) {
    test::TempDir dir;
    const std::string out = dir.file("pie.pdf").string();
    ASSERT_EQ(graph({"outgoing", kExample, out, "--size", "800x500", "--pie", "70"}).status, 0);
    const std::string pdf = dir.read("pie.pdf");
    // rfind from position 0 can only match at the start, so this checks that the file begins with
    // the PDF header.
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    // The page is three quarters of a point for each pixel: 800 × 3/4 = 600.
    EXPECT_NE(pdf.find("/MediaBox [0 0 600"), std::string::npos) << "800 pixels are 600 points";
}

TEST(GraphCommand, RefusesWhatItCannotPaint) {
    test::TempDir dir;
    const std::string png = dir.file("out.png").string();
    // In these cases status 2 comes with arguments the command refuses, and 1 with faults met
    // while running: a bad pie age, a missing plan, an unwritable folder. The message is a
    // fragment looked for anywhere in the error text.
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    } cases[] = {
        {{"net-worth", kExample, png, "--pie", "30"},
         1,
         "AGE ERROR: The age of the pie must be between 45 and 95."},
        {{"summary", kExample, png, "--pie", "60"}, 2, "the summary has no pie"},
        {{"net-worth", kExample, dir.file("out.jpg").string()}, 2, ".png or .pdf"},
        {{"net-worth", kExample, png, "--size", "20x20"}, 2, "WxH"},
        {{"net-worth", kExample, png, "--style", "pie"}, 2, "pie"},
        {{"pies", kExample, png}, 2, "pies"},
        {{"net-worth", dir.file("missing.ret").string(), png}, 1, "missing.ret"},
        {{"net-worth", kExample, dir.file("no/such/folder/out.png").string()},
         1,
         "FILE ERROR: Cannot write " + dir.file("no/such/folder/out.png").string() +
             ": No such file or directory"},
    };
    // Several cases aim at the same out.png, so a stray write by any of them would show in the
    // check after the loop.
    for (const auto& c : cases) {
        const Outcome outcome = graph(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.message;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    }
    // No case, not even one that got as far as running, may leave out.png behind.
    EXPECT_FALSE(std::filesystem::exists(png));
}

// A picture or printout the user already has is replaced only when asked to, and never by a
// half-written file when the disk is full.
TEST(GraphCommand, KeepsAnExistingFileUnlessForcedAndWhenTheDiskIsFull) {
    test::TempDir dir;
    const std::string plan = dir.file("plan.ret").string();
    // The plan is copied into the temporary folder so that every output and working file stays
    // there.
    std::filesystem::copy_file(kExample, plan);
    // A printed report runs the plan in a working folder first, whose files the full disk stops.
    const struct {
        // failsOnTheFile says whether the full-disk error names the target itself. For the printed
        // net-worth report the limit is met first on a working file, so only the end of its
        // message is checked.
        std::vector<std::string> arguments;
        const char* file;
        bool failsOnTheFile;
    } cases[] = {
        {{"graph", "net-worth", plan}, "old.png", true},
        {{"graph", "summary", plan}, "old.pdf", true},
        {{"print", "net-worth", plan}, "old.pdf", false},
        {{"print", "graph", "incoming", plan}, "old.pdf", true},
    };
    for (const auto& c : cases) {
        // Each case writes a fresh target holding "keep", which every later check compares
        // against.
        const std::string old = dir.write(c.file, "keep").string();
        std::vector<std::string> arguments = c.arguments;
        arguments.push_back(old);
        const Outcome refused = run(arguments);
        EXPECT_EQ(refused.status, 1) << arguments[1];
        // Without --force the run must stop with status 1 and exactly this one warning line,
        // before writing anything.
        EXPECT_EQ(refused.err, "FILE WARNING: " + old + " exists; use --force to replace it\n");

        arguments.push_back("--force");
        Outcome full;
        {
            // The limit holds only while fullDisk lives; the braces end it before the file is read
            // back.
            test::FileSizeLimit fullDisk(2000);
            full = run(arguments);
        }
        EXPECT_EQ(full.status, 1) << arguments[1];
        if (c.failsOnTheFile)
            EXPECT_EQ(full.err, "FILE ERROR: Cannot write " + old + ": File too large\n");
        else
            EXPECT_TRUE(full.err.ends_with(": File too large\n")) << full.err;
        // The target still holds "keep", so the failed output never replaced it.
        EXPECT_EQ(dir.read(c.file), "keep") << arguments[1];
        // No file named after the target with ".saving" added may be left over from the failed
        // write.
        EXPECT_FALSE(std::filesystem::exists(old + ".saving"));
    }
}

} // namespace
} // namespace azodiva
