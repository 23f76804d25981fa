/*
 * Tests the one-time move of savegames from the old Save folder beside the program into the save
 * folder under the data folder, and the dialog for savegames of older versions. The fixture gives
 * each test a fresh temporary root, points the game's program, data and save folders into it, and
 * creates only the old folder. It removes the whole root afterwards. Each test writes files, calls
 * ImportOldSaveFolder or builds a SavegameImportForm, and then checks three things: the files on
 * disk, the result value, and what the test game recorded as messages, sounds, loaded landscapes
 * or opened shell paths.
 */
#include "persistence/savegame_import.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>

#include "base/message_style.h"
#include "persistence/savegame_import_form.h"
#include "support/test_game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct SavegameImportFixture : ::testing::Test {
    testing::TestGame t;
    fs::path root;
    fs::path oldFolder;
    fs::path save;

    void SetUp() override {
        // The random number in the name keeps runs that overlap, or a root left behind by a
        // crashed run, from sharing files. TearDown deletes the root recursively.
        root = fs::temp_directory_path() / ("velmora_saveimport_" + std::to_string(std::random_device{}()));
        t.game.folders.programFolder = root / "Programm";
        t.game.folders.dataFolder = root / "Daten";
        // SetUp never creates the save folder. NothingHappensWithoutOldFilesOrInCompatibilityMode
        // relies on that when it checks that an import that does nothing leaves the folder
        // missing.
        t.game.folders.saveFolder = root / "Daten" / "Save";
        oldFolder = root / "Programm" / "Save";
        save = t.game.folders.saveFolder;
        fs::create_directories(oldFolder);
    }
    void TearDown() override { fs::remove_all(root); }

    static void Write(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        // The ofstream is a temporary, so it is flushed and closed at the end of this statement,
        // before any import call can read the file.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        // If the file is missing, the stream fails and this returns an empty string instead of
        // throwing.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::string> SaveFolderFiles() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(save))
            names.push_back(entry.path().filename().string());
        // Sorting makes the comparison independent of the order in which the directory iterator
        // lists entries.
        std::sort(names.begin(), names.end());
        return names;
    }
};

// ---- the old folder beside the program ---------------------------------------------------------

using SavegameImportTest = SavegameImportFixture;

// The hidden dot-file, the preview bitmap and the autosave are all moved, and each one keeps its
// own name. After the move the empty old folder is deleted. A single information box reports the
// full save folder path.
TEST_F(SavegameImportTest, MovesEveryOldFileIntoTheSaveFolder) {
    Write(oldFolder / "Hotel.sav", "SAV-hotel");
    Write(oldFolder / "Hotel.bmp", "BM-hotel");
    Write(oldFolder / "autosave.sav", "SAV-auto");
    Write(oldFolder / "start.sav", "SAV-start");
    Write(oldFolder / ".versteckt.sav", "SAV-hidden");

    EXPECT_EQ(ImportOldSaveFolder(t.game), OldSaveImport::Imported);
    EXPECT_EQ(SaveFolderFiles(),
              (std::vector<std::string>{".versteckt.sav", "Hotel.bmp", "Hotel.sav", "autosave.sav", "start.sav"}));
    EXPECT_EQ(Read(save / "Hotel.sav"), "SAV-hotel");
    EXPECT_FALSE(fs::exists(oldFolder));
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].text, "Deine alten Spielstände wurden erfolgreich importiert.\r\n"
                                           "Sie befinden sich nun im Ordner " +
                                               save.string() + ".");
    EXPECT_EQ(t.frontend.messages[0].title, "Velmora");
    EXPECT_EQ(t.frontend.messages[0].styleOrMood, kStyleInformation);
}

// Three cases return Nothing: an empty old folder, a missing old folder, and a file present while
// linuxMode is set. In the last case the file stays put, the save folder is not created and no box
// is shown.
TEST_F(SavegameImportTest, NothingHappensWithoutOldFilesOrInCompatibilityMode) {
    EXPECT_EQ(ImportOldSaveFolder(t.game), OldSaveImport::Nothing);
    fs::remove(oldFolder);
    EXPECT_EQ(ImportOldSaveFolder(t.game), OldSaveImport::Nothing);

    Write(oldFolder / "Hotel.sav", "SAV");
    t.game.folders.linuxMode = true;
    EXPECT_EQ(ImportOldSaveFolder(t.game), OldSaveImport::Nothing);
    EXPECT_TRUE(fs::exists(oldFolder / "Hotel.sav"));
    EXPECT_FALSE(fs::exists(save));
    EXPECT_TRUE(t.frontend.messages.empty());
}

// "Hotel.sav" is taken, and "Hotel (importiert).bmp" is taken too, so the old pair moves to "Hotel
// (importiert 2)" with both extensions. This keeps the savegame and its preview under one stem.
// The autosave needs only the first suffix. Files already in the save folder keep their contents.
TEST_F(SavegameImportTest, TakenNamesComeInBesideTheExistingSavegameWithTheirPreview) {
    Write(save / "Hotel.sav", "SAV-neu");
    Write(save / "Hotel (importiert).bmp", "BM-belegt");
    Write(oldFolder / "Hotel.sav", "SAV-alt");
    Write(oldFolder / "Hotel.bmp", "BM-alt");
    Write(oldFolder / "autosave.sav", "SAV-auto-alt");
    Write(save / "autosave.sav", "SAV-auto-neu");

    EXPECT_EQ(ImportOldSaveFolder(t.game), OldSaveImport::Imported);
    EXPECT_EQ(Read(save / "Hotel.sav"), "SAV-neu");
    EXPECT_EQ(Read(save / "Hotel (importiert).bmp"), "BM-belegt");
    EXPECT_EQ(Read(save / "Hotel (importiert 2).sav"), "SAV-alt");
    EXPECT_EQ(Read(save / "Hotel (importiert 2).bmp"), "BM-alt");
    EXPECT_EQ(Read(save / "autosave.sav"), "SAV-auto-neu");
    EXPECT_EQ(Read(save / "autosave (importiert).sav"), "SAV-auto-alt");
    EXPECT_FALSE(fs::exists(oldFolder));
}

// On the first run the identical Hotel.sav is not copied a second time, but the bitmap is moved.
// On the second run the only old file is identical to the saved one. The result is Nothing and no
// box is shown, yet the old folder is still removed.
TEST_F(SavegameImportTest, FilesAlreadyThereUnchangedAreNotImportedTwice) {
    Write(save / "Hotel.sav", "SAV-gleich");
    Write(oldFolder / "Hotel.sav", "SAV-gleich");
    Write(oldFolder / "Hotel.bmp", "BM");

    EXPECT_EQ(ImportOldSaveFolder(t.game), OldSaveImport::Imported);
    EXPECT_EQ(SaveFolderFiles(), (std::vector<std::string>{"Hotel.bmp", "Hotel.sav"}));

    t.frontend.messages.clear();
    Write(oldFolder / "Hotel.sav", "SAV-gleich");
    EXPECT_EQ(ImportOldSaveFolder(t.game), OldSaveImport::Nothing);
    EXPECT_TRUE(t.frontend.messages.empty());
    EXPECT_FALSE(fs::exists(oldFolder));
}

// Only files at the top level of the old folder are moved. A subfolder and its contents stay, so
// the old folder itself survives.
TEST_F(SavegameImportTest, SubFoldersStayWithTheOldFolder) {
    Write(oldFolder / "Hotel.sav", "SAV");
    Write(oldFolder / "Unterordner" / "Notiz.txt", "bleibt");
    EXPECT_EQ(ImportOldSaveFolder(t.game), OldSaveImport::Imported);
    EXPECT_EQ(Read(oldFolder / "Unterordner" / "Notiz.txt"), "bleibt");
    EXPECT_FALSE(fs::exists(oldFolder / "Hotel.sav"));
}

// The data folder path is a plain file, so the save folder cannot be created. The result is Failed
// and the old file stays where it is. A critical box quotes the error text and names the save
// folder the player should move the savegames into.
TEST_F(SavegameImportTest, FailureKeepsTheOldFilesAndAsksToMoveThemByHand) {
    // The save folder cannot exist below a plain file.
    Write(root / "Daten", "keine Mappe");
    Write(oldFolder / "Hotel.sav", "SAV");

    EXPECT_EQ(ImportOldSaveFolder(t.game), OldSaveImport::Failed);
    EXPECT_TRUE(fs::exists(oldFolder / "Hotel.sav"));
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].text,
              "Beim Importieren der alten Spielstände trat ein Fehler auf (\"Pfad nicht gefunden\").\r\n"
              "Bitte verschiebe deine Spielstände nach " +
                  save.string() + ", bevor du den Velmora erneut startest.");
    EXPECT_EQ(t.frontend.messages[0].title, "Velmora");
    EXPECT_EQ(t.frontend.messages[0].styleOrMood, kStyleCritical);
}

// ---- the dialog for old savegames --------------------------------------------------------------

struct SavegameImportFormTest : SavegameImportFixture {
    // The dialog's landscape list is read from these room files. "zimmer.ini" has no
    // backgroundtitle, and ChoicesSetDifficultyAndLandscape expects only the other two sets in the
    // list.
    void SetUp() override {
        SavegameImportFixture::SetUp();
        const fs::path rooms = t.game.folders.programFolder / "Data" / "Images" / "Rooms";
        Write(rooms / "see.ini", "[Velmora]\r\nbackgroundtitle=Am See\r\n");
        Write(rooms / "standard.ini", "[Velmora]\r\nbackgroundtitle=Stadt\r\n");
        Write(rooms / "zimmer.ini", "[Velmora]\r\n");
    }
};

// Versions 1 to 8 need the dialog, and versions 9 to 13 do not.
TEST_F(SavegameImportFormTest, OnlyOldVersionsNeedTheDialog) {
    for (int version = 1; version <= 13; ++version)
        EXPECT_EQ(NeedsSavegameImport(version), version < 9) << version;
}

// Versions 1 and 7 show both sections. Version 8 shows only the landscape section.
TEST_F(SavegameImportFormTest, SectionsFollowWhatTheVersionLacks) {
    struct Case {
        int version;
        bool difficulty;
        bool landscape;
    };
    for (const Case c : {Case{1, true, true}, Case{7, true, true}, Case{8, false, true}}) {
        const SavegameImportForm form(t.game, c.version);
        EXPECT_EQ(form.View().picVersion8Visible, c.difficulty) << c.version;
        EXPECT_EQ(form.View().picVersion9Visible, c.landscape) << c.version;
    }
}

// The stored difficulty counts from 1, while the option index counts from 0. Values below 1 are
// raised to 1 as the form is built. For example 0 and -3 tick option 0 and store 1, while 3 ticks
// option 2 and keeps 3.
TEST_F(SavegameImportFormTest, DifficultyBelowOneStartsAsEasy) {
    for (const auto& [before, ticked] : {std::pair{0, 0}, std::pair{-3, 0}, std::pair{2, 1}, std::pair{3, 2}}) {
        t.game.state.difficulty = before;
        const SavegameImportForm form(t.game, 7);
        EXPECT_EQ(form.View().optSchwierigkeit, ticked) << before;
        EXPECT_EQ(t.game.state.difficulty, ticked + 1) << before;
    }
}

// Entry 0 is "see" and the current set "standard" is preselected. Building the form plays no sound
// and loads no landscape. Across the three later clicks, exactly two click sounds are recorded.
// Option index 2 stores difficulty 3.
TEST_F(SavegameImportFormTest, ChoicesSetDifficultyAndLandscape) {
    t.game.state.landscapeSet = "standard";
    SavegameImportForm form(t.game, 7);
    const LandscapeList& list = form.View().cmbGrafikset;
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[list.selected].setName, "standard");
    // Filling the list is no choice of the player's.
    EXPECT_TRUE(t.sound.played.empty());
    EXPECT_EQ(t.frontend.landscapeLoaded, "");

    form.OptSchwierigkeitClick(2);
    EXPECT_EQ(t.game.state.difficulty, 3);
    form.CmbGrafiksetClick(0);
    EXPECT_EQ(t.game.state.landscapeSet, "see");
    EXPECT_EQ(t.frontend.landscapeLoaded, "see");
    form.CmdWeiterClick();
    EXPECT_TRUE(form.View().unloaded);
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"Klick.wav", "Klick.wav"}));
}

// An unknown set name is replaced by "see", the entry the list shows, and that landscape is
// loaded, all without a sound.
TEST_F(SavegameImportFormTest, UnknownLandscapeIsReplacedByTheShownOne) {
    t.game.state.landscapeSet = "verschollen";
    SavegameImportForm form(t.game, 8);
    EXPECT_EQ(t.game.state.landscapeSet, "see");
    EXPECT_EQ(t.frontend.landscapeLoaded, "see");
    EXPECT_TRUE(t.sound.played.empty());
}

// The path opened is built from the program folder, not the data folder.
TEST_F(SavegameImportFormTest, HelpLinkOpensTheDifficultyPage) {
    SavegameImportForm form(t.game, 7);
    form.LblUnterschiedeClick();
    ASSERT_EQ(t.shell.opened.size(), 1u);
    EXPECT_EQ(t.shell.opened[0], (t.game.folders.programFolder / "Readme" / "schwierigkeit.htm").string());
}

} // namespace
} // namespace velmora
