#pragma once
// The railway the map benchmarks redraw: 50,000 lines at the largest size the program allows, with
// catalogue objects of every drawn kind, markers, elevation points, road blocks, ground polygons,
// elevation areas and 200 open endpoints, spread over a scenery area of 10 by 10 minutes. Also a
// platform that only hands out a canvas, and a canvas that draws nothing (for the share of the
// redraw that is reading lines rather than drawing).

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "app/program.h"
#include "document/angle_text.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "platform/fixed_field.h"
#include "platform/platform.h"
#include "../fuzz/quiet_platform.h"
#include "track/rail_catalogue.h"

namespace quenda::bench {

class NullCanvas : public Canvas {
public:
    void setDrawColour(std::uint32_t) override {}
    void setLineStyle(std::uint16_t) override {}
    void moveTo(int, int) override {}
    void lineTo(int, int) override {}
    void drawRectangle(int, int, int, int, int) override {}
    void drawEllipse(int, int, int, int, int) override {}
    void drawPolygon(int, const std::vector<PixelPoint>&) override {}
    void loadFonts() override {}
    bool selectFont(const std::string&) override { return true; }
    void setTextAngle(int) override {}
    void drawText(const std::string&) override {}
    int showBitmapFile(const std::string&, int, int) override { return 0; }
    void clearWindow(int) override {}
    void setTextArea(int, int) override {}
};

// The quiet platform of the reading benchmark, drawing into the canvas given.
class CanvasPlatform : public QuietPlatform {
public:
    explicit CanvasPlatform(Canvas& canvas) : canvas_(canvas) {}
    Canvas& canvas() override { return canvas_; }

private:
    Canvas& canvas_;
};

inline double radians(double degrees) { return degrees * TWO_PI_APPROX / 360.0; }

inline std::string padTo(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

struct BenchRailwayCounts {
    int objects = 0;
    int markers = 0;
    int trigPoints = 0;
    int areaBlocks = 0;
    int endpoints = 0;
};

// Fills the program with the benchmark railway and a 1000 x 700 map window.
inline BenchRailwayCounts buildBenchRailway(Program& p) {
    BenchRailwayCounts counts;
    p.limits.south.assign(" 045:00:00");
    p.limits.north.assign(" 045:10:00");
    p.limits.west.assign(" 008:00:00");
    p.limits.east.assign(" 008:10:00");
    p.transform.windowMaxX = 1000;
    p.transform.windowMaxY = 700;
    p.mapOptions.scaleBarMetres = 1000;

    // Catalogue: straights and curves of 2 ends, switches of 3, crossings of 4, single rails,
    // a station platform (rotated rectangle) and a grid object.
    const char* names[] = {"STRAIGHT", "CURVE   ", "SWITCH  ", "CROSSING", "SINGLE  ", "STATION "};
    const int kinds[] = {1, 2, 3, 4, 1, 5};
    const int ends[] = {2, 2, 3, 4, 2, 2};
    for (int k = 0; k < 6; ++k) {
        RailType& r = p.catalogue.editRecord(100 + k);
        r.name.assign(names[k]);
        r.kind = kinds[k];
        r.endCount = ends[k];
        r.endEast = {0, 0, 80, -80};
        r.endNorth = {-400, 400, 380, 380};
        r.endRails = {k == 4 ? 1 : 2, 2, 2, 2};
    }
    RailType& platform = p.catalogue.editRecord(1612);
    platform.name.assign("PLATFORM");
    platform.kind = 5;
    platform.endCount = 2;
    platform.endEast = {-40, 40, 0, 0};
    platform.endNorth = {-400, 400, 0, 0};
    RailType& grid = p.catalogue.editRecord(1600);
    grid.name.assign("GRIDOBJ ");
    grid.kind = 8;
    grid.endCount = 1;

    std::mt19937 random(20261221);
    std::uniform_real_distribution<double> latMinutes(0.2, 9.8), lonMinutes(0.2, 9.8);
    std::uniform_int_distribution<int> headingHundredths(0, 35999);
    auto position = [&] {
        const double lat = radians(45 + latMinutes(random) / 60.0);
        const double lon = radians(8 + lonMinutes(random) / 60.0);
        return formatAngleText(lat).str() + " " + formatAngleText(lon).str();
    };
    auto add = [&](const std::string& text) {
        ++p.lines.lineCount;
        p.lines.line(p.lines.lineCount).assign(text);
    };
    for (int n = 1; n <= 9; ++n) add("; header line " + std::to_string(n));

    const char* paths[] = {"Macro( ..\\Rails\\STRAIGHT.api",    "Macro( ..\\Rails\\CURVE.api",
                           "Macro( ..\\Rails\\SWITCH.api",      "Macro( ..\\Rails\\CROSSING.api",
                           "Macro( ..\\Rails\\SINGLE.api",      "Macro( ..\\Stations\\STATION.api",
                           "Macro( ..\\Stations\\PLATFORM.api", "Macro( ..\\Details\\GRIDOBJ.api",
                           "Macro( ..\\Details\\UNKNOWN.api"};
    auto addObject = [&](int kind) {
        const std::string heading = formatFixed(headingHundredths(random) / 100.0, 6, 2);
        std::string line = padTo(paths[kind], 32) + position() + "    0.00 1.000 " + heading;
        line = padTo(line, 102) + (kind == 7 ? "    1" : "    0");
        add(padTo(line, 150) + " )");
        ++counts.objects;
    };

    for (int e = 1; e <= MAX_ENDPOINTS; ++e) {
        const std::string at = position();
        add(";Velto AddEP " + at.substr(0, 15) + at.substr(16, 15) + "  90.00    0.00  2");
        p.endpoints.count = e;
        p.endpoints.entry(e).lat.assign(at.substr(0, 15));
        p.endpoints.entry(e).lon.assign(at.substr(16, 15));
        p.endpoints.entry(e).ownLine = p.lines.lineCount;
        ++counts.endpoints;
    }

    int block = 0;
    while (p.lines.lineCount < MAX_LINES - 40) {
        const int choice = block++ % 40;
        if (choice < 26) {
            // Most lines are rail objects, each above its endpoint line as the placing writes them.
            add(";Velto MidEP " + position());
            addObject(choice % 9);
        } else if (choice < 31) {
            add(";Velto Marker " + position() + formatInt(1 + choice % 7, 3));
            ++counts.markers;
        } else if (choice < 34) {
            add(";Velto TrigPt " + position() + formatFixed(100.0 + choice * 37.0, 9, 2));
            ++counts.trigPoints;
        } else if (choice < 36) {
            add("Area( b 1 1 1 1 )");
            add("RefPoint( 7 :EndR 0.25 " + position() + " )");
            add("Bitmap( VROADMAJ.BMP 0 0 0 0 )");
            add("SurfaceColor( 02 F0 )");
            add("RoadMoveTo(    6  -400 0   -400  )");
            for (int k = 1; k <= 4; ++k)
                add("RoadLineTo( " + formatInt(-400 + 200 * k, 6) + " 0 " +
                    formatInt(-400 + 100 * k, 6) + "  )");
            add("EndA");
            ++counts.areaBlocks;
        } else if (choice < 38) {
            add("RefPoint( 7 :EndP 0.25 " + position() + " )");
            add("Points( 1 ");
            for (int k = 0; k < 6; ++k)
                add(formatInt((k % 3) * 300, 7) + "   " + formatInt((k / 3) * 300, 7));
            add(" )");
            add("SurfaceColor( 0E F0 )");
            add("StartSurface");
            ++counts.areaBlocks;
        } else {
            add("Area16N");
            add("Elevation(   345.50");
            for (int k = 0; k < 5; ++k) {
                const std::string at = position();
                add(" " + at.substr(0, 15) + "  " + at.substr(16, 15));
            }
            add(" )");
            add("End16");
            ++counts.areaBlocks;
        }
    }
    while (p.lines.lineCount < MAX_LINES) add(";Velto Comment filler");
    return counts;
}

// Redraws the benchmark railway into `canvas` for every iteration of the benchmark.
template <class State>
BenchRailwayCounts redrawRailwayInto(State& state, Canvas& canvas) {
    CanvasPlatform platform(canvas);
    auto program = std::make_unique<Program>(platform);
    const BenchRailwayCounts counts = buildBenchRailway(*program);
    for ([[maybe_unused]] auto _ : state) {
        refreshMap(*program);
        benchmark::ClobberMemory();
    }
    state.counters["lines"] = program->lines.lineCount;
    return counts;
}

}  // namespace quenda::bench
