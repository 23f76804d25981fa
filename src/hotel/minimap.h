// The minimap: the whole grid as a 100 x 103 picture of palette indices, its file "minimap.bmp" in the data
// folder, and the rules of the minimap window (jumping the view, locking by drag, lock all, overlays).
// The window and the texture are adapters; they show what these functions leave in `Minimap`.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/minimap_picture.h"

namespace velmora {

class Game;
struct Folders;

// Guests and visitors must keep out of a construction site until it is finished: every picture locks the
// sites, learning the grid's rooms into `rooms` when they changed.
void LockConstructionSites(HotelGrid& grid, MinimapRooms& rooms);
// The picture; sets the lock on every construction site. The overlays (mark, radiusCodes: room codes as
// characters) and the room statistics apply only when the window renders (smallMapOnly false).
MinimapPicture BuildMinimapPicture(HotelGrid& grid, bool smallMapOnly, bool mark, std::string_view radiusCodes);
// The same, keeping in `rooms` what the next picture of this grid can reuse.
MinimapPicture BuildMinimapPicture(HotelGrid& grid, MinimapRooms& rooms, bool smallMapOnly, bool mark,
                                   std::string_view radiusCodes);
// "{p}% deiner Zimmer sind unattraktiv." or "Keine bewohnbaren Zimmer gebaut".
std::string MinimapStatisticsText(const MinimapPicture& picture);
// The bytes of "minimap.bmp": an 8-bit Windows bitmap of exactly kMinimapFileSize bytes.
std::string MinimapBitmap(const MinimapPicture& picture, const MinimapPalette& palette);
std::filesystem::path MinimapFile(const Folders& folders);

// Builds the picture with the palette, writes "minimap.bmp" of the data folder (through a temporary file, so a
// reader never sees half a picture; nothing without a data folder) and keeps it in `minimap`. The window's
// render uses its overlays and sets the statistics.
void RenderMinimapInto(Game& game, Minimap& minimap, bool smallMapOnly);
// The same for the game's own minimap.
void RenderMinimap(Game& game, bool smallMapOnly);
// What the game calls after the grid changed (rebuild) or every frame (palette only). Nothing while the small
// map is switched off. True when a picture was rendered.
bool RefreshMinimap(Game& game, Rgb background, bool rebuild);
// The same for a screen without a small map and without a data folder for the file (the simulator without
// one): nobody would see the picture, so only what rendering it does to the hotel happens, the sites' locks.
void RefreshUnseenMinimap(Game& game, bool rebuild);

// The minimap's right-drag, a player action: every room from the first to the second cell (see
// ApplyLockRectangle) gets lockMode; then the window's picture, which locks construction sites, and the scene.
void LockRoomsByDrag(Game& game, Cell first, Cell second, int16_t lockMode);

// --- The minimap window ---

struct PreviewPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PreviewPoint&) const = default;
};
struct PreviewRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PreviewRect&) const = default;
};
struct PlayFieldSize {
    int width = 0; // pixels
    int height = 0;
};

// The legend labels lblDefinitionen 0..5 and the radius boxes chkAnzeige (room code, caption).
struct MinimapCaption {
    int key; // legend: the base class it is coloured like; radius boxes: the room code
    const char* text;
};
inline constexpr std::array<MinimapCaption, 6> kMinimapLegend = {{{kClassFreeRoom, "Freie Zimmer"},
                                                                  {kClassOccupiedRoom, "Belegte Zimmer"},
                                                                  {kClassOther, "Tiefgarage"},
                                                                  {kClassStartBuilding, "Startgebäude"},
                                                                  {kClassColdStore, "Kühlräume"},
                                                                  {kClassLeisure, "Freizeitangebote"}}};
inline constexpr std::array<MinimapCaption, 6> kMinimapRadiusBoxes = {{{kLounge, "Gesellschaftsräume"},
                                                                       {kCasino, "Casinos"},
                                                                       {kKiosk, "Kiosks"},
                                                                       {kPool, "Schwimmbädern"},
                                                                       {kSportsHall, "Sporthallen"},
                                                                       {kCinema, "Kinos"}}};
// lblSperrInfo.
std::string MinimapLockInfoText();

// shpPosition: the visible part of the hotel on the enlarged picture.
PreviewRect MinimapViewRect(const Game& game, PlayFieldSize playField);
// Moves the view so that the picture point lies in the middle of the play field (clamped like the scene does),
// redraws the scene and returns the new shpPosition.
PreviewRect CentreViewAt(Game& game, PreviewPoint point, PlayFieldSize playField);
// x of the dotted line at the right edge of the plot.
int MinimapPlotEdgeX(int landWidth);

// The grid cell under a point of the enlarged picture (may lie outside the grid).
Cell MinimapCellAt(PreviewPoint point);
// A dragged point kept on the picture.
PreviewPoint ClampToPreview(PreviewPoint point);
// shpLimiter: the 4 x 4 blocks from the first corner's cell to the second's.
PreviewRect SelectionRect(PreviewPoint first, PreviewPoint second);

} // namespace velmora
