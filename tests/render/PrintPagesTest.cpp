// Printed pages painted into images and PDF files: margins at the device's density, bands and
// boxes, pages that cannot be read, and jobs that stop.
#include "render/PdfDocument.h"
#include "render/ReportPagePainter.h"
#include "support/TempDir.h"

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>

namespace azodiva {
namespace {

// 3937 dots per meter is 100 dots per inch, since an inch is 0.0254 m.
constexpr int kDotsPerMeterAt100Dpi = 3937;

/// A letter sheet at 100 dots per inch, white.
QImage letterSheet() {
    // 850 by 1100 pixels is 8.5 by 11 inches at 100 dpi, so a one-inch margin is 100 pixels.
    QImage sheet(850, 1100, QImage::Format_RGB32);
    sheet.setDotsPerMeterX(kDotsPerMeterAt100Dpi);
    sheet.setDotsPerMeterY(kDotsPerMeterAt100Dpi);
    sheet.fill(Qt::white);
    return sheet;
}

int countColour(const QImage& image, QColor colour) {
    // Counts exact colour matches only, so blended edge pixels of text or lines are not included.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

class PrintPages : public ::testing::Test {
protected:
    PrintPages() {
        // No other drawing uses this colour, so any pixel of it can only come from a band.
        settings.band = QColor(200, 220, 240);
        // The first row is used on the title page and the second in the header of every other
        // page. Each header line but the time starts with a blank.
        settings.titles = {{"File: plan.ret", "March 5, 2024", "3:07:09 PM "},
                           {" File: plan.ret", " March 5, 2024", "3:07:09 PM "}};
        // A print page in the report layout: a heading, a dash rule, a blank line, three data rows
        // and the end marker.
        dir.write("rpage1", " Age\tNet Worth\t\n---------------------------\n\n"
                            " 60.0\t      1000.00\t\n 61.0\t      2000.00\t\n"
                            " 62.0\t      3000.00\t\nDooooone");
    }

    QImage paintPage(int page) {
        QImage sheet = letterSheet();
        QPainter painter(&sheet);
        // painted keeps the painter's success flag, so a test can tell a failed page from one that
        // drew little.
        painted = ReportPagePainter(settings, WorkingDirectory(dir.path()),
                                    {1, ReportKind::NetWorth, 0, {}})
                      .paint(painter, page, 1);
        return sheet;
    }

    test::TempDir dir;
    PrintSettings settings;
    bool painted = false;
};

TEST_F(PrintPages, MarginsComeFromTheDevicesDensity) {
    QImage sheet(100, 100, QImage::Format_RGB32);
    sheet.setDotsPerMeterX(23622); // 600 dots per inch
    sheet.setDotsPerMeterY(23622);
    // Margins given in thousandths of an inch become device pixels. At 600 dpi, 1000 becomes 600
    // and 500 becomes 300.
    EXPECT_EQ(deviceMargins({1000, 1000, 500, 1000}, sheet), (DeviceMargins{600, 600, 300, 600}));
}

TEST_F(PrintPages, BandingFillsTheHeaderAndEveryOtherDataRow) {
    settings.options.banding = true;
    const QImage sheet = paintPage(1);
    EXPECT_TRUE(painted);
    // Inside the margins (an inch at the top and left): the header band, then rows 60 and 62.
    EXPECT_EQ(sheet.pixelColor(102, 102), settings.band);
    EXPECT_EQ(sheet.pixelColor(5, 5), QColor(Qt::white));
    int bands = 0;
    bool inBand = false;
    // Walks down the column x=102 and counts each entry into the band colour. A tall band counts
    // once, and each white gap starts a new one.
    for (int y = 100; y < 1000; ++y) {
        const bool banded = sheet.pixelColor(102, y) == settings.band;
        bands += banded && !inBand ? 1 : 0;
        inBand = banded;
    }
    EXPECT_EQ(bands, 3); // the header, ages 60 and 62
    // Black pixels show that the text was drawn on top of the bands.
    EXPECT_GT(countColour(sheet, Qt::black), 0);
}

TEST_F(PrintPages, BoxingAloneOutlinesAndNeitherDrawsNoBands) {
    settings.options.boxing = true;
    const QImage boxed = paintPage(1);
    // Boxing draws outlines without any fill, so the band colour never appears.
    EXPECT_EQ(countColour(boxed, settings.band), 0);
    EXPECT_EQ(boxed.pixelColor(100, 150), QColor(Qt::black)); // the header band's left edge

    settings.options.boxing = false;
    const QImage plain = paintPage(1);
    EXPECT_EQ(countColour(plain, settings.band), 0);
    // With neither option, the header's left edge at x=100 stays white.
    EXPECT_EQ(plain.pixelColor(100, 150), QColor(Qt::white));
}

TEST_F(PrintPages, TheTitlePageReadsNoFileAndAMissingPageFails) {
    settings.options.banding = true;
    std::filesystem::remove(dir.file("rpage1"));
    // Page 0 is the title page. It paints even with rpage1 removed and, with banding on, still
    // uses the band colour.
    const QImage title = paintPage(0);
    EXPECT_TRUE(painted);
    EXPECT_GT(countColour(title, settings.band), 0);
    paintPage(1);
    // Page 1 needs rpage1, so painting it reports failure.
    EXPECT_FALSE(painted);
}

TEST_F(PrintPages, AStoppedPdfJobLeavesNoFileAndKeepsAnOlderOne) {
    const auto target = dir.write("report.pdf", "older");
    // Draws nothing and reports success for every page.
    const PagePaint blank = [](QPainter&, int) { return true; };
    const PdfJob job{target};
    // The progress callback lets sheet 0 through and returns false at sheet 1, which cancels the
    // job.
    EXPECT_EQ(printToPdf(job, {0, 1, 2}, blank, [](int sheet, int) { return sheet < 1; }),
              PrintOutcome::Cancelled);
    EXPECT_EQ(dir.read("report.pdf"), "older");
    const PagePaint failing = [](QPainter&, int page) { return page < 2; };
    // Page 2 fails after pages 0 and 1 were drawn. As with cancelling, the older file must stay as
    // it was.
    EXPECT_EQ(printToPdf(job, {0, 1, 2}, failing), PrintOutcome::PageFailed);
    EXPECT_EQ(dir.read("report.pdf"), "older");
    // No intermediate .saving file is left behind either.
    EXPECT_FALSE(std::filesystem::exists(dir.file("report.pdf.saving")));

    EXPECT_EQ(printToPdf(job, {0, 1, 2}, blank), PrintOutcome::Printed);
    EXPECT_TRUE(dir.read("report.pdf").starts_with("%PDF"));
    std::error_code reason;
    // A target inside a directory that does not exist cannot be opened. The error code comes back
    // through the last argument.
    EXPECT_EQ(printToPdf({dir.file("none/report.pdf")}, {0}, blank, {}, &reason),
              PrintOutcome::DeviceFailed);
    EXPECT_EQ(reason, std::errc::no_such_file_or_directory);
}

} // namespace
} // namespace azodiva
