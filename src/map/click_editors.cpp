#include "map/click_editors.h"

#include <array>
#include <optional>
#include <vector>

#include "app/program.h"
#include "map/markers.h"
#include "map/picking.h"
#include "terrain/trig_points.h"
#include "track/placed_objects.h"

namespace quenda {

namespace {

namespace lead = click_lead;
namespace cols = click_columns;

// The edits of the point rows of dialogs 308 and 317, in row order.
constexpr std::array<int, MAX_SHOWN_POINT_ROWS> POINT_ROW_EDITS = {
    1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1003, 1027, 1028, 1029, 1056, 1057};
// The x and y edits of points 3 to 14 of a polyline road (dialog 323), in line order.
constexpr std::array<std::pair<int, int>, MAX_EXTRA_ROAD_POINTS> EXTRA_ROAD_POINT_EDITS = {{
    {1027, 1028}, {1029, 1056}, {1057, 1042}, {1058, 1023}, {1059, 1043}, {1021, 1022},
    {1024, 1025}, {1030, 1031}, {1032, 1060}, {1061, 1044}, {1062, 1026}, {1063, 1045}}};
// The edits of dialog 344, one line each.
constexpr std::array<int, MAX_OBJECT_TEXT_LINES> OBJECT_TEXT_EDITS = {
    1002, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1003,
    1027, 1028, 1029, 1056, 1057, 1042, 1058, 1023, 1059};

namespace road_control {
constexpr int REF_LAT = 1002;
constexpr int REF_LON = 1013;
constexpr int COLOUR = 1014;
constexpr int WIDTH = 1015;
constexpr int FIRST_X = 1016;
constexpr int FIRST_Y = 1017;
constexpr int SECOND_X = 1018;
constexpr int SECOND_Y = 1019;
constexpr int TEXTURE = 1020;
}  // namespace road_control

constexpr int VALUE_EDIT = 1002;    // elevation, polygon colour or texture
constexpr int LAYER_EDIT = 1042;

// One dialog edit bound to the columns of one line.
struct LineField {
    int control;
    int line;
    Field columns;
    // A road offset: a shorter text ends where the field ends, so that it never runs into the
    // field before it, and the column after it is written blank as well.
    bool offset = false;
};
using LineFields = std::vector<LineField>;

bool begins(const Program& p, long long n, std::string_view text) {
    return p.lines.holds(n) && p.lines.line(static_cast<int>(n)).startsWith(text);
}

void showFields(Program& p, Dialog& dialog, const LineFields& fields) {
    for (const LineField& f : fields)
        if (p.lines.holds(f.line)) setControlText(dialog, f.control, p.lines.line(f.line).columns(f.columns));
}

void writeFields(Program& p, const Dialog& dialog, const LineFields& fields) {
    for (const LineField& f : fields) {
        if (!p.lines.holds(f.line)) continue;
        SourceLine& line = p.lines.line(f.line);
        std::string text = getControlText(dialog, f.control);
        if (!f.offset) {
            line.put(f.columns, text);
            continue;
        }
        const std::size_t width = static_cast<std::size_t>(f.columns.width());
        if (text.size() < width) text.insert(0, width - text.size(), ' ');
        line.put(f.columns, text);
        if (f.columns.last < LINE_WIDTH) line.column(f.columns.last + 1) = ' ';
    }
}

// Shows the dialog with its fields; gives the closing button.
int runFieldDialog(Program& p, Dialog& dialog, const LineFields& fields) {
    showFields(p, dialog, fields);
    return p.platform.runDialog(dialog);
}

// ---- roads ----

struct RoadLines {
    int ref;       // the RefPoint line
    int surface;   // the SurfaceColor line
    int move;      // the RoadMoveTo line
    int lineTo;    // the first RoadLineTo line
};

LineFields roadFields(const RoadLines& r, Field moveX) {
    return {
        {road_control::REF_LAT, r.ref, cols::refLatitude},
        {road_control::REF_LON, r.ref, cols::refLongitude},
        {road_control::COLOUR, r.surface, cols::surfaceColour},
        {road_control::WIDTH, r.move, cols::roadWidth},
        {road_control::FIRST_X, r.move, moveX, true},
        {road_control::FIRST_Y, r.move, cols::moveY, true},
        {road_control::SECOND_X, r.lineTo, cols::lineX, true},
        {road_control::SECOND_Y, r.lineTo, cols::lineY, true},
    };
}

void commentOut(Program& p, int n) { p.lines.line(n).column(1) = ';'; }

// Line n is the texture line of a road block: RefPoint three lines above, SurfaceColor two below,
// RoadMoveTo four below and the RoadLineTo lines after it.
void editRoadProperties(Program& p, int n) {
    const RoadLines r{n - 3, n + 2, n + 4, n + 5};
    if (!p.lines.holds(r.ref)) return;
    const bool straight = begins(p, n - 4, lead::STRAIGHT_ROAD_LABEL);
    LineFields fields = roadFields(r, straight ? cols::straightMoveX : cols::polylineMoveX);
    fields.push_back({road_control::TEXTURE, n, cols::textureName});
    if (!straight) {
        // Points 3 to 14: the RoadLineTo lines that follow the first one without a gap.
        for (int k = 0; k < MAX_EXTRA_ROAD_POINTS; ++k) {
            const int line = r.lineTo + 1 + k;
            if (!begins(p, line, lead::ROAD_LINE)) break;
            fields.push_back({EXTRA_ROAD_POINT_EDITS[k].first, line, cols::lineX, true});
            fields.push_back({EXTRA_ROAD_POINT_EDITS[k].second, line, cols::lineY, true});
        }
    }
    Dialog dialog = p.platform.loadDialog(straight ? DIALOG_ROAD : DIALOG_POLYLINE_ROAD);
    const int button = runFieldDialog(p, dialog, fields);
    if (button == BUTTON_OK) {
        writeFields(p, dialog, fields);
    } else if (button == BUTTON_REMOVE_ROAD) {
        for (int line = r.move; begins(p, line, lead::ROAD); ++line) commentOut(p, line);
    }
}

// Line n is the SurfaceColor line of a compact road: RefPoint directly above, RoadMoveTo and
// RoadLineTo directly below.
void editCompactRoad(Program& p, int n) {
    const RoadLines r{n - 1, n, n + 1, n + 2};
    if (!p.lines.holds(r.ref)) return;
    const LineFields fields = roadFields(r, cols::straightMoveX);
    Dialog dialog = p.platform.loadDialog(DIALOG_ROAD);
    const int button = runFieldDialog(p, dialog, fields);
    if (button == BUTTON_OK) {
        writeFields(p, dialog, fields);
    } else if (button == BUTTON_REMOVE_ROAD) {
        commentOut(p, r.move);
        commentOut(p, r.lineTo);
    }
}

// ---- elevation areas ----

// The Elevation line of the block whose End16 line is n: nothing when an Area16N line comes first.
std::optional<int> findElevationLine(const Program& p, int n) {
    for (int e = n - 1; e >= FIRST_ELEVATION_SEARCH_LINE && e >= 1; --e) {
        if (begins(p, e, lead::ELEVATION_START)) return std::nullopt;
        if (begins(p, e, lead::ELEVATION)) return e;
    }
    return std::nullopt;
}

void editElevation(Program& p, int n) {
    const std::optional<int> e = findElevationLine(p, n);
    if (!e) return;
    const LineFields fields = {{VALUE_EDIT, *e, cols::elevation}};
    Dialog dialog = p.platform.loadDialog(DIALOG_ELEVATION);
    const int button = runFieldDialog(p, dialog, fields);
    if (button == BUTTON_CANCEL || button == DIALOG_NOT_SHOWN) return;
    writeFields(p, dialog, fields);
}

// The point rows first..last (at most MAX_SHOWN_POINT_ROWS of them) bound to the row edits.
void addPointRows(LineFields& fields, int first, int last, Field columns) {
    for (int k = 0; k < MAX_SHOWN_POINT_ROWS && first + k <= last; ++k)
        fields.push_back({POINT_ROW_EDITS[static_cast<std::size_t>(k)], first + k, columns});
}

void editElevationArea(Program& p, int n) {
    const std::optional<int> e = findElevationLine(p, n);
    if (!e) return;
    LineFields fields = {{VALUE_EDIT, *e, cols::elevation}};
    addPointRows(fields, *e + 1, n - 2, cols::elevationPoint);
    Dialog dialog = p.platform.loadDialog(DIALOG_ELEVATION_AREA);
    if (runFieldDialog(p, dialog, fields) == BUTTON_OK) writeFields(p, dialog, fields);
}

// ---- ground polygons ----

// The Points line of the polygon whose surface line is n; the search stays inside the block (it
// ends at the EndA line of a block above).
std::optional<int> findPointsLine(const Program& p, int n) {
    for (int k = n - 2; k >= 1; --k) {
        if (begins(p, k, lead::POINTS)) return k;
        if (begins(p, k, lead::BLOCK_END)) return std::nullopt;
    }
    return std::nullopt;
}

void editGroundPolygon(Program& p, int n, bool withPoints) {
    const std::optional<int> points = findPointsLine(p, n);
    if (!points || !p.lines.holds(*points - 4)) return;
    const Field surface = begins(p, n, lead::SURFACE_COLOUR) ? cols::polygonColour : cols::textureName;
    LineFields fields = {{VALUE_EDIT, n, surface}, {LAYER_EDIT, *points - 4, cols::polygonLayer}};
    if (withPoints) addPointRows(fields, *points + 1, n - 2, cols::polygonRow);
    Dialog dialog = p.platform.loadDialog(withPoints ? DIALOG_GROUND_POLYGON_POINTS : DIALOG_GROUND_POLYGON);
    if (runFieldDialog(p, dialog, fields) == BUTTON_OK) writeFields(p, dialog, fields);
}

bool isGroundPolygonSurface(const Program& p, int n) {
    return (begins(p, n, lead::SURFACE_COLOUR) || begins(p, n, lead::TEXTURE)) && begins(p, n - 1, lead::LIST_END);
}

// ---- moving with the mouse ----

// Waits for the release of the right button; every move while it is held (with or without shift
// or control) shows the pointer's position and goes to `whileHeld`. The release, or nothing when
// the railway was replaced during the wait. A move that finds the right button up ends the drag
// there too: its release came before the wait began.
template <typename WhileHeld>
std::optional<MouseEvent> followRightDrag(Program& p, const MouseToolGuard& tool, WhileHeld whileHeld) {
    MouseEvent e = p.platform.waitForMouseEvent(DRAG_WAIT_EVENTS);
    while (isPointerMove(e) && (e.keyState & KEY_STATE_RIGHT)) {
        if (tool.railwayReplaced()) return std::nullopt;
        showPointerInStatusBar(p, e);
        whileHeld(e);
        e = p.platform.waitForMouseEvent(DRAG_WAIT_EVENTS);
    }
    if (tool.railwayReplaced()) return std::nullopt;
    return e;
}

void putPosition(SourceLine& line, Field latitude, Field longitude, const GeoPoint& at) {
    line.put(latitude, formatAngleText(at.lat).view());
    line.put(longitude, formatAngleText(at.lon).view());
}

// The reference-point line of the area whose texture line is n, 0 when there is none.
int findReferencePointLine(const Program& p, int n) {
    if (begins(p, n - 3, lead::REF_POINT)) return n - 3;
    if (begins(p, n - 5, lead::REF_POINT)) return n - 5;
    for (int r = n - 1; r >= FIRST_REF_POINT_SEARCH_LINE; --r)
        if (begins(p, r, lead::REF_POINT)) return r;
    return 0;
}

// ---- tab-indented objects ----

// The object block of dialog 344: the lines shown and its EndA line (0 when the railway ends first).
struct ObjectTextBlock {
    std::vector<int> shown;
    int end = 0;
};

ObjectTextBlock findObjectTextBlock(const Program& p, int n) {
    ObjectTextBlock block;
    const int first = p.lines.holds(n - 1) ? n - 1 : n;
    for (int line = first; line <= p.lines.lineCount; ++line) {
        const bool isEnd = line > n && begins(p, line, lead::BLOCK_END);
        if (block.shown.size() < OBJECT_TEXT_EDITS.size()) block.shown.push_back(line);
        if (isEnd) {
            block.end = line;
            break;
        }
    }
    return block;
}

// An edit cannot take a typed tab, so a line that began with one keeps it.
std::string keepLeadingTab(const SourceLine& old, std::string text) {
    if (old.column(1) == line_text::TAB && (text.empty() || text.front() != line_text::TAB))
        text.insert(text.begin(), line_text::TAB);
    return text;
}

}  // namespace

void editObjectPropertiesAtLine(Program& p, int n) {
    if (!p.lines.holds(n)) return;
    if (begins(p, n, lead::MACRO)) {
        editPlacedObject(p, n);
    } else if (begins(p, n, lead::MARKER)) {
        editMarker(p, n);
    } else if (begins(p, n, lead::TRIG_POINT)) {
        editTrigPoint(p, n);
    } else if (begins(p, n, lead::TEXTURE) && begins(p, n + 4, lead::ROAD_MOVE)) {
        if (begins(p, n + 5, lead::ROAD_LINE)) editRoadProperties(p, n);
    } else if (begins(p, n, lead::ELEVATION_END)) {
        editElevation(p, n);
    } else if (isGroundPolygonSurface(p, n)) {
        editGroundPolygon(p, n, false);
    }
}

void editObjectAtLine(Program& p, int n) {
    if (!p.lines.holds(n)) return;
    if (begins(p, n, lead::MACRO)) {
        browsePlacedObjects(p, n);
    } else if (p.lines.line(n).column(1) == line_text::TAB) {
        editObjectText(p, n);
    } else if (begins(p, n, lead::MARKER) || begins(p, n, lead::TRIG_POINT)) {
        moveMarkerLineWithMouse(p, n);
    } else if (begins(p, n, lead::SURFACE_COLOUR) && begins(p, n + 1, lead::ROAD_MOVE)) {
        if (begins(p, n + 2, lead::ROAD_LINE)) editCompactRoad(p, n);
    } else if (begins(p, n, lead::ELEVATION_END)) {
        editElevationArea(p, n);
    } else if (isGroundPolygonSurface(p, n)) {
        editGroundPolygon(p, n, true);
    }
}

void editSelectedObjectAtLine(Program& p, int n) {
    if (!p.lines.holds(n)) return;
    if (begins(p, n, lead::MARKER) || begins(p, n, lead::TRIG_POINT)) {
        editObjectPropertiesAtLine(p, n);
    } else {
        editObjectAtLine(p, n);
    }
}

void moveObjectAtLine(Program& p, int n) {
    if (!p.lines.holds(n)) return;
    if (begins(p, n, lead::MARKER) || begins(p, n, lead::TRIG_POINT)) {
        moveMarkerLineWithMouse(p, n);
    } else if (begins(p, n, lead::TEXTURE)) {
        dragAreaReferencePoint(p, n);
    }
}

void moveMarkerLineWithMouse(Program& p, int n) {
    if (!p.lines.holds(n)) return;
    MouseToolGuard tool(p);
    // The mark is not drawn while it moves.
    const std::optional<MouseEvent> release = followRightDrag(p, tool, [](const MouseEvent&) {});
    if (!release) return;
    if (std::optional<GeoPoint> at = pixelToGeo(p.transform, release->x, release->y))
        putPosition(p.lines.line(n), cols::markLatitude, cols::markLongitude, *at);
}

void dragAreaReferencePoint(Program& p, int n) {
    const int r = findReferencePointLine(p, n);
    if (r == 0) return;
    MouseToolGuard tool(p);
    auto placeRefPoint = [&p, r](const MouseEvent& e) {
        if (std::optional<GeoPoint> at = pixelToGeo(p.transform, e.x, e.y)) {
            putPosition(p.lines.line(r), cols::refLatitude, cols::refLongitude, *at);
            return true;
        }
        return false;
    };
    // The area follows the pointer: its points are offsets from the reference point.
    const std::optional<MouseEvent> release = followRightDrag(p, tool, [&](const MouseEvent& e) {
        if (placeRefPoint(e)) refreshMap(p);
    });
    if (release) placeRefPoint(*release);
}

void editObjectText(Program& p, int n) {
    if (!p.lines.holds(n)) return;
    const ObjectTextBlock block = findObjectTextBlock(p, n);
    Dialog dialog = p.platform.loadDialog(DIALOG_OBJECT_TEXT);
    for (std::size_t k = 0; k < block.shown.size(); ++k)
        setControlText(dialog, OBJECT_TEXT_EDITS[k], p.lines.line(block.shown[k]).view());
    // Without its EndA line the block's extent is unknown: nothing is deleted.
    if (block.end == 0) setControlFlag(dialog, BUTTON_DELETE_OBJECT, false, PART_ENABLED);

    const int button = p.platform.runDialog(dialog);
    if (button == BUTTON_OK) {
        for (std::size_t k = 0; k < block.shown.size(); ++k) {
            SourceLine& line = p.lines.line(block.shown[k]);
            line.assign(keepLeadingTab(line, getControlText(dialog, OBJECT_TEXT_EDITS[k])));
        }
    } else if (button == BUTTON_DELETE_OBJECT && block.end != 0) {
        // From the bottom up, so that every reference is renumbered once.
        for (int line = block.end; line >= block.shown.front(); --line) deleteLine(p, line);
    }
}

}  // namespace quenda
