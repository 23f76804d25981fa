// The two error reporters: LogError writes a window's trapped error to the start-up log and the
// window goes on; ErrorPrompt asks the player whether to quit after a serious error.
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

class Game;

// An error of the game's own with its number, as the prompts show it ("Fehler 13: ...").
class GameError : public std::runtime_error {
public:
    GameError(int number, const std::string& description) : std::runtime_error(description), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

struct TrappedError {
    int number = 0; // the system's error number where there is one
    std::string description;
};
// The error being handled in a catch block (or the one of the pointer).
TrappedError CurrentTrappedError();
TrappedError TrappedErrorOf(std::exception_ptr error);

// "error in {window}: {number}: {description}" to the start-up log, nothing else.
void LogError(Game& game, std::string_view window, const TrappedError& error);

// Runs a window's handler; an error it throws is logged for that window and the window goes on.
// True when the handler finished.
template <class Handler> bool TrapErrors(Game& game, std::string_view window, Handler&& handler) noexcept {
    try {
        handler();
        return true;
    } catch (...) {
        try {
            LogError(game, window, CurrentTrappedError());
        } catch (...) {
        }
        return false;
    }
}

enum class ErrorChoice { Abort, Retry, Ignore };
// Asks "Fehler {number}: {description} ... Programm beenden?" (abort, retry, ignore) and logs the
// answer. Abort requests the quit; the caller then shuts the program down.
ErrorChoice ErrorPrompt(Game& game, const TrappedError& error);

// How often "Wiederholen" repeats a failing step before a further retry counts as "Ignorieren", so
// that a step that always fails cannot hold the player in the prompt for ever.
constexpr int kErrorPromptRetries = 3;
// Runs a step of start-up (or of the main window's loading) under ErrorPrompt: a failure asks the
// player, retries the step on "Wiederholen", goes on after it on "Ignorieren". Returns Abort when the
// player chose to end the program, else Ignore (the step failed and was skipped) or Retry (it
// finally succeeded after retries); a step that succeeds at once gives Retry too.
ErrorChoice RunWithErrorPrompt(Game& game, const std::function<void()>& step);

} // namespace velmora
