// The finances window on a known hotel: the chart's pixels, the summary and cash texts, the view buttons
// and "Nur Höchstwerte beschriften" by real clicks, the hover label, and closing on deactivation.
#include "windows/finances_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "business/speed.h"
#include "support/qt_test_support.h"
#include "support/test_game.h"
#include "windows/finance_chart_widget.h"

namespace velmora {
namespace {

// Upper bound for waits on hover and deactivation, which arrive through the event loop.
constexpr int kWaitMs = 2000;
// The exact colours the chart is expected to use: blue for income, red for expenses, purple where
// the two are equal, grey for the grid and column edges, white for the background.
const QColor kBlue(0, 0, 255), kRed(255, 0, 0), kPurple(128, 0, 128), kGrey(192, 192, 192), kWhite(255, 255, 255);

// The window is built only in Open, so each test books its figures into the state first. SetUp
// clears every day's income and expenses so that only the booked figures appear, and turns on
// labelling of peaks only.
class FinancesWindowTest : public ::testing::Test {
protected:
    testing::TestGame t;
    GameState& s = t.game.state;
    QWidget mainWindow;
    std::unique_ptr<FrmFinanzen> window;

    void SetUp() override {
        t.Found(1);
        t.game.settings.pauseDialogs = 1;
        t.game.settings.onlyPeak = 1;
        // Clears every day, so the Found(1) history leaves no bars.
        s.dailyIncome.fill(0);
        s.dailyExpenses.fill(0);
        testing::ShowAsMainWindow(t.game, mainWindow);
    }
    void Open() {
        window = std::make_unique<FrmFinanzen>(t.game, &mainWindow);
        window->ShowFinances();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    template <class Widget> Widget* Find(const char* name) { return testing::FindChild<Widget>(window.get(), name); }
    FinanceChartWidget* Chart() { return Find<FinanceChartWidget>("chtTabelle"); }
    // Renders the chart off screen into an image, so single pixels can be checked.
    QImage ChartPixels() { return Chart()->grab().toImage(); }
    QString Summary() { return Find<QPlainTextEdit>("txtSummary")->toPlainText(); }
};

TEST_F(FinancesWindowTest, TheWeekShowsIncomeOverExpensesWithGridAndSummary) {
    // The cents are dropped, not rounded: 1500.7 shows as 1.500, 200.2 as 200, and the balance as
    // 1.300.
    s.dailyIncome[31] = 1500.7;
    s.dailyExpenses[31] = 200.2;
    Open();
    EXPECT_EQ(s.speedLevel, 0) << "paused while the window is active";
    EXPECT_EQ(Summary(), "Einnahmen: $ 1.500\nAusgaben: $ 200\nBilanz: + $ 1.300");
    EXPECT_TRUE(Find<QRadioButton>("ViewMode0")->isChecked());

    // 520 x 260 pixels, seven columns: today is 446..519; the expenses reach up to row 226.
    const QImage chart = ChartPixels();
    ASSERT_EQ(chart.size(), QSize(520, 260));
    // Income is the week's largest figure, so its blue reaches the top of today's column.
    EXPECT_EQ(chart.pixelColor(450, 10), kBlue);
    EXPECT_EQ(chart.pixelColor(450, 225), kBlue);
    // 200 of 1500 is about 35 of the 260 rows, so the red begins near row 226, with blue above it.
    EXPECT_EQ(chart.pixelColor(450, 227), kRed);
    EXPECT_EQ(chart.pixelColor(518, 250), kRed);
    EXPECT_EQ(chart.pixelColor(519, 250), kGrey) << "the last column's right edge";
    EXPECT_EQ(chart.pixelColor(440, 250), kWhite) << "the day before had nothing";
    EXPECT_EQ(chart.pixelColor(445, 250), kGrey) << "its right edge";
    // The grey grid lines lie at rows 65, 130 and 195, a quarter of 260 apart.
    EXPECT_EQ(chart.pixelColor(30, 65), kGrey);
    // Seven columns across 520 pixels are about 74 wide, so the first one ends at x 73.
    EXPECT_EQ(chart.pixelColor(73, 100), kGrey) << "the first column's right edge";
    // Row 130 is a grid line and stays grey inside the blue bar, so the grid is drawn after the
    // bars.
    EXPECT_EQ(chart.pixelColor(450, 130), kGrey) << "the grid lies over the bars";
    EXPECT_EQ(Find<QLabel>("lblGeld")->text(), QString::fromStdString(CashText(s)));
}

TEST_F(FinancesWindowTest, ThePeakLabelIsWhiteOnItsBarAndReadsUpwards) {
    s.dailyIncome[31] = 1500;
    Open();
    const ChartGeometry& geometry = Chart()->Geometry();
    // Only one day is above zero and only peaks are labelled, so there is exactly one label.
    ASSERT_EQ(geometry.labels.size(), 1u);
    const ChartLabel& label = geometry.labels[0];
    EXPECT_EQ(label.text, "$ 1.500");
    const QImage chart = ChartPixels();
    int white = 0;
    // Scans a 20-pixel strip of the label's column down to the label's bottom: every pixel must be
    // bar, grid or text colour, and over 20 white pixels show that the text is there.
    for (int x = label.left; x < label.left + 20; ++x)
        for (int y = 0; y <= label.bottom; ++y) {
            const QColor pixel = chart.pixelColor(x, y);
            EXPECT_TRUE(pixel == kBlue || pixel == kWhite || pixel == kGrey) << x << "," << y;
            white += pixel == kWhite;
        }
    EXPECT_GT(white, 20) << "the label's text shows white on the blue bar";
}

TEST_F(FinancesWindowTest, AlikeIncomeAndExpensesDrawOnePurpleBar) {
    s.dailyIncome[31] = 400;
    s.dailyExpenses[31] = 400;
    Open();
    const QImage chart = ChartPixels();
    // Equal amounts draw one purple bar instead of red over blue.
    EXPECT_EQ(chart.pixelColor(450, 250), kPurple);
    // The purple reaches the top of today's column as well.
    EXPECT_EQ(chart.pixelColor(505, 20), kPurple);
    EXPECT_EQ(Summary(), "Einnahmen: $ 400\nAusgaben: $ 400\nBilanz: ± 0");
}

TEST_F(FinancesWindowTest, NothingBookedShowsOnlyTheGreyLinesAndBalanceZero) {
    Open();
    EXPECT_TRUE(Summary().endsWith("Bilanz: ± 0")) << Summary().toStdString();
    const QImage chart = ChartPixels();
    // With nothing booked only the three grid lines cross the middle of the chart.
    for (int y : {65, 130, 195})
        EXPECT_EQ(chart.pixelColor(300, y), kGrey) << y;
    // Every seventh column and every fifth row are sampled to keep the check short; any pixel
    // other than white or grey fails at once.
    for (int x = 0; x < chart.width(); x += 7)
        for (int y = 0; y < chart.height(); y += 5) {
            const QColor pixel = chart.pixelColor(x, y);
            ASSERT_TRUE(pixel == kWhite || pixel == kGrey) << x << "," << y;
        }
}

TEST_F(FinancesWindowTest, TheViewButtonsAndTheBoxWorkByClicks) {
    s.money = 5000;
    s.dailyIncome[31] = 1500;
    s.dailyExpenses[31] = 200;
    // Only the month view reads this figure.
    s.monthlyIncome[12] = 9000;
    Open();
    // Month view: the summary shows the monthly income.
    QTest::mouseClick(Find<QRadioButton>("ViewMode2"), Qt::LeftButton);
    EXPECT_TRUE(Find<QRadioButton>("ViewMode2")->isChecked());
    EXPECT_TRUE(Summary().startsWith("Einnahmen: $ 9.000")) << Summary().toStdString();
    // Cash view: it has no summary, and with money at 5.000 each of the 31 days gives a bar.
    QTest::mouseClick(Find<QRadioButton>("ViewMode3"), Qt::LeftButton);
    EXPECT_EQ(Summary(), "");
    EXPECT_EQ(Chart()->Geometry().bars.size(), 31u) << "every day of the cash balance is above zero";
    EXPECT_EQ(ChartPixels().pixelColor(512, 220), kPurple);

    // The label count with only peaks labelled, kept to compare after the box is unticked.
    const std::size_t peakLabels = Chart()->Geometry().labels.size();
    QCheckBox* onlyPeak = Find<QCheckBox>("chkOnlyPeak");
    ASSERT_TRUE(onlyPeak->isChecked());
    // Unticking writes the setting back and labels all 31 bars.
    QTest::mouseClick(onlyPeak, Qt::LeftButton);
    EXPECT_EQ(t.game.settings.onlyPeak, 0);
    EXPECT_EQ(Chart()->Geometry().labels.size(), 31u);
    EXPECT_LT(peakLabels, 31u);
    // One hover sound for each of the three clicks on a view button or the box.
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"Mouseover.wav", "Mouseover.wav", "Mouseover.wav"}));
}

TEST_F(FinancesWindowTest, TheCashIsRedInDebt) {
    s.money = -2500;
    Open();
    QLabel* cash = Find<QLabel>("lblGeld");
    // The minus sign follows the dollar sign, and thousands are grouped with dots.
    EXPECT_EQ(cash->text(), "$ -2.500");
    EXPECT_EQ(cash->palette().color(QPalette::WindowText), kRed);
}

TEST_F(FinancesWindowTest, HoveringShowsTheColumnsFiguresUntilThePointerLeaves) {
    s.dailyIncome[31] = 1500;
    s.dailyExpenses[31] = 200;
    Open();
    FinanceChartWidget* chart = Chart();
    QLabel* info = Find<QLabel>("lblInfo");
    // The pointer is over the chart, and the window hears of its move.
    const QPoint over(470, 100);
    // The real cursor is placed over the chart and a move event is sent to the window, so the
    // window learns of the pointer in both ways.
    QCursor::setPos(chart->mapToGlobal(over));
    QTest::mouseMove(window->windowHandle(), chart->mapTo(window.get(), over));
    ASSERT_TRUE(QTest::qWaitFor([&] { return info->isVisible(); }, kWaitMs));
    EXPECT_EQ(info->text(), "Einnahmen: $ 1.500\nAusgaben: $ 200");
    // The label is kept within the chart, even near its right edge.
    EXPECT_TRUE(chart->rect().contains(info->geometry())) << "the label stays inside the chart";
    // Only the cursor is moved, with no mouse event sent, so hiding the label must rest on the
    // pointer's position.
    QCursor::setPos(window->mapToGlobal(QPoint(-50, -50)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !info->isVisible(); }, kWaitMs));
}

TEST_F(FinancesWindowTest, AnotherWindowClosesItAndTheGameGoesOn) {
    Open();
    testing::ClickInto(mainWindow);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, kWaitMs));
    // Deactivation resumes at normal speed, just as closing does.
    EXPECT_EQ(s.speedLevel, kNormalSpeed);
}

TEST_F(FinancesWindowTest, CloseClicksAndResumes) {
    Open();
    QTest::mouseClick(Find<QPushButton>("cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(s.speedLevel, kNormalSpeed);
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Klick.wav"});
}

TEST_F(FinancesWindowTest, EveryCaptionFitsItsControl) {
    Open();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->objectName() == "lblInfo") continue; // sized to its text when it shows
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
    }
}

} // namespace
} // namespace velmora
