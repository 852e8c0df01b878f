#include "track/object_chooser.h"

#include <optional>

#include "app/program.h"
#include "help/help_pages.h"
#include "help/message_dialogs.h"
#include "map/object_picture.h"
#include "platform/fixed_field.h"
#include "track/chooser_object_names.h"
#include "track/chooser_table.h"
#include "track/curve_chooser.h"

namespace quenda {

namespace {

// A picture beside a family, in the dialog 144 and in the road families: pixels.
constexpr int PICTURE_WIDTH = 64;
constexpr int PICTURE_HEIGHT = 48;

std::string blankName() { return std::string(OBJECT_NAME_WIDTH, ' '); }

// The pictures show the shipped objects as the map draws them; the 3-D box of the bridges starts
// as the railway is.
void prepare(const Program& p, const ChooserDialog& table, Dialog& dialog) {
    if (table.id == DIALOG_BRIDGES) setControlFlag(dialog, CONTROL_3D_VERSION, p.options.is3D);
    for (const ChooserControl& c : table.controls) {
        if (c.kind != ChooserControlKind::Picture || c.picture.empty()) continue;
        const std::string object = c.picture;
        setControlPicture(dialog, c.id,
                          {PICTURE_WIDTH, PICTURE_HEIGHT, [&p, object](Canvas& canvas) {
                               drawObjectPicture(p, canvas, object, PICTURE_WIDTH, PICTURE_HEIGHT);
                           }});
    }
}

// The name an object button returns under the dialog's options.
std::string buttonName(const ChooserDialog& table, const ChooserControl& c, const Dialog& dialog) {
    if (c.name.empty()) return c.name;
    if (c.slopeColumn > 0 && table.hasSlopeOptions()) {
        if (getControlFlag(dialog, CONTROL_CLIMBING)) return withSlopeLetter(c.name, c.slopeColumn, 'c');
        if (getControlFlag(dialog, CONTROL_DESCENDING)) return withSlopeLetter(c.name, c.slopeColumn, 'd');
    }
    if (!c.name3d.empty() && getControlFlag(dialog, CONTROL_3D_VERSION)) return c.name3d;
    return c.name;
}

// The characters a name typed in dialog 253 may hold: a name goes into the object path of a
// "Macro(" line, where a blank or a separator would change what the line says.
bool usableNameCharacter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_' ||
           ch == '-';
}

// The typed name blank padded, blank when nothing was typed; nothing (after saying why) when it is
// no usable object name.
std::optional<std::string> typedName(const Program& p, const Dialog& dialog) {
    const std::string typed = trimRight(getControlText(dialog, CONTROL_USER_NAME));
    bool usable = typed.size() <= static_cast<std::size_t>(OBJECT_NAME_WIDTH);
    for (char ch : typed) usable = usable && usableNameCharacter(ch);
    if (!usable) {
        runNoticeDialog(p, DIALOG_UNUSABLE_NAME);
        return std::nullopt;
    }
    return padRight(typed, OBJECT_NAME_WIDTH);
}

}  // namespace

int chooseRailCount(Program& p, int rails) {
    if (rails >= 1 && rails <= 4) return RAIL_COUNT_BUTTON_BASE + rails;
    return runNoticeDialog(p, DIALOG_RAIL_COUNT);
}

std::string chooseObjectType(Program& p, int rails) {
    int current = DIALOG_OBJECT_TYPE;
    std::string asked;   // the bridge whose crossing angle dialog 144 asks
    for (;;) {
        const ChooserDialog* table = findChooserDialog(current);
        if (!table) return blankName();
        Dialog dialog;
        int button = 0;
        if (current == DIALOG_RAIL_COUNT) {
            button = chooseRailCount(p, rails);
        } else {
            dialog = p.platform.loadDialog(current);
            prepare(p, *table, dialog);
            button = p.platform.runDialog(dialog);
        }
        if (button == DIALOG_NOT_SHOWN) return blankName();

        const ChooserControl* c = table->push(button);
        const ChooserAction action = c ? c->action : table->otherwise;
        switch (action) {
            case ChooserAction::None:
            case ChooserAction::Cancel: return blankName();
            case ChooserAction::Open:
                current = c ? c->target : table->otherwiseTarget;
                asked.clear();
                break;
            case ChooserAction::Help:
                openHelpPage(p, c->page);   // then the same dialog again, as it first was
                break;
            case ChooserAction::Curve: return chooseMovingCurve(p, rails + RAIL_COUNT_BUTTON_BASE).name;
            case ChooserAction::Object: {
                const std::string name = buttonName(*table, *c, dialog);
                if (!c->asksAngle || name.empty()) return padRight(name, OBJECT_NAME_WIDTH);
                asked = name;
                current = DIALOG_BRIDGE_ANGLE;
                break;
            }
            case ChooserAction::AngleLetter: {
                const char letter = c ? c->letter : 0;   // another closing keeps the right angle
                if (letter != 0) asked[static_cast<std::size_t>(ANGLE_CHARACTER - 1)] = letter;
                return padRight(asked, OBJECT_NAME_WIDTH);
            }
            case ChooserAction::TypedName:
                if (std::optional<std::string> name = typedName(p, dialog)) return *name;
                break;   // 253 again, its field empty
        }
    }
}

}  // namespace quenda
