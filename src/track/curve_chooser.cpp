/*
 * Runs the curve dialog and builds an object name from the width, shape and radius chosen. The
 * lists are filled from the same functions that chooser_object_names.cpp uses, so the name built
 * here is among those listed there. An incomplete choice shows the dialog again; only the moving
 * trains box outlives a pass, through the state kept in Program.
 */
#include "track/curve_chooser.h"

#include "app/program.h"
#include "track/chooser_table.h"

namespace quenda {

namespace {

// These numbers must match the controls that curves() in chooser_table.cpp lays out.
constexpr int LIST_WIDTH = 1117;
constexpr int LIST_CURVATURE = 1118;
constexpr int LIST_RADIUS = 1119;
constexpr int RADIO_NORMAL = 1084;
constexpr int RADIO_BRIDGE = 1087;
constexpr int RADIO_TRESTLE = 1096;
constexpr int CHECK_MOVING = 1012;
constexpr int FIRST_WIDTH_BUTTON = 1003;   // 1003 to 1006: one to four rails

// Entries are appended and old ones stay, so each list must be filled once per loaded dialog.
void fillList(Dialog& dialog, int list, const std::vector<std::string>& items) {
    for (const std::string& item : items) setControlText(dialog, list, item, PART_APPEND_ITEM);
}

}  // namespace

CurveChoice chooseMovingCurve(Program& p, int presetButton) {
    // A button from 1003 to 1006 fixes the width, so 1005 gives index 2 and width "3"; any other
    // number offers all four.
    const bool preset = presetButton >= FIRST_WIDTH_BUTTON &&
                        presetButton < FIRST_WIDTH_BUTTON + static_cast<int>(CURVE_WIDTHS.size());
    const std::string presetWidth =
        preset ? std::string(1, CURVE_WIDTHS[static_cast<std::size_t>(presetButton - FIRST_WIDTH_BUTTON)]) : "";
    for (;;) {
        // Loaded anew on each pass, because filling the lists of a used dialog again would double
        // their entries.
        Dialog dialog = p.platform.loadDialog(DIALOG_CURVES);
        std::vector<std::string> widths;
        if (preset) {
            widths.push_back(presetWidth);
        } else {
            for (char w : CURVE_WIDTHS) widths.emplace_back(1, w);
        }
        fillList(dialog, LIST_WIDTH, widths);
        fillList(dialog, LIST_CURVATURE, curveCurvatures());
        fillList(dialog, LIST_RADIUS, curveRadii());
        setControlFlag(dialog, CHECK_MOVING, p.curveChooser.movingTrains);
        const int button = p.platform.runDialog(dialog);
        // A blank name means no curve. Leaving here, before the box is read, keeps the remembered
        // state unchanged.
        if (button == BUTTON_CANCEL || button == DIALOG_NOT_SHOWN) return {std::string(OBJECT_NAME_WIDTH, ' ')};

        // Only a closing with OK keeps the box's state for the next time.
        p.curveChooser.movingTrains = getControlFlag(dialog, CHECK_MOVING);
        // A preset width counts even if its single list entry was not selected.
        const std::string width = preset ? presetWidth : getControlText(dialog, LIST_WIDTH);
        const std::string radius = getControlText(dialog, LIST_RADIUS);
        // A bridge or a trestle always bends by 15 degrees, so it needs no curvature chosen.
        std::string shape;
        if (getControlFlag(dialog, RADIO_NORMAL)) {
            shape = getControlText(dialog, LIST_CURVATURE);
        } else if (getControlFlag(dialog, RADIO_BRIDGE)) {
            shape = CURVE_BRIDGE;
        } else if (getControlFlag(dialog, RADIO_TRESTLE)) {
            shape = CURVE_TRESTLE;
        }
        // A normal curve without a selected curvature has an empty shape and ends up here as well.
        if (width.empty() || radius.size() < 2 || shape.empty()) continue;   // incomplete: ask again
        // Moving trains, width 2, curvature 30 and radius "0500" give "MC230R05", which has
        // exactly 8 characters and needs no padding.
        const std::string name =
            std::string(p.curveChooser.movingTrains ? "MC" : "Cu") + width + shape + "R" + radius.substr(0, 2);
        return {name, CURVE_CHOSEN};
    }
}

}  // namespace quenda
