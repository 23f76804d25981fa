/*
 * Turns the hotel grid and the game state into the scene items a renderer draws, and works out the
 * scroll ranges, the view's clamping, the field origin, the night shade and which rooms are lit.
 * ComposeScene first fills CoverMarks through the lock-rooms routine. It then adds the clouds from
 * the decoration map and walks the rows from top to bottom and each row's columns from left to
 * right. For each cell it adds ground decorations, the room picture from ChooseRoomPicture and the
 * extras from AddCellExtras. Marked cells get no decorations, no room picture and no lock icon,
 * and a kitchen marks the cell to its right during that walk.
 */
#include "graphics/scene_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/game.h"
#include "core/log_text.h"
#include "core/room_types.h"

namespace velmora {
namespace {

// The highest floor CoverMarks covers; AddCellExtras also draws no lock icon above it.
constexpr int kTopFloor = 100;
constexpr int kSignColumn = 101;
// Empty air gets this picture only when the texture set has more than 199 entries.
constexpr int16_t kEmptyCellTexture = 199;
constexpr int16_t kFixedCellTexture = 2;
constexpr int16_t kLockTexture = 31;
constexpr float kLockAlpha = 0.8f;
constexpr float kUnboughtShade = 0.2f;
// The deepest shade NightShade returns; LightStrength divides by it, so a shade of 0.25 gives 0.5.
constexpr double kFullNightShade = 0.5;

// An empty texture draws nothing; lockIcon false keeps the lock icon off even when the cell is
// locked.
struct RoomPicture {
    std::optional<int16_t> texture;
    bool lockIcon = true;
};

// The cinema's picture: the screen by show time at 15, 17, 20 and 23 o'clock, else the idle hall.
int16_t CinemaTexture(int hour, int minute) {
    if (hour == 15 || hour == 20) {
        if (minute < 10) return 27;
        if (minute < 20) return 28;
        if (minute < 30) return 29;
        if (minute < 50) return 30;
        return 26;
    }
    if (hour == 17 || hour == 23) {
        if (minute < 16 || minute >= 56) return 26;
        if (minute < 26) return 27;
        if (minute < 36) return 28;
        if (minute < 46) return 29;
        return 30;
    }
    return 26;
}

// The percentage is the time still left, so 50 of 120 minutes gives floor(41.6) = 41 and picture
// 49, and a zero-minute site gives 51. A site number outside the records gives -1, which the
// caller treats as no picture.
int16_t SiteTexture(const HotelGrid& grid, int floor, int column) {
    const int site = grid.siteGrid(floor, column);
    if (site < 1 || site > grid.SiteCount()) return -1;
    const ConstructionSite& s = grid.constructionSites[static_cast<std::size_t>(site)];
    // A site of 0 minutes is finished for the picture, not a division by zero.
    const int percent = s.minutesTotal > 0
                            ? static_cast<int>(std::floor(static_cast<double>(s.minutesLeft) / s.minutesTotal * 100))
                            : 0;
    if (percent >= 83) return 46;
    if (percent >= 67) return 47;
    if (percent >= 51) return 48;
    if (percent >= 34) return 49;
    if (percent >= 18) return 50;
    return 51;
}

// The random ground texture of a column. The table starts at column 1; the two columns left of it take
// column 1's, so the ground under the entrance's side is earth like the rest, not sky.
int16_t RandomBit(const Tables& tables, int column, int which) {
    // Columns past 101 take column 101's bits.
    const int known = std::clamp(column, 1, 101);
    return tables.randomBits[static_cast<std::size_t>(known)][static_cast<std::size_t>(which)];
}

// Gives each cell's picture by its grid code. The entrance, kitchen, fixed cells, ground, air and
// construction sites never show a lock icon. In the default case, codes outside single room to
// elevator C or with an unknown picture draw nothing but still allow the icon, and an occupied
// cell takes the type's occupied picture.
RoomPicture ChooseRoomPicture(const Game& game, int floor, int column, int textureCount) {
    const HotelGrid& grid = game.grid;
    const GameState& s = game.state;
    const int code = grid.roomGrid(floor, column);
    const int occupied = grid.occupiedGrid(floor, column) != 0 ? 1 : 0;
    switch (code) {
    case kUntouchedGround: {
        // Under the ground, floor -1 offsets random bit 1 by 37 and floor -2 uses random bit 2 as
        // it is; untouched ground above draws nothing.
        if (floor == -1) return {static_cast<int16_t>(37 + RandomBit(game.tables, column, 1)), false};
        if (floor == -2) return {RandomBit(game.tables, column, 2), false};
        return {std::nullopt, false};
    }
    case kEmptyAir:
        return {textureCount > kEmptyCellTexture ? std::optional<int16_t>(kEmptyCellTexture) : std::nullopt, false};
    case kFixedCell: // the start building's walls: the room information shows no picture of them
        return {kFixedCellTexture, false};
    case kEntrance:
    case kKitchen:
        return {static_cast<int16_t>(RoomTypeOf(code).picture), false};
    case kCasino: // its lights blink
        // Minutes 0 to 9 of each twenty show 45, so :05 and :25 blink on and :15 shows the type's
        // picture.
        return {static_cast<int16_t>(s.gameMinute % 20 < 10 ? 45 : RoomTypeOf(kCasino).picture), true};
    case kCinema:
        // A locked cinema shows its plain picture instead of the show-time frames.
        return {grid.lockedGrid(floor, column) != 0 ? static_cast<int16_t>(RoomTypeOf(kCinema).picture)
                                                    : CinemaTexture(s.gameHour, s.gameMinute),
                true};
    case kConstructionSite: {
        const int16_t t = SiteTexture(grid, floor, column);
        return {t >= 0 ? std::optional<int16_t>(t) : std::nullopt, false};
    }
    default: {
        const RoomType& type = RoomTypeOf(code);
        if (code < kSingleRoom || code > kElevatorC || type.picture == kUnknownRoomPicture) return {std::nullopt, true};
        return {static_cast<int16_t>(occupied ? type.occupiedPicture : type.picture), true};
    }
    }
}

// Collects items into the caller's vector and holds references to it and to the view, so both must
// outlive the builder. X puts view column k = 1 at pixel 0 and k = -2 at -3 cell widths. Y puts
// row r = 1 one cell height above baseY.
class SceneBuilder {
public:
    SceneBuilder(const SceneView& view, int textureCount, std::vector<SceneItem>& items)
        : view_(view), textureCount_(textureCount), items_(items) {}

    void Room(int16_t texture, int x, int y, int16_t z, float alpha = 1, bool lit = false) {
        if (texture < 0 || texture >= textureCount_) return; // a picture that is not there is not drawn
        SceneItem item{SceneItem::Kind::Room, texture, x, y, z, alpha};
        item.lit = lit;
        items_.push_back(item);
    }
    void Add(SceneItem item) { items_.push_back(item); }
    int X(int k) const { return (k - 1) * kCellWidth; }
    int Y(int r) const { return view_.baseY - r * kCellHeight; }

private:
    const SceneView& view_;
    int textureCount_;
    std::vector<SceneItem>& items_;
};

// Scans five rows above the view and three columns left of it. It skips cells outside the map,
// including map column 0, and draws kind n as texture 38 + n at depth -20, below the decorations'
// -10 and the rooms' 0.
void AddClouds(const Game& game, const SceneView& view, SceneBuilder& scene) {
    const auto& map = game.tables.decorationMap;
    for (int r = view.visibleFloors + 5; r >= 1; --r) {
        const int floor = game.viewFloor + r - 1;
        if (floor < 0 || floor >= static_cast<int>(map.size())) continue;
        for (int k = -3; k <= view.visibleColumns + 1; ++k) {
            const int column = game.viewColumn + k - 1;
            if (column < 1 || column >= static_cast<int>(map[0].size())) continue;
            const int kind = map[static_cast<std::size_t>(floor)][static_cast<std::size_t>(column)];
            if (kind != 0) scene.Room(static_cast<int16_t>(38 + kind), scene.X(k), scene.Y(r), -20);
        }
    }
}

void AddGroundDecorations(int floor, int column, int x, int y, bool foreground, SceneBuilder& scene) {
    // Column 42, a multiple of both 6 and 7, takes only 35 on floor 1; columns 14 and 22 get 33 on
    // the ground floor.
    if (foreground && floor == 0 && (column % 7 == 0 || column % 11 == 0)) scene.Room(33, x, y, -10);
    if (foreground && floor == 1) {
        if (column % 6 == 0)
            scene.Room(35, x, y, -10);
        else if (column % 7 == 0)
            scene.Room(36, x + 3 * kCellWidth, y, -10);
    }
    // The remainder keeps the column's sign: left of column 0 there are no lanterns.
    if (floor == 1 && column % 15 == 7) {
        // Column 7 and column 37 get 19, column 22 gets 53; each such column also gets 54 on top.
        scene.Room(column % 30 == 7 ? 19 : 53, x, y, 0);
        scene.Room(54, x, y, 0);
    }
}

// The sign, the fence, the entrance's side, the shade of land not yet bought, and the lock of a locked room.
void AddCellExtras(const Game& game, int floor, int column, int x, int y, bool marked, bool lockIcon,
                   SceneBuilder& scene) {
    // With a land width of 20, column 21 gets the fence on floor 0 and columns from 22 on get the
    // shade on every floor.
    const int landWidth = game.state.landWidth;
    if (column == kSignColumn) {
        if (floor == 0) scene.Room(32, x, y, 0);
        if (floor == -1) scene.Room(37, x, y, 0);
        if (floor == -2) scene.Room(1, x, y, 0);
    }
    if (column == 0 && floor == 0) scene.Room(52, x, y, 0);
    if (column == landWidth + 1 && floor == 0) scene.Room(34, x, y, 0);
    if (column >= landWidth + 2) scene.Add({SceneItem::Kind::Box, 0, x, y, 0, kUnboughtShade});
    // The lock is drawn only inside columns 1 to 100, on cells not covered and whose picture
    // allows it.
    if (floor <= kTopFloor && column >= 1 && column <= 100 && InGrid(floor, column) &&
        game.grid.lockedGrid(floor, column) != 0 && !marked && lockIcon)
        scene.Room(kLockTexture, x, y, 0, kLockAlpha);
}

} // namespace

// With 10 visible columns and 8 floors: columns -1 to 91, steps 9 and 4; floors -2 to 93, steps 7
// and 3. With a field of width 0 the column maximum is 101 and both steps fall back to 1.
ScrollRanges ScrollRangesFor(int playFieldWidth, int playFieldHeight) {
    const int columns = std::max(0, playFieldWidth) / kCellWidth;
    const int floors = std::max(0, playFieldHeight) / kCellHeight;
    ScrollRanges r;
    r.columnMinimum = -1;
    r.columnMaximum = 101 - columns;
    r.columnLargeChange = std::max(1, columns - 1);
    r.columnSmallChange = std::max(1, (columns - 1) / 2);
    r.floorTop = 101 - floors;
    r.floorBottom = -2;
    r.floorLargeChange = std::max(1, floors - 1);
    r.floorSmallChange = std::max(1, (floors - 1) / 2);
    return r;
}

// Takes long long so that scroll values far out of range are clamped before being narrowed to
// int16_t.
void SetSceneView(Game& game, long long column, long long floor, int width, int height) {
    const ScrollRanges r = ScrollRangesFor(width, height);
    // The lower limits win: a field bigger than the grid starts at its bottom-left corner.
    const auto clamp = [](long long value, int lowest, int highest) {
        return static_cast<int16_t>(std::max<long long>(lowest, std::min<long long>(value, highest)));
    };
    game.viewColumn = clamp(column, r.columnMinimum, r.columnMaximum);
    game.viewFloor = clamp(floor, r.floorBottom, r.floorTop);
}

// Re-clamps the current view after a resize and returns the visible columns, the visible floors
// and the base line at the field's height; negative sizes count as 0.
SceneView ClampSceneView(Game& game, int width, int height) {
    SetSceneView(game, game.viewColumn, game.viewFloor, width, height);
    return {std::max(0, width) / kCellWidth, std::max(0, height) / kCellHeight, std::max(0, height)};
}

// One byte per cell from lowFloor to kTopFloor and from column -1 to lastColumn + 1, stored column
// by column. With lowFloor -2 each column holds 103 floors, so floor 0 of column 1 is at index 2 +
// 2 * 103 = 208.
CoverMarks::CoverMarks(int lowFloor, int lastColumn)
    : lowFloor_(lowFloor), lastColumn_(lastColumn),
      marks_(static_cast<std::size_t>(std::max(0, kTopFloor - lowFloor + 1)) *
                 static_cast<std::size_t>(std::max(0, lastColumn + 3)),
             0) {}

int CoverMarks::Index(int floor, int column) const {
    // Cells outside that range give -1, which Marked reads as unmarked and Mark ignores.
    if (floor < lowFloor_ || floor > kTopFloor || column < -1 || column > lastColumn_ + 1) return -1;
    return (floor - lowFloor_) + (column + 1) * (kTopFloor - lowFloor_ + 1);
}

bool CoverMarks::Marked(int floor, int column) const {
    const int index = Index(floor, column);
    return index >= 0 && marks_[static_cast<std::size_t>(index)] != 0;
}

void CoverMarks::Mark(int floor, int column) {
    const int index = Index(floor, column);
    if (index >= 0) marks_[static_cast<std::size_t>(index)] = 1;
}

// Hands the routine the raw room cells and the marks buffer, whose layout must match Index;
// without a routine, lockrooms is used.
void LockRooms(const HotelGrid& grid, CoverMarks& marks, int lowFloor, int lastColumn, LockRoomsFunction routine) {
    if (lowFloor > kTopFloor || lastColumn < -1) return; // nothing of the view lies in the grid
    if (!routine) routine = lockrooms;
    routine(grid.roomGrid.Cells().data(), marks.Data(), lowFloor, lastColumn);
}

// View column -1 puts the origin one cell width right of the field's left edge.
PixelPoint FieldOrigin(const Game& game) {
    return {-game.viewColumn * kCellWidth, game.viewFloor * kCellHeight};
}

std::vector<SceneItem> ComposeScene(const Game& game, const SceneView& view, const SceneSettings& settings) {
    std::vector<SceneItem> items;
    SceneBuilder scene(view, settings.textureCount, items);
    CoverMarks marks(game.viewFloor, game.viewColumn + view.visibleColumns);
    // The marks must be filled before any cell is drawn, because every cell below reads them.
    LockRooms(game.grid, marks, game.viewFloor, game.viewColumn + view.visibleColumns, settings.lockRooms);
    AddClouds(game, view, scene);
    for (int r = view.visibleFloors + 3; r >= 1; --r) {
        const int floor = game.viewFloor + r - 1;
        const int y = scene.Y(r);
        // The landscape is added once, on the row of floor backgroundHeight - 1, starting at
        // column -1.
        if (floor == settings.backgroundHeight - 1)
            scene.Add({SceneItem::Kind::Landscape, 0, (-1 - game.viewColumn) * kCellWidth, y, -10, 1});
        for (int k = -2; k <= view.visibleColumns + 1; ++k) {
            const int column = game.viewColumn + k - 1;
            const int x = scene.X(k);
            const bool marked = marks.Marked(floor, column);
            bool lockIcon = true;
            if (!marked) AddGroundDecorations(floor, column, x, y, settings.backgroundForeground, scene);
            if (!marked && InGrid(floor, column)) {
                const RoomPicture room = ChooseRoomPicture(game, floor, column, settings.textureCount);
                lockIcon = room.lockIcon;
                if (room.texture) scene.Room(*room.texture, x, y, 0, 1, RoomLit(game, floor, column));
                // The right-hand cell comes next in the same row, so it draws no room, no ground
                // decorations and no lock icon.
                if (game.grid.roomGrid(floor, column) == kKitchen) marks.Mark(floor, column + 1);
            }
            AddCellExtras(game, floor, column, x, y, marked, lockIcon, scene);
        }
    }
    return items;
}

// Guest rooms are lit while occupied and leisure rooms while unlocked; every other cell and every
// cell outside the grid is dark.
bool RoomLit(const Game& game, int floor, int column) {
    if (!InGrid(floor, column)) return false;
    const RoomType& type = RoomTypeOf(game.grid.roomGrid(floor, column));
    if (type.guestRoom) return game.grid.occupiedGrid(floor, column) != 0;
    return type.IsLeisure() && game.grid.lockedGrid(floor, column) == 0;
}

double LightStrength(double nightShade) {
    return std::clamp(nightShade / kFullNightShade, 0.0, 1.0);
}

// With sunset at 19, 19:30 reads rampTable[16] and 21:59 reads rampTable[90]. At sunrise the index
// runs down from 90, and at sunrise + 1:59 it reaches 0.75, which gives 0. Any index outside the
// table gives 0.
double NightShade(const GameState& state, const Tables& tables) {
    const int h = state.gameHour, m = state.gameMinute, sunset = state.sunsetHour, sunrise = state.sunriseHour;
    const auto ramp = [&tables](double index) {
        const double i = std::floor(index);
        if (i < 1 || i >= static_cast<double>(tables.rampTable.size())) return 0.0;
        return tables.rampTable[static_cast<std::size_t>(i)];
    };
    if (h >= sunset && h <= sunset + 2) return ramp(((h - sunset) * 60 + m) / 2.0 + 1);
    if (h > sunset + 2 || h < sunrise) return kFullNightShade;
    if (h <= sunrise + 1) return ramp(90 - ((h - sunrise) * 60 + m) / (4.0 / 3.0));
    return 0;
}

std::string PositionDisplayText(int16_t viewFloor, int16_t viewColumn) {
    return "Position: " + FormatPositionText(viewFloor, viewColumn, false);
}

} // namespace velmora
