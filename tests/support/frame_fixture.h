#pragma once
// A frame with its menus built and, on request, a small railway drawn in a 1000 x 700 map window:
// nine lines over a scenery area of 10 by 10 minutes at 45 N 8 E, no grid.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/map_mouse.h"
#include "app/menus.h"
#include "app/program.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "map/picking.h"
#include "support/test_program.h"

namespace quenda {

class FrameTest : public ::testing::Test {
protected:
    WorkingFolder folder;
    TestProgram t;
    Program& p = t.p();

    void SetUp() override { buildMenus(p); }

    // A railway of `count` lines (header limits set), drawn once.
    void railway(int count = 9) {
        p.limits.south.assign(" 045:00:00");
        p.limits.north.assign(" 045:10:00");
        p.limits.west.assign(" 008:00:00");
        p.limits.east.assign(" 008:10:00");
        p.lines.lineCount = 0;
        for (int n = 1; n <= count; ++n) {
            ++p.lines.lineCount;
            p.lines.line(n).assign("; line " + std::to_string(n));
        }
        p.transform.windowMaxX = 999;
        p.transform.windowMaxY = 699;
        p.mapOptions.showDegreeGrid = false;
        p.mapOptions.showTenMinuteGrid = false;
        p.mapOptions.showMinuteGrid = false;
        refreshMap(p);
        forget();
    }

    // Forgets the record so far: calls, status texts, drawing calls.
    void forget() {
        t.platform.clearRecord();
        t.platform.recordingCanvas().clearCalls();
    }

    // Redraws since the last forget (every redraw starts by clearing the window).
    int redraws() {
        int n = 0;
        for (const std::string& c : t.platform.recordingCanvas().calls())
            if (c.rfind("clear ", 0) == 0) ++n;
        return n;
    }

    int state(int menuNumber, int item) const { return t.platform.menuItemState(menuNumber, item); }

    // The start-up's menu state: the full state and at once the reduced one.
    void startUpMenus() {
        enableMenusWithRailway(p);
        grayMenusWithoutRailway(p);
    }

    static MouseEvent press(int x, int y, int keyState = KEY_STATE_LEFT) {
        const int event = (keyState & KEY_STATE_RIGHT) ? EVENT_RIGHT_PRESS : EVENT_LEFT_PRESS;
        return MouseEvent{MAP_WINDOW, event, keyState, x, y};
    }
    static MouseEvent move(int x, int y, int keyState = 0) {
        return MouseEvent{MAP_WINDOW, EVENT_MOVE, keyState, x, y};
    }

    // The pointer text of a pixel under the current view.
    std::string pointerText(int x, int y) const {
        std::optional<GeoPoint> g = pixelToGeo(p.transform, x, y);
        if (!g) return "";
        return pointerStatusText(formatAngleText(g->lon), formatAngleText(g->lat));
    }
};

}  // namespace quenda
