/*
 * Writes the terrain grid in p.dem as two files, the raw heights and a text description, and reads
 * such a pair back. Writing checks the folder, encodes the heights, asks for the level of detail
 * and writes the description last. Reading takes the description before the heights, because its
 * cell count tells how many to decode, and changes p.dem only at the end. encodeDemHeights is
 * undone by decodeDemHeights, formatDemInfo by readDemInfo and boundsFromDemInfo. The grid's
 * bounds are in radians, the description's in degrees.
 */
#include "terrain/dem_files.h"

#include <algorithm>

#include "app/program.h"
#include "build/macro_settings.h"
#include "document/start_directory.h"
#include "help/message_dialogs.h"
#include "platform/files.h"
#include "terrain/dem_grid.h"

namespace quenda {

namespace {

namespace ic = dem_info_columns;

constexpr int LOWEST_LEVEL_OF_DETAIL = 3;
// The smaller span in degrees below each of these raises the level of detail by one.
constexpr float LEVEL_OF_DETAIL_LIMITS[] = {30.4f, 15.2f, 7.6f, 3.8f, 1.9f, 0.96f, 0.48f, 0.24f, 0.12f, 0.06f, 0.03f};
constexpr int HEIGHT_BYTES = DEM_HEIGHT_BYTES;
constexpr float FULL_CIRCLE_DEGREES = 360.0f;

// The description's fixed records; the others carry the grid's values after these leads.
const std::string SEPARATOR_RECORD(34, '=');
// The length of each lead fixes the column where its value starts, and readDemInfo takes the
// values by column, so a lead and its entry in dem_info_columns must change together.
constexpr std::string_view LOD_LEAD = "LOD =";
constexpr std::string_view NORTH_LEAD = "Lat = ";
constexpr std::string_view WEST_LEAD = "Lon = ";
constexpr std::string_view CELLS_LEAD = "NumOfCellsPerLine =";
constexpr std::string_view LINES_LEAD = "NumOfLines =";
constexpr std::string_view CELL_WIDTH_LEAD = "CellXdimensionDeg = ";
constexpr std::string_view CELL_HEIGHT_LEAD = "CellYdimensionDeg = ";

// The terrain files' names from the start directory, whatever the current directory is.
std::string fromStartDirectory(const Program& p, std::string_view name) {
    const std::string start = trimRight(p.paths.startDirectory);
    return start.empty() ? std::string(name) : start + "\\" + std::string(name);
}

void reportNotWritten(const Program& p, std::string_view file) {
    const std::string name(file);
    p.platform.showFileError(showsGerman(p.platform) ? "Die Datei " + name + " kann nicht geschrieben werden."
                                                     : "The file " + name + " cannot be written.");
}

void reportNoTerrainFolder(const Program& p) {
    const std::string folder(TERRAIN_FOLDER);
    // Texts inside the program are Latin-1.
    p.platform.showFileError(showsGerman(p.platform)
                                 ? "Der Ordner " + folder + " f\xfc" "r das Gel\xe4" "nde existiert nicht; es wurde "
                                   "keine Gel\xe4" "ndedatei geschrieben."
                                 : "The terrain folder " + folder + " does not exist; no terrain file was written.");
}

void reportNotRead(const Program& p, const std::string& file) {
    p.platform.showFileError(showsGerman(p.platform)
                                 ? "Die Datei " + file + " kann nicht (bis zu ihrem Ende) gelesen werden; das "
                                   "Gel\xe4" "ndegitter bleibt, wie es war."
                                 : "The file " + file + " cannot be read (to its end); the terrain grid stays "
                                   "as it was.");
}

// Dialog 337 until the level of detail typed can be read.
int askLevelOfDetail(Program& p, int proposal) {
    namespace d = dem_created_dialog;
    std::string shown = formatInt(proposal, d::LOD_WIDTH);
    for (;;) {
        // The dialog is loaded afresh on each pass and gets the text typed last, so an unreadable
        // entry comes back for correction instead of the proposal.
        Dialog dialog = p.platform.loadDialog(DIALOG_DEM_CREATED);
        setControlText(dialog, d::LOD, shown);
        // The dialog has OK alone; its close box, too, takes what stands in the box.
        p.platform.runDialog(dialog);
        shown = getControlText(dialog, d::LOD);
        if (std::optional<long long> lod = readTypedInt(shown, d::LOD_WIDTH)) return static_cast<int>(*lod);
        reportUnreadableNumber(p);
    }
}

std::string record(std::string_view lead, std::string value) { return std::string(lead) + value; }

// Both files first; the grid changes only when both were read.
void readDemFiles(Program& p) {
    const std::optional<std::string> gridFile = chooseFileWithDialog(p, DEM_GRID_FILE);
    if (!gridFile) return;
    const std::optional<std::string> infoFile = chooseFileWithDialog(p, DEM_INFO_FILE);
    if (!infoFile) return;

    // A description larger than its records can be is refused before it is read.
    if (fileLargerThan(*infoFile, LARGEST_DEM_INFO_FILE_BYTES)) {
        reportFileTooLarge(p, *infoFile);
        return;
    }
    const std::optional<std::vector<std::string>> records = readTextRecords(*infoFile, LARGEST_DEM_INFO_FILE_BYTES);
    const std::optional<DemInfo> info = records ? readDemInfo(*records) : std::nullopt;
    if (!info) {
        reportNotRead(p, *infoFile);
        return;
    }
    // For a size no grid file comes in, this stays empty while gridSize and bounds are still taken
    // from the description.
    std::vector<std::int16_t> heights;
    // Only the sizes the grid files come in carry heights; for another size nothing is read.
    if (isDemFileSize(info->cells)) {
        // A grid file larger than the largest grid is refused before it is read.
        if (fileLargerThan(*gridFile, LARGEST_DEM_GRID_FILE_BYTES)) {
            reportFileTooLarge(p, *gridFile);
            return;
        }
        const std::optional<std::string> bytes = readBinaryFile(*gridFile, LARGEST_DEM_GRID_FILE_BYTES);
        std::optional<std::vector<std::int16_t>> read =
            bytes ? decodeDemHeights(*bytes, info->cells) : std::nullopt;
        if (!read) {
            reportNotRead(p, *gridFile);
            return;
        }
        heights = std::move(*read);
    }
    p.dem.gridSize = info->cells;
    p.dem.bounds = boundsFromDemInfo(*info);
    p.dem.heights = std::move(heights);
}

}  // namespace

int proposeLevelOfDetail(const DemBounds& bounds) {
    const float smaller = std::min(bounds.latSpan, bounds.lonSpan) * DEGREES_PER_RADIAN;
    int lod = LOWEST_LEVEL_OF_DETAIL;
    for (float limit : LEVEL_OF_DETAIL_LIMITS)
        if (smaller < limit) ++lod;
    return lod;
}

// The low byte comes first, as the record "Type = ElevS16LSB" announces: -2 is 0xFFFE and is
// stored as FE FF.
std::string encodeDemHeights(const std::vector<std::int16_t>& heights) {
    std::string bytes(heights.size() * HEIGHT_BYTES, '\0');
    for (std::size_t k = 0; k < heights.size(); ++k) {
        const auto value = static_cast<std::uint16_t>(heights[k]);
        bytes[2 * k] = static_cast<char>(value & 0xFF);
        bytes[2 * k + 1] = static_cast<char>(value >> 8);
    }
    return bytes;
}

std::optional<std::vector<std::int16_t>> decodeDemHeights(std::string_view bytes, int cells) {
    // A negative count would turn into a huge number in the cast to size_t.
    if (cells < 0) return std::nullopt;
    const std::size_t count = static_cast<std::size_t>(cells) * static_cast<std::size_t>(cells);
    // Dividing the size avoids the overflow that multiplying count could bring. For 2 cells, 4
    // heights are needed: 7 bytes hold 3 and are refused, 8 are enough, and bytes beyond them are
    // ignored.
    if (bytes.size() / HEIGHT_BYTES < count) return std::nullopt;
    std::vector<std::int16_t> heights(count);
    for (std::size_t k = 0; k < count; ++k) {
        // Plain char may be signed; without the cast a low byte such as 0xFE would fill the upper
        // bits with ones when the two halves are joined.
        const auto low = static_cast<unsigned char>(bytes[2 * k]);
        const auto high = static_cast<unsigned char>(bytes[2 * k + 1]);
        heights[k] = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }
    return heights;
}

// The order of the records is part of the format: readDemInfo finds each value by its record's
// number, so a record added or removed before the last value moves others out of place.
std::vector<std::string> formatDemInfo(const DemGrid& dem, int levelOfDetail) {
    const DemBounds& b = dem.bounds;
    const int n = dem.gridSize;
    const float north = b.latMax * DEGREES_PER_RADIAN;
    float west = b.lonMin * DEGREES_PER_RADIAN;
    // Above the limit a longitude is written as its western equivalent: 350 degrees becomes -10.
    if (west > HIGHEST_WRITTEN_LONGITUDE) west -= FULL_CIRCLE_DEGREES;
    // The span is divided by the number of cells, not by the gaps between heights: 0.64 degrees
    // over 64 cells gives 0.01. boundsFromDemInfo multiplies by the same number to get the span
    // back, up to the decimals written.
    const float cellWidth = b.lonSpan * DEGREES_PER_RADIAN / static_cast<float>(n);
    const float cellHeight = b.latSpan * DEGREES_PER_RADIAN / static_cast<float>(n);
    return {
        SEPARATOR_RECORD,
        "[Destination]",
        record(LOD_LEAD, formatInt(levelOfDetail, ic::lod.width())),
        "DestDir =\"..\\terrain\"",
        "DestBaseFileName = \"terrain\"",
        "UseSourceDimensions = 1",
        " ",
        "[Source]",
        "Type = ElevS16LSB",
        "SourceDir = \"..\\terrain\"",
        "SourceFile = \"terrain.dem\"",
        record(NORTH_LEAD, formatFixed(north, ic::degrees.width(), ic::DEGREE_DECIMALS)),
        record(WEST_LEAD, formatFixed(west, ic::degrees.width(), ic::DEGREE_DECIMALS)),
        record(CELLS_LEAD, formatInt(n, ic::cells.width())),
        record(LINES_LEAD, formatInt(n, ic::lines.width())),
        record(CELL_WIDTH_LEAD, formatFixed(cellWidth, ic::cellSize.width(), ic::CELL_SIZE_DECIMALS)),
        record(CELL_HEIGHT_LEAD, formatFixed(cellHeight, ic::cellSize.width(), ic::CELL_SIZE_DECIMALS)),
        "ScaleinMeters = 1.0",
        SEPARATOR_RECORD,
    };
}

std::optional<DemInfo> readDemInfo(const std::vector<std::string>& records) {
    // The index in the lambda below is unchecked and relies on this test, so RECORDS_READ must not
    // be less than the highest record number used here.
    if (records.size() < static_cast<std::size_t>(ic::RECORDS_READ)) return std::nullopt;
    auto at = [&records](int n) -> std::string_view { return records[static_cast<std::size_t>(n - 1)]; };
    const std::optional<long long> lod = readIntField(at(ic::LOD_RECORD), ic::lod);
    const std::optional<double> north = readFixedField(at(ic::NORTH_RECORD), ic::degrees, ic::DEGREE_DECIMALS);
    const std::optional<double> west = readFixedField(at(ic::WEST_RECORD), ic::degrees, ic::DEGREE_DECIMALS);
    // The number of lines is written but not read: the grid is square and the cell count serves
    // for both sides.
    const std::optional<long long> cells = readIntField(at(ic::CELLS_RECORD), ic::cells);
    const std::optional<double> cellWidth =
        readFixedField(at(ic::CELL_WIDTH_RECORD), ic::cellSize, ic::CELL_SIZE_DECIMALS);
    const std::optional<double> cellHeight =
        readFixedField(at(ic::CELL_HEIGHT_RECORD), ic::cellSize, ic::CELL_SIZE_DECIMALS);
    if (!lod || !north || !west || !cells || !cellWidth || !cellHeight) return std::nullopt;
    DemInfo info;
    info.levelOfDetail = static_cast<int>(*lod);
    info.north = static_cast<float>(*north);
    info.west = static_cast<float>(*west);
    info.cells = static_cast<int>(*cells);
    info.cellWidth = static_cast<float>(*cellWidth);
    info.cellHeight = static_cast<float>(*cellHeight);
    return info;
}

// The description holds only the north and west edges, so the other two follow from the cells:
// north 50 with 128 cells of 0.005 degrees spans 0.64 and puts the south edge at 49.36.
DemBounds boundsFromDemInfo(const DemInfo& info) {
    const float n = static_cast<float>(info.cells);
    DemBounds b;
    b.lonMin = info.west / DEGREES_PER_RADIAN;
    b.lonSpan = n * info.cellWidth / DEGREES_PER_RADIAN;
    b.lonMax = b.lonMin + b.lonSpan;
    b.latMax = info.north / DEGREES_PER_RADIAN;
    b.latSpan = n * info.cellHeight / DEGREES_PER_RADIAN;
    b.latMin = b.latMax - b.latSpan;
    return b;
}

bool writeDemFiles(Program& p) {
    if (!directoryExists(fromStartDirectory(p, TERRAIN_FOLDER))) {
        reportNoTerrainFolder(p);
        return false;
    }
    if (!writeBinaryFile(fromStartDirectory(p, DEM_GRID_FILE), encodeDemHeights(p.dem.heights))) {
        reportNotWritten(p, DEM_GRID_FILE);
        return false;
    }
    // The level of detail is asked only once the grid file is written, so a failed write ends
    // without the dialog.
    const int lod = askLevelOfDetail(p, proposeLevelOfDetail(p.dem.bounds));
    if (!writeTextRecords(fromStartDirectory(p, DEM_INFO_FILE), formatDemInfo(p.dem, lod), LineEnd::CrLf)) {
        reportNotWritten(p, DEM_INFO_FILE);
        return false;
    }
    return true;
}

// readDemFiles stands apart so that its early returns all lead back here, and the start directory
// becomes current again after a cancelled choice too.
void readDem(Program& p) {
    readDemFiles(p);
    changeToStartDirectory(p);
}

}  // namespace quenda
