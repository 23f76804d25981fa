/*
 * Tests how programme files are read and unpacked. ReadProgrammeData checks the two-byte signature
 * and then reads the entries, each a name with its data, as offsets and lengths into the given
 * bytes. It stops with a message at a damaged entry and leaves out entries whose names it refuses.
 * ExtractProgramme reads a file, refuses bad files and linked folders, and writes the entries into
 * a folder. It lists what it wrote so that RemoveScratchFiles can later delete exactly those
 * files.
 */
#include "guidance/tv_programme.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "guidance/tv_test_programmes.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::FolderNames;
using testing::ReadFile;
using testing::ScratchRoot;
using testing::VidBytes;
using testing::VidEntry;
using testing::WriteFile;

// The first entry holds 16 bytes of script and the second a frame; the cut test works out from
// these sizes where the first entry ends.
const std::vector<VidEntry> kTwoEntries = {{"Show.ini", ">title Show\r\n1\r\n"}, {"Show1.png", "\x89PNG frame"}};

// Entry names in the order they were read, for comparison with the expected lists.
std::vector<std::string> Names(const ProgrammeReadResult& result) {
    std::vector<std::string> names;
    for (const ProgrammeEntry& entry : result.entries)
        names.push_back(entry.name);
    return names;
}

// Each entry's offset and length must pick its data out of the very bytes that were read, so they
// are positions within the input.
TEST(TvProgrammeRead, ReadsEveryEntryOfAGoodFile) {
    const std::string bytes = VidBytes(kTwoEntries);
    const ProgrammeReadResult result = ReadProgrammeData(bytes);
    EXPECT_TRUE(result.signatureOk);
    EXPECT_EQ(result.message, "");
    ASSERT_EQ(Names(result), (std::vector<std::string>{"Show.ini", "Show1.png"}));
    for (std::size_t k = 0; k < result.entries.size(); ++k)
        EXPECT_EQ(bytes.substr(result.entries[k].offset, result.entries[k].length), kTwoEntries[k].data);
}

TEST(TvProgrammeRead, AWrongOrMissingSignatureGivesNothing) {
    // Empty input, a single byte, other signature bytes and a lower-case signature are all refused
    // with no entries and a message.
    for (const std::string& bytes : {std::string(), std::string("V"), std::string("PV"), VidBytes(kTwoEntries, "vp")}) {
        const ProgrammeReadResult result = ReadProgrammeData(bytes);
        EXPECT_FALSE(result.signatureOk) << bytes;
        EXPECT_TRUE(result.entries.empty());
        EXPECT_FALSE(result.message.empty());
    }
}

// Every cut of a good file keeps exactly the entries that lie wholly before the cut.
TEST(TvProgrammeRead, ACutFileGivesTheWholeEntriesBeforeTheCut) {
    const std::string bytes = VidBytes(kTwoEntries);
    // Two signature bytes, one byte before the name, the 8-byte name, four length bytes and 16
    // bytes of data: the first entry ends at byte 31.
    const std::size_t firstEnd = 2 + 1 + kTwoEntries[0].name.size() + 4 + kTwoEntries[0].data.size();
    for (std::size_t size = 2; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        const ProgrammeReadResult result = ReadProgrammeData(std::string_view(bytes).substr(0, size));
        EXPECT_TRUE(result.signatureOk);
        EXPECT_EQ(result.entries.size(), size >= firstEnd ? 1u : 0u);
        // A message appears for every cut except one right after the signature or exactly at the
        // end of the first entry, where no entry is broken.
        EXPECT_EQ(result.message.empty(), size == 2 || size == firstEnd);
        for (const ProgrammeEntry& entry : result.entries)
            EXPECT_LE(entry.offset + entry.length, size);
    }
}

TEST(TvProgrammeRead, ANegativeOrTooLargeLengthStopsTheReading) {
    for (int32_t length : {-1, INT32_MIN, 1000, INT32_MAX}) {
        SCOPED_TRACE(length);
        // The middle entry is built with the length under test; reading stops there, so the good
        // entry after it is lost as well.
        const std::string bytes = VidBytes({kTwoEntries[0], {"Bad.png", "abc", true, length}, kTwoEntries[1]});
        const ProgrammeReadResult result = ReadProgrammeData(bytes);
        EXPECT_EQ(Names(result), std::vector<std::string>{"Show.ini"});
        EXPECT_NE(result.message, "");
    }
}

TEST(TvProgrammeRead, EntriesWithUnsafeNamesAreLeftOutAndTheRestIsRead) {
    for (const std::string& name :
         std::vector<std::string>{"", ".", "..", "../x.png", "..\\x.png", "a/b.png", "a\\b.png", "/etc/passwd",
                                  "C:x.png", std::string("a\0b", 3), "a\x1f", "a\x7f", "a\x81", "a..b"}) {
        SCOPED_TRACE(name);
        // The bad entry is left out with a message, yet the entry after it is still read, unlike a
        // bad length, which ends the reading.
        const ProgrammeReadResult result = ReadProgrammeData(VidBytes({{name, "evil"}, kTwoEntries[1]}));
        EXPECT_EQ(Names(result), std::vector<std::string>{"Show1.png"});
        EXPECT_NE(result.message, "");
    }
}

TEST(TvProgrammeRead, NamesAreWindows1252) {
    const ProgrammeReadResult result = ReadProgrammeData(VidBytes({{"K\xfc"
                                                                    "che.png",
                                                                    "x"}}));
    // The name byte above 0x7F comes back as the two-byte UTF-8 form shown.
    EXPECT_EQ(Names(result), std::vector<std::string>{"K\xc3\xbc"
                                                      "che.png"});
}

TEST(TvProgrammeRead, StopsAfterTheLargestNumberOfEntries) {
    // One entry more than kProgrammeEntryLimit, all empty and all with the same name; exactly the
    // limit is read.
    std::vector<VidEntry> entries(kProgrammeEntryLimit + 1, VidEntry{"a.png", ""});
    const ProgrammeReadResult result = ReadProgrammeData(VidBytes(entries));
    EXPECT_EQ(result.entries.size(), kProgrammeEntryLimit);
    EXPECT_NE(result.message, "");
}

class TvProgrammeExtract : public ::testing::Test {
protected:
    // The target folder exists before each test; the test that needs a linked folder uses another
    // path.
    void SetUp() override { fs::create_directories(folder); }
    fs::path Vid(const std::vector<VidEntry>& entries) {
        WriteFile(root.path() / "show.vid", VidBytes(entries));
        return root.path() / "show.vid";
    }

    ScratchRoot root;
    fs::path folder = root.path() / "Movies";
};

TEST_F(TvProgrammeExtract, WritesEveryEntryAndRemembersIt) {
    const ExtractResult result = ExtractProgramme(Vid(kTwoEntries), folder);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.message, "");
    EXPECT_EQ(result.written, (std::vector<fs::path>{folder / "Show.ini", folder / "Show1.png"}));
    EXPECT_EQ(ReadFile(folder / "Show.ini"), kTwoEntries[0].data);
    EXPECT_EQ(ReadFile(folder / "Show1.png"), kTwoEntries[1].data);
}

// The duplicate name is listed only once in written, the later data wins, and an older file of the
// same name is overwritten.
TEST_F(TvProgrammeExtract, ALaterEntryReplacesAnEarlierOneAndAnOldFile) {
    WriteFile(folder / "Show1.png", "left over from before");
    const ExtractResult result = ExtractProgramme(Vid({{"Show1.png", "first"}, {"Show1.png", "second"}}), folder);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.written, std::vector<fs::path>{folder / "Show1.png"});
    EXPECT_EQ(ReadFile(folder / "Show1.png"), "second");
}

// Only the harmless entry lands in the folder; nothing appears beside it in the scratch root or at
// the absolute path.
TEST_F(TvProgrammeExtract, NothingIsWrittenOutsideTheFolder) {
    ExtractProgramme(Vid({{"../escape.png", "x"}, {"..\\escape.png", "x"}, {"/tmp/escape.png", "x"}, kTwoEntries[1]}),
                     folder);
    EXPECT_EQ(FolderNames(root.path()), (std::vector<std::string>{"Movies", "show.vid"}));
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"Show1.png"});
    EXPECT_FALSE(fs::exists("/tmp/escape.png"));
}

// A link already at an entry's name is replaced by a plain file, and the file it pointed to is
// left as it was.
TEST_F(TvProgrammeExtract, ALinkInTheFolderIsReplacedNotFollowed) {
    WriteFile(root.path() / "precious.txt", "keep me");
    fs::create_symlink(root.path() / "precious.txt", folder / "Show1.png");
    const ExtractResult result = ExtractProgramme(Vid(kTwoEntries), folder);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(ReadFile(root.path() / "precious.txt"), "keep me");
    EXPECT_FALSE(fs::is_symlink(folder / "Show1.png"));
    EXPECT_EQ(ReadFile(folder / "Show1.png"), kTwoEntries[1].data);
}

TEST_F(TvProgrammeExtract, AFolderThatIsALinkIsRefused) {
    fs::create_directories(root.path() / "elsewhere");
    fs::create_directory_symlink(root.path() / "elsewhere", root.path() / "linked");
    const ExtractResult result = ExtractProgramme(Vid(kTwoEntries), root.path() / "linked");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message, "");
    EXPECT_TRUE(FolderNames(root.path() / "elsewhere").empty());
}

TEST_F(TvProgrammeExtract, WrongSignatureMissingAndOversizedFilesWriteNothing) {
    WriteFile(root.path() / "wrong.vid", VidBytes(kTwoEntries, "XX"));
    WriteFile(root.path() / "huge.vid", VidBytes(kTwoEntries));
    // resize_file pads the file with zero bytes to one more than kProgrammeFileLimit, so it fails
    // on size rather than on content.
    fs::resize_file(root.path() / "huge.vid", kProgrammeFileLimit + 1);
    for (const char* name : {"wrong.vid", "missing.vid", "huge.vid"}) {
        SCOPED_TRACE(name);
        const ExtractResult result = ExtractProgramme(root.path() / name, folder);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.message, "");
        EXPECT_TRUE(result.written.empty());
    }
    EXPECT_TRUE(FolderNames(folder).empty());
}

// Cutting two bytes breaks the last entry: the result is still ok but carries a message, and
// written lists only the whole first entry, which the clean-up then knows to remove.
TEST_F(TvProgrammeExtract, ACutFileKeepsWhatWasWholeForTheCleanUp) {
    std::string bytes = VidBytes(kTwoEntries);
    bytes.resize(bytes.size() - 2);
    WriteFile(root.path() / "cut.vid", bytes);
    const ExtractResult result = ExtractProgramme(root.path() / "cut.vid", folder);
    EXPECT_TRUE(result.ok);
    EXPECT_NE(result.message, "");
    EXPECT_EQ(result.written, std::vector<fs::path>{folder / "Show.ini"});
}

// RemoveScratchFiles is given the two written files, a link, a subfolder and a path outside the
// folder. It removes the files and the link itself, but not the subfolder, the outside file, the
// link's target, or foreign.txt, which was not listed.
TEST_F(TvProgrammeExtract, TheCleanUpRemovesOnlyItsOwnFilesAndNeverFollowsALink) {
    WriteFile(root.path() / "precious.txt", "keep me");
    WriteFile(folder / "foreign.txt", "not the television's");
    fs::create_symlink(root.path() / "precious.txt", folder / "link.png");
    fs::create_directories(folder / "Sub.png");
    const ExtractResult result = ExtractProgramme(Vid(kTwoEntries), folder);
    RemoveScratchFiles(folder, {folder / "Show.ini", folder / "Show1.png", folder / "link.png", folder / "Sub.png",
                                root.path() / "precious.txt"});
    EXPECT_EQ(FolderNames(folder), (std::vector<std::string>{"Sub.png", "foreign.txt"}));
    EXPECT_EQ(ReadFile(root.path() / "precious.txt"), "keep me");
    EXPECT_TRUE(result.ok);
}

} // namespace
} // namespace velmora
