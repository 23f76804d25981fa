// The finances chart's geometry: bars and their order and colours, the grid, the value labels with their
// texts and places, the tooltips, and the colour of a label's pixels.
#include "guidance/finance_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

constexpr int kTextHeight = 10;
constexpr int kCharWidth = 6;
const ChartFont kFont{kTextHeight, [](const std::string& text) { return kCharWidth * static_cast<int>(text.size()); }};

// A 100 by 100 chart by default, with every bar labelled.
ChartGeometry Chart(const ChartTable& table, int width = 100, int height = 100, bool onlyPeak = false) {
    return ComputeChart(table, width, height, onlyPeak, kFont);
}

std::vector<std::string> LabelTexts(const ChartGeometry& chart) {
    std::vector<std::string> texts;
    for (const ChartLabel& label : chart.labels)
        texts.push_back(label.text);
    return texts;
}

TEST(FinanceChart, NothingToShowLeavesOnlyThreeGreyLines) {
    // These are an empty table, a week of zeros and a month with only a negative balance. In each,
    // the grid still splits the 100-pixel height at its quarters, 25, 50 and 75.
    for (const ChartTable& table : {ChartTable{}, ChartTable(7, {0.0, 0.0}), ChartTable(31, {-400.0})}) {
        const ChartGeometry chart = Chart(table);
        EXPECT_EQ(chart.horizontalLines, (std::vector<int>{25, 50, 75}));
        EXPECT_TRUE(chart.bars.empty());
        EXPECT_TRUE(chart.verticalLines.empty());
        EXPECT_TRUE(chart.labels.empty());
        EXPECT_EQ(TooltipAt(chart, 50), "") << "no tooltip of an earlier chart survives";
    }
}

TEST(FinanceChart, TheLargerBarIsDrawnFirstAndTheSmallerOnePixelLowerOnTopOfIt) {
    struct Case {
        double income, expenses;
        std::vector<ChartBar> bars;
    };
    // A bar is {x1, x2, top, colour}, and a row holds income and then expenses. In a 100-pixel
    // height the larger value reaches top 0, and half of it would end at 50, so the one-pixel drop
    // gives 51. Equal values draw one bar in the equal colour, and a zero value draws no bar.
    const Case cases[] = {
        {100, 50, {{0, 9, 0, kChartIncomeColor}, {0, 9, 51, kChartExpensesColor}}},
        {50, 100, {{0, 9, 0, kChartExpensesColor}, {0, 9, 51, kChartIncomeColor}}},
        {100, 100, {{0, 9, 0, kChartEqualColor}}},
        {100, 0, {{0, 9, 0, kChartIncomeColor}}},
    };
    for (const Case& c : cases) {
        const ChartGeometry chart = Chart({{c.income, c.expenses}}, 10, 100);
        EXPECT_EQ(chart.bars, c.bars) << c.income << " / " << c.expenses;
        // A single 10-pixel column has its divider at its right edge, 9.
        EXPECT_EQ(chart.verticalLines, std::vector<int>{9});
    }
}

TEST(FinanceChart, EveryValueAboveZeroShowsAtLeastOnePixel) {
    // 1 of 1000 in 100 pixels is a tenth of a pixel, but it still gets top 99, a bar one pixel
    // high.
    const ChartGeometry pair = Chart({{1000, 1}}, 10, 100);
    ASSERT_EQ(pair.bars.size(), 2u);
    EXPECT_EQ(pair.bars[1].top, 99);
    // Rows with one value are drawn in the equal colour, and 30 pixels give three 10-pixel
    // columns, so the second column runs from 10 to 19.
    const ChartGeometry single = Chart({{1000}, {1}, {0}}, 30, 100);
    ASSERT_EQ(single.bars.size(), 2u) << "a zero draws nothing";
    EXPECT_EQ(single.bars[1], (ChartBar{10, 19, 99, kChartEqualColor}));
}

TEST(FinanceChart, ColumnEdgesRoundHalvesToEven) {
    // Four columns in 10 pixels are 2.5 pixels wide. The edges fit left = round(i * 2.5) and right
    // = round((i + 1) * 2.5 - 1), with halves rounded to even: 7.5 gives 8, 1.5 gives 2 and 6.5
    // gives 6.
    const ChartGeometry chart = Chart(ChartTable(4, {1.0}), 10, 100);
    std::vector<int> lefts, rights;
    for (const ChartBar& bar : chart.bars)
        lefts.push_back(bar.x1), rights.push_back(bar.x2);
    EXPECT_EQ(lefts, (std::vector<int>{0, 2, 5, 8}));
    EXPECT_EQ(rights, (std::vector<int>{2, 4, 6, 9}));
    EXPECT_EQ(chart.verticalLines, rights);
}

TEST(FinanceChart, NegativeBalancesDrawNoBarAndAreLabelledZero) {
    // The negative first row draws nothing, so the only bar starts in the second 50-pixel column.
    // Its label reads "$ 0", while the tooltip keeps the real value.
    const ChartGeometry chart = Chart({{-50}, {100}}, 100, 100);
    ASSERT_EQ(chart.bars.size(), 1u);
    EXPECT_EQ(chart.bars[0].x1, 50);
    EXPECT_EQ(LabelTexts(chart), (std::vector<std::string>{"$ 0", "$ 100"}));
    EXPECT_EQ(chart.labels[0].bottom, 97) << "two pixels above the bottom edge";
    EXPECT_EQ(TooltipAt(chart, 10), "Geldstand: $ -50");
}

TEST(FinanceChart, OnlyPeakLabelsEveryBarThatReachesTheMaximum) {
    // With onlyPeak, only bars equal to the maximum of 100 get a label. The second row's two 100s
    // share one equal-coloured bar, so two labels remain. Without onlyPeak, labels follow the
    // drawing order, larger bar first, which is why the last row gives 40 before 30.
    const ChartTable table = {{100, 20}, {100, 100}, {30, 40}};
    EXPECT_EQ(LabelTexts(Chart(table, 90, 100, true)), (std::vector<std::string>{"$ 100", "$ 100"}));
    EXPECT_EQ(LabelTexts(Chart(table, 90, 100, false)),
              (std::vector<std::string>{"$ 100", "$ 20", "$ 100", "$ 40", "$ 30"}));
}

TEST(FinanceChart, LabelsStandAboveTheirBarCentredOrFromANarrowColumnsLeft) {
    // Two rows in 40 pixels give 20-pixel columns.
    const ChartGeometry wide = Chart({{50, 0}, {100, 0}}, 40, 100, false);
    // Column 0..19 is wider than the text is high: centred.
    EXPECT_EQ(wide.labels[0].left, 5);
    EXPECT_EQ(wide.labels[0].bottom, 50 - 1 - 2) << "just above the bar";
    EXPECT_EQ(wide.labels[0].color, kChartIncomeColor);
    // The highest bar leaves no room above it: its label lies on the bar, wholly inside the chart.
    EXPECT_EQ(wide.labels[2].text, "$ 100");
    // Its 5 * 6 = 30 pixels of length run up to row 0, so its bottom is 29.
    EXPECT_EQ(wide.labels[2].bottom, kCharWidth * 5 - 1);

    // Four columns in 20 pixels are 5 pixels wide, narrower than the 10-pixel text height, so the
    // second column's label starts at x 5.
    const ChartGeometry narrow = Chart({{50}, {100}, {70}, {20}}, 20, 100, false);
    EXPECT_EQ(narrow.labels[1].left, 5) << "a 5-pixel column starts its label at its left";
}

TEST(FinanceChart, TooltipsTellBothSeriesAndNothingForAnEmptyDay) {
    // Three 10-pixel columns. x 0 falls in the first row and x 29 in the last, while x 15 hits a
    // day whose values are both zero. Anything outside 0..29 gives no tooltip, and the two lines
    // are joined by "\r\n" with dots between thousands.
    const ChartGeometry chart = Chart({{1500, 200}, {0, 0}, {7, 0}}, 30, 100);
    EXPECT_EQ(TooltipAt(chart, 0), "Einnahmen: $ 1.500\r\nAusgaben: $ 200");
    EXPECT_EQ(TooltipAt(chart, 15), "");
    EXPECT_EQ(TooltipAt(chart, 29), "Einnahmen: $ 7\r\nAusgaben: $ 0");
    EXPECT_EQ(TooltipAt(chart, 30), "");
    EXPECT_EQ(TooltipAt(chart, -1), "");
}

TEST(FinanceChart, LabelPixelsTakeTheBarColourOffTheBarsAndWhiteOnThem) {
    // On the background or the grid, a label pixel takes its bar's colour; on any bar colour it
    // takes kChartTextOnBar.
    EXPECT_EQ(LabelPixelColor(kChartBackground, kChartExpensesColor), kChartExpensesColor);
    EXPECT_EQ(LabelPixelColor(kChartGridColor, kChartIncomeColor), kChartIncomeColor);
    EXPECT_EQ(LabelPixelColor(kChartIncomeColor, kChartExpensesColor), kChartTextOnBar);
    EXPECT_EQ(LabelPixelColor(kChartEqualColor, kChartEqualColor), kChartTextOnBar);
}

TEST(FinanceChart, TheHoverLabelKeepsInsideTheChart) {
    // The label sits 12 pixels past the pointer, so 10 becomes 22. Where it would cross the right
    // or bottom edge, it goes to the other side of the pointer instead: 190 - 12 - 50 = 128 and 90
    // - 12 - 20 = 58. A label larger than the chart is pinned at 0, 0.
    EXPECT_EQ(InfoLabelPosition({10, 10}, 50, 20, 200, 100), (ChartPoint{22, 22}));
    EXPECT_EQ(InfoLabelPosition({190, 90}, 50, 20, 200, 100), (ChartPoint{128, 58}));
    EXPECT_EQ(InfoLabelPosition({20, 20}, 300, 200, 200, 100), (ChartPoint{0, 0}));
}

} // namespace
} // namespace velmora
