/*
 * Tests the savegame name rules, the listing of the save folder, deleting and renaming savegames,
 * and the open/save dialog form. The name check decides first in each later step: delete, rename
 * and the dialog refuse a bad name before they touch any file or ask any question. Each test gets
 * a fresh temporary folder with a Save subfolder, and the TestGame's folders point into it. The
 * fake frontend records every message box and answers with forcedAnswer, so questions need no
 * user. The dialog tests pass in fake save and load actions that only record the path they get and
 * report a chosen success flag.
 */
#include "persistence/savegame_files.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>

#include "base/message_style.h"
#include "persistence/savegame_file_form.h"
#include "persistence/savegame_names.h"
#include "support/test_game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// "SAV", the version byte, then filler up to the size.
std::string SavegameBytes(int version, std::size_t size = 2048) {
    // The filler only ever grows the string. A size below four keeps all four header bytes, so
    // SavegameBytes(13, 0) is still four bytes long.
    std::string bytes = "SAV";
    bytes += static_cast<char>(version);
    if (bytes.size() < size) bytes.resize(size, '\0');
    return bytes;
}

struct SavegameFilesFixture : ::testing::Test {
    testing::TestGame t;
    fs::path root;
    fs::path save;

    void SetUp() override {
        // A random suffix keeps separate runs, or leftovers of a crashed run, from sharing a
        // folder. TearDown removes the whole root again.
        root = fs::temp_directory_path() / ("velmora_savefiles_" + std::to_string(std::random_device{}()));
        save = root / "Save";
        fs::create_directories(save);
        // The data folder is the parent of Save, so paths one level above Save, such as
        // root/Anderes or root/Neu.sav, stay inside the test area where the escape tests can look
        // for them.
        t.game.folders.dataFolder = root;
        t.game.folders.saveFolder = save;
    }
    void TearDown() override { fs::remove_all(root); }

    void Write(const std::string& fileName, const std::string& bytes) {
        // The temporary ofstream is closed at the end of the statement, so the bytes are on disk
        // before the code under test reads them.
        std::ofstream(save / fs::path(fileName), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& fileName) {
        std::ifstream in(save / fs::path(fileName), std::ios::binary);
        // Reads the whole file as raw bytes. A missing file gives an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    bool Exists(const std::string& fileName) { return fs::exists(save / fs::path(fileName)); }
    // Collects the title of every message box shown so far, in order, so a test can assert exactly
    // which dialogs appeared and how many.
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto& message : t.frontend.messages)
            titles.push_back(message.title);
        return titles;
    }
};

// ---- names -------------------------------------------------------------------------------------

TEST(SavegameNameTest, RefusesNamesThatCouldLeaveTheFolderOrHideTheSavegame) {
    // Each name carries two expectations: one for making a new savegame and one for using a file
    // that already exists.
    struct Case {
        std::string name;
        SavegameNameProblem create;
        SavegameNameProblem existing;
    };
    using P = SavegameNameProblem;
    // The order of the checks shows in the cases. "   " is Blank, not DotsOnly, while ". ." counts
    // as dots only. "../../etc/passwd" is refused for its slash, not its dots. Dots inside or at
    // the end of a name ("a..b", "Sonnenschein...") pass. The reserved automatic name is matched
    // in any letter case, but only when creating, and "autosave 2" is a different name.
    const Case cases[] = {
        {"Mein Hotel", P::None, P::None},
        {"Haus Übersee", P::None, P::None},
        {"Sonnenschein...", P::None, P::None},
        {"a..b", P::None, P::None},
        {"", P::Blank, P::Blank},
        {"   ", P::Blank, P::Blank},
        {"../../etc/passwd", P::ForbiddenCharacter, P::ForbiddenCharacter},
        {"a/b", P::ForbiddenCharacter, P::ForbiddenCharacter},
        {"a\\b", P::ForbiddenCharacter, P::ForbiddenCharacter},
        {"Zeile\nzwei", P::ForbiddenCharacter, P::ForbiddenCharacter},
        {"tab\there", P::ForbiddenCharacter, P::ForbiddenCharacter},
        {std::string("nul\0x", 5), P::ForbiddenCharacter, P::ForbiddenCharacter},
        {"del\x7f", P::ForbiddenCharacter, P::ForbiddenCharacter},
        // Harmless on Linux, so a file copied in by hand can still be loaded, but never created.
        {"Hotel: Nord", P::ForbiddenCharacter, P::None},
        {"Wer?", P::ForbiddenCharacter, P::None},
        {"a*b<c>d|e\"f", P::ForbiddenCharacter, P::None},
        {".", P::DotsOnly, P::DotsOnly},
        {"..", P::DotsOnly, P::DotsOnly},
        {". .", P::DotsOnly, P::DotsOnly},
        {"autosave", P::Reserved, P::None},
        {"AutoSave", P::Reserved, P::None},
        {"autosave 2", P::None, P::None},
    };
    // Streaming the name into each expectation makes a failure show which case broke.
    for (const Case& c : cases) {
        EXPECT_EQ(CheckSavegameName(c.name, SavegameNameUse::Create), c.create) << c.name;
        EXPECT_EQ(CheckSavegameName(c.name, SavegameNameUse::Existing), c.existing) << c.name;
    }
}

TEST(SavegameNameTest, EveryProposalFromAHotelNamePassesTheRule) {
    const std::string hotelNames[] = {"Hotel: Nord?", "<Zum> \"Stern\" | 1/2 * 3\\4", "Tab\tund\x01Steuer", "Café Ü"};
    for (const std::string& hotel : hotelNames) {
        // The dialog builds its proposal in two steps: CleanSavegameProposal and then
        // TidySavegameName. The result must pass the strict Create rule even for hotel names full
        // of forbidden and control characters.
        const std::string proposal = TidySavegameName(CleanSavegameProposal(hotel));
        EXPECT_EQ(CheckSavegameName(proposal, SavegameNameUse::Create), SavegameNameProblem::None) << proposal;
    }
    // Cleaning turns each forbidden character into a space and trims nothing: the colon and the
    // question mark in "Hotel: Nord?" become the two spaces, including the trailing one.
    EXPECT_EQ(CleanSavegameProposal("Hotel: Nord?"), "Hotel  Nord ");
    // Non-ASCII letters pass through cleaning unchanged.
    EXPECT_EQ(CleanSavegameProposal("Café Ü"), "Café Ü");
}

TEST(SavegameNameTest, RefusalShowsItsMessage) {
    testing::TestGame t;
    // Only the refused name shows a message. The accepted one adds none, so exactly one message is
    // recorded.
    EXPECT_FALSE(AcceptSavegameName(t.game, "a/b", SavegameNameUse::Create));
    EXPECT_TRUE(AcceptSavegameName(t.game, "ab", SavegameNameUse::Create));
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].title, "Ungültiger Name");
    EXPECT_EQ(t.frontend.messages[0].text,
              "Der Name darf keines der folgenden Zeichen enthalten:\r\n\\ / : * ? \" < > |");
    EXPECT_EQ(t.frontend.messages[0].styleOrMood, kStyleExclamation);
}

// ---- list --------------------------------------------------------------------------------------

using SavegameListTest = SavegameFilesFixture;

// A file is Valid only with the "SAV" marker, version 13 and at least 1024 bytes.
// SavegameBytes(13, 1024) is exactly 1024 bytes and is Valid, so the limit is inclusive. Versions
// 1 to 12 are Older at that size. Versions 0, 14 and 255, a wrong marker, and files too short are
// Invalid. The size limit also applies to old versions: (12, 1023) is Invalid.
TEST_F(SavegameListTest, IconFollowsMarkerVersionAndSize) {
    struct Case {
        std::string bytes;
        SavegameIcon icon;
    };
    const Case cases[] = {
        {SavegameBytes(13, 1024), SavegameIcon::Valid},
        {SavegameBytes(13, 1023), SavegameIcon::Invalid},
        {SavegameBytes(12, 1024), SavegameIcon::Older},
        {SavegameBytes(1, 5000), SavegameIcon::Older},
        {SavegameBytes(12, 1023), SavegameIcon::Invalid},
        {SavegameBytes(14), SavegameIcon::Invalid},
        {SavegameBytes(0), SavegameIcon::Invalid},
        {SavegameBytes(255), SavegameIcon::Invalid},
        {"SAW" + SavegameBytes(13).substr(3), SavegameIcon::Invalid},
        // A stranger file whose fourth byte happens to look like an old version is not "older".
        {"XYZ" + SavegameBytes(5).substr(3), SavegameIcon::Invalid},
        {"SAV", SavegameIcon::Invalid},
        {"", SavegameIcon::Invalid},
    };
    // The same probe file is rewritten in each iteration. The ofstream truncates it, so a short
    // case never keeps the bytes of an earlier, longer one.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Write("probe.sav", cases[i].bytes);
        EXPECT_EQ(ClassifySavegame(save / "probe.sav"), cases[i].icon) << "case " << i;
    }
    // A missing file is classified as Invalid instead of failing.
    EXPECT_EQ(ClassifySavegame(save / "missing.sav"), SavegameIcon::Invalid);
}

// Only files ending in lowercase ".sav" are listed, so LAUT.SAV, the text file and the bitmap stay
// out. A directory named ordner.sav is skipped. The automatic savegame is left out in any letter
// case. The names lose their extension. A file with broken content is still listed, marked
// Invalid.
TEST_F(SavegameListTest, ListsSavFilesAlphabeticallyWithoutTheAutomaticSavegame) {
    Write("zeta.sav", SavegameBytes(13));
    Write("Alpha.sav", SavegameBytes(12));
    Write("beta.sav", "kaputt");
    Write("autosave.sav", SavegameBytes(13));
    Write("AutoSave.sav", SavegameBytes(13));
    Write("notiz.txt", SavegameBytes(13));
    Write("Alpha.bmp", "BM");
    Write("LAUT.SAV", SavegameBytes(13));
    fs::create_directories(save / "ordner.sav");

    // Failures come back through the error code instead of an exception, so the test checks that
    // it stays clear.
    std::error_code error;
    const auto entries = ListSavegames(save, error);
    EXPECT_FALSE(error);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "Alpha");
    EXPECT_EQ(entries[0].icon, SavegameIcon::Older);
    EXPECT_EQ(entries[1].name, "beta");
    EXPECT_EQ(entries[1].icon, SavegameIcon::Invalid);
    EXPECT_EQ(entries[2].name, "zeta");
    EXPECT_EQ(entries[2].icon, SavegameIcon::Valid);
}

// A missing save folder is created on the spot. It gives an empty list and no error.
TEST_F(SavegameListTest, MissingFolderIsCreated) {
    fs::remove_all(save);
    std::error_code error;
    EXPECT_TRUE(ListSavegames(save, error).empty());
    EXPECT_FALSE(error);
    EXPECT_TRUE(fs::is_directory(save));
}

// ---- delete and rename -------------------------------------------------------------------------

using SavegameDeleteTest = SavegameFilesFixture;

TEST_F(SavegameDeleteTest, YesDeletesSavegameAndPreviewNoKeepsBoth) {
    // Both answers run on the same names. Each pass writes the files again, because the Yes pass
    // removes them.
    for (const int answer : {kResultYes, kResultNo}) {
        Write("Haus.sav", SavegameBytes(13));
        Write("Haus.bmp", "BM");
        t.frontend.messages.clear();
        t.frontend.forcedAnswer = answer;
        // The return value tells whether anything was deleted: true only after Yes.
        EXPECT_EQ(DeleteSavegame(t.game, "Haus"), answer == kResultYes);
        ASSERT_EQ(t.frontend.messages.size(), 1u);
        EXPECT_EQ(t.frontend.messages[0].text, "Soll der Spielstand \"Haus\" wirklich unwiderruflich gelöscht werden?");
        EXPECT_EQ(t.frontend.messages[0].title, "Datei löschen");
        // The style is the sum of its flags: Yes/No buttons, a question icon, and the second
        // button (No) as the default.
        EXPECT_EQ(t.frontend.messages[0].styleOrMood, kStyleYesNo + kStyleQuestion + kStyleDefaultButton2);
        EXPECT_EQ(Exists("Haus.sav"), answer == kResultNo);
        EXPECT_EQ(Exists("Haus.bmp"), answer == kResultNo);
    }
}

// forcedAnswer keeps its default here, which counts as No, so the savegame survives.
TEST_F(SavegameDeleteTest, DefaultAnswerKeepsTheSavegame) {
    Write("Haus.sav", SavegameBytes(13));
    EXPECT_FALSE(DeleteSavegame(t.game, "Haus"));
    EXPECT_TRUE(Exists("Haus.sav"));
}

// A savegame without a preview picture still deletes, and the missing .bmp causes no second
// message.
TEST_F(SavegameDeleteTest, WithoutPreviewOnlyTheQuestionIsShown) {
    Write("Haus.sav", SavegameBytes(13));
    t.frontend.forcedAnswer = kResultYes;
    EXPECT_TRUE(DeleteSavegame(t.game, "Haus"));
    EXPECT_EQ(Titles(), std::vector<std::string>{"Datei löschen"});
}

// The question comes first, as message 0. The failure is reported afterwards as message 1, with
// the critical style and the reason text.
TEST_F(SavegameDeleteTest, VanishedSavegameReportsTheError) {
    t.frontend.forcedAnswer = kResultYes;
    EXPECT_FALSE(DeleteSavegame(t.game, "Weg"));
    ASSERT_EQ(t.frontend.messages.size(), 2u);
    EXPECT_EQ(t.frontend.messages[1].text, "Beim Löschen trat ein Fehler auf:\r\nDatei nicht gefunden");
    EXPECT_EQ(t.frontend.messages[1].title, "Dateifehler");
    EXPECT_EQ(t.frontend.messages[1].styleOrMood, kStyleCritical);
}

// The name check runs before the question. The only dialog is the refusal, and the file one folder
// above Save is left in place.
TEST_F(SavegameDeleteTest, NameOutsideTheFolderIsRefusedBeforeAsking) {
    fs::create_directories(root / "Anderes");
    std::ofstream(root / "Anderes" / "x.sav") << SavegameBytes(13);
    t.frontend.forcedAnswer = kResultYes;
    EXPECT_FALSE(DeleteSavegame(t.game, "../Anderes/x"));
    EXPECT_EQ(Titles(), std::vector<std::string>{"Ungültiger Name"});
    EXPECT_TRUE(fs::exists(root / "Anderes" / "x.sav"));
}

using SavegameRenameTest = SavegameFilesFixture;

// Renaming moves the preview with the savegame, shows no message, and moves lastSavegameFile to
// the new name when it pointed at the old one.
TEST_F(SavegameRenameTest, MovesSavegameAndPreviewAndFollowsTheLastUsedName) {
    Write("Alt.sav", SavegameBytes(13));
    Write("Alt.bmp", "BM-alt");
    t.game.settings.lastSavegameFile = "Alt";
    EXPECT_TRUE(RenameSavegame(t.game, "Alt", "Neu"));
    EXPECT_TRUE(t.frontend.messages.empty());
    EXPECT_FALSE(Exists("Alt.sav"));
    EXPECT_FALSE(Exists("Alt.bmp"));
    EXPECT_EQ(Read("Neu.sav"), SavegameBytes(13));
    EXPECT_EQ(Read("Neu.bmp"), "BM-alt");
    EXPECT_EQ(t.game.settings.lastSavegameFile, "Neu");
}

// Alt has no preview, so a picture already named Neu.bmp would be taken for the renamed savegame's
// preview. Renaming removes it.
TEST_F(SavegameRenameTest, StalePreviewOfTheNewNameIsDropped) {
    Write("Alt.sav", SavegameBytes(13));
    Write("Neu.bmp", "BM-fremd");
    EXPECT_TRUE(RenameSavegame(t.game, "Alt", "Neu"));
    EXPECT_FALSE(Exists("Neu.bmp"));
}

// An existing target is never overwritten. The rename fails with the critical file error, and both
// files keep their bytes.
TEST_F(SavegameRenameTest, ExistingSavegameOfTheNewNameIsNeverReplaced) {
    Write("Alt.sav", SavegameBytes(13));
    Write("Neu.sav", SavegameBytes(12));
    EXPECT_FALSE(RenameSavegame(t.game, "Alt", "Neu"));
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].text, "Beim Umbenennen trat ein Fehler auf:\r\nDatei existiert bereits");
    EXPECT_EQ(t.frontend.messages[0].title, "Dateifehler");
    EXPECT_EQ(t.frontend.messages[0].styleOrMood, kStyleCritical);
    EXPECT_EQ(Read("Alt.sav"), SavegameBytes(13));
    EXPECT_EQ(Read("Neu.sav"), SavegameBytes(12));
}

TEST_F(SavegameRenameTest, RefusedNamesLeaveTheFileWhereItIs) {
    // The new name is checked under the Create rule, so the reserved name and the colon are
    // refused here, even though a file with a colon could still be opened.
    for (const std::string bad : {"../Neu", "a/b", "", "..", "autosave", "Nord:Süd"}) {
        Write("Alt.sav", SavegameBytes(13));
        t.frontend.messages.clear();
        EXPECT_FALSE(RenameSavegame(t.game, "Alt", bad)) << bad;
        EXPECT_EQ(Titles(), std::vector<std::string>{"Ungültiger Name"}) << bad;
        EXPECT_TRUE(Exists("Alt.sav")) << bad;
    }
    // The escaping name "../Neu" did not create a file one level above Save.
    EXPECT_FALSE(fs::exists(root / "Neu.sav"));
}

// A missing source file gives the rename error with its reason and nothing else.
TEST_F(SavegameRenameTest, MissingSavegameReportsTheError) {
    EXPECT_FALSE(RenameSavegame(t.game, "Weg", "Neu"));
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(t.frontend.messages[0].text, "Beim Umbenennen trat ein Fehler auf:\r\nDatei nicht gefunden");
}

// ---- the dialog --------------------------------------------------------------------------------

struct SavegameFileFormTest : SavegameFilesFixture {
    // Record each path the dialog hands to the fake save and load actions.
    std::vector<fs::path> saved, loaded;
    bool succeed = true;

    // The first callback is the save action and the second the load action. Both read succeed when
    // they are called, so a test can change it after building the form.
    SavegameActions Fake() {
        return {[this](Game&, const fs::path& file) {
                    saved.push_back(file);
                    return succeed;
                },
                [this](Game&, const fs::path& file) {
                    loaded.push_back(file);
                    return succeed;
                }};
    }
    // Each call builds a new dialog from the game's current settings and folders.
    SavegameFileForm Form(FileDialogMode mode) { return SavegameFileForm(t.game, mode, Fake()); }
};

// In Save mode the option boxes are enabled and mirror the current values: the log flag 0 shows
// unchecked and the preview flag 1 shows checked. In Open mode the options are disabled and the
// info text explains the older-version icon.
TEST_F(SavegameFileFormTest, CaptionsAndOptionsFollowTheMode) {
    t.game.state.saveLogWithGame = 0;
    t.game.settings.savePreview = 1;
    const FileDialogView saving = Form(FileDialogMode::Save).View();
    EXPECT_EQ(saving.caption, "Speichern unter");
    EXPECT_EQ(saving.cmdOpenCaption, "&Speichern");
    EXPECT_TRUE(saving.imgSaveVisible && !saving.imgLoadVisible && saving.optionsEnabled);
    EXPECT_FALSE(saving.chkSaveLogfile);
    EXPECT_TRUE(saving.chkSavePreview);
    const FileDialogView opening = Form(FileDialogMode::Open).View();
    EXPECT_EQ(opening.caption, "Öffnen");
    EXPECT_EQ(opening.cmdOpenCaption, "&Öffnen");
    EXPECT_TRUE(!opening.imgSaveVisible && opening.imgLoadVisible && !opening.optionsEnabled);
    EXPECT_EQ(opening.lblInfo, "Ein roter Pfeil im Spielstand-Icon bedeutet, dass dieser Spielstand mit einer "
                               "älteren Spielversion gespeichert wurde. Dies stellt im Normalfall kein Problem dar.");
}

// The last used name is matched without regard to letter case against the sorted list (Erster,
// Mein Hotel, Ohne Bild), so "mein hotel" selects index 1. Without a .bmp beside the savegame, the
// preview falls back to nomap.png in the program folder. With no match, the selection is -1 and
// the preview is empty.
TEST_F(SavegameFileFormTest, SelectsTheLastUsedSavegameIgnoringCaseWithItsPreview) {
    Write("Erster.sav", SavegameBytes(13));
    Write("Mein Hotel.sav", SavegameBytes(13));
    Write("Mein Hotel.bmp", "BM");
    Write("Ohne Bild.sav", SavegameBytes(13));
    struct Case {
        std::string last;
        int selected;
        fs::path preview;
    };
    const Case cases[] = {
        {"mein hotel", 1, save / "Mein Hotel.bmp"},
        {"Ohne Bild", 2, t.game.folders.programFolder / "Data" / "Images" / "nomap.png"},
        {"Gibt es nicht", -1, {}},
    };
    for (const Case& c : cases) {
        t.game.settings.lastSavegameFile = c.last;
        const FileDialogView view = Form(FileDialogMode::Open).View();
        EXPECT_EQ(view.selected, c.selected) << c.last;
        EXPECT_EQ(view.preview, c.preview) << c.last;
        if (c.selected >= 0) {
            // The text box takes the entry's own spelling, not the case of lastSavegameFile.
            EXPECT_EQ(view.txtName, view.entries[c.selected].name);
        }
    }
}

// A proposal made from the hotel name fills the text box, but selects no entry and leaves
// lastSavegameFile empty, so the overwrite rule still treats it as not chosen by the player.
TEST_F(SavegameFileFormTest, HotelNameProposesACleanNameWithoutClaimingIt) {
    t.Found(1, 1, "Hotel: Nord?");
    t.game.settings.lastSavegameFile = "";
    const FileDialogView view = Form(FileDialogMode::Save).View();
    EXPECT_EQ(view.txtName, "Hotel  Nord ");
    EXPECT_EQ(view.selected, -1);
    EXPECT_EQ(t.game.settings.lastSavegameFile, "");
}

// Building the form cleans the stored name: '|' and '\x01' each become a space, giving "a b ".
TEST_F(SavegameFileFormTest, LastUsedNameIsCleaned) {
    t.game.settings.lastSavegameFile = "a|b\x01";
    Form(FileDialogMode::Open);
    EXPECT_EQ(t.game.settings.lastSavegameFile, "a b ");
}

// The overwrite question is asked only when the target file exists and the typed name differs from
// lastSavegameFile, compared with letter case. Saving again under the last used name goes through
// silently. An answer of 0 acts like Enter on the default No.
TEST_F(SavegameFileFormTest, OverwriteQuestionGuardsEveryOtherExistingSavegame) {
    struct Case {
        std::string last;
        std::string name;
        bool exists;
        int answer;
        bool asked;
        bool saved;
    };
    const Case cases[] = {
        {"Haus", "Haus", true, 0, false, true},
        {"Haus", "Villa", false, 0, false, true},
        {"Haus", "Villa", true, kResultYes, true, true},
        {"Haus", "Villa", true, kResultNo, true, false},
        {"Haus", "Villa", true, 0, true, false}, // Enter takes the default: No
        // On Linux "haus" is another file than "Haus": it is asked for.
        {"Haus", "haus", true, kResultNo, true, false},
        // A proposal made from the hotel name is not a savegame the player chose.
        {"", "Testhotel", true, kResultNo, true, false},
    };
    for (const Case& c : cases) {
        // The save folder is emptied for each case, so only the case's own file can exist.
        fs::remove_all(save);
        fs::create_directories(save);
        if (c.exists) Write(c.name + ".sav", SavegameBytes(13));
        t.game.settings.lastSavegameFile = c.last;
        t.frontend.messages.clear();
        t.frontend.forcedAnswer = c.answer;
        saved.clear();
        SavegameFileForm form = Form(FileDialogMode::Save);
        form.TxtNameChange(c.name);
        const FileDialogOutcome outcome = form.CmdOpenClick();
        const std::string label = c.last + "/" + c.name;
        ASSERT_EQ(t.frontend.messages.size(), c.asked ? 1u : 0u) << label;
        if (c.asked) {
            EXPECT_EQ(t.frontend.messages[0].text,
                      "Der Spielstand \"" + c.name + "\" existiert bereits.\r\nSoll er überschrieben werden?");
            EXPECT_EQ(t.frontend.messages[0].title, "Spielstand existiert bereits");
            EXPECT_EQ(t.frontend.messages[0].styleOrMood, kStyleYesNo + kStyleQuestion + kStyleDefaultButton2);
        }
        // A save always targets Save/<name>.sav. A refused overwrite calls no save action.
        EXPECT_EQ(saved, c.saved ? std::vector<fs::path>{save / (c.name + ".sav")} : std::vector<fs::path>{}) << label;
        // The dialog closes and reports itself unloaded only after a save was made.
        EXPECT_EQ(outcome, c.saved ? FileDialogOutcome::Closed : FileDialogOutcome::Stay) << label;
        EXPECT_EQ(form.View().unloaded, c.saved) << label;
    }
}

// An empty or blank name returns Beep. It plays no sound, shows no message and saves nothing, so
// the caller decides how to beep.
TEST_F(SavegameFileFormTest, EmptyNameOnlyBeeps) {
    SavegameFileForm form = Form(FileDialogMode::Save);
    for (const std::string typed : {"", "   "}) {
        form.TxtNameChange(typed);
        EXPECT_EQ(form.CmdOpenClick(), FileDialogOutcome::Beep);
    }
    EXPECT_TRUE(t.sound.played.empty());
    EXPECT_TRUE(t.frontend.messages.empty());
    EXPECT_TRUE(saved.empty());
}

// The same form is reused for each typed name, because a refusal keeps it open. The messages are
// cleared each time, so each attempt must show exactly one refusal.
TEST_F(SavegameFileFormTest, TypedNamesNeverReachOutsideTheSaveFolder) {
    for (const FileDialogMode mode : {FileDialogMode::Save, FileDialogMode::Open}) {
        SavegameFileForm form = Form(mode);
        for (const std::string typed : {"../Hotel", "/tmp/Hotel", "..\\Hotel", ".."}) {
            t.frontend.messages.clear();
            form.TxtNameChange(typed);
            EXPECT_EQ(form.CmdOpenClick(), FileDialogOutcome::Stay) << typed;
            EXPECT_EQ(Titles(), std::vector<std::string>{"Ungültiger Name"}) << typed;
        }
    }
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(loaded.empty());
}

// The typed name is trimmed before use. The colon is allowed in Open mode, because the Existing
// rule accepts it. A successful open plays the click sound and remembers the chosen path.
TEST_F(SavegameFileFormTest, TypedNameIsTrimmedAndLoadsFromTheSaveFolder) {
    SavegameFileForm form = Form(FileDialogMode::Open);
    form.TxtNameChange("  Hotel: Nord  ");
    EXPECT_EQ(form.CmdOpenClick(), FileDialogOutcome::Closed);
    EXPECT_EQ(loaded, std::vector<fs::path>{save / "Hotel: Nord.sav"});
    EXPECT_EQ(form.ChosenSavegamePath(), save / "Hotel: Nord.sav");
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Klick.wav"});
}

// With pauseDialogs on, Activate pauses the game. After a load, Deactivate leaves it at speed 0,
// because a loaded game starts paused.
TEST_F(SavegameFileFormTest, LoadedGameStaysPausedWhenTheDialogCloses) {
    t.Found();
    t.game.settings.pauseDialogs = 1;
    SavegameFileForm form = Form(FileDialogMode::Open);
    form.Activate();
    EXPECT_EQ(t.game.state.speedLevel, 0);
    form.TxtNameChange("Haus");
    ASSERT_EQ(form.CmdOpenClick(), FileDialogOutcome::Closed);
    form.Deactivate();
    EXPECT_EQ(t.game.state.speedLevel, 0);
}

// After a save, Deactivate sets the speed back to 2 instead of leaving the game paused.
TEST_F(SavegameFileFormTest, SavingResumesTheGameWhenTheDialogCloses) {
    t.Found();
    t.game.settings.pauseDialogs = 1;
    SavegameFileForm form = Form(FileDialogMode::Save);
    form.Activate();
    form.TxtNameChange("Haus");
    ASSERT_EQ(form.CmdOpenClick(), FileDialogOutcome::Closed);
    form.Deactivate();
    EXPECT_EQ(t.game.state.speedLevel, 2);
}

// When the action fails, the dialog stays open and keeps the typed name, so the player can try
// again.
TEST_F(SavegameFileFormTest, FailedSaveKeepsTheDialogOpen) {
    succeed = false;
    SavegameFileForm form = Form(FileDialogMode::Save);
    form.TxtNameChange("Haus");
    EXPECT_EQ(form.CmdOpenClick(), FileDialogOutcome::Stay);
    EXPECT_FALSE(form.View().unloaded);
    EXPECT_EQ(form.View().txtName, "Haus");
}

// While a tick is running (tickDepth above zero), the click returns WaitForTick without calling an
// action or playing a sound. The same click after the tick has ended goes through, so each mode
// performs exactly one action.
TEST_F(SavegameFileFormTest, NothingIsSavedOrLoadedWhileATickRuns) {
    for (const FileDialogMode mode : {FileDialogMode::Save, FileDialogMode::Open}) {
        SavegameFileForm form = Form(mode);
        form.TxtNameChange("Haus");
        t.game.session.tickDepth = 1;
        const std::size_t done = saved.size() + loaded.size();
        EXPECT_EQ(form.CmdOpenClick(), FileDialogOutcome::WaitForTick);
        EXPECT_EQ(saved.size() + loaded.size(), done);
        EXPECT_TRUE(t.sound.played.empty());
        t.game.session.tickDepth = 0;
        EXPECT_EQ(form.CmdOpenClick(), FileDialogOutcome::Closed);
        t.sound.played.clear();
    }
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_EQ(loaded.size(), 1u);
}

// A double click acts on the entry at that index (1 is "Beta"), not on the text in the text box.
TEST_F(SavegameFileFormTest, DoubleClickPerformsTheActionOnTheEntry) {
    Write("Alpha.sav", SavegameBytes(13));
    Write("Beta.sav", SavegameBytes(13));
    SavegameFileForm form = Form(FileDialogMode::Open);
    form.TxtNameChange("etwas anderes");
    EXPECT_EQ(form.LstFilesDblClick(1), FileDialogOutcome::Closed);
    EXPECT_EQ(loaded, std::vector<fs::path>{save / "Beta.sav"});
    EXPECT_TRUE(form.View().unloaded);
}

// Cancelling after a failed load clears the chosen path and unloads the form, so the caller sees
// no file.
TEST_F(SavegameFileFormTest, CancelForgetsTheChosenPath) {
    SavegameFileForm form = Form(FileDialogMode::Open);
    form.TxtNameChange("Haus");
    succeed = false;
    form.CmdOpenClick();
    form.CmdAbbrechenClick();
    EXPECT_TRUE(form.ChosenSavegamePath().empty());
    EXPECT_TRUE(form.View().unloaded);
}

// Deleting through the menu with Yes refills the list from disk, leaving only Beta. The two sounds
// are expected in this order.
TEST_F(SavegameFileFormTest, DeleteFromTheMenuRefillsTheList) {
    Write("Alpha.sav", SavegameBytes(13));
    Write("Beta.sav", SavegameBytes(13));
    t.frontend.forcedAnswer = kResultYes;
    SavegameFileForm form = Form(FileDialogMode::Open);
    form.LstFilesClick(0);
    form.MnuDeleteClick();
    ASSERT_EQ(form.View().entries.size(), 1u);
    EXPECT_EQ(form.View().entries[0].name, "Beta");
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"Klick.wav", "Mouseover.wav"}));
}

// The edited label is trimmed, and the list is sorted again, so "Zulu" moves to index 1 and the
// selection and the text box follow it. The second edit renames the entry now at index 0 (Beta) to
// Zulu, which already exists, so it fails.
TEST_F(SavegameFileFormTest, RenamedEntryStaysSelected) {
    Write("Alpha.sav", SavegameBytes(13));
    Write("Beta.sav", SavegameBytes(13));
    SavegameFileForm form = Form(FileDialogMode::Open);
    form.LstFilesClick(0);
    EXPECT_TRUE(form.LstFilesAfterLabelEdit(0, " Zulu "));
    const FileDialogView& view = form.View();
    ASSERT_EQ(view.selected, 1);
    EXPECT_EQ(view.entries[1].name, "Zulu");
    EXPECT_EQ(view.txtName, "Zulu");
    EXPECT_FALSE(form.LstFilesAfterLabelEdit(0, "Zulu"));
}

// "Alpha " trims to the unchanged name. The edit counts as a success, with no rename and no
// message.
TEST_F(SavegameFileFormTest, AnEditThatChangesNothingRenamesNothing) {
    Write("Alpha.sav", SavegameBytes(13));
    SavegameFileForm form = Form(FileDialogMode::Open);
    EXPECT_TRUE(form.LstFilesAfterLabelEdit(0, "Alpha "));
    EXPECT_TRUE(t.frontend.messages.empty());
    EXPECT_TRUE(fs::exists(save / "Alpha.sav"));
}

// The log box stores checked as -1 and unchecked as 0. The preview box stores 1 and 0.
TEST_F(SavegameFileFormTest, OptionBoxesSetTheirValues) {
    SavegameFileForm form = Form(FileDialogMode::Save);
    form.ChkSaveLogfileClick(false);
    form.ChkSavePreviewClick(true);
    EXPECT_EQ(t.game.state.saveLogWithGame, 0);
    EXPECT_EQ(t.game.settings.savePreview, 1);
    form.ChkSaveLogfileClick(true);
    form.ChkSavePreviewClick(false);
    EXPECT_EQ(t.game.state.saveLogWithGame, -1);
    EXPECT_EQ(t.game.settings.savePreview, 0);
}

} // namespace
} // namespace velmora
