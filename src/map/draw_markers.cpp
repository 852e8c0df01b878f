// The first pass: elevation points and markers, drawn over the grid and under every object.

#include "app/program.h"
#include "map/renderer.h"
#include "terrain/height_colour.h"

namespace quenda {

namespace {

constexpr int MARKER_HIGHEST_READ = 9;  // an inactive marker carries its colour plus 10

constexpr std::uint32_t MARKER_COLOURS_BGR[MARKER_COLOURS + 1] = {0,
                                                                  map_colour::WHITE,
                                                                  map_colour::RED,
                                                                  map_colour::GREEN,
                                                                  map_colour::BLUE,
                                                                  map_colour::PURPLE,
                                                                  map_colour::YELLOW,
                                                                  map_colour::LIGHT_BLUE};

bool inView(const MapTransform& t, int x, int y) {
    return x >= 0 && x <= t.viewMaxX && y >= 0 && y <= t.viewMaxY;
}

// Markers and elevation points carry their position in the same columns.
MapPoint pointOfLine(DrawContext& dc, std::string_view line) {
    const double lat = angleAt(dc.unreadable, line, trig_point_columns::latitude.first);
    const double lon = angleAt(dc.unreadable, line, trig_point_columns::longitude.first);
    return dc.toPixel({lat, lon});
}

void markDrawn(DrawContext& dc, int n, MapPoint m) {
    dc.storePick(n, m.x, m.y);
    if (dc.picks && n >= 1 && n <= PickTables::LINE_SLOTS) dc.picks->objectDist2[n] = PICK_DIST2_DRAWN;
}

}  // namespace

void drawTrigPointLine(DrawContext& dc, int n, std::string_view line) {
    const MapPoint m = pointOfLine(dc, line);
    // An unreadable height counts as sea level rather than taking the height of another point.
    const float height =
        realAt(line, trig_point_columns::heightRead.first, trig_point_columns::heightRead.last)
            .value_or(0.0f);
    markDrawn(dc, n, m);
    Canvas& c = dc.canvas;
    c.setLineStyle(map_style::SOLID);
    setHeightColour(c, height);
    const int x = wholePixel(m.x);
    const int y = wholePixel(m.y);
    if (!inView(dc.p.transform, x, y)) return;
    // A triangle whose base runs 4 pixels right of the point, its apex 2 right and 4 up.
    c.moveTo(x, y);
    c.lineTo(wholePixel(m.x + 2), wholePixel(m.y - 4));
    c.lineTo(wholePixel(m.x + 4), y);
    c.lineTo(x, y);
}

void drawMarkerLine(DrawContext& dc, int n, std::string_view line) {
    const Field colourField = marker_columns::colourRead;
    const std::optional<long long> colour =
        readInt(columns(line, colourField.first, colourField.last), colourField.width());
    if (!colour || *colour > MARKER_HIGHEST_READ) return;
    const MapOptions& o = dc.p.mapOptions;
    const bool ownColour = *colour >= 1 && *colour <= MARKER_COLOURS;
    if (!o.showAllMarkers && !(ownColour && o.showMarkerColour[*colour])) return;
    const MapPoint m = pointOfLine(dc, line);
    markDrawn(dc, n, m);
    Canvas& c = dc.canvas;
    c.setLineStyle(map_style::SOLID);
    // Colours 8 and 9 have no colour of their own and take the one last set.
    if (ownColour) c.setDrawColour(MARKER_COLOURS_BGR[*colour]);
    const int x = wholePixel(m.x);
    const int y = wholePixel(m.y);
    if (!inView(dc.p.transform, x, y)) return;
    // A needle 11 pixels high with its head at the top, to the right.
    c.moveTo(x, y);
    c.lineTo(x, y - 11);
    c.drawEllipse(DRAW_FILLED, x, y - 11, x + 9, y - 5);
}

}  // namespace quenda
