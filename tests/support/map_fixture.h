#pragma once
// A small railway for the map tests: nine header lines over a scenery area of 10 minutes by 10
// minutes at 45 N 8 E, a map window of 1000 x 700 pixels, and no grid, so that a redraw records
// only what the lines themselves draw.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "document/angle_text.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "support/test_program.h"

namespace quenda {

class MapTest : public ::testing::Test {
protected:
    TestProgram t;
    Program& p = t.p();

    void SetUp() override {
        setLimits(" 045:00:00", " 045:10:00", " 008:00:00", " 008:10:00");
        for (int n = 1; n <= 9; ++n) addLine("; header line " + std::to_string(n));
        p.transform.windowMaxX = 1000;
        p.transform.windowMaxY = 700;
        noGrid();
    }

    void setLimits(std::string_view south, std::string_view north, std::string_view west,
                   std::string_view east) {
        p.limits.south.assign(south);
        p.limits.north.assign(north);
        p.limits.west.assign(west);
        p.limits.east.assign(east);
    }

    void noGrid() {
        p.mapOptions.showDegreeGrid = false;
        p.mapOptions.showTenMinuteGrid = false;
        p.mapOptions.showMinuteGrid = false;
        p.mapOptions.showTenSecondGrid = false;
        p.mapOptions.showSecondGrid = false;
    }

    int addLine(std::string_view text) {
        ++p.lines.lineCount;
        p.lines.line(p.lines.lineCount).assign(text);
        return p.lines.lineCount;
    }

    // The radians of a "ddd:mm:ss" position inside the area.
    static double deg(double degrees, double minutes = 0, double seconds = 0) {
        return (degrees + minutes / 60.0 + seconds / 3600.0) * TWO_PI_APPROX / 360.0;
    }
    static std::string angle(double radians) { return formatAngleText(radians).str(); }
    static std::string pad(std::string text, std::size_t width) {
        text.resize(width, ' ');
        return text;
    }

    // The centre of the area and points around it.
    static constexpr double midLatMinutes = 5.0;
    static constexpr double midLonMinutes = 5.0;
    static double midLat() { return deg(45, midLatMinutes); }
    static double midLon() { return deg(8, midLonMinutes); }

    std::vector<std::string> redraw() {
        canvas().clearCalls();
        refreshMap(p);
        return canvas().calls();
    }
    RecordingCanvas& canvas() { return t.platform.recordingCanvas(); }

    // The calls from the first one equal to `from` on (empty when there is none).
    static std::vector<std::string> after(const std::vector<std::string>& calls,
                                          std::string_view from) {
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == from) return {calls.begin() + static_cast<long>(i), calls.end()};
        return {};
    }
    static int countOf(const std::vector<std::string>& calls, std::string_view prefix) {
        int n = 0;
        for (const std::string& c : calls)
            if (c.compare(0, prefix.size(), prefix) == 0) ++n;
        return n;
    }

    std::string pixelText(double lat, double lon) const {
        MapPoint m = geoToPixel(p.transform, lat, lon);
        return std::to_string(wholePixel(m.x)) + " " + std::to_string(wholePixel(m.y));
    }
};

}  // namespace quenda
