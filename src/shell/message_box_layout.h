// Where the message box puts its icon, its text and its button row, and how big it becomes, from the
// sizes its controls took for this message. Everything in pixels.
#pragma once

#include <vector>

namespace velmora {

// The space after each button of the row, and what the row keeps free beside it.
constexpr int kMessageButtonGap = 6;
constexpr int kMessageRowMargin = 12;

struct MessageBoxMeasures {
    // The icon's place in the window design; its size is 0 × 0 when the box shows none.
    int iconLeft = 0;
    int iconTop = 0;
    int iconWidth = 0;
    int iconHeight = 0;
    // The text's top in the window design, and the size the text took.
    int labelTop = 0;
    int labelWidth = 0;
    int labelHeight = 0;
    // Every button of the row has the same size.
    int buttonWidth = 0;
    int buttonHeight = 0;
    int buttonCount = 1;
    // The tallest the box may become (0: no limit), and the width of a scroll bar for the text.
    int maxClientHeight = 0;
    int scrollBarWidth = 0;
};

struct MessageBoxLayout {
    int iconTop = 0;
    int labelLeft = 0;
    int labelTop = 0;
    int buttonTop = 0;
    std::vector<int> buttonLefts; // one per button, left to right
    int clientWidth = 0;
    int clientHeight = 0;
    // The part of the text that shows at once: all of it, or, in a box that would be too tall, a window onto
    // it with a scroll bar beside it.
    bool scrolls = false;
    int labelViewWidth = 0;
    int labelViewHeight = 0;
};

// The icon's left margin is repeated on its right before the text, and each top margin below its
// control; icon and text are centred on each other; the box is as wide as the wider of the text and
// the button row, and the row is centred in it. A text too tall for the box's limit shows through a
// scrolling window of the height that fits, so the buttons always stay within reach.
MessageBoxLayout LayOutMessageBox(const MessageBoxMeasures& m);

} // namespace velmora
