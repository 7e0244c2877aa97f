/*
 * Keeps one fan chart by value and paints it over the widget's whole rect with the shared
 * fan-chart painter.
 */
#include "ui/FanChartView.h"

#include <QPainter>

namespace azodiva {

FanChartView::FanChartView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(360, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName("Fan chart of net worth");
}

void FanChartView::setChart(FanChart chart) {
    m_chart = std::move(chart);
    // Only queues a repaint; the chart is drawn at the next paint event.
    update();
}

void FanChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFanChart(painter, rect(), m_chart, font(), PaintTarget::Screen);
}

} // namespace azodiva
