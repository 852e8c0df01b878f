#pragma once
// Whole-railway edits: shifts, lifts and global changes. Each rewrites fields of every line in place,
// without adding or removing a line, and ends with the temporary-file pass so that the endpoint table
// follows the lines.

#include <optional>
#include <string_view>

#include "platform/fixed_field.h"

namespace quenda {

struct Program;

inline constexpr int DIALOG_SHIFT_WEST_EAST = 304;    // "Shft east west"
inline constexpr int DIALOG_SHIFT_NORTH_SOUTH = 305;  // "Shift south north"
inline constexpr int DIALOG_GLOBAL_CHANGE = 339;      // "Global Change"
inline constexpr int DIALOG_CHANGE_VALUES = 340;      // "Change values"

// The controls of the shift dialogs: one radio button for each amount, 1096 for none.
namespace shift_dialog {
inline constexpr int FIRST_AMOUNT = 1084;
inline constexpr int LAST_AMOUNT = 1089;
inline constexpr int NO_SHIFT = 1096;
}  // namespace shift_dialog

namespace global_change_dialog {
inline constexpr int TRAIN_NUMBER = 1003;
inline constexpr int VISIBILITY = 1004;
}  // namespace global_change_dialog

namespace change_values_dialog {
inline constexpr int OLD_VALUE = 1002;
inline constexpr int NEW_VALUE = 1013;
inline constexpr int VALUE_WIDTH = 5;                 // both typed and matched as I5
inline constexpr std::string_view PRESET = "12345";
}  // namespace change_values_dialog

// The shift amounts in radians: the single-precision values of 10, 1 and 0.1 arc seconds.
inline constexpr double SHIFT_TEN_SECONDS = 4.848136813961901e-05;
inline constexpr double SHIFT_ONE_SECOND = 4.848136995860841e-06;
inline constexpr double SHIFT_TENTH_SECOND = 4.84813654111349e-07;

// The lift of one menu command, metres.
inline constexpr float LIFT_STEP = 0.25f;

enum class ShiftAxis { WestEast, NorthSouth };

// The shift of a dialog button (1084-1089) on an axis: west and north are the first three, from 10
// seconds down to 0.1; east and south the last three, from 0.1 seconds up to 10. West and south are
// negative. Any other button gives 0.
double shiftForButton(ShiftAxis axis, int button);

// Where a shift moves a line: the 15-column angle text of a line kind on each axis.
struct ShiftedField {
    std::string_view lead;   // the line kind, by its first columns
    bool endpoint;           // the four endpoint kinds, by their tag instead of `lead`
    Field longitude;
    Field latitude;
};
// The line kinds that a shift moves, with their fields; nothing else moves.
extern const ShiftedField SHIFTED_FIELDS[4];

// Railway/Mesh, Shift West-East and Shift North-South: dialog 304 or 305, then the shift.
void shiftRailwayWestEast(Program& p);
void shiftRailwayNorthSouth(Program& p);
// Adds `radians` to the coordinate of every line of the table on the axis, then runs the
// temporary-file pass and redraws. A field that cannot be read is left as it stands
// and reported (reportUnreadableNumber).
void shiftRailway(Program& p, ShiftAxis axis, double radians);

// Railway/Mesh, Lift up and Lift down 25 cm (also the Edit railway dialog's buttons).
void liftRailwayUp(Program& p);
void liftRailwayDown(Program& p);
// Raises every endpoint by 4 x step quarter metres and every object that is not a switch tower, a
// village or at height 0.0 by step metres, then runs the temporary-file pass (no redraw). A height
// that cannot be read leaves its line unchanged.
void liftRailway(Program& p, float step);

// What a global change replaces.
enum class GlobalChangeField { TrainNumber, Visibility };

// Dialogs, Global Changes (German menus: Map commands): dialog 339, then dialog 340 for the values.
void applyGlobalChange(Program& p);
// Dialog 340: the old and the new value, both read I5. Nothing when it was not closed with OK, or
// when a text cannot be read (then reported).
struct ValueChange {
    long long oldValue = 0;
    long long newValue = 0;
};
std::optional<ValueChange> askOldAndNewValue(Program& p);
// Replaces every field of the kind whose five columns equal the old value written I5 by the new
// value written I5, then runs the temporary-file pass and redraws.
void changeEverywhere(Program& p, GlobalChangeField field, const ValueChange& change);

}  // namespace quenda
