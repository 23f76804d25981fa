// A fully built hotel for the benchmarks: every floor of the whole plot with guest and leisure rooms, half
// of them taken, a car park below and 100 event-log entries.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "business/guests.h"
#include "hotel/amenities.h"
#include "support/test_game.h"

namespace velmora::bench {

struct FullHotel {
    testing::TestGame t;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()));
    FullHotel() {
        std::filesystem::create_directories(folder / "Save");
        t.game.folders.dataFolder = folder;
        t.game.folders.saveFolder = folder / "Save";
        t.Found(1, 1, "Vollhaus");
        t.game.state.landWidth = 100;
        const int codes[] = {4, 5, 6, 7, 8, 9, 12};
        for (int floor = 1; floor <= 100; ++floor)
            for (int column = 2; column <= 100; ++column) {
                t.game.grid.roomGrid(floor, column) = codes[(floor + column) % 7];
                t.game.grid.occupiedGrid(floor, column) = (floor + column) % 2;
                t.game.grid.nightsGrid(floor, column) = static_cast<int16_t>((floor * column) % 13);
            }
        for (int column = 1; column <= 100; ++column)
            t.game.grid.roomGrid(-1, column) = kCarPark;
        for (int i = 0; i < 100; ++i)
            AddLogEntry(t.game, "Die Gäste ziehen ein... 123 neue Gäste.", 6, 0, 2);
        RebuildAmenities(t.game);
        CountRooms(t.game);
    }
    ~FullHotel() { std::filesystem::remove_all(folder); }
};

} // namespace velmora::bench
