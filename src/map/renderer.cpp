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
    // Slots above the current line count keep their old values, so a search has to stop at that
    // count, as findNearestObjectLine does.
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
std::optional<WidenedLimits> widenLimits(Program& p, float margin, UnreadableInRedraw& unreadable) {
    MapTransform& t = p.transform;
    const double south = limitAngle(unreadable, p.limits.south.view());
    const double north = limitAngle(unreadable, p.limits.north.view());
    const double west = limitAngle(unreadable, p.limits.west.view());
    const double east = limitAngle(unreadable, p.limits.east.view());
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

// The frame of a transform whose scale is set; the grid's edges kept when the grid is shown.
RedrawFrame frameOf(Program& p, const WidenedLimits& w, bool overBitmap, UnreadableInRedraw& unreadable) {
    MapTransform& t = p.transform;
    RedrawFrame f;
    f.northLat = w.north;
    f.eastLon = w.east;
    f.overBitmap = overBitmap;
    f.clipMinX = -CLIP_SIZES_BEFORE * t.viewMaxX;
    f.clipMaxX = CLIP_SIZES_AFTER * t.viewMaxX;
    f.clipMinY = -CLIP_SIZES_BEFORE * t.viewMaxY;
    f.clipMaxY = CLIP_SIZES_AFTER * t.viewMaxY;
    if (showsGrid(p.mapOptions)) alignEdgesWithGrid(t, f, unreadable);
    return f;
}

// The set-up over a freshly shown background bitmap: the transform stretched to the view extent.
std::optional<RedrawFrame> setUpRedrawOverBitmap(Program& p, float margin, UnreadableInRedraw& unreadable) {
    std::optional<WidenedLimits> w = widenLimits(p, margin, unreadable);
    if (!w) return std::nullopt;
    MapTransform& t = p.transform;
    t.panX = 0.0;
    t.panY = 0.0;
    t.scaleX = static_cast<float>(t.viewMaxX / static_cast<double>(w->lonSpan));
    t.scaleY = static_cast<float>(t.viewMaxY / static_cast<double>(w->latSpan));
    if (!hasPositiveScale(t)) return std::nullopt;
    return frameOf(p, *w, true, unreadable);
}

void firstPass(DrawContext& dc) {
    const Program& p = dc.p;
    const bool trigPoints = p.mapOptions.showTrigPoints;
    const bool markers = p.mapOptions.anyMarkerShown();
    if (!trigPoints && !markers) return;
    for (int n = 1; n <= p.lines.lineCount; ++n) {
        std::string_view line = lineText(p, n);
        if (line[0] != ';') continue;
        dc.unreadable.reading(n);
        if (trigPoints && startsWith(line, TRIG_POINT_LEAD)) drawTrigPointLine(dc, n, line);
        if (markers && startsWith(line, MARKER_LEAD)) drawMarkerLine(dc, n, line);
    }
}

void secondPass(DrawContext& dc) {
    const Program& p = dc.p;
    for (int n = 1; n <= p.lines.lineCount; ++n) {
        std::string_view line = lineText(p, n);
        dc.unreadable.reading(n);
        if (startsWith(line, line_text::MACRO)) {
            drawObjectLine(dc, n, line);
            dc.area.roadPenHeld = false;
        } else {
            drawAreaLine(dc, n, line);
        }
    }
}

// Gives the program what the redraw could not read, once: inside a count the redraw's lines are
// that count from now on (the redraw counted on from a copy of it); outside any count each value is
// reported on its own, as a typed number is.
void reportUnreadable(Program& p, const UnreadableInRedraw& unreadable) {
    if (p.unreadableLines.depth > 0) {
        p.unreadableLines.lines = unreadable.lines;
        return;
    }
    for (int k = 0; k < unreadable.values; ++k) reportUnreadableNumber(p);
}

// A redraw of the map window from its set-up; its values are counted from the header line on.
void drawMapWindow(Program& p, float margin, bool overBitmap) {
    p.platform.activateWindow(MAP_WINDOW);
    // A damaged line's values are counted, not each shown in a box on every redraw. The limits come
    // from the header line.
    CountUnreadableLines counting(p);
    noteReadingLine(p, header_lines::HEADER);
    UnreadableInRedraw unreadable{p.unreadableLines.lines};
    const std::optional<RedrawFrame> frame = overBitmap ? setUpRedrawOverBitmap(p, margin, unreadable)
                                                        : setUpMapRedraw(p, margin, unreadable);
    if (frame) drawRailwayLines(p, *frame, p.platform.canvas(), &p.picks, unreadable);
    reportUnreadable(p, unreadable);
}

}  // namespace

std::optional<RedrawFrame> setUpMapRedraw(Program& p, float margin, UnreadableInRedraw& unreadable) {
    std::optional<WidenedLimits> w = widenLimits(p, margin, unreadable);
    if (!w) return std::nullopt;
    MapTransform& t = p.transform;
    // A zoom that a file left blank or zero counts as 1, so the scale never collapses.
    if (!(t.zoom > 0.0) || !std::isfinite(t.zoom)) t.zoom = 1.0;
    const double fit = std::min(t.viewMaxX / static_cast<double>(w->lonSpan),
                                t.viewMaxY / static_cast<double>(w->latSpan));
    const float scale = static_cast<float>(fit * t.zoom);
    t.scaleX = scale;
    t.scaleY = scale;
    // A window without pixels (or limits the wrong way round) has nothing to show.
    if (!hasPositiveScale(t)) return std::nullopt;
    return frameOf(p, *w, false, unreadable);
}

void drawRailwayLines(const Program& p, const RedrawFrame& frame, Canvas& canvas, PickTables* picks,
                      UnreadableInRedraw& unreadable) {
    DrawContext dc(p, canvas, picks, unreadable);
    dc.frame = frame;
    drawGrid(dc);
    if (!frame.overBitmap) {
        if (p.mapOptions.scaleBarMetres > 0) drawScaleBar(dc);
        drawOpenEndpoints(dc);
    }
    firstPass(dc);
    secondPass(dc);
}

MapPoint DrawContext::toPixel(GeoPoint g) const { return geoToPixel(p.transform, g.lat, g.lon); }

void DrawContext::storePick(int line, double x, double y) {
    if (!picks || line < 1 || line > PickTables::LINE_SLOTS) return;
    picks->objectX[line] = x;
    picks->objectY[line] = y;
    picks->objectPlaced[line] = 1;
}

void refreshMap(Program& p) {
    Canvas& canvas = p.platform.canvas();
    canvas.clearWindow(0);
    // Returning after the clear leaves an empty window, with menu states, view extent and pick
    // tables as they were.
    if (p.lines.lineCount < MIN_LINES_FOR_MAP) return;
    const int state = p.endpoints.count != 0 ? MENU_ENABLED : MENU_GREY;
    p.platform.setMenuItemState(MAP_MENU_RAILWAY, MAP_MENU_ITEM_ATTACH, state);
    p.platform.setMenuItemState(MAP_MENU_RAILWAY, MAP_MENU_ITEM_ALTITUDE_SEP, state);
    // The scale is fitted to the view extent, which a redraw over a bitmap may have left at
    // another size.
    p.transform.viewMaxX = p.transform.windowMaxX;
    p.transform.viewMaxY = p.transform.windowMaxY;
    // drawGrid turns the text for its longitude labels but sets no angle for the latitude labels
    // it draws before them, so those rely on this reset.
    canvas.setTextAngle(0);
    resetPickTables(p);
    drawRailway(p, REDRAW_MARGIN);
}

void drawRailway(Program& p, float margin) { drawMapWindow(p, margin, false); }

void drawRailwayPicture(Program& p, Canvas& canvas, int width, int height) {
    if (p.lines.lineCount < MIN_LINES_FOR_MAP || width < 1 || height < 1) return;
    // The whole scenery area at scale 1 in the picture; the map's own view stays as it was.
    const MapTransform mapView = p.transform;
    p.transform.viewMaxX = width - 1;
    p.transform.viewMaxY = height - 1;
    p.transform.panX = 0.0;
    p.transform.panY = 0.0;
    p.transform.zoom = 1.0;
    UnreadableInRedraw unreadable{p.unreadableLines.lines};
    const std::optional<RedrawFrame> frame = setUpMapRedraw(p, REDRAW_MARGIN, unreadable);
    if (frame) drawRailwayLines(p, *frame, canvas, nullptr, unreadable);
    reportUnreadable(p, unreadable);
    p.transform = mapView;
}

void drawRailwayOverBitmap(Program& p, float margin) { drawMapWindow(p, margin, true); }

}  // namespace quenda
