// Offline mixing of a busy hotel's sound: nine looping effects, the ambience module and a music
// stream through the compressor. Reports the CPU share of one core that real-time playback costs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <vector>

#include "audio/backend/test_sounds.h"
#include "audio/backend/tiny_xm.h"
#include "audio/sound_bank.h"

namespace velmora {
namespace {

using namespace velmora::testing;

constexpr size_t kDeviceBufferFrames = 1024;

// The ambience module from the game's sound bank when the build has made one, else the tiny module.
AudioHandle LoadAmbience(MixingAudioLibrary& audio, const TempFolder& folder) {
    const std::filesystem::path bankFile = std::filesystem::path(VELMORA_PROGRAM_DIR) / "Data" / "sound.bnk";
    SoundBank bank;
    bank.Load(bankFile);
    if (const auto entry = bank.Find("Ambience.mo3"))
        return audio.MusicLoad(bankFile, static_cast<uint64_t>(entry->offset), static_cast<uint64_t>(entry->length),
                               kAudioModuleRamp, 0);
    WriteTinyXm(folder / "ambience.xm");
    return audio.MusicLoad(folder / "ambience.xm", 0, 0, kAudioModuleRamp, 0);
}

void BM_MixHotelSound(benchmark::State& state) {
    TempFolder folder;
    OfflineMix mix;
    MixingAudioLibrary& audio = mix.audio;
    for (int effect = 0; effect < 9; ++effect) {
        const auto file = folder / ("effect" + std::to_string(effect) + ".wav");
        WriteTone(file, {.hz = 200.0 + 90 * effect, .seconds = 1.3, .amplitude = 0.1, .rate = 22050});
        const AudioHandle channel = audio.SampleGetChannel(audio.SampleLoad(file, 0, 0, 2, kAudioSampleLoop));
        audio.ChannelSetAttribute(channel, kAttribPan, -0.8f + 0.2f * effect);
        audio.ChannelPlay(channel, true);
    }
    const AudioHandle ambience = LoadAmbience(audio, folder);
    audio.ChannelSetAttribute(ambience, kAttribModuleBpm, 125);
    audio.ChannelPlay(ambience, true);
    WriteTone(folder / "music.wav", {.seconds = 10, .amplitude = 0.7});
    const AudioHandle music = audio.StreamCreateFile(folder / "music.wav", 0, 0, kAudioSampleLoop);
    audio.FXSetParameters(audio.ChannelSetFX(music, kFxCompressor, 0), {.threshold = -15, .ratio = 3});
    audio.ChannelPlay(music, true);

    std::vector<float> buffer(2 * kDeviceBufferFrames);
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        // One second of output, one device buffer at a time.
        for (size_t done = 0; done < kMixRate; done += kDeviceBufferFrames) {
            audio.Render(buffer.data(), kDeviceBufferFrames);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    // Processor seconds per second of audio, in percent of one core.
    const double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["core_share_percent"] = 100.0 * cpuSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MixHotelSound)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
