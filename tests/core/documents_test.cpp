// Help pages and other documents open in the player's own viewer; when none opens them the player is told
// which file it was and where it lies, instead of waiting for a window that never comes.
#include "core/documents.h"

#include <gtest/gtest.h>

#include "base/message_style.h"
#include "support/test_game.h"

namespace velmora {
namespace {

struct OpenCase {
    RecordingShellOpen::Outcome outcome;
    const char* page;
    bool told;
    const char* says;
};

class DocumentsTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(DocumentsTest, ThePlayerHearsOfAPageThatDidNotOpen) {
    const OpenCase& c = GetParam();
    testing::TestGame t;
    t.shell.outcome = c.outcome;
    const bool started = OpenHelpPage(t.game, c.page);
    EXPECT_EQ(started, c.outcome != RecordingShellOpen::Outcome::Refused);
    ASSERT_EQ(t.shell.opened.size(), 1u);
    if (!c.told) {
        EXPECT_TRUE(t.frontend.messages.empty());
        return;
    }
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    const ShownMessage& shown = t.frontend.messages[0];
    EXPECT_EQ(shown.styleOrMood, kStyleExclamation);
    EXPECT_NE(shown.text.find(std::string("\"") + c.page + "\""), std::string::npos) << shown.text;
    const std::string folder = (t.game.folders.programFolder / "Readme").string();
    EXPECT_NE(shown.text.find("\"" + folder + "\""), std::string::npos) << shown.text;
    EXPECT_NE(shown.text.find(c.says), std::string::npos) << shown.text;
}

using Outcome = RecordingShellOpen::Outcome;
INSTANTIATE_TEST_SUITE_P(
    Outcomes, DocumentsTest,
    ::testing::Values(OpenCase{Outcome::Opens, "_Readme.htm", false, ""},
                      OpenCase{Outcome::Refused, "_Readme.htm", true, "konnte nicht geöffnet werden"},
                      OpenCase{Outcome::FailsLater, "minimap.htm", true, "konnte nicht geöffnet werden"},
                      OpenCase{Outcome::FailsLater, "fehlt.htm", true, "wurde nicht gefunden"}));

} // namespace
} // namespace velmora
