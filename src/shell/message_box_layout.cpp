#include "shell/message_box_layout.h"

#include <algorithm>

namespace velmora {

MessageBoxLayout LayOutMessageBox(const MessageBoxMeasures& m) {
    MessageBoxLayout layout;
    layout.labelLeft = 2 * m.iconLeft + m.iconWidth;

    // A text taller than the icon centres the icon on it; an icon taller than the text centres the text.
    layout.iconTop = m.iconTop;
    layout.labelTop = m.labelTop;
    if (m.labelHeight > m.iconHeight) layout.iconTop = layout.labelTop + m.labelHeight / 2 - m.iconHeight / 2;
    if (m.iconHeight > m.labelHeight) layout.labelTop = layout.iconTop + m.iconHeight / 2 - m.labelHeight / 2;

    layout.buttonTop = std::max(2 * layout.labelTop + m.labelHeight, 2 * layout.iconTop + m.iconHeight);
    const int count = std::max(m.buttonCount, 0);
    const int step = m.buttonWidth + kMessageButtonGap;
    const int contentWidth = layout.labelLeft + m.labelWidth + m.iconLeft;
    const int rowWidth = count * step + kMessageRowMargin;
    layout.clientWidth = std::max(contentWidth, rowWidth);
    layout.clientHeight = layout.buttonTop + m.buttonHeight + layout.iconTop / 2;

    const int start = layout.clientWidth / 2 - count * step / 2;
    for (int i = 0; i < count; ++i)
        layout.buttonLefts.push_back(start + i * step);
    return layout;
}

} // namespace velmora
