#pragma once
// The terrain grid's two files for the simulator's terrain tools: the raw grid "terrain.dem"
// (N x N signed 16-bit little-endian heights, row 1 the northernmost, each row from west to east,
// no header) and its description "terrain.inf" (19 text records, CRLF).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/fixed_field.h"
#include "terrain/dem_grid.h"

namespace quenda {

struct Program;

// Both files stand in the terrain folder beside the Program folder, taken from the start directory.
inline constexpr std::string_view TERRAIN_FOLDER = "..\\terrain";
inline constexpr std::string_view DEM_GRID_FILE = "..\\terrain\\terrain.dem";
inline constexpr std::string_view DEM_INFO_FILE = "..\\terrain\\terrain.inf";

// Degrees of a radian in the description file: this single-precision factor, not 180 / pi.
inline constexpr float DEGREES_PER_RADIAN = 57.2957f;
// A west edge beyond this many degrees is written as a negative longitude.
inline constexpr float HIGHEST_WRITTEN_LONGITUDE = 180.0f;

inline constexpr int DIALOG_DEM_CREATED = 337;   // "DEM is created." with the level of detail
namespace dem_created_dialog {
inline constexpr int LOD = 1002;
inline constexpr int LOD_WIDTH = 3;
}  // namespace dem_created_dialog

// The records of the description file (1-based) and the columns the reader takes.
namespace dem_info_columns {
inline constexpr int RECORD_COUNT = 19;
inline constexpr int COLUMNS_READ = 50;      // of each record
inline constexpr int RECORDS_READ = 17;      // the reader needs records 1 to 17
inline constexpr int LOD_RECORD = 3;
inline constexpr int NORTH_RECORD = 12;
inline constexpr int WEST_RECORD = 13;
inline constexpr int CELLS_RECORD = 14;
inline constexpr int LINES_RECORD = 15;      // written, not read: the grid is square
inline constexpr int CELL_WIDTH_RECORD = 16;
inline constexpr int CELL_HEIGHT_RECORD = 17;
inline constexpr Field lod{6, 10};           // I5 after "LOD ="
inline constexpr Field degrees{7, 15};       // F9.4 after "Lat = " and "Lon = "
inline constexpr Field cells{20, 24};        // I5 after "NumOfCellsPerLine ="
inline constexpr Field lines{13, 17};        // I5 after "NumOfLines ="
inline constexpr Field cellSize{21, 29};     // F9.7 after "CellXdimensionDeg = " and "CellYdimensionDeg = "
inline constexpr int DEGREE_DECIMALS = 4;
inline constexpr int CELL_SIZE_DECIMALS = 7;
}  // namespace dem_info_columns

// The largest files the terrain reader takes: a grid of the largest size, a description of its
// records at the columns read. Larger files are refused before they are read.
inline constexpr int DEM_HEIGHT_BYTES = 2;   // a signed 16-bit height, little-endian
inline constexpr std::uintmax_t LARGEST_DEM_GRID_FILE_BYTES =
    std::uintmax_t{MAX_DEM_GRID_SIZE} * MAX_DEM_GRID_SIZE * DEM_HEIGHT_BYTES;
inline constexpr std::uintmax_t LARGEST_DEM_INFO_FILE_BYTES =
    std::uintmax_t{dem_info_columns::RECORD_COUNT} * (dem_info_columns::COLUMNS_READ + RECORD_END_BYTES);

// What the description file says of a grid.
struct DemInfo {
    int levelOfDetail = 0;
    float north = 0.0f;        // degrees
    float west = 0.0f;         // degrees
    int cells = 0;
    float cellWidth = 0.0f;    // degrees
    float cellHeight = 0.0f;   // degrees
};

// The level of detail proposed for a grid: 3 plus the number of the limits 30.4, 15.2 ... 0.03
// that its smaller span in degrees lies below (3 to 14).
int proposeLevelOfDetail(const DemBounds& bounds);

// The grid file's bytes for the heights, and the heights of a grid file of `cells` a side;
// nothing when the bytes are fewer than the grid needs (further bytes are not looked at).
std::string encodeDemHeights(const std::vector<std::int16_t>& heights);
std::optional<std::vector<std::int16_t>> decodeDemHeights(std::string_view bytes, int cells);

// The 19 records of the description file of a grid.
std::vector<std::string> formatDemInfo(const DemGrid& dem, int levelOfDetail);
// The description read from its records; nothing when a record is missing or a field the reader
// takes cannot be read.
std::optional<DemInfo> readDemInfo(const std::vector<std::string>& records);
// The edges and spans a description gives.
DemBounds boundsFromDemInfo(const DemInfo& info);

// Writes the grid file, asks the level of detail (dialog 337) and writes the description file.
// A missing terrain folder or a file that cannot be written is reported; false then.
bool writeDemFiles(Program& p);

// "Read FS DEM": the grid and description files chosen by the user; the grid changes only when
// both were read. The current directory is the start directory afterwards.
void readDem(Program& p);

}  // namespace quenda
