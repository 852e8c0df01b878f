#pragma once
// A railway for the tests of the commands that take back, browse, change and delete what was
// placed: the placing fixture's header and catalogue, with endpoint and Macro lines typed straight
// into the buffer (as the placing commands write them) and the pass run in a working folder.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "document/line_edits.h"
#include "document/railway_reader.h"
#include "track_fixture.h"

namespace quenda::objects_test {

using track_test::railType;
using track_test::straight;

// A one-ended object (a buffer stop) whose end lies 20 quarter metres north of its middle.
inline RailType bump(std::string_view name = "Bump1") {
    return railType(name, KIND_STATIC_DETAIL, 1, {0, 0, 0, 0}, {20, 0, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 0});
}
// A three-ended switch.
inline RailType switch3(std::string_view name = "Sw3") {
    return railType(name, KIND_SWITCH, 3, {0, 0, 40, 0}, {100, -100, -100, 0}, {0, 180, 170, 0}, {2, 2, 2, 0});
}
// A crossing with four ends.
inline RailType crossing4(std::string_view name = "Cross4") {
    return railType(name, KIND_CROSSING, 4, {0, 0, 100, -100}, {100, -100, 0, 0}, {0, 180, 90, 270},
                    {2, 2, 2, 2});
}

class ObjectsTest : public track_test::TrackTest {
protected:
    WorkingFolder folder;

    void SetUp() override {
        TrackTest::SetUp();
        record(1, straight("Str100"));
        record(2, bump("Bump1"));
        record(3, switch3("Sw3"));
        record(4, crossing4("Cross4"));
    }

    // Appends an endpoint line; its number.
    int ep(EndpointKind kind, double latMinutes, double heading, long long parent, long long end,
           long long attached = 0, long long rails = 2, double height = 0.0) {
        EndpointLineValues v;
        v.kind = kind;
        v.lat = formatAngleText((50.0 + latMinutes / 60.0) * TWO_PI_APPROX / 360.0);
        v.lon = formatAngleText(-15.0 * TWO_PI_APPROX / 360.0);
        v.heading = heading;
        v.height = height;
        v.rails = rails;
        v.parentEndpointLine = parent;
        v.objectEnd = end;
        v.attachedObjectLine = attached;
        EXPECT_TRUE(appendLine(p, formatEndpointLine(v)));
        return p.lines.lineCount;
    }
    // Appends a Macro line of the named object; its number.
    int macro(std::string_view name, std::string_view folderName = "Rails") {
        MacroLineValues v;
        v.path = formatMacroPath(folderName, name);
        v.lat.assign(" 050:00:00.0000");
        v.lon.assign("-015:00:00.0000");
        v.scale = 0.25;
        v.parameters.visibility = 7000;
        EXPECT_TRUE(appendLine(p, formatMacroLine(v, MacroTailLayout::A)));
        return p.lines.lineCount;
    }
    int text(std::string_view line) {
        EXPECT_TRUE(appendLine(p, line));
        return p.lines.lineCount;
    }

    void pass() {
        writeTempRailwayFile(p);
        reloadTempRailwayFile(p);
    }
    // The endpoint table as a fresh parse of the lines gives it.
    EndpointTable tableOfTheLines() {
        RailwayTables tables = tablesOf(p);
        parseRailway(tables, std::span<const SourceLine>(p.lines.data(), static_cast<std::size_t>(p.lines.lineCount)),
                     ParseMode::TemporaryPass);
        return tables.endpoints;
    }
    std::string tag(int n) const { return std::string(p.lines.line(n).view().substr(0, 12)); }
    long long field(int n, Field f) const { return readIntField(p.lines.line(n), f).value_or(-999); }

    static DialogAnswer press(int button, std::function<void(const Dialog&)> inspect = {}) {
        DialogAnswer a;
        a.button = button;
        a.inspect = std::move(inspect);
        return a;
    }
};

}  // namespace quenda::objects_test
