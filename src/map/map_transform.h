#pragma once
// The geo-reference of the map window and the screen positions of everything the last redraw drew.
// Nothing else survives from one redraw to the next: every command that changes the railway or the
// view ends with refreshMap, and the mouse tools turn pixels back into angles with the same rules.

#include <optional>
#include <vector>

#include "document/rail_line_buffer.h"
#include "platform/canvas.h"
#include "track/endpoint_table_state.h"

namespace quenda {

inline constexpr int MIN_LINES_FOR_MAP = 7;            // fewer lines only clear the window
inline constexpr float REDRAW_MARGIN = 0.0001f;        // radians added around the scenery area
inline constexpr int MAP_MENU_RAILWAY = 3;             // "&Railway/Mesh"
inline constexpr int MAP_MENU_ITEM_ATTACH = 2;         // "&Attach a rail"
inline constexpr int MAP_MENU_ITEM_ALTITUDE_SEP = 12;  // the separator before "Altitude value"
inline constexpr double PICK_DIST2_UNSET = 99999.0;    // a line's distance mark after the reset
inline constexpr double PICK_DIST2_DRAWN = 9999.0;     // an endpoint, trig point or marker drawn
// Earth radius and its quarter-metre form, and the two corrections of the ground-offset rule.
inline constexpr double EARTH_RADIUS_METRES = 6370000.0;
inline constexpr double QUARTER_METRES_PER_RADIAN = 25480000.0;   // 4 x the radius
inline constexpr double NORTH_OFFSET_FACTOR = 1.0008;
inline constexpr double EAST_OFFSET_FACTOR = 0.9991;

struct MapTransform {
    double southLat = 0.0;  // radians, bottom edge of the drawing area (limit minus margin)
    double westLon = 0.0;   // radians, left edge
    double panX = 0.0;      // pixels; saved in the ";Velto Window=" line
    double panY = 0.0;
    double scaleX = 0.0;  // pixels per radian; 0 until the first redraw
    double scaleY = 0.0;
    int viewMaxX = 0;  // largest pixel column and row of the drawing area
    int viewMaxY = 0;
    double zoom = 1.0;   // saved in the ";Velto Window=" line
    int windowMaxX = 0;  // the map window's own extent, set at start-up
    int windowMaxY = 0;
};

struct GeoPoint {
    double lat = 0.0;  // radians
    double lon = 0.0;
};

struct MapPoint {
    double x = 0.0;  // pixels, unrounded
    double y = 0.0;
};

// Geographic to pixel (north up, pixel y grows downwards).
inline MapPoint geoToPixel(const MapTransform& t, double lat, double lon) {
    return {(lon - t.westLon) * t.scaleX - t.panX,
            t.viewMaxY - (lat - t.southLat) * t.scaleY + t.panY};
}
// Pixel to geographic; nothing while a scale is not positive (no redraw yet, or a window without
// pixels), so no caller divides by zero.
std::optional<GeoPoint> pixelToGeo(const MapTransform& t, double x, double y);
bool hasPositiveScale(const MapTransform& t);

// A position handed to a drawing operation: the fraction dropped towards zero. Values beyond the
// int range are held at its ends (the canvas clips; nothing wraps).
int wholePixel(double v);

// Ground offsets to angles from a reference point, in metres or quarter metres (east, north).
GeoPoint offsetByMetres(GeoPoint ref, double east, double north);
GeoPoint offsetByQuarterMetres(GeoPoint ref, double east, double north);

// Screen positions of the last redraw, indexed 1-based like the endpoint table and the line buffer
// (slot 0 unused).
struct PickTables {
    static constexpr int ENDPOINT_SLOTS = MAX_ENDPOINTS;
    static constexpr int LINE_SLOTS = MAX_LINES;

    PickTables();

    std::vector<int> endpointX;
    std::vector<int> endpointY;
    std::vector<double> endpointDist2;
    std::vector<double> objectX;
    std::vector<double> objectY;
    std::vector<double> objectDist2;
    // True for a line the last redraw gave a position; a line left at (0,0) because nothing was
    // drawn for it is no pick candidate.
    std::vector<unsigned char> objectPlaced;

    bool isPlaced(int line) const {
        return line >= 1 && line <= LINE_SLOTS && objectPlaced[line] != 0;
    }
};

}  // namespace quenda
