// The room information panel in the info bar: wrapping, height and place, what it draws, the lock box and
// its click on whole rooms.
#include "graphics/room_info_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/message_style.h"
#include "core/game.h"
#include "hotel/room_locks.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using velmora::testing::TestGame;

// Every character measures ten pixels, so a width in the cases below is ten times the characters
// it holds: a maxWidth of 50 fits five.
constexpr int kCharWidth = 10;

// Ten pixels per character; a text cut inside a character would be measured wrongly, so that fails.
int CharacterWidth(const std::string& text, bool) {
    // Counts characters rather than bytes by skipping UTF-8 continuation bytes (10xxxxxx): "Größe"
    // is seven bytes, five characters, 50 pixels. The second parameter is ignored, so bold and
    // plain text measure the same.
    int characters = 0;
    for (unsigned char c : text)
        characters += (c & 0xC0) != 0x80;
    // A text ending in a lead byte (0xC0 and up) means the wrapper cut a multi-byte character in
    // two, which fails the calling test.
    if (!text.empty()) {
        const unsigned char last = static_cast<unsigned char>(text.back());
        EXPECT_FALSE(last >= 0xC0) << "measured half a character: " << text;
    }
    return characters * kCharWidth;
}

// At 50 pixels, "abc def" would measure 70, so it breaks at the blank. A word wider than the line
// ("abcdefghij", 100) stays whole on a line of its own. "\r\n" forces a break, two in a row leave
// an empty line, and empty text still gives one empty line. The German case also runs the
// half-character check.
TEST(WrapText, BreaksAtTheLastBlankBeforeTheWidth) {
    struct Case {
        const char* text;
        int maxWidth;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", 50, {""}},
        {"abcde", 50, {"abcde"}},
        {"abc def", 50, {"abc", "def"}},
        {"abcd efgh ij", 50, {"abcd", "efgh", "ij"}},
        {"ab abcdefghij cd", 50, {"ab", "abcdefghij", "cd"}},
        {"abcdefghij xy", 50, {"abcdefghij", "xy"}},
        {"abcdefghijkl", 50, {"abcdefghijkl"}},
        {"ab\r\ncd", 50, {"ab", "cd"}},
        {"abc def\r\nxy", 50, {"abc", "def", "xy"}},
        {"ab\r\n\r\ncd", 50, {"ab", "", "cd"}},
        {"Größe über alles", 50, {"Größe", "über", "alles"}},
        {"one two three", 1000, {"one two three"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapText(c.text, c.maxWidth, CharacterWidth), c.lines) << c.text;
}

// Only lines that contain a blank must fit the panel's real text width; a line holding one long
// word is the single allowed overflow.
TEST(WrapText, EveryLineFitsUnlessItIsOneWord) {
    const std::string text =
        "Gesundheitsbewusste Gäste können sich hier austoben, Gewichte stemmen, Fußball spielen und vieles mehr.";
    for (const std::string& line : WrapText(text, kRoomInfoTextWidth, CharacterWidth)) {
        if (line.find(' ') != std::string::npos) {
            EXPECT_LE(CharacterWidth(line, false), kRoomInfoTextWidth) << line;
        }
    }
}

// The title "Kiosk" and picture 5 are what the drawing tests below search the items for.
RoomInfoPanel PanelWithBody(const std::string& description, bool lockable) {
    RoomInfoPanel panel;
    panel.title = "Kiosk";
    panel.description = description;
    panel.lockable = lockable;
    panel.picture = 5;
    return panel;
}

// Expected height is (lines + 1) × line height + 57, plus 18 for the lock box. For example, three
// lockable lines at 13 pixels give 4 × 13 + 57 + 18 = 127. The third body is 33 characters (330
// pixels), which must wrap into two lines.
TEST(LayoutRoomInfo, HeightGrowsWithTheLinesAndTheLockBox) {
    const TextMetrics metrics{CharacterWidth, 13};
    struct Case {
        std::string body;
        bool lockable;
        int lines;
    };
    const Case cases[] = {
        {"kurz", false, 1},
        {"kurz", true, 1},
        {std::string(16, 'a') + " " + std::string(16, 'b'), false, 2},
        {"eins" + kLineBreak + "zwei" + kLineBreak + "drei", true, 3},
    };
    for (const Case& c : cases) {
        const RoomInfoLayout layout = LayoutRoomInfo(PanelWithBody(c.body, c.lockable), false, metrics);
        ASSERT_EQ(static_cast<int>(layout.lines.size()), c.lines) << c.body;
        // The body and the title as one block, the picture above, the lock box below.
        EXPECT_EQ(layout.height, (c.lines + 1) * 13 + 57 + (c.lockable ? 18 : 0)) << c.body;
    }
}

// Showing the small map pushes the panel down by 92 pixels, from 250 to 342.
TEST(LayoutRoomInfo, PanelSitsBelowTheSmallMapWhileItIsShown) {
    const TextMetrics metrics{CharacterWidth, 13};
    EXPECT_EQ(LayoutRoomInfo(PanelWithBody("x", true), true, metrics).top, 342);
    EXPECT_EQ(LayoutRoomInfo(PanelWithBody("x", true), false, metrics).top, 250);
}

// Returns the first text item whose text matches exactly, or nullptr so a test can assert on
// absence.
const OverlayItem* FindText(const std::vector<OverlayItem>& items, const std::string& text) {
    const auto it = std::find_if(items.begin(), items.end(), [&](const OverlayItem& item) {
        return item.kind == OverlayItem::Kind::Text && item.text == text;
    });
    return it == items.end() ? nullptr : &*it;
}

// At 10 pixels a character, "eins zwei drei" (140 pixels) fits on one line but adding " vier"
// (190) does not, so the body takes two lines.
TEST(RoomInfoItems, TitleBodyPictureAndLockBoxFollowTheBar) {
    const RoomInfoLayout layout =
        LayoutRoomInfo(PanelWithBody("eins zwei drei vier", true), false, {CharacterWidth, 12});
    ASSERT_EQ(layout.lines, (std::vector<std::string>{"eins zwei drei", "vier"}));
    // The offset slides the whole panel with the info bar, so every x moves by it (x0 is 10 or
    // −70) while each y stays the same.
    for (int offset : {0, -80}) {
        const int x0 = offset + 10;
        const auto items = RoomInfoItems(layout, offset, false);
        const OverlayItem* title = FindText(items, "Kiosk");
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->bold);
        EXPECT_EQ(title->x, x0);
        // Title at 60 below the top; the second body line sits at 250 + 62 + 24 = 336, two
        // 12-pixel lines further down.
        EXPECT_EQ(title->y, 250 + 60);
        const OverlayItem* second = FindText(items, layout.lines[1]);
        ASSERT_NE(second, nullptr);
        EXPECT_FALSE(second->bold);
        EXPECT_EQ(second->y, 250 + 62 + 2 * 12);
        const auto picture = std::find_if(items.begin(), items.end(), [](const OverlayItem& item) {
            return item.kind == OverlayItem::Kind::RoomPicture;
        });
        ASSERT_NE(picture, items.end());
        EXPECT_EQ(picture->roomPicture, 5);
        EXPECT_EQ(picture->x, x0 + 23);
        const OverlayItem* lockText = FindText(items, "Raum ist gesperrt");
        ASSERT_NE(lockText, nullptr);
        EXPECT_EQ(lockText->x, x0 + 17);
        EXPECT_EQ(lockText->y, layout.Bottom() - 8);
    }
}

// BackgroundInfo serves as the "no check box drawn" answer, because it is never one of the two
// check textures looked for.
BarTexture LockBoxTexture(const std::vector<OverlayItem>& items) {
    for (const OverlayItem& item : items)
        if (item.kind == OverlayItem::Kind::Picture &&
            (item.texture == BarTexture::Check1 || item.texture == BarTexture::Check2))
            return item.texture;
    return BarTexture::BackgroundInfo;
}

// The third argument of RoomInfoItems picks the box picture: false draws Check1 and true draws
// Check2. A panel that is not lockable draws neither texture and no "Raum ist gesperrt" label.
TEST(RoomInfoItems, LockBoxShowsTheLockAndOnlyForLockableRooms) {
    const TextMetrics metrics{CharacterWidth, 12};
    const RoomInfoLayout lockable = LayoutRoomInfo(PanelWithBody("x", true), true, metrics);
    EXPECT_EQ(LockBoxTexture(RoomInfoItems(lockable, 0, false)), BarTexture::Check1);
    EXPECT_EQ(LockBoxTexture(RoomInfoItems(lockable, 0, true)), BarTexture::Check2);
    const RoomInfoLayout open = LayoutRoomInfo(PanelWithBody("x", false), true, metrics);
    EXPECT_EQ(LockBoxTexture(RoomInfoItems(open, 0, false)), BarTexture::BackgroundInfo);
    EXPECT_EQ(FindText(RoomInfoItems(open, 0, false), "Raum ist gesperrt"), nullptr);
}

// Regions exclude their edges. LockRegion spans x 9..110 and y b−22..b−4, so (10, b−21) is inside,
// while x = 9 on the left edge and y = b−4 on the bottom edge are not. The panel's top edge at y
// 250 is likewise outside.
TEST(RoomInfoLayout, HitRegionsAreOpenAtTheirEdges) {
    const RoomInfoLayout layout = LayoutRoomInfo(PanelWithBody("x", true), false, {CharacterWidth, 12});
    const int b = layout.Bottom();
    EXPECT_EQ(layout.LockRegion(), (OpenRegion{9, b - 22, 110, b - 4}));
    EXPECT_EQ(layout.PanelRegion(), (OpenRegion{9, 250, 177, b}));
    EXPECT_TRUE(layout.LockRegion().Contains(10, b - 21));
    EXPECT_FALSE(layout.LockRegion().Contains(9, b - 10));
    EXPECT_FALSE(layout.LockRegion().Contains(50, b - 4));
    EXPECT_FALSE(layout.PanelRegion().Contains(50, 250));
}

// Wraps a TestGame for the lock tests. LockedCells counts every nonzero cell in the whole lock
// grid, so a toggle that touched any cell outside the room would change the count.
class LockBoxTest : public ::testing::Test {
protected:
    int LockedCells() const {
        return static_cast<int>(std::count_if(t.game.grid.lockedGrid.Cells().begin(),
                                              t.game.grid.lockedGrid.Cells().end(),
                                              [](int16_t lock) { return lock != 0; }));
    }
    TestGame t;
};

// The cinema covers floors 4–5, columns 10–11. One toggle from a single cell must lock all four
// cells and nothing else (count 4), and a second toggle must clear them all (count 0).
TEST_F(LockBoxTest, TogglesAWholeCinemaFromAnyOfItsCells) {
    t.Fill(kCinema, 4, 5, 10, 11);
    const RoomInfoPanel panel = ShowRoomInfo(t.game, 4, 11); // the bottom-right cell
    ASSERT_TRUE(panel.lockable);
    ToggleRoomLock(t.game, panel);
    for (int floor : {4, 5})
        for (int column : {10, 11})
            EXPECT_EQ(t.game.grid.lockedGrid(floor, column), kLock) << floor << "," << column;
    EXPECT_EQ(LockedCells(), 4);
    EXPECT_TRUE(RoomLocked(t.game, panel));
    ToggleRoomLock(t.game, panel);
    EXPECT_EQ(LockedCells(), 0);
    EXPECT_FALSE(RoomLocked(t.game, panel));
}

// The sports hall is two cells wide on floor 3; the single room directly beside it at column 22
// must stay kUnlock.
TEST_F(LockBoxTest, TogglesASportsHallAndLeavesItsNeighboursAlone) {
    t.Fill(kSportsHall, 3, 3, 20, 21);
    t.Fill(kSingleRoom, 3, 3, 22, 22);
    ToggleRoomLock(t.game, ShowRoomInfo(t.game, 3, 21));
    EXPECT_EQ(t.game.grid.lockedGrid(3, 20), kLock);
    EXPECT_EQ(t.game.grid.lockedGrid(3, 21), kLock);
    EXPECT_EQ(t.game.grid.lockedGrid(3, 22), kUnlock);
}

// A lock value of 1 is neither kLock nor kUnlock, yet the toggle treats it as locked and writes
// kUnlock.
TEST_F(LockBoxTest, AnOddLockValueCountsAsLockedAndOpensCleanly) {
    t.Fill(kSingleRoom, 1, 1, 5, 5);
    t.game.grid.lockedGrid(1, 5) = 1; // what an old savegame may carry
    ToggleRoomLock(t.game, ShowRoomInfo(t.game, 1, 5));
    EXPECT_EQ(t.game.grid.lockedGrid(1, 5), kUnlock);
}

// The entrance panel has no lock box, so toggling it must leave the whole lock grid at zero.
TEST_F(LockBoxTest, PanelsWithoutLockBoxLockNothing) {
    t.Fill(kEntrance, 0, 0, 3, 3);
    const RoomInfoPanel entrance = ShowRoomInfo(t.game, 0, 3);
    ASSERT_FALSE(entrance.lockable);
    ToggleRoomLock(t.game, entrance);
    EXPECT_EQ(LockedCells(), 0);
}

// The sign's last body line must begin with "+ $ ". Its height has no 18-pixel lock part: (lines +
// 1) × 12 + 57.
TEST_F(LockBoxTest, TheSignHasNoLockBoxAndItsPayoutLineStandsAlone) {
    t.Found();
    const RoomInfoPanel sign = ShowRoomInfo(t.game, 0, 101);
    const RoomInfoLayout layout = LayoutRoomInfo(sign, true, {CharacterWidth, 12});
    EXPECT_FALSE(sign.lockable);
    ASSERT_FALSE(layout.lines.empty());
    EXPECT_EQ(layout.lines.back().rfind("+ $ ", 0), 0u) << layout.lines.back();
    EXPECT_EQ(layout.height, static_cast<int>(layout.lines.size() + 1) * 12 + 57);
    EXPECT_EQ(FindText(RoomInfoItems(layout, 0, false), "Raum ist gesperrt"), nullptr);
}

// Fixes the view at column −1, floor −2. BoxAt finds a green box (green channel 0.5) by its pixel
// corner: x = (column + 1) × 120 and y = 600 + (−2 − floor) × 40 − 40, so floor 0, column 11 is at
// (1440, 480).
class SelectionTest : public LockBoxTest {
protected:
    SelectionTest() {
        t.game.viewColumn = -1;
        t.game.viewFloor = -2;
    }
    static constexpr int kField = 600;
    // The green box over a cell, if there is one.
    const OverlayItem* BoxAt(const std::vector<OverlayItem>& items, int floor, int column) const {
        const double x = (column - t.game.viewColumn) * 120.0;
        const double y = kField + (t.game.viewFloor - floor) * 40.0 - 40;
        for (const OverlayItem& item : items)
            if (item.colour.g == 0.5 && item.x == x && item.y == y) return &item;
        return nullptr;
    }
};

// Expected item count: 4 floors × 7 columns = 28 cells, minus the kiosk's own cell, plus the white
// room box, which comes last. That box sits at x 11 × 120 = 1320 and y 600 − 3 × 40 = 480. The
// green alpha falls from 0.45 next to the room to 0.2 at three cells away, and floor −1 gets no
// box.
TEST_F(SelectionTest, RadiusFadesOutwardsAroundTheShownRoom) {
    t.Fill(kKiosk, 0, 0, 10, 10); // radius 3
    const RoomInfoPanel kiosk = ShowRoomInfo(t.game, 0, 10);
    const auto items = SelectionItems(t.game, kiosk, kField);
    // Floors 0 to 3 (nothing below the ground), columns 7 to 13, without the kiosk itself; then the kiosk.
    ASSERT_EQ(items.size(), 4u * 7u - 1u + 1u);
    const OverlayItem& room = items.back();
    EXPECT_EQ(room.x, 11 * 120);
    EXPECT_EQ(room.y, kField + (-2 - 0 - 1) * 40);
    EXPECT_EQ(room.x2 - room.x, 120);
    EXPECT_EQ(room.y2 - room.y, 40);
    EXPECT_EQ(room.colour, (Rgba{1, 1, 1, 0.3}));
    ASSERT_NE(BoxAt(items, 0, 11), nullptr);
    EXPECT_DOUBLE_EQ(BoxAt(items, 0, 11)->colour.a, 0.45);
    ASSERT_NE(BoxAt(items, 3, 13), nullptr);
    EXPECT_DOUBLE_EQ(BoxAt(items, 3, 13)->colour.a, 0.2);
    EXPECT_EQ(BoxAt(items, -1, 10), nullptr);
}

// Only cells a guest room could use turn green: an existing guest room, or a site whose record
// will become one. A casino, a site turning into a lounge, and column 1 above the ground stay
// uncoloured, while column 1 on floor 0 is boxed.
TEST_F(SelectionTest, OnlyCellsAGuestRoomCouldUseAreGreen) {
    t.Fill(kKiosk, 2, 2, 3, 3);
    t.Fill(kCasino, 2, 2, 4, 4);
    t.Fill(kDoubleRoom, 3, 3, 3, 3);
    t.game.grid.roomGrid(2, 2) = kConstructionSite;
    t.game.grid.siteGrid(2, 2) = 1;
    t.game.grid.constructionSites.push_back({.roomCode = kLounge});
    t.game.grid.roomGrid(1, 3) = kConstructionSite;
    t.game.grid.siteGrid(1, 3) = 2;
    t.game.grid.constructionSites.push_back({.roomCode = kSingleRoom});
    const auto items = SelectionItems(t.game, ShowRoomInfo(t.game, 2, 3), kField);
    EXPECT_EQ(BoxAt(items, 2, 4), nullptr); // a casino
    EXPECT_NE(BoxAt(items, 3, 3), nullptr); // a guest room
    EXPECT_EQ(BoxAt(items, 2, 2), nullptr); // a site that becomes a lounge
    EXPECT_NE(BoxAt(items, 1, 3), nullptr); // a site that becomes a guest room
    EXPECT_EQ(BoxAt(items, 2, 1), nullptr); // column 1 above the ground: the sign's
    EXPECT_NE(BoxAt(items, 0, 1), nullptr);
}

// A single room has no radius, so its only item is its own box. The cinema's box starts at its
// left column 10 ((10 + 1) × 120 = 1320) and spans two cells: 240 × 80. Once the info panel is
// closed, the same panel yields no items at all.
TEST_F(SelectionTest, ACinemaIsBoxedWholeAndNothingShowsWithoutASubject) {
    t.Fill(kSingleRoom, 2, 2, 30, 30);
    const RoomInfoPanel room = ShowRoomInfo(t.game, 2, 30);
    EXPECT_EQ(SelectionItems(t.game, room, kField).size(), 1u); // guest rooms have no radius
    t.Fill(kCinema, 4, 5, 10, 11);
    const RoomInfoPanel cinema = ShowRoomInfo(t.game, 4, 11);
    const OverlayItem box = SelectionItems(t.game, cinema, kField).back();
    EXPECT_EQ(box.x, 11 * 120);
    EXPECT_EQ(box.x2 - box.x, 240);
    EXPECT_EQ(box.y2 - box.y, 80);
    CloseRoomInfo(t.game);
    EXPECT_TRUE(SelectionItems(t.game, cinema, kField).empty());
}

// Clicked at its bottom-right cell, the site's box still comes from its record: left column 20
// gives x 21 × 120 = 2520, and top floor 6 gives y 600 − 9 × 40 = 240.
TEST_F(SelectionTest, ASiteIsBoxedFromItsRecordWhereverItWasClicked) {
    t.game.grid.constructionSites.push_back({.roomCode = kCinema,
                                             .minutesLeft = 100,
                                             .minutesTotal = 200,
                                             .width = 2,
                                             .height = 2,
                                             .topFloor = 6,
                                             .leftColumn = 20});
    for (int f : {5, 6})
        for (int c : {20, 21}) {
            t.game.grid.roomGrid(f, c) = kConstructionSite;
            t.game.grid.siteGrid(f, c) = 1;
        }
    const RoomInfoPanel site = ShowRoomInfo(t.game, 5, 21);
    const OverlayItem box = SelectionItems(t.game, site, kField).back();
    EXPECT_EQ(box.x, 21 * 120);
    EXPECT_EQ(box.y, kField + (-2 - 6 - 1) * 40);
    EXPECT_EQ(box.x2 - box.x, 240);
}

} // namespace
} // namespace velmora
