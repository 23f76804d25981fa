// Amenity coverage: the marks leisure rooms leave on the cells around them, and the car park.
#include "hotel/amenities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/test_game.h"

namespace velmora {
namespace {

// Counts how many marks of the given code the cell holds; a cell keeps one mark per covering room,
// not a single flag.
int Marks(const HotelGrid& grid, int floor, int column, int code) {
    return grid.amenityGrid(floor, column).Count(code);
}

TEST(AmenityMarks, OverlappingRoomsKeepOneMarkEach) {
    HotelGrid grid;
    grid.Reset();
    // Kiosks with radius 3 at columns 6 and 8 cover columns 3–9 and 5–11, so column 7 holds two
    // kiosk marks.
    AddAmenityMarks(grid, kKiosk, 3, 0, 6);
    AddAmenityMarks(grid, kKiosk, 3, 0, 8);
    AddAmenityMarks(grid, kLounge, 6, 0, 7);
    EXPECT_EQ(Marks(grid, 0, 7, kKiosk), 2);

    RemoveAmenityMarks(grid, kKiosk, 3, 0, 6);
    // The other kiosk still reaches the cell; the lounge's mark is untouched.
    EXPECT_EQ(Marks(grid, 0, 7, kKiosk), 1);
    EXPECT_EQ(Marks(grid, 0, 7, kLounge), 1);
    // Cells only the removed kiosk reached are uncovered again.
    EXPECT_EQ(Marks(grid, 0, 3, kKiosk), 0);
    EXPECT_EQ(Marks(grid, 0, 11, kKiosk), 1);

    // Removing where no mark is left changes nothing.
    RemoveAmenityMarks(grid, kKiosk, 3, 0, 6);
    // This removal finds no kiosk mark left at column 7 and leaves the count at 0 rather than
    // below it.
    RemoveAmenityMarks(grid, kKiosk, 3, 0, 6);
    EXPECT_EQ(Marks(grid, 0, 7, kKiosk), 0);
    EXPECT_EQ(Marks(grid, 0, 7, kLounge), 1);
}

TEST(AmenityMarks, SquareIsClippedToTheBuildableColumnsAndTheGrid) {
    HotelGrid grid;
    grid.Reset();
    // Radius 15 around floor kMaxFloor − 2, column 3: floors are cut at kMaxFloor and reach down
    // to kMaxFloor − 17, while columns reach 18 on the right and are cut at 1 on the left.
    AddAmenityMarks(grid, kPool, 15, kMaxFloor - 2, 3);
    EXPECT_EQ(Marks(grid, kMaxFloor, 1, kPool), 1);
    EXPECT_EQ(Marks(grid, kMaxFloor - 17, 18, kPool), 1);
    EXPECT_EQ(Marks(grid, kMaxFloor - 18, 18, kPool), 0);
    EXPECT_EQ(Marks(grid, kMaxFloor - 17, 19, kPool), 0);
    // Columns -1 and 0 are never built on and never covered.
    EXPECT_EQ(Marks(grid, kMaxFloor, 0, kPool), 0);
    EXPECT_EQ(Marks(grid, kMaxFloor, -1, kPool), 0);

    // A kiosk in the grid's corner covers only the cells inward from it.
    AddAmenityMarks(grid, kKiosk, 3, kMinFloor, kMaxColumn);
    EXPECT_EQ(Marks(grid, kMinFloor, kMaxColumn, kKiosk), 1);
    EXPECT_EQ(Marks(grid, kMinFloor + 3, kMaxColumn - 3, kKiosk), 1);
}

class RebuildAmenitiesTest : public ::testing::Test {
protected:
    void SetUp() override { t.Found(); }
    velmora::testing::TestGame t;
    HotelGrid& grid = t.game.grid;
};

TEST_F(RebuildAmenitiesTest, CinemaCoversOnceFromItsBottomLeftCell) {
    // The cinema fills floors 3–4 and columns 6–7 but marks only from (3, 6), so no cell counts it
    // twice.
    t.Fill(kCinema, 3, 4, 6, 7);
    // Radius 20 around (3, 6).
    EXPECT_EQ(Marks(grid, 3, 6, kCinema), 1);
    EXPECT_EQ(Marks(grid, 23, 26, kCinema), 1);
    EXPECT_EQ(Marks(grid, 24, 6, kCinema), 0);
    EXPECT_EQ(Marks(grid, 3, 27, kCinema), 0);
    EXPECT_EQ(Marks(grid, kMinFloor, 1, kCinema), 1);
}

TEST_F(RebuildAmenitiesTest, BothHalvesOfASportsHallCoverWithRadius21) {
    // The hall is one floor with two cells, and each cell adds its own radius-21 square: from
    // columns 6 and 7 both reach column 27, and only the right one reaches 28.
    t.Fill(kSportsHall, 3, 3, 6, 7);
    EXPECT_EQ(Marks(grid, 3, 6, kSportsHall), 2);
    EXPECT_EQ(Marks(grid, 24, 27, kSportsHall), 2);
    EXPECT_EQ(Marks(grid, 24, 28, kSportsHall), 1); // only the right half reaches here
    EXPECT_EQ(Marks(grid, 25, 6, kSportsHall), 0);
}

TEST_F(RebuildAmenitiesTest, StartsFromScratchEveryTime) {
    // A mark left from before must be gone after the rebuild.
    grid.amenityGrid(1, 2).Add(kCasino);
    t.Fill(kKiosk, 3, 3, 6, 6);
    RebuildAmenities(t.game);
    EXPECT_EQ(Marks(grid, 3, 6, kKiosk), 1);
    EXPECT_EQ(Marks(grid, 1, 2, kCasino), 0);
}

TEST_F(RebuildAmenitiesTest, CarParksSetTheCapacityAndCapTheParkedCars) {
    struct Case {
        int parked;
        int expectedParked;
    };
    // Parked cars above the 200 places are cut to the capacity; the car park filling floor −1,
    // columns 2–3, gives 200.
    for (const Case c : {Case{150, 150}, Case{200, 200}, Case{250, 200}}) {
        t.game.state.carsParked = c.parked;
        t.Fill(kCarPark, -1, -1, 2, 3);
        EXPECT_EQ(t.game.state.parkingCapacity, 200);
        EXPECT_EQ(t.game.state.carsParked, c.expectedParked) << c.parked;
    }
    // Replacing the car park with shells drops both the capacity and the parked cars to 0.
    t.Fill(kEmptyRoom, -1, -1, 2, 3);
    EXPECT_EQ(t.game.state.parkingCapacity, 0);
    EXPECT_EQ(t.game.state.carsParked, 0);
}

} // namespace
} // namespace velmora
