/*
 * Runs the television window: a static-noise picture, the programme files (".vid") found in the
 * Images folder, and one programme at a time. The expected order is SwitchOn, then RollTuneIn as
 * time passes, then TuneIn with the file it returns, then NextStep until it yields nothing.
 * TelevisionSet shares the looping hiss in the long sound slot and the game's dialog pause (taken
 * by Activated and returned by Deactivated). It also keeps the list of extracted scratch files
 * that EndProgramme deletes.
 */
#include "guidance/television_set.h"

#include <algorithm>
#include <system_error>

#include "base/cp1252.h"
#include "base/file_bytes.h"
#include "base/numeric.h"
#include "business/speed.h"
#include "core/game.h"
#include "core/sound_names.h"
#include "guidance/tv_programme.h"

namespace velmora {
namespace fs = std::filesystem;
namespace {

constexpr int kGreyLevels = 255;
constexpr int kOddRowDimming = 3;
constexpr std::string_view kProgrammeEnding = ".vid";
constexpr std::string_view kScriptEnding = ".ini";
// Past this many steps round the list the walk settles where it is (it all but never gets that far).
constexpr std::size_t kLongestWalk = 1u << 24;

std::string LowerName(const fs::path& file) {
    return Utf8ToLower(file.filename().string());
}

// The programme's name: its file name without the ending ".vid".
std::string ProgrammeName(const fs::path& file) {
    const std::string name = file.filename().string();
    // ListProgrammes only returns files with that extension, so the last four characters are cut:
    // "News.vid" and "News.VID" both give "News". A name of exactly ".vid" is kept whole.
    return name.size() > kProgrammeEnding.size() ? name.substr(0, name.size() - kProgrammeEnding.size()) : name;
}

} // namespace

std::vector<uint8_t> StaticPicture(TvRandom& random) {
    std::vector<uint8_t> grey(static_cast<std::size_t>(kTvScreenWidth) * kTvScreenHeight);
    for (int y = 0; y < kTvScreenHeight; ++y) {
        for (int x = 0; x < kTvScreenWidth; ++x) {
            // Each pixel's grey level comes from one random draw scaled by 255.
            int g = ToInt32(random.Next() * kGreyLevels);
            // Every odd row is darkened: a level of 200 becomes 66.
            if (y % 2 == 1) g /= kOddRowDimming;
            // Pixels are stored row by row, so (x, y) sits at y * width + x.
            grey[static_cast<std::size_t>(y) * kTvScreenWidth + x] = static_cast<uint8_t>(g);
        }
    }
    return grey;
}

std::vector<fs::path> ListProgrammes(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // With error codes, a missing or unreadable folder gives an empty or shorter list instead of
    // an exception.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& file = it->path();
        std::error_code statusError;
        // A status error counts as not a regular file, and the extension is compared ignoring
        // case.
        if (fs::is_regular_file(it->status(statusError)) &&
            EqualsIgnoreCase(file.extension().string(), kProgrammeEnding))
            files.push_back(file);
    }
    // Sorting by the lower-cased name, with ties broken by the exact name, gives one fixed order
    // for the same folder contents. With the same random sequence, the same file is then picked.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        const std::string la = LowerName(a), lb = LowerName(b);
        return la != lb ? la < lb : a.filename() < b.filename();
    });
    return files;
}

std::size_t ChooseProgramme(std::size_t count, TvRandom& random) {
    if (count == 0) return 0;
    std::size_t index = 0;
    for (std::size_t step = 0; step < kLongestWalk; ++step) {
        // Each step stops with chance kTvStopChance and otherwise moves on, wrapping at count.
        // Index 0 is tried first, so earlier files come up more often; with 3 files the walk goes
        // 0, 1, 2, 0 and so on.
        if (random.Next() < kTvStopChance) return index;
        index = (index + 1) % count;
    }
    // After 2^24 steps, the index reached is returned.
    return index;
}

TelevisionSet::TelevisionSet(Game& game, uint32_t seed) : game_(game), random_(seed) {}

fs::path TelevisionSet::ScratchFolder() const {
    return game_.folders.dataFolder / kTvScratchFolder;
}

void TelevisionSet::SwitchOn() {
    game_.sound.PlaySound(kTvHissSound, kLoopFlag, kLongSoundSlot, true);
    // Switching on does not pause the game; Activated only pauses once on_ is set.
    on_ = true;
}

void TelevisionSet::PowerButton() {
    game_.sound.PlaySound(kTvSwitchSound, 0, kClickSlot, true);
    SwitchOff();
}

void TelevisionSet::SwitchOff() {
    // wasOn is captured before on_ is cleared, so the hiss slot is only stopped when it was
    // playing.
    const bool wasOn = on_;
    on_ = false;
    EndProgramme();
    if (wasOn) game_.sound.StopSlot(kLongSoundSlot);
    Deactivated();
}

void TelevisionSet::Activated() {
    // paused_ makes sure each PauseForDialog is matched by exactly one ResumeFromDialog in
    // Deactivated.
    if (paused_ || !on_) return;
    PauseForDialog(game_, false);
    paused_ = true;
}

void TelevisionSet::Deactivated() {
    if (!paused_) return;
    paused_ = false;
    ResumeFromDialog(game_, false);
}

std::optional<fs::path> TelevisionSet::RollTuneIn(double seconds) {
    // The chance of tuning in grows in proportion to the seconds this call covers. The folder is
    // listed afresh on every tune-in.
    if (!on_ || Playing() || random_.Next() >= seconds / kTvMeanSecondsOfStatic) return std::nullopt;
    const std::vector<fs::path> programmes = ListProgrammes(game_.folders.DataFile("Images"));
    if (programmes.empty()) return std::nullopt;
    return programmes[ChooseProgramme(programmes.size(), random_)];
}

bool TelevisionSet::TuneIn(const fs::path& file) {
    // Clearing problem_ first keeps an earlier failure's message from outliving this call.
    problem_.clear();
    if (!on_ || Playing()) return false;
    if (!OpenProgramme(file)) {
        // Ending the programme on failure deletes whatever the extraction had already written.
        EndProgramme();
        return false;
    }
    game_.sound.FadeOutSlot(kLongSoundSlot, kTvHissFade);
    return true;
}

bool TelevisionSet::OpenProgramme(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        problem_ = "Die Programmdatei \"" + file.filename().string() + "\" fehlt.";
        return false;
    }
    // Without a data folder "Movies" would land wherever the game happens to run.
    if (game_.folders.dataFolder.empty()) {
        problem_ = "Es gibt keinen Datenordner für das Programm.";
        return false;
    }
    const fs::path folder = ScratchFolder();
    fs::create_directories(folder, ec);
    ExtractResult extracted = ExtractProgramme(file, folder);
    // The written files are kept even when extraction fails, so EndProgramme can remove them.
    scratch_ = std::move(extracted.written);
    problem_ = extracted.message;
    if (!extracted.ok) return false;

    // For "News.vid", the script is News.ini in the scratch folder. It counts only if this
    // extraction wrote it.
    const fs::path script = folder / (ProgrammeName(file) + std::string(kScriptEnding));
    std::string bytes;
    if (std::find(scratch_.begin(), scratch_.end(), script) == scratch_.end() ||
        ReadRegularFile(script, bytes) != FileRead::Read) {
        problem_ = "Das Programm \"" + file.filename().string() + "\" hat kein Drehbuch.";
        return false;
    }
    script_.emplace(ProgrammeName(file), bytes);
    return true;
}

std::optional<ScriptStep> TelevisionSet::NextStep() {
    if (!script_) return std::nullopt;
    std::optional<ScriptStep> step;
    // When the set is off, no step is taken, and the programme ends below.
    if (on_) step = script_->Next();
    if (!step) {
        EndProgramme();
        // The hiss comes back at the volume of the background sounds.
        if (on_) game_.sound.PlaySound(kTvHissSound, kLoopFlag, kLongSoundSlot, true);
        return std::nullopt;
    }
    // The override replaces the delay of every step.
    if (delayOverride_) step->delay = *delayOverride_;
    return step;
}

void TelevisionSet::EndProgramme() {
    script_.reset();
    RemoveScratchFiles(ScratchFolder(), scratch_);
    // Clearing the list means a later EndProgramme call does not try to delete the same files
    // again.
    scratch_.clear();
}

} // namespace velmora
