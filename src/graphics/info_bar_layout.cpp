/*
 * Turns the game's state and the bar's own state into an ordered list of overlay items for the
 * info bar, without any OpenGL. LayoutInfoBar wraps the slide offset and the field's height in a
 * BarPlacer and passes it to one Add function per element. Each of these appends pictures, quads,
 * lines and texts whose positions are shifted by that offset. Items are drawn in list order, so
 * the call order in LayoutInfoBar decides what covers what. The helpers for the clock hands and
 * for the date, money and mishap texts are also callable from outside.
 */
#include "graphics/info_bar_layout.h"

#include <algorithm>

#include "base/number_format.h"
#include "core/game.h"

namespace velmora {

namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kMinutesPerHour = 60;

// The background: a top and a bottom piece of 50 pixels and a middle piece stretched between them.
constexpr int kBackgroundPiece = 50;

constexpr int kClockLeft = 15, kClockTop = 70;
constexpr int kClockCentreX = 32, kClockCentreY = 87;
constexpr Rgba kHourHandColour{1, 0, 0, 1};
constexpr double kHourHandWidth = 2;
constexpr double kMinuteHandWidth = 1;

constexpr int kPauseLeft = 135, kPauseTop = 73;
// A pressed-looking light over a button the mouse is on.
constexpr Rgba kHoverLight{1, 1, 1, 0.2};
constexpr int kHoverInset = 3;
constexpr int kPauseHoverRight = 25;

constexpr int kTextLeft = 60, kDateTop = 85, kDayTimeTop = 100;

constexpr int kMoneyBoxLeft = 10, kMoneyBoxTop = 115, kMoneyBoxWidth = 165, kMoneyBoxHeight = 20;
constexpr Rgba kMoneyBoxColour{0.3, 0.4, 0.5, 0.1};
constexpr int kMoneyRight = 160, kMoneyBaseline = 130;
constexpr Rgba kDebtColour{1, 0, 0, 1};

constexpr int kStarCount = 5, kStarStep = 30, kStarLeft = -10, kStarTop = 30;
constexpr Rgba kStarColour{1, 1, 1, 0.9};

constexpr int kWarnLeft = 15, kWarnTop = 150, kMishapTextLeft = 55, kMishapTextTop = 170;
constexpr double kQuietOpacity = 0.6;

constexpr int kMapLeft = 42, kMapTop = 201, kMapWidth = 100, kMapHeight = 103;
constexpr int kMapFrameLeft = 40, kMapFrameTop = 199;
constexpr Rgba kUnboughtShade{0, 0, 0, 0.2};
constexpr Rgba kViewFrameColour{1, 1, 0.5, 0.5};
// The map's row of floor f is 100 - f.
constexpr int kMapTopFloorRow = 100;

constexpr int kMinimapButtonLeft = 9, kMinimapButtonTop = 199, kMinimapHoverRight = 162, kMinimapHoverBottom = 28;

constexpr int kArrowLeft = 166, kArrowFromBottom = 33;
constexpr Rgba kArrowHoverColour{0.05, 0.1, 0.2, 1};

constexpr int kTutorialLeft = 15, kTutorialFromBottom = 55, kTutorialTextLeft = 45, kTutorialTextFromBottom = 42;

// Indices that stay inside a table of `size` entries whatever the value.
int WrapIndex(int value, int size) {
    // For a positive size: C++'s % keeps the sign of value, so a negative remainder is moved up by
    // size. WrapIndex(-3, 720) gives -3 + 720 = 717, and WrapIndex(725, 720) gives 5.
    const int index = value % size;
    return index < 0 ? index + size : index;
}

// The minute of the day a clock shows for any hour and minute.
int MinuteOfDay(int hour, int minute) {
    // The console's 25:98 gives 25 * 60 + 98 = 1598, which wraps to 158, the minute of 2:38.
    return WrapIndex(hour * kMinutesPerHour + minute, kMinutesPerDay);
}

std::string TwoDigits(int value) {
    const std::string text = std::to_string(value);
    // 5 becomes "05"; a text of two or more characters, such as "12" or "-5", stays as it is.
    return text.size() == 1 ? "0" + text : text;
}

OverlayItem Picture(BarTexture texture, double x, double y, Rgba colour = kWhite) {
    OverlayItem item;
    item.kind = OverlayItem::Kind::Picture;
    item.texture = texture;
    item.x = x;
    item.y = y;
    item.colour = colour;
    return item;
}

OverlayItem Quad(double left, double top, double right, double bottom, Rgba colour) {
    OverlayItem item;
    item.kind = OverlayItem::Kind::Quad;
    // Corners may come in either order: min and max put the top-left in (x, y) and the
    // bottom-right in (x2, y2). AddSmallMap relies on this, since it passes its view frame bottom
    // first.
    item.x = std::min(left, right);
    item.y = std::min(top, bottom);
    item.x2 = std::max(left, right);
    item.y2 = std::max(top, bottom);
    item.colour = colour;
    return item;
}

OverlayItem Hand(double x, double y, const HandPosition& end, double width, Rgba colour) {
    OverlayItem item;
    item.kind = OverlayItem::Kind::Line;
    item.x = x;
    item.y = y;
    // end is an offset from the clock's centre (x, y), so the hand's far end is their sum.
    item.x2 = x + end.x;
    item.y2 = y + end.y;
    item.lineWidth = width;
    item.smooth = true;
    item.colour = colour;
    return item;
}

// Every item keeps its place relative to the bar, which slides with X.
struct BarPlacer {
    // X is added to every horizontal position. H is the field's height, from which the items
    // placed relative to the bar's bottom are measured.
    int X = 0;
    int H = 0;
    // The caller's list, appended to in call order, which is also the drawing order.
    std::vector<OverlayItem>& items;
    void Add(OverlayItem item) { items.push_back(std::move(item)); }
};

void AddBackground(BarPlacer& bar) {
    bar.Add(Picture(BarTexture::Alpha1, bar.X, 0));
    OverlayItem middle = Picture(BarTexture::Alpha2, bar.X, kBackgroundPiece);
    // A field 600 high gets the top piece at 0, the middle stretched to 500 at 50 and the bottom
    // piece at 550. Below 100 pixels the stretch is clamped to 0, which DrawItem draws at the
    // picture's own height.
    middle.stretchHeight = std::max(0, bar.H - 2 * kBackgroundPiece);
    bar.Add(middle);
    bar.Add(Picture(BarTexture::Alpha3, bar.X, bar.H - kBackgroundPiece));
}

void AddTutorialButton(BarPlacer& bar) {
    // Measured from the bottom, so the button follows the field's height.
    bar.Add(Picture(BarTexture::Tutorial, bar.X + kTutorialLeft, bar.H - kTutorialFromBottom));
    bar.Add(TextItem("Tutorial anzeigen", bar.X + kTutorialTextLeft, bar.H - kTutorialTextFromBottom, kBlack));
}

void AddPauseButton(BarPlacer& bar, int32_t hover) {
    const double x = bar.X + kPauseLeft, y = kPauseTop;
    // Pressing swaps in the second picture. Only the hover state adds the light, which runs from 3
    // to 25 pixels into the button.
    bar.Add(Picture(hover == kHoverPressed ? BarTexture::Stoppuhr2 : BarTexture::Stoppuhr1, x, y));
    if (hover == kHoverOver)
        bar.Add(Quad(x + kHoverInset, y + kHoverInset, x + kPauseHoverRight, y + kPauseHoverRight, kHoverLight));
}

void AddClock(BarPlacer& bar, const Game& game) {
    const GameState& s = game.state;
    bar.Add(Picture(BarTexture::Clock, bar.X + kClockLeft, kClockTop));
    const double cx = bar.X + kClockCentreX, cy = kClockCentreY;
    // The hour hand is added first, so the thinner minute hand lies over it where they cross.
    bar.Add(Hand(cx, cy, HourHandAt(game.tables, s.gameHour, s.gameMinute), kHourHandWidth, kHourHandColour));
    bar.Add(Hand(cx, cy, MinuteHandAt(game.tables, s.gameHour, s.gameMinute), kMinuteHandWidth, kWhite));
    bar.Add(TextItem(BarDateText(s), bar.X + kTextLeft, kDateTop, kBlack));
    bar.Add(TextItem(DayTimeText(s.gameHour), bar.X + kTextLeft, kDayTimeTop, kBlack));
}

void AddMoney(BarPlacer& bar, double money, const TextWidth& textWidth) {
    const double left = bar.X + kMoneyBoxLeft;
    // The box comes before the text, so the amount is drawn over it.
    bar.Add(Quad(left, kMoneyBoxTop, left + kMoneyBoxWidth, kMoneyBoxTop + kMoneyBoxHeight, kMoneyBoxColour));
    const std::string text = BarMoneyText(money);
    // Without a measuring function the width is 0, and the text then starts at the right edge. A
    // text 40 pixels wide starts at X + 120.
    const int width = textWidth ? textWidth(text, false) : 0;
    // Right-aligned: the last digit stays in place whatever the amount. The no-game sentinel is below 1 too.
    bar.Add(TextItem(text, bar.X + kMoneyRight - width, kMoneyBaseline, money < 1 ? kDebtColour : kBlack));
}

void AddStars(BarPlacer& bar, int16_t stars) {
    // Star i sits at X + 30 * i - 10, so the five stars start at 20, 50, 80, 110 and 140. With 3
    // stars the first three get the second picture. Counts below 1 give none of them that picture,
    // and counts above 5 give it to all.
    for (int i = 1; i <= kStarCount; ++i)
        bar.Add(Picture(stars >= i ? BarTexture::Star2 : BarTexture::Star1, bar.X + kStarStep * i + kStarLeft, kStarTop,
                        kStarColour));
}

void AddMishaps(BarPlacer& bar, int16_t mishapCount) {
    const bool any = mishapCount > 0;
    // Picture and text share one opacity: full with at least one mishap, 0.6 with none.
    const double a = any ? 1.0 : kQuietOpacity;
    bar.Add(Picture(any ? BarTexture::Warn2 : BarTexture::Warn1, bar.X + kWarnLeft, kWarnTop, {1, 1, 1, a}));
    bar.Add(TextItem(MishapText(mishapCount), bar.X + kMishapTextLeft, kMishapTextTop, {0, 0, 0, a}, true));
}

void AddSmallMap(BarPlacer& bar, const Game& game, const InfoBarField& field) {
    const double left = bar.X + kMapLeft, top = kMapTop;
    OverlayItem map;
    map.kind = OverlayItem::Kind::Minimap;
    map.x = left;
    map.y = top;
    map.x2 = left + kMapWidth;
    map.y2 = top + kMapHeight;
    bar.Add(map);
    // The columns not yet bought lie in the dark; a plot wider than the map darkens nothing.
    const int bought = std::clamp<int>(game.state.landWidth, 0, kMapWidth);
    // A plot 60 columns wide shades from left + 60 to left + 100. A full 100 leaves a quad with no
    // width.
    bar.Add(Quad(left + bought, top, left + kMapWidth, top + kMapHeight, kUnboughtShade));
    const int column = game.viewColumn, floor = game.viewFloor;
    // With column 20, floor 10 and 8 columns and 5 floors in view, x runs from left + 19 to left +
    // 28. The y values are top + 91 and top + 85, which Quad reorders to top + 85 .. top + 91.
    // Higher floors move the frame up the map.
    bar.Add(Quad(left + column - 1, top + kMapTopFloorRow + 1 - floor, left + column + field.VisibleColumns(),
                 top + kMapTopFloorRow - floor - field.VisibleFloors(), kViewFrameColour));
    // The frame picture comes after the map and its shades, so it covers their edges.
    bar.Add(Picture(BarTexture::MapFrame, bar.X + kMapFrameLeft, kMapFrameTop));
}

void AddMinimapButton(BarPlacer& bar, int32_t hover) {
    const double x = bar.X + kMinimapButtonLeft, y = kMinimapButtonTop;
    bar.Add(Picture(hover == kHoverPressed ? BarTexture::Bminimap2 : BarTexture::Bminimap1, x, y));
    // The light runs from 3 pixels in to 162 across and 28 down from the button's corner.
    if (hover == kHoverOver)
        bar.Add(Quad(x + kHoverInset, y + kHoverInset, x + kMinimapHoverRight, y + kMinimapHoverBottom, kHoverLight));
}

void AddArrow(BarPlacer& bar, int32_t hover) {
    // Only an offset exactly at the hidden end picks the second picture; mid-slide the first one
    // stays.
    const bool hidden = bar.X == kInfoBarHiddenOffset;
    bar.Add(Picture(hidden ? BarTexture::Arrow2 : BarTexture::Arrow1, bar.X + kArrowLeft, bar.H - kArrowFromBottom,
                    hover == kHoverOver ? kArrowHoverColour : kWhite));
}

void AddRoomPanel(BarPlacer& bar, const Game& game, const InfoBarState& state) {
    // A panel stays only as long as its subject: whoever closed the room information took it away.
    if (!state.panel || game.infoSubject.empty()) return;
    // The panel's items are placed with the bar's offset and told whether its room is locked.
    for (OverlayItem& item : RoomInfoItems(*state.panel, bar.X, RoomLocked(game, state.panel->panel)))
        bar.Add(std::move(item));
}

} // namespace

int InfoBarField::VisibleColumns() const {
    // A negative size counts as 0, and the integer division leaves out a column or floor that is
    // only partly in view.
    return std::max(0, width) / kCellWidth;
}

int InfoBarField::VisibleFloors() const {
    return std::max(0, height) / kCellHeight;
}

HandPosition HourHandAt(const Tables& tables, int hour, int minute) {
    // Two minutes per entry over the whole day: the table has an entry for every even minute.
    const int index = MinuteOfDay(hour, minute) / 2;
    // The minute of the day gives an index from 0 to 719, and wrapping by the table's own size
    // keeps it inside the table. 14:30 reads entry 870 / 2 = 435.
    return tables.hourHandTable[WrapIndex(index, static_cast<int>(tables.hourHandTable.size()))];
}

HandPosition MinuteHandAt(const Tables& tables, int hour, int minute) {
    // Only the minute within the hour counts, two per entry: 14:31 gives 871 % 60 = 31, so entry
    // 15 is read.
    const int index = MinuteOfDay(hour, minute) % kMinutesPerHour / 2;
    return tables.minuteHandTable[WrapIndex(index, static_cast<int>(tables.minuteHandTable.size()))];
}

std::string BarDateText(const GameState& state) {
    return TwoDigits(state.gameDay) + "." + TwoDigits(state.gameMonth) + "." + std::to_string(state.gameYear);
}

std::string DayTimeText(int16_t hour) {
    return hour >= 8 && hour <= 20 ? "Tag" : "Nacht";
}

std::string BarMoneyText(double money) {
    return "$ " + (money == kNoGameMoney ? std::string("0") : FormatThousands(money));
}

std::string MishapText(int16_t mishapCount) {
    if (mishapCount == 0) return "Keine Pannen";
    // Only exactly 1 takes the singular; every other nonzero count gets the plural ending.
    return std::to_string(mishapCount) + " Panne" + (mishapCount == 1 ? "" : "n");
}

std::vector<OverlayItem> LayoutInfoBar(const Game& game, const InfoBarState& state, const InfoBarField& field,
                                       const TextWidth& textWidth) {
    std::vector<OverlayItem> items;
    // The offset kept in the settings becomes the bar's x, and the field's height becomes its
    // bottom.
    BarPlacer bar{game.settings.infobarHidden, field.height, items};
    AddBackground(bar);
    // Slid out, only the background's edge and the arrow remain in sight.
    if (bar.X != kInfoBarHiddenOffset) {
        // The tutorial button appears only while tutorialStep is not 0.
        if (game.tutorialStep != 0) AddTutorialButton(bar);
        AddPauseButton(bar, state.Hover(BarButton::Pause));
        AddClock(bar, game);
        AddMoney(bar, game.state.money, textWidth);
        AddStars(bar, game.state.stars);
        AddMishaps(bar, game.state.mishapCount);
        // The setting picks the map itself, or the button in its place when it is 0.
        if (game.settings.smallMap != 0)
            AddSmallMap(bar, game, field);
        else
            AddMinimapButton(bar, state.Hover(BarButton::MinimapButton));
    }
    // The arrow is added whether or not the bar is slid out, so a hidden bar still shows it.
    AddArrow(bar, state.Hover(BarButton::Arrow));
    // As the last entry in the list, the panel covers every other item.
    AddRoomPanel(bar, game, state);
    return items;
}

} // namespace velmora
