// velmora-listen: renders a demo of the game's sound offline into a WAV file, to hear the backend and
// the generated sound data without starting the game: every effect of the sound bank in turn, the
// ambience module on its orders 1 to 4 at 125 BPM, then the start of each playlist piece and of the credits'
// piece through the compressor, cross-faded.
//
// Usage: velmora-listen <Data folder> <output.wav>
#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "audio/backend/mixing_audio_library.h"
#include "audio/playlist.h"
#include "audio/sound_bank.h"

namespace velmora {
namespace {

// The render rate for both the offline library and the WAV header.
constexpr int kRate = 44100;
constexpr double kEffectMaxSeconds = 6, kEffectGapSeconds = 0.3;
constexpr double kAmbienceOrderSeconds = 8;
constexpr double kPieceSeconds = 20, kFadeSeconds = 2;

// The offline mix written block by block into the WAV file.
class Recorder {
public:
    // The block holds 4096 interleaved stereo frames.
    Recorder(MixingAudioLibrary& audio, SNDFILE* file) : audio_(audio), file_(file), block_(2 * 4096) {}
    // Truncates to whole frames and renders in blocks, dispatching notifications after each block
    // so that sync callbacks such as PlayPieces' frees run between blocks; 0.1 s is 4410 frames,
    // rendered as 4096 then 314.
    void Seconds(double seconds) {
        for (auto frames = static_cast<size_t>(seconds * kRate); frames > 0;) {
            const size_t n = std::min(frames, block_.size() / 2);
            audio_.Render(block_.data(), n);
            sf_writef_float(file_, block_.data(), static_cast<sf_count_t>(n));
            audio_.DispatchNotifications();
            frames -= n;
            total_ += n;
        }
    }
    // Renders until the channel stops, at most `limit` seconds.
    void UntilStopped(AudioHandle channel, double limit) {
        // Polls in 0.1 s steps, so the tail after a sound is under 0.1 s; any state other than
        // Playing ends the wait.
        for (double t = 0; t < limit && audio_.ChannelIsActive(channel) == ChannelActivity::Playing; t += 0.1)
            Seconds(0.1);
    }
    double Now() const { return static_cast<double>(total_) / kRate; }

private:
    MixingAudioLibrary& audio_;
    SNDFILE* file_;
    std::vector<float> block_;
    size_t total_ = 0;
};

void PlayEffects(MixingAudioLibrary& audio, Recorder& recorder, const SoundBank& bank,
                 const std::filesystem::path& bankFile) {
    for (const SoundBankEntry& entry : bank.Entries()) {
        const AudioHandle sample =
            audio.SampleLoad(bankFile, static_cast<uint64_t>(entry.offset), static_cast<uint64_t>(entry.length), 2, 0);
        if (!sample) continue; // the bank's modules come later
        std::printf("%7.2f s  effect %s\n", recorder.Now(), entry.name.c_str());
        const AudioHandle channel = audio.SampleGetChannel(sample);
        audio.ChannelPlay(channel, true);
        recorder.UntilStopped(channel, kEffectMaxSeconds);
        // Freeing the sample also removes its channel from the mix before the gap.
        audio.SampleFree(sample);
        recorder.Seconds(kEffectGapSeconds);
    }
}

void PlayAmbience(MixingAudioLibrary& audio, Recorder& recorder, const SoundBank& bank,
                  const std::filesystem::path& bankFile) {
    const auto entry = bank.Find("Ambience.mo3");
    const AudioHandle music =
        entry ? audio.MusicLoad(bankFile, static_cast<uint64_t>(entry->offset), static_cast<uint64_t>(entry->length),
                                kAudioModuleRamp | kAudioModuleSurround, 0)
              : 0;
    if (!music) {
        std::printf("no ambience module in the bank\n");
        return;
    }
    audio.ChannelSetAttribute(music, kAttribModuleBpm, 125);
    audio.ChannelPlay(music, true);
    // A failed length is kAudioError, the largest value, so the loop is then bounded only by the
    // 4.
    const auto orders = audio.ChannelGetLength(music, kPosOrder);
    // Order 0 is skipped; a module with 3 orders plays only orders 1 and 2, for 8 s each.
    for (uint64_t order = 1; order <= 4 && order < orders; ++order) {
        std::printf("%7.2f s  ambience order %llu\n", recorder.Now(), static_cast<unsigned long long>(order));
        audio.ChannelSetPosition(music, order, kPosOrder);
        recorder.Seconds(kAmbienceOrderSeconds);
    }
    // Fades out over the 1 s rendered next, so the module is silent when it is freed.
    audio.ChannelSlideAttribute(music, kAttribVolume, 0, 1000);
    recorder.Seconds(1);
    audio.MusicFree(music);
}

// A playlist entry: a path, or "path::offset*length" for a region of a file.
AudioHandle LoadPiece(MixingAudioLibrary& audio, const std::string& entry) {
    std::string path = entry;
    uint64_t offset = 0, length = 0;
    // "piece.bin::1024*2048" reads 2048 bytes from offset 1024; numbers that do not parse stay 0,
    // meaning the whole file, and a missing length means up to the end.
    if (const auto at = entry.find("::"); at != std::string::npos) {
        path = entry.substr(0, at);
        std::sscanf(entry.c_str() + at + 2, "%llu*%llu", reinterpret_cast<unsigned long long*>(&offset),
                    reinterpret_cast<unsigned long long*>(&length));
    }
    // Modules get kAudioModuleStopBack, so a backwards jump ends the piece instead of repeating
    // it; other files are decoded as streams.
    if (IsModuleEnding(path)) return audio.MusicLoad(path, offset, length, kAudioModuleRamp | kAudioModuleStopBack, 0);
    return audio.StreamCreateFile(path, offset, length, 0);
}

struct Piece {
    std::string name;
    AudioHandle channel = 0;
};

// The playlist's pieces in the Data folder, then the credits' own piece from the bank.
std::vector<Piece> LoadPieces(MixingAudioLibrary& audio, const std::filesystem::path& dataFolder, const SoundBank& bank,
                              const std::filesystem::path& bankFile) {
    std::vector<Piece> pieces;
    Playlist playlist;
    ReadPlaylists(playlist, std::filesystem::absolute(dataFolder), nullptr); // entries come back as full paths
    for (const std::string& entry : playlist.Entries())
        pieces.push_back({FileNamePart(entry), LoadPiece(audio, entry)});
    const auto credits = bank.Find("Credits.xm");
    // The credits' entry is added even when the bank lacks it, with handle 0, so PlayPieces
    // reports it as unplayable.
    pieces.push_back(
        {"Credits.xm (credits)", credits ? audio.MusicLoad(bankFile, static_cast<uint64_t>(credits->offset),
                                                           static_cast<uint64_t>(credits->length), kAudioModuleRamp, 0)
                                         : 0});
    return pieces;
}

// Each piece fades in over the previous one's fade-out; a finished fade-out frees its piece.
void PlayPieces(MixingAudioLibrary& audio, Recorder& recorder, const std::vector<Piece>& pieces) {
    AudioHandle previous = 0;
    for (const auto& [name, piece] : pieces) {
        if (!piece) {
            std::printf("cannot play %s\n", name.c_str());
            continue;
        }
        std::printf("%7.2f s  music %s\n", recorder.Now(), name.c_str());
        // Each piece gets its own compressor; the predelay is left unset and keeps its default of
        // 4 ms.
        audio.FXSetParameters(audio.ChannelSetFX(piece, kFxCompressor, 0),
                              {.gain = 3, .attack = 10, .release = 300, .threshold = -18, .ratio = 3});
        // Silence before play, so the fade-in starts from nothing.
        audio.ChannelSetAttribute(piece, kAttribVolume, 0);
        audio.ChannelPlay(piece, true);
        audio.ChannelSlideAttribute(piece, kAttribVolume, 1, static_cast<uint32_t>(kFadeSeconds * 1000));
        if (previous) {
            // The fade-out's slide end frees the previous piece from DispatchNotifications; the
            // callback tries MusicFree first and falls back to StreamFree for a stream. The
            // previous piece's fade-in ended long before and was dispatched before this sync
            // existed, so only the fade-out fires it.
            audio.ChannelSetSync(
                previous, kSyncSlideEnd, 0,
                [&audio](AudioHandle, AudioHandle channel, uint32_t) {
                    if (!audio.MusicFree(channel)) audio.StreamFree(channel);
                },
                0);
            audio.ChannelSlideAttribute(previous, kAttribVolume, 0, static_cast<uint32_t>(kFadeSeconds * 1000));
        }
        // 18 s here plus the 2 s overlap with the next fade-in give each piece about 20 s.
        recorder.Seconds(kPieceSeconds - kFadeSeconds);
        previous = piece;
    }
    // The last piece has no sync, so it stays loaded until the library is freed; the extra 0.5 s
    // lets the fade finish inside the recording.
    if (previous) {
        audio.ChannelSlideAttribute(previous, kAttribVolume, 0, static_cast<uint32_t>(kFadeSeconds * 1000));
        recorder.Seconds(kFadeSeconds + 0.5);
    }
}

} // namespace
} // namespace velmora

// Exit codes: 2 for wrong usage, 1 when the library or the WAV file cannot be opened, 0 otherwise.
int main(int argc, char** argv) {
    using namespace velmora;
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmora-listen <Data folder> <output.wav>\n");
        return 2;
    }
    const std::filesystem::path data = argv[1];
    MixingAudioLibrary audio;
    if (!audio.InitOffline(kRate)) return 1;
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // sf_close runs when main returns, before audio is destroyed, because file is declared after
    // it; that finishes the WAV file.
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(argv[2], SFM_WRITE, &info), sf_close);
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    Recorder recorder(audio, file.get());
    const std::filesystem::path bankFile = data / "sound.bnk";
    SoundBank bank;
    // An unreadable bank is only reported; the playlist pieces are still rendered.
    if (!bank.Load(bankFile)) std::printf("sound bank %s unreadable\n", bankFile.c_str());
    PlayEffects(audio, recorder, bank, bankFile);
    PlayAmbience(audio, recorder, bank, bankFile);
    PlayPieces(audio, recorder, LoadPieces(audio, data, bank, bankFile));
    std::printf("%7.2f s  end\n", recorder.Now());
    return 0;
}
