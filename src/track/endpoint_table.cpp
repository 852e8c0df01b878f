#include "track/endpoint_table.h"

#include <string>

#include "app/program.h"
#include "document/line_edits.h"
#include "document/rail_line_buffer.h"
#include "document/railway_reader.h"
#include "help/message_dialogs.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "track/endpoint_chooser.h"

namespace quenda {

namespace {

// Lines 1-7 are header lines: a parent reference there is never moved.
inline constexpr int LAST_HEADER_LINE_BEFORE_OBJECTS = 7;
// How much of a line tells a Macro line and a directive line apart when a parent line is moved.
inline constexpr std::size_t LEAD_COLUMNS = 5;
// The endpoint tags up to their kind ("AddEP" and "Add" differ in nothing else).
inline constexpr std::size_t KIND_COLUMNS = 10;
// Only this many endpoint lines stand directly above an object's Macro line.
inline constexpr int ENDPOINT_LINES_ABOVE_MACRO = 4;
// A reimport redraws the map only when the railway has lines beyond its header.
inline constexpr int REDRAW_AFTER_REIMPORT_ABOVE = 7;
// A CurrentPosition height is in metres, endpoint heights in quarter metres.
inline constexpr double QUARTER_METRES_PER_METRE = 4.0;
// The part of an endpoint line shown when it does not match its entry.
inline constexpr int SHOWN_TAG_COLUMNS = 13;

// A reference to an object's Macro line, whose endpoint lines stand directly above it, is turned
// into a reference to the endpoint line just above.
int parentLineFor(const RailLineBuffer& lines, int k) {
    if (k <= LAST_HEADER_LINE_BEFORE_OBJECTS || !lines.holds(k)) return k;
    if (lines.line(k).startsWith(line_text::MACRO.substr(0, LEAD_COLUMNS)) &&
        lines.line(k - 1).startsWith(directive_text::PREFIX.substr(0, LEAD_COLUMNS))) {
        return k - 1;
    }
    return k;
}

void pointerWrong(Program& p, int index, int ownLine, bool showLine, std::string_view advice) {
    p.platform.writeMessageLine(MESSAGE_WINDOW, (showsGerman(p.platform) ? "Endpunktverweis falsch "
                                                                         : "Endpoint pointer wrong ") +
                                                    std::to_string(index) + " " + std::to_string(ownLine));
    if (showLine) {
        std::string shown = p.lines.holds(ownLine)
                                ? std::string(p.lines.line(ownLine).view().substr(0, SHOWN_TAG_COLUMNS))
                                : blanks(SHOWN_TAG_COLUMNS);
        p.platform.writeMessageLine(MESSAGE_WINDOW, shown);
    }
    // The table is rebuilt from the lines, so that it matches the buffer again.
    runTempRailwayPass(p);
    p.platform.writeMessageLine(MESSAGE_WINDOW, std::string(advice));
    p.platform.activateWindow(MAP_WINDOW);
}

}  // namespace

bool endpointMatchesLine(Program& p, int index, bool showLine, std::string_view advice) {
    const int own = p.endpoints.entry(index).ownLine;
    if (p.lines.holds(own) && p.lines.line(own).startsWith(directive_text::ADD_EP)) return true;
    pointerWrong(p, index, own, showLine, advice);
    return false;
}

namespace {

// The open end of entry `index` gets the tag `kind` and leaves the table.
bool retagEndpoint(Program& p, int index, EndpointKind kind, bool showLine, std::string_view advice) {
    EndpointTable& table = p.endpoints;
    if (!table.inUse(index)) return false;
    if (!endpointMatchesLine(p, index, showLine, advice)) return false;
    setEndpointKind(p.lines.line(table.entry(index).ownLine), kind);
    for (int i = index; i < table.count; ++i) table.entry(i) = table.entry(i + 1);
    --table.count;
    table.clearUnused();
    return true;
}

}  // namespace


int addEndpoint(Program& p, NewEndpoint& end) {
    EndpointTable& table = p.endpoints;
    if (table.count >= MAX_ENDPOINTS) {
        runNoticeDialog(p, DIALOG_ENDPOINTS_EXCEEDED);
        return ENDPOINT_REFUSED;
    }
    if (p.lines.lineCount >= MAX_LINES) {
        showBufferFull(p);
        return ENDPOINT_REFUSED;
    }

    double height = end.alternativeHeight != 0 ? end.alternativeHeight : end.height;
    // In a 3-D railway endpoint heights are absolute: the height of the object placed last is added.
    if (p.options.is3D) height += QUARTER_METRES_PER_METRE * p.position.height;
    end.parentEndpointLine = parentLineFor(p.lines, end.parentEndpointLine);

    EndpointLineValues v;
    v.kind = EndpointKind::Add;
    v.lat = end.lat;
    v.lon = end.lon;
    v.heading = end.heading;
    v.height = height;
    v.rails = end.rails;
    v.primaryStartSlot = end.primaryStartSlot;
    v.primaryReturnSlot = end.primaryReturnSlot;
    v.parentEndpointLine = end.parentEndpointLine;
    v.primaryTrain = end.primaryTrain;
    v.secondaryStartSlot = end.secondaryStartSlot;
    v.secondaryReturnSlot = end.secondaryReturnSlot;
    v.secondaryTrain = end.secondaryTrain;
    v.objectEnd = end.objectEnd;
    v.attachedObjectLine = end.attachedObjectLine;
    if (!appendLine(p, formatEndpointLine(v))) return ENDPOINT_REFUSED;

    ++table.count;
    table.entry(table.count) = endpointFromLine(p.lines.line(p.lines.lineCount), p.lines.lineCount);
    return ENDPOINT_ADDED;
}

bool removeEndpoint(Program& p, int index) {
    return retagEndpoint(p, index, EndpointKind::Mid, true,
                         showsGerman(p.platform) ? "Bitte versuchen Sie, den Endpunkt von Hand zu entfernen, und "
                                                   "melden Sie, ob es jetzt gelingt"
                                                 : "Please try to remove the endpoint manually and report if this "
                                                   "can be done successfully now");
}

bool exportEndpoint(Program& p, int& index) {
    if (index == 0) {
        index = chooseEndpoint(p, 0);
        if (index == 0) return false;
    }
    return retagEndpoint(p, index, EndpointKind::Exp, false,
                         showsGerman(p.platform)
                             ? "Bitte versuchen Sie es noch einmal und melden Sie, ob es beim zweiten Mal gelingt"
                             : "Please try again and report if it works the scond time");
}

void reimportEndpoints(Program& p) {
    int open = p.endpoints.count;
    for (int i = 1; i <= p.lines.lineCount && open < MAX_ENDPOINTS; ++i) {
        SourceLine& line = p.lines.line(i);
        if (line.startsWith(directive_text::EXP_EP)) {
            setEndpointKind(line, EndpointKind::Add);
            ++open;
        }
    }
    runTempRailwayPass(p);
    if (p.lines.lineCount > REDRAW_AFTER_REIMPORT_ABOVE) refreshMap(p);
}

void reactivateEndpointsAbove(Program& p, int macroLine) {
    for (int k = macroLine - 1; k >= macroLine - ENDPOINT_LINES_ABOVE_MACRO; --k) {
        if (!p.lines.holds(k)) return;
        SourceLine& line = p.lines.line(k);
        if (line.startsWith(directive_text::MID_EP.substr(0, KIND_COLUMNS))) {
            line.put({1, static_cast<int>(KIND_COLUMNS)}, directive_text::ADD_EP.substr(0, KIND_COLUMNS));
        } else if (!line.startsWith(directive_text::ADD_EP.substr(0, KIND_COLUMNS)) &&
                   !line.startsWith(directive_text::EXP_EP.substr(0, KIND_COLUMNS))) {
            return;
        }
    }
}

}  // namespace quenda
