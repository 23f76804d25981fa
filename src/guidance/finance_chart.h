// The finances chart's drawing rules: from a table of one or two series to bars, grey grid lines, rotated
// value labels and a tooltip per column, all in pixels of the chart's area. The chart widget paints exactly
// what this computes and adds nothing of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

struct ChartColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    friend bool operator==(const ChartColor&, const ChartColor&) = default;
};

inline constexpr ChartColor kChartIncomeColor{0, 0, 255};
inline constexpr ChartColor kChartExpensesColor{255, 0, 0};
// Both series alike, and the single series of the cash balance.
inline constexpr ChartColor kChartEqualColor{128, 0, 128};
inline constexpr ChartColor kChartGridColor{192, 192, 192};
inline constexpr ChartColor kChartBackground{255, 255, 255};
inline constexpr ChartColor kChartTextOnBar{255, 255, 255};

// One row per column of the chart, one value per series (one or two series, the same in every row).
using ChartTable = std::vector<std::vector<double>>;

// A filled rectangle from x1 to x2 (both included) and from top down to the area's last row.
struct ChartBar {
    int x1 = 0;
    int x2 = 0;
    int top = 0;
    ChartColor color;
    friend bool operator==(const ChartBar&, const ChartBar&) = default;
};

// A value label turned by 90° so that it reads upwards: its first character sits at the bottom. It covers
// the columns left .. left + text height - 1 and the rows bottom - text width + 1 .. bottom.
struct ChartLabel {
    std::string text;
    int left = 0;
    int bottom = 0;
    ChartColor color; // the colour of the bar it belongs to
};

// What the labels are written with: the text's height and the width of a text, in pixels.
struct ChartFont {
    int height = 0;
    std::function<int(const std::string&)> width;
};

struct ChartGeometry {
    int width = 0;
    int height = 0;
    double columnWidth = 0;           // 0 when there are no columns
    std::vector<ChartBar> bars;       // in drawing order
    std::vector<int> verticalLines;   // x of each grey vertical line
    std::vector<int> horizontalLines; // y of each grey horizontal line
    std::vector<ChartLabel> labels;
    std::vector<std::string> tooltips; // one per column, empty where there is nothing to tell
};

ChartGeometry ComputeChart(const ChartTable& table, int width, int height, bool onlyPeak, const ChartFont& font);

// The tooltip of the column under x; empty outside the columns.
std::string TooltipAt(const ChartGeometry& chart, int x);

// A label's text pixel shows in its bar's colour where it lands on the background or a grid line, and white
// where it lands on a bar.
ChartColor LabelPixelColor(ChartColor under, ChartColor barColor);

struct ChartPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// Where the hover label goes: below and right of the pointer, turned to the other side of the pointer where
// it would leave the chart's area.
ChartPoint InfoLabelPosition(ChartPoint pointer, int labelWidth, int labelHeight, int width, int height);

} // namespace velmora
