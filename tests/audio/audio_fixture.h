// A game whose sound port is the real sound system over the fake audio library, in a program
// folder of its own with a small sound bank and sound.cfg.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "audio/sound_bank.h"
#include "audio/sound_system.h"
#include "core/game.h"
#include "sim/recording_frontend.h"
#include "sim/virtual_clock.h"
#include "support/fake_audio_library.h"

namespace velmora::testing {

// Members are built in declaration order, so library, sound and the other ports exist before game
// takes them in Ports; reordering these fields would hand game unconstructed objects.
class AudioTest : public ::testing::Test {
protected:
    FakeAudioLibrary library;
    SoundSystem sound{library};
    RecordingFrontend frontend;
    // 12 * 3600.0 is twelve hours counted in seconds.
    VirtualClock clock{{2024, 3, 1}, 12 * 3600.0};
    SeededRandom random{42};
    RecordingShellOpen shell;
    Game game{Ports{frontend, sound, clock, random, shell}};
    std::filesystem::path root;
    std::vector<std::string> startupLines;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name plus a random_device number gives each run its own folder, so tests never
        // write into one another's files.
        root = std::filesystem::temp_directory_path() /
               ("velmora_audio_" + std::string(info->name()) + "_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(root / "Data");
        std::filesystem::create_directories(root / "user" / "Meine Musik");
        game.folders.programFolder = root;
        game.folders.dataFolder = root / "user";
        game.folders.musicFolder = root / "user" / "Meine Musik";
        // Startup log lines land in startupLines, where a test can inspect them.
        game.startupLog.SetWindowSink([this](const std::string& line) { startupLines.push_back(line); });
        sound.Attach(game);
        WriteBank({{"Klick.wav", "RIFF-click"},
                   {"Bauen.ogg", "OggS-build"},
                   {"Treff.ogg", "OggS-lounge"},
                   {"Ambience.mo3", "module"},
                   {"fanfare.ogg", "OggS-fanfare"}});
        // Background and Click each name one file the bank lacks (kino.ogg, Mouseover.wav), and
        // Treff.ogg appears in both lists.
        WriteFile(root / "Data" / "sound.cfg", "[Velmora]\nBackground=Treff.ogg, kino.ogg, Ambience.mo3\n"
                                               "Click=Klick.wav, Mouseover.wav, Treff.ogg\n");
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::filesystem::remove_all(root, ignored);
    }

    void WriteBank(const std::vector<SoundBankFile>& files) {
        // WriteSoundBank returns an empty string on success; any other text is the failure the
        // assertion shows.
        ASSERT_EQ(WriteSoundBank(root / "Data" / "sound.bnk", files), "");
    }
    static void WriteFile(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        // Binary mode writes the text byte for byte, line ends included.
        std::ofstream(file, std::ios::binary) << text;
    }
    // Config and bank read, library started.
    void Start() {
        // Nothing is loaded during SetUp, so a test can rewrite the bank or sound.cfg before
        // calling Start; the config is read before the library starts.
        sound.LoadSoundConfig();
        sound.InitAudio();
    }
};

} // namespace velmora::testing
