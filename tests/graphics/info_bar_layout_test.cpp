// What the info bar draws: the money right-aligned and coloured by its sign, the clock hands for any time
// the console can set, stars, mishaps, the small map or its button, hover looks and the slid-out bar.
#include "graphics/info_bar_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/game.h"
#include "core/init_tables.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using velmora::testing::TestGame;

// The field size passed to LayoutInfoBar; several expected positions derive from it.
constexpr int kFieldWidth = 800;
constexpr int kFieldHeight = 600;

// Seven pixels per character, twice as many bold: a layout that measured in the wrong weight shows it.
int FakeWidth(const std::string& text, bool bold) {
    return static_cast<int>(text.size()) * (bold ? 14 : 7);
}

class InfoBarLayoutTest : public ::testing::Test {
protected:
    InfoBarLayoutTest() {
        // The hand tables are filled before founding, since the clock tests read them directly.
        InitTables(t.game);
        t.Found();
    }
    std::vector<OverlayItem> Layout() const {
        return LayoutInfoBar(t.game, bar, {kFieldWidth, kFieldHeight}, FakeWidth);
    }
    // The layout is stored in the mutable items member, so the returned pointers stay valid until
    // the next helper call replaces it.
    std::vector<const OverlayItem*> Pictures(std::initializer_list<BarTexture> textures) const {
        items = Layout();
        std::vector<const OverlayItem*> found;
        for (const OverlayItem& item : items)
            if (item.kind == OverlayItem::Kind::Picture &&
                std::find(textures.begin(), textures.end(), item.texture) != textures.end())
                found.push_back(&item);
        return found;
    }
    // Matches on a prefix: rfind from position 0 finds the prefix only at the very start of the
    // text.
    const OverlayItem* TextStarting(const std::string& prefix) const {
        items = Layout();
        for (const OverlayItem& item : items)
            if (item.kind == OverlayItem::Kind::Text && item.text.rfind(prefix, 0) == 0) return &item;
        return nullptr;
    }
    std::vector<OverlayItem> Lines() const {
        std::vector<OverlayItem> lines;
        for (const OverlayItem& item : Layout())
            if (item.kind == OverlayItem::Kind::Line) lines.push_back(item);
        return lines;
    }

    TestGame t;
    InfoBarState bar;
    mutable std::vector<OverlayItem> items;
};

TEST_F(InfoBarLayoutTest, MoneyEndsAtTheSameRightEdgeForEveryAmount) {
    // The hidden offset moves everything sideways, so the money's right edge is checked at offset
    // + 160 for both a shown bar and one 57 pixels out.
    for (int offset : {0, -57}) {
        t.game.settings.infobarHidden = static_cast<int16_t>(offset);
        for (double money : {0.0, 7.0, 1234.0, -98765.0, 1234567890.0, kNoGameMoney}) {
            t.game.state.money = money;
            const OverlayItem* text = TextStarting("$ ");
            ASSERT_NE(text, nullptr) << money;
            // FakeWidth measures regular weight here, so a layout that measured the money as bold
            // would miss the edge.
            EXPECT_EQ(text->x + FakeWidth(text->text, false), offset + 160) << text->text;
            EXPECT_EQ(text->y, 130);
        }
    }
}

TEST_F(InfoBarLayoutTest, MoneyIsRedBelowOneDollarAndZeroWithoutAGame) {
    const Rgba red{1, 0, 0, 1}, black{0, 0, 0, 1};
    struct Case {
        double money;
        const char* text;
        Rgba colour;
    };
    // Amounts under one dollar are red, even 0.5, which shows as "$ 0". Thousands are separated by
    // dots, and kNoGameMoney shows as "$ 0".
    const Case cases[] = {
        {1, "$ 1", black},
        {0.5, "$ 0", red},
        {0, "$ 0", red},
        {-5, "$ -5", red},
        {1234567, "$ 1.234.567", black},
        {kNoGameMoney, "$ 0", red},
    };
    for (const Case& c : cases) {
        t.game.state.money = c.money;
        const OverlayItem* text = TextStarting("$ ");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, c.text) << c.money;
        EXPECT_EQ(text->colour, c.colour) << c.money;
    }
}

TEST_F(InfoBarLayoutTest, ClockHandsComeFromTheTablesAroundTheCentre) {
    struct Case {
        int hour, minute, hourIndex, minuteIndex;
    };
    // The hour index is hour × 30 + minute / 2 and the minute index is minute / 2. So 9:04 gives
    // 272 and 2, 23:58 gives 719 and 29, and 20:30 gives 615 and 15.
    const Case cases[] = {{9, 4, 272, 2}, {0, 0, 0, 0}, {12, 0, 360, 0}, {23, 58, 719, 29}, {20, 30, 615, 15}};
    for (const Case& c : cases) {
        t.SetTime(c.hour, c.minute);
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), 2u);
        const HandPosition hour = t.game.tables.hourHandTable[c.hourIndex];
        const HandPosition minute = t.game.tables.minuteHandTable[c.minuteIndex];
        // Both hands start from the clock's centre at (32, 87); the hour hand is red and 2 wide,
        // the minute hand 1 wide.
        EXPECT_EQ(lines[0].x, 32);
        EXPECT_EQ(lines[0].y, 87);
        EXPECT_DOUBLE_EQ(lines[0].x2, 32.0 + hour.x) << c.hour << ":" << c.minute;
        EXPECT_DOUBLE_EQ(lines[0].y2, 87.0 + hour.y) << c.hour << ":" << c.minute;
        EXPECT_EQ(lines[0].lineWidth, 2);
        EXPECT_EQ(lines[0].colour, (Rgba{1, 0, 0, 1}));
        EXPECT_DOUBLE_EQ(lines[1].x2, 32.0 + minute.x);
        EXPECT_DOUBLE_EQ(lines[1].y2, 87.0 + minute.y);
        EXPECT_EQ(lines[1].lineWidth, 1);
        EXPECT_TRUE(lines[0].smooth && lines[1].smooth);
    }
}

bool SameHand(const HandPosition& a, const HandPosition& b) {
    return a.x == b.x && a.y == b.y;
}

TEST_F(InfoBarLayoutTest, ConsoleTimesBeyondTheDayCarryOverInsteadOfReadingOutsideTheTables) {
    const Tables& tables = t.game.tables;
    struct Case {
        int hour, minute, sameHour, sameMinute;
    };
    // Each odd time must draw the same hands as the normal time it carries over to. For example,
    // 25:98 is 26:38, or 2:38; -1:-2 is 62 minutes before midnight, 22:58. And 32767:32767 adds
    // 546 hours 7 minutes, giving 33313 h, which is 1 mod 24, so 1:07.
    const Case cases[] = {
        {25, 98, 2, 38}, {24, 0, 0, 0},   {23, 60, 0, 0},       {-1, -2, 22, 58},
        {0, -2, 23, 58}, {99, 99, 4, 39}, {32767, 32767, 1, 7}, {-32768, -32768, 21, 52},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SameHand(HourHandAt(tables, c.hour, c.minute), HourHandAt(tables, c.sameHour, c.sameMinute)))
            << c.hour << ":" << c.minute;
        EXPECT_TRUE(SameHand(MinuteHandAt(tables, c.hour, c.minute), MinuteHandAt(tables, c.sameHour, c.sameMinute)))
            << c.hour << ":" << c.minute;
        t.SetTime(c.hour, c.minute);
        // The layout also survives these times, still drawing both hands.
        EXPECT_EQ(Lines().size(), 2u);
    }
}

TEST_F(InfoBarLayoutTest, StarsAreLitUpToTheRating) {
    // Five stars are always drawn, at x = 30i - 10, so 20 to 140. Star i is lit when the rating is
    // at least i, so -1 lights none and 7 lights all five.
    for (int16_t stars : {0, 1, 3, 5, 7, -1}) {
        t.game.state.stars = stars;
        const auto pictures = Pictures({BarTexture::Star1, BarTexture::Star2});
        ASSERT_EQ(pictures.size(), 5u);
        for (int i = 1; i <= 5; ++i) {
            const OverlayItem& star = *pictures[i - 1];
            EXPECT_EQ(star.texture, stars >= i ? BarTexture::Star2 : BarTexture::Star1) << stars << " star " << i;
            EXPECT_EQ(star.x, 30 * i - 10);
            EXPECT_EQ(star.y, 30);
            EXPECT_EQ(star.colour, (Rgba{1, 1, 1, 0.9}));
        }
    }
}

TEST(InfoBarTexts, DateDayTimeAndMishaps) {
    GameState s;
    s.gameDay = 5;
    s.gameMonth = 3;
    s.gameYear = 2004;
    EXPECT_EQ(BarDateText(s), "05.03.2004");
    s.gameDay = 28;
    s.gameMonth = 12;
    EXPECT_EQ(BarDateText(s), "28.12.2004");
    // The checked hours 8, 12 and 20 count as day; 0, 7, 21, 23 and even 25 count as night.
    for (int16_t hour : {8, 12, 20})
        EXPECT_EQ(DayTimeText(hour), "Tag") << hour;
    for (int16_t hour : {0, 7, 21, 23, 25})
        EXPECT_EQ(DayTimeText(hour), "Nacht") << hour;
    EXPECT_EQ(MishapText(0), "Keine Pannen");
    EXPECT_EQ(MishapText(1), "1 Panne");
    EXPECT_EQ(MishapText(4), "4 Pannen");
}

TEST_F(InfoBarLayoutTest, MishapsFadeWhileThereAreNone) {
    struct Case {
        int16_t count;
        BarTexture picture;
        double opacity;
    };
    for (const Case& c :
         {Case{0, BarTexture::Warn1, 0.6}, Case{1, BarTexture::Warn2, 1.0}, Case{3, BarTexture::Warn2, 1.0}}) {
        t.game.state.mishapCount = c.count;
        const auto pictures = Pictures({BarTexture::Warn1, BarTexture::Warn2});
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0]->texture, c.picture);
        EXPECT_EQ(pictures[0]->colour.a, c.opacity);
        const OverlayItem* text = TextStarting(MishapText(c.count));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->bold);
        EXPECT_EQ(text->colour, (Rgba{0, 0, 0, c.opacity}));
        EXPECT_EQ(text->x, 55);
    }
}

TEST_F(InfoBarLayoutTest, SlidOutOnlyTheBackgroundAndTheArrowRemain) {
    t.game.settings.infobarHidden = kInfoBarHiddenOffset;
    const auto all = Layout();
    // Slid out, only the three background pieces and the arrow are drawn. The middle piece
    // stretches to the field height less 100, and the bottom piece sits 50 above the field's end.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].texture, BarTexture::Alpha1);
    EXPECT_EQ(all[1].texture, BarTexture::Alpha2);
    EXPECT_EQ(all[1].stretchHeight, kFieldHeight - 100);
    EXPECT_EQ(all[2].texture, BarTexture::Alpha3);
    EXPECT_EQ(all[2].y, kFieldHeight - 50);
    EXPECT_EQ(all[3].texture, BarTexture::Arrow2);
    EXPECT_EQ(all[3].x, 2);
    EXPECT_EQ(all[3].y, kFieldHeight - 33);
    t.game.settings.infobarHidden = 0;
    // Shown again, the arrow switches to its other picture.
    EXPECT_EQ(Pictures({BarTexture::Arrow1, BarTexture::Arrow2}).front()->texture, BarTexture::Arrow1);
}

TEST_F(InfoBarLayoutTest, ButtonsShowTheirHoverStates) {
    // Index 3 is the pause button. Hovering keeps its picture but lays a 0.2 white quad over it
    // from x 138 to 160.
    bar.hoverStates[3] = kHoverOver;
    auto pause = Pictures({BarTexture::Stoppuhr1, BarTexture::Stoppuhr2});
    ASSERT_EQ(pause.size(), 1u);
    EXPECT_EQ(pause[0]->texture, BarTexture::Stoppuhr1);
    const auto light = std::find_if(items.begin(), items.end(), [](const OverlayItem& item) {
        return item.kind == OverlayItem::Kind::Quad && item.x == 138 && item.y == 76;
    });
    ASSERT_NE(light, items.end());
    EXPECT_EQ(light->x2, 160);
    EXPECT_EQ(light->colour, (Rgba{1, 1, 1, 0.2}));

    bar.hoverStates[3] = kHoverPressed;
    EXPECT_EQ(Pictures({BarTexture::Stoppuhr1, BarTexture::Stoppuhr2})[0]->texture, BarTexture::Stoppuhr2);

    // A hovered arrow (index 1) is tinted rather than swapped.
    bar.hoverStates[1] = kHoverOver;
    EXPECT_EQ(Pictures({BarTexture::Arrow1})[0]->colour, (Rgba{0.05, 0.1, 0.2, 1}));

    t.game.settings.smallMap = 0;
    // Index 2 is the minimap button, drawn only with the small map off; pressing it swaps its
    // picture.
    bar.hoverStates[2] = kHoverPressed;
    auto button = Pictures({BarTexture::Bminimap1, BarTexture::Bminimap2});
    ASSERT_EQ(button.size(), 1u);
    EXPECT_EQ(button[0]->texture, BarTexture::Bminimap2);
    EXPECT_EQ(button[0]->x, 9);
    EXPECT_EQ(button[0]->y, 199);
}

TEST_F(InfoBarLayoutTest, SmallMapShowsTheViewAndDarkensTheLandNotBought) {
    t.game.settings.smallMap = 1;
    // The -20 offset moves the map 20 pixels left of its 42, to x 22.
    t.game.settings.infobarHidden = -20;
    t.game.state.landWidth = 30;
    t.game.viewColumn = 10;
    t.game.viewFloor = 5;
    items = Layout();
    const auto map = std::find_if(items.begin(), items.end(),
                                  [](const OverlayItem& item) { return item.kind == OverlayItem::Kind::Minimap; });
    ASSERT_NE(map, items.end());
    EXPECT_EQ(map->x, 22);
    EXPECT_EQ(map->y, 201);
    // Behind the map: the shade from the plot's edge to the map's, then the view's rectangle.
    ASSERT_GE(items.end() - map, 4);
    const OverlayItem& shade = map[1];
    // Land is bought to 30 columns, so the shade runs from the map's x 22 + 30 to its right edge,
    // 100 wide.
    EXPECT_EQ(shade.x, 22 + 30);
    EXPECT_EQ(shade.x2, 22 + 100);
    EXPECT_EQ(shade.colour, (Rgba{0, 0, 0, 0.2}));
    const OverlayItem& view = map[2];
    // The view's box covers columns 9 to 10 + 6 and, counted up from the map's bottom, rows from
    // 201 + 100 - 5 - 15 = 281 down to 297.
    EXPECT_EQ(view.x, 22 + 9);
    EXPECT_EQ(view.x2, 22 + 10 + kFieldWidth / 120);
    EXPECT_EQ(view.y, 201 + 100 - 5 - kFieldHeight / 40);
    EXPECT_EQ(view.y2, 201 + 101 - 5);
    EXPECT_EQ(map[3].texture, BarTexture::MapFrame);
    EXPECT_EQ(map[3].x, 20);
    EXPECT_TRUE(Pictures({BarTexture::Bminimap1, BarTexture::Bminimap2}).empty());

    t.game.state.landWidth = 250; // more than the map shows: nothing is dark
    items = Layout();
    const auto wide = std::find_if(items.begin(), items.end(),
                                   [](const OverlayItem& item) { return item.kind == OverlayItem::Kind::Minimap; });
    // Land wider than the map gives a shade of zero width rather than none.
    EXPECT_EQ(wide[1].x, wide[1].x2);
}

TEST_F(InfoBarLayoutTest, TutorialButtonOnlyWhileTheTutorialRuns) {
    EXPECT_TRUE(Pictures({BarTexture::Tutorial}).empty());
    // Any non-zero tutorial step shows the button 55 pixels above the field's bottom.
    t.game.tutorialStep = 3;
    const auto button = Pictures({BarTexture::Tutorial});
    ASSERT_EQ(button.size(), 1u);
    EXPECT_EQ(button[0]->y, kFieldHeight - 55);
    const OverlayItem* text = TextStarting("Tutorial anzeigen");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->x, 45);
}

TEST_F(InfoBarLayoutTest, RoomPanelIsDrawnLastAndOnlyWhileItsSubjectStands) {
    RoomInfoPanel panel;
    panel.title = "Kiosk";
    panel.description = "Zeitschriften";
    panel.lockable = true;
    panel.floor = 1;
    panel.column = 5;
    // The panel is laid out for a lockable room; with its cell's lock value at -1, the last item
    // reads as locked, with a ticked box.
    bar.panel = LayoutRoomInfo(panel, true, {FakeWidth, 12});
    t.game.infoSubject = "1,5,1,1,-1";
    t.game.grid.lockedGrid(1, 5) = -1;
    items = Layout();
    EXPECT_EQ(items.back().text, "Raum ist gesperrt");
    EXPECT_EQ(Pictures({BarTexture::Check2}).size(), 1u);
    // With no subject the panel is no longer drawn, even though bar.panel still holds it.
    t.game.infoSubject.clear();
    EXPECT_EQ(TextStarting("Kiosk"), nullptr);
}

} // namespace
} // namespace velmora
