#pragma once
// "Create FS DEM": the terrain grid interpolated from the railway's elevation points and written
// as the simulator's terrain files.

namespace quenda {

struct Program;

inline constexpr int DIALOG_DEM_SIZE = 338;   // "DEM Size"
namespace dem_size_dialog {
inline constexpr int CELLS_64 = 1084;
inline constexpr int CELLS_128 = 1085;
inline constexpr int CELLS_256 = 1086;
inline constexpr int CELLS_512 = 1087;
}  // namespace dem_size_dialog

// Collects the points; with fewer than MIN_TRIG_POINTS says so and ends, with fewer than
// TEST_TRIG_POINTS warns; then builds the grid and redraws.
void createDem(Program& p);
// Asks the grid's size (dialog 338), fills the grid over the points' bounding box, showing the
// column being computed, and writes the files. Cancel leaves the grid as it was, and so do points
// all on one parallel or meridian (said in the message window). True when the files were written.
bool buildDemGrid(Program& p);

}  // namespace quenda
