// The one object that owns everything the game keeps while it runs: the game state, the grid,
// the event log, the settings, build mode, the tables, and the ports to the outside.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/build_state.h"
#include "core/checkin_index.h"
#include "core/clock.h"
#include "core/event_log.h"
#include "core/folders.h"
#include "core/frontend.h"
#include "core/game_hooks.h"
#include "core/game_state.h"
#include "core/hotel_grid.h"
#include "core/minimap_picture.h"
#include "core/random.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/shell_open.h"
#include "core/sound_port.h"
#include "core/startup_log.h"
#include "core/tables.h"
#include "core/window_activation.h"

namespace velmora {

struct Ports {
    Frontend& frontend;
    SoundPort& sound;
    Clock& clock;
    Random& random;
    ShellOpen& shell;
};

// The last room census (CountRooms) and the grid revision it was taken at.
struct RoomCensusCache {
    bool valid = false;
    uint32_t revision = 0;
    std::array<int32_t, 13> all{};  // every room, as roomCount holds them
    std::array<int32_t, 13> open{}; // neither locked nor under construction
};

// How many guests of each cell eat when it is taken, read from the room types at the grid revision below.
struct MealCache {
    bool valid = false;
    uint32_t revision = 0;
    std::vector<uint8_t> eaters; // by cell
};

class Game {
public:
    explicit Game(Ports ports)
        : frontend(ports.frontend), sound(ports.sound), clock(ports.clock), random(ports.random), shell(ports.shell) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Frontend& frontend;
    SoundPort& sound;
    Clock& clock;
    Random& random;
    ShellOpen& shell;

    Folders folders;
    Session session;
    GameState state;
    HotelGrid grid;
    EventLog eventLog;
    StartupLog startupLog;
    Settings settings;
    Tables tables;
    BuildMode build;
    Minimap minimap;
    RoomCensusCache census;
    MealCache meals;
    CheckInIndex checkInIndex;
    std::vector<BuildMenuEntry> buildMenu;
    // Which of the game's windows the player uses, and which close because he turned away.
    WindowActivation windows;

    // The play field's view origin (bottom-left cell shown).
    int16_t viewFloor = -2;
    int16_t viewColumn = -1;
    // What the room information shows: a list separated by ","; "build,{site},..." for a site.
    std::string infoSubject;
    // The tutorial: its step (0 = none), the step whose text was last prepared, the text last shown, and
    // the construction sites counted before the kiosk is placed. Savegames keep none of it: loading ends
    // the tutorial.
    int16_t tutorialStep = 0;
    int16_t tutorialShownStep = 0;
    std::string tutorialLastText;
    int16_t tutorialSiteCount = 0;
    // The tutorial and the automatic savegame, as the rules below them reach them.
    GameHooks hooks;
};

// The calendar time stamp "dd.mm.yyyy hh:mm".
std::string CalendarTimeStamp(const GameState& state);

// Appends an event-log entry stamped with the game calendar; floor -99 means no position.
void AddLogEntry(Game& game, const std::string& text, int32_t icon, int16_t floor = -99, int16_t column = -99);
// Appends an entry with the given time stamp (empty for a continuation line).
void AddLogEntryStamped(Game& game, const std::string& text, const std::string& timeStamp, int32_t icon,
                        int16_t floor = -99, int16_t column = -99);

} // namespace velmora
