#pragma once
// The object choosers as data: every dialog of the object type chooser with its controls, where
// they stand, what each push button does and which object name it returns. One routine
// (object_chooser.cpp) runs the dialogs from this table; the dialog resources of these dialogs
// are written from it (tools/make_chooser_dialogs), the shipped rail catalogue takes its names from
// it (chooser_object_names.h), and the tests take their cases from it.

#include <string>
#include <string_view>
#include <vector>

namespace quenda {

// Dialogs the chooser routine names.
inline constexpr int DIALOG_OBJECT_TYPE = 125;
inline constexpr int DIALOG_NOT_YET = 126;
inline constexpr int DIALOG_BRIDGES = 143;
inline constexpr int DIALOG_BRIDGE_ANGLE = 144;
inline constexpr int DIALOG_RAIL_COUNT = 152;
inline constexpr int DIALOG_USER_NAME = 253;
inline constexpr int DIALOG_ROADS = 269;
inline constexpr int DIALOG_CURVES = 341;
inline constexpr int DIALOG_UNUSABLE_NAME = 953;   // a typed name that is no object name

// Controls the chooser routine reads.
inline constexpr int CONTROL_FLAT = 1084;
inline constexpr int CONTROL_CLIMBING = 1085;
inline constexpr int CONTROL_DESCENDING = 1086;
inline constexpr int CONTROL_3D_VERSION = 1012;   // dialog 143
inline constexpr int CONTROL_USER_NAME = 1002;    // dialog 253

// The first push button of the rail count dialog; 1003 to 1006 are one to four rails.
inline constexpr int RAIL_COUNT_BUTTON_BASE = 1002;

// An object name has 8 characters; character 6 of a crossing bridge gives its angle.
inline constexpr int OBJECT_NAME_WIDTH = 8;
inline constexpr int ANGLE_CHARACTER = 6;

struct ChooserText {
    std::string english;
    std::string german;
};

enum class ChooserAction {
    None,         // does not close the dialog, or is read by its own routine (the curve chooser)
    Object,       // ends the chooser with `name` (after the options' rules); blank: no object
    Open,         // shows dialog `target`; nothing is chosen yet
    Help,         // opens the help page `page`, then shows the same dialog again
    Cancel,       // ends the chooser with a blank name
    Curve,        // the curve chooser's result
    AngleLetter,  // dialog 144: `letter` becomes the angle character of the bridge asked about;
                  // letter 0 keeps it
    TypedName,    // dialog 253: the typed name
};

enum class ChooserControlKind { Push, Text, Radio, Check, Edit, List, Picture };

struct ChooserControl {
    int id = -1;
    ChooserControlKind kind = ChooserControlKind::Push;
    int row = 0;
    int column = 0;
    int span = 1;
    int width = 0;          // edit: characters shown
    int lines = 1;          // list: rows shown
    bool checked = false;   // radio and check boxes: set when the dialog opens
    bool newGroup = false;  // radio: starts a group
    ChooserText text;       // caption; an empty language leaves the button out of that language
    std::vector<std::string> items;   // list entries (the same in both languages)

    ChooserAction action = ChooserAction::None;
    std::string name;       // Object: the name returned, without its blanks
    int target = 0;         // Open: the dialog shown
    std::string page;       // Help: the help page
    int slopeColumn = 0;    // Object: the character that Climbing ("c") or Descending ("d") sets
    std::string name3d;     // Object: the name with the 3-D box of dialog 143 ticked
    bool asksAngle = false; // Object: dialog 144 asks the crossing angle first
    char letter = 0;        // AngleLetter
    std::string picture;    // Picture: the catalogue object drawn in it
};

struct ChooserDialog {
    int id = 0;
    ChooserText caption;
    ChooserText purpose;    // what the dialog is for (the resource's comment, its help page)
    std::vector<ChooserControl> controls;
    // What a closing by any other control (Enter, a control without its own action) does.
    ChooserAction otherwise = ChooserAction::Cancel;
    int otherwiseTarget = 0;
    // The help page that the family's documentation button opens ("" for none).
    std::string page;

    const ChooserControl* push(int id) const;
    bool hasSlopeOptions() const;
};

// Every dialog of the object choosers, in the order of the main dialog's families.
const std::vector<ChooserDialog>& chooserDialogs();
const ChooserDialog* findChooserDialog(int id);

// Ends of the curve names: widths, curvatures (a bridge and a trestle take "Br" and "Tr") and radii.
inline constexpr char CURVE_WIDTH_DIGITS[] = "1234";   // one array for the program, as the lane letters
inline constexpr std::string_view CURVE_WIDTHS{CURVE_WIDTH_DIGITS, sizeof(CURVE_WIDTH_DIGITS) - 1};
const std::vector<std::string>& curveCurvatures();
const std::vector<std::string>& curveRadii();
inline constexpr std::string_view CURVE_BRIDGE = "Br";
inline constexpr std::string_view CURVE_TRESTLE = "Tr";

}  // namespace quenda
