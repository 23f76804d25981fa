/*
 * Drives one game without a screen for the simulator. The constructor seeds the random source and
 * the virtual clock from the options and builds the Game over recording ports. It then prepares
 * the folders and the settings. Actions such as founding, loading, building, ordering and the
 * console call the same dialog and form handlers that a player's clicks reach, and answer forced
 * questions with Yes. The run methods repeat main-loop passes and turn the calendar into one
 * minute count so they can stop after some ticks, some days or at a date. They also fire the daily
 * actions whose time of day was crossed. CanRun ends every run once no game is loaded or the game
 * is lost.
 */
#include "sim/sim_player.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

#include "base/message_style.h"
#include "business/speed.h"
#include "core/calendar.h"
#include "core/folders.h"
#include "core/room_catalogue.h"
#include "day/control_console.h"
#include "day/food_order.h"
#include "day/main_loop.h"
#include "day/tick.h"
#include "graphics/scene_layout.h"
#include "guidance/game_hooks.h"
#include "guidance/tutorial.h"
#include "hotel/build_mode.h"
#include "hotel/drag.h"
#include "hotel/land.h"
#include "hotel/minimap.h"
#include "hotel/new_hotel.h"
#include "hotel/play_field.h"
#include "hotel/room_info.h"
#include "hotel/room_locks.h"
#include "persistence/savegame_format.h"
#include "shell/game_startup.h"
#include "sim/sim_values.h"

namespace velmora::sim {

namespace {

constexpr double kSimulatedProcessorMhz = 3000;

// A given seed is used as it is, so together with the virtual clock a run repeats. Without a seed,
// two std::random_device draws fill the high and low 32 bits, so each unseeded run differs.
uint64_t ChooseSeed(const Options& options) {
    if (options.seed) return *options.seed;
    return (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
}

// Minutes since a fixed day, for comparing calendar moments.
int64_t MomentOf(int year, int month, int day, int minuteOfDay) {
    // Days from civil (proleptic Gregorian), valid for any year.
    const int64_t y = year - (month <= 2 ? 1 : 0);
    // Rounds the 400-year era down for negative years too, so earlier dates still give smaller
    // moments.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // January and February count as months 10 and 11 of the year before, which puts a leap day at
    // the end of the counted year. Example: month 1 gives mp 10 and doy 306 + day - 1.
    const int64_t mp = (month + 9) % 12;
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Each era holds 146097 days. Example: 1 March 2000 gives era 5, yoe 0, mp 0 and doy 0, so the
    // result is 730485 * 1440 + minuteOfDay.
    return (era * 146097 + doe) * 1440 + minuteOfDay;
}

int64_t NowMoment(const GameState& s) {
    return MomentOf(s.gameYear, s.gameMonth, s.gameDay, s.gameHour * 60 + s.gameMinute);
}

} // namespace

// random_ starts at 0 and is reseeded at once. The clock starts seed % 86400 seconds into the day,
// so the time of day also follows the seed. Example: seed 100000 starts at 13600 s, which is
// 03:46:40.
Player::Player(const Options& options) : random_(0) {
    const uint64_t seed = ChooseSeed(options);
    random_.SeedWith(seed);
    clock_ = std::make_unique<VirtualClock>(options.start, static_cast<double>(seed % 86400));
    // The ports are members declared before game_, so they are constructed before the Game and
    // destroyed after it.
    game_ = std::make_unique<Game>(Ports{frontend_, sound_, *clock_, random_, shell_});
    Game& g = *game_;
    InstallGameHooks(g);
    frontend_.Attach(g, options.autoOrder);
    g.folders.programFolder = options.dataDir;
    // With a user folder, the data, save and music folders all lie under it. The first folder that
    // cannot be created ends construction with an exception, and the startup log opens only after
    // all of them exist.
    if (!options.userDir.empty()) {
        g.folders.dataFolder = options.userDir;
        g.folders.saveFolder = options.userDir / "Save";
        g.folders.musicFolder = options.userDir / "Meine Musik";
        if (const auto failure = CreateFolders(g.folders))
            throw std::runtime_error("cannot create " + failure->folder.string() + ": " + failure->error.message());
        g.startupLog.Open(g.folders.dataFolder);
    }
    // The settings come from the user folder's "settings.ini" when there is one, else they are the load
    // defaults. The processor counts as fast, so no run catches up ticks because of the machine it runs on.
    PrepareGame(g, CommandLineWords{}, kSimulatedProcessorMhz);
    // Without a user folder the simulator writes nothing of its own, not even the automatic savegame.
    if (options.userDir.empty()) g.settings.autoSave = 0;
}

// Chain and difficulty are 1-based here, while the dialog takes 0-based indexes: chain 1 selects
// entry 0. The new hotel then runs at the player's speed, which is 2 unless SetPlayerSpeed changed
// it.
void Player::Found(int chain, int difficulty, const std::string& hotelName) {
    Game& g = *game_;
    NewHotelDialog dialog(g);
    dialog.Load();
    if (!dialog.ChooseChain(chain - 1)) throw std::runtime_error("the chain was not taken");
    dialog.NameChanged(LimitHotelName(hotelName));
    dialog.SelectDifficulty(difficulty - 1);
    if (!dialog.Confirm(hotelName)) throw std::runtime_error("the hotel needs a name that is not blank");
    SetSpeed(g, playerSpeed_);
}

int64_t Player::GameMoment() const {
    return NowMoment(game_->state);
}

void Player::Load(const std::filesystem::path& file) {
    const LoadResult result = LoadGame(*game_, file);
    if (!result.ok) throw std::runtime_error(result.message);
    SetSpeed(*game_, playerSpeed_); // the player resumes the paused game
}

void Player::Save(const std::filesystem::path& file) {
    // The message count before saving tells whether the failed save added a message. That message
    // becomes the exception text.
    const std::size_t shown = frontend_.messages.size();
    // The temporary file goes beside the target when no save folder was given.
    Folders& folders = game_->folders;
    // The folders are restored after saving, so the borrowed save folder does not stay set for
    // later saves.
    const Folders kept = folders;
    if (folders.saveFolder.empty()) folders.saveFolder = std::filesystem::absolute(file).parent_path();
    const bool saved = SaveGame(*game_, file);
    folders = kept;
    if (!saved)
        throw std::runtime_error(frontend_.messages.size() > shown ? frontend_.messages.back().text
                                                                   : "the game was not saved");
}

bool Player::CanRun() const {
    return !NoGameLoaded(game_->state) && !game_->state.gameLost;
}

int64_t Player::Pass(int64_t before) {
    Game& g = *game_;
    // The player resumes whenever the game paused itself.
    if (g.state.speedLevel == 0 && playerSpeed_ != 0) SetSpeed(g, playerSpeed_);
    // RunMainLoopPass returns how many ticks the pass ran; RunTicks counts toward its target with
    // this total.
    ticksRun_ += static_cast<uint64_t>(RunMainLoopPass(g, frameClock_));
    const int64_t after = NowMoment(g.state);
    if (!dailyActions_.empty()) RunDailyActions(before, after);
    return after;
}

void Player::AddDailyAction(int minuteOfDay, std::function<void()> action) {
    dailyActions_.push_back({minuteOfDay, std::move(action)});
}

// An action runs when the clock reaches or passes its time of day, once each day: the check-in's
// and the inspection's own ticks move the clock by more than one step.
void Player::RunDailyActions(int64_t from, int64_t to) {
    for (const DailyAction& daily : dailyActions_) {
        // Rounds `from` down to the start of its day, which also works for negative moments.
        // Example: from 2000 gives 2000 % 1440 = 560, so dayStart is 1440. An action at minute 600
        // then falls on 2040.
        const int64_t dayStart = from - ((from % 1440) + 1440) % 1440;
        for (int64_t moment = dayStart + daily.minuteOfDay; moment <= to; moment += 1440)
            if (moment > from && CanRun()) daily.action();
    }
}

void Player::RunTicks(int64_t count) {
    // A negative count is treated as zero, and the target counts from the ticks already run.
    const uint64_t target = ticksRun_ + static_cast<uint64_t>(std::max<int64_t>(count, 0));
    int64_t moment = NowMoment(game_->state);
    while (ticksRun_ < target && CanRun()) {
        // When the game has paused itself and the player speed is 0, Pass never resumes the game
        // and the loop would not advance, so this throws instead.
        if (game_->state.speedLevel == 0 && playerSpeed_ == 0) throw std::runtime_error("the game is paused (speed 0)");
        moment = Pass(moment);
    }
}

void Player::RunDays(int64_t days) {
    const GameState& s = game_->state;
    int64_t moment = NowMoment(s);
    // A count of zero or fewer days returns at once, as does RunUntil for a date that has passed.
    const int64_t target = moment + days * 1440;
    while (CanRun() && moment < target) {
        if (s.speedLevel == 0 && playerSpeed_ == 0) throw std::runtime_error("the game is paused (speed 0)");
        moment = Pass(moment);
    }
}

void Player::RunUntil(CalendarDate date, int minuteOfDay) {
    const GameState& s = game_->state;
    const int64_t target = MomentOf(date.year, date.month, date.day, minuteOfDay);
    int64_t moment = NowMoment(s);
    while (CanRun() && moment < target) {
        if (s.speedLevel == 0 && playerSpeed_ == 0) throw std::runtime_error("the game is paused (speed 0)");
        moment = Pass(moment);
    }
}

void Player::SetPlayerSpeed(int level) {
    // Pass resumes a self-paused game at this level. A level of 0 means the player never resumes.
    playerSpeed_ = level;
    SetSpeed(*game_, level);
}

bool Player::Build(int code, Cell from, Cell to) {
    Game& g = *game_;
    // Entry 0 is skipped. The first visible entry whose tag describes a room with this code is
    // clicked.
    for (std::size_t n = 1; n < g.buildMenu.size(); ++n) {
        const BuildMenuEntry& entry = g.buildMenu[n];
        const auto room = DescriptionFromTag(entry.tag);
        if (!entry.visible || !room || room->code != code) continue;
        BuildMenuEntryClicked(g, static_cast<int>(n));
        // The drag applies only if the click entered build mode, yet the result is still true.
        // Build modes are always left afterwards.
        if (g.build.buildFlag) ApplyDrag(g, from, to);
        ExitBuildModes(g);
        return true;
    }
    return false;
}

void Player::Order(const std::array<std::string, 4>& amounts) {
    FoodOrderForm form(*game_);
    form.FormActivate();
    // Each row's text takes effect as if its box lost focus, before the order button is pressed.
    // The form is unloaded only if the order did not already close it.
    for (int row = 0; row < FoodOrderForm::kRows; ++row)
        form.TxtBestellLostFocus(row, amounts[row]);
    form.CmdBestellClick();
    if (!form.View().unloaded) form.FormUnload();
}

void Player::BuyLand(int fields) {
    // The forced Yes answers the purchase question, and resetting it to 0 gives later message
    // boxes their default answer again.
    frontend_.forcedAnswer = kResultYes;
    velmora::BuyLand(*game_, fields);
    frontend_.forcedAnswer = 0;
}

void Player::Info(Cell cell) {
    const auto panel = ClickPlayFieldCell(*game_, cell);
    // A message is recorded only when the click shows a panel that stays open.
    if (panel && panel->action == RoomInfoAction::kShowPanel && !panel->closePanel)
        frontend_.messages.push_back({"info", panel->title, panel->Body(), 0});
}

void Player::Lock(Cell from, Cell to, bool lock) {
    // The drag happens in the open minimap window, whose opening takes the play field's sky into the palette
    // (with the small map switched off nothing else has).
    BuildMinimapPalette(game_->minimap.palette, kPlayFieldSky);
    LockRoomsByDrag(*game_, from, to, lock ? kLock : kUnlock);
}

namespace {

// "D.M.Y" or "H:M": the parts as typed into the boxes.
std::vector<std::string> Parts(const std::string& value, char separator, std::size_t count, const char* usage) {
    // Splits at every separator and keeps empty parts, so the count must match exactly. Example:
    // "24.12.2030" gives {"24", "12", "2030"}, while "1.2" with count 3 throws the usage text.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = value.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(value.substr(start, at - start));
    parts.push_back(value.substr(start));
    if (parts.size() != count) throw std::runtime_error(std::string("usage: ") + usage);
    return parts;
}

} // namespace

void Player::Console(const std::string& field, const std::string& value) {
    ControlConsoleForm console(*game_);
    console.FormLoad();
    // Each field is typed as its box would take it. Stars and difficulty are range-checked first,
    // and difficulty 1 to 3 selects index 0 to 2.
    if (field == "date") {
        const auto parts = Parts(value, '.', 3, "console date DAY.MONTH.YEAR");
        for (int box = 0; box < 3; ++box)
            console.TxtDateChange(box, parts[box]);
    } else if (field == "time") {
        const auto parts = Parts(value, ':', 2, "console time HOUR:MINUTE");
        for (int box = 0; box < 2; ++box)
            console.TxtTimeChange(box, parts[box]);
    } else if (field == "money") {
        console.TxtMoneyChange(value);
    } else if (field == "mishaps") {
        console.TxtPannenChange(value);
    } else if (field == "stars") {
        console.SldSterneChange(static_cast<int>(ParseInteger(value, "stars", -1000000, 1000000)));
    } else if (field == "difficulty") {
        console.CmbSchwierigkeitClick(static_cast<int>(ParseInteger(value, "difficulty", 1, 3)) - 1);
    } else {
        // An unknown field throws before Enter, so the loaded console is left without pressing
        // Enter.
        throw std::runtime_error("unknown console field \"" + field +
                                 "\" (date, time, money, stars, mishaps, difficulty)");
    }
    // Enter applies what was typed and closes the console.
    console.FormKeyPress('\r');
}

void Player::TutorialMenu() {
    StartTutorial(*game_);
}

void Player::ManagerWeiter() {
    // The button is clicked only when the window is shown and the button is enabled, as a player
    // could do.
    const ManagerView& view = frontend_.Manager().View();
    if (!view.shown) throw std::runtime_error("the manager's window is not shown");
    if (!view.cmdWeiterEnabled) throw std::runtime_error("the manager's \"Weiter\" is locked");
    frontend_.Manager().CmdWeiterClick();
}

void Player::ManagerEndTutorial() {
    const ManagerView& view = frontend_.Manager().View();
    if (!view.shown || !view.cmdTutExitVisible) throw std::runtime_error("the manager shows no tutorial to end");
    // The tutorial's exit asks a question; it is answered Yes for this one click and the default
    // answer is restored after.
    frontend_.forcedAnswer = kResultYes;
    frontend_.Manager().CmdTutExitClick();
    frontend_.forcedAnswer = 0;
}

void Player::Demolish(Cell from, Cell to) {
    Game& g = *game_;
    // Demolishing follows the same steps as Build: enter the mode, drag only if the mode took,
    // then leave every build mode.
    EnterDemolishMode(g);
    if (g.build.demolishFlag) ApplyDrag(g, from, to);
    ExitBuildModes(g);
}

} // namespace velmora::sim
