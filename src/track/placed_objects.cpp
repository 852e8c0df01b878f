#include "track/placed_objects.h"

#include <array>
#include <optional>

#include "app/program.h"
#include "document/railway_reader.h"
#include "document/scenery_header.h"
#include "help/help_pages.h"
#include "help/message_dialogs.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "platform/fixed_field.h"
#include "track/endpoint_table.h"
#include "track/placed_object_lines.h"

namespace quenda {

namespace {

// Buttons of the browser.
namespace browser_button {
inline constexpr int MODIFY = BUTTON_OK;
inline constexpr int GO_BACK = 1009;
inline constexpr int HELP = 1010;
inline constexpr int FIRST = 1004;
inline constexpr int NEXT = 1005;
inline constexpr int LAST = 1006;
inline constexpr int PREVIOUS = 1007;
inline constexpr int MAKE_INACTIVE = 1008;
inline constexpr int ACTIVATE_ENDPOINTS = 1021;
inline constexpr int DELETE = 1022;
}  // namespace browser_button

inline constexpr int BROWSER_NAME = 1029;
inline constexpr int BROWSER_LAST_COMMENT = 1023;
// "Choose first" starts the walk here: the header fills lines 1-9 and holds no object.
inline constexpr int FIRST_LINE_LOOKED_AT = 2;

// The comment text the browser keeps: columns 16-136 of the comment line, then blanks to 140.
inline constexpr Field SHOWN_COMMENT{16, 136};

// Tags of the endpoint lines that belong to an object and follow it when it is deleted.
bool isOpenUsedOrExported(const SourceLine& line) {
    std::optional<EndpointKind> kind = endpointKind(line);
    return kind && *kind != EndpointKind::Del;
}

// Parent references (columns 68-72) to lines first..last in open, used and exported endpoint lines
// become 0.
void clearReferencesToRange(Program& p, int first, int last) {
    if (first > last) return;
    for (int n = HEADER_LINES; n <= p.lines.lineCount; ++n) {
        SourceLine& l = p.lines.line(n);
        if (!isOpenUsedOrExported(l)) continue;
        std::optional<long long> parent = readIntField(l, endpoint_columns::parentEndpointLine);
        if (parent && *parent >= first && *parent <= last) putIntField(l, endpoint_columns::parentEndpointLine, 0);
    }
}

void fillBrowser(const Program& p, Dialog& d, int line) {
    const SourceLine& l = p.lines.line(line);
    std::optional<RailName> name = placedObjectName(l);
    setControlText(d, BROWSER_NAME, name ? name->view() : RailName().view());
    for (const MacroLineControl& c : MACRO_LINE_CONTROLS) setControlText(d, c.control, l.columns(c.columns));
    setControlText(d, BROWSER_LAST_COMMENT, p.objectBrowser.lastComment);
}

}  // namespace

void browsePlacedObjects(Program& p, int line) {
    int j = line > 0 ? line : line + 1;
    bool forward = true;
    // Lines changed by "Make inactive" or "Activate endpoints" that the endpoint table does not
    // follow yet: the browser never ends with a stale table, nor with a map that draws the ends
    // where they were (the next click on a drawn end takes the end drawn there).
    bool tableBehind = false;
    auto end = [&]() {
        if (!tableBehind) return;
        runTempRailwayPass(p);
        refreshMap(p);
    };
    for (;;) {
        while (p.lines.holds(j) && !isObjectMacroLine(p.lines.line(j))) {
            const SourceLine& l = p.lines.line(j);
            if (l.startsWith(directive_text::COMMENT))
                p.objectBrowser.lastComment = padRight(l.columns(SHOWN_COMMENT), LAST_COMMENT_WIDTH);
            j += forward ? 1 : -1;
        }
        if (!p.lines.holds(j)) {
            runNoticeDialog(p, DIALOG_NO_MORE_OBJECTS);
            end();
            return;
        }

        Dialog d = p.platform.loadDialog(DIALOG_OBJECT_BROWSER);
        fillBrowser(p, d, j);
        switch (p.platform.runDialog(d)) {
            case browser_button::MODIFY:
                editPlacedObject(p, j);
                if (j < p.lines.lineCount) ++j;
                break;
            case browser_button::GO_BACK:
                runTempRailwayPass(p);
                if (tableBehind) refreshMap(p);
                return;
            case browser_button::HELP:
                runNoticeDialog(p, DIALOG_OBJECT_BROWSER_HELP);
                break;
            case browser_button::FIRST:
                forward = true;
                j = FIRST_LINE_LOOKED_AT;
                break;
            case browser_button::NEXT:
                forward = true;
                ++j;
                break;
            case browser_button::PREVIOUS:
                forward = false;
                --j;
                break;
            case browser_button::LAST:
                forward = false;
                j = p.lines.lineCount;
                break;
            case browser_button::MAKE_INACTIVE:
                makeObjectInactive(p, j);
                tableBehind = true;
                forward = true;
                ++j;
                break;
            case browser_button::ACTIVATE_ENDPOINTS:
                reactivateEndpointsAbove(p, j);
                tableBehind = true;
                break;
            case browser_button::DELETE:
                deleteObjectWithEndpoints(p, j);
                runTempRailwayPass(p);
                refreshMap(p);
                return;
            default:
                end();
                return;
        }
    }
}

void makeObjectInactive(Program& p, int line) {
    if (!p.lines.holds(line) || !isMacroLine(p.lines.line(line))) return;
    const int first = line - ownEndpointLineCount(p, line);
    p.lines.line(line).column(1) = line_text::INACTIVE_MACRO.front();
    for (int k = line - 1; k >= first; --k) {
        SourceLine& own = p.lines.line(k);
        std::optional<EndpointKind> kind = endpointKind(own);
        if (kind == EndpointKind::Add) {
            // An open end of this object: set aside with it.
            setEndpointKind(own, EndpointKind::Del);
        } else if (kind == EndpointKind::Mid) {
            std::optional<long long> user = readIntField(own, endpoint_columns::attachedObjectLine);
            if (user && *user != 0) {
                // A later object uses this end: the end is now that object's and faces the other way.
                std::optional<double> heading =
                    readFixedField(own, endpoint_columns::heading, endpoint_columns::HEADING_WRITE_DECIMALS);
                if (!heading) return;
                double turned = *heading + HALF_TURN_DEGREES;
                if (turned > FULL_TURN_DEGREES) turned -= FULL_TURN_DEGREES;
                setEndpointKind(own, EndpointKind::Add);
                putFixedField(own, endpoint_columns::heading, turned, endpoint_columns::HEADING_WRITE_DECIMALS);
            } else {
                // The end that met the endpoint the object was attached at goes with the object.
                setEndpointKind(own, EndpointKind::Del);
            }
        } else {
            continue;
        }
        if (!readIntField(own, endpoint_columns::parentEndpointLine)) return;
        reopenParentEndpoint(p, own, first);
    }
}

void deleteObjectWithEndpoints(Program& p, int line) {
    if (!p.lines.holds(line) || !isMacroLine(p.lines.line(line))) return;
    // The object's open, used and exported endpoint lines directly above its Macro line go with it;
    // a set-aside one ends them.
    int first = line;
    const int own = ownEndpointLineCount(p, line);
    while (first > line - own && isOpenUsedOrExported(p.lines.line(first - 1))) --first;
    clearReferencesToRange(p, first, line - 1);
    // All in one pass over the buffer, with the line numbers kept as deleting them one by one would;
    // the buffer is asked about every line in place before any line moves.
    const SourceLine* from = &p.lines.line(first);
    const SourceLine* to = &p.lines.line(line);
    deleteLinesWhere(p.lines, [&](const SourceLine& l) { return &l >= from && &l <= to; });
}

void clearObjectReferences(Program& p, int line) { clearReferencesToRange(p, line, line); }

}  // namespace quenda
