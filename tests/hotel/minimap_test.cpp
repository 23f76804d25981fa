// The minimap: classes and palette, the picture with its overlays and statistics, "minimap.bmp", the view jump
// and the window's locking.
#include "hotel/minimap.h"
#include "hotel/minimap_form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "base/message_style.h"
#include "core/minimap_palette.h"
#include "hotel/room_locks.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using velmora::testing::TestGame;

// Given to the palette as entry 8; the bitmap test finds it there in blue, green, red order.
constexpr Rgb kBackground{10, 20, 30};
// One-character strings of a room code, the form that amenity marks and radius codes take here.
const std::string kCinemaCode(1, static_cast<char>(kCinema));
const std::string kPoolCode(1, static_cast<char>(kPool));

// Little-endian, as BMP headers store values: byte at+3 is shifted in first and byte at last, so
// it ends lowest.
uint32_t Read32(const std::string& bytes, std::size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}
uint32_t Read16(const std::string& bytes, std::size_t at) {
    return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
}

class MinimapTest : public ::testing::Test {
protected:
    // Each test writes into a folder named after it plus a random number. The data folder points
    // there, so minimap.bmp lands in it, and the palette is built with kBackground before any test
    // draws.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("velmora_minimap_" + std::string(info->name()) + "_" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
        t.game.folders.dataFolder = folder_;
        BuildMinimapPalette(minimap.palette, kBackground);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string FileBytes() const {
        std::ifstream in(folder_ / "minimap.bmp", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A single room with the given amenity marks, locked or unlocked.
    void GuestRoom(int floor, int column, const std::string& amenities, bool locked = false) {
        grid.roomGrid(floor, column) = kSingleRoom;
        grid.amenityGrid(floor, column) = AmenityMarks::FromText(amenities);
        grid.lockedGrid(floor, column) = locked ? kLock : kUnlock;
    }

    TestGame t;
    HotelGrid& grid = t.game.grid;
    Minimap& minimap = t.game.minimap;
    fs::path folder_;
};

TEST(MinimapClasses, EachRoomCodeHasItsBaseClass) {
    struct Case {
        int code;
        bool occupied;
        MinimapClass base;
    };
    // Occupancy only changes the class of guest rooms: an occupied double room is an occupied
    // room, while an occupied kitchen stays start building. Code 16, with no class of its own,
    // falls to other.
    const Case cases[] = {
        {kUntouchedGround, false, kClassGround},  {kEmptyAir, false, kClassBackground},
        {kFixedCell, false, kClassStartBuilding}, {kEntrance, false, kClassStartBuilding},
        {kKitchen, true, kClassStartBuilding},    {kSingleRoom, false, kClassFreeRoom},
        {kSuite, false, kClassFreeRoom},          {kDoubleRoom, true, kClassOccupiedRoom},
        {kLounge, false, kClassLeisure},          {kCasino, false, kClassLeisure},
        {kKiosk, false, kClassLeisure},           {kPool, false, kClassLeisure},
        {kCinema, false, kClassLeisure},          {kSportsHall, false, kClassLeisure},
        {kCarPark, false, kClassOther},           {kColdStore, false, kClassColdStore},
        {kEmptyRoom, false, kClassEmptyRoom},     {kElevatorB, false, kClassOther},
        {kConstructionSite, false, kClassOther},  {16, false, kClassOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(MinimapBaseClass(c.code, c.occupied), c.base);
    }
}

TEST(MinimapPaletteRules, DerivedEntriesRoundHalvesToEven) {
    MinimapPalette palette;
    // Entries the builder does not set keep this fill, as 16 and 255 show.
    palette.fill(Rgb{1, 2, 3});
    BuildMinimapPalette(palette, {200, 100, 7});
    struct Case {
        int index;
        Rgb colour;
    };
    // Entry 8 is the given colour and entry 40 is its half: 200/2 = 100, 100/2 = 50, and 7/2 = 3.5
    // rounds to the even 4.
    const Case cases[] = {
        {0, {0, 0, 0}},       {1, {255, 255, 255}},  {2, {0, 255, 0}},    {3, {255, 0, 0}},     {4, {0, 0, 128}},
        {5, {128, 128, 128}}, {6, {192, 192, 192}},  {7, {0, 0, 255}},    {8, {200, 100, 7}},   {9, {120, 50, 20}},
        {12, {0, 0, 0}},      {33, {128, 128, 128}}, {37, {64, 64, 64}},  {40, {100, 50, 4}},   {65, {64, 64, 64}},
        {129, {42, 42, 42}},  {137, {20, 8, 3}},     {160, {96, 96, 96}}, {162, {96, 255, 96}}, {164, {96, 96, 255}},
        {194, {64, 170, 64}}, {192, {64, 64, 64}},   {175, {96, 96, 96}}, {98, {0, 43, 0}},     {16, {1, 2, 3}},
        {255, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(palette[c.index], c.colour);
    }
    SetPaletteEntry(palette, 300, 1, 1, 1);
    // Channels are clamped to 0..255: -5 becomes 0, 300 becomes 255 and 9 stays.
    SetPaletteEntry(palette, 17, -5, 300, 9);
    EXPECT_EQ(palette[17], (Rgb{0, 255, 9}));
}

TEST_F(MinimapTest, ThePictureRunsFromFloorMinusTwoUpAndFromColumnOne) {
    // Rows run from kMinFloor upward, and each row from column 1 to kMaxColumn. The lowest left
    // cell is therefore the first pixel and the highest right the last. Row 2 is floor 0, and
    // index kMinimapWidth - 1 ends the first row at column 100.
    grid.roomGrid(kMinFloor, 1) = kColdStore;
    grid.roomGrid(kMaxFloor, kMaxColumn) = kCarPark;
    grid.roomGrid(0, 0) = kColdStore; // column 0 is not shown
    const MinimapPicture picture = BuildMinimapPicture(grid, true, false, "");
    EXPECT_EQ(picture.pixels.front(), kClassColdStore);
    EXPECT_EQ(picture.pixels.back(), kClassOther);
    EXPECT_EQ(picture.pixels[2 * kMinimapWidth], kClassBackground) << "floor 0, column 1";
    EXPECT_EQ(picture.pixels[kMinimapWidth - 1], kClassGround) << "floor -2, column 100";
}

TEST_F(MinimapTest, LocksDarkenRoomsButNotGroundOrAirAndARenderLocksSites) {
    grid.roomGrid(0, 5) = kConstructionSite;
    grid.roomGrid(0, 6) = kKitchen;
    grid.lockedGrid(0, 6) = kLock;
    grid.lockedGrid(0, 7) = kLock;
    grid.lockedGrid(-1, 7) = kLock;
    // A small-map-only build itself locks the construction site at (0, 5), which the next check
    // reads back from the grid. Locks add kModLocked to rooms, while locked air or ground keeps
    // its plain class.
    const MinimapPicture picture = BuildMinimapPicture(grid, true, false, "");
    EXPECT_EQ(grid.lockedGrid(0, 5), kLock);
    EXPECT_EQ(picture.At(0, 5), kClassOther + kModLocked);
    EXPECT_EQ(picture.At(0, 6), kClassStartBuilding + kModLocked);
    EXPECT_EQ(picture.At(0, 7), kClassBackground);
    EXPECT_EQ(picture.At(-1, 7), kClassGround);
}

TEST_F(MinimapTest, OverlaysAndStatisticsBelongToTheWindowOnly) {
    GuestRoom(0, 1, kCinemaCode);
    GuestRoom(0, 2, kCinemaCode, true);
    GuestRoom(0, 3, kPoolCode);
    GuestRoom(0, 4, kPoolCode + kCinemaCode);
    GuestRoom(0, 5, "");
    GuestRoom(0, 6, "", true);
    grid.roomGrid(0, 7) = kCinema;
    grid.amenityGrid(0, 7) = AmenityMarks::FromText(kCinemaCode);

    // The second flag marks unattractive rooms, and the string lists the codes whose radius lights
    // rooms. Rooms 1, 2 and 4 hold a cinema mark and light up. Room 3 holds only a pool mark and
    // stays plain. Rooms 5 and 6 hold no mark and are unattractive: 2 of 6 guest rooms, 33.3 cut
    // to 33%.
    const MinimapPicture window = BuildMinimapPicture(grid, false, true, kCinemaCode);
    EXPECT_EQ(window.At(0, 1), kClassFreeRoom + kModInRadius);
    EXPECT_EQ(window.At(0, 2), kClassFreeRoom + kModInRadius + kModLocked);
    EXPECT_EQ(window.At(0, 3), kClassFreeRoom);
    EXPECT_EQ(window.At(0, 4), kClassFreeRoom + kModInRadius);
    EXPECT_EQ(window.At(0, 5), kClassFreeRoom + kModUnattractive);
    EXPECT_EQ(window.At(0, 6), kClassFreeRoom + kModUnattractive + kModLocked);
    EXPECT_EQ(window.At(0, 7), kClassLeisure) << "only guest rooms light up";
    EXPECT_EQ(window.guestRooms, 6);
    EXPECT_EQ(window.unattractive, 2);
    EXPECT_EQ(MinimapStatisticsText(window), "33% deiner Zimmer sind unattraktiv.");

    // Without the unattractive flag room 5 stays plain, and the pool code now lights room 3.
    const MinimapPicture unmarked = BuildMinimapPicture(grid, false, false, kPoolCode + kCinemaCode);
    EXPECT_EQ(unmarked.At(0, 3), kClassFreeRoom + kModInRadius);
    EXPECT_EQ(unmarked.At(0, 5), kClassFreeRoom);

    // A build for the small map alone adds no overlays and counts no rooms.
    const MinimapPicture small = BuildMinimapPicture(grid, true, true, kCinemaCode);
    EXPECT_EQ(small.At(0, 1), kClassFreeRoom);
    EXPECT_EQ(small.At(0, 5), kClassFreeRoom);
    EXPECT_EQ(small.guestRooms, 0);
}

// The small map reuses what it learnt of the rooms for the last picture; whatever changed in between (rooms
// built or torn down, guests, locks, codes no room type has), the picture and the locks are those of a picture
// built afresh.
TEST(MinimapRoomsTest, APictureFromTheLastOnesRoomsIsThePictureBuiltAfresh) {
    // A fixed seed makes every run draw the same grids; codes 999 and -50 match no room type.
    std::mt19937 draw(11);
    const int codes[] = {kUntouchedGround, kEmptyAir,  kKitchen,   kSingleRoom,       kDoubleRoom, kSuite, kCinema,
                         kCarPark,         kColdStore, kEmptyRoom, kConstructionSite, 999,         -50};
    auto grid = std::make_unique<HotelGrid>();
    const auto anyCell = [&] {
        return Cell{static_cast<int>(draw() % kFloorCount) + kMinFloor,
                    static_cast<int>(draw() % kColumnCount) + kMinColumn};
    };
    for (int i = 0; i < 3000; ++i) {
        const Cell cell = anyCell();
        grid->roomGrid(cell.floor, cell.column) = codes[draw() % std::size(codes)];
    }
    MinimapRooms rooms;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Every fourth round changes 30 room codes. The other rounds keep the rooms and change
        // occupancy, locks and amenity marks of 400 cells.
        const int changes = round % 4 == 0 ? 30 : 400;
        for (int i = 0; i < changes; ++i) {
            const Cell cell = anyCell();
            if (round % 4 == 0) grid->roomGrid(cell.floor, cell.column) = codes[draw() % std::size(codes)];
            grid->occupiedGrid(cell.floor, cell.column) = static_cast<int16_t>(draw() % 3);
            grid->lockedGrid(cell.floor, cell.column) = draw() % 3 == 0 ? kLock : kUnlock;
            grid->amenityGrid(cell.floor, cell.column) = AmenityMarks::FromText(draw() % 2 ? kCinemaCode : "");
        }
        // Two rounds in three build for the small map alone, the kind of build that can lock
        // construction sites.
        const bool smallMapOnly = round % 3 != 0;
        // The copy is taken before either build, because building can write locks. Both builds
        // thus start from the same grid, and the locks they leave can be compared.
        auto fresh = std::make_unique<HotelGrid>(*grid);
        const MinimapPicture reused = BuildMinimapPicture(*grid, rooms, smallMapOnly, true, kCinemaCode);
        const MinimapPicture afresh = BuildMinimapPicture(*fresh, smallMapOnly, true, kCinemaCode);
        ASSERT_EQ(reused.pixels, afresh.pixels);
        EXPECT_EQ(reused.guestRooms, afresh.guestRooms);
        EXPECT_EQ(reused.unattractive, afresh.unattractive);
        ASSERT_EQ(grid->lockedGrid.Cells(), fresh->lockedGrid.Cells());
    }
}

TEST(MinimapStatistics, TheShareIsCutToWholePercent) {
    struct Case {
        int guestRooms, unattractive;
        const char* text;
    };
    // The share is cut, not rounded: 2 of 3 is 66.67 and gives 66%. No guest rooms give their own
    // text instead of a division by zero.
    const Case cases[] = {
        {0, 0, "Keine bewohnbaren Zimmer gebaut"},        {5, 0, "0% deiner Zimmer sind unattraktiv."},
        {100, 29, "29% deiner Zimmer sind unattraktiv."}, {3, 2, "66% deiner Zimmer sind unattraktiv."},
        {7, 7, "100% deiner Zimmer sind unattraktiv."},
    };
    for (const Case& c : cases) {
        MinimapPicture picture;
        picture.guestRooms = c.guestRooms;
        picture.unattractive = c.unattractive;
        EXPECT_EQ(MinimapStatisticsText(picture), c.text);
    }
}

TEST_F(MinimapTest, TheBitmapIsAnEightBitPictureOf11378Bytes) {
    grid.roomGrid(kMinFloor, 1) = kColdStore;
    grid.roomGrid(kMaxFloor, kMaxColumn) = kKitchen;
    const std::string bytes = MinimapBitmap(BuildMinimapPicture(grid, true, false, ""), minimap.palette);
    // 14 bytes of file header, 40 of info header and 256 four-byte palette entries put the pixels
    // at 1078. One byte per cell for 100 columns and 103 floors adds 10300, and since 100 is a
    // multiple of 4, rows need no padding.
    ASSERT_EQ(bytes.size(), 11378u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    struct Field {
        std::size_t at;
        int size;
        uint32_t value;
    };
    // The height of 103 is positive, so rows are stored bottom-up and the first pixel row is the
    // lowest floor, the picture's own order.
    const Field fields[] = {{2, 4, 11378}, {6, 4, 0},     {10, 4, 1078}, {14, 4, 40}, {18, 4, 100},
                            {22, 4, 103},  {26, 2, 1},    {28, 2, 8},    {30, 4, 0},  {34, 4, 10300},
                            {38, 4, 2835}, {42, 4, 2835}, {46, 4, 0},    {50, 4, 0}};
    for (const Field& f : fields) {
        SCOPED_TRACE(f.at);
        EXPECT_EQ(f.size == 4 ? Read32(bytes, f.at) : Read16(bytes, f.at), f.value);
    }
    // Palette entries as blue, green, red, 0: entry 8 is the background, entry 9 the ground.
    EXPECT_EQ(bytes.substr(54 + 8 * 4, 8), std::string("\x1e\x14\x0a\x00\x14\x32\x78\x00", 8));
    // The first pixel byte is floor kMinFloor, column 1. The last is kMaxFloor, column kMaxColumn,
    // where the kitchen shows as start building.
    EXPECT_EQ(bytes[1078], static_cast<char>(kClassColdStore));
    EXPECT_EQ(bytes.back(), static_cast<char>(kClassStartBuilding));
}

TEST_F(MinimapTest, RenderingWritesTheFileAndKeepsThePicture) {
    t.Fill(kSingleRoom, 0, 0, 1, 4);
    minimap.markUnattractive = true;
    // A full render with markUnattractive set keeps the picture, the statistics text and the
    // written file in step.
    RenderMinimap(t.game, false);
    EXPECT_TRUE(minimap.written);
    EXPECT_EQ(FileBytes(), MinimapBitmap(minimap.picture, minimap.palette));
    EXPECT_EQ(minimap.picture.At(0, 1), kClassFreeRoom + kModUnattractive);
    EXPECT_EQ(minimap.statisticsText, "100% deiner Zimmer sind unattraktiv.");
    EXPECT_TRUE(minimap.canMarkUnattractive);
    // Only minimap.bmp is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 1) << "no temporary file left";

    // A data folder that does not exist makes writing fail, yet the picture is still rebuilt and
    // its revision moves.
    t.game.folders.dataFolder = folder_ / "gone";
    const uint32_t revision = minimap.pictureRevision;
    RenderMinimap(t.game, true);
    EXPECT_FALSE(minimap.written);
    EXPECT_NE(minimap.pictureRevision, revision);
}

TEST_F(MinimapTest, WithTheSmallMapOffNothingIsRebuilt) {
    MinimapPalette untouched{};
    minimap.palette = untouched;
    t.game.settings.smallMap = 0;
    // With smallMap 0 a refresh returns false and touches neither the palette nor the file.
    EXPECT_FALSE(RefreshMinimap(t.game, kBackground, true));
    EXPECT_EQ(minimap.palette, untouched);
    EXPECT_FALSE(fs::exists(folder_ / "minimap.bmp"));

    t.game.settings.smallMap = -1;
    // With smallMap -1 the palette is rebuilt even without a rebuild, but only a rebuild writes
    // the file.
    EXPECT_FALSE(RefreshMinimap(t.game, kBackground, false));
    EXPECT_EQ(minimap.palette[kClassBackground], kBackground);
    EXPECT_FALSE(fs::exists(folder_ / "minimap.bmp"));
    EXPECT_TRUE(RefreshMinimap(t.game, kBackground, true));
    EXPECT_EQ(FileBytes().size(), 11378u);
}

// The simulator without a data folder: the sites' locks of a refresh, and no picture.
TEST_F(MinimapTest, AnUnseenRefreshLocksTheSitesAsARenderWouldAndDrawsNothing) {
    grid.roomGrid(0, 5) = kConstructionSite;
    struct Case {
        int16_t smallMap;
        bool rebuild;
        int16_t lock; // what the site's lock is after either refresh
    };
    // Only an active small map with a rebuild locks the site; in each case the unseen refresh
    // leaves the same lock a render does.
    for (const Case c : {Case{0, true, kUnlock}, Case{-1, false, kUnlock}, Case{-1, true, kLock}}) {
        SCOPED_TRACE(::testing::Message() << c.smallMap << " " << c.rebuild);
        t.game.settings.smallMap = c.smallMap;
        grid.lockedGrid(0, 5) = kUnlock;
        const uint32_t revision = minimap.pictureRevision;
        RefreshUnseenMinimap(t.game, c.rebuild);
        EXPECT_EQ(grid.lockedGrid(0, 5), c.lock);
        EXPECT_EQ(minimap.pictureRevision, revision) << "no picture drawn";
        grid.lockedGrid(0, 5) = kUnlock;
        RefreshMinimap(t.game, kBackground, c.rebuild);
        EXPECT_EQ(grid.lockedGrid(0, 5), c.lock) << "as the render locks it";
    }
    // The unseen refresh finds the new site in the grid itself.
    grid.roomGrid(0, 6) = kConstructionSite; // a site the last render did not know
    RefreshUnseenMinimap(t.game, true);
    EXPECT_EQ(grid.lockedGrid(0, 6), kLock);
}

TEST_F(MinimapTest, APointOnThePictureCentresTheViewWithinTheGrid) {
    const PlayFieldSize field{1200, 800}; // 10 columns, 20 floors
    struct Case {
        PreviewPoint point;
        int floor, column;
    };
    // A point maps to a 4-pixel cell at column x/4 + 1 and floor 100 - y/4. The view is set to
    // centre that cell, clamped to floors -2..81 and columns -1..91. For example, (200, 200) is
    // column 51, floor 50, giving column 46 and floor 40, while (4, 300) gives column -3, clamped
    // to -1.
    const Case cases[] = {
        {{0, 0}, 81, -1},     {{1, 3}, 81, -1},     {{200, 200}, 40, 46},
        {{203, 203}, 40, 46}, {{399, 411}, -2, 91}, {{4, 300}, 15, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        const int renders = t.frontend.scenesRendered;
        CentreViewAt(t.game, c.point, field);
        EXPECT_EQ(t.game.viewFloor, c.floor);
        EXPECT_EQ(t.game.viewColumn, c.column);
        // Every jump renders the scene once.
        EXPECT_EQ(t.frontend.scenesRendered, renders + 1);
    }
    t.game.viewFloor = 40;
    t.game.viewColumn = 46;
    // Columns 46..55 and floors 40..59: x from 180, y from the top of floor 59 (164) to the bottom of floor 40.
    EXPECT_EQ(MinimapViewRect(t.game, field), (PreviewRect{180, 164, 41, 81}));
}

TEST_F(MinimapTest, ADragLocksTheSameCellsInEitherDirectionAndIsClampedToTheGrid) {
    t.Fill(kSingleRoom, -2, 2, 97, 100);
    t.Fill(kCinema, 1, 2, 95, 96);
    // Cells are found by flooring, so (-1, -1) lands above the top floor on column 0.
    // ClampToPreview pulls a point back onto the picture's edge, here y 500 to 412.
    EXPECT_EQ(MinimapCellAt({396, 408}), (Cell{-2, 100}));
    EXPECT_EQ(MinimapCellAt({-1, -1}), (Cell{101, 0}));
    EXPECT_EQ(ClampToPreview({-5, 500}), (PreviewPoint{0, 412}));
    EXPECT_EQ(SelectionRect({391, 397}, {385, 390}), SelectionRect({385, 390}, {391, 397}));
    // The rectangle snaps to whole 4-pixel cells: x 385..391 widens to 384 with width 8, and y
    // 390..397 to 388 with height 12.
    EXPECT_EQ(SelectionRect({391, 397}, {385, 390}), (PreviewRect{384, 388, 8, 12}));

    MinimapForm form(t.game);
    form.FormLoad({1200, 800}, kBackground);
    auto drag = [&](PreviewPoint from, PreviewPoint to) {
        form.PreviewMouseDown(MouseButton::Right, from);
        form.PreviewMouseMove(MouseButton::Right, to);
        EXPECT_TRUE(form.View().shpLimiterVisible);
        form.PreviewMouseUp(MouseButton::Right, to);
        EXPECT_FALSE(form.View().shpLimiterVisible);
    };
    // From beyond column 100 and below floor -2 up to column 96, floor 1 (the cinema's lower right cell).
    drag({430, 450}, {381, 396});
    // The drag is clamped to column 100, floor -2, and reaches column 96, floor 1. Single rooms
    // there lock up to floor 1. The cinema locks on both its floors and on column 95 as well, so a
    // room partly inside locks whole.
    const auto locked = grid.lockedGrid.Cells();
    for (int f = -2; f <= 2; ++f)
        for (int c = 95; c <= 100; ++c)
            EXPECT_EQ(grid.lockedGrid(f, c), (c >= 97 && f <= 1) || (c <= 96 && f >= 1) ? kLock : kUnlock)
                << f << "/" << c;
    // The picture and statistics are redrawn right after the drag.
    EXPECT_EQ(minimap.picture.At(0, 100), kClassFreeRoom + kModLocked);
    EXPECT_FALSE(minimap.statisticsText.empty());

    EXPECT_EQ(form.View().lblAttrak, minimap.statisticsText);
    grid.lockedGrid.Fill(kUnlock);
    // Dragging the other way locks the same cells.
    drag({381, 396}, {430, 450});
    EXPECT_EQ(grid.lockedGrid.Cells(), locked);

    // In unlock mode, a drag over the whole picture unlocks every cell.
    form.OptSperrenClick(false);
    EXPECT_FALSE(form.View().optSperren);
    drag({400, 412}, {0, 0});
    for (int16_t lock : grid.lockedGrid.Cells())
        EXPECT_EQ(lock, kUnlock);
}

TEST_F(MinimapTest, UnlockingEverythingShowsSitesStillLockedAtHalfBrightness) {
    t.Fill(kSingleRoom, 0, 0, 1, 3);
    grid.roomGrid(1, 1) = kConstructionSite;
    grid.lockedGrid(1, 1) = kLock;
    t.frontend.forcedAnswer = kResultYes;
    MinimapForm form(t.game);
    form.FormLoad({1200, 800}, kBackground);
    // With Yes forced, lock all locks every room. Unlock all then leaves the construction site
    // locked, drawn in the locked other colour {64, 64, 64}.
    form.CmdSperrenClick();
    EXPECT_EQ(minimap.picture.At(0, 2), kClassFreeRoom + kModLocked);
    form.CmdEntsperrenClick();
    EXPECT_EQ(grid.lockedGrid(1, 1), kLock);
    EXPECT_EQ(minimap.picture.At(1, 1), kClassOther + kModLocked);
    EXPECT_EQ(minimap.palette[kClassOther + kModLocked], (Rgb{64, 64, 64}));
    EXPECT_EQ(minimap.picture.At(0, 2), kClassFreeRoom);
    // One click sound per button.
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"Klick.wav", "Klick.wav"}));
}

TEST_F(MinimapTest, LockAllAnsweredNoChangesNothing) {
    t.Fill(kSingleRoom, 0, 0, 1, 3);
    MinimapForm form(t.game);
    form.FormLoad({1200, 800}, kBackground);
    // Without a forced Yes, the single question does not confirm, so no cell is locked.
    form.CmdSperrenClick();
    EXPECT_EQ(t.frontend.messages.size(), 1u);
    EXPECT_EQ(grid.lockedGrid(0, 1), kUnlock);
}

TEST_F(MinimapTest, OpeningPausesStartsInLockModeWithClearedOverlaysAndClosingRestores) {
    t.Found();
    GuestRoom(5, 5, kCinemaCode);
    {
        MinimapForm form(t.game);
        form.FormLoad({1200, 800}, kBackground);
        form.OptSperrenClick(false);
        form.ChkUnattraktivClick(true);
        // Ticking "Kinos" twice keeps its code once. Unticking it later removes it while the pool
        // code stays.
        form.ChkAnzeigeClick(5, true); // "Kinos"
        form.ChkAnzeigeClick(5, true);
        form.ChkAnzeigeClick(3, true); // "Schwimmbädern"
        EXPECT_EQ(minimap.radiusCodes, kCinemaCode + kPoolCode) << "a code is held once";
        EXPECT_EQ(minimap.picture.At(5, 5), kClassFreeRoom + kModInRadius);
        form.ChkAnzeigeClick(5, false);
        EXPECT_EQ(minimap.radiusCodes, kPoolCode);
        form.CmdCloseClick();
        EXPECT_TRUE(form.View().unloaded);
    }

    // Opening pauses the game by setting speed 0, and closing by double click restores the speed
    // of 3.
    t.game.state.speedLevel = 3;
    MinimapForm form(t.game);
    form.FormLoad({1200, 800}, kBackground);
    EXPECT_EQ(t.game.state.speedLevel, 0);
    // Each opening starts in lock mode with no radius codes and no unattractive marks, whatever
    // the last form left.
    EXPECT_EQ(minimap.lockMode, kLock);
    EXPECT_TRUE(form.View().optSperren);
    EXPECT_TRUE(minimap.radiusCodes.empty());
    EXPECT_FALSE(minimap.markUnattractive);
    EXPECT_EQ(minimap.picture.At(5, 5), kClassFreeRoom) << "no box is ticked, so nothing is lit";
    EXPECT_TRUE(fs::exists(folder_ / "minimap.bmp"));
    // The plot edge lies at 4 pixels per owned field, here 9 fields, plus 2.
    EXPECT_EQ(form.View().plotEdgeX, 9 * 4 + 2);
    form.PreviewDblClick();
    EXPECT_TRUE(form.View().unloaded);
    EXPECT_EQ(t.game.state.speedLevel, 3);
}

TEST_F(MinimapTest, ALeftClickAndDragMoveTheViewAndHelpOpensItsPage) {
    MinimapForm form(t.game);
    form.FormLoad({1200, 800}, kBackground);
    // A left click centres the view just as CentreViewAt does for (200, 200).
    form.PreviewMouseDown(MouseButton::Left, {200, 200});
    EXPECT_EQ(t.game.viewFloor, 40);
    EXPECT_EQ(t.game.viewColumn, 46);
    // Dragged to (-50, 900), the point is clamped to the bottom left corner: floor -2, column -1.
    form.PreviewMouseMove(MouseButton::Left, {-50, 900}); // dragged off the picture: kept on its edge
    EXPECT_EQ(t.game.viewFloor, -2);
    EXPECT_EQ(t.game.viewColumn, -1);
    EXPECT_EQ(form.View().shpPosition, MinimapViewRect(t.game, {1200, 800}));
    form.LblHilfeClick();
    ASSERT_EQ(t.shell.opened.size(), 1u);
    // Help opens Readme/minimap.htm below the program folder through the shell.
    EXPECT_EQ(fs::path(t.shell.opened[0]), t.game.folders.programFolder / "Readme" / "minimap.htm");
}

TEST(MinimapTexts, TheLockInfoJoinsItsSentencesAndBreaksBeforeTheHint) {
    // The sentences stay as stored, with \r\n as the only break, just before the right-mouse hint.
    EXPECT_EQ(MinimapLockInfoText(),
              "Du kannst bestimmte Räume sperren, z.B. für umfrangreiche Bauarbeiten (Planieren ganzer Areale).Die "
              "Gebiete werden dabei nicht sofort verlassen. Die Besucher werden hier nur nicht mehr einziehen bzw. sie "
              "benutzen.\r\nZiehe mit der rechten Maustaste über die Mini-Map, um einen Bereich zu (ent-)sperren.");
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// A known hotel: the Paradiso starter with a cinema, a car park, a locked room and a guest.
std::string KnownHotelBitmap() {
    // Found(2) plus a cinema, a car park, a lock and one occupied cell gives a fixed grid. The
    // full picture without overlays is built with a palette of its own, so the bytes depend only
    // on this function.
    testing::TestGame t;
    t.Found(2);
    t.Fill(kCinema, 3, 4, 2, 3);
    t.Fill(kCarPark, -1, -1, 1, 3);
    t.game.grid.lockedGrid(1, 4) = -1;
    t.game.grid.occupiedGrid(1, 2) = 1;
    Minimap minimap;
    BuildMinimapPalette(minimap.palette, Rgb{16, 24, 48});
    return MinimapBitmap(BuildMinimapPicture(t.game.grid, false, false, ""), minimap.palette);
}

TEST(MinimapBitmap, KnownHotelMatchesTheStoredPicture) {
    const std::string bytes = KnownHotelBitmap();
    const auto stored = std::filesystem::path(VELMORA_TEST_FIXTURES) / "minimap" / "known_hotel.bmp";
    // After a deliberate change of the picture, VELMORA_WRITE_FIXTURES=1 stores the new one.
    if (std::getenv("VELMORA_WRITE_FIXTURES")) std::ofstream(stored, std::ios::binary) << bytes;
    std::ifstream in(stored, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, expected);

    // An ordinary image tool reads it, where one is installed.
    if (std::system("command -v identify >/dev/null 2>&1") == 0) {
        const testing::ScratchFolder scratch("velmora-known-hotel-");
        const auto file = scratch / "known-hotel.bmp";
        std::ofstream(file, std::ios::binary) << bytes;
        const std::string command = "identify -format '%w x %h' '" + file.string() + "' > '" + file.string() + ".txt'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::ifstream result(file.string() + ".txt");
        std::string size;
        std::getline(result, size);
        // identify reports width by height as the header states: 100 columns by 103 floors.
        EXPECT_EQ(size, "100 x 103");
    }
}

} // namespace
} // namespace velmora
