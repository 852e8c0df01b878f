#include "map/markers.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/program.h"
#include "document/angle_reports.h"
#include "document/line_edits.h"
#include "help/message_dialogs.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "map/mouse_tools.h"
#include "map/picking.h"

namespace quenda {

namespace {

constexpr ToolHint PUT_MARK_HINT{"Mark: a left click sets it; a right click cancels.",
                                 "Marke: ein Linksklick setzt sie; ein Rechtsklick bricht ab."};

// Lines that hold a position in the marker columns: markers and trig points.
constexpr std::string_view MARKER_SCAN_LEAD = directive_text::MARKER.substr(0, 13);   // ";Velto Marker"
constexpr int DISTANCE_TEXT_WIDTH = 10;
constexpr int DISTANCE_WIDTH = 9;        // F9.2
constexpr int DIRECTION_WIDTH = 7;       // F7.2
constexpr int DISTANCE_DECIMALS = 2;
// The earth's corrections in the single precision the distance is computed in.
constexpr float NORTH_FACTOR = static_cast<float>(NORTH_OFFSET_FACTOR);
constexpr float EAST_FACTOR = static_cast<float>(EAST_OFFSET_FACTOR);

bool isMarkerColour(long long colour) { return colour >= 1 && colour <= MARKER_COLOURS; }

std::optional<long long> markerColour(const SourceLine& line) {
    return readIntField(line, marker_columns::colourRead);
}

void putMarkerColour(SourceLine& line, long long colour) {
    putIntField(line, marker_columns::colourRead, colour);
}

// The colour whose radio button is checked, 0 when none is.
int checkedColour(const Dialog& dialog) {
    for (int colour = 1; colour <= MARKER_COLOURS; ++colour)
        if (getControlFlag(dialog, MARKER_COLOUR_CONTROLS[colour - 1])) return colour;
    return 0;
}

void checkColour(Dialog& dialog, long long colour) {
    if (isMarkerColour(colour))
        setControlFlag(dialog, MARKER_COLOUR_CONTROLS[colour - 1], true);
}

bool holdsPosition(const SourceLine& line) {
    return line.startsWith(directive_text::MARKER) || line.startsWith(directive_text::TRIG_POINT);
}

void askDistanceFrom(Program& p, int line) {
    const int other = pickObjectLineWithMouse(p);
    if (other == 0 || other == line || !p.lines.holds(other)) return;
    // Only a marker or a trig point holds a position in these columns: any other line would give a
    // distance to whatever its columns happen to read.
    if (!holdsPosition(p.lines.line(other))) return;
    showMarkerDistance(p, line, other);
}

}  // namespace

void chooseMarkerColour(Program& p) {
    Dialog dialog = p.platform.loadDialog(DIALOG_MARKER_COLOUR);
    checkColour(dialog, p.mapOptions.currentMarkerColour);
    p.platform.runDialog(dialog);
    // Whatever closed it, the checked button is the colour; none leaves the colour as it was.
    if (int colour = checkedColour(dialog)) p.mapOptions.currentMarkerColour = colour;
    p.trigPoints.altitudeChosen = false;
}

void appendMarkerLine(Program& p, std::string_view latitude, std::string_view longitude) {
    if (p.lines.freeLines() < 1) {
        showBufferFull(p);
        return;
    }
    if (!isMarkerColour(p.mapOptions.currentMarkerColour)) chooseMarkerColour(p);
    // A dialog closed without a choice leaves no colour: a marker without one would never be drawn.
    if (!isMarkerColour(p.mapOptions.currentMarkerColour)) return;
    SourceLine line(directive_text::MARKER);
    line.put(marker_columns::latitude, latitude);
    line.put(marker_columns::longitude, longitude);
    putIntField(line, marker_columns::colourWritten, p.mapOptions.currentMarkerColour);
    appendLine(p, line);
}

void putMarkWithMouse(Program& p) {
    MouseToolGuard tool(p, PUT_MARK_HINT);
    const MouseEvent click = waitForMapClick(p);
    if (tool.railwayReplaced()) return;
    if (click.keyState == KEY_STATE_LEFT) {
        if (std::optional<GeoPoint> at = pixelToGeo(p.transform, click.x, click.y))
            appendMarkerLine(p, formatAngleText(at->lat).view(), formatAngleText(at->lon).view());
    }
    refreshMap(p);
}

void editMarker(Program& p, int n) {
    if (!p.lines.holds(n)) return;
    const std::optional<long long> oldColour = markerColour(p.lines.line(n));
    if (!oldColour) return;

    Dialog dialog = p.platform.loadDialog(DIALOG_MARKER_PROPERTIES);
    checkColour(dialog, *oldColour);
    if (*oldColour > INACTIVE_MARKER_OFFSET - 1) setControlFlag(dialog, marker_control::INACTIVE, true);
    const SourceLine& shown = p.lines.line(n);
    setControlText(dialog, marker_control::LATITUDE, shown.columns(marker_columns::latitude));
    setControlText(dialog, marker_control::LONGITUDE, shown.columns(marker_columns::longitude));

    int button = p.platform.runDialog(dialog);
    // A position that cannot be read is refused and the dialog shown again: the marker would vanish.
    std::optional<AngleText> lat, lon;
    while (button == BUTTON_OK &&
           !((lat = readTypedCoordinate(p, getControlText(dialog, marker_control::LATITUDE))) &&
             (lon = readTypedCoordinate(p, getControlText(dialog, marker_control::LONGITUDE)))))
        button = p.platform.runDialog(dialog);
    switch (button) {
    case BUTTON_OK: {
        long long colour = checkedColour(dialog);
        if (colour == 0)
            colour = *oldColour > INACTIVE_MARKER_OFFSET - 1 ? *oldColour - INACTIVE_MARKER_OFFSET : *oldColour;
        if (getControlFlag(dialog, marker_control::INACTIVE)) colour += INACTIVE_MARKER_OFFSET;
        SourceLine& line = p.lines.line(n);
        line.put(marker_columns::latitude, lat->view());
        line.put(marker_columns::longitude, lon->view());
        putMarkerColour(line, colour);
        break;
    }
    case marker_control::DISTANCE:
        askDistanceFrom(p, n);
        break;
    case marker_control::DELETE:
        deleteLine(p, n);
        break;
    default:
        break;
    }
}

void showMarkerDistance(Program& p, int a, int b) {
    if (!p.lines.holds(a) || !p.lines.holds(b)) return;
    const SourceLine& first = p.lines.line(a);
    const SourceLine& second = p.lines.line(b);
    const double lat1 = parseAngleText(p, first.columns(marker_columns::latitude));
    const double lon1 = parseAngleText(p, first.columns(marker_columns::longitude));
    const double lat2 = parseAngleText(p, second.columns(marker_columns::latitude));
    const double lon2 = parseAngleText(p, second.columns(marker_columns::longitude));

    const float radius = static_cast<float>(EARTH_RADIUS_METRES);
    const float dN = static_cast<float>(lat2 - lat1) * radius / NORTH_FACTOR;
    const float dE = static_cast<float>(lon2 - lon1) * radius *
                     static_cast<float>(std::cos((lat1 + lat2) * 0.5)) / EAST_FACTOR;
    const float distance = std::sqrt(dN * dN + dE * dE);
    double direction = 0.0;
    if (distance > 0.0f) {
        // Rounding can carry the quotient a hair past 1, where acos has no value.
        const double c = std::clamp(static_cast<double>(dN / distance), -1.0, 1.0);
        direction = dE >= 0.0f ? std::acos(c) : TWO_PI_APPROX - std::acos(c);
    }
    const double degrees = direction * 360.0 / TWO_PI_APPROX;

    Dialog dialog = p.platform.loadDialog(DIALOG_DISTANCE);
    setControlText(dialog, distance_control::DISTANCE,
                   padRight(formatFixed(distance, DISTANCE_WIDTH, DISTANCE_DECIMALS), DISTANCE_TEXT_WIDTH));
    setControlText(dialog, distance_control::DIRECTION,
                   padRight(formatFixed(degrees, DIRECTION_WIDTH, DISTANCE_DECIMALS), DISTANCE_TEXT_WIDTH));
    p.platform.runDialog(dialog);
}

void reactivateMarkers(Program& p) {
    const long long colour = p.mapOptions.currentMarkerColour;
    // With no colour chosen nothing is reactivated (a colour of 10 would otherwise become 0).
    for (int n = 1; isMarkerColour(colour) && n <= p.lines.lineCount; ++n) {
        SourceLine& line = p.lines.line(n);
        if (!line.startsWith(MARKER_SCAN_LEAD)) continue;
        const std::optional<long long> c = markerColour(line);
        if (!c) return;   // lines already changed stay changed; no redraw
        if (*c == colour + INACTIVE_MARKER_OFFSET) putMarkerColour(line, colour);
    }
    refreshMap(p);
}

void removeMarkersOfColour(Program& p) {
    const long long colour = p.mapOptions.currentMarkerColour;
    // A deletion moves the following lines up and touches no marker line before it, so the scan
    // goes on at the same line number: what a fresh scan from line 1 would find next.
    // With no colour chosen nothing is removed (a blank colour field reads 0).
    int n = isMarkerColour(colour) ? 1 : p.lines.lineCount + 1;
    while (n <= p.lines.lineCount) {
        const SourceLine& line = p.lines.line(n);
        if (line.startsWith(directive_text::MARKER)) {
            const std::optional<long long> c = markerColour(line);
            if (!c) return;   // no redraw
            if (*c == colour) {
                deleteLine(p, n);
                continue;
            }
        }
        ++n;
    }
    refreshMap(p);
}

}  // namespace quenda
