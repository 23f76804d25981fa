#include "graphics/room_info_layout.h"

#include <cstdlib>

#include "core/game.h"
#include "hotel/room_info_subject.h"
#include "hotel/room_locks.h"

namespace velmora {

namespace {

// Below the text block: the picture and its frame above the title, and the margins.
constexpr int kPanelExtra = 57;
// The lock box's row at the panel's bottom.
constexpr int kLockRowHeight = 18;
constexpr int kLockBoxFromBottom = 18;
constexpr int kLockTextFromBottom = 8;
constexpr int kLockTextLeft = 17;
constexpr const char* kLockText = "Raum ist gesperrt";

constexpr int kPictureLeft = 23;
constexpr int kPictureTop = 5;
constexpr int kTitleTop = 60;
constexpr int kBodyTop = 62;
constexpr int kPanelDepth = 255;

// Four faint black layers, each a pixel wider: the panel darkens towards its middle.
constexpr int kShadowLayers = 4;
constexpr double kShadowOpacity = 0.04;
constexpr int kShadowLeft = -2;
constexpr int kShadowRight = 168;

// The hit regions, relative to the bar, against the panel's bottom edge B.
constexpr OpenRegion kLockRegionFromBottom{9, -22, 110, -4};
constexpr int kPanelRegionLeft = 9;
constexpr int kPanelRegionRight = 177;

// The selection on the scene.
constexpr Rgba kSelectedRoomColour{1, 1, 1, 0.3};
constexpr double kRadiusNearOpacity = 0.5;
constexpr double kRadiusFade = 0.3;
// Column 1 above the ground floor counts as the advertising sign: never highlighted.
constexpr int kSignColumn = 1;

// Cells a guest room could still take or already is.
bool GuestRoomGround(int code) {
    return code == kUntouchedGround || code == kEmptyAir || (code >= kSingleRoom && code <= kSuite) ||
           code == kEmptyRoom;
}

// A cell's code as the highlight sees it: a site counts as the room it becomes.
int HighlightCode(const HotelGrid& grid, int floor, int column) {
    if (column == kSignColumn && floor > 0) return kBillboardPseudo;
    const int code = grid.roomGrid(floor, column);
    if (code != kConstructionSite) return code;
    const int k = grid.siteGrid(floor, column);
    return k >= 1 && k <= grid.SiteCount() ? grid.constructionSites[k].roomCode : code;
}

OverlayItem CellBox(int x, int y, int width, int height, Rgba colour) {
    OverlayItem quad;
    quad.kind = OverlayItem::Kind::Quad;
    quad.x = x;
    quad.y = y;
    quad.x2 = x + width;
    quad.y2 = y + height;
    quad.colour = colour;
    return quad;
}

// The selected room's top-left cell: a site is named by its record, which knows where it starts.
Cell SelectedCell(const Game& game, const RoomInfoPanel& panel) {
    const int k = SubjectSite(game.infoSubject);
    if (panel.code == kConstructionSite && k >= 1 && k <= game.grid.SiteCount()) {
        const ConstructionSite& site = game.grid.constructionSites[k];
        return {site.topFloor, site.leftColumn};
    }
    return {panel.floor, panel.column};
}

void AddRadius(const Game& game, Cell room, int fieldHeight, std::vector<OverlayItem>& items) {
    const int r = RoomRadius(game.grid, room.floor, room.column);
    if (r <= 0) return;
    for (int dx = -r; dx <= r; ++dx) {
        for (int dy = -r; dy <= r; ++dy) {
            const int c = room.column + dx, f = room.floor + dy;
            if ((dx == 0 && dy == 0) || c < 1 || c > kMaxColumn || f < 0 || f > kMaxFloor) continue;
            if (!GuestRoomGround(HighlightCode(game.grid, f, c))) continue;
            const double a = kRadiusNearOpacity - (std::abs(dx) + std::abs(dy)) / (2.0 * r) * kRadiusFade;
            items.push_back(CellBox((c - game.viewColumn) * kCellWidth,
                                    fieldHeight + (game.viewFloor - f) * kCellHeight - kCellHeight, kCellWidth,
                                    kCellHeight, {0, 0.5, 0, a}));
        }
    }
}

// The next character's first byte: blanks are single bytes, but a text must never be measured with half
// a character at its end.
size_t NextCharacter(const std::string& text, size_t i) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        ++i;
    return i;
}

void WrapParagraph(const std::string& text, int maxWidth, const TextWidth& width, std::vector<std::string>& lines) {
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        const size_t next = NextCharacter(text, i);
        if (width(text.substr(start, next - start), false) > maxWidth) {
            // The last blank up to this character ends the line; a line of one long word stays as it is.
            const size_t blank = text.rfind(' ', i);
            if (blank != std::string::npos && blank > start) {
                lines.push_back(text.substr(start, blank - start));
                start = blank + 1;
                continue; // the same character measured again on the new line
            }
        }
        i = next;
    }
    lines.push_back(text.substr(start));
}

OverlayItem PanelText(const std::string& text, bool bold, int x, int y) {
    return TextItem(text, x, y, kBlack, bold, kPanelDepth);
}

OverlayItem PanelPicture(OverlayItem::Kind kind, BarTexture texture, int x, int y) {
    OverlayItem item;
    item.kind = kind;
    item.texture = texture;
    item.x = x;
    item.y = y;
    item.z = kPanelDepth;
    return item;
}

void AddShadow(const RoomInfoLayout& layout, int x0, std::vector<OverlayItem>& items) {
    for (int k = 0; k < kShadowLayers; ++k) {
        OverlayItem quad;
        quad.kind = OverlayItem::Kind::Quad;
        quad.x = x0 + kShadowLeft - k;
        quad.y = layout.top - k;
        quad.x2 = x0 + kShadowRight + k;
        quad.y2 = layout.Bottom() + k;
        quad.z = kPanelDepth;
        quad.colour = {0, 0, 0, kShadowOpacity};
        items.push_back(quad);
    }
}

} // namespace

std::vector<std::string> WrapText(const std::string& text, int maxWidth, const TextWidth& width) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        WrapParagraph(paragraph, maxWidth, width, lines);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

OpenRegion RoomInfoLayout::LockRegion() const {
    const OpenRegion r = kLockRegionFromBottom;
    return {r.left, Bottom() + r.top, r.right, Bottom() + r.bottom};
}

OpenRegion RoomInfoLayout::PanelRegion() const {
    return {kPanelRegionLeft, top, kPanelRegionRight, Bottom()};
}

RoomInfoLayout LayoutRoomInfo(const RoomInfoPanel& panel, bool smallMap, const TextMetrics& metrics) {
    RoomInfoLayout layout;
    layout.panel = panel;
    layout.lines = WrapText(panel.Body(), kRoomInfoTextWidth, metrics.width);
    layout.lineHeight = metrics.lineHeight;
    layout.top = smallMap ? kPanelTopWithSmallMap : kPanelTopWithoutSmallMap;
    // The body, then the title on a line of its own, as one block of text.
    const int textLines = static_cast<int>(layout.lines.size()) + 1;
    layout.height = textLines * metrics.lineHeight + kPanelExtra + (panel.lockable ? kLockRowHeight : 0);
    return layout;
}

std::vector<OverlayItem> RoomInfoItems(const RoomInfoLayout& layout, int barOffset, bool locked) {
    const int x0 = barOffset + kPanelLeft;
    const int top = layout.top;
    std::vector<OverlayItem> items;
    AddShadow(layout, x0, items);
    items.push_back(
        PanelPicture(OverlayItem::Kind::Picture, BarTexture::BackgroundInfo, x0 + kPictureLeft, top + kPictureTop));
    OverlayItem picture =
        PanelPicture(OverlayItem::Kind::RoomPicture, BarTexture::BackgroundInfo, x0 + kPictureLeft, top + kPictureTop);
    picture.roomPicture = layout.panel.picture;
    items.push_back(picture);
    items.push_back(PanelText(layout.panel.title, true, x0, top + kTitleTop));
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].empty()) continue; // nothing to draw on an empty line
        const int y = top + kBodyTop + static_cast<int>(i + 1) * layout.lineHeight;
        items.push_back(PanelText(layout.lines[i], false, x0, y));
    }
    if (layout.panel.lockable) {
        const BarTexture box = locked ? BarTexture::Check2 : BarTexture::Check1;
        items.push_back(PanelPicture(OverlayItem::Kind::Picture, box, x0, layout.Bottom() - kLockBoxFromBottom));
        items.push_back(PanelText(kLockText, false, x0 + kLockTextLeft, layout.Bottom() - kLockTextFromBottom));
    }
    return items;
}

std::vector<OverlayItem> SelectionItems(const Game& game, const RoomInfoPanel& panel, int fieldHeight) {
    std::vector<OverlayItem> items;
    if (game.infoSubject.empty()) return items;
    const Cell room = SelectedCell(game, panel);
    AddRadius(game, room, fieldHeight, items);
    items.push_back(CellBox((room.column - game.viewColumn) * kCellWidth,
                            fieldHeight + (game.viewFloor - room.floor - 1) * kCellHeight, panel.width * kCellWidth,
                            panel.height * kCellHeight, kSelectedRoomColour));
    return items;
}

bool RoomLocked(const Game& game, const RoomInfoPanel& panel) {
    return InGrid(panel.floor, panel.column) && game.grid.lockedGrid(panel.floor, panel.column) != 0;
}

void ToggleRoomLock(Game& game, const RoomInfoPanel& panel) {
    if (!panel.lockable || !InGrid(panel.floor, panel.column)) return;
    const Cell cell{panel.floor, panel.column};
    ApplyLockRectangle(game, cell, cell, RoomLocked(game, panel) ? kUnlock : kLock);
}

} // namespace velmora
