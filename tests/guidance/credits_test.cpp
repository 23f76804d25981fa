// The credits' and the about window's texts, the credits' scrolling and the build date.
#include "guidance/credits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "shell/startup_sequence.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace velmora {
namespace {

// True when any line matches both the style and the exact text.
bool HasLine(const std::vector<CreditLine>& lines, CreditStyle style, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const CreditLine& line) { return line.style == style && line.text == text; });
}

// The first line is the game's name, and each role's heading must be followed directly by the team
// line; the assertion on heading + 1 keeps the dereference inside the vector.
TEST(Credits, TheTeamHoldsEveryRoleAndEveryLibraryIsNamedWithItsLicence) {
    const std::vector<CreditLine> lines = CreditLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().text, "Velmora");
    for (const char* role : {"Spielidee und Programmierung", "Grafik", "Musik und Klänge"}) {
        const auto heading = std::find_if(lines.begin(), lines.end(), [&](const CreditLine& line) {
            return line.style == CreditStyle::Heading && line.text == role;
        });
        ASSERT_NE(heading, lines.end()) << role;
        ASSERT_NE(heading + 1, lines.end());
        EXPECT_EQ((heading + 1)->text, "Das Velmora-Team") << role;
    }
    // Each library must appear with its licence in brackets, as a Name-styled line.
    for (const char* library : {"Qt 6 (LGPLv3)", "libopenmpt (BSD-3-Clause)", "SDL2 (zlib)", "libsndfile (LGPL-2.1)",
                                "QuaZip (LGPL-2.1)", "libsodium (ISC)", "GoogleTest (BSD-3-Clause)"})
        EXPECT_TRUE(HasLine(lines, CreditStyle::Name, library)) << library;
}

// The offset starts at -kView, with the content still below the view, and grows by
// kCreditsPixelsPerSecond each second. After content + view pixels it starts again: here 600
// pixels make one round trip of 600 * 1000 / speed ms, so one second past a round trip gives the
// same offset as one second after the start. Empty content in an empty view stays at 0.
TEST(Credits, TheScrollEntersAtTheBottomMovesUpAndStartsAgain) {
    constexpr int kContent = 400, kView = 200;
    EXPECT_EQ(CreditsScrollOffset(0, kContent, kView), -kView);
    EXPECT_DOUBLE_EQ(CreditsScrollOffset(1000, kContent, kView), -kView + kCreditsPixelsPerSecond);
    const double roundTripMs = (kContent + kView) * 1000.0 / kCreditsPixelsPerSecond;
    EXPECT_DOUBLE_EQ(CreditsScrollOffset(roundTripMs + 1000, kContent, kView), -kView + kCreditsPixelsPerSecond);
    EXPECT_EQ(CreditsScrollOffset(5000, 0, 0), 0) << "nothing to scroll";
}

TEST(About, TheMarksFollowTheRunModes) {
    testing::TestGame t;
    struct Case {
        bool linuxMode, portableMode;
        std::vector<AboutMark> marks;
    };
    // A Linux mark comes before the Portable mark, and a plain run shows no mark.
    const Case cases[] = {{false, false, {}},
                          {false, true, {{"lblPortable", "Portable"}}},
                          {true, true, {{"lblLinux", "Linux-Kompatibel"}, {"lblPortable", "Portable"}}}};
    for (const Case& c : cases) {
        t.game.folders.linuxMode = c.linuxMode;
        t.game.folders.portableMode = c.portableMode;
        // The program path does not exist, so no build date can be read from it.
        const AboutView view = About(t.game, "/no/such/program", "");
        EXPECT_EQ(view.marks, c.marks);
        EXPECT_EQ(view.title, "Velmora");
        EXPECT_EQ(view.version, "Version " + VersionText());
        EXPECT_EQ(view.buildDate, "") << "an unreadable program has no date";
        EXPECT_NE(view.licences.find("libopenmpt (BSD-3-Clause)"), std::string::npos);
        EXPECT_NE(view.platform.find("Linux"), std::string::npos);
    }
}

TEST(About, TheBuildDateIsTheProgramFilesDate) {
    testing::ScratchFolder scratch{"velmora about"};
    const std::filesystem::path program = scratch / "velmora";
    std::ofstream(program) << "x";
    // Local noon is built from broken-down time: tm_mon counts from zero, so 2 is the third month,
    // and tm_isdst = -1 lets mktime decide whether daylight saving applies. Noon keeps the local
    // date well away from midnight.
    std::tm noon{};
    noon.tm_year = 2026 - 1900;
    noon.tm_mon = 2;
    noon.tm_mday = 7;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&noon));
    // file_clock::from_sys turns the system time into the file clock that last_write_time expects.
    std::filesystem::last_write_time(program, std::chrono::file_clock::from_sys(when));
    // The date is written as day, month and year with two-digit day and month, separated by dots,
    // and About puts "Erstellt am " in front of it.
    EXPECT_EQ(FileDateText(program), "07.03.2026");
    testing::TestGame t;
    EXPECT_EQ(About(t.game, program, "").buildDate, "Erstellt am 07.03.2026");
}

// The version names the build when its number is known; the links lead to our home page and our address,
// and a system that opens neither tells the player where to find us.
TEST(About, TheBuildNumberAndTheLinksToTheMakers) {
    testing::TestGame t;
    // The build number is added as " (Build n)" only when it is not empty.
    EXPECT_EQ(About(t.game, "", "612").version, "Version " + VersionText() + " (Build 612)");
    const AboutView view = About(t.game, "", "");
    EXPECT_EQ(view.version, "Version " + VersionText());
    ASSERT_EQ(view.links.size(), 2u);
    EXPECT_EQ(view.links[0].target, "http://www.velmora-spiel.de/");
    EXPECT_EQ(view.links[1].target, "mailto:info@velmora-spiel.de");

    // With the recording shell's default outcome, each link reaches the shell in order and no
    // message appears.
    for (const AboutLink& link : view.links)
        OpenAboutLink(t.game, link);
    EXPECT_EQ(t.shell.opened, (std::vector<std::string>{view.links[0].target, view.links[1].target}));
    EXPECT_TRUE(t.frontend.messages.empty());

    // When the shell refuses, each link gives one message. The web message repeats the link, and
    // the mail message gives the bare address without its mailto: prefix.
    t.shell.outcome = RecordingShellOpen::Outcome::Refused;
    for (const AboutLink& link : view.links)
        OpenAboutLink(t.game, link);
    ASSERT_EQ(t.frontend.messages.size(), 2u);
    EXPECT_EQ(t.frontend.messages[0].text, "Die Internetseite http://www.velmora-spiel.de/ konnte nicht geöffnet "
                                           "werden. Bitte öffne sie in deinem Webbrowser.");
    EXPECT_EQ(t.frontend.messages[1].text,
              "Das E-Mail-Programm konnte nicht geöffnet werden. Du erreichst uns unter info@velmora-spiel.de.");
}

} // namespace
} // namespace velmora
