// The grid of latitude and longitude lines, the scale bar and the open endpoint squares: the
// drawings that lie under everything else.

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/program.h"
#include "document/angle_text.h"
#include "map/renderer.h"

namespace quenda {

namespace {

constexpr const char* GRID_LABEL_FONT = "t'arial'h9w6";
constexpr int LONGITUDE_LABEL_ANGLE = 2700;  // tenths of a degree: the labels run down the screen
constexpr int GRID_LINE_START = 1;           // grid lines begin at pixel row or column 1
constexpr int SCALE_BAR_CORNER = 30;         // pixels from the top-left corner
constexpr int SCALE_BAR_LONG_FROM = 500;     // metres
constexpr int ENDPOINT_HALF_SIDE = 3;        // pixels

// One level of the grid: which line values it draws, when, and how.
struct GridLevel {
    int secondsModulo;  // the line's value in seconds must be a multiple of this
    float spanBelow;    // visible latitude span (radians) below which the level draws
    std::uint32_t colour;
    std::uint16_t style;
};

// Finest first; the coarsest level is drawn last, so a degree line ends white and solid.
constexpr GridLevel GRID_LEVELS[5] = {
    {1, 0.000242f, 0x606060, 0xAAAA},  // every step
    {10, 0.00242f, 0x808080, 0xAAAA},  // 10 seconds
    {60, 0.0145f, 0xA0A0A0, 0xECCC},   // minute
    {600, 0.145f, 0xD0D0D0, 0xECEC},   // 10 minutes
    {3600, 0.87f, 0xFFFFFF, 0xFFFF},   // degree
};

struct GridChoice {
    bool show[5];   // option of each level
    bool label[5];  // label condition of each level
};

GridChoice gridChoice(const MapOptions& o) {
    return {{o.showSecondGrid, o.showTenSecondGrid, o.showMinuteGrid, o.showTenMinuteGrid,
             o.showDegreeGrid},
            {false, o.showSecondGrid, o.showTenSecondGrid, o.showMinuteGrid, true}};
}

// A grid line's value is a whole number of seconds of arc.
double secondsToRadians(long long seconds) {
    return static_cast<double>(seconds) / 3600.0 * TWO_PI_APPROX / 360.0;
}

// The 10-character label: degrees with their sign in 4 columns ("  45", "-045"), minutes, seconds.
void formatGridLabel(long long seconds, char (&out)[16]) {
    const long long a = std::llabs(seconds);
    const int degrees = static_cast<int>(a / 3600);
    const int minutes = static_cast<int>(a / 60 % 60);
    const int secs = static_cast<int>(a % 60);
    if (seconds < 0)
        std::snprintf(out, sizeof out, "-%03d:%02d:%02d", degrees % 1000, minutes, secs);
    else
        std::snprintf(out, sizeof out, "%4d:%02d:%02d", degrees % 10000, minutes, secs);
}

// A LimitText in whole seconds, with the units digit of its seconds dropped (towards zero). As
// the angle reader does, a minus in any of the first three columns is the sign (" -45", "  -5").
long long gridStartSeconds(std::string_view limit) {
    auto number = [&](int first, int last) {
        long long v = 0;
        for (int c = first; c <= last; ++c) {
            char ch = c <= static_cast<int>(limit.size()) ? limit[c - 1] : ' ';
            if (ch >= '0' && ch <= '9') v = v * 10 + (ch - '0');
        }
        return v;
    };
    const long long degrees = number(2, 4);
    const long long minutes = number(6, 7);
    const long long tens = number(9, 9);
    const long long value = degrees * 3600 + minutes * 60 + tens * 10;
    const bool negative = limit.substr(0, 3).find('-') != std::string_view::npos;
    return negative ? -value : value;
}

// Draws every level that holds for a line at `seconds`, from (x1, y1) to (x2, y2).
void drawGridLine(DrawContext& dc, const GridChoice& choice, float span, long long seconds, int x1,
                  int y1, int x2, int y2) {
    Canvas& c = dc.canvas;
    const long long a = std::llabs(seconds);
    char label[16] = {};
    bool formatted = false;
    for (int level = 0; level < 5; ++level) {
        const GridLevel& g = GRID_LEVELS[level];
        if (!choice.show[level] || a % g.secondsModulo != 0 || !(span < g.spanBelow)) continue;
        c.setDrawColour(g.colour);
        c.setLineStyle(g.style);
        c.moveTo(x1, y1);
        c.lineTo(x2, y2);
        if (choice.label[level]) {
            if (!formatted) {
                formatGridLabel(seconds, label);
                formatted = true;
            }
            c.moveTo(x1, y1);
            c.drawText(label);
        }
    }
}

// Formats an angle and parses it back, so that it keeps the resolution of an angle text.
double roundThroughAngleText(UnreadableInRedraw& unreadable, double radians) {
    return countedAngle(unreadable, readAngleOfText(formatAngleText(radians)));
}

}  // namespace

bool showsGrid(const MapOptions& o) {
    return o.showDegreeGrid || o.showTenMinuteGrid || o.showMinuteGrid || o.showTenSecondGrid;
}

void alignEdgesWithGrid(MapTransform& t, RedrawFrame& frame, UnreadableInRedraw& unreadable) {
    t.southLat = roundThroughAngleText(unreadable, t.southLat);
    frame.northLat = roundThroughAngleText(unreadable, frame.northLat);
}

void drawGrid(DrawContext& dc) {
    const Program& p = dc.p;
    const MapOptions& o = p.mapOptions;
    if (!showsGrid(o)) return;
    const MapTransform& t = p.transform;
    const long long step = o.showSecondGrid ? 1 : 10;
    const float span = static_cast<float>(std::fabs(t.viewMaxY / t.scaleY));
    const GridChoice choice = gridChoice(o);

    const long long southStart = gridStartSeconds(p.limits.south.view());
    for (long long k = 1;; ++k) {
        const long long seconds = southStart + k * step;
        const double lat = secondsToRadians(seconds);
        if (lat > dc.frame.northLat) break;
        const int y = wholePixel(geoToPixel(t, lat, 0.0).y);
        drawGridLine(dc, choice, span, seconds, GRID_LINE_START, y, t.viewMaxX, y);
        if (y < 0) break;
    }

    dc.canvas.selectFont(GRID_LABEL_FONT);
    dc.canvas.setTextAngle(LONGITUDE_LABEL_ANGLE);
    const long long westStart = gridStartSeconds(p.limits.west.view());
    for (long long k = 1;; ++k) {
        const long long seconds = westStart + k * step;
        const double lon = secondsToRadians(seconds);
        if (lon > dc.frame.eastLon) break;
        const int x = wholePixel(geoToPixel(t, 0.0, lon).x);
        drawGridLine(dc, choice, span, seconds, x, GRID_LINE_START, x, t.viewMaxY);
        if (x > t.viewMaxX) break;
    }
}

void drawScaleBar(DrawContext& dc) {
    const MapTransform& t = dc.p.transform;
    const int metres = dc.p.mapOptions.scaleBarMetres;
    const float dLat = static_cast<float>(metres / EARTH_RADIUS_METRES * NORTH_OFFSET_FACTOR);
    const double dLon = metres / (EARTH_RADIUS_METRES * std::cos(t.southLat)) * EAST_OFFSET_FACTOR;
    const int xe = wholePixel(SCALE_BAR_CORNER + t.scaleY * dLon);
    const int ye = wholePixel(SCALE_BAR_CORNER + t.scaleX * dLat);
    Canvas& c = dc.canvas;
    c.setDrawColour(metres >= SCALE_BAR_LONG_FROM ? map_colour::SCALE_BAR_LONG
                                                  : map_colour::SCALE_BAR_SHORT);
    c.setLineStyle(map_style::SOLID);
    c.moveTo(xe, SCALE_BAR_CORNER);
    c.lineTo(SCALE_BAR_CORNER, SCALE_BAR_CORNER);
    c.lineTo(SCALE_BAR_CORNER, ye);
}

void drawOpenEndpoints(DrawContext& dc) {
    const Program& p = dc.p;
    const int count = std::min(p.endpoints.count, PickTables::ENDPOINT_SLOTS);
    for (int e = 1; e <= count; ++e) {
        dc.unreadable.reading(p.endpoints.entry(e).ownLine);
        const double lat = angleOfText(dc.unreadable, p.endpoints.entry(e).lat);
        const double lon = angleOfText(dc.unreadable, p.endpoints.entry(e).lon);
        const MapPoint m = dc.toPixel({lat, lon});
        dc.canvas.setDrawColour(map_colour::ENDPOINT);
        dc.canvas.drawRectangle(
            DRAW_FILLED, wholePixel(m.x - ENDPOINT_HALF_SIDE), wholePixel(m.y - ENDPOINT_HALF_SIDE),
            wholePixel(m.x + ENDPOINT_HALF_SIDE), wholePixel(m.y + ENDPOINT_HALF_SIDE));
        if (!dc.picks) continue;
        dc.picks->endpointX[e] = wholePixel(m.x);
        dc.picks->endpointY[e] = wholePixel(m.y);
        dc.picks->endpointDist2[e] = PICK_DIST2_DRAWN;
    }
}

}  // namespace quenda
