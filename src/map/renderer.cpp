#include <algorithm>
#include <cmath>

#include "app/program.h"
#include "map/map_redraw.h"
#include "map/renderer.h"
#include "document/scenery_header.h"
#include "help/message_dialogs.h"

namespace quenda {

namespace {

// The clipping window: the drawing area and four of its sizes beyond each side, so x runs from
// -4 to 5 times the largest column.
constexpr int CLIP_SIZES_BEFORE = 4;
constexpr int CLIP_SIZES_AFTER = 5;
// The first pass compares 13 columns: the keyword without the blank after it.
constexpr std::string_view TRIG_POINT_LEAD = directive_text::TRIG_POINT.substr(0, 13);
constexpr std::string_view MARKER_LEAD = directive_text::MARKER.substr(0, 13);

void resetPickTables(Program& p) {
    PickTables& t = p.picks;
    const int last = std::min(p.lines.lineCount, PickTables::LINE_SLOTS);
    for (int n = 1; n <= last; ++n) {
        t.objectX[n] = 0.0;
        t.objectY[n] = 0.0;
        t.objectDist2[n] = PICK_DIST2_UNSET;
        t.objectPlaced[n] = 0;
    }
    std::fill(t.endpointX.begin(), t.endpointX.end(), 0);
    std::fill(t.endpointY.begin(), t.endpointY.end(), 0);
}

struct WidenedLimits {
    double north = 0.0;
    double east = 0.0;
    float lonSpan = 0.0f;
    float latSpan = 0.0f;
};

// Reads the scenery limits, stores the south-west corner widened by the margin and gives the
// rest; nothing when a span is zero.
std::optional<WidenedLimits> widenLimits(Program& p, float margin) {
    MapTransform& t = p.transform;
    const double south = limitAngle(p, p.limits.south.view());
    const double north = limitAngle(p, p.limits.north.view());
    const double west = limitAngle(p, p.limits.west.view());
    const double east = limitAngle(p, p.limits.east.view());
    t.southLat = south - margin;
    t.westLon = west - margin;
    WidenedLimits w;
    w.north = north + margin;
    w.east = east + margin;
    w.lonSpan = static_cast<float>(w.east - t.westLon);
    w.latSpan = static_cast<float>(w.north - t.southLat);
    if (w.lonSpan == 0.0f || w.latSpan == 0.0f) return std::nullopt;
    return w;
}

void setClipWindow(RedrawFrame& f, const MapTransform& t) {
    f.clipMinX = -CLIP_SIZES_BEFORE * t.viewMaxX;
    f.clipMaxX = CLIP_SIZES_AFTER * t.viewMaxX;
    f.clipMinY = -CLIP_SIZES_BEFORE * t.viewMaxY;
    f.clipMaxY = CLIP_SIZES_AFTER * t.viewMaxY;
}

void firstPass(DrawContext& dc) {
    Program& p = dc.p;
    const bool trigPoints = p.mapOptions.showTrigPoints;
    const bool markers = p.mapOptions.anyMarkerShown();
    if (!trigPoints && !markers) return;
    for (int n = 1; n <= p.lines.lineCount; ++n) {
        std::string_view line = lineText(p, n);
        if (line[0] != ';') continue;
        noteReadingLine(p, n);
        if (trigPoints && startsWith(line, TRIG_POINT_LEAD)) drawTrigPointLine(dc, n, line);
        if (markers && startsWith(line, MARKER_LEAD)) drawMarkerLine(dc, n, line);
    }
}

void secondPass(DrawContext& dc) {
    Program& p = dc.p;
    for (int n = 1; n <= p.lines.lineCount; ++n) {
        std::string_view line = lineText(p, n);
        noteReadingLine(p, n);
        if (startsWith(line, line_text::MACRO)) {
            drawObjectLine(dc, n, line);
            dc.area.roadPenHeld = false;
        } else {
            drawAreaLine(dc, n, line);
        }
    }
}

// The normal redraw onto a canvas; `storesPicks` false leaves the pick tables alone.
void drawRailwayOn(Program& p, Canvas& canvas, float margin, bool storesPicks) {
    std::optional<WidenedLimits> w = widenLimits(p, margin);
    if (!w) return;
    MapTransform& t = p.transform;
    // A zoom that a file left blank or zero counts as 1, so the scale never collapses.
    if (!(t.zoom > 0.0) || !std::isfinite(t.zoom)) t.zoom = 1.0;
    const double fit = std::min(t.viewMaxX / static_cast<double>(w->lonSpan),
                                t.viewMaxY / static_cast<double>(w->latSpan));
    const float scale = static_cast<float>(fit * t.zoom);
    t.scaleX = scale;
    t.scaleY = scale;
    // A window without pixels (or limits the wrong way round) has nothing to show.
    if (!hasPositiveScale(t)) return;

    DrawContext dc(p, canvas);
    dc.storesPicks = storesPicks;
    dc.frame.northLat = w->north;
    dc.frame.eastLon = w->east;
    setClipWindow(dc.frame, t);
    drawGrid(dc);
    if (p.mapOptions.scaleBarMetres > 0) drawScaleBar(dc);
    drawOpenEndpoints(dc);
    firstPass(dc);
    secondPass(dc);
}

}  // namespace

MapPoint DrawContext::toPixel(GeoPoint g) const { return geoToPixel(p.transform, g.lat, g.lon); }

void DrawContext::storePick(int line, double x, double y) {
    if (!storesPicks || line < 1 || line > PickTables::LINE_SLOTS) return;
    p.picks.objectX[line] = x;
    p.picks.objectY[line] = y;
    p.picks.objectPlaced[line] = 1;
}

void refreshMap(Program& p) {
    Canvas& canvas = p.platform.canvas();
    canvas.clearWindow(0);
    if (p.lines.lineCount < MIN_LINES_FOR_MAP) return;
    const int state = p.endpoints.count != 0 ? MENU_ENABLED : MENU_GREY;
    p.platform.setMenuItemState(MAP_MENU_RAILWAY, MAP_MENU_ITEM_ATTACH, state);
    p.platform.setMenuItemState(MAP_MENU_RAILWAY, MAP_MENU_ITEM_ALTITUDE_SEP, state);
    p.transform.viewMaxX = p.transform.windowMaxX;
    p.transform.viewMaxY = p.transform.windowMaxY;
    canvas.setTextAngle(0);
    resetPickTables(p);
    drawRailway(p, REDRAW_MARGIN);
}

void drawRailway(Program& p, float margin) {
    p.platform.activateWindow(MAP_WINDOW);
    // A damaged line's values are counted, not each shown in a box on every redraw. The limits come
    // from the header line.
    CountUnreadableLines counting(p);
    noteReadingLine(p, header_lines::HEADER);
    drawRailwayOn(p, p.platform.canvas(), margin, true);
}

void drawRailwayPicture(Program& p, Canvas& canvas, int width, int height) {
    if (p.lines.lineCount < MIN_LINES_FOR_MAP || width < 1 || height < 1) return;
    // The whole scenery area at scale 1 in the picture; the map's own view stays as it was.
    const MapTransform mapView = p.transform;
    p.transform.viewMaxX = width - 1;
    p.transform.viewMaxY = height - 1;
    p.transform.panX = 0.0;
    p.transform.panY = 0.0;
    p.transform.zoom = 1.0;
    drawRailwayOn(p, canvas, REDRAW_MARGIN, false);
    p.transform = mapView;
}

void drawRailwayOverBitmap(Program& p, float margin) {
    p.platform.activateWindow(MAP_WINDOW);
    CountUnreadableLines counting(p);
    noteReadingLine(p, header_lines::HEADER);
    std::optional<WidenedLimits> w = widenLimits(p, margin);
    if (!w) return;
    MapTransform& t = p.transform;
    t.panX = 0.0;
    t.panY = 0.0;
    t.scaleX = static_cast<float>(t.viewMaxX / static_cast<double>(w->lonSpan));
    t.scaleY = static_cast<float>(t.viewMaxY / static_cast<double>(w->latSpan));
    if (!hasPositiveScale(t)) return;

    DrawContext dc(p, p.platform.canvas());
    dc.frame.northLat = w->north;
    dc.frame.eastLon = w->east;
    dc.frame.overBitmap = true;
    setClipWindow(dc.frame, t);
    drawGrid(dc);
    firstPass(dc);
    secondPass(dc);
}

}  // namespace quenda
