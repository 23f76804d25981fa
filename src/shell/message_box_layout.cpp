#include "shell/message_box_layout.h"

#include <algorithm>

namespace velmora {
namespace {

// The smallest window onto a long text: a few lines at least, whatever the screen.
constexpr int kMinLabelView = 48;

MessageBoxLayout LayOutWhole(const MessageBoxMeasures& m) {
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
    layout.labelViewWidth = m.labelWidth;
    layout.labelViewHeight = m.labelHeight;
    return layout;
}

// The text shown through a window of the given height, with the scroll bar beside it. Below the buttons
// stays the text's top margin: the screen's height goes to the text, not to a margin that grows with it.
MessageBoxLayout LayOutScrolling(MessageBoxMeasures m, int viewHeight) {
    m.labelHeight = viewHeight;
    m.labelWidth += m.scrollBarWidth;
    MessageBoxLayout layout = LayOutWhole(m);
    layout.clientHeight = layout.buttonTop + m.buttonHeight + m.labelTop;
    layout.scrolls = true;
    return layout;
}

} // namespace

MessageBoxLayout LayOutMessageBox(const MessageBoxMeasures& m) {
    const MessageBoxLayout whole = LayOutWhole(m);
    if (m.maxClientHeight <= 0 || whole.clientHeight <= m.maxClientHeight) return whole;
    // The box grows with the window's height: the tallest window that still fits.
    int low = std::min(kMinLabelView, m.labelHeight), high = m.labelHeight;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (LayOutScrolling(m, middle).clientHeight <= m.maxClientHeight)
            low = middle;
        else
            high = middle - 1;
    }
    return LayOutScrolling(m, low);
}

} // namespace velmora
