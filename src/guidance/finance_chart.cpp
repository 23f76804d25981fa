#include "guidance/finance_chart.h"

#include <algorithm>
#include <cmath>

#include "base/number_format.h"
#include "base/numeric.h"

namespace velmora {
namespace {

constexpr int kGridParts = 4;
// Between a bar's top and the first character of its label.
constexpr int kLabelGap = 2;
// A label starts at least this far above the chart's bottom edge.
constexpr int kLabelBottomMargin = 2;
// The hover label's distance from the pointer.
constexpr int kInfoOffset = 12;
const std::string kLineBreak = "\r\n";

int Pixel(double value) {
    return ToInt32(value);
}

std::vector<int> HorizontalLines(int height) {
    std::vector<int> lines;
    for (int k = 1; k < kGridParts; ++k)
        lines.push_back(Pixel(static_cast<double>(height) * k / kGridParts));
    return lines;
}

double Maximum(const ChartTable& table) {
    double maximum = 0;
    for (const auto& row : table)
        for (double value : row)
            maximum = std::max(maximum, value);
    return maximum;
}

struct SeriesValue {
    double value;
    ChartColor color;
};

// The values of one column in drawing order: the larger first, so that the smaller shows on top of it. Alike
// values draw as one purple bar.
std::vector<SeriesValue> ColumnValues(const std::vector<double>& row) {
    if (row.empty()) return {};
    if (row.size() == 1 || row[0] == row[1]) return {{row[0], kChartEqualColor}};
    const SeriesValue income{row[0], kChartIncomeColor};
    const SeriesValue expenses{row[1], kChartExpensesColor};
    if (income.value > expenses.value) return {income, expenses};
    return {expenses, income};
}

// The smaller bar starts a pixel lower, so the larger one's edge stays visible; a bar too low to reach a
// whole pixel still gets one.
int BarTop(double value, double scale, int height, bool smaller) {
    const int top = Pixel(height - value * scale + (smaller ? 1 : 0));
    return std::min(top, height - 1);
}

std::string Tooltip(const std::vector<double>& row) {
    if (row.size() == 1) return "Geldstand: " + FormatMoney(row[0]);
    if (row[0] == 0 && row[1] == 0) return "";
    return "Einnahmen: " + FormatMoney(row[0]) + kLineBreak + "Ausgaben: " + FormatMoney(row[1]);
}

// The label runs upwards from just above the bar's top. One that would run out of the chart's top lies on
// the bar instead, and none starts closer to the bottom edge than the margin.
ChartLabel PlaceLabel(const SeriesValue& series, int x1, int x2, int barTop, int height, const ChartFont& font) {
    ChartLabel label;
    label.text = FormatMoney(std::max(series.value, 0.0));
    label.color = series.color;
    const int columnWidth = x2 - x1 + 1;
    label.left = columnWidth < font.height ? x1 : x1 + (columnWidth - font.height) / 2;
    const int textWidth = font.width ? font.width(label.text) : 0;
    label.bottom = barTop - 1 - kLabelGap;
    if (label.bottom - textWidth + 1 < 0) label.bottom = textWidth - 1;
    label.bottom = std::min(label.bottom, height - 1 - kLabelBottomMargin);
    return label;
}

} // namespace

ChartGeometry ComputeChart(const ChartTable& table, int width, int height, bool onlyPeak, const ChartFont& font) {
    ChartGeometry chart;
    chart.width = std::max(width, 0);
    chart.height = std::max(height, 0);
    if (width <= 0 || height <= 0) return chart;
    chart.horizontalLines = HorizontalLines(height);
    const double maximum = Maximum(table);
    if (maximum <= 0) return chart;

    const double scale = height / maximum;
    chart.columnWidth = static_cast<double>(width) / static_cast<double>(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int x1 = Pixel(static_cast<double>(i) * chart.columnWidth);
        const int x2 = Pixel(static_cast<double>(i + 1) * chart.columnWidth - 1);
        const std::vector<SeriesValue> values = ColumnValues(table[i]);
        for (std::size_t k = 0; k < values.size(); ++k) {
            const SeriesValue& series = values[k];
            const bool drawn = series.value > 0;
            const int top = drawn ? BarTop(series.value, scale, height, k > 0) : height;
            if (drawn) chart.bars.push_back({x1, x2, top, series.color});
            if (!onlyPeak || series.value == maximum)
                chart.labels.push_back(PlaceLabel(series, x1, x2, top, height, font));
        }
        chart.verticalLines.push_back(x2);
        chart.tooltips.push_back(Tooltip(table[i]));
    }
    return chart;
}

std::string TooltipAt(const ChartGeometry& chart, int x) {
    if (chart.columnWidth <= 0 || x < 0 || x >= chart.width || chart.tooltips.empty()) return "";
    const auto column = static_cast<std::size_t>(std::floor(x / chart.columnWidth));
    return chart.tooltips[std::min(column, chart.tooltips.size() - 1)];
}

ChartColor LabelPixelColor(ChartColor under, ChartColor barColor) {
    if (under == kChartBackground || under == kChartGridColor) return barColor;
    return kChartTextOnBar;
}

ChartPoint InfoLabelPosition(ChartPoint pointer, int labelWidth, int labelHeight, int width, int height) {
    ChartPoint at{pointer.x + kInfoOffset, pointer.y + kInfoOffset};
    if (at.x + labelWidth > width) at.x = pointer.x - kInfoOffset - labelWidth;
    if (at.y + labelHeight > height) at.y = pointer.y - kInfoOffset - labelHeight;
    return {std::max(at.x, 0), std::max(at.y, 0)};
}

} // namespace velmora
