#include "hotel/minimap.h"

#include <algorithm>
#include <cstdlib>

#include "base/atomic_file.h"
#include "base/message_style.h"
#include "base/numeric.h"
#include "business/speed.h"
#include "core/game.h"
#include "hotel/room_locks.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int kHeaderSize = 14 + 40 + 256 * 4; // file header, information header, palette
constexpr int kPixelsPerMetre = 2835;          // 72 dpi

void Put16(std::string& out, uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::string& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

int FloorDiv4(int value) {
    return Int32Part(value / static_cast<double>(kMinimapScale));
}

} // namespace

namespace {

// The cells the picture shows, columns 1..100, lie one after the other in the grid.
constexpr int kFirstShownCell = (1 - kMinColumn) * kFloorCount;
constexpr int kShownCells = kMinimapWidth * kFloorCount;
static_assert(kFirstShownCell + kShownCells == kCellCount);

// Works out what every room shows, for a grid whose rooms changed since the last picture.
void LearnRooms(const HotelGrid& grid, MinimapRooms& rooms) {
    const int32_t* codes = grid.roomGrid.Cells().data() + kFirstShownCell;
    rooms.codes.assign(codes, codes + kShownCells);
    rooms.classes.resize(kShownCells);
    rooms.lockShade.resize(kShownCells);
    rooms.sites.clear();
    for (int i = 0; i < kShownCells; ++i) {
        const int code = codes[i];
        rooms.classes[i] = MinimapBaseClass(code, false);
        // A locked cell shows darker, except untouched ground and empty air, which nobody can use anyway.
        rooms.lockShade[i] = code != kUntouchedGround && code != kEmptyAir ? kModLocked : 0;
        if (code == kConstructionSite) rooms.sites.push_back(kFirstShownCell + i);
    }
}

} // namespace

void LockConstructionSites(HotelGrid& grid, MinimapRooms& rooms) {
    // The small map is redrawn after every check-in and check-out: comparing the rooms with the last picture's
    // is much quicker than looking up a room type for every cell.
    const int32_t* codes = grid.roomGrid.Cells().data() + kFirstShownCell;
    if (rooms.codes.size() != static_cast<std::size_t>(kShownCells) ||
        !std::equal(rooms.codes.begin(), rooms.codes.end(), codes))
        LearnRooms(grid, rooms);
    auto& locked = grid.lockedGrid.Cells();
    for (const int site : rooms.sites)
        locked[site] = kLock;
}

MinimapPicture BuildMinimapPicture(HotelGrid& grid, MinimapRooms& rooms, bool smallMapOnly, bool mark,
                                   std::string_view radiusCodes) {
    LockConstructionSites(grid, rooms);
    const auto& locked = grid.lockedGrid.Cells();

    // In the grid's order first, where the loop works on many cells at once, then turned into the picture's
    // rows (a floor's columns side by side).
    std::array<uint8_t, kShownCells> shown;
    const int16_t* taken = grid.occupiedGrid.Cells().data() + kFirstShownCell;
    const int16_t* lock = locked.data() + kFirstShownCell;
    const uint8_t* classes = rooms.classes.data();
    const uint8_t* shade = rooms.lockShade.data();
    for (int i = 0; i < kShownCells; ++i) {
        // Without a branch: which rooms are taken or locked follows no pattern.
        const uint8_t base = classes[i];
        const auto occupiedRoom = static_cast<uint8_t>((base == kClassFreeRoom) & (taken[i] != 0));
        const auto darker = static_cast<uint8_t>(shade[i] & -static_cast<uint8_t>(lock[i] != 0));
        shown[i] = static_cast<uint8_t>(base + occupiedRoom + darker);
    }
    static_assert(kClassOccupiedRoom == kClassFreeRoom + 1);
    MinimapPicture picture;
    for (int column = 1; column <= kMinimapWidth; ++column)
        for (int floor = kMinFloor; floor <= kMaxFloor; ++floor)
            picture.At(floor, column) = shown[CellIndex(floor, column) - kFirstShownCell];
    if (smallMapOnly) return picture;

    // The window's overlays and figures, for the guest rooms.
    const AmenityMarks::Mask radius = AmenityMarks::MaskOf(radiusCodes);
    for (int column = 1; column <= kMinimapWidth; ++column) {
        for (int floor = kMinFloor; floor <= kMaxFloor; ++floor) {
            const int cell = CellIndex(floor, column);
            if (!IsGuestRoomCode(grid.roomGrid.Cells()[cell])) continue;
            ++picture.guestRooms;
            const AmenityMarks& amenities = grid.amenityGrid.Cells()[cell];
            if (amenities.Empty()) {
                ++picture.unattractive;
                if (mark) picture.At(floor, column) += kModUnattractive;
            } else if (amenities.HasAny(radius)) {
                picture.At(floor, column) += kModInRadius;
            }
        }
    }
    return picture;
}

MinimapPicture BuildMinimapPicture(HotelGrid& grid, bool smallMapOnly, bool mark, std::string_view radiusCodes) {
    MinimapRooms rooms;
    return BuildMinimapPicture(grid, rooms, smallMapOnly, mark, radiusCodes);
}

std::string MinimapStatisticsText(const MinimapPicture& picture) {
    if (picture.guestRooms == 0) return "Keine bewohnbaren Zimmer gebaut";
    // In whole numbers: the share as a double would show 29 of 100 rooms as 28%.
    const int percent = picture.unattractive * 100 / picture.guestRooms;
    return std::to_string(percent) + "% deiner Zimmer sind unattraktiv.";
}

std::string MinimapBitmap(const MinimapPicture& picture, const MinimapPalette& palette) {
    std::string out;
    out.reserve(kMinimapFileSize);
    out += "BM";
    Put32(out, kMinimapFileSize);
    Put32(out, 0);
    Put32(out, kHeaderSize);
    Put32(out, 40);
    Put32(out, kMinimapWidth);
    Put32(out, kMinimapHeight); // positive: rows bottom-up
    Put16(out, 1);
    Put16(out, 8);
    Put32(out, 0);
    Put32(out, kMinimapPixelCount);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, 0);
    Put32(out, 0);
    for (const Rgb& entry : palette) {
        out.push_back(static_cast<char>(entry.blue));
        out.push_back(static_cast<char>(entry.green));
        out.push_back(static_cast<char>(entry.red));
        out.push_back(0);
    }
    // Rows of 100 bytes need no padding to a multiple of four.
    out.append(reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size());
    return out;
}

fs::path MinimapFile(const Folders& folders) {
    return folders.dataFolder / "minimap.bmp";
}

void RenderMinimapInto(Game& game, Minimap& minimap, bool smallMapOnly) {
    const bool mark = !smallMapOnly && minimap.markUnattractive;
    const std::string_view radius = smallMapOnly ? std::string_view() : std::string_view(minimap.radiusCodes);
    minimap.picture = BuildMinimapPicture(game.grid, minimap.rooms, smallMapOnly, mark, radius);
    // Renamed over the old picture, so the texture loader never reads half a picture. It is rewritten after
    // every grid change and deleted at shutdown, so it is not worth a flush to the disk. A game without a data
    // folder (the simulator without one) writes nothing.
    minimap.written = !game.folders.dataFolder.empty() &&
                      WriteFileAtomically(MinimapFile(game.folders), MinimapBitmap(minimap.picture, minimap.palette),
                                          {.flush = false});
    ++minimap.pictureRevision;
    if (smallMapOnly) return;
    minimap.statisticsText = MinimapStatisticsText(minimap.picture);
    minimap.canMarkUnattractive = minimap.picture.guestRooms > 0;
}

void RenderMinimap(Game& game, bool smallMapOnly) {
    RenderMinimapInto(game, game.minimap, smallMapOnly);
}

bool RefreshMinimap(Game& game, Rgb background, bool rebuild) {
    if (game.settings.smallMap == 0) return false;
    BuildMinimapPalette(game.minimap.palette, background);
    if (rebuild) RenderMinimap(game, true);
    return rebuild;
}

void RefreshUnseenMinimap(Game& game, bool rebuild) {
    if (game.settings.smallMap != 0 && rebuild) LockConstructionSites(game.grid, game.minimap.rooms);
}

void LockRoomsByDrag(Game& game, Cell first, Cell second, int16_t lockMode) {
    ApplyLockRectangle(game, first, second, lockMode);
    RenderMinimap(game, false);
    game.frontend.RenderScene(true);
}

std::string MinimapLockInfoText() {
    return "Du kannst bestimmte Räume sperren, z.B. für umfrangreiche Bauarbeiten (Planieren ganzer Areale)."
           "Die Gebiete werden dabei nicht sofort verlassen. Die Besucher werden hier nur nicht mehr einziehen bzw. "
           "sie benutzen." +
           kLineBreak + "Ziehe mit der rechten Maustaste über die Mini-Map, um einen Bereich zu (ent-)sperren.";
}

PreviewRect MinimapViewRect(const Game& game, PlayFieldSize playField) {
    const int visibleColumns = std::max(0, playField.width) / kCellWidth;
    const int visibleFloors = std::max(0, playField.height) / kCellHeight;
    const int topFloor = game.viewFloor + visibleFloors - 1;
    // One pixel more each way, so the frame lies around the cells rather than on them.
    return {(game.viewColumn - 1) * kMinimapScale, (kMaxFloor - topFloor) * kMinimapScale,
            visibleColumns * kMinimapScale + 1, visibleFloors * kMinimapScale + 1};
}

PreviewRect CentreViewAt(Game& game, PreviewPoint point, PlayFieldSize playField) {
    const int visibleColumns = std::max(0, playField.width) / kCellWidth;
    const int visibleFloors = std::max(0, playField.height) / kCellHeight;
    int floor = kMaxFloor - visibleFloors / 2 - FloorDiv4(point.y);
    int column = FloorDiv4(point.x) + 1 - visibleColumns / 2;
    // Lower bounds first, as the scene clamps.
    floor = std::min(std::max(floor, kMinFloor), kMaxFloor + 1 - visibleFloors);
    column = std::min(std::max(column, kMinColumn), kMaxColumn + 1 - visibleColumns);
    game.viewFloor = Clamp16(floor);
    game.viewColumn = Clamp16(column);
    game.frontend.RenderScene(true);
    return MinimapViewRect(game, playField);
}

int MinimapPlotEdgeX(int landWidth) {
    return landWidth * kMinimapScale + 2;
}

Cell MinimapCellAt(PreviewPoint point) {
    return {kMaxFloor - FloorDiv4(point.y), FloorDiv4(point.x) + 1};
}

PreviewPoint ClampToPreview(PreviewPoint point) {
    return {std::clamp(point.x, 0, kMinimapWidth * kMinimapScale),
            std::clamp(point.y, 0, kMinimapHeight * kMinimapScale)};
}

PreviewRect SelectionRect(PreviewPoint first, PreviewPoint second) {
    const int x1 = FloorDiv4(first.x) * kMinimapScale, x2 = FloorDiv4(second.x) * kMinimapScale;
    const int y1 = FloorDiv4(first.y) * kMinimapScale, y2 = FloorDiv4(second.y) * kMinimapScale;
    return {std::min(x1, x2), std::min(y1, y2), std::abs(x1 - x2) + kMinimapScale, std::abs(y1 - y2) + kMinimapScale};
}

} // namespace velmora
