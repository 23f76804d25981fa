// Sound files and regions through the mixing AudioLibrary: streams, tags, positions and bad input.
#include <gtest/gtest.h>

#include <sndfile.h>

#include <fstream>

#include "audio/backend/file_region.h"
#include "audio/backend/test_sounds.h"

namespace velmora::testing {
namespace {

class AudioBackendFiles : public ::testing::Test {
protected:
    TempFolder folder;
    OfflineMix mix;
    MixingAudioLibrary& audio = mix.audio;
};

TEST_F(AudioBackendFiles, StreamTagsFromWavOggAndMp3) {
    struct Case {
        int format;
        const char* name;
    };
    // One tone per container, WAV with 16-bit PCM, Ogg Vorbis and MP3, each written with the same
    // title and artist.
    for (const Case& c :
         {Case{SF_FORMAT_WAV | SF_FORMAT_PCM_16, "tagged.wav"}, Case{SF_FORMAT_OGG | SF_FORMAT_VORBIS, "tagged.ogg"},
          Case{SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, "tagged.mp3"}}) {
        WriteTone(folder / c.name,
                  {.seconds = 0.5, .format = c.format, .title = "Abendlied", .artist = "Hotelkapelle"});
        const AudioHandle stream = audio.StreamCreateFile(folder / c.name, 0, 0, 0);
        ASSERT_NE(stream, 0u) << c.name;
        // Tags come back as key=value strings, title before artist.
        EXPECT_EQ(audio.ChannelGetTags(stream, kTagComments),
                  (std::vector<std::string>{"title=Abendlied", "artist=Hotelkapelle"}))
            << c.name;
        // A file stream has no module name tag.
        EXPECT_TRUE(audio.ChannelGetTags(stream, kTagModuleName).empty());
        audio.ChannelPlay(stream, true);
        EXPECT_NEAR(ToneHz({mix.Render(0.3), 0}), 441, 5) << c.name;
        audio.StreamFree(stream);
    }
}

TEST_F(AudioBackendFiles, RegionInsideABiggerFileLoads) {
    // 0.5 s at 22050 Hz is 11025 frames, the length checked below.
    WriteTone(folder / "tone.wav", {.hz = 441, .seconds = 0.5, .rate = 22050});
    const auto wav = ReadAll(folder / "tone.wav");
    // Filler bytes around the WAV make a bank whose sound starts at offset 1000 and is followed by
    // 300 more bytes.
    const std::vector<uint8_t> before(1000, 0xAB), after(300, 0xCD);
    {
        std::ofstream bank(folder / "bank.bin", std::ios::binary);
        bank.write(reinterpret_cast<const char*>(before.data()), static_cast<std::streamsize>(before.size()));
        bank.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        bank.write(reinterpret_cast<const char*>(after.data()), static_cast<std::streamsize>(after.size()));
    }
    // The region at offset 1000 with the WAV's size returns exactly the WAV's bytes.
    EXPECT_EQ(ReadFileRegion(folder / "bank.bin", before.size(), wav.size()), wav);
    EXPECT_EQ(ReadFileRegion(folder / "bank.bin", before.size() + wav.size(), 0), after); // length 0: to the end

    // Loading from the region decodes the embedded WAV alone, without the filler on either side.
    const AudioHandle sample = audio.SampleLoad(folder / "bank.bin", before.size(), wav.size(), 2, 0);
    ASSERT_NE(sample, 0u);
    const AudioHandle channel = audio.SampleGetChannel(sample);
    // Length counts frames at the source's 22050 Hz rate, not the mix rate: 11025 frames, which
    // converts back to 0.5 s.
    EXPECT_EQ(audio.ChannelGetLength(channel, kPosByte), 11025u * kAudioBytesPerFrame);
    EXPECT_DOUBLE_EQ(audio.ChannelBytes2Seconds(channel, 11025u * kAudioBytesPerFrame), 0.5);
    audio.ChannelPlay(channel, true);
    EXPECT_NEAR(ToneHz({mix.Render(0.4), 0}), 441, 3);
}

TEST_F(AudioBackendFiles, StreamPositionInBytesOfTheSourceRate) {
    WriteTone(folder / "tone.wav", {.seconds = 2, .rate = 22050});
    const AudioHandle stream = audio.StreamCreateFile(folder / "tone.wav", 0, 0, 0);
    // Seeks to 1 s, which is 22050 frames of the source.
    ASSERT_TRUE(audio.ChannelSetPosition(stream, 22050u * kAudioBytesPerFrame, kPosByte));
    audio.ChannelPlay(stream, false);
    mix.Render(0.5);
    // After 0.5 s of mixing the position has moved 11025 source frames, half a second at the
    // source's rate.
    EXPECT_EQ(audio.ChannelGetPosition(stream, kPosByte), (22050u + 11025u) * kAudioBytesPerFrame);
    // 3 s lies past the end of the 2 s file and is refused.
    EXPECT_FALSE(audio.ChannelSetPosition(stream, 3 * 22050u * kAudioBytesPerFrame, kPosByte));
    // Order positions and lengths exist only for modules; a stream gives kAudioError.
    EXPECT_EQ(audio.ChannelGetPosition(stream, kPosOrder), kAudioError);
    EXPECT_EQ(audio.ChannelGetLength(stream, kPosOrder), kAudioError);
}

TEST_F(AudioBackendFiles, BadFilesAndRegionsLoadNothing) {
    WriteTone(folder / "tone.wav", {});
    const auto size = std::filesystem::file_size(folder / "tone.wav");
    // 5000 copies of one byte: a file with no sound format in it.
    std::ofstream(folder / "garbage.wav", std::ios::binary) << std::string(5000, '\x5A');
    struct Case {
        std::filesystem::path file;
        uint64_t offset, length;
    };
    const Case cases[] = {{folder / "missing.wav", 0, 0},
                          {folder / "garbage.wav", 0, 0},
                          {folder / "tone.wav", size, 0},     // region starts at the end
                          {folder / "tone.wav", 0, size + 1}, // region reaches past the end
                          {folder / "tone.wav", 100, 0}};     // not the start of a sound
    // Each bad case must fail in all three loaders.
    for (const Case& c : cases) {
        EXPECT_EQ(audio.SampleLoad(c.file, c.offset, c.length, 2, 0), 0u) << c.file << " at " << c.offset;
        EXPECT_EQ(audio.StreamCreateFile(c.file, c.offset, c.length, 0), 0u) << c.file << " at " << c.offset;
        EXPECT_EQ(audio.MusicLoad(c.file, c.offset, c.length, 0, 0), 0u) << c.file << " at " << c.offset;
    }
    EXPECT_EQ(audio.SampleLoad(folder / "tone.wav", 0, 0, 0, 0), 0u); // no playbacks
}

TEST_F(AudioBackendFiles, UnknownHandlesFailWithoutEffect) {
    WriteTone(folder / "tone.wav", {});
    const AudioHandle stream = audio.StreamCreateFile(folder / "tone.wav", 0, 0, 0);
    // stream + 1000 is taken to be a handle the library has not given out.
    const AudioHandle unknown = stream + 1000;
    float value = 0;
    EXPECT_FALSE(audio.ChannelPlay(unknown, true));
    EXPECT_FALSE(audio.ChannelSetAttribute(unknown, kAttribVolume, 1));
    EXPECT_FALSE(audio.ChannelGetAttribute(unknown, kAttribVolume, value));
    EXPECT_FALSE(audio.ChannelSetAttribute(stream, kAttribModuleBpm, 120)); // not a module
    EXPECT_FALSE(audio.ChannelSetAttribute(stream, 77, 1));
    // A sync type past kSyncSlideEnd is refused with 0.
    EXPECT_EQ(audio.ChannelSetSync(
                  stream, kSyncSlideEnd + 1, 0, [](AudioHandle, AudioHandle, uint32_t) {}, 0),
              0u);
    EXPECT_EQ(audio.ChannelGetPosition(unknown, kPosByte), kAudioError);
    // Seconds for an unknown handle come back negative.
    EXPECT_LT(audio.ChannelBytes2Seconds(unknown, 4), 0);
    EXPECT_FALSE(audio.StreamFree(unknown));
    EXPECT_FALSE(audio.MusicFree(stream));    // a stream is not a module
    EXPECT_FALSE(audio.ChannelPause(stream)); // not playing
    // The first free succeeds; the handle is then unknown, so a second free fails.
    ASSERT_TRUE(audio.StreamFree(stream));
    EXPECT_FALSE(audio.StreamFree(stream));
}

} // namespace
} // namespace velmora::testing
