/*
 * Runs the command that builds a terrain grid from the railway's trigonometric points. createDem
 * collects the points into the program's shared state and stops when they are too few;
 * buildDemGrid works on what is collected there, so the points must be in place before it is
 * called. It asks for a size, interpolates the heights while a counter on the canvas shows the
 * column, stores the result in p.dem and has writeDemFiles write it from there.
 */
#include "terrain/dem_commands.h"

#include <optional>
#include <string>

#include "app/program.h"
#include "map/map_redraw.h"
#include "terrain/dem_files.h"
#include "terrain/dem_grid.h"
#include "terrain/trig_point_index.h"
#include "terrain/trig_points.h"

namespace quenda {

namespace {

namespace d = dem_size_dialog;

struct SizeButton {
    int button;
    int cells;
};
// CELLS_64 has no row: askGridSize falls back to MIN_DEM_GRID_SIZE when none of these buttons is
// set.
constexpr SizeButton SIZE_BUTTONS[] = {
    {d::CELLS_128, 128}, {d::CELLS_256, 256}, {d::CELLS_512, MAX_BUILT_DEM_GRID_SIZE}};

// The column counter drawn while the grid is computed.
constexpr const char* PROGRESS_FONT = "t'arial'h12w7";
constexpr std::uint32_t PROGRESS_COLOUR = 0xFFFFFF;
constexpr int PROGRESS_ROWS = 3;
constexpr int PROGRESS_COLUMNS = 10;
constexpr int PROGRESS_X = 20;
constexpr int PROGRESS_Y = 15;
// "X:" and a number of width 5 take 7 of the 10 columns of the text area.
constexpr int PROGRESS_NUMBER_WIDTH = 5;
constexpr int CLEAR_TEXT_AREA = 2;

// Texts inside the program are Latin-1.
struct Message {
    const char* english;
    const char* german;
};
constexpr Message NOT_ENOUGH_POINTS{"Not enough trigonometric points - ending",
                                    "Nicht genug trigonometrische Punkte - Ende"};
constexpr Message JUST_ENOUGH_POINTS{"Just enough trigonometric points - can only be test",
                                     "Gerade genug trigonometrische Punkte - nur zum Testen"};
constexpr Message NO_AREA{"All trigonometric points lie on one parallel or meridian - ending",
                          "Alle trigonometrischen Punkte liegen auf einem Breiten- oder L\xe4ngenkreis - Ende"};

void say(const Program& p, const Message& message) {
    p.platform.writeMessageLine(MESSAGE_WINDOW, showsGerman(p.platform) ? message.german : message.english);
}

std::optional<int> askGridSize(Program& p) {
    Dialog dialog = p.platform.loadDialog(DIALOG_DEM_SIZE);
    setControlFlag(dialog, d::CELLS_64, true);
    if (p.platform.runDialog(dialog) != BUTTON_OK) return std::nullopt;
    for (const SizeButton& size : SIZE_BUTTONS)
        if (getControlFlag(dialog, size.button)) return size.cells;
    return MIN_DEM_GRID_SIZE;
}

void startProgressText(Canvas& c) {
    c.loadFonts();
    c.selectFont(PROGRESS_FONT);
    c.setDrawColour(PROGRESS_COLOUR);
    c.setTextAngle(0);
    c.setTextArea(PROGRESS_ROWS, PROGRESS_COLUMNS);
}

void showProgressColumn(Canvas& c, int column) {
    c.moveTo(PROGRESS_X, PROGRESS_Y);
    c.clearWindow(CLEAR_TEXT_AREA);
    c.drawText("X:" + formatInt(column, PROGRESS_NUMBER_WIDTH));
}

}  // namespace

void createDem(Program& p) {
    collectTrigPoints(p);
    const int count = p.trigPoints.count;
    if (count < MIN_TRIG_POINTS) {
        say(p, NOT_ENOUGH_POINTS);
        // The line above gives no number: this one says how many are needed and how many there are.
        const std::string needed = std::to_string(MIN_TRIG_POINTS), has = std::to_string(count);
        p.platform.writeMessageLine(MESSAGE_WINDOW,
                                    showsGerman(p.platform)
                                        ? "Ein Gel\xe4" "ndegitter braucht mindestens " + needed +
                                              " trigonometrische Punkte; die Bahn hat " + has + "."
                                        : "A terrain grid needs at least " + needed +
                                              " trigonometric points; the railway has " + has + ".");
        return;
    }
    if (count < TEST_TRIG_POINTS) say(p, JUST_ENOUGH_POINTS);
    buildDemGrid(p);
    // The redraw runs whatever buildDemGrid gives, since the counter may have been drawn on the
    // canvas even when no file was written.
    refreshMap(p);
}

bool buildDemGrid(Program& p) {
    const DemBounds bounds = computeTrigPointBounds(p.trigPoints);
    // A grid without area would be written with cells of size 0.
    if (!(bounds.lonSpan > 0.0f && bounds.latSpan > 0.0f)) {
        // The negated "greater than" also refuses a span that is not a number. The test comes
        // before the dialog, so nobody is asked for the size of a grid that cannot be built.
        say(p, NO_AREA);
        return false;
    }
    const std::optional<int> cells = askGridSize(p);
    if (!cells) return false;

    Canvas& canvas = p.platform.canvas();
    startProgressText(canvas);
    // The heights are gathered in a local vector, so an exception from the interpolation leaves
    // p.dem with its old size, bounds and heights.
    std::vector<std::int16_t> heights =
        interpolateGrid(p.trigPoints, bounds, *cells, [&canvas](int column) { showProgressColumn(canvas, column); });
    p.dem.gridSize = *cells;
    p.dem.bounds = bounds;
    p.dem.heights = std::move(heights);
    // writeDemFiles reads p.dem, so the grid is replaced first; when writing fails, the new grid
    // stays in memory and the result is false.
    return writeDemFiles(p);
}

}  // namespace quenda
