// Every drawing tool writes nothing when New Railway or Read Railway replaced the railway while it
// waited for the mouse, and gives the mouse back.

#include <gtest/gtest.h>

#include "map/elevation_areas.h"
#include "map/flatten_areas.h"
#include "map/ground_polygons.h"
#include "map/markers.h"
#include "map/roads.h"
#include "tools_fixture.h"
#include "track/single_objects.h"

namespace quenda {
namespace {

using ReplacedRailwayTest = ToolTest;

TEST_F(ReplacedRailwayTest, AToolWhoseRailwayWasReplacedDuringItsWaitWritesNothing) {
    struct Case {
        const char* name;
        void (*tool)(Program&);
    } cases[] = {
        {"road", drawRoadOrRiverWithMouse},   {"poly road", drawPolyRoadWithMouse},
        {"polygon", drawPolygonWithMouse},    {"flatten", createFlattenArea},
        {"elevation", drawElevationAreaWithMouse}, {"town", placeTownWithMouse},
        {"airport", placeAirportMacroWithMouse},   {"mark", putMarkWithMouse},
        {"switch tower", placeSwitchTower},
    };
    p.mapOptions.currentMarkerColour = 1;
    for (const Case& c : cases) {
        forget();
        t.platform.queueMouse(move(400, 300));
        t.platform.queueDuringWait([&] { ++p.railwayGeneration; });
        t.platform.queueMouse(press(500, 300, KEY_STATE_RIGHT));
        t.platform.queueMouse(press(500, 300));
        c.tool(p);
        EXPECT_EQ(p.lines.lineCount, 9) << c.name;
        EXPECT_TRUE(shown().empty()) << c.name;
        EXPECT_FALSE(p.mouse.mouseToolBusy) << c.name;
        EXPECT_EQ(redraws(), 0) << c.name << ": the replacing command drew its railway";
        while (true) {   // the rest of this case's queue
            try {
                t.platform.waitForMouseEvent(EVENT_LEFT_PRESS + EVENT_RIGHT_PRESS + EVENT_MOVE);
            } catch (const ScriptError&) {
                break;
            }
        }
    }
}

}  // namespace
}  // namespace quenda
