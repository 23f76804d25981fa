/*
 * Checks how ScriptLines splits a script's text into lines and how ProgrammeScript plays it. Each
 * call to Next() yields one pass with an optional frame and a delay, and Caption() and Delay()
 * then report the state in force. Lines starting with ">" are commands known by a prefix in any
 * case. Other lines are frames, named from the programme name, the line and the extension, with
 * png and a delay of 100 as defaults.
 */
#include "guidance/tv_script.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

// What a whole script plays: one text per pass, "frame@delay" or "-@delay" for a pass without a frame,
// each followed by the caption after it.
std::vector<std::string> Play(const std::string& script, const std::string& name = "Show") {
    ProgrammeScript player(name, script);
    std::vector<std::string> passes;
    // Next() returns an empty optional once the script is used up; the caption is read after each
    // step, so it shows what that step left in force.
    while (const std::optional<ScriptStep> step = player.Next())
        passes.push_back(step->frame.value_or("-") + "@" + std::to_string(step->delay) + " " + player.Caption());
    return passes;
}

// Each of \r\n, \n and \r ends a line, a final line end adds no empty line, and the single high
// bytes come back as two-byte UTF-8 sequences.
TEST(TvScriptLines, EveryKindOfLineEndEndsALineAndTheLastOneOpensNone) {
    EXPECT_EQ(ScriptLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(ScriptLines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(ScriptLines(""), std::vector<std::string>{});
    EXPECT_EQ(ScriptLines(">title Gr\xfc\xdf"
                          "e"),
              std::vector<std::string>{">title Gr\xc3\xbc\xc3\x9f"
                                       "e"});
}

TEST(TvScript, PlaysFramesWithTitleSpeedAndEnding) {
    // Spaces around the title and the extension are trimmed, and the speed holds for every later
    // frame.
    EXPECT_EQ(Play(">title  Abendshow \r\n>speed 150\r\n>ext  jpg \r\n01\r\n02\r\n"),
              (std::vector<std::string>{"Show01.jpg@150 Derzeitiges Programm: Abendshow",
                                        "Show02.jpg@150 Derzeitiges Programm: Abendshow"}));
}

TEST(TvScript, CommandsAreKnownByTheirFirstCharactersInAnyCase) {
    EXPECT_EQ(Play(">TITLEx\n>Speed40\n>EXTgif\n1\n"),
              std::vector<std::string>{"Show1.gif@40 Derzeitiges Programm: x"});
    // The argument is whatever follows the prefix: "titles" gives the title "s of fame", "extra"
    // the extension "ra", and "speedy 7" has no number, so the delay is 0.
    EXPECT_EQ(Play(">titles of fame\n>speedy 7\n>extra\n1\n"),
              std::vector<std::string>{"Show1.ra@0 Derzeitiges Programm: s of fame"});
    // An unknown command and a bare ">" are skipped, leaving the defaults and an empty caption.
    EXPECT_EQ(Play(">unknown\n>\n1\n"), std::vector<std::string>{"Show1.png@100 "});
}

TEST(TvScript, TheSpeedIsAWholeNumberOfMillisecondsWithinLimits) {
    struct Case {
        const char* line;
        int32_t delay;
    };
    // Fractions round to the nearest whole number, with halves going to the even one (12.5 → 12,
    // 13.5 → 14); text, nothing and negatives give 0, and too large a value is capped.
    for (const Case& c :
         {Case{">speed 250", 250}, Case{">speed 12.5", 12}, Case{">speed 13.5", 14}, Case{">speed abc", 0},
          Case{">speed", 0}, Case{">speed -40", 0}, Case{">speed 99999999999", kLongestFrameDelay}}) {
        SCOPED_TRACE(c.line);
        ProgrammeScript script("Show", std::string(c.line) + "\n1\n");
        ASSERT_TRUE(script.Next());
        EXPECT_EQ(script.Delay(), c.delay);
    }
}

TEST(TvScript, WithoutASpeedLineFramesComeAtTheDefaultPace) {
    EXPECT_EQ(Play("1\n2\n"), (std::vector<std::string>{"Show1.png@100 ", "Show2.png@100 "}));
}

// A command on the last line is not applied: its pass has no frame, keeps the current delay and
// shows an empty caption.
TEST(TvScript, ACommandOnTheLastLineStaysUnexecuted) {
    EXPECT_EQ(Play(">speed 50\n1\n>title Ende"), (std::vector<std::string>{"Show1.png@50 ", "-@50 "}));
    EXPECT_EQ(Play(">title Nur"), std::vector<std::string>{"-@100 "});
}

TEST(TvScript, TitleAndSpeedBetweenFramesTakeEffectFromTheNextFrameOn) {
    EXPECT_EQ(
        Play(">title Eins\n>speed 80\n1\n>title Zwei\n>speed 20\n2\n3\n"),
        (std::vector<std::string>{"Show1.png@80 Derzeitiges Programm: Eins", "Show2.png@20 Derzeitiges Programm: Zwei",
                                  "Show3.png@20 Derzeitiges Programm: Zwei"}));
}

// Frame names with path separators, as "/../../etc/x" or one starting with a backslash, give a
// pass without a frame, as does an extension like "/../y"; later frames still play.
TEST(TvScript, AFrameWhoseNameWouldLeaveTheFolderShowsNothing) {
    EXPECT_EQ(Play("/../../etc/x\n\\x\nok\n"), (std::vector<std::string>{"-@100 ", "-@100 ", "Showok.png@100 "}));
    EXPECT_EQ(Play(">ext /../y\n1\n"), std::vector<std::string>{"-@100 "});
}

TEST(TvScript, AnEmptyScriptPlaysNothing) {
    EXPECT_TRUE(Play("").empty());
}

} // namespace
} // namespace velmora
