// The decorative television's own rules: grey static with its hiss, now and then a programme from the ".vid"
// files of Data/Images unpacked into the scratch folder "Movies" of the data folder and played frame by frame
// with its caption, and the scratch folder left empty again after each programme and when the set goes off.
// The window frmFernseher shows the pictures and keeps the time; everything it decides on is here.
//
// The set draws its own random numbers: the game's generator is seeded for repeatable runs of the simulator,
// and a decoration that merely sits open must not change what the hotel's guests do.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "guidance/tv_script.h"

namespace velmora {

class Game;

inline constexpr int kTvScreenWidth = 150;
inline constexpr int kTvScreenHeight = 100;
inline constexpr int kTvHissFade = 333; // milliseconds
inline constexpr const char* kTvScratchFolder = "Movies";
// On average a programme comes on after this much static: "now and then", a minute or two.
inline constexpr double kTvMeanSecondsOfStatic = 90.0;
// Choosing a programme walks round the list and stops at each file with this chance.
inline constexpr double kTvStopChance = 1.0 / 1000.0;

class TvRandom {
public:
    explicit TvRandom(uint32_t seed) : engine_(seed) {}
    // Uniform in [0, 1).
    double Next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937 engine_;
};

// One screen of static, grey values row by row (kTvScreenWidth x kTvScreenHeight): each pixel a random grey,
// odd rows a third as bright, as on a tube.
std::vector<uint8_t> StaticPicture(TvRandom& random);
// The ".vid" files of a folder (any case of the ending), sorted by name without regard to case.
std::vector<std::filesystem::path> ListProgrammes(const std::filesystem::path& folder);
// Walks round the list from its first file and stops at each one with kTvStopChance.
std::size_t ChooseProgramme(std::size_t count, TvRandom& random);

class TelevisionSet {
public:
    TelevisionSet(Game& game, uint32_t seed);

    // The set comes on with its hiss.
    void SwitchOn();
    // The power button: its click, then off.
    void PowerButton();
    // Ends a programme, deletes what it unpacked, silences the hiss and gives back a pause it took. Again
    // and again harmless.
    void SwitchOff();
    // The player turned to the set (the game pauses for it) or away from it.
    void Activated();
    void Deactivated();

    std::vector<uint8_t> Static() { return StaticPicture(random_); }
    // After `seconds` of static: the programme the set tunes in to, if it does.
    std::optional<std::filesystem::path> RollTuneIn(double seconds);
    // Unpacks and opens a programme and fades the hiss out; false (and Problem() says why) when it can't be
    // played, and then nothing is left behind.
    bool TuneIn(const std::filesystem::path& file);
    // The next frame and the wait after it; nothing when the programme is over (its files are gone and the
    // hiss is back) or the set is going off.
    std::optional<ScriptStep> NextStep();

    bool Playing() const { return script_.has_value(); }
    bool On() const { return on_; }
    // "Derzeitiges Programm: ..." while a programme with a title plays, else "".
    std::string Caption() const { return script_ ? script_->Caption() : std::string(); }
    std::filesystem::path ScratchFolder() const;
    const std::string& Problem() const { return problem_; }
    // Plays every frame with this delay instead of the script's (for quick checks of whole programmes).
    void SetDelayOverride(std::optional<int32_t> delay) { delayOverride_ = delay; }

private:
    bool OpenProgramme(const std::filesystem::path& file);
    void EndProgramme();

    Game& game_;
    TvRandom random_;
    bool on_ = false;
    bool paused_ = false;
    std::optional<ProgrammeScript> script_;
    std::vector<std::filesystem::path> scratch_;
    std::string problem_;
    std::optional<int32_t> delayOverride_;
};

} // namespace velmora
