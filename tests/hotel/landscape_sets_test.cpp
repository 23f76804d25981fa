/*
 * Tests how landscape sets are found as .ini files in a temporary Rooms folder below a program
 * folder of the test's own. FindLandscapeSet matches a name whatever its case and returns the
 * file's own spelling. It finds nothing for a name carrying a path or for a folder that does not
 * exist. FallBackToAnExistingLandscape switches a hotel whose set is missing to the standard set
 * with one warning, and changes nothing when no sets exist.
 */
#include "hotel/landscape_sets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "base/message_style.h"
#include "support/test_game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A program folder of its own whose Rooms folder holds the named sets.
class LandscapeSetsTest : public ::testing::Test {
protected:
    testing::TestGame t;
    Game& game = t.game;
    // A random suffix keeps runs side by side from sharing a folder.
    fs::path root = fs::temp_directory_path() / ("velmora_sets_" + std::to_string(std::random_device{}()));
    fs::path rooms = root / "Data" / "Images" / "Rooms";

    void SetUp() override {
        fs::create_directories(rooms);
        game.folders.programFolder = root;
    }
    void TearDown() override {
        // The error_code form keeps a failed cleanup from throwing out of TearDown.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void AddSet(const std::string& name) { std::ofstream(rooms / (name + ".ini")) << "[Landschaft]\n"; }
};

TEST_F(LandscapeSetsTest, ASetIsFoundWhateverTheCaseAndSpeltAsItsFile) {
    AddSet("Ufer");
    AddSet("standard");
    EXPECT_EQ(FindLandscapeSet(rooms, "ufer"), "Ufer");
    EXPECT_EQ(FindLandscapeSet(rooms, "UFER"), "Ufer");
    EXPECT_EQ(FindLandscapeSet(rooms, "see"), std::nullopt);
    // A path that leads to an existing set is still not found.
    EXPECT_EQ(FindLandscapeSet(rooms, "../Rooms/standard"), std::nullopt);
    EXPECT_EQ(FindLandscapeSet(root / "nowhere", "standard"), std::nullopt);
}

TEST_F(LandscapeSetsTest, AMissingSetFallsBackToTheStandardOnceWithAMessage) {
    AddSet("standard");
    game.state.landscapeSet = "see";
    FallBackToAnExistingLandscape(game);
    EXPECT_EQ(game.state.landscapeSet, kStandardLandscape);
    ASSERT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_NE(t.frontend.messages[0].text.find("\"see\""), std::string::npos);
    EXPECT_EQ(t.frontend.messages[0].styleOrMood, kStyleExclamation);

    // The hotel now names the standard set, which exists, so no second warning follows.
    FallBackToAnExistingLandscape(game); // the next load of the saved hotel
    EXPECT_EQ(t.frontend.messages.size(), 1u);
}

// With no set files at all there is nothing to fall back to, so the name stays and no warning is
// shown.
TEST_F(LandscapeSetsTest, WithoutAnySetsTheHotelKeepsItsLandscape) {
    game.state.landscapeSet = "see";
    FallBackToAnExistingLandscape(game);
    EXPECT_EQ(game.state.landscapeSet, "see");
    EXPECT_TRUE(t.frontend.messages.empty());
}

} // namespace
} // namespace velmora
