// The windows and sequences of the game that commands, the info bar and the rules open by name.
#pragma once

namespace velmora {

// The windows and sequences a command opens. The main window opens them through one place.
enum class GameWindow {
    NewHotel,
    LoadGame,
    SaveGame,
    LiveUpdate,
    EventLog,
    Television,
    Options,
    FoodOrder,
    Staff,
    Administration,
    Finances,
    Minimap,
    BugReport,
    Credits,
    About,
    Console,
    SoundConfiguration,
    SoundVolumes, // the sound configuration on its page of volumes (from the options dialog)
};

} // namespace velmora
