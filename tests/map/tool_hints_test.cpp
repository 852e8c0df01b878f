// While a mouse tool waits for its clicks, the status bar says what a click does and how the tool
// ends, in the language of the program; when the tool has ended the text goes.

#include <gtest/gtest.h>

#include <string>

#include "map/elevation_areas.h"
#include "map/flatten_areas.h"
#include "map/ground_polygons.h"
#include "map/markers.h"
#include "map/picking.h"
#include "map/roads.h"
#include "map/view_commands.h"
#include "terrain/trig_points.h"
#include "tools_fixture.h"

namespace quenda {
namespace {

class ToolHintsTest : public ToolTest {};

void usingTheMap(Program& p) { pickEndpointOnMap(p); }

TEST_F(ToolHintsTest, EachToolSaysWhatAClickDoesWhileItWaits) {
    struct Case {
        void (*tool)(Program&);
        const char* english;
        const char* german;
    } cases[] = {
        {drawRoadOrRiverWithMouse, "Road or river: a left click sets the start, the next one the end.",
         "Stra\xdf" "e oder Fluss: ein Linksklick setzt den Anfang, der n\xe4" "chste das Ende."},
        {drawPolyRoadWithMouse,
         "Poly road: a left click sets each point; a right click sets the last one and ends (14 points at most).",
         "Polystra\xdf" "e: jeder Linksklick setzt einen Punkt; ein Rechtsklick setzt den letzten und beendet "
         "(h\xf6" "chstens 14 Punkte)."},
        {drawPolygonWithMouse, "Polygon: a left click sets each corner; a right click sets the last one and closes it.",
         "Polygon: jeder Linksklick setzt eine Ecke; ein Rechtsklick setzt die letzte und schlie\xdft das Polygon."},
        {createFlattenArea, "Flatten area: click its four corners; they snap to whole minutes.",
         "Einebnungsfl\xe4" "che: die vier Ecken anklicken; sie rasten auf ganze Minuten ein."},
        {drawElevationAreaWithMouse,
         "Elevation area: a left click sets each corner; a right click sets the last one and ends.",
         "H\xf6henfl\xe4" "che: jeder Linksklick setzt eine Ecke; ein Rechtsklick setzt die letzte und beendet."},
        {placeTrigPointWithMouse, "Trigonometrical point: a left click sets it; a right click cancels.",
         "Trigonometrischer Punkt: ein Linksklick setzt ihn; ein Rechtsklick bricht ab."},
        {putMarkWithMouse, "Mark: a left click sets it; a right click cancels.",
         "Marke: ein Linksklick setzt sie; ein Rechtsklick bricht ab."},
        {zoomInAtMouse, "Zoom in to mouse: click the point to zoom in to.",
         "Vergr\xf6\xdf" "erung zu Maus: den Punkt anklicken, auf den vergr\xf6\xdf" "ert wird."},
        {usingTheMap, "Use map: click the endpoint to use; a click far from every endpoint picks none.",
         "Karte benutzen: den Endpunkt anklicken; ein Klick fern von allen Endpunkten w\xe4hlt keinen."},
    };
    for (int language : {0x409, LANGUAGE_ID_GERMAN}) {
        t.platform.setLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.english);
            std::string during;
            t.platform.queueMouse(move(100, 100));
            t.platform.queueDuringWait([&] {
                during = t.platform.statusText(STATUS_SLOT_TOOL);
                throw Shutdown{};   // the frame closes: the tool ends at its wait
            });
            EXPECT_THROW(c.tool(p), Shutdown);
            EXPECT_EQ(during, language == LANGUAGE_ID_GERMAN ? c.german : c.english);
            EXPECT_EQ(t.platform.statusText(STATUS_SLOT_TOOL), "") << "the text goes with the tool";
        }
    }
}

// A tool started while another waits (a menu command during its wait) shows its own text; the
// first one's comes back when it ends.
TEST_F(ToolHintsTest, ANestedToolGivesTheTextBack) {
    std::string inner, outerAgain;
    t.platform.queueDuringWait([&] {
        putMarkWithMouse(p);   // its wait takes the next two items
        outerAgain = t.platform.statusText(STATUS_SLOT_TOOL);
    });
    t.platform.queueDuringWait([&] { inner = t.platform.statusText(STATUS_SLOT_TOOL); });
    t.platform.queueMouse(press(500, 300, KEY_STATE_RIGHT));   // the mark is not set
    t.platform.queueMouse(press(500, 300));                    // the zoom's click
    zoomInAtMouse(p);
    EXPECT_EQ(inner, "Mark: a left click sets it; a right click cancels.");
    EXPECT_EQ(outerAgain, "Zoom in to mouse: click the point to zoom in to.");
    EXPECT_EQ(t.platform.statusText(STATUS_SLOT_TOOL), "");
}

}  // namespace
}  // namespace quenda
