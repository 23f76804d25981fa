// The sounds of the sound bank the game plays by name, apart from the rooms' own sounds (the room-type table
// holds those). The bank's file names, as the sound bank stores them.
#pragma once

namespace velmora {

inline constexpr const char* kClickSound = "Klick.wav";         // a button, an entry or a key
inline constexpr const char* kMouseOverSound = "Mouseover.wav"; // a menu entry, the build menu, a page turned
inline constexpr const char* kInfoSound = "info.ogg";           // a notice
inline constexpr const char* kErrorSound = "Error1.ogg";        // a refusal: no room for it, no money
inline constexpr const char* kMishapSound = "Error2.ogg";       // a mishap
inline constexpr const char* kBuildSound = "Bauen.ogg";         // a room built or demolished
inline constexpr const char* kLandSound = "Build.ogg";          // land bought
inline constexpr const char* kCheatSound = "Cheat.ogg";         // a cheat found
inline constexpr const char* kFarewellSound = "Ende.ogg";       // the game ends
inline constexpr const char* kFanfareSound = "fanfare.ogg";     // a star won at the inspection
inline constexpr const char* kFireworkSound = "firework.ogg";   // the New Year's fireworks
inline constexpr const char* kWhistleSound = "Pfeif.wav";       // the intro's whistle
inline constexpr const char* kBoingSound = "Boing.ogg";         // the intro's landing
inline constexpr const char* kCarSound = "Car.ogg";             // the food delivery's car
inline constexpr const char* kTvHissSound = "rauschen.ogg";     // the television between programmes
inline constexpr const char* kTvSwitchSound = "Fomp.ogg";       // the television switched on or off

} // namespace velmora
