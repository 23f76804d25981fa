// The play field's input: mouse to cell, clicks, drags, the info bar's corner, preview, wheel, keys.
#include "mainwindow/play_field_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "business/speed.h"
#include "core/calendar.h"
#include "core/game.h"
#include "support/test_game.h"
#include "hotel/build_mode.h"

namespace velmora {
namespace {

// Five whole columns, ten whole floors and a strip of a row above them.
constexpr int kWidth = 600;
// 415 is ten floors of 40 pixels plus a 15-pixel strip at the top, and 600 is five columns of 120.
constexpr int kHeight = 415;
// MouseMove takes the held buttons as an int mask, so the left button is passed as its numeric
// value.
constexpr int kLeft = static_cast<int>(MouseButton::Left);

struct Pixel {
    int x = 0;
    int y = 0;
};

// A founded Bella Vista hotel ($ 20.000, plot columns 1 to 9): floor 0 fixed cell, entrance, kitchen
// (columns 3, 4) and a shell in column 5; floor 1 guest rooms in columns 2 to 5; floor 2 shells.
class PlayFieldInputTest : public ::testing::Test {
protected:
    // The view starts at floor -2 and column -1, the lowest values the clamping tests allow, so
    // floor 0 is the third row from the bottom and column 1 the third column.
    void SetUp() override {
        t.Found(1, 1);
        t.SetTime(12, 0);
        game.viewFloor = -2;
        game.viewColumn = -1;
        input.Resize(kWidth, kHeight);
    }
    // Gives the centre of a cell's rectangle, with y counted from the bottom edge. With the SetUp
    // view, cell {1, 2} gives x = (2 + 1) · 120 + 60 = 420 and y = 415 − (1 + 2) · 40 − 20 = 275.
    Pixel PixelOf(Cell cell, int height = kHeight) const {
        return {(cell.column - game.viewColumn) * kCellWidth + kCellWidth / 2,
                height - (cell.floor - game.viewFloor) * kCellHeight - kCellHeight / 2};
    }
    // Only the press's reaction is returned; the release on the same pixel completes the click
    // before the next one.
    PlayFieldReaction Click(Cell cell, MouseButton button = MouseButton::Left) {
        const Pixel p = PixelOf(cell);
        const PlayFieldReaction reaction = input.MouseDown(p.x, p.y, button);
        input.MouseUp(p.x, p.y, button);
        return reaction;
    }
    // Press on a cell, move to the pixel with the left button held, release there.
    void Drag(Cell from, Pixel to) {
        const Pixel p = PixelOf(from);
        input.MouseDown(p.x, p.y, MouseButton::Left);
        input.MouseMove(to.x, to.y, kLeft);
        input.MouseUp(to.x, to.y, MouseButton::Left);
    }
    // The last argument, 17, is the graphic that the preview test expects back.
    void Build(int code, int width, int lowest, double price) { t.EnterBuildMode(code, width, lowest, price, 17); }
    int Played(const std::string& name) const {
        return static_cast<int>(std::count(t.sound.played.begin(), t.sound.played.end(), name));
    }
    // Sets the last day of the current month at 15:10, the time at which these tests treat the
    // inspection as running.
    void StartInspection() {
        game.state.gameDay = DaysInMonth(game.state);
        t.SetTime(15, 10);
    }

    velmora::testing::TestGame t;
    Game& game = t.game;
    PlayFieldInput input{game};
};

// ---------------------------------------------------------------- mouse to cell

TEST(PlayFieldOffsetsTest, PixelsBelongToTheCellsAsDrawn) {
    struct Case {
        int x, y;
        FieldOffsets expected;
    };
    // Row = ⌊(height − 1 − y) / 40⌋ and column = ⌊x / 120⌋. For example, y = 375 gives 39 / 40 = 0
    // and y = 374 gives 40 / 40 = 1, while x = −121 gives −2 because the division rounds towards
    // minus infinity.
    const Case cases[] = {
        {0, 414, {0, 0}},    // bottom-left pixel
        {119, 375, {0, 0}},  // top-right pixel of the bottom-left cell
        {120, 374, {1, 1}},  // across both edges
        {599, 15, {4, 9}},   // top-right pixel of the whole cells
        {599, 14, {4, 10}},  // the strip above them belongs to the next row
        {0, 0, {0, 10}},     // top-left corner
        {-1, 415, {-1, -1}}, // just outside, left and below
        {-120, 414, {-1, 0}}, {-121, 414, {-2, 0}}, {0, 455, {0, -2}}, {720, -1, {6, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OffsetsAt(c.x, c.y, kHeight), c.expected) << c.x << "," << c.y;
}

TEST(PlayFieldOffsetsTest, FarAwayPixelsDoNotOverflow) {
    // Extreme inputs must give far-off offsets with the right sign, not wrapped values.
    const FieldOffsets far = OffsetsAt(INT_MIN, INT_MAX, INT_MAX);
    EXPECT_LT(far.column, -1000000);
    EXPECT_GE(far.row, -1);
    EXPECT_GT(OffsetsAt(INT_MAX, INT_MIN, kHeight).row, 1000000);
}

TEST_F(PlayFieldInputTest, CornersOfTheFieldShowTheCellsOfTheView) {
    struct Case {
        int viewFloor, viewColumn;
    };
    for (const Case view : {Case{-2, -1}, Case{40, 17}, Case{91, 96}}) {
        game.viewFloor = static_cast<int16_t>(view.viewFloor);
        game.viewColumn = static_cast<int16_t>(view.viewColumn);
        // cellAt adds the offsets to the view: the bottom-left pixel is the view's own cell, y =
        // 415 − 400 = 15 is row 9, and y = 0 is row 10, in the strip.
        const auto cellAt = [&](int x, int y) { return CellAtOffsets(game, OffsetsAt(x, y, kHeight)); };
        EXPECT_EQ(cellAt(0, kHeight - 1), (Cell{view.viewFloor, view.viewColumn}));
        EXPECT_EQ(cellAt(kWidth - 1, kHeight - 1), (Cell{view.viewFloor, view.viewColumn + 4}));
        EXPECT_EQ(cellAt(0, kHeight - 400), (Cell{view.viewFloor + 9, view.viewColumn}));
        EXPECT_EQ(cellAt(kWidth - 1, 0), (Cell{view.viewFloor + 10, view.viewColumn + 4}));
        // y = 375 is the top pixel of row 0, and 374 the first pixel of row 1.
        EXPECT_EQ(cellAt(kWidth - 1, kHeight - 40), (Cell{view.viewFloor, view.viewColumn + 4}));
        EXPECT_EQ(cellAt(kWidth - 1, kHeight - 41), (Cell{view.viewFloor + 1, view.viewColumn + 4}));
    }
}

// ---------------------------------------------------------------- clicks without a mode

TEST_F(PlayFieldInputTest, ClickOnARoomOpensItsInformationAndClickOnAirClosesIt) {
    const PlayFieldReaction onRoom = Click({1, 2});
    // ASSERT is used because the lines below dereference roomInfo.
    ASSERT_TRUE(onRoom.roomInfo.has_value());
    EXPECT_EQ(onRoom.roomInfo->code, game.grid.roomGrid(1, 2));
    EXPECT_EQ(onRoom.roomInfo->floor, 1);
    EXPECT_EQ(onRoom.roomInfo->column, 2);
    EXPECT_FALSE(game.infoSubject.empty());
    EXPECT_EQ(Played("Klick.wav"), 1);

    // Floor 5 lies above the fixture's built floors, so this click hits no room.
    const PlayFieldReaction onAir = Click({5, 2});
    EXPECT_FALSE(onAir.roomInfo.has_value());
    EXPECT_TRUE(onAir.roomInfoClosed);
    EXPECT_TRUE(game.infoSubject.empty());
}

TEST_F(PlayFieldInputTest, TheHandShowsOverCellsThatOpenTheRoomInformation) {
    const Pixel room = PixelOf({1, 2}), air = PixelOf({5, 2});
    // A button mask of 0 is a plain hover; the cursor is read back from the test frontend.
    input.MouseMove(room.x, room.y, 0);
    EXPECT_EQ(t.frontend.cursor, PlayFieldCursor::Hand);
    const PlayFieldReaction reaction = input.MouseMove(air.x, air.y, 0);
    EXPECT_EQ(t.frontend.cursor, PlayFieldCursor::Normal);
    EXPECT_TRUE(reaction.clearInfoBarHover);
}

TEST_F(PlayFieldInputTest, RightClickWithoutAModeOpensTheBuildMenuExceptAtElevenSharp) {
    // A right click that opens the build menu also sets suppressCatchUp to -1; at 11:00 neither
    // happens.
    EXPECT_TRUE(Click({3, 3}, MouseButton::Right).popUpBuildMenu);
    EXPECT_EQ(game.state.suppressCatchUp, -1);
    game.state.suppressCatchUp = 0;
    t.SetTime(11, 0);
    EXPECT_FALSE(Click({3, 3}, MouseButton::Right).popUpBuildMenu);
    EXPECT_EQ(game.state.suppressCatchUp, 0);
}

TEST_F(PlayFieldInputTest, LosingTheFocusClosesTheRoomInformation) {
    Click({1, 2});
    // Returns true only when a room information was open to close, so the second call finds none.
    EXPECT_TRUE(input.FocusLost());
    EXPECT_TRUE(game.infoSubject.empty());
    EXPECT_FALSE(input.FocusLost());
}

// ---------------------------------------------------------------- the info bar's corner

TEST_F(PlayFieldInputTest, EventsOverTheInfoBarGoToIt) {
    struct Case {
        std::optional<int> offset;
        int x, y;
        bool toBar;
    };
    // With offset 0, the bar takes x up to 186 and y from 14 to kHeight − 21 = 394. Offset −164
    // moves its right edge to x = 22, and no offset means there is no bar.
    const Case cases[] = {
        {0, 100, 200, true},   {0, 186, 14, true},           {0, 187, 200, false},
        {0, 100, 13, false},   {0, 100, kHeight - 21, true}, {0, 100, kHeight - 20, false},
        {-164, 22, 200, true}, {-164, 23, 200, false},       {std::nullopt, 5, 200, false},
    };
    for (const Case& c : cases) {
        input.SetInfoBarOffset(c.offset);
        const PlayFieldReaction reaction = input.MouseDown(c.x, c.y, MouseButton::Left);
        input.MouseUp(c.x, c.y, MouseButton::Left);
        EXPECT_EQ(reaction.infoBar.has_value(), c.toBar) << c.x << "," << c.y;
        // Each press goes to exactly one of the two: the bar or the grid.
        EXPECT_NE(reaction.infoBar.has_value(), reaction.roomInfo.has_value() || reaction.roomInfoClosed);
        if (reaction.infoBar) {
            // The bar gets coordinates relative to itself, x − offset; for example, 22 − (−164) =
            // 186.
            EXPECT_EQ(reaction.infoBar->x, c.x - c.offset.value_or(0));
            EXPECT_EQ(reaction.infoBar->buttons, kLeft);
        }
    }
}

TEST_F(PlayFieldInputTest, ADragThatStartedOnTheInfoBarStaysWithIt) {
    input.SetInfoBarOffset(0);
    // A press on the bar must end a map drag that is in progress.
    input.mapDragActive = true;
    input.MouseDown(50, 100, MouseButton::Left);
    EXPECT_FALSE(input.mapDragActive);
    const PlayFieldReaction move = input.MouseMove(400, 100, kLeft);
    ASSERT_TRUE(move.infoBar.has_value());
    EXPECT_TRUE(move.infoBar->isMove);
    EXPECT_EQ(move.infoBar->x, 400);
    const PlayFieldReaction release = input.MouseUp(400, 100, MouseButton::Left);
    ASSERT_TRUE(release.infoBar.has_value());
    // A negative button value reports the release of that button.
    EXPECT_EQ(release.infoBar->buttons, -kLeft);
    EXPECT_EQ(Played("Klick.wav"), 0); // no cell was clicked
    // The next move over the grid is the grid's again.
    EXPECT_FALSE(input.MouseMove(400, 100, 0).infoBar.has_value());
}

TEST_F(PlayFieldInputTest, TheBarAsksForTheHandOverItsButtons) {
    input.SetInfoBarOffset(0);
    input.MouseMove(100, 100, 0);
    EXPECT_EQ(t.frontend.cursor, PlayFieldCursor::Normal);
    input.InfoBarWantsHand();
    EXPECT_EQ(t.frontend.cursor, PlayFieldCursor::Hand);
}

// ---------------------------------------------------------------- build mode

TEST_F(PlayFieldInputTest, AWideRoomDraggedOverFiveCellsIsPlacedEveryTwoColumns) {
    // With the view at column 4, cells {0, 5} to {0, 9} are all on screen.
    game.viewColumn = 4;
    Build(kSportsHall, 2, 0, 1000);
    const Pixel p = PixelOf({0, 5});
    input.MouseDown(p.x, p.y, MouseButton::Left);
    input.MouseMove(p.x, p.y, kLeft);
    EXPECT_EQ(t.frontend.cursor, PlayFieldCursor::Normal); // one cell: the preview shows the room
    const Pixel end = PixelOf({0, 9});
    input.MouseMove(end.x, end.y, kLeft);
    EXPECT_EQ(t.frontend.cursor, PlayFieldCursor::Build);
    input.MouseUp(end.x, end.y, MouseButton::Left);

    // Sites are numbered from 1: halls start at 5 and 7, and the one at 9 is refused.
    ASSERT_EQ(game.grid.SiteCount(), 2);
    EXPECT_EQ(game.grid.constructionSites[1].leftColumn, 5);
    EXPECT_EQ(game.grid.constructionSites[2].leftColumn, 7);
    EXPECT_EQ(Played("Error1.ogg"), 1); // a hall at column 9 would reach past the plot
    // The release clears the pressed and drag cells, but build mode stays on for the next room.
    EXPECT_EQ(game.build.pressedCell, kNoCell);
    EXPECT_EQ(game.build.dragCell, kNoCell);
    EXPECT_TRUE(game.build.buildFlag);
    EXPECT_EQ(t.frontend.cursor, PlayFieldCursor::Normal);
}

TEST_F(PlayFieldInputTest, ABuildDragOutOfTheFieldKeepsTheRoomsInStep) {
    input.Resize(1200, kHeight); // columns -1 to 8
    Build(kLounge, 2, -2, 100);
    // From column 6 to column -4, left of the field: the rooms start at -4, -2, 0 (refused), 2, 4, 6.
    Drag({-1, 6}, {-300, PixelOf({-1, 0}).y});
    // Collects the left columns of sites 1 to SiteCount in their order.
    std::vector<int> columns;
    for (int k = 1; k <= game.grid.SiteCount(); ++k)
        columns.push_back(game.grid.constructionSites[k].leftColumn);
    EXPECT_EQ(columns, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(Played("Error1.ogg"), 1);
}

TEST_F(PlayFieldInputTest, RightClickOnlyEndsBuildMode) {
    Build(kSingleRoom, 1, 1, 100);
    // Entering build mode starts the preview blinking; the right click must stop it and build
    // nothing.
    ASSERT_TRUE(t.frontend.previewBlinking);
    const PlayFieldReaction reaction = Click({3, 6}, MouseButton::Right);
    EXPECT_FALSE(game.build.buildFlag);
    EXPECT_FALSE(t.frontend.previewBlinking);
    EXPECT_FALSE(reaction.popUpBuildMenu);
    EXPECT_EQ(Played("Klick.wav"), 1);
    EXPECT_EQ(game.grid.SiteCount(), 0);
}

TEST_F(PlayFieldInputTest, ThePreviewShowsWhetherTheRoomFitsUnderTheMouse) {
    Build(kSingleRoom, 1, 1, 100);
    const Pixel fits = PixelOf({2, 2}); // a shell on a guest room
    input.MouseMove(fits.x, fits.y, 0);
    PlacementPreview preview = input.Preview();
    EXPECT_TRUE(preview.visible);
    EXPECT_EQ(preview.cell, (Cell{2, 2}));
    EXPECT_TRUE(preview.fits);
    EXPECT_EQ(preview.graphic, 17);
    EXPECT_EQ(game.build.currentCell, (Cell{2, 2}));

    const Pixel refused = PixelOf({1, 2}); // a guest room is there
    input.MouseMove(refused.x, refused.y, 0);
    EXPECT_FALSE(input.Preview().fits);

    // After 300 ms on the test clock, BlinkTimer gives the preview the PreviewOpacity of the tick
    // count.
    t.clock.Advance(300);
    input.BlinkTimer();
    EXPECT_DOUBLE_EQ(input.Preview().opacity, PreviewOpacity(t.clock.TickCount()));
    ExitBuildModes(game);
    EXPECT_FALSE(input.Preview().visible);
}

TEST(PreviewOpacityTest, BlinksUpAndDownEvery600Milliseconds) {
    // The period is 600 ms. The opacity rises from 0.1 by 0.05 every 30 ms to 0.6 at 300, then
    // falls back: 330 gives 0.55, 599 gives 0.6 − 9 · 0.05 = 0.15, and 600 starts again at 0.1.
    const std::pair<uint32_t, double> cases[] = {{0, 0.1},    {29, 0.1},   {30, 0.15}, {300, 0.6},
                                                 {330, 0.55}, {599, 0.15}, {600, 0.1}, {900, 0.6}};
    for (const auto& [tick, opacity] : cases)
        EXPECT_DOUBLE_EQ(PreviewOpacity(tick), opacity) << tick;
}

TEST_F(PlayFieldInputTest, TheBlinkTimerWithoutBuildModeStopsAndLeavesDemolishModeAlone) {
    EnterDemolishMode(game);
    t.frontend.previewBlinking = true;
    // Outside build mode, the timer stops the blinking and leaves demolish mode on.
    input.BlinkTimer();
    EXPECT_FALSE(t.frontend.previewBlinking);
    EXPECT_TRUE(game.build.demolishFlag);
}

// ---------------------------------------------------------------- demolish mode

TEST_F(PlayFieldInputTest, DemolishHighlightFollowsTheMouseInDemolishModeOnly) {
    EnterDemolishMode(game);
    // The highlight appears only once the mouse has moved over a cell.
    EXPECT_FALSE(input.Highlight().visible);
    const Pixel p = PixelOf({1, 3});
    input.MouseMove(p.x, p.y, 0);
    EXPECT_TRUE(input.Highlight().visible);
    EXPECT_EQ(input.Highlight().cell, (Cell{1, 3}));
    EXPECT_EQ(t.frontend.cursor, PlayFieldCursor::Demolish);
    // Leaving the mode hides the highlight; after entering it again, a move shows it on the same
    // cell.
    ExitBuildModes(game);
    EXPECT_FALSE(input.Highlight().visible);
    EnterDemolishMode(game);
    input.MouseMove(p.x, p.y, 0);
    EXPECT_EQ(input.Highlight().cell, (Cell{1, 3}));
}

TEST_F(PlayFieldInputTest, ADemolishDragLeftOfThePlotNeverReachesColumnOne) {
    // The lounge at floor −1, column 1 must survive both the drag and the click on column 0, with
    // no money spent and demolish mode still on.
    t.Fill(kLounge, -1, -1, 1, 1);
    EnterDemolishMode(game);
    // Columns 0 to -3 on floor -1: only cells left of the plot.
    Drag({-1, 0}, {-300, PixelOf({-1, 0}).y});
    EXPECT_EQ(game.grid.roomGrid(-1, 1), kLounge);
    Click({-1, 0});
    EXPECT_EQ(game.grid.roomGrid(-1, 1), kLounge);
    EXPECT_EQ(game.state.money, 20000);
    EXPECT_EQ(Played("Error1.ogg"), 2);
    EXPECT_TRUE(game.build.demolishFlag);
}

TEST_F(PlayFieldInputTest, ADemolishDragBelowTheFieldStopsAtTheLowestFloor) {
    t.Fill(kLounge, -2, -2, 3, 3);
    EnterDemolishMode(game);
    // A drag far below the field clamps to floor −2, and the lounge on floor −2 of column 3 is
    // demolished for 50.
    Drag({-1, 3}, {PixelOf({-1, 3}).x, kHeight + 2000});
    EXPECT_EQ(game.grid.roomGrid(-2, 3), kEmptyRoom);
    EXPECT_EQ(game.state.money, 20000 - 50);
    EXPECT_EQ(Played("Error1.ogg"), 1); // the untouched ground of floor -1; floor -2 is tried once
}

// ---------------------------------------------------------------- blocked game

TEST_F(PlayFieldInputTest, NothingHappensWhileTheInspectionRuns) {
    Build(kSingleRoom, 1, 1, 100);
    StartInspection();
    // The sound count is taken after entering build mode, so any sound from the blocked input
    // shows up as a change.
    const size_t sounds = t.sound.played.size();
    // At other times a right click ends build mode; during the inspection the mode stays on.
    Click({2, 2}, MouseButton::Right);
    EXPECT_TRUE(game.build.buildFlag);
    Drag({2, 2}, PixelOf({2, 4}));
    EXPECT_EQ(game.grid.SiteCount(), 0);
    EXPECT_EQ(t.sound.played.size(), sounds);
}

TEST(PlayFieldInputBlockedTest, WithoutAHotelClicksDoNothing) {
    velmora::testing::TestGame t;
    t.game.grid.roomGrid(0, 2) = kEntrance;
    // No fixture runs for this TEST: no hotel is founded, and only an entrance is placed.
    PlayFieldInput input(t.game);
    input.Resize(kWidth, kHeight);
    // x = 3 · 120 + 10 = 370 and y = 415 − 80 − 10 = 325.
    const int x = 3 * kCellWidth + 10, y = kHeight - 2 * kCellHeight - 10; // floor 0, column 2
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right}) {
        const PlayFieldReaction reaction = input.MouseDown(x, y, button);
        EXPECT_FALSE(reaction.roomInfo || reaction.roomInfoClosed || reaction.popUpBuildMenu);
        input.MouseUp(x, y, button);
    }
    EXPECT_TRUE(t.sound.played.empty());
    EXPECT_TRUE(t.game.infoSubject.empty());
}

TEST_F(PlayFieldInputTest, NothingHappensWhileShuttingDown) {
    game.session.shutdownInProgress = true;
    EXPECT_FALSE(Click({1, 2}).roomInfo.has_value());
    EXPECT_TRUE(t.sound.played.empty());
}

// ---------------------------------------------------------------- wheel, keys and scroll bars

TEST_F(PlayFieldInputTest, TheWheelScrollsWholeNotchesWithinTheRange) {
    struct Case {
        int16_t amount;
        int start;
        int delta;
        int expected;
    };
    // A notch is 120, and each whole notch moves mouseRotationAmount floors. For example, amount 2
    // with delta −240 from 5 gives 5 − 4 = 1, while ±119 is under a notch and moves nothing.
    // Results clamp to −2..91, and the extreme amounts and deltas must not overflow.
    const Case cases[] = {
        {2, 0, 120, 2},          {2, 5, -240, 1},          {2, 5, 119, 5},
        {2, 5, -119, 5},         {2, 90, 1200, 91},        {2, 0, -360, -2},
        {32767, 0, INT_MAX, 91}, {32767, 50, INT_MIN, -2}, {-32768, 0, INT_MIN, 91},
    };
    for (const Case& c : cases) {
        game.settings.mouseRotationAmount = c.amount;
        game.viewFloor = static_cast<int16_t>(c.start);
        input.Wheel(c.delta);
        EXPECT_EQ(game.viewFloor, c.expected) << c.amount << " " << c.start << " " << c.delta;
        EXPECT_EQ(game.viewColumn, -1);
    }
}

TEST_F(PlayFieldInputTest, ViewKeysMoveTheViewWithinTheRange) {
    struct Case {
        FieldKey key;
        int start;
        int expected;
    };
    // PageUp and PageDown move nine floors, one less than the ten visible; Home goes to the top,
    // 91, and End to the bottom, −2.
    const Case cases[] = {
        {FieldKey::PageUp, -2, 7},     {FieldKey::PageUp, 90, 91},       {FieldKey::PageDown, 50, 41},
        {FieldKey::PageDown, 3, -2},   {FieldKey::Home, -2, 91},         {FieldKey::End, 91, -2},
        {FieldKey::PageUp, 32767, 91}, {FieldKey::PageDown, -32768, -2},
    };
    for (const Case& c : cases) {
        game.viewFloor = static_cast<int16_t>(c.start);
        input.KeyDown(c.key);
        EXPECT_EQ(game.viewFloor, c.expected) << static_cast<int>(c.key) << " from " << c.start;
    }
}

TEST_F(PlayFieldInputTest, ScrollBarValuesAreKeptWithinTheRanges) {
    const struct {
        int column, floor, expectedColumn, expectedFloor;
    } cases[] = {{10, 20, 10, 20}, {500, 500, 96, 91}, {-32768, -32768, -1, -2}, {INT_MAX, INT_MIN, 96, -2}};
    for (const auto& c : cases) {
        // Reset on each pass, so the -1 that every call sets is seen afresh.
        game.state.suppressCatchUp = 0;
        const int rendered = t.frontend.scenesRendered;
        // Each call clamps to columns −1..96 and floors −2..91, sets suppressCatchUp to −1 and
        // renders the scene exactly once.
        input.ScrollBarsChanged(c.column, c.floor);
        EXPECT_EQ(game.viewColumn, c.expectedColumn);
        EXPECT_EQ(game.viewFloor, c.expectedFloor);
        EXPECT_EQ(game.state.suppressCatchUp, -1);
        EXPECT_EQ(t.frontend.scenesRendered, rendered + 1);
    }
}

TEST_F(PlayFieldInputTest, AResizeKeepsTheViewWithinTheNewRanges) {
    game.viewFloor = 95;
    game.viewColumn = 50;
    // 91 is 101 minus 10 floors; with 60 columns, the column maximum is 101 − 60 = 41.
    ClampSceneView(game, kWidth, kHeight);
    EXPECT_EQ(game.viewFloor, 91);
    EXPECT_EQ(game.viewColumn, 50);
    ClampSceneView(game, 120 * 60, kHeight);
    EXPECT_EQ(game.viewColumn, 41);
}

TEST_F(PlayFieldInputTest, AFieldLargerThanTheGridShowsItFromTheBottomLeft) {
    // With more cells than the grid, the range collapses to its minimum, so Home and the scroll
    // bars all give floor −2 and column −1.
    input.Resize(20000, 8000);
    input.KeyDown(FieldKey::Home);
    EXPECT_EQ(game.viewFloor, -2);
    input.ScrollBarsChanged(50, 50);
    EXPECT_EQ(game.viewColumn, -1);
    EXPECT_EQ(game.viewFloor, -2);
}

TEST_F(PlayFieldInputTest, ArrowKeysKeepTheBuildCursorOnTheScreen) {
    Build(kSingleRoom, 1, -2, 100);
    const Pixel start = PixelOf({0, 2});
    input.MouseMove(start.x, start.y, 0);
    ASSERT_EQ(game.build.currentCell, (Cell{0, 2}));
    // A long walk that reaches every edge of the grid.
    const FieldKey keys[] = {FieldKey::Left, FieldKey::Right, FieldKey::Up, FieldKey::Down};
    // Fixed-seed linear congruential steps make the walk the same on every run.
    uint32_t seed = 12345;
    for (int n = 0; n < 4000; ++n) {
        seed = seed * 1103515245u + 12345u;
        // The preferred direction changes every 500 steps, and the test of (seed >> 16) % 3 makes
        // about one key in three random instead.
        const int bias = n / 500 % 4; // walk for a while towards one side
        const FieldKey key = keys[(seed >> 16) % 3 == 0 ? (seed >> 20) % 4 : bias];
        input.KeyDown(key);
        const Cell cell = game.build.currentCell;
        // The cursor must stay within columns 1..100 and floors −2..100 and inside the 5 by 10
        // cells on screen, and the hover cell must follow it.
        ASSERT_GE(cell.column, 1);
        ASSERT_LE(cell.column, 100);
        ASSERT_GE(cell.floor, -2);
        ASSERT_LE(cell.floor, 100);
        ASSERT_GE(cell.column, game.viewColumn) << n;
        ASSERT_LT(cell.column, game.viewColumn + 5) << n;
        ASSERT_GE(cell.floor, game.viewFloor) << n;
        ASSERT_LT(cell.floor, game.viewFloor + 10) << n;
        ASSERT_EQ(input.HoverCell(), cell) << n;
    }
}

TEST_F(PlayFieldInputTest, ArrowsScrollAsSoonAsTheCursorWouldLeaveTheScreen) {
    Build(kSingleRoom, 1, -2, 100);
    struct Case {
        int viewFloor, viewColumn;
        Cell from;
        FieldKey key;
        Cell to;
        int expectedFloor, expectedColumn;
    };
    // The view scrolls just enough to keep the cursor on screen. Moving up from floor 9 to 10
    // moves the view to 10, and moving down to 19 moves it to 19 − 9 = 10. Moving right to 15
    // moves it to 15, and moving left to 9 moves it to 9 − 4 = 5.
    const Case cases[] = {
        {0, 10, {9, 12}, FieldKey::Up, {10, 12}, 10, 10},     // lands in the bottom row
        {20, 10, {20, 12}, FieldKey::Down, {19, 12}, 10, 10}, // lands in the top row
        {0, 10, {5, 14}, FieldKey::Right, {5, 15}, 0, 15},    {0, 10, {5, 10}, FieldKey::Left, {5, 9}, 0, 5},
        {0, 10, {5, 12}, FieldKey::Up, {6, 12}, 0, 10},       // still on the screen
        {-2, 10, {-2, 12}, FieldKey::Down, {-2, 12}, -2, 10}, // the lowest floor
        {0, -1, {5, 1}, FieldKey::Left, {5, 1}, 0, -1},       // column 1 is the last
    };
    for (const Case& c : cases) {
        game.viewFloor = static_cast<int16_t>(c.viewFloor);
        game.viewColumn = static_cast<int16_t>(c.viewColumn);
        game.build.currentCell = c.from;
        input.KeyDown(c.key);
        EXPECT_EQ(game.build.currentCell, c.to);
        EXPECT_EQ(game.viewFloor, c.expectedFloor);
        EXPECT_EQ(game.viewColumn, c.expectedColumn);
    }
}

TEST_F(PlayFieldInputTest, TheMovementAfterAnArrowKeyIsIgnored) {
    Build(kSingleRoom, 1, -2, 100);
    const Pixel start = PixelOf({0, 2});
    input.MouseMove(start.x, start.y, 0);
    // The first mouse move after the key leaves the hover cell at the key's cell {0, 3}; the
    // second move to the same pixel is taken.
    input.KeyDown(FieldKey::Right);
    const Pixel elsewhere = PixelOf({4, 1});
    input.MouseMove(elsewhere.x, elsewhere.y, 0);
    EXPECT_EQ(input.HoverCell(), (Cell{0, 3}));
    input.MouseMove(elsewhere.x, elsewhere.y, 0);
    EXPECT_EQ(input.HoverCell(), (Cell{4, 1}));
}

TEST_F(PlayFieldInputTest, EnterBuildsAtTheCursorAndArrowsDoNothingOutsideBuildMode) {
    // Outside build mode, an arrow key leaves currentCell unchanged.
    game.build.currentCell = {0, 2};
    input.KeyDown(FieldKey::Right);
    EXPECT_EQ(game.build.currentCell, (Cell{0, 2}));
    Build(kSingleRoom, 1, -2, 100);
    game.build.currentCell = {-1, 6};
    // Left moves {−1, 6} to {−1, 5}, and Enter builds there: site 1 at column 5 with top floor −1.
    input.KeyDown(FieldKey::Left);
    input.KeyDown(FieldKey::Enter);
    ASSERT_EQ(game.grid.SiteCount(), 1);
    EXPECT_EQ(game.grid.constructionSites[1].leftColumn, 5);
    EXPECT_EQ(game.grid.constructionSites[1].topFloor, -1);
}

} // namespace
} // namespace velmora
