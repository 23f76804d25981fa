// What the shaped, captionless windows (the manager, the television) share: their outline from a region file
// as the window's mask, and being dragged by any point that is no control.
#pragma once

#include <QPoint>
#include <QRegion>
#include <filesystem>
#include <string>
#include <vector>

#include "guidance/region_data.h"

class QMouseEvent;
class QWidget;

namespace velmora {

QRegion ToRegion(const std::vector<RegionRect>& rectangles);

// Shapes the window by the region file; when the file is unusable the window keeps its plain rectangle and
// the German reason comes back (empty on success) for the caller to log.
std::string ApplyOutline(QWidget& window, const std::filesystem::path& regionFile);

// Moves a window with the left mouse button held, as if by its caption: through the window system where it
// can, else by hand.
class WindowDrag {
public:
    void Press(QWidget& window, const QMouseEvent& event);
    void Move(QWidget& window, const QMouseEvent& event);
    void Release(const QMouseEvent& event);

private:
    bool dragging_ = false;
    QPoint offset_;
};

} // namespace velmora
