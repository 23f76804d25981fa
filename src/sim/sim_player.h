// The simulator's player: founds a hotel, runs the game at full speed and acts like a player who
// answers every message box with its default button and resumes whenever the game pauses itself.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "day/main_loop.h"
#include "sim/sim_frontend.h"
#include "sim/sim_options.h"
#include "sim/virtual_clock.h"

namespace velmora::sim {

class Player {
public:
    explicit Player(const Options& options);

    Game& game() { return *game_; }
    RecordingFrontend& frontend() { return frontend_; }
    // The food order window: amounts per row (as typed), or one of its proposal buttons.
    void Order(const std::array<std::string, 4>& amounts);
    void Order(AutoOrder how) { OrderLikeTheButton(*game_, how); }
    uint64_t ticksRun() const { return ticksRun_; }
    // Game minutes since a fixed day: the calendar as one number.
    int64_t GameMoment() const;

    // Founds the hotel as the new-hotel dialog would; throws std::runtime_error when it refuses.
    void Found(const Options& options) { Found(options.chain, options.difficulty, options.hotelName); }
    void Found(int chain, int difficulty, const std::string& hotelName);
    // Loads a savegame instead; throws std::runtime_error with the game's message when it refuses.
    void Load(const std::filesystem::path& file);
    // Saves the game; throws with the game's message when that fails.
    void Save(const std::filesystem::path& file);
    void RunTicks(int64_t count);
    void RunDays(int64_t days);
    // Runs until the calendar reaches the date and minute of the day.
    void RunUntil(CalendarDate date, int minuteOfDay);
    void SetPlayerSpeed(int level);
    // Places a room of the build menu over one cell or a dragged rectangle; false when no visible
    // entry of the menu builds this room code.
    bool Build(int code, Cell from, Cell to);
    void Demolish(Cell from, Cell to);
    // Buys land in the administration window and answers its question with Yes.
    void BuyLand(int fields);
    // A click on a cell: the room information's title and text go into the messages as "info".
    void Info(Cell cell);
    // The minimap's right-drag with "Sperren" (lock) or "Entsperren".
    void Lock(Cell from, Cell to, bool lock);
    // From now on the action runs every day when the game reaches that minute of the day.
    void AddDailyAction(int minuteOfDay, std::function<void()> action);
    // The menu entry "Tutorial" (also the info bar's tutorial button).
    void TutorialMenu();
    // The manager's "Weiter"; throws when the window is not shown or the button is locked.
    void ManagerWeiter();
    // The manager's button that ends the tutorial, and Yes to the question; throws when it is not shown.
    void ManagerEndTutorial();
    // Opens the developer console, types into one field as the boxes take it and closes it with Enter.
    void Console(const std::string& field, const std::string& value);

private:
    // One pass of the main loop on the virtual clock, from the calendar moment `before`; returns the moment
    // after it (game minutes since a fixed day).
    int64_t Pass(int64_t before);
    void RunDailyActions(int64_t from, int64_t to);
    bool CanRun() const;

    SimFrontend frontend_;
    RecordingSound sound_;
    std::unique_ptr<VirtualClock> clock_;
    SeededRandom random_;
    RecordingShellOpen shell_;
    std::unique_ptr<Game> game_;
    int playerSpeed_ = 2;
    uint64_t ticksRun_ = 0;
    FrameClock frameClock_;
    struct DailyAction {
        int minuteOfDay;
        std::function<void()> action;
    };
    std::vector<DailyAction> dailyActions_;
};

} // namespace velmora::sim
