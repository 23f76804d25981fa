// The message box's rules: buttons, icon, default button, access keys and the answer of a closed box.
#include "base/message_style.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Lists the button results in order, so a whole row can be compared at once.
std::vector<int> Results(const MessageBoxFace& face) {
    std::vector<int> results;
    for (const MessageButton& button : face.buttons)
        results.push_back(button.result);
    return results;
}

// From the cases, the low bits choose the buttons, 16 to 64 choose the icon with 64 taking
// precedence over 16, and 256 or 512 move the default to the second or third button (292 = 36 +
// 256 defaults to No). A closed box answers Cancel where there is one, No for Yes/No, Ignore for
// Abort/Retry/Ignore and OK otherwise.
TEST(MessageStyle, EveryStyleTheGameUses) {
    struct Case {
        int style;
        std::vector<int> results;
        MessageIcon icon;
        int defaultResult;
        int closedResult;
    };
    const Case cases[] = {
        {0, {kResultOk}, MessageIcon::None, kResultOk, kResultOk},
        {16, {kResultOk}, MessageIcon::Critical, kResultOk, kResultOk},
        {36, {kResultYes, kResultNo}, MessageIcon::Question, kResultYes, kResultNo},
        {48, {kResultOk}, MessageIcon::Exclamation, kResultOk, kResultOk},
        {64, {kResultOk}, MessageIcon::Information, kResultOk, kResultOk},
        {80, {kResultOk}, MessageIcon::Information, kResultOk, kResultOk}, // 64 wins over 16
        {292, {kResultYes, kResultNo}, MessageIcon::Question, kResultNo, kResultNo},
        {324, {kResultYes, kResultNo}, MessageIcon::Information, kResultNo, kResultNo},
        {530, {kResultAbort, kResultRetry, kResultIgnore}, MessageIcon::Critical, kResultIgnore, kResultIgnore},
        {1, {kResultOk, kResultCancel}, MessageIcon::None, kResultOk, kResultCancel},
        {3 + 512, {kResultYes, kResultNo, kResultCancel}, MessageIcon::None, kResultCancel, kResultCancel},
        {5, {kResultRetry, kResultCancel}, MessageIcon::None, kResultRetry, kResultCancel},
        // A default beyond the row: the first button has the focus.
        {256, {kResultOk}, MessageIcon::None, kResultOk, kResultOk},
        {4 + 512, {kResultYes, kResultNo}, MessageIcon::None, kResultYes, kResultNo},
        {2 + 768, {kResultAbort, kResultRetry, kResultIgnore}, MessageIcon::None, kResultAbort, kResultIgnore},
    };
    // The trace tags every failure with its style value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const MessageBoxFace face = MessageBoxFaceOf(c.style);
        EXPECT_EQ(Results(face), c.results);
        EXPECT_EQ(face.icon, c.icon);
        EXPECT_EQ(DefaultButtonResult(c.style), c.defaultResult);
        EXPECT_EQ(face.closedResult, c.closedResult);
    }
}

// The letter after '&' in a caption is the button's access key. Keys match in either case, and a
// letter on no button gives kResultNone; the buttons of style 530 answer to a, w and i.
TEST(MessageStyle, AccessKeysPressTheirButtonInAnyCase) {
    const MessageBoxFace yesNo = MessageBoxFaceOf(292);
    EXPECT_EQ(yesNo.buttons[0].caption, "&Ja");
    EXPECT_EQ(yesNo.buttons[1].caption, "&Nein");
    EXPECT_EQ(ResultOfAccessKey(yesNo, 'j'), kResultYes);
    EXPECT_EQ(ResultOfAccessKey(yesNo, 'N'), kResultNo);
    EXPECT_EQ(ResultOfAccessKey(yesNo, 'o'), kResultNone);
    const MessageBoxFace prompt = MessageBoxFaceOf(530);
    EXPECT_EQ(ResultOfAccessKey(prompt, 'a'), kResultAbort);
    EXPECT_EQ(ResultOfAccessKey(prompt, 'w'), kResultRetry);
    EXPECT_EQ(ResultOfAccessKey(prompt, 'I'), kResultIgnore);
}

} // namespace
} // namespace velmora
