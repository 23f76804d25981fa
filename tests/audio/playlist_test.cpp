/*
 * Tests the playlist helpers: wildcard matching that ignores case, the endings that mark modules
 * and streams, sorting by file name, and reading .hmp, .m3u and .pls lists from a folder into a
 * Playlist. Entries are numbered from 1, and an out-of-range number gives an empty string. The
 * file tests use the audio fixture's root folder and write their own list and music files there.
 */
#include "audio/playlist.h"

#include <gtest/gtest.h>

#include "audio/audio_fixture.h"

namespace velmora {
namespace {

TEST(Playlist, WildcardsIgnoreCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // '*' matches any run, even an empty one, and '?' matches exactly one character. The whole
    // name must match, so a trailing .bak fails, and case folding covers ü. The "file*=*" pattern
    // fits pls File lines but not NumberOfEntries.
    for (const Case& c : {Case{"Lobby.XM", "*.xm", true},
                          {"lobby.xm.bak", "*.xm", false},
                          {"a.it", "*.it", true},
                          {"Zimmer 12.mp3", "zimmer ??.mp3", true},
                          {"Zimmer 1.mp3", "zimmer ??.mp3", false},
                          {"Übung.ogg", "ü*.OGG", true},
                          {"File1=x.mp3", "file*=*", true},
                          {"NumberOfEntries=2", "file*=*", false},
                          {"x", "*", true},
                          {"", "*", true}})
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(Playlist, EndingsTellModulesFromStreams) {
    // Seven module endings and five stream endings; no ending belongs to both. Names without an
    // ending, and the empty name, are neither.
    for (const char* module : {"a.it", "b.MO3", "c.mod", "d.s3m", "e.xm", "f.mtm", "g.umx"}) {
        EXPECT_TRUE(IsModuleEnding(module)) << module;
        EXPECT_FALSE(IsStreamEnding(module)) << module;
    }
    for (const char* stream : {"a.mp1", "b.mp2", "c.MP3", "d.ogg", "e.wav"})
        EXPECT_TRUE(IsStreamEnding(stream));
    for (const char* other : {"bit", "a.txt", "x", ""})
        EXPECT_FALSE(IsModuleEnding(other) || IsStreamEnding(other));
    EXPECT_TRUE(IsModuleEnding("song.unmo3")); // only the last three letters count
}

TEST(Playlist, SortsByFileNameIgnoringFolderAndCase) {
    Playlist list;
    for (const char* entry : {"/z/beta.ogg", "/a/Gamma.xm", "C:\\x\\alpha.mp3", "/m/ALPHA2.it"})
        list.Add(entry);
    // Sorting compares only the file name after either kind of slash, with case folded: alpha.mp3,
    // ALPHA2.it, beta.ogg, Gamma.xm.
    list.Sort();
    EXPECT_EQ(list.Entries(),
              (std::vector<std::string>{"C:\\x\\alpha.mp3", "/m/ALPHA2.it", "/z/beta.ogg", "/a/Gamma.xm"}));
    EXPECT_EQ(FileNamePart("C:\\x/y\\name.ogg"), "name.ogg");
    // Entry 0, like any entry past the size, gives an empty string.
    EXPECT_EQ(list.Entry(0), "");
    EXPECT_EQ(list.Entry(5), "");
}

using PlaylistFiles = testing::AudioTest;

TEST_F(PlaylistFiles, ListsOfEveryKindAddTheirFiles) {
    const auto folder = root / "lists";
    for (const char* file : {"one.xm", "two.ogg", "sub/three.mp3", "sub/four.it", "sub/five.ogg", "pls.wav", "abs.mod"})
        WriteFile(folder / file, "x");
    const std::string absolute = (folder / "abs.mod").string();
    // In .hmp lists, ';' starts a comment, blank lines are skipped and spaces trimmed. Wildcards
    // expand in the list's folder, missing files are dropped and absolute paths are kept.
    WriteFile(folder / "a.hmp", "; the game's own list\n\n  one.xm  \nsub/*.ogg\nmissing.xm\n" + absolute + "\n");
    // The .m3u list skips '#' lines and accepts CRLF endings and backslashes.
    WriteFile(folder / "b.m3u", "#EXTM3U\n#EXTINF:12,Two\ntwo.ogg\r\nsub\\three.mp3\r\n");
    // Only File keys are taken from .pls, in any case; Title and NumberOfEntries lines add
    // nothing.
    WriteFile(folder / "c.pls", "[playlist]\nFile1=pls.wav\nTitle1=Ignored\nNumberOfEntries=1\nFILE2=sub/four.it\n");

    Playlist list;
    std::vector<std::string> read;
    // Lists are read in name order, and the callback gets each list's file name.
    ReadPlaylists(list, folder, [&](const std::string& file) { read.push_back(file); });
    EXPECT_EQ(read, (std::vector<std::string>{"a.hmp", "b.m3u", "c.pls"}));
    const std::string f = folder.string() + "/";
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{f + "one.xm", f + "sub/five.ogg", absolute, f + "two.ogg",
                                                        f + "sub/three.mp3", f + "pls.wav", f + "sub/four.it"}));
}

TEST_F(PlaylistFiles, RelativeFolderGivesTheSameFiles) {
    WriteFile(root / "lists" / "one.xm", "x");
    WriteFile(root / "lists" / "l.hmp", "one.xm\n");
    const auto cwd = std::filesystem::current_path();
    // The working folder is restored before the check, so the entry must name the file without
    // relying on root as the current folder.
    std::filesystem::current_path(root);
    Playlist list;
    ReadPlaylists(list, "lists", {});
    std::filesystem::current_path(cwd);
    ASSERT_EQ(list.size(), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(list.Entry(1))) << list.Entry(1);
}

TEST_F(PlaylistFiles, RegionEntriesAreTakenWhole) {
    // A region entry (bank::offset*length "name) stays one entry: the folder is prefixed and the
    // closing quote removed.
    WriteFile(root / "lists" / "r.hmp", "sound.bnk::100*2000 \"Lobby\"\n");
    Playlist list;
    ReadPlaylists(list, root / "lists", {});
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.Entry(1), (root / "lists").string() + "/sound.bnk::100*2000 \"Lobby");
}

TEST_F(PlaylistFiles, EmptyOrMissingFoldersAddNothing) {
    Playlist list;
    int read = 0;
    ReadPlaylists(list, root / "nowhere", [&](const std::string&) { ++read; });
    std::filesystem::create_directories(root / "empty");
    ReadPlaylists(list, root / "empty", [&](const std::string&) { ++read; });
    // A missing or empty folder reads no lists and calls no callback, and AddFiles on a missing
    // folder adds nothing.
    AddFiles(list, "*.xm", (root / "nowhere").string());
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(read, 0);
}

} // namespace
} // namespace velmora
