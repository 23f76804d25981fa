// velmora-soundcheck: checks the built sound data of a Data folder (run by ctest).
//   velmora-soundcheck <Data folder>
// Prints one line per sound (seconds, peak and RMS in dBFS) and every fault; exit code 1 on faults.
#include "audio/sound_bank.h"
#include "base/cp1252.h"
#include "effects.h"
#include "file_bytes.h"
#include "module_render.h"
#include "sound_check.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

using namespace velmora::sound;
namespace fs = std::filesystem;

constexpr double kMaxPeak = 0.99;     // below full scale, with room for the decoder's ripple
constexpr double kSilentRms = 0.003;  // about -50 dBFS
constexpr double kClickSeconds = 0.5; // interface sounds stay short
constexpr double kJingleSeconds = 15; // the jingles end
constexpr double kPieceSeconds = 60;  // a playlist piece plays a minute before it repeats
constexpr int kAmbienceSections = 5;
constexpr double kModuleRenderSeconds = 600;

// Running count of faults shared by every check. `main` prints it and turns it into the exit code.
int faults = 0;

void Fault(const std::string& name, const std::string& what) {
    std::printf("FAULT %s: %s\n", name.c_str(), what.c_str());
    ++faults;
}

// Converts a linear amplitude to dBFS: 0.5 gives about −6.0 and 1.0 gives 0. Zero maps to −200, so
// a silent sound prints a number instead of −inf.
double Db(double value) {
    return value > 0 ? 20 * std::log10(value) : -200;
}

// Every entry of the bank by its directory name (lower case, as the game looks sounds up).
std::map<std::string, std::vector<std::uint8_t>> ReadBank(const fs::path& path) {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(path.string());
    velmora::SoundBank bank;
    // The whole file is handed to the parser. Entry bytes are then copied out by each entry's
    // offset and length.
    if (!bank.Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
        throw std::runtime_error("the bank's directory is cut short");
    std::map<std::string, std::vector<std::uint8_t>> entries;
    for (const velmora::SoundBankEntry& entry : bank.Entries()) {
        const auto offset = static_cast<std::size_t>(entry.offset), length = static_cast<std::size_t>(entry.length);
        // The signed fields are tested directly because their size_t casts would turn a negative
        // value into a huge one.
        if (entry.offset < 0 || entry.length < 0 || offset + length > bytes.size())
            throw std::runtime_error("entry " + entry.name + " runs past the bank's end");
        // If a name appears twice, only the last entry's bytes are kept.
        entries[entry.name] = std::vector<std::uint8_t>(bytes.begin() + offset, bytes.begin() + offset + length);
    }
    return entries;
}

std::string IniValue(const fs::path& path, const std::string& key) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // Returns the text after "key=" on the first line that starts with it, kept as written,
        // including any trailing carriage return. A missing file or key gives an empty string.
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    }
    return {};
}

bool EndsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

bool IsStream(const std::string& name) {
    // Only names ending in .ogg or .wav go through libsndfile; every other name is rendered as a
    // tracker module.
    return EndsWith(name, ".ogg") || EndsWith(name, ".wav");
}

// Decodes and measures one sound file or module; returns its length in seconds (0 when broken).
double CheckOne(const std::string& name, const std::vector<std::uint8_t>& bytes, bool loop, std::string* message) {
    // Any exception from decoding or rendering becomes one fault for this sound and a length of 0,
    // so the remaining sounds are still checked.
    try {
        double seconds = 0;
        Level level;
        if (IsStream(name)) {
            const DecodedSound sound = DecodeSound(bytes);
            // Length comes from the interleaved count: 88200 stereo samples at 44100 Hz give 1
            // second.
            seconds = double(sound.samples.size()) / sound.channels / sound.rate;
            level = Measure(sound.samples);
            if (sound.rate != 44100) Fault(name, "not 44100 Hz");
            std::string detail;
            if (loop && !LoopsSeamlessly(sound, detail)) Fault(name, "loop is not seamless: " + detail);
            // Tags are joined with a carriage return in the "title: …\rauthor: …" form, so
            // CheckPiece tests streams and module messages alike.
            if (message) *message = "title: " + sound.title + "\rauthor: " + sound.artist;
        } else {
            const RenderedModule module = RenderModule(bytes, kModuleRenderSeconds);
            seconds = module.duration_seconds;
            level = Measure(module.stereo);
            if (message) *message = module.message;
        }
        std::printf("%-18s %7.2f s  peak %6.1f dB  rms %6.1f dB%s\n", name.c_str(), seconds, Db(level.peak),
                    Db(level.rms), loop ? "  loop" : "");
        // Level checks run even after a rate or loop fault, so one sound can report several
        // faults.
        if (level.peak >= kMaxPeak) Fault(name, "peaks at full scale");
        if (level.rms < kSilentRms) Fault(name, "is (nearly) silent");
        return seconds;
    } catch (const std::exception& error) {
        Fault(name, error.what());
        return 0;
    }
}

void CheckAmbience(const std::vector<std::uint8_t>& bytes) {
    for (int section = 0; section < kAmbienceSections; ++section) {
        const std::vector<int> orders = SectionOrders(bytes, section);
        // Each of the first kAmbienceSections orders must start its own loop.
        if (orders.empty()) Fault("Ambience.mo3", "section " + std::to_string(section) + " does not loop to its start");
        for (int order : orders) {
            // Orders at or above kAmbienceSections are free for a section's own continuation. A
            // lower order other than the section itself is another section's start.
            if (order != section && order < kAmbienceSections) {
                Fault("Ambience.mo3",
                      "section " + std::to_string(section) + " runs into section " + std::to_string(order));
            }
        }
    }
}

// A piece of music (the playlist's, the credits'): a minute long at least before it repeats, with its
// title and our name in its message or tags.
void CheckPiece(const std::string& name, double seconds, const std::string& message) {
    if (seconds < kPieceSeconds) Fault(name, "shorter than a minute");
    // The message must begin with "title: ", have at least one more character, and contain the
    // expected author line somewhere.
    if (message.rfind("title: ", 0) != 0 || message.size() < 8 || message.find("author: Velmora") == std::string::npos)
        Fault(name, "has no title and author");
}

void CheckPlaylist(const fs::path& data) {
    std::ifstream list(data / "music.hmp");
    if (!list) return Fault("music.hmp", "missing");
    int pieces = 0;
    for (std::string line; std::getline(list, line);) {
        // Strips a carriage return left by CRLF line endings so the name matches the file.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines and lines starting with ';' are neither counted nor checked.
        if (line.empty() || line[0] == ';') continue;
        ++pieces;
        std::string message;
        const fs::path file = data / line;
        if (!fs::exists(file)) {
            Fault(line, "listed in music.hmp but missing");
            // A missing file is still counted as a piece, so it also counts toward the minimum of
            // four.
            continue;
        }
        CheckPiece(line, CheckOne(line, ReadFileBytes(file.string()), false, &message), message);
    }
    if (pieces < 4) Fault("music.hmp", "lists fewer than four pieces");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-soundcheck <Data folder>\n");
        return 2;
    }
    const fs::path data = argv[1];
    try {
        std::set<std::string> loops;
        for (const EffectRecipe& recipe : EffectRecipes()) {
            // Loop names are lower-cased to match the bank's lower-case entry names.
            if (recipe.loop) loops.insert(velmora::Utf8ToLower(recipe.name));
        }
        // The Click value is converted from CP1252 to UTF-8 and lower-cased. It is tested below as
        // a substring, so any entry whose name appears anywhere in it counts as a click.
        const std::string clicks = velmora::Utf8ToLower(velmora::Cp1252ToUtf8(IniValue(data / "sound.cfg", "Click")));
        bool creditsMusic = false;
        for (const auto& [name, bytes] : ReadBank(data / "sound.bnk")) {
            std::string message;
            const double seconds = CheckOne(name, bytes, loops.count(name) > 0, &message);
            // The credits music is checked like a playlist piece as well as like every other bank
            // entry.
            if (name == "credits.xm") {
                creditsMusic = true;
                CheckPiece(name, seconds, message);
            }
            if (clicks.find(name) != std::string::npos && seconds > kClickSeconds) Fault(name, "too long for a click");
            if ((name == "loose.mo3" || name == "gameover.mo3" || name == "fanfare.ogg") && seconds > kJingleSeconds) {
                Fault(name, "does not end soon");
            }
            // The section walk works on the raw module bytes, independently of CheckOne's
            // rendering.
            if (name == "ambience.mo3") CheckAmbience(bytes);
        }
        if (!creditsMusic) Fault("sound.bnk", "has no music for the credits (credits.xm)");
        if (clicks.empty()) Fault("sound.cfg", "no Click list");
        CheckPlaylist(data);
    } catch (const std::exception& error) {
        // An exception here, such as an unreadable bank, stops the remaining checks and is
        // recorded as a fault under the folder name.
        Fault(argv[1], error.what());
    }
    std::printf("%d fault(s)\n", faults);
    // Exits with 0 when there are no faults and 1 when there are any; the usage error above exits
    // with 2.
    return faults ? 1 : 0;
}
