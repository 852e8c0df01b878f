#pragma once
// The property dialog every rail object passes before its Macro line is written, the dialogs that
// ask for a variable number of time slots and for a switch's direction, the time-slot arithmetic
// of moving trains, and the Macro line built from the values. Attaching, laying down and the
// editor of placed objects share this code: each fills the dialog its own way (a
// PropertyDialogTexts), and all read it back through readPropertyDialog.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "track/placement_state.h"
#include "document/angle_text.h"
#include "document/rail_line_buffer.h"
#include "platform/dialog.h"
#include "track/property_controls.h"
#include "track/rail_catalogue.h"

namespace quenda {

struct Program;
struct Endpoint;

// Property dialogs.
inline constexpr int DIALOG_PROPERTIES_STATIC = 131;
inline constexpr int DIALOG_PROPERTIES_STATION = 209;
inline constexpr int DIALOG_PROPERTIES_DETAILS = 210;
inline constexpr int DIALOG_PROPERTIES_TWO_TRAINS = 211;
inline constexpr int DIALOG_PROPERTIES_BRIDGE_TWO_RAILS = 213;
inline constexpr int DIALOG_PROPERTIES_BIG_BRIDGE = 214;
inline constexpr int DIALOG_PROPERTIES_SMALL_BRIDGE = 215;
inline constexpr int DIALOG_PROPERTIES_MOVING = 235;
inline constexpr int DIALOG_PROPERTIES_MOVING_STATION = 236;
inline constexpr int DIALOG_PROPERTIES_MOVING_SINGLE = 237;
inline constexpr int DIALOG_PROPERTIES_HIGHWAY = 257;
inline constexpr int DIALOG_PROPERTIES_STATIC_TRAINS = 293;
inline constexpr int DIALOG_PROPERTIES_BARRIER = 294;
inline constexpr int DIALOG_PROPERTIES_MOVING_BARRIER = 295;
inline constexpr int DIALOG_PROPERTIES_ROADS = 329;
// The time-slot, switch-direction and partial-road dialogs.
inline constexpr int DIALOG_CURVE_TIME_SLOTS = 177;
inline constexpr int DIALOG_VARIABLE_TIME_SLOTS = 154;
inline constexpr int DIALOG_SWITCH_DIRECTION = 206;
inline constexpr int DIALOG_PARTIAL_ROAD_WIDTH = 331;


// The proposals the property dialogs show and read back, each in the format of the Macro line
// field it is written to.
namespace proposal_format {
inline constexpr int HEIGHT_WIDTH = macro_columns::height.width();        // F7.2
inline constexpr int HEIGHT_DECIMALS = macro_columns::HEIGHT_DECIMALS;
inline constexpr int SCALE_WIDTH = macro_columns::scale.width();          // F5.3
inline constexpr int SCALE_DECIMALS = macro_columns::SCALE_DECIMALS;
inline constexpr int HEADING_WIDTH = macro_columns::heading.width();      // F6.2
inline constexpr int HEADING_DECIMALS = macro_columns::HEADING_DECIMALS;
inline constexpr int TILT_WIDTH = macro_columns::layout_a::p11.width();   // F7.3
inline constexpr int TILT_DECIMALS = macro_columns::layout_a::P11_DECIMALS;
}  // namespace proposal_format

inline constexpr std::string_view PAGE_TRAINS_DOCUMENTATION = "Train.htm";

// True for the objects that carry a second pair of trains (%15 and %16).
bool isTwoTrainObject(int record);
// True for the kinds with moving trains (highways included).
inline bool isMovingKind(int kind) { return kind > MOVING_KIND_OFFSET; }

// What the property dialog shows, control by control (texts as they go into the fields).
struct PropertyDialogTexts {
    std::string name, lat, lon, height, scale, heading;
    std::string p6, p7, p8, p9, p10;
    std::optional<std::string> tilt;   // nothing: the tilt field is neither filled nor read
    std::string p13 = "0", p14 = "0", p15 = "0", p16 = "   0";
};

// How the dialog's numbers are read back.
struct PropertyReadRules {
    int scaleDecimals = 3;   // the attach reads the scale F7.3, the lay-down F5.2
    bool readTilt = false;   // kind 12 at an attach
    // Highways: %7 and %8 also become the start slots of the new ends, so they must fit that column.
    bool startSlotsFromHeights = false;
};

enum class PropertyResult { Ok, Cancelled, Back };

// The property dialog of an object by the catalogue: kind, end count, record number, name and the
// number of rails at its end 1 (a moving rail of one track has its own dialog).
int choosePropertyDialog(int kind, int endCount, int record, std::string_view name, int endRailsOfEnd1);
// The help page of button 1004 for a kind; other kinds take the object's own page.
std::string propertyHelpPage(int kind, std::string_view name);
// The object folder of the Macro line's path.
std::string_view macroFolderForKind(int kind);

// The texts of a placed object's Macro line, column by column, for the dialog that edits it: the
// tilt only from a line of layout A.
PropertyDialogTexts propertyTextsOfMacroLine(const SourceLine& line, std::string_view name, MacroTailLayout layout);
// Puts the texts into the dialog; name and position are shown disabled.
void fillPropertyDialog(Dialog& d, const PropertyDialogTexts& texts);
// A heading in degrees within one turn, [0, 360), so that its F6.2 text always fits; one that
// would be written 360.00 is taken as 0.
double headingWithinOneTurn(double degrees);
// Reads the dialog back into the values (height, scale, heading, %6 to %16, the tilt angle). False,
// with the values unchanged, when a number cannot be read or does not fit its column in the line.
bool readPropertyDialog(const Dialog& d, const PropertyReadRules& rules, PlacementValues& v);
// Loads dialog `dialogId`, fills, runs and reads it: the documentation buttons open their page and
// show the dialog again, filled afresh; a number that cannot be read is reported and the dialog
// shown again as typed. Ok when the values were read.
PropertyResult runPropertyDialog(Program& p, int dialogId, const PropertyDialogTexts& texts,
                                 const PropertyReadRules& rules, PlacementValues& v);

// The middle duration of an object with a variable number of slots: dialog 177 for a moving curve
// (kind 12), 154 otherwise. Nothing when the user went back or cancelled.
struct MiddleDuration {
    enum class Answer { Slots, Back, Cancelled } answer = Answer::Cancelled;
    int slots = 0;
};
MiddleDuration askMiddleDuration(Program& p, int kind, int endEastOfEnd1);

enum class SwitchDirection { Cancelled, Right, Left };
SwitchDirection askSwitchDirection(Program& p);

// Time slots wrap once: a slot below 1 gets the cycle length added.
int wrapSlot(int slot, int cycleLength);
// D and O of the values' durations.
void computeDurationAndOffset(PlacementValues& v);
// The slot of a new end `v` slots after `base`, wrapped once above the cycle length; 0 for none.
int slotAfter(int base, long long v, int cycleLength);

// The proposals of the moving fields at an attach (%7, %8, %13, %14, %15, %16).
struct TimingProposal {
    std::string p7 = "0", p8 = "0", p13 = "0", p14 = "0", p15 = "0", p16 = "   0";
};
// From the used endpoint and the chosen end; `direction` is the answer of dialog 206 (end 2 of the
// switch-like objects), Right otherwise.
TimingProposal proposeTiming(const PlacementValues& v, const Endpoint& e, int chosenEnd,
                             SwitchDirection direction, int cycleLength);
// Objects 264, 265, 925 and 1317 take only one train at each end.
bool isOneTrainPerEndObject(int record);

// The slots handed to the new ends, from the values read back.
struct NewEndSlots {
    int hh = 0, ll = 0, hh2 = 0, ll2 = 0;          // the digit groups of %8 and %13
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int z1 = 0, z2 = 0, z3 = 0, z4 = 0;            // two-train objects
    int p15High = 0, p15Low = 0, p16High = 0, p16Low = 0;
};

// With a middle duration asked, %8 carries d2 in its ten-thousands: it replaces d2 and D and O are
// computed again.
NewEndSlots newEndSlots(PlacementValues& v, int cycleLength);

// The Macro line of the values, the tail in `layout`.
SourceLine composeMacroLine(const PlacementValues& v, MacroTailLayout layout);

// A name that may become part of a path or of a help page: letters, digits, "_", "-", "." and the
// blanks that pad it.
bool isSafeObjectName(std::string_view name);
// Says in the message window that `name` cannot be used as a file or page name.
void refuseUnsafeName(const Program& p, std::string_view name);

}  // namespace quenda
