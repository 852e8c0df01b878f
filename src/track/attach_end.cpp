/*
 * Asks which end of a rail object is to meet an open endpoint and works out the heading the object
 * then needs. attachEndDialogFor picks the dialog from the catalogue record; chooseAttachEnd shows
 * it, and shows it again after an unreadable heading or too steep a tilt. The heading is the
 * endpoint's plus 180 minus the chosen end's own, so an endpoint at 30 and an end heading of 180
 * give 30. The answers go back in an AttachEnd, where end 0 tells the caller to stop.
 */
#include "track/attach_end.h"

#include <cmath>
#include <string>

#include "app/program.h"
#include "document/angle_text.h"
#include "document/rail_line_buffer.h"
#include "help/message_dialogs.h"
#include "platform/fixed_field.h"
#include "track/property_dialogs.h"

namespace quenda {

namespace {

// The end dialogs.
inline constexpr int DIALOG_ATTACH_DEAD_END = 238;
inline constexpr int DIALOG_ATTACH_FOUR_END_BRIDGE = 212;
inline constexpr int DIALOG_ATTACH_BRIDGE = 216;
inline constexpr int DIALOG_ATTACH_DOUBLE_DEAD_END = 241;
inline constexpr int DIALOG_ATTACH_CROSSING_FIELD = 242;
inline constexpr int DIALOG_ATTACH_SYMMETRIC_SWITCH = 245;
inline constexpr int DIALOG_ATTACH_CURVE = 240;
inline constexpr int DIALOG_ATTACH_RAMP_3D = 287;
inline constexpr int DIALOG_ATTACH_STRAIGHT = 239;
inline constexpr int DIALOG_ATTACH_CROSSING = 243;
inline constexpr int DIALOG_ATTACH_CROSSING_LEFT = 244;
inline constexpr int DIALOG_ATTACH_ASYMMETRIC_SWITCH = 246;
inline constexpr int DIALOG_ATTACH_ANY = 134;

inline constexpr int CONTROL_HEADING = 1002;
inline constexpr int FIRST_END_BUTTON = 1003;   // end e is button 1003 + e - 1
inline constexpr int BUTTON_END_CANCEL = 1007;
inline constexpr int CONTROL_TILT_LIST = 1100;
inline constexpr int HEADING_WIDTH = endpoint_columns::heading.width();   // F6.2
inline constexpr int HEADING_DECIMALS = endpoint_columns::HEADING_WRITE_DECIMALS;
inline constexpr int TILT_TEXT_WIDTH = 13;
// Enough for the number in front of a list entry: " -2 m descending right" is read as -2.
inline constexpr int TILT_READ_WIDTH = 3;       // I3 at the start of the list text
inline constexpr double DEGREES_PER_RADIAN = 57.2957;
inline constexpr double FULL_CIRCLE = 360.0;
inline constexpr double HALF_CIRCLE = 180.0;
inline constexpr int TILT_QUARTERS = 4;         // quarter metres per metre of tilt

// The tilts a moving curve can take, in the order of the list.
constexpr const char* TILT_ITEMS[] = {
    "  0 m flat",          "  1 m rising right", " -1 m descending right", "  2 m rising right",
    " -2 m descending right", "  4 m rising right", " -4 m descending right", "  6 m rising right",
    " -6 m descending right", "  8 m rising right", " -8 m descending right",
};


// Writes to the message window only; chooseAttachEnd then shows the end dialog again.
void tellTiltTooSteep(const Program& p) {
    p.platform.writeMessageLine(MESSAGE_WINDOW, showsGerman(p.platform)
                                                    ? "Diese Neigung ist f\xfcr diese Kurve zu steil."
                                                    : "This tilt is too steep for this curve.");
}

}  // namespace

// The first rule that fits wins, so the order carries meaning: bridges, singled-out records and
// curves come before the plain test for two ends. A curve with two ends gets dialog 240 here and
// would get 239 if that test stood above it. What no rule covers, such as a four-end object that
// is neither a bridge nor singled out, gets DIALOG_ATTACH_ANY.
int attachEndDialogFor(const Program& p, int record) {
    const RailType& t = p.catalogue.record(record);
    const bool bridge = t.kind == KIND_BRIDGE || t.kind == KIND_BRIDGE + MOVING_KIND_OFFSET;
    if (t.endCount == 1) return DIALOG_ATTACH_DEAD_END;
    if (bridge && t.endCount == 4) return DIALOG_ATTACH_FOUR_END_BRIDGE;
    if (bridge && t.endCount == 2) return DIALOG_ATTACH_BRIDGE;
    if (inRecordRanges(record, singled_out::DOUBLE_DEAD_ENDS)) return DIALOG_ATTACH_DOUBLE_DEAD_END;
    if (inRecordRanges(record, singled_out::CROSSING_FIELD_DIALOG)) return DIALOG_ATTACH_CROSSING_FIELD;
    if (inRecordRanges(record, singled_out::SYMMETRIC_SWITCHES)) return DIALOG_ATTACH_SYMMETRIC_SWITCH;
    if (t.kind == KIND_CURVE || t.kind == KIND_CURVE + MOVING_KIND_OFFSET) return DIALOG_ATTACH_CURVE;
    if (t.endCount == 2 && singled_out::RAMPS_3D.holds(record)) return DIALOG_ATTACH_RAMP_3D;
    if (t.endCount == 2) return DIALOG_ATTACH_STRAIGHT;
    // The crossings are named by number before the rule for three ends, which some of them have.
    if (singled_out::CROSSINGS.holds(record)) return DIALOG_ATTACH_CROSSING;
    if (singled_out::LEFT_CROSSINGS.holds(record)) return DIALOG_ATTACH_CROSSING_LEFT;
    if (t.endCount == 3) return DIALOG_ATTACH_ASYMMETRIC_SWITCH;
    return DIALOG_ATTACH_ANY;
}

AttachEnd chooseAttachEnd(Program& p, int record, int endpointIndex) {
    const RailType& t = p.catalogue.record(record);
    const Endpoint& e = p.endpoints.entry(endpointIndex);
    const bool movingCurve = t.kind == KIND_CURVE + MOVING_KIND_OFFSET;
    AttachEnd result;
    // Lives outside the loop so that a heading the user has corrected is still there when the
    // dialog comes up again.
    double endpointHeading = e.heading;

    for (;;) {
        Dialog d = p.platform.loadDialog(attachEndDialogFor(p, record));
        if (movingCurve) {
            for (const char* item : TILT_ITEMS) setControlText(d, CONTROL_TILT_LIST, item, PART_APPEND_ITEM);
        } else if (t.kind == KIND_CURVE) {
            // A fixed curve shares its dialog with the moving one but takes no tilt, so the list
            // is disabled.
            setControlFlag(d, CONTROL_TILT_LIST, false, PART_ENABLED);
        }
        setControlText(d, CONTROL_HEADING, formatFixed(endpointHeading, HEADING_WIDTH, HEADING_DECIMALS));
        // A partial moving road fits only one of its ends to the endpoint's width.
        if (t.name.startsWith("M2H") || t.name.startsWith("M2r")) {
            const bool sixToFour = t.name.startsWith("M2H6to4") || t.name.startsWith("M2H6Ex4");
            const int r = e.rails;
            const bool sixLane = r == -3 || r == -13 || r == -23 || r == -33;
            // A six-to-four road at a six-lane code loses the button of end 2 and keeps end 1. In
            // the other M2H and M2r cases end 1 is the one that cannot be chosen.
            setControlFlag(d, sixToFour && sixLane ? FIRST_END_BUTTON + 1 : FIRST_END_BUTTON, false, PART_ENABLED);
        }

        const int button = p.platform.runDialog(d);
        const int end = button - FIRST_END_BUTTON + 1;
        // Button 1004 is end 2. Cancel (1007) would count as end 5, and a button below 1003 falls
        // under 1. The range test also keeps `end - 1` fit to index the end arrays below.
        if (button == BUTTON_END_CANCEL || end < 1 || end > MAX_RAIL_ENDS) return AttachEnd{};

        std::optional<std::string> typed = alignTypedNumber(getControlText(d, CONTROL_HEADING), HEADING_WIDTH);
        std::optional<float> heading = typed ? parseRealField(*typed) : std::nullopt;
        // endpointHeading is not touched yet, so the next dialog shows the last heading that could
        // be read.
        if (!heading) {
            adviseDecimalPoint(p, getControlText(d, CONTROL_HEADING));
            reportUnreadableNumber(p);
            continue;
        }
        endpointHeading = *heading;

        int tilt = 0;
        double tiltAngle = 0.0;
        if (movingCurve) {
            const std::string listText = formatText(getControlText(d, CONTROL_TILT_LIST), TILT_TEXT_WIDTH);
            tilt = static_cast<int>(readInt(listText, TILT_READ_WIDTH).value_or(0));
            // East distance from end 1 to end 2 in quarter metres, the unit TILT_QUARTERS brings
            // the tilt to. It may be negative, which turns the sign of the angle.
            const int dx = t.endEast[1] - t.endEast[0];
            if (tilt != 0) {
                // asin takes only a rise that the curve's length can carry.
                if (dx == 0 || std::abs(TILT_QUARTERS * tilt) > std::abs(dx)) {
                    tellTiltTooSteep(p);
                    continue;
                }
                // With dx 100 a tilt of 2 m is 8 quarters, and asin(0.08) is about 4.59 degrees. A
                // tilt of -2 gives -4.59, which the next line turns into 355.41.
                tiltAngle = std::asin(static_cast<double>(TILT_QUARTERS * tilt) / dx) * DEGREES_PER_RADIAN;
                if (tiltAngle < 0.0) tiltAngle += FULL_CIRCLE;
            }
        }

        // Within one turn whatever heading was typed, so that the property dialog can show it.
        const double h =
            headingWithinOneTurn(endpointHeading + HALF_CIRCLE - t.endHeading[static_cast<std::size_t>(end - 1)]);

        const int endHeight = t.endHeight[static_cast<std::size_t>(end - 1)];
        // Only a flat railway compares heights, and only at an end whose catalogue height is above
        // 0; a difference then needs the user's OK. In a 3-D railway the caller raises the object
        // to the endpoint instead.
        if (!p.options.is3D && endHeight > 0 && endHeight != e.height) {
            if (runNoticeDialog(p, DIALOG_HEIGHT_MISMATCH) != BUTTON_OK) return AttachEnd{};
        }
        // A dialog may offer more buttons than the record has ends. End 4 of a three-end object is
        // reported and comes back as end 0, so the caller never works with it.
        if (end > t.endCount) {
            runNoticeDialog(p, DIALOG_NOT_ENOUGH_ENDS);
            return AttachEnd{};
        }
        result.end = end;
        result.heading = h;
        result.tilt = tilt;
        result.tiltAngle = tiltAngle;
        return result;
    }
}

}  // namespace quenda
