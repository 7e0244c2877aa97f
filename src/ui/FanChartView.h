#pragma once

#include "render/FanChartPainter.h"

#include <QWidget>

namespace azodiva {

/// Shows a fan chart with the painter that pictures and printed pages use.
class FanChartView : public QWidget {
public:
    explicit FanChartView(QWidget* parent);
    void setChart(FanChart chart);
    const FanChart& chart() const { return m_chart; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FanChart m_chart;
};

} // namespace azodiva
