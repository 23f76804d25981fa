// The two error reporters: a window's trapped error in the start-up log, and the prompt that asks whether
// to quit, with its three answers and the bounded retries.
#include "shell/error_report.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "base/message_style.h"
#include "base/numeric.h"
#include "support/game_rig.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

// Every line the start-up log sends to its window sink is appended to lines. This lets each test
// compare the exact log output.
class ErrorReportTest : public ::testing::Test {
protected:
    ErrorReportTest() {
        t.game.startupLog.SetWindowSink([this](const std::string& line) { lines.push_back(line); });
    }
    testing::TestGame t;
    Lines lines;
};

// The format is "error in <window>: <number>: <text>", and no message box is shown.
TEST_F(ErrorReportTest, LogErrorWritesOneLineForTheWindow) {
    LogError(t.game, "frmBestellen", {13, "Typen unverträglich"});
    EXPECT_EQ(lines, Lines{"error in frmBestellen: 13: Typen unverträglich"});
    EXPECT_TRUE(t.frontend.messages.empty());
}

// The name becomes the suffix of the parameterized test's name. raise throws the exception, and
// line is the log line expected for it.
struct ThrownCase {
    const char* name;
    void (*raise)();
    const char* line;
};

class TrapErrorsTest : public ErrorReportTest, public ::testing::WithParamInterface<ThrownCase> {};

// When the handler throws, TrapErrors returns false, the rest of the handler does not run, and one
// log line is written. It shows no box and does not request quitting.
TEST_P(TrapErrorsTest, ATrappedErrorIsLoggedAndTheWindowGoesOn) {
    bool after = false;
    const bool finished = TrapErrors(t.game, "frmFinanzen", [&] {
        GetParam().raise();
        after = true;
    });
    EXPECT_FALSE(finished);
    EXPECT_FALSE(after) << "the handler stops at the error";
    EXPECT_EQ(lines, Lines{GetParam().line});
    EXPECT_TRUE(t.frontend.messages.empty()) << "no box for a window's error";
    EXPECT_FALSE(IsSet(t.game.state.quitRequested));
}

// GameError keeps its own number and text. bad_alloc becomes number 7 with a fixed text.
// runtime_error becomes number 0 with what(). A system_error uses its error code's value, here 13,
// and its what(). A thrown non-exception such as an int becomes number 0 with a fixed text.
INSTANTIATE_TEST_SUITE_P(
    Errors, TrapErrorsTest,
    ::testing::Values(
        ThrownCase{"GameError", [] { throw GameError(9, "Index außerhalb des gültigen Bereichs"); },
                   "error in frmFinanzen: 9: Index außerhalb des gültigen Bereichs"},
        ThrownCase{"BadAlloc", [] { throw std::bad_alloc(); }, "error in frmFinanzen: 7: Nicht genügend Speicher."},
        ThrownCase{"RuntimeError", [] { throw std::runtime_error("kaputt"); }, "error in frmFinanzen: 0: kaputt"},
        ThrownCase{"SystemError",
                   [] { throw std::system_error(std::make_error_code(std::errc::permission_denied), "Öffnen"); },
                   "error in frmFinanzen: 13: Öffnen: Permission denied"},
        ThrownCase{"Anything", [] { throw 42; }, "error in frmFinanzen: 0: Unbekannter Fehler."}),
    [](const auto& info) { return std::string(info.param.name); });

// A handler that does not throw runs once, and TrapErrors returns true.
TEST_F(ErrorReportTest, AHandlerWithoutErrorLogsNothing) {
    int runs = 0;
    EXPECT_TRUE(TrapErrors(t.game, "frmMinimap", [&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(lines.empty());
}

// Here the log sink itself throws. TrapErrors must still return false instead of letting that
// second exception escape.
TEST_F(ErrorReportTest, ALogThatFailsItselfDoesNotEndTheProgram) {
    t.game.startupLog.SetWindowSink([](const std::string&) { throw std::runtime_error("Liste voll"); });
    EXPECT_FALSE(TrapErrors(t.game, "frmTV", [] { throw GameError(5, "Ungültiger Prozeduraufruf"); }));
}

// answer is the raw result the frontend returns from the box. choice is the expected mapping, and
// logLine is the second line logged.
struct AnswerCase {
    const char* name;
    int answer;
    ErrorChoice choice;
    const char* logLine;
};

class ErrorPromptTest : public ErrorReportTest, public ::testing::WithParamInterface<AnswerCase> {};

// The error is logged first, then the chosen answer. Only Abort sets quitRequested and
// abortedByError.
TEST_P(ErrorPromptTest, ThePlayersAnswerIsLoggedAndOnlyAbortQuits) {
    const AnswerCase& c = GetParam();
    t.frontend.forcedAnswer = c.answer;
    EXPECT_EQ(ErrorPrompt(t.game, {53, "Datei nicht gefunden"}), c.choice);

    ASSERT_EQ(t.frontend.messages.size(), 1u);
    const ShownMessage& box = t.frontend.messages[0];
    EXPECT_EQ(box.text, "Fehler 53: Datei nicht gefunden\r\n\r\nProgramm beenden?");
    EXPECT_EQ(box.styleOrMood, 530);
    EXPECT_EQ(box.title, "Velmora Fehler");
    EXPECT_EQ(lines, (Lines{"error 53: Datei nicht gefunden", c.logLine}));
    const bool aborted = c.choice == ErrorChoice::Abort;
    EXPECT_EQ(IsSet(t.game.state.quitRequested), aborted);
    EXPECT_EQ(t.game.session.abortedByError, aborted);
}

// A result of 0 counts as the default button and is treated as Ignore.
INSTANTIATE_TEST_SUITE_P(
    Answers, ErrorPromptTest,
    ::testing::Values(AnswerCase{"Abort", kResultAbort, ErrorChoice::Abort, "> Abbruch"},
                      AnswerCase{"Retry", kResultRetry, ErrorChoice::Retry, "> Erneut versuchen"},
                      AnswerCase{"Ignore", kResultIgnore, ErrorChoice::Ignore, "> Versuche, den Fehler zu ignorieren"},
                      // Enter presses the default button, the third: "&Ignorieren".
                      AnswerCase{"DefaultButton", 0, ErrorChoice::Ignore, "> Versuche, den Fehler zu ignorieren"}),
    [](const auto& info) { return std::string(info.param.name); });

// A box closed with kResultNone is treated as Ignore and requests no quit. GameRig is used here to
// swap in a frontend whose ShowMessage always returns that result.
TEST_F(ErrorReportTest, ABoxClosedWithoutAnAnswerIgnores) {
    class ClosedBox : public RecordingFrontend {
    public:
        int ShowMessage(const std::string&, int, const std::string&) override { return kResultNone; }
    };
    testing::GameRig<ClosedBox> rig;
    Game& game = rig.game;
    EXPECT_EQ(ErrorPrompt(game, {5, "x"}), ErrorChoice::Ignore);
    EXPECT_FALSE(IsSet(game.state.quitRequested));
}

// A step that fails a given number of times, then works.
struct FlakyStep {
    int failures;
    int runs = 0;
    // runs counts every call. The step throws GameError 75 while runs is at most failures, so
    // failures 2 throws on calls 1 and 2 and succeeds on call 3.
    void operator()() {
        if (++runs <= failures) throw GameError(75, "Fehler beim Zugriff auf Pfad/Datei");
    }
};

// The step is passed through std::ref, so the test's own object is called and its runs count can
// be read afterwards. Two failures lead to two prompts and three runs. Success after retrying
// returns Retry.
TEST_F(ErrorReportTest, RetryRepeatsTheStepUntilItWorks) {
    t.frontend.forcedAnswer = kResultRetry;
    FlakyStep step{2};
    EXPECT_EQ(RunWithErrorPrompt(t.game, std::ref(step)), ErrorChoice::Retry);
    EXPECT_EQ(step.runs, 3);
    EXPECT_EQ(t.frontend.messages.size(), 2u);
}

// Answering Retry every time stops after 1 + kErrorPromptRetries runs, with one prompt per failed
// run. The last log line records the switch to Ignore, and no quit is requested.
TEST_F(ErrorReportTest, AStepThatAlwaysFailsIsIgnoredAfterTheBoundedRetries) {
    t.frontend.forcedAnswer = kResultRetry;
    FlakyStep step{1000};
    EXPECT_EQ(RunWithErrorPrompt(t.game, std::ref(step)), ErrorChoice::Ignore);
    EXPECT_EQ(step.runs, 1 + kErrorPromptRetries);
    EXPECT_EQ(t.frontend.messages.size(), static_cast<std::size_t>(1 + kErrorPromptRetries));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "> Versuche, den Fehler zu ignorieren");
    EXPECT_FALSE(IsSet(t.game.state.quitRequested));
}

// Abort or Ignore as the first answer ends the step after one run. A step that works at once
// returns Retry and shows no prompt.
TEST_F(ErrorReportTest, AbortAndIgnoreEndTheStepAtOnce) {
    for (const int answer : {kResultAbort, kResultIgnore}) {
        t.frontend.forcedAnswer = answer;
        FlakyStep step{1000};
        EXPECT_EQ(RunWithErrorPrompt(t.game, std::ref(step)),
                  answer == kResultAbort ? ErrorChoice::Abort : ErrorChoice::Ignore);
        EXPECT_EQ(step.runs, 1);
    }
    FlakyStep works{0};
    const std::size_t asked = t.frontend.messages.size();
    EXPECT_EQ(RunWithErrorPrompt(t.game, std::ref(works)), ErrorChoice::Retry) << "a step that works at once";
    EXPECT_EQ(works.runs, 1);
    EXPECT_EQ(t.frontend.messages.size(), asked);
}

} // namespace
} // namespace velmora
