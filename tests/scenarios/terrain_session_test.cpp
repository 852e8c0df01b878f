// The designer measures the ground: trig points clicked on the map column by column, each column
// with its own altitude, then the terrain grid built from them; the map's pointer then shows the
// terrain height, and the points survive the save.

#include <string>

#include "document/railway_save.h"
#include "document/railway_source_file.h"
#include "session_fixture.h"
#include "terrain/dem_commands.h"
#include "terrain/dem_files.h"
#include "terrain/trig_points.h"

namespace quenda::scenario_test {
namespace {

class TerrainSession : public DesignerSession {};

TEST_F(TerrainSession, TrigPointsClickedOnTheMapMakeTheTerrainThePointerShows) {
    // Four columns of three points, 100 m in the west rising by 50 m a column (the session's two
    // points of 425 m stand as well).
    for (int column = 0; column < 4; ++column) {
        t.platform.answer(DIALOG_ALTITUDE, {{altitude_dialog::HEIGHT, std::to_string(100 + 50 * column)}}, BUTTON_OK);
        t.platform.chooseMenu(3, 13);
        for (int row = 0; row < 3; ++row) {
            const int x = 150 + 150 * column, y = 150 + 200 * row;
            t.platform.queueMouse(move(x + 4, y));
            t.platform.queueMouse(press(x, y));
            t.platform.chooseMenu(3, 14);
            ASSERT_EQ(line(p.lines.lineCount).substr(0, 14), ";Velto TrigPt ") << column << " " << row;
            EXPECT_EQ(line(p.lines.lineCount).substr(45), formatFixed(100 + 50 * column, 9, 2));
        }
    }
    ASSERT_EQ(p.lines.lineCount, SESSION_LINES + 12);

    DialogAnswer size;
    size.flags = {{dem_size_dialog::CELLS_64, true}};
    t.platform.answer(DIALOG_DEM_SIZE, size);
    t.platform.answer(DIALOG_DEM_CREATED, {}, BUTTON_OK);
    t.platform.chooseMenu(3, 15);
    ASSERT_EQ(p.dem.gridSize, 64);
    EXPECT_EQ(p.trigPoints.count, 14);
    EXPECT_EQ(folder.read("../terrain/terrain.dem").size(), 64u * 64u * 2u);

    // A move over the map shows the pointer's place and the terrain height there.
    t.platform.clearRecord();
    ASSERT_TRUE(t.platform.deliverMouse(move(375, 350)));
    const std::string status = t.platform.statusText(STATUS_SLOT_MOUSE);
    ASSERT_GE(status.size(), 15u + 1 + 15 + 1 + 7 + 4) << status;
    EXPECT_EQ(status.substr(status.size() - 4), " in ");
    const std::string heightText = status.substr(status.size() - 4 - 7, 7);
    const double height = std::stod(heightText);
    EXPECT_GE(height, 100.0) << status;
    EXPECT_LE(height, 425.0) << status;

    // Saved and read back, the points are there for the next grid.
    saveAs("TERRAIN.SCM");
    std::unique_ptr<TestProgram> again = readBack("TERRAIN.SCM");
    int points = 0;
    for (int n = 1; n <= again->p().lines.lineCount; ++n)
        if (again->p().lines.line(n).startsWith(directive_text::TRIG_POINT)) ++points;
    EXPECT_EQ(points, 14);
}

}  // namespace
}  // namespace quenda::scenario_test
