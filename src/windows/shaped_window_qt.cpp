/*
 * Turns region rectangles into a QRegion mask for captionless windows and moves such windows with
 * the left mouse button. ApplyOutline falls back to the plain rectangle when the region file
 * cannot be used.
 */
#include "windows/shaped_window_qt.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace velmora {

QRegion ToRegion(const std::vector<RegionRect>& rectangles) {
    QRegion region;
    for (const RegionRect& rect : rectangles)
        region += QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    return region;
}

std::string ApplyOutline(QWidget& window, const std::filesystem::path& regionFile) {
    const RegionReadResult outline = LoadRegionFile(regionFile);
    if (outline.rectangles) {
        window.setMask(ToRegion(*outline.rectangles));
        return {};
    }
    // Clearing the mask leaves the window rectangular. The message names only the file's name, not
    // its path.
    window.clearMask();
    return "Die Fensterform \"" + regionFile.filename().string() + "\" ist nicht verwendbar: " + outline.message;
}

void WindowDrag::Press(QWidget& window, const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return;
    // When the window system takes the move, nothing is tracked here. Only when it refuses does
    // the manual drag start.
    if (window.windowHandle() && window.windowHandle()->startSystemMove()) return;
    dragging_ = true;
    // Keeps the grab point under the cursor: Move places the window at the cursor minus this
    // offset.
    offset_ = event.globalPosition().toPoint() - window.pos();
}

void WindowDrag::Move(QWidget& window, const QMouseEvent& event) {
    if (dragging_ && (event.buttons() & Qt::LeftButton)) window.move(event.globalPosition().toPoint() - offset_);
}

void WindowDrag::Release(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) dragging_ = false;
}

} // namespace velmora
