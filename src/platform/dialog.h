#pragma once
// Dialog resources and the dialog record that commands fill, run and read back.
//
// Every dialog is declared once as data in resources/dialogs/*.dlg (compiled into the program).
// Both platforms build their dialogs from the same resource, so a control id that the code uses
// and the resource lacks is found by the tests.
//
// Resource format, one statement a line ('#' starts a comment line):
//   dialog ID "English caption" "German caption"
//   KIND ID [row=R] [col=C] [span=S] [width=W] [lines=L] [checked] [disabled] [group] [fixed] "English" "German"
//   item "English" "German"          (a list or combo entry, belongs to the control above it)
// KIND is one of text, edit, check, radio, push, list, combo, group, picture. Rows and columns place
// the controls on a simple grid (both from 0; span = columns taken; width = characters of an edit;
// lines > 1 makes a multi-line edit or a taller list; a group frame covers `lines` rows from its own
// and `span` columns and frames the controls placed there). "group" starts a new group of radio buttons;
// consecutive radio buttons otherwise share one group. "fixed" makes a combo a drop-down list that
// offers its items only, with no text of the user's own. Strings take \" \\ and \n escapes.
// Files are UTF-8; texts inside the program are single-byte Latin-1, as the railway lines are.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenda {

class Canvas;

enum class Language { English = 0, German = 1 };

inline constexpr int LANGUAGE_ID_GERMAN = 0x407;   // exactly this identifier chooses German

enum class ControlKind { Text, Edit, Check, Radio, Push, List, Combo, Group, Picture };

// Button ids that close a dialog.
inline constexpr int BUTTON_OK = 1;
inline constexpr int BUTTON_CANCEL = 2;          // also the close box
inline constexpr int DIALOG_NOT_SHOWN = -1;      // runDialog: the dialog could not be shown

// `part` argument of the control operations.
inline constexpr int PART_CONTROL = 0;           // the control itself
inline constexpr int PART_APPEND_ITEM = -21;     // setControlText: append a list item
inline constexpr int PART_COMBO_EDIT = -5;       // a combo box's edit text
inline constexpr int PART_ENABLED = -3;          // setControlFlag: enabled state
// part n >= 1 names list item n.

struct ControlResource {
    int id = 0;
    ControlKind kind = ControlKind::Text;
    int row = 0;
    int column = 0;
    int span = 1;
    int width = 0;        // edit: characters shown; 0 = as wide as its cell
    int lines = 1;
    bool checked = false;
    bool enabled = true;
    int radioGroup = 0;   // id of the first radio button of its group (radio buttons only)
    bool editable = true; // combo: a text of the user's own may be typed
    std::string text[2];  // English, German (Latin-1)
    std::vector<std::pair<std::string, std::string>> items;  // English, German
};

struct DialogResource {
    int id = 0;
    std::string caption[2];
    std::vector<ControlResource> controls;

    const ControlResource* control(int controlId) const;
};

// Parses resource text; on a fault returns nothing and says where in `error`.
std::optional<std::map<int, DialogResource>> parseDialogResources(std::string_view text,
                                                                  std::string* error);
// All dialogs compiled into the program (parsed once).
const std::map<int, DialogResource>& dialogResources();
const DialogResource* findDialogResource(int id);

std::string utf8ToLatin1(std::string_view utf8);
std::string latin1ToUtf8(std::string_view latin1);

// What a picture control shows: drawn by the program on a surface of this size (black at first).
struct PictureDrawing {
    int width = 0;    // pixels
    int height = 0;
    std::function<void(Canvas&)> draw;
};

struct ControlState {
    int id = 0;
    ControlKind kind = ControlKind::Text;
    std::string text;                 // text, edit, check/radio/push label, combo edit text
    bool checked = false;
    bool enabled = true;
    int radioGroup = 0;
    std::vector<std::string> items;   // list and combo entries
    int selected = 0;                 // list/combo: selected item, 1-based; 0 = none
    PictureDrawing picture;           // picture controls: what they show (nothing when unset)
};

// The dialog record: a resource's controls with their current values, in the shown language. A push
// button without a caption in the shown language belongs to the other language only: the record
// holds it disabled and the dialog does not show it.
class Dialog {
public:
    Dialog() = default;
    Dialog(const DialogResource* resource, Language language);

    int id() const { return id_; }
    bool exists() const { return resource_ != nullptr; }
    const DialogResource* resource() const { return resource_; }
    Language language() const { return language_; }
    std::string caption() const;

    ControlState* control(int controlId);               // nullptr (and the unknown-control hook) if absent
    const ControlState* control(int controlId) const;
    std::vector<ControlState>& controls() { return controls_; }
    const std::vector<ControlState>& controls() const { return controls_; }

    // Called for a control id the resource does not have; the scripted platform fails the test.
    std::function<void(int dialogId, int controlId)> onUnknownControl;

private:
    int id_ = 0;
    const DialogResource* resource_ = nullptr;
    Language language_ = Language::English;
    std::vector<ControlState> controls_;
};

// The control operations of the dialog services.
void setControlPicture(Dialog& dialog, int controlId, PictureDrawing picture);
void setControlText(Dialog& dialog, int controlId, std::string_view text, int part = PART_CONTROL);
// The control's text (part 0; for a list the selected item), item n (part n), or a combo's edit text.
std::string getControlText(const Dialog& dialog, int controlId, int part = PART_CONTROL);
// part 0: checked (a radio button clears the rest of its group); PART_ENABLED: enabled.
void setControlFlag(Dialog& dialog, int controlId, bool flag, int part = PART_CONTROL);
bool getControlFlag(const Dialog& dialog, int controlId);
bool isControlEnabled(const Dialog& dialog, int controlId);
// A list or combo gets n blank item slots (items beyond n are dropped).
void setControlCount(Dialog& dialog, int controlId, int count);
// The selected item of a list or combo, 1-based; 0 = none.
int getListSelection(const Dialog& dialog, int controlId);
void setListSelection(Dialog& dialog, int controlId, int item);

}  // namespace quenda
