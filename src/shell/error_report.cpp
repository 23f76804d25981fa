/*
 * Turns any thrown exception into a number and a description, then reports it in one of two ways:
 * to the start-up log alone, or through an abort/retry/ignore message box. TrappedErrorOf rethrows
 * the captured exception so it can sort it by type. ErrorPrompt logs both the error and the
 * player's answer, and on abort it sets the quit request. RunWithErrorPrompt repeats a step until
 * the step succeeds, the player stops retrying or the retry limit runs out.
 */
#include "shell/error_report.h"

#include <new>
#include <system_error>

#include "base/message_style.h"
#include "base/numeric.h"
#include "core/game.h"

namespace velmora {

TrappedError CurrentTrappedError() {
    return TrappedErrorOf(std::current_exception());
}

TrappedError TrappedErrorOf(std::exception_ptr error) {
    try {
        // A null pointer skips the rethrow and falls through to the final unknown-error result.
        if (error) std::rethrow_exception(error);
    } catch (const GameError& e) {
        return {e.number(), e.what()};
    } catch (const std::system_error& e) {
        // System errors carry the value of their error code; other standard exceptions and unknown
        // throws get 0.
        return {e.code().value(), e.what()};
    } catch (const std::bad_alloc&) {
        return {7, "Nicht genügend Speicher."};
    } catch (const std::exception& e) {
        return {0, e.what()};
    } catch (...) {
        return {0, "Unbekannter Fehler."};
    }
    return {0, "Unbekannter Fehler."};
}

void LogError(Game& game, std::string_view window, const TrappedError& error) {
    game.startupLog.Write("error in " + std::string(window) + ": " + std::to_string(error.number) + ": " +
                          error.description);
}

ErrorChoice ErrorPrompt(Game& game, const TrappedError& error) {
    const std::string number = std::to_string(error.number);
    game.startupLog.Write("error " + number + ": " + error.description);
    const int answer = game.frontend.ShowMessage(
        "Fehler " + number + ": " + error.description + kLineBreak + kLineBreak + "Programm beenden?",
        kStyleCritical + kStyleAbortRetryIgnore + kStyleDefaultButton3, "Velmora Fehler");
    if (answer == kResultAbort) {
        game.startupLog.Write("> Abbruch");
        game.state.quitRequested = kTrue;
        game.session.abortedByError = true;
        return ErrorChoice::Abort;
    }
    if (answer == kResultRetry) {
        game.startupLog.Write("> Erneut versuchen");
        return ErrorChoice::Retry;
    }
    // Ignore, and a box closed without a button (its closed answer is "Ignorieren" too).
    game.startupLog.Write("> Versuche, den Fehler zu ignorieren");
    return ErrorChoice::Ignore;
}

ErrorChoice RunWithErrorPrompt(Game& game, const std::function<void()>& step) {
    for (int retries = 0;; ++retries) {
        try {
            step();
            return ErrorChoice::Retry;
        } catch (...) {
            const ErrorChoice choice = ErrorPrompt(game, CurrentTrappedError());
            if (choice == ErrorChoice::Abort) return choice;
            if (choice == ErrorChoice::Ignore) return choice;
            // retries counts the failed attempts before this one. With kErrorPromptRetries at 3, a
            // fourth failure answered with Retry is logged and treated as Ignore, so the step runs
            // at most four times.
            if (retries >= kErrorPromptRetries) {
                game.startupLog.Write("> Versuche, den Fehler zu ignorieren");
                return ErrorChoice::Ignore;
            }
        }
    }
}

} // namespace velmora
