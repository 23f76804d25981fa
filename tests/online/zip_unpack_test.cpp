/*
 * Tests update unpacking. SafeEntryPath turns an entry name into a plain relative place or refuses
 * it, and UnpackArchive writes the entries of a FakeZipReader into a target folder. A refused
 * archive writes nothing, not even entries listed before the one that causes the refusal. The
 * refusals cover unsafe names, link entries, too many entries or bytes, an unreadable archive, and
 * two entries for one place. A link already in the target is not followed.
 */
#include "online/zip_unpack.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "online/fake_zip.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

TEST(ZipUnpackTest, OnlyPlainRelativeNamesHaveAPlace) {
    struct Case {
        const char* name;
        const char* place; // nullptr: refused
    };
    // "." parts and doubled slashes fall away, while any ".." escape, an absolute or drive path, a
    // backslash form, an empty name, "." alone and a line break are refused.
    const Case cases[] = {
        {"LiveUpdate.exe", "LiveUpdate.exe"},
        {"Data/Images/neu.png", "Data/Images/neu.png"},
        {"./a//b", "a/b"},
        {"../evil", nullptr},
        {"a/../../evil", nullptr},
        {"a/..", nullptr},
        {"/etc/passwd", nullptr},
        {"C:/Windows/x", nullptr},
        {"a\\..\\..\\evil", nullptr},
        {"", nullptr},
        {".", nullptr},
        {"a\nb", nullptr},
    };
    for (const Case& c : cases) {
        const auto place = SafeEntryPath(c.name);
        if (c.place)
            EXPECT_EQ(place, fs::path(c.place)) << c.name;
        else
            EXPECT_FALSE(place) << c.name;
    }
}

class ZipUnpackFixture : public ::testing::Test {
protected:
    // A random folder name keeps parallel runs apart, and TearDown removes everything under root.
    fs::path root = fs::temp_directory_path() / ("velmora_unpack_" + std::to_string(std::random_device{}()));
    fs::path target = root / "Update";
    testing::FakeZipReader zip;

    void TearDown() override { fs::remove_all(root); }
    UnpackResult Unpack(UnpackLimits limits = {}) { return UnpackArchive(zip, "PK-Archiv", target, limits); }
};

TEST_F(ZipUnpackFixture, WritesEveryEntryReplacingOldFiles) {
    fs::create_directories(target);
    // The old file must be replaced, not kept or refused.
    std::ofstream(target / "LiveUpdate.exe") << "alt";
    zip.Add("LiveUpdate.exe", "#!/bin/sh\n");
    // A name ending in "/" with empty content is a folder entry.
    zip.Add("Data/", "");
    zip.Add("Data/neu.txt", "neu");
    ASSERT_TRUE(Unpack().ok);
    std::ifstream updater(target / "LiveUpdate.exe");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(updater), {}), "#!/bin/sh\n");
    EXPECT_TRUE(fs::exists(target / "Data" / "neu.txt"));
}

TEST_F(ZipUnpackFixture, ARefusedArchiveWritesNothingAtAll) {
    struct Case {
        std::function<void(testing::FakeZipReader&)> fill;
        UnpackLimits limits;
    };
    // The harmless entry comes first in each case, so its absence proves nothing is written before
    // the whole archive is checked; "a" has 1-byte entries past a limit of two, and two 5-byte
    // entries exceed 8 bytes.
    const Case cases[] = {
        {[](auto& z) { z.Add("gut.txt", "x"), z.Add("../boese.txt", "x"); }, {}},
        {[](auto& z) { z.Add("gut.txt", "x"), z.Add("link", "/etc", true); }, {}},
        {[](auto& z) { z.Add("a", "1"), z.Add("b", "2"), z.Add("c", "3"); }, {.maxEntries = 2}},
        {[](auto& z) { z.Add("a", "12345"), z.Add("b", "12345"); }, {.maxTotalBytes = 8}},
        {[](auto& z) { z.readable = false; }, {}},
        // Two entries for one place: a listing would show the first, the folder would hold the last.
        {[](auto& z) { z.Add("gut.txt", "x"), z.Add("a", "1"), z.Add("a", "2"); }, {}},
        {[](auto& z) { z.Add("gut.txt", "x"), z.Add("Data/a", "1"), z.Add("./Data//a", "2"); }, {}},
    };
    for (const Case& c : cases) {
        // Reset the reader so that entries from one case do not carry into the next.
        zip = {};
        c.fill(zip);
        EXPECT_FALSE(Unpack(c.limits).ok);
        EXPECT_FALSE(fs::exists(target / "gut.txt"));
        EXPECT_FALSE(fs::exists(root / "boese.txt"));
        EXPECT_FALSE(fs::exists(target / "a"));
    }
}

TEST_F(ZipUnpackFixture, TheLogNamesAnEntryThatComesTwice) {
    zip.Add("LiveUpdate.exe", "1");
    zip.Add("LiveUpdate.exe", "2");
    // The error names the duplicated entry so the log shows which one it is.
    EXPECT_EQ(Unpack().error, "Das Archiv enthält LiveUpdate.exe mehrfach.");
}

TEST_F(ZipUnpackFixture, ALinkAlreadyInTheFolderIsNotFollowed) {
    fs::create_directories(target);
    fs::create_directories(root / "draussen");
    // "Data" points outside the target, so writing "Data/x.txt" through it would escape the
    // folder; the unpack must fail instead.
    fs::create_symlink(root / "draussen", target / "Data");
    zip.Add("Data/x.txt", "x");
    EXPECT_FALSE(Unpack().ok);
    EXPECT_FALSE(fs::exists(root / "draussen" / "x.txt"));
}

} // namespace
} // namespace velmora
