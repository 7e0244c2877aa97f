/*
 * Paints fan charts into images and probes pixel columns for the band and median colours, and runs
 * the montecarlo command to check the PNG and PDF it writes with --fan.
 */
#include "render/FanChartPainter.h"

#include "cli/Commands.h"
#include "support/TempDir.h"

#include <QImage>
#include <gtest/gtest.h>
#include <sstream>

namespace azodiva {
namespace {

QImage paintChart(const FanChart& chart, PaintTarget target = PaintTarget::Screen) {
    // Filled black first, so any white pixel found later must have been painted by the chart.
    QImage image(QSize(640, 400), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    paintFanChart(painter, image.rect(), chart, font, target);
    return image;
}

/// Whether some pixel of the column at `x`, from `top` to `bottom`, is close to `colour`.
bool columnHas(const QImage& image, int x, int top, int bottom, const QColor& colour) {
    // A pixel matches when each channel is within 29 of the colour, allowing for antialiasing.
    for (int y = top; y <= bottom; ++y) {
        const QColor pixel = image.pixelColor(x, y);
        if (std::abs(pixel.red() - colour.red()) < 30 &&
            std::abs(pixel.green() - colour.green()) < 30 &&
            std::abs(pixel.blue() - colour.blue()) < 30)
            return true;
    }
    return false;
}

TEST(FanChartPainter, PaintsTheBandsAndTheMedianOverTheAges) {
    FanChart chart;
    for (int age = 60; age < 70; ++age)
        chart.percentiles.push_back({age, {1000, 2000, 4000, 6000, 8000, 10000, 12000}});
    chart.captions = {"Success rate: 90.0 % over 100 runs"};
    const QImage image = paintChart(chart);
    // The pane is painted whole, white around the plot.
    EXPECT_EQ(image.pixel(image.width() / 2, 8), qRgb(255, 255, 255));
    int outer = 0, middle = 0, inner = 0, median = 0;
    // Probes fifty columns, x from 150 to 493 in steps of 7, and expects each colour in more than
    // forty of them.
    for (int x = 150; x < 500; x += 7) {
        outer += columnHas(image, x, 0, image.height() - 1, kFanOuterBand) ? 1 : 0;
        middle += columnHas(image, x, 0, image.height() - 1, kFanMiddleBand) ? 1 : 0;
        inner += columnHas(image, x, 0, image.height() - 1, kFanInnerBand) ? 1 : 0;
        median += columnHas(image, x, 0, image.height() - 1, kFanMedian) ? 1 : 0;
    }
    EXPECT_GT(outer, 40);
    EXPECT_GT(middle, 40);
    EXPECT_GT(inner, 40);
    EXPECT_GT(median, 40);
}

TEST(FanChartPainter, WithoutPercentilesThePaneStaysWhite) {
    const QImage image = paintChart(FanChart{});
    // With no data, the corners and the centre stay white.
    for (const QPoint at : {QPoint(0, 0), QPoint(320, 200), QPoint(639, 399)})
        EXPECT_EQ(image.pixel(at), qRgb(255, 255, 255));
}

TEST(FanChartCommand, MonteCarloPaintsTheFanChartAsPngOrPdf) {
    test::TempDir dir;
    const std::string example = std::string(AZODIVA_SOURCE_DIR) + "/examples/example.ret";
    // The output format follows the file extension.
    for (const char* name : {"fan.png", "fan.pdf"}) {
        std::ostringstream out, err;
        const int status = runCommandLine({"montecarlo", example, "--runs", "50", "--seed", "2",
                                           "--fan", dir.file(name).string()},
                                          out, err);
        ASSERT_EQ(status, 0) << err.str();
    }
    const QImage image(QString::fromStdString(dir.file("fan.png").string()));
    EXPECT_EQ(image.size(), QSize(960, 640));
    EXPECT_TRUE(columnHas(image, 480, 0, 639, kFanInnerBand));
    // rfind at position 0 succeeds only when the file begins with %PDF.
    EXPECT_EQ(dir.read("fan.pdf").rfind("%PDF", 0), 0u);

    std::ostringstream out, err;
    // An unsupported extension such as .gif is refused with status 2.
    EXPECT_EQ(
        runCommandLine({"montecarlo", example, "--fan", dir.file("fan.gif").string()}, out, err),
        2);
}

} // namespace
} // namespace azodiva
