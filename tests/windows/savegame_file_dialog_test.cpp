/*
 * Tests drive the savegame file dialog in save and open modes and check the files in a temporary
 * save folder, the listed entries, their pictures, the messages and the game speed. A finished
 * dialog is destroyed, so it is held by a QPointer that turns null then; DialogGone waits for
 * exactly that. Open and TearDown delete whatever is left, and deleting null does nothing. The
 * last two tests run the import dialog for savegames of older versions.
 */
#include "windows/savegame_file_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <random>

#include "base/message_style.h"
#include "base/text.h"
#include "business/speed.h"
#include "persistence/savegame_format.h"
#include "support/old_savegame.h"
#include "support/qt_test_support.h"
#include "support/test_game.h"
#include "support/windowed_game.h"
#include "windows/savegame_import_dialog.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A save folder of its own for each test.
struct SaveFolder {
    // The random suffix keeps each test's folder apart from others and from leftovers. root is
    // declared before save, so save can be built from it.
    fs::path root = fs::temp_directory_path() / ("velmora_filedialog_" + std::to_string(std::random_device{}()));
    fs::path save = root / "Save";

    // Both the data folder and the save folder point into the temporary tree, so the destructor's
    // remove_all also takes the files the dialog wrote.
    explicit SaveFolder(Game& game) {
        fs::create_directories(save);
        game.folders.dataFolder = root;
        game.folders.saveFolder = save;
    }
    ~SaveFolder() { fs::remove_all(root); }
    // Binary mode keeps the bytes as given. The temporary stream closes at the end of the
    // statement, so the file is complete before the next line.
    void Write(const std::string& fileName, const std::string& bytes) const {
        std::ofstream(save / fs::path(fileName), std::ios::binary) << bytes;
    }
    bool Exists(const std::string& fileName) const { return fs::exists(save / fs::path(fileName)); }
};

// Collects the entry texts from top to bottom; entries show names without the .sav ending.
std::vector<std::string> ListedNames(const QListWidget* list) {
    std::vector<std::string> names;
    for (int row = 0; row < list->count(); ++row)
        names.push_back(list->item(row)->text().toStdString());
    return names;
}

// A list entry's icon is this picture of the game.
bool ShowsPicture(const QListWidgetItem* item, const Game& game, const char* file) {
    const QPixmap picture(QString::fromStdString((game.folders.programFolder / "Data" / "Images" / file).string()));
    // A picture that fails to load is null and makes the check false. The icon is rendered at the
    // picture's size and compared pixel by pixel.
    return !picture.isNull() && item->icon().pixmap(picture.size()).toImage() == picture.toImage();
}

class FileDialogTest : public ::testing::Test {
protected:
    testing::TestGame t;
    SaveFolder folder{t.game};
    QWidget mainWindow;
    QPointer<FrmFileDialog> dialog;

    void SetUp() override {
        t.Found(1, 1, "Haus am See");
        // A pauseDialogs of 1 makes the dialog pause the game while it is active.
        t.game.settings.pauseDialogs = 1;
        mainWindow.resize(640, 480);
        mainWindow.show();
    }
    void TearDown() override { delete dialog.data(); }

    // A failed ASSERT here leaves only Open, not the test, so callers that go on still check what
    // follows.
    void Open(FileDialogMode mode) {
        delete dialog.data();
        dialog = new FrmFileDialog(t.game, mode, &mainWindow);
        dialog->ShowDialog();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    }
    template <class Widget> Widget* Find(const char* name) { return testing::FindChild<Widget>(dialog, name); }
    QListWidget* List() { return Find<QListWidget>("lstFiles"); }
    // The centre is in viewport coordinates, which is where the list takes its mouse events.
    QPoint EntryCentre(int row) { return List()->visualItemRect(List()->item(row)).center(); }
    void ClickEntry(int row) { QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, EntryCentre(row)); }
    // Through the window, as the window system delivers it, so that it also asks for the context menu.
    void RightClickEntry(int row) {
        // The window handle takes coordinates relative to the dialog, so the point is mapped up
        // from the viewport.
        const QPoint inWindow = List()->viewport()->mapTo(dialog.data(), EntryCentre(row));
        QTest::mouseClick(dialog->windowHandle(), Qt::RightButton, {}, inWindow);
    }
    // A double click starts with a click.
    void DoubleClickEntry(int row) {
        ClickEntry(row);
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, EntryCentre(row));
    }
    // Selecting all first lets the typed name replace the proposed one.
    void TypeName(const QString& name) {
        QLineEdit* box = Find<QLineEdit>("txtName");
        box->setFocus();
        box->selectAll();
        TypeText(box, name);
    }
    // Key by key, also letters beyond ASCII, as a German keyboard sends them.
    static void TypeText(QWidget* box, const QString& text) {
        // Each character travels as event text with Key_unknown, so no key code is needed for
        // letters like ü.
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    bool DialogGone() {
        return QTest::qWaitFor([&] { return dialog.isNull(); }, 2000);
    }
};

// Save mode writes both the .sav file and a .bmp preview. The speed goes from 2 to 0 while the
// dialog is open and back to 2 after saving.
TEST_F(FileDialogTest, SavingWritesTheSavegameAndItsPreviewAndOpeningListsThem) {
    t.game.settings.savePreview = 1;
    SetSpeed(t.game, 2);
    Open(FileDialogMode::Save);
    EXPECT_EQ(t.game.state.speedLevel, 0); // paused while the dialog is active
    EXPECT_EQ(dialog->windowTitle(), "Speichern unter");
    EXPECT_EQ(Find<QPushButton>("cmdOpen")->text(), "&Speichern");
    EXPECT_TRUE(Find<QLabel>("imgSave")->isVisible());
    EXPECT_FALSE(Find<QLabel>("imgLoad")->isVisible());
    EXPECT_TRUE(Find<QCheckBox>("chkSavePreview")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>("txtName")->text(), "Haus am See"); // proposed from the hotel

    TypeName("Erstes Haus");
    QTest::mouseClick(Find<QPushButton>("cmdOpen"), Qt::LeftButton);
    ASSERT_TRUE(DialogGone());
    EXPECT_TRUE(folder.Exists("Erstes Haus.sav"));
    EXPECT_TRUE(folder.Exists("Erstes Haus.bmp"));
    EXPECT_EQ(t.game.state.speedLevel, 2); // saving lets the game run on

    // The broken file is still listed, with the invalid icon. autosave.sav does not appear in the
    // list, which is sorted by name.
    folder.Write("Kaputt.sav", "kein Spielstand");
    folder.Write("autosave.sav", "SAV");
    Open(FileDialogMode::Open);
    EXPECT_EQ(dialog->windowTitle(), "Öffnen");
    EXPECT_EQ(Find<QPushButton>("cmdOpen")->text(), "&Öffnen");
    EXPECT_FALSE(Find<QCheckBox>("chkSavePreview")->isEnabled());
    ASSERT_EQ(ListedNames(List()), (std::vector<std::string>{"Erstes Haus", "Kaputt"}));
    EXPECT_TRUE(ShowsPicture(List()->item(0), t.game, "Savegame/valid.png"));
    EXPECT_TRUE(ShowsPicture(List()->item(1), t.game, "Savegame/invalid.png"));
    EXPECT_FALSE(ShowsPicture(List()->item(1), t.game, "Savegame/valid.png"));

    ClickEntry(0);
    EXPECT_EQ(Find<QLineEdit>("txtName")->text(), "Erstes Haus");
    const QPixmap preview = Find<QLabel>("imgPreview")->pixmap();
    EXPECT_EQ(preview.size(), QSize(200, 206)); // the hotel's minimap, twice its size
    ClickEntry(1);
    EXPECT_EQ(Find<QLabel>("imgPreview")->pixmap().size(), QSize(200, 206)); // "nomap.png" stands in
}

// Only the characters a file name cannot hold are replaced; umlauts and every other letter of a hotel's
// name stay, on disk and in the list.
TEST_F(FileDialogTest, UmlautsStayInTheNameOnDiskAndInTheList) {
    t.game.state.hotelName = PadHotelName("Sonnenblüte");
    // With no last savegame, the dialog proposes the hotel's name.
    t.game.settings.lastSavegameFile.clear();
    Open(FileDialogMode::Save);
    QLineEdit* box = Find<QLineEdit>("txtName");
    EXPECT_EQ(box->text(), "Sonnenblüte");
    box->setFocus();
    // Moves the cursor to the end without selecting, so the typed text is appended.
    box->end(false);
    TypeText(box, " Tag 20");
    QTest::mouseClick(Find<QPushButton>("cmdOpen"), Qt::LeftButton);
    ASSERT_TRUE(DialogGone());
    EXPECT_TRUE(folder.Exists("Sonnenblüte Tag 20.sav"));

    Open(FileDialogMode::Save);
    EXPECT_EQ(Find<QLineEdit>("txtName")->text(), "Sonnenblüte Tag 20"); // the last savegame's name
    TypeName("Café Größe ½ Été");
    QTest::mouseClick(Find<QPushButton>("cmdOpen"), Qt::LeftButton);
    ASSERT_TRUE(DialogGone());
    EXPECT_TRUE(folder.Exists("Café Größe ½ Été.sav"));
    Open(FileDialogMode::Open);
    EXPECT_EQ(ListedNames(List()), (std::vector<std::string>{"Café Größe ½ Été", "Sonnenblüte Tag 20"}));
}

// Loading leaves the game paused at 0, unlike saving or cancelling, which bring back the earlier
// speed.
TEST_F(FileDialogTest, ADoubleClickLoadsTheSavegameAndTheGameStaysPaused) {
    ASSERT_TRUE(SaveGame(t.game, folder.save / "Gespeichert.sav"));
    t.game.state.hotelName = "Ganz anders";
    SetSpeed(t.game, 3);
    Open(FileDialogMode::Open);
    DoubleClickEntry(0);
    ASSERT_TRUE(DialogGone());
    EXPECT_EQ(Trim(t.game.state.hotelName), "Haus am See");
    EXPECT_EQ(t.game.state.speedLevel, 0);
}

// F2 opens an editor that takes the focus. Renaming moves the .sav file and its .bmp together. The
// list is then sorted again, with the selection following the entry to row 1 and no message shown.
TEST_F(FileDialogTest, F2RenamesInPlaceAndTheListFollowsTheDisk) {
    ASSERT_TRUE(SaveGame(t.game, folder.save / "Alpha.sav"));
    folder.Write("Alpha.bmp", "BM");
    ASSERT_TRUE(SaveGame(t.game, folder.save / "Beta.sav"));
    Open(FileDialogMode::Open);
    ClickEntry(0);
    QTest::keyClick(List(), Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "Zulu");
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ListedNames(List()) == std::vector<std::string>{"Beta", "Zulu"}; }));
    EXPECT_TRUE(folder.Exists("Zulu.sav") && folder.Exists("Zulu.bmp"));
    EXPECT_FALSE(folder.Exists("Alpha.sav") || folder.Exists("Alpha.bmp"));
    EXPECT_EQ(List()->currentRow(), 1);
    EXPECT_EQ(Find<QLineEdit>("txtName")->text(), "Zulu");
    EXPECT_TRUE(t.frontend.messages.empty());
}

// The answer is forced to yes, so the question is recorded but never waits. The automatic savegame
// is not listed, so after Alpha only Beta shows. Deleting Beta through the menu empties the list,
// while autosave.sav stays on disk.
TEST_F(FileDialogTest, DeleteAsksAndRemovesByKeyOrMenuButNeverTheAutomaticSavegame) {
    for (const char* name : {"Alpha.sav", "Beta.sav", "autosave.sav"})
        ASSERT_TRUE(SaveGame(t.game, folder.save / name));
    Open(FileDialogMode::Open);
    ClickEntry(0);
    t.frontend.forcedAnswer = kResultYes;
    QTest::keyClick(List(), Qt::Key_Delete);
    ASSERT_FALSE(t.frontend.messages.empty());
    EXPECT_EQ(t.frontend.messages.back().text,
              "Soll der Spielstand \"Alpha\" wirklich unwiderruflich gelöscht werden?");
    EXPECT_EQ(ListedNames(List()), std::vector<std::string>{"Beta"});

    RightClickEntry(0);
    QMenu* menu = Find<QMenu>("mnuList");
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    QAction* remove = menu->findChild<QAction*>("mnuDelete");
    ASSERT_NE(remove, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(remove).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return List()->count() == 0; }));
    EXPECT_FALSE(folder.Exists("Beta.sav"));
    EXPECT_TRUE(folder.Exists("autosave.sav"));
}

TEST_F(FileDialogTest, AnotherExistingNameAsksBeforeItIsOverwritten) {
    folder.Write("Alt.sav", "alter Inhalt");
    Open(FileDialogMode::Save);
    TypeName("Alt");
    // Answering no leaves the dialog open and the file's bytes unchanged.
    t.frontend.forcedAnswer = kResultNo;
    QTest::keyClick(Find<QLineEdit>("txtName"), Qt::Key_Return);
    ASSERT_FALSE(t.frontend.messages.empty());
    EXPECT_EQ(t.frontend.messages.back().title, "Spielstand existiert bereits");
    EXPECT_TRUE(dialog->isVisible());
    std::ifstream kept(folder.save / "Alt.sav");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "alter Inhalt");
}

TEST_F(FileDialogTest, EscapeCancelsAndTheGameRunsOn) {
    SetSpeed(t.game, 2);
    Open(FileDialogMode::Open);
    EXPECT_EQ(t.game.state.speedLevel, 0);
    QTest::keyClick(dialog, Qt::Key_Escape);
    ASSERT_TRUE(DialogGone());
    EXPECT_EQ(t.game.state.speedLevel, 2);
}

// A click while tickDepth is 1 is held back: one round of events writes nothing. The save runs
// once the depth returns to 0.
TEST_F(FileDialogTest, AClickDuringATickSavesOnceTheTickHasReturned) {
    Open(FileDialogMode::Save);
    TypeName("Nachher");
    t.game.session.tickDepth = 1;
    QTest::mouseClick(Find<QPushButton>("cmdOpen"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(folder.Exists("Nachher.sav"));
    t.game.session.tickDepth = 0;
    ASSERT_TRUE(DialogGone());
    EXPECT_TRUE(folder.Exists("Nachher.sav"));
}

// ---- the import of an old savegame -------------------------------------------------------------------

TEST(SavegameImportDialogTest, AVersion8SavegameOpensTheImportForItsLandscape) {
    testing::WindowedGame w; // the real frontend, so that the load opens the real import dialog
    SaveFolder folder(w.game);
    folder.Write("Alt.sav", testing::OldSavegame(8));
    QPointer<FrmFileDialog> dialog = new FrmFileDialog(w.game, FileDialogMode::Open, nullptr);
    dialog->ShowDialog();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));

    // difficultyShown starts true, so the check below fails if the callback never looks.
    bool sawImport = false, difficultyShown = true, landscapeShown = false;
    // The double click below does not return while the import dialog runs. The zero timer
    // therefore fires inside that dialog's event loop and works it from there.
    QTimer::singleShot(0, [&] {
        FrmSavegameImport* import = nullptr;
        // If no import dialog becomes the active modal widget within two seconds, this returns
        // with sawImport still false.
        if (!QTest::qWaitFor(
                [&] { return (import = qobject_cast<FrmSavegameImport*>(QApplication::activeModalWidget())); }, 2000))
            return;
        sawImport = true;
        EXPECT_EQ(import->windowTitle(), "Spielstand importieren");
        difficultyShown = import->findChild<QWidget*>("picVersion8") != nullptr;
        landscapeShown = import->findChild<QWidget*>("picVersion9")->isVisible();
        auto* landscapes = import->findChild<QComboBox*>("cmbGrafikset");
        EXPECT_GE(landscapes->count(), 2);
        landscapes->setFocus();
        QTest::keyClick(landscapes, Qt::Key_Down); // the next landscape, as a player chooses it
        // Continuing closes the import, and the load goes on with the chosen landscape.
        QTest::mouseClick(import->findChild<QPushButton*>("cmdWeiter"), Qt::LeftButton);
    });
    QListWidget* list = testing::FindChild<QListWidget>(dialog, "lstFiles");
    const QPoint entry = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, entry);
    EXPECT_TRUE(sawImport);
    EXPECT_FALSE(difficultyShown); // version 8 already holds the difficulty
    EXPECT_TRUE(landscapeShown);
    EXPECT_EQ(w.game.state.difficulty, 3);
    EXPECT_NE(w.game.state.landscapeSet, "standard"); // the chosen one, not the first
    EXPECT_EQ(Trim(w.game.state.hotelName), "Altes Haus");
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 2000));
}

// Worked: difficulty 1 shows as optSchwierigkeit0, and clicking optSchwierigkeit2 writes 3, so a
// button's index is one below the difficulty. The label opens the help page, and continuing hides
// the dialog.
TEST(SavegameImportDialogTest, AVersion7SavegameAsksForTheDifficultyAboveTheLandscape) {
    testing::TestGame t;
    t.game.state.difficulty = 1;
    FrmSavegameImport import(t.game, 7, nullptr);
    import.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&import));
    QWidget* difficulty = testing::FindChild<QWidget>(&import, "picVersion8");
    QWidget* landscape = testing::FindChild<QWidget>(&import, "picVersion9");
    EXPECT_LT(difficulty->geometry().bottom(), landscape->geometry().top());
    EXPECT_TRUE(testing::FindChild<QRadioButton>(&import, "optSchwierigkeit0")->isChecked());
    QTest::mouseClick(testing::FindChild<QRadioButton>(&import, "optSchwierigkeit2"), Qt::LeftButton);
    EXPECT_EQ(t.game.state.difficulty, 3);
    QTest::mouseClick(testing::FindChild<QLabel>(&import, "lblUnterschiede"), Qt::LeftButton);
    ASSERT_EQ(t.shell.opened.size(), 1u);
    EXPECT_TRUE(t.shell.opened[0].ends_with("schwierigkeit.htm"));
    QTest::mouseClick(testing::FindChild<QPushButton>(&import, "cmdWeiter"), Qt::LeftButton);
    EXPECT_FALSE(import.isVisible());
}

} // namespace
} // namespace velmora
