// velmora-sign as the maker runs it: a key pair that never overwrites a key, a secret key for its owner
// only, and an archive signed with its manifest that verifies as the game checks it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int exit = -1;
    std::string output; // standard output and error
};

class SignToolTest : public ::testing::Test {
protected:
    fs::path tool = fs::path(VELMORA_PROGRAM_DIR) / "velmora-sign";
    fs::path folder = fs::temp_directory_path() / ("velmora_sign_" + std::to_string(std::random_device{}()));

    void SetUp() override {
        if (!fs::exists(tool)) GTEST_SKIP() << "velmora-sign is built with the windows";
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The folder's name has no quotes or blanks, so the words need no more than single quotes.
    ToolRun Sign(const std::string& arguments) {
        ToolRun run;
        FILE* pipe = popen(("'" + tool.string() + "' " + arguments + " 2>&1").c_str(), "r");
        if (pipe == nullptr) return run;
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr)
            run.output += buffer;
        const int status = pclose(pipe);
        run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
    std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(SignToolTest, AKeyIsMadeForItsOwnerOnlyAndNeverOverwritten) {
    const fs::path key = folder / "geheim.key";
    const mode_t old = umask(0); // even a careless umask leaves the key to its owner
    const ToolRun made = Sign("keygen '" + key.string() + "'");
    umask(old);
    ASSERT_EQ(made.exit, 0) << made.output;
    EXPECT_EQ(made.output.size(), 65u); // 64 hex digits of the public key and a line end
    EXPECT_EQ(fs::status(key).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    const std::string secret = Read(key);

    const ToolRun again = Sign("keygen '" + key.string() + "'");
    EXPECT_NE(again.exit, 0);
    EXPECT_NE(again.output.find("wird nicht überschrieben"), std::string::npos) << again.output;
    EXPECT_EQ(Read(key), secret);
}

TEST_F(SignToolTest, SignsWithTheManifestAndShowsIt) {
    const fs::path key = folder / "geheim.key";
    const ToolRun made = Sign("keygen '" + key.string() + "'");
    ASSERT_EQ(made.exit, 0) << made.output;
    const std::string publicKey = made.output.substr(0, 64);
    for (const char* expires : {"2099-12-31", "2020-01-31"}) {
        const fs::path archive = folder / "liveupdate.zip";
        std::ofstream(archive, std::ios::binary) << std::string("PK\x05\x06", 4) + std::string(18, '\0');
        const ToolRun signedRun = Sign("sign '" + key.string() + "' '" + archive.string() + "' 1.4.0 " + expires);
        ASSERT_EQ(signedRun.exit, 0) << signedRun.output;
        EXPECT_NE(signedRun.output.find("Version: 1.4.0"), std::string::npos) << signedRun.output;
        EXPECT_NE(Read(archive).find(std::string("\nproduct=Velmora\nversion=1.4.0\nexpires=") + expires + "\n"),
                  std::string::npos);
        const ToolRun checked = Sign("verify " + publicKey + " '" + archive.string() + "'");
        EXPECT_NE(checked.output.find("Signatur gültig.\nProdukt: Velmora\nVersion: 1.4.0\n"), std::string::npos)
            << checked.output;
        const bool expired = std::string(expires) == "2020-01-31";
        EXPECT_EQ(checked.exit, expired ? 1 : 0) << checked.output;
        EXPECT_EQ(checked.output.find("Das Update war nur bis zum 31.01.2020 gültig.") != std::string::npos, expired);
    }
    EXPECT_NE(Sign("sign '" + key.string() + "' '" + (folder / "x.zip").string() + "' 1.4 2026-02-30").exit, 0);
}

} // namespace
} // namespace velmora
