#pragma once
// A railway for the placing tests: the nine header lines around 50 N 15 W (wide limits, so that no
// placement widens them unless a test wants it), a few catalogue records and open endpoints typed
// straight into the lines and the table.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "document/angle_text.h"
#include "support/test_program.h"
#include "track/endpoint_table.h"
#include "track/rail_catalogue.h"

namespace quenda::track_test {

inline RailType railType(std::string_view name, int kind, int ends, std::array<int, 4> east,
                         std::array<int, 4> north, std::array<int, 4> heading, std::array<int, 4> rails,
                         std::array<int, 4> height = {0, 0, 0, 0}) {
    RailType t;
    t.name.assign(name);
    t.kind = kind;
    t.endCount = ends;
    t.endEast = east;
    t.endNorth = north;
    t.endHeading = heading;
    t.endRails = rails;
    t.endHeight = height;
    return t;
}

// A straight of two rails whose ends lie 100 quarter metres north and south of its middle.
inline RailType straight(std::string_view name = "Str100") {
    return railType(name, KIND_STRAIGHT, 2, {0, 0, 0, 0}, {100, -100, 0, 0}, {0, 180, 0, 0}, {2, 2, 0, 0});
}

class TrackTest : public ::testing::Test {
protected:
    WorkingFolder folder;   // the current directory for the test: what a command writes stays there
    TestProgram t;
    Program& p = t.p();

    void SetUp() override { railway(); }

    void railway() {
        p.lines.lineCount = 0;
        for (int n = 1; n <= 9; ++n) p.lines.line(++p.lines.lineCount).assign("; header " + std::to_string(n));
        p.limits.south.assign(" 049:00:00");
        p.limits.north.assign(" 051:00:00");
        p.limits.west.assign("-016:00:00");
        p.limits.east.assign("-014:00:00");
        p.position.lat.assign(" 050:00:00.0000");
        p.position.lon.assign("-015:00:00.0000");
        p.defaults.height = 0.0f;
        p.defaults.scale = 0.25f;
        p.defaults.pylons = 3;
        p.defaults.northHeight = 1;
        p.defaults.southHeight = 1;
        p.defaults.embankment = 105;
        p.defaults.visibility = 7000;
    }

    void record(int number, const RailType& type) { p.catalogue.editRecord(number) = type; }

    // An open endpoint at the given place; its AddEP line is appended.
    int endpoint(double latDeg, double lonDeg, double heading, int rails = 2, int height = 0) {
        NewEndpoint e;
        e.lat = formatAngleText(latDeg * TWO_PI_APPROX / 360.0);
        e.lon = formatAngleText(lonDeg * TWO_PI_APPROX / 360.0);
        e.heading = heading;
        e.height = height;
        e.rails = rails;
        EXPECT_EQ(addEndpoint(p, e), ENDPOINT_ADDED);
        return p.endpoints.count;
    }

    std::string line(int n) const { return wholeLineText(p, n); }

    std::vector<int> shown() const { return t.platform.shownDialogIds(); }
};

}  // namespace quenda::track_test
