// Every stored fuzz input, and every input that once crashed a reader, goes through the readers
// again in the ordinary test run.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

#include "fuzz/fuzz_entries.h"
#include "fuzz/online_fuzz_entries.h"

namespace velmora {
namespace {

// Feeds each file in the named corpus folder to the reader as raw bytes and returns how many were
// read. directory_iterator throws if the folder is missing, and the file order is unspecified.
int ReplayFolder(const std::string& name, void (*reader)(const uint8_t*, std::size_t)) {
    int replayed = 0;
    const std::filesystem::path folder = std::filesystem::path(VELMORA_TEST_DIR) / "fuzz" / "corpus" / name;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        // The stream is binary and read through istreambuf_iterator, so zero bytes and line
        // endings reach the reader unchanged.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        reader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++replayed;
    }
    return replayed;
}

// Each folder must yield at least one input, so an empty or misnamed folder fails here. A reader
// that breaks one of its own checks stops the run with a trap.
TEST(FuzzCorpus, EveryStoredInputReadsWithoutHarm) {
    EXPECT_GT(ReplayFolder("savegame", fuzz::ReadSavegame), 0);
    EXPECT_GT(ReplayFolder("ini", fuzz::ReadIni), 0);
    EXPECT_GT(ReplayFolder("log_line", fuzz::ReadLogLine), 0);
    EXPECT_GT(ReplayFolder("sound_bank", fuzz::ReadSoundBank), 0);
    EXPECT_GT(ReplayFolder("region", fuzz::ReadRegion), 0);
    EXPECT_GT(ReplayFolder("programme", fuzz::ReadProgramme), 0);
    EXPECT_GT(ReplayFolder("http_response", fuzz::ReadHttpResponse), 0);
    EXPECT_GT(ReplayFolder("archive_names", fuzz::ReadArchiveNames), 0);
    EXPECT_GT(ReplayFolder("update_manifest", fuzz::ReadUpdateManifest), 0);
}

} // namespace
} // namespace velmora
