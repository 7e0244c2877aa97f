#pragma once

#include "render/GraphPainter.h"
#include "reports/ReportFixture.h"

#include <QImage>
#include <gtest/gtest.h>

namespace azodiva::test {

/// A hand-made run (two accounts, ages 60 to 69, net worth 1000 times the year's number,
/// investments 100 times) painted into an image with a fixed font, the legend hidden unless a
/// test shows it.
class PaintFixture : public ::testing::Test {
protected:
    PaintFixture() {
        f.addAccount("A1");
        f.addAccount("A2");
        f.addYears(60, 10);
        view.state.yearCount = 10;
        view.legend = LegendPlacement::Hidden;
    }

    static QFont graphFont() {
        QFont font("DejaVu Sans");
        font.setPixelSize(12);
        return font;
    }

    GraphSource source() {
        return {f.tables(),
                f.scenario(),
                {"File: plan.ret", "Date: March 5, 2024", "Time: 3:07:09 PM "}};
    }

    /// Paints the view into a picture of `size` that starts black, so that what the painter
    /// leaves unpainted shows.
    QImage paint(QSize size, PaintTarget target = PaintTarget::Screen) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        const GraphSource graph = source();
        layout = GraphPainter(painter, graph, graphFont(), target).paint(image.rect(), view);
        return image;
    }

    const PlotFrame& frame() const { return layout.plots.at(0).frame; }
    const AxisScale& axis() const { return layout.plots.at(0).axis; }

    static bool hasColour(const QImage& image, Rgb rgb, QRect region = {}) {
        return countColour(image, rgb, region) > 0;
    }
    static int countColour(const QImage& image, Rgb rgb, QRect region = {}) {
        const QRect area = region.isNull() ? image.rect() : region.intersected(image.rect());
        const QRgb wanted = qRgb(rgb.red, rgb.green, rgb.blue);
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixel(x, y) == wanted ? 1 : 0;
        return count;
    }
    /// Pixels darker than mid grey: text, outlines and axes.
    static int countDark(const QImage& image, QRect region) {
        const QRect area = region.intersected(image.rect());
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
        return count;
    }
    static Rgb rgbAt(const QImage& image, int x, int y) {
        const QRgb pixel = image.pixel(x, y);
        return {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
                static_cast<std::uint8_t>(qBlue(pixel))};
    }

    YearSummary& year(int i) { return f.tables().years[static_cast<std::size_t>(i)]; }

    ReportFixture f;
    PaneView view;
    PaneLayout layout;
};

} // namespace azodiva::test
