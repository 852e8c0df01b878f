#include "terrain/trig_points.h"

#include <optional>
#include <string>

#include "app/program.h"
#include "document/angle_reports.h"
#include "document/angle_text.h"
#include "document/line_edits.h"
#include "document/rail_line_buffer.h"
#include "help/message_dialogs.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "map/mouse_tools.h"
#include "map/picking.h"

namespace quenda {

namespace {

constexpr ToolHint TRIG_POINT_HINT{"Trigonometrical point: a left click sets it; a right click cancels.",
                                   "Trigonometrischer Punkt: ein Linksklick setzt ihn; ein Rechtsklick bricht ab."};

namespace d = altitude_dialog;
namespace c = trig_point_columns;

// Collecting compares the first 13 columns (a 14th that is not blank still counts); dropping the
// last point compares 14.
constexpr std::string_view TRIG_POINT_LEAD = directive_text::TRIG_POINT.substr(0, 13);
constexpr int MIN_LINES_TO_DROP = 3;
// The height the point dialog writes back: F8.2 over the reader's columns.
constexpr Field EDITED_HEIGHT = c::heightRead;

// Texts inside the program are Latin-1.
constexpr const char* TOO_MANY_POINTS_ENGLISH =
    "More than 10000 trigonometric points - the further ones are ignored";
constexpr const char* TOO_MANY_POINTS_GERMAN =
    "Mehr als 10000 trigonometrische Punkte - die weiteren werden nicht beachtet";

// The typed height in metres, read as a point line's height is: F8.2 with a point, otherwise as
// a whole number of at most seven digits (the reader looks at seven columns then, so the number is
// right-aligned into those); nothing when it cannot be read or is longer than its field, or when
// the metres do not fit the F8.2 of the point dialog's columns 47-54 (a new point's F9.2 then
// keeps its first column blank, so that the dialog shows the whole height).
std::optional<float> readTypedHeight(const Dialog& dialog) {
    std::optional<float> height = readTypedReal(getControlText(dialog, d::HEIGHT));
    if (height && getControlFlag(dialog, d::FEET)) *height *= METRES_PER_FOOT;
    if (height && !fitsFixed(*height, EDITED_HEIGHT.width(), c::HEIGHT_DECIMALS)) return std::nullopt;
    return height;
}

// Takes the typed height as the altitude. An unreadable one is reported and leaves the altitude
// as it was: in feet it is not converted a second time.
void takeTypedAltitude(Program& p, const Dialog& dialog) {
    if (std::optional<float> height = readTypedHeight(dialog)) {
        p.trigPoints.altitude = *height;
    } else {
        adviseDecimalPoint(p, getControlText(dialog, d::HEIGHT));
        reportUnreadableNumber(p);
    }
}

}  // namespace

void chooseAltitude(Program& p) {
    p.mapOptions.showTrigPoints = true;
    Dialog dialog = p.platform.loadDialog(DIALOG_ALTITUDE);
    setControlText(dialog, d::HEIGHT, formatFixed(p.trigPoints.altitude, d::HEIGHT_WIDTH, d::HEIGHT_DECIMALS));
    setControlFlag(dialog, d::FEET, false);
    if (p.platform.runDialog(dialog) != BUTTON_OK) {
        p.trigPoints.altitudeChosen = false;
        return;
    }
    takeTypedAltitude(p, dialog);
    p.trigPoints.altitudeChosen = true;
}

void placeTrigPointWithMouse(Program& p) {
    MouseToolGuard tool(p, TRIG_POINT_HINT);
    const MouseEvent click = waitForMapClick(p);
    // The command that replaced the railway has drawn it.
    if (tool.railwayReplaced()) return;
    if (click.keyState == KEY_STATE_LEFT) {
        if (std::optional<GeoPoint> at = pixelToGeo(p.transform, click.x, click.y)) {
            appendTrigPoint(p, formatAngleText(at->lat), formatAngleText(at->lon));
        }
    }
    refreshMap(p);
}

void appendTrigPoint(Program& p, std::string_view latitude, std::string_view longitude) {
    if (p.lines.freeLines() == 0) {
        showBufferFull(p);
        return;
    }
    // The point goes in whatever the dialog's ending, with the altitude it leaves.
    if (!p.trigPoints.altitudeChosen) chooseAltitude(p);
    SourceLine line(directive_text::TRIG_POINT);
    line.put(c::latitude, latitude);
    line.put(c::longitude, longitude);
    putFixedField(line, c::heightWritten, p.trigPoints.altitude, c::HEIGHT_DECIMALS);
    appendLine(p, line);
}

void dropTrailingTrigPoint(Program& p) {
    RailLineBuffer& lines = p.lines;
    if (lines.lineCount < MIN_LINES_TO_DROP) return;
    SourceLine& last = lines.line(lines.lineCount);
    if (!last.startsWith(directive_text::TRIG_POINT)) return;
    // Point lines are never referenced by other lines: nothing is renumbered.
    last.clear();
    --lines.lineCount;
}

void editTrigPoint(Program& p, int line) {
    if (!p.lines.holds(line)) return;
    Dialog dialog = p.platform.loadDialog(DIALOG_EDIT_TRIG_POINT);
    {
        const SourceLine& text = p.lines.line(line);
        setControlText(dialog, d::HEIGHT, text.columns(c::heightRead));
        setControlFlag(dialog, d::FEET, false);
        setControlText(dialog, d::LATITUDE, text.columns(c::latitude));
        setControlText(dialog, d::LONGITUDE, text.columns(c::longitude));
    }
    // What cannot be read is refused and the dialog shown again, with nothing written.
    for (;;) {
        const int button = p.platform.runDialog(dialog);
        if (button == d::DELETE) {
            deleteLine(p, line);
            return;
        }
        if (button != BUTTON_OK) return;
        const std::optional<AngleText> lat = readTypedCoordinate(p, getControlText(dialog, d::LATITUDE));
        if (!lat) continue;
        const std::optional<AngleText> lon = readTypedCoordinate(p, getControlText(dialog, d::LONGITUDE));
        if (!lon) continue;
        const std::optional<float> height = readTypedHeight(dialog);
        if (!height) {
            adviseDecimalPoint(p, getControlText(dialog, d::HEIGHT));
            reportUnreadableNumber(p);
            continue;
        }
        // The height becomes the altitude of the next points too.
        p.trigPoints.altitude = *height;
        SourceLine& text = p.lines.line(line);
        text.put(c::latitude, lat->view());
        text.put(c::longitude, lon->view());
        putFixedField(text, EDITED_HEIGHT, p.trigPoints.altitude, c::HEIGHT_DECIMALS);
        return;
    }
}

void collectTrigPoints(Program& p) {
    TrigPointTable& table = p.trigPoints;
    table.count = 0;
    // A height that cannot be read is the one read last before it.
    float height = 0.0f;
    bool leftOut = false;
    CountUnreadableLines counting(p);   // a damaged point line is counted, not a box per value
    for (int n = 1; n <= p.lines.lineCount; ++n) {
        const SourceLine& line = p.lines.line(n);
        if (!line.startsWith(TRIG_POINT_LEAD)) continue;
        noteReadingLine(p, n);
        if (table.count == MAX_TRIG_POINTS) {
            leftOut = true;
            continue;
        }
        if (std::optional<float> read = parseRealField(line.columns(c::heightRead))) height = *read;
        TrigPoint& point = table.points[static_cast<std::size_t>(table.count)];
        point.lat = static_cast<float>(parseAngleText(p, line.columns(c::latitude)));
        point.lon = static_cast<float>(parseAngleText(p, line.columns(c::longitude)));
        point.height = height;
        ++table.count;
    }
    if (leftOut) {
        p.platform.writeMessageLine(MESSAGE_WINDOW,
                                    showsGerman(p.platform) ? TOO_MANY_POINTS_GERMAN : TOO_MANY_POINTS_ENGLISH);
    }
}

}  // namespace quenda
