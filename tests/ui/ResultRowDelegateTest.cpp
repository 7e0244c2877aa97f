/*
 * Tests that ResultRowDelegate draws warning lines in a reddish colour, bands alternate rows, and
 * splits year lines into header columns with rules. The fixture sets up a header with fixed
 * section widths and fills a ResultsListModel with copies of one line. It then paints the chosen
 * row into an image as wide as the header and counts pixels, either by exact colour or by a
 * reddish test. Each paintRow call clears the model first, so no rows carry over between calls.
 */
#include "ui/ResultRowDelegate.h"

#include "presenters/ResultLineStyle.h"
#include "ui/ListColours.h"
#include "ui/ResultsListModel.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QWidget>
#include <gtest/gtest.h>

namespace azodiva {
namespace {

/// Draws rows of the Results folder into a picture, as the list would.
class ResultRowDelegateTest : public ::testing::Test {
protected:
    ResultRowDelegateTest() {
        headings.setColumnCount(kResultColumns);
        header.setModel(&headings);
        // Stretch is off so every section keeps the width set below.
        header.setStretchLastSection(false);
        for (int column = 0; column < kResultColumns; ++column)
            header.resizeSection(column, column == 0 ? 50 : 110);
        colours.banding = QColor(220, 220, 220);
        colours.selection = QColor(0, 0, 160);
    }

    // Adds row+1 identical lines so the requested index exists; for example, row 1 adds two lines
    // and paints the second, which is an odd row.
    QImage paintRow(const std::string& text, int row = 0) {
        model.clear();
        for (int i = 0; i <= row; ++i)
            model.addRow(text, -1);
        model.runFinished();
        // The width is the sum of the header sections, 50 + 110 per money column, so every column
        // lands inside the picture.
        QImage image(header.length(), 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(&host);
        option.rect = image.rect();
        ResultRowDelegate delegate(header, colours, nullptr);
        delegate.paint(&painter, option, model.index(row));
        return image;
    }

    // Only exact RGB matches count, so blended text edges are not mistaken for fills.
    static int pixelsLike(const QImage& image, QColor colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == colour.rgb())
                    ++count;
        return count;
    }

    // A loose threshold rather than one exact colour, so antialiased glyph pixels still count as
    // warning text.
    static bool reddish(QColor c) { return c.red() > 120 && c.green() < 90 && c.blue() < 90; }

    static int reddishPixels(const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += reddish(image.pixelColor(x, y)) ? 1 : 0;
        return count;
    }

    QWidget host;
    QStandardItemModel headings;
    QHeaderView header{Qt::Horizontal};
    ListColours colours;
    ResultsListModel model{nullptr};
};

TEST_F(ResultRowDelegateTest, WarningLinesAreDrawnInTheWarningColour) {
    EXPECT_GT(reddishPixels(paintRow(" 67.0   Your net worth went negative.")), 10);
    EXPECT_GT(reddishPixels(paintRow("      Withdrawal account Checking depleted $21,314.78 "
                                     "withdrawn from other accounts!")),
              10);
    EXPECT_EQ(reddishPixels(paintRow("Financial Events:")), 0);
}

TEST_F(ResultRowDelegateTest, AlternateRowsAreBanded) {
    EXPECT_EQ(pixelsLike(paintRow("Financial Events:", 0), colours.banding), 0);
    EXPECT_GT(pixelsLike(paintRow("Financial Events:", 1), colours.banding), 100);
}

TEST_F(ResultRowDelegateTest, YearLinesAreSplitIntoTheHeaderColumns) {
    const QImage year = paintRow("65.0 \t$1.00\t$2.00\t$3.00\t$4.00\t$5.00\t$6.00\t$7.00");
    // The expected rule colour is the banding colour made darker by a factor of 130.
    const QColor rule = colours.banding.darker(130);
    // A rule at the left edge of every money column, from the top of the row to its bottom.
    for (int column = 1; column < kResultColumns; ++column) {
        const int x = header.sectionPosition(column);
        EXPECT_EQ(year.pixel(x, 0), rule.rgb()) << column;
        EXPECT_EQ(year.pixel(x, year.height() - 1), rule.rgb()) << column;
    }
    const QImage text = paintRow("Financial Events:");
    // A line without tabs gets no rule, checked here at column 3's left edge.
    EXPECT_NE(text.pixel(header.sectionPosition(3), 0), rule.rgb());
}

} // namespace
} // namespace azodiva
