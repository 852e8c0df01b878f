#include "map/click_editors.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "app/program.h"
#include "document/line_edits.h"
#include "help/message_dialogs.h"
#include "map/area_blocks.h"
#include "map/map_redraw.h"
#include "map/markers.h"
#include "map/mouse_tools.h"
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

// What a dialog edit holds, and so what can be written from it into its columns.
enum class FieldKind {
    Coordinate,      // an angle text: a typed coordinate is normalised
    Colour,          // two hexadecimal digits
    SurfaceColour,   // the colour and the shade of a polygon, "0e F0"
    Offset,          // a road point's whole quarter metres, right-aligned so that it never runs
                     // into the field before it, and the column after it written blank as well
    Whole,           // a whole number, right-aligned: a road's width
    Layer,           // the last two characters of a polygon's priority, which must still read
    Elevation,       // metres, F8.2
    Texture,         // a texture file name of at most the field's columns
    PolygonRow,      // a polygon point row: x, the surface height and y, each readable
    ElevationRow,    // an elevation point row: latitude and longitude, each readable
};

// One dialog edit bound to the columns of one line.
struct LineField {
    int control;
    int line;
    Field columns;
    FieldKind kind;
};
using LineFields = std::vector<LineField>;

bool begins(const Program& p, long long n, std::string_view text) {
    return p.lines.holds(n) && p.lines.line(static_cast<int>(n)).startsWith(text);
}

void showFields(const Program& p, Dialog& dialog, const LineFields& fields) {
    for (const LineField& f : fields)
        if (p.lines.holds(f.line)) setControlText(dialog, f.control, p.lines.line(f.line).columns(f.columns));
}

std::string withoutOuterBlanks(std::string_view text) {
    std::string t = trimRight(text);
    t.erase(0, std::min(t.find_first_not_of(' '), t.size()));
    return t;
}

// The polygon's layer is the end of its priority: the whole priority must still read.
inline constexpr Field LAYER_PRIORITY = area_columns::layerPriority;
// The fields of the rows as the renderer reads them.
inline constexpr Field POLYGON_ROW_FIELDS[] = {area_columns::polygonEast, area_columns::polygonHeight,
                                               area_columns::polygonNorth};
inline constexpr Field ELEVATION_ROW_ANGLES[] = {area_columns::elevationLat, area_columns::elevationLon};

enum class Refusal { Coordinate, Number, Texture };

// The text a field's edit puts into its columns; nothing when it cannot be written there.
std::optional<std::string> fieldText(const LineField& f, std::string_view typed) {
    const int width = f.columns.width();
    switch (f.kind) {
        case FieldKind::Coordinate: {
            std::optional<AngleText> angle = readTypedCoordinate(typed);
            if (!angle) return std::nullopt;
            return angle->str();
        }
        case FieldKind::Colour: {
            const std::string colour = withoutOuterBlanks(typed);
            if (!isColourCode(colour)) return std::nullopt;
            return colour;
        }
        case FieldKind::SurfaceColour: {
            // Colour and shade, one blank between them.
            const std::string text = withoutOuterBlanks(typed);
            if (text.size() != 5 || text[2] != ' ' || !isColourCode(text.substr(0, 2)) || !isColourCode(text.substr(3)))
                return std::nullopt;
            return text;
        }
        case FieldKind::Offset:
        case FieldKind::Whole:
        case FieldKind::Layer: {
            std::optional<long long> value = readTypedInt(typed, width);
            if (!value) return std::nullopt;
            return formatInt(*value, width);
        }
        case FieldKind::Elevation: {
            std::optional<float> value = readTypedElevation(typed);
            if (!value) return std::nullopt;
            return formatFixed(*value, width, 2);
        }
        case FieldKind::Texture:
        case FieldKind::PolygonRow:
        case FieldKind::ElevationRow:
            if (static_cast<int>(trimRight(typed).size()) > width) return std::nullopt;
            return std::string(typed.substr(0, std::min(typed.size(), static_cast<std::size_t>(width))));
    }
    return std::nullopt;
}

// A line that now holds the field's text reads as the field's kind needs.
bool readsBack(const LineField& f, const SourceLine& line) {
    switch (f.kind) {
        case FieldKind::Layer:
            return readIntField(line, LAYER_PRIORITY).has_value();
        case FieldKind::PolygonRow:
            for (Field row : POLYGON_ROW_FIELDS)
                if (!readIntField(line, row)) return false;
            return true;
        case FieldKind::ElevationRow:
            for (Field angle : ELEVATION_ROW_ANGLES) {
                AngleText text(line.columns(angle));
                if (!readAngleText(text)) return false;
            }
            return true;
        default:
            return true;
    }
}

Refusal refusalOf(FieldKind kind) {
    switch (kind) {
        case FieldKind::Coordinate:
        case FieldKind::ElevationRow: return Refusal::Coordinate;
        case FieldKind::Texture: return Refusal::Texture;
        default: return Refusal::Number;
    }
}

// Writes every edit's text into its columns, or nothing at all: the first text that cannot be
// written there is refused with its message and false comes back.
bool writeFields(Program& p, const Dialog& dialog, const LineFields& fields) {
    std::vector<std::pair<int, SourceLine>> changed;
    auto staged = [&](int n) -> SourceLine& {
        for (auto& [line, text] : changed)
            if (line == n) return text;
        changed.emplace_back(n, p.lines.line(n));
        return changed.back().second;
    };
    for (const LineField& f : fields) {
        if (!p.lines.holds(f.line)) continue;
        const std::string typed = getControlText(dialog, f.control);
        SourceLine& line = staged(f.line);
        std::optional<std::string> text = fieldText(f, typed);
        if (text) {
            line.put(f.columns, *text);
            if (f.kind == FieldKind::Offset && f.columns.last < LINE_WIDTH) line.column(f.columns.last + 1) = ' ';
        }
        if (!text || !readsBack(f, line)) {
            switch (refusalOf(f.kind)) {
                case Refusal::Coordinate: reportUnreadableCoordinate(p, typed); break;
                case Refusal::Texture: reportLongTextureName(p); break;
                default: reportUnreadableNumber(p); break;
            }
            return false;
        }
    }
    for (const auto& [n, text] : changed) p.lines.line(n) = text;
    return true;
}

// Shows the dialog with its fields until it is closed otherwise than by OK, or by OK with texts
// that can all be written (they are then written); gives the closing button.
int runFieldDialog(Program& p, Dialog& dialog, const LineFields& fields) {
    showFields(p, dialog, fields);
    for (;;) {
        const int button = p.platform.runDialog(dialog);
        if (button != BUTTON_OK || writeFields(p, dialog, fields)) return button;
    }
}

// ---- roads ----

struct RoadLines {
    int ref;       // the RefPoint line
    int surface;   // the SurfaceColor line
    int move;      // the RoadMoveTo line
    int lineTo;    // the first RoadLineTo line
};

LineFields roadFields(const RoadLines& r, Field moveX) {
    using K = FieldKind;
    return {
        {road_control::REF_LAT, r.ref, cols::refLatitude, K::Coordinate},
        {road_control::REF_LON, r.ref, cols::refLongitude, K::Coordinate},
        {road_control::COLOUR, r.surface, cols::surfaceColour, K::Colour},
        {road_control::WIDTH, r.move, cols::roadWidth, K::Whole},
        {road_control::FIRST_X, r.move, moveX, K::Offset},
        {road_control::FIRST_Y, r.move, cols::moveY, K::Offset},
        {road_control::SECOND_X, r.lineTo, cols::lineX, K::Offset},
        {road_control::SECOND_Y, r.lineTo, cols::lineY, K::Offset},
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
    fields.push_back({road_control::TEXTURE, n, cols::textureName, FieldKind::Texture});
    if (!straight) {
        // Points 3 to 14: the RoadLineTo lines that follow the first one without a gap.
        for (int k = 0; k < MAX_EXTRA_ROAD_POINTS; ++k) {
            const int line = r.lineTo + 1 + k;
            if (!begins(p, line, lead::ROAD_LINE)) break;
            fields.push_back({EXTRA_ROAD_POINT_EDITS[k].first, line, cols::lineX, FieldKind::Offset});
            fields.push_back({EXTRA_ROAD_POINT_EDITS[k].second, line, cols::lineY, FieldKind::Offset});
        }
    }
    Dialog dialog = p.platform.loadDialog(straight ? DIALOG_ROAD : DIALOG_POLYLINE_ROAD);
    if (runFieldDialog(p, dialog, fields) == BUTTON_REMOVE_ROAD) {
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
    if (runFieldDialog(p, dialog, fields) == BUTTON_REMOVE_ROAD) {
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
    const LineFields fields = {{VALUE_EDIT, *e, cols::elevation, FieldKind::Elevation}};
    Dialog dialog = p.platform.loadDialog(DIALOG_ELEVATION);
    runFieldDialog(p, dialog, fields);
}

// The point rows first..last (at most MAX_SHOWN_POINT_ROWS of them) bound to the row edits.
void addPointRows(LineFields& fields, int first, int last, Field columns, FieldKind kind) {
    for (int k = 0; k < MAX_SHOWN_POINT_ROWS && first + k <= last; ++k)
        fields.push_back({POINT_ROW_EDITS[static_cast<std::size_t>(k)], first + k, columns, kind});
}

void editElevationArea(Program& p, int n) {
    const std::optional<int> e = findElevationLine(p, n);
    if (!e) return;
    LineFields fields = {{VALUE_EDIT, *e, cols::elevation, FieldKind::Elevation}};
    addPointRows(fields, *e + 1, n - 2, cols::elevationPoint, FieldKind::ElevationRow);
    Dialog dialog = p.platform.loadDialog(DIALOG_ELEVATION_AREA);
    runFieldDialog(p, dialog, fields);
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
    const bool colour = begins(p, n, lead::SURFACE_COLOUR);
    LineFields fields = {{VALUE_EDIT, n, colour ? cols::polygonColour : cols::textureName,
                          colour ? FieldKind::SurfaceColour : FieldKind::Texture},
                         {LAYER_EDIT, *points - 4, cols::polygonLayer, FieldKind::Layer}};
    if (withPoints) addPointRows(fields, *points + 1, n - 2, cols::polygonRow, FieldKind::PolygonRow);
    Dialog dialog = p.platform.loadDialog(withPoints ? DIALOG_GROUND_POLYGON_POINTS : DIALOG_GROUND_POLYGON);
    runFieldDialog(p, dialog, fields);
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
    const MouseEvent e = waitPastMoves(
        p, DRAG_WAIT_EVENTS,
        [&](const MouseEvent& move) { return (move.keyState & KEY_STATE_RIGHT) && !tool.railwayReplaced(); },
        whileHeld);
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
