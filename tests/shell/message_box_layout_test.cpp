// The message box's geometry: text beside the icon, both centred on each other, the box as wide as the
// wider of text and button row, the row centred below.
#include "shell/message_box_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace velmora {
namespace {

constexpr int kMargin = 12;
constexpr int kIcon = 32;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;

MessageBoxMeasures Measures(bool icon, int labelWidth, int labelHeight, int buttons) {
    MessageBoxMeasures m;
    m.iconLeft = kMargin;
    m.iconTop = kMargin;
    m.iconWidth = icon ? kIcon : 0;
    m.iconHeight = icon ? kIcon : 0;
    m.labelTop = kMargin;
    m.labelWidth = labelWidth;
    m.labelHeight = labelHeight;
    m.buttonWidth = kButtonWidth;
    m.buttonHeight = kButtonHeight;
    m.buttonCount = buttons;
    return m;
}

struct Case {
    const char* what;
    MessageBoxMeasures measures;
    MessageBoxLayout expected;
};

TEST(MessageBoxLayout, PlacesIconTextAndButtons) {
    const Case cases[] = {
        // One line beside the icon: the text moves down to the icon's middle; the text decides the width.
        {"long message", Measures(true, 400, 16, 1), {12, 56, 20, 56, {191}, 468, 86}},
        // The row of three is wider than text and icon: the row decides, with its margin beside it.
        {"short message, three buttons", Measures(true, 60, 16, 3), {12, 56, 20, 56, {6, 92, 178}, 270, 86}},
        // Without an icon the text starts at twice the icon's margin; the empty icon sits at the text's
        // middle, so the margin below the buttons grows with the text.
        {"no icon", Measures(false, 200, 48, 2), {36, 24, 12, 72, {32, 118}, 236, 114}},
        // A text taller than the icon keeps its place; the icon moves to its middle.
        {"tall text", Measures(true, 200, 100, 2), {46, 56, 12, 124, {48, 134}, 268, 171}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MessageBoxLayout got = LayOutMessageBox(c.measures);
        EXPECT_EQ(got.iconTop, c.expected.iconTop);
        EXPECT_EQ(got.labelLeft, c.expected.labelLeft);
        EXPECT_EQ(got.labelTop, c.expected.labelTop);
        EXPECT_EQ(got.buttonTop, c.expected.buttonTop);
        EXPECT_EQ(got.buttonLefts, c.expected.buttonLefts);
        EXPECT_EQ(got.clientWidth, c.expected.clientWidth);
        EXPECT_EQ(got.clientHeight, c.expected.clientHeight);
    }
}

// Whatever the text, the buttons stay inside the box, below the text and the icon, side by side with
// their gap, and the row's middle is the box's middle (up to half a gap).
TEST(MessageBoxLayout, ButtonRowStaysInsideAndCentred) {
    for (bool icon : {false, true})
        for (int width : {1, 50, 150, 299, 300, 700})
            for (int height : {0, 16, 33, 200})
                for (int buttons = 1; buttons <= 3; ++buttons) {
                    SCOPED_TRACE(::testing::Message() << icon << " " << width << "x" << height << " " << buttons);
                    const MessageBoxMeasures m = Measures(icon, width, height, buttons);
                    const MessageBoxLayout l = LayOutMessageBox(m);
                    ASSERT_EQ(static_cast<int>(l.buttonLefts.size()), buttons);
                    EXPECT_GE(l.buttonLefts.front(), kMessageButtonGap);
                    EXPECT_LE(l.buttonLefts.back() + kButtonWidth, l.clientWidth - kMessageButtonGap);
                    for (int i = 1; i < buttons; ++i)
                        EXPECT_EQ(l.buttonLefts[i] - l.buttonLefts[i - 1], kButtonWidth + kMessageButtonGap);
                    const int rowMiddle2 = l.buttonLefts.front() + l.buttonLefts.back() + kButtonWidth;
                    EXPECT_LE(std::abs(rowMiddle2 - l.clientWidth), kMessageButtonGap + 1);
                    EXPECT_GE(l.buttonTop, l.labelTop + height);
                    EXPECT_GE(l.buttonTop, l.iconTop + m.iconHeight);
                    EXPECT_GE(l.clientWidth, l.labelLeft + width);
                    EXPECT_GE(l.clientHeight, l.buttonTop + kButtonHeight);
                }
}

// A text too tall for the limit shows through the tallest window that keeps the box within it, with room
// for the scroll bar and an ordinary margin below the buttons; a text that fits is shown whole.
TEST(MessageBoxLayout, ATooTallTextScrollsInsideTheLimit) {
    for (bool icon : {false, true})
        for (int limit : {120, 300, 700}) {
            SCOPED_TRACE(::testing::Message() << icon << " " << limit);
            MessageBoxMeasures m = Measures(icon, 300, 1700, 2);
            m.maxClientHeight = limit;
            m.scrollBarWidth = 15;
            const MessageBoxLayout l = LayOutMessageBox(m);
            EXPECT_TRUE(l.scrolls);
            EXPECT_EQ(l.clientHeight, limit) << "the tallest window that fits";
            EXPECT_EQ(l.clientHeight, l.buttonTop + kButtonHeight + kMargin) << "a margin below the buttons, no more";
            EXPECT_EQ(l.labelViewWidth, 315);
            EXPECT_GE(l.clientWidth, l.labelLeft + l.labelViewWidth);
            EXPECT_GE(l.buttonTop, l.labelTop + l.labelViewHeight);
            EXPECT_LE(l.buttonTop + kButtonHeight, l.clientHeight);
        }
    MessageBoxMeasures fits = Measures(true, 300, 200, 2);
    fits.maxClientHeight = 700;
    fits.scrollBarWidth = 15;
    const MessageBoxLayout whole = LayOutMessageBox(fits);
    EXPECT_FALSE(whole.scrolls);
    EXPECT_EQ(whole.labelViewHeight, 200);
    EXPECT_EQ(whole.labelViewWidth, 300);
}

} // namespace
} // namespace velmora
