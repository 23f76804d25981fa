// The chart control ctlChart (chtTabelle on the finances window): paints the bars, grid lines and value
// labels that ComputeChart worked out for its size, and shows the tooltip of the column under the pointer in
// the label lblInfo until the pointer leaves.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "guidance/finance_chart.h"

class QLabel;

namespace velmora {

class FinanceChartWidget : public QWidget {
    Q_OBJECT

public:
    explicit FinanceChartWidget(QWidget* parent = nullptr);

    // DrawChart: the table's bars, and value labels on every bar or only on the highest.
    void DrawChart(const ChartTable& table, bool onlyPeak);
    const ChartGeometry& Geometry() const { return geometry_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Recompute();
    QImage Render() const;
    void DrawLabel(QImage& image, const ChartLabel& label) const;
    void ShowInfo(QPoint pointer);
    void CheckPointerLeft();

    ChartTable table_;
    bool onlyPeak_ = true;
    ChartGeometry geometry_;
    QImage picture_; // the chart as last drawn
    QLabel* lblInfo_ = nullptr;
    QTimer tmrMouseOut_;
};

} // namespace velmora
