// Amenity coverage: which leisure rooms reach a cell, and the car park's capacity.
#pragma once

namespace velmora {

class Game;
struct HotelGrid;

void AddAmenityMarks(HotelGrid& grid, int code, int radius, int floor, int column);
void RemoveAmenityMarks(HotelGrid& grid, int code, int radius, int floor, int column);
// Recomputes every cell's coverage, parkingCapacity and the cap on carsParked from roomGrid.
void RebuildAmenities(Game& game);

} // namespace velmora
