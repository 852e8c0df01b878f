#pragma once
// A railway for the terrain tests: nine lines over a scenery area of 10 by 10 minutes at 45 N 8 E,
// drawn once in a 1000 x 700 map window with no grid, and a working folder whose Program/ folder is
// the start directory.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "document/angle_text.h"
#include "frame_fixture.h"

namespace quenda {

class TerrainTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        p.paths.startDirectory = folder.programFolder().string();
        railway();
    }

    int addLine(std::string_view text) {
        ++p.lines.lineCount;
        p.lines.line(p.lines.lineCount).assign(text);
        return p.lines.lineCount;
    }
    std::string line(int n) const { return trimmedLine(p, n); }

    static double deg(double degrees, double minutes = 0, double seconds = 0) {
        return (degrees + minutes / 60.0 + seconds / 3600.0) * TWO_PI_APPROX / 360.0;
    }
    static std::string angle(double radians) { return formatAngleText(radians).str(); }
    // A trig point line with a height text for columns 46-54.
    static std::string trigPointLine(double lat, double lon, std::string_view height) {
        return ";Velto TrigPt " + angle(lat) + " " + angle(lon) + std::string(height);
    }

    static MouseEvent press(int x, int y, int keyState = KEY_STATE_LEFT) {
        const int event = (keyState & KEY_STATE_RIGHT) ? EVENT_RIGHT_PRESS : EVENT_LEFT_PRESS;
        return MouseEvent{MAP_WINDOW, event, keyState, x, y};
    }
    static MouseEvent move(int x, int y) { return MouseEvent{MAP_WINDOW, EVENT_MOVE, 0, x, y}; }

    // The angle texts of a pixel under the current view.
    GeoPoint at(int x, int y) const { return *pixelToGeo(p.transform, x, y); }
};

}  // namespace quenda
