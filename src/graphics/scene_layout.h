// What the play field shows, decided without OpenGL: the view clamped to the grid, and for every visible
// cell the pictures to draw (room texture by code and state, construction sites by progress, the cinema's
// shows, locks, clouds, the landscape strip, ground decorations, the shade beyond the bought land), in
// drawing order; and the night shade. The GL code only draws this list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/hotel_grid.h"
#include "core/minimap_palette.h"
#include "helperlib/ormeth.h"

namespace velmora {

class Game;
struct GameState;
struct Tables;

// The sky behind the hotel where nothing else is drawn: the play field's background, which the minimap's
// empty cells take too.
inline constexpr Rgb kPlayFieldSky{50, 200, 252};

struct SceneView {
    int visibleColumns = 0;
    int visibleFloors = 0;
    int baseY = 0; // the play field's height: the bottom row's bottom edge
};

// The scroll bars' ranges for a play field of that many pixels.
struct ScrollRanges {
    int columnMinimum = -1, columnMaximum = 0, columnLargeChange = 0, columnSmallChange = 0;
    int floorTop = 0, floorBottom = -2, floorLargeChange = 0, floorSmallChange = 0; // the top is the highest floor
};
ScrollRanges ScrollRangesFor(int playFieldWidth, int playFieldHeight);
// Sets the view origin, kept inside the scroll bars' ranges for a play field of this many pixels; scrolling
// may overshoot by far, so the wanted origin comes wide.
void SetSceneView(Game& game, long long column, long long floor, int width, int height);
// The view for a play field of this many pixels; clamps game.viewColumn and game.viewFloor in place into the
// scroll bars' ranges. When the field is larger than the whole grid, the view starts at the grid's
// bottom-left corner.
SceneView ClampSceneView(Game& game, int width, int height);

struct SceneItem {
    enum class Kind : uint8_t { Room, Landscape, Box };
    Kind kind = Kind::Room;
    int16_t texture = 0; // Room: index into the room textures
    int32_t x = 0;       // top-left corner in play-field pixels
    int32_t y = 0;
    int16_t z = 0;
    float alpha = 1;            // Room: white at this opacity; Box: its colour's opacity
    uint32_t rgb = 0;           // Box: 0xRRGGBB
    int32_t width = kCellWidth; // Box: size in pixels
    int32_t height = kCellHeight;
    bool lit = false; // Room: its lights are on, so the night shows it warm and bright, not darkened
    bool operator==(const SceneItem&) const = default;
};

// Whether the room drawn from this cell has its lights on: a guest room while guests stay, a leisure room
// while it is open. The night shows these rooms lit.
bool RoomLit(const Game& game, int floor, int column);

// How strongly the lights of the lit rooms show: 0 by day, 1 at full night (the shade's own measure).
double LightStrength(double nightShade);

// Cells covered by a bigger room drawn from another cell (a cinema's four, a sports hall's right half),
// for floors lowFloor .. 100 and columns -1 .. lastColumn + 1. Outside that, nothing is marked.
class CoverMarks {
public:
    CoverMarks(int lowFloor, int lastColumn);
    bool Marked(int floor, int column) const;
    void Mark(int floor, int column);
    int16_t* Data() { return marks_.data(); }

private:
    int Index(int floor, int column) const;
    int lowFloor_, lastColumn_;
    std::vector<int16_t> marks_;
};
// Scans from the top floor down and from column 1 right: a cinema (20) covers its right, lower and
// lower-right cells, a sports hall (21) its right cell; covered cells spread nothing.
// The helper library's routine when given, else the game's own copy of it.
void LockRooms(const HotelGrid& grid, CoverMarks& marks, int lowFloor, int lastColumn,
               LockRoomsFunction routine = nullptr);

struct SceneSettings {
    int textureCount = 0;         // room textures loaded (graphics.ini's names)
    int16_t backgroundHeight = 0; // the landscape set's floor of the strip's top, plus one
    bool backgroundForeground = true;
    LockRoomsFunction lockRooms = nullptr; // the helper library's, when it was loaded
};

struct PixelPoint {
    int x = 0, y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// Where the hotel's fixed point lies on the play field: when the view moves, every item of the scene moves
// with it by the same amount.
PixelPoint FieldOrigin(const Game& game);

std::vector<SceneItem> ComposeScene(const Game& game, const SceneView& view, const SceneSettings& settings);

// The darkening at this time of day: 0 by day, growing to 0.5 over the three dusk hours, falling over the
// two dawn hours. Any hour and minute are safe (the console can set 25:98).
double NightShade(const GameState& state, const Tables& tables);

// "Position: U2 / 0" for the position display.
std::string PositionDisplayText(int16_t viewFloor, int16_t viewColumn);

} // namespace velmora
