/*
 * Runs the hub as a loop: load the dialog, fill in its check boxes and picture, wait for a button,
 * act on it, start again. The button number is looked up in a table that pairs numbers with
 * functions taking just the program, and a number found nowhere ends the loop. Table commands pass
 * through one check that a railway is present. The endpoint sub-dialog is a second loop of the
 * same shape nested in the first, with its own table.
 */
#include "app/edit_railway_dialog.h"

#include "app/asking_commands.h"
#include "app/main_routine.h"
#include "app/menus.h"
#include "app/program.h"
#include "build/flatten_export.h"
#include "document/comments.h"
#include "document/macro_defaults.h"
#include "document/railway_edits.h"
#include "document/railway_reader.h"
#include "document/railway_save.h"
#include "document/remove_last_object.h"
#include "help/message_dialogs.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "track/attach_rail.h"
#include "track/endpoint_commands.h"
#include "track/endpoint_table.h"
#include "track/single_objects.h"

namespace quenda {

namespace {

using Command = void (*)(Program&);

// An endpoint made by hand.
void createEndpoint(Program& p) { createEndpointByHand(p); }

// One row of a command table. Rows are found by button number, so their order carries no meaning
// as long as the numbers in one table differ.
struct HubCommand {
    int button;
    Command run;
};

namespace hub = hub_control;
namespace ep = endpoint_hub_control;

// Every command of the hub works on the railway: below MIN_LINES_FOR_MAP lines there is no header
// for it to work on.
constexpr HubCommand HUB_COMMANDS[] = {
    {hub::DRAW_RAILWAY, refreshMap},
    {hub::ATTACH_RAIL, attachRailAskingEndpoint},
    {hub::REMOVE_LAST_RAIL, removeLastObject},
    {hub::FLATTEN_SWITCHES, exportFlattenSwitches},
    {hub::DEFINE_DEFAULTS, defineDefaults},
    {hub::INSERT_VILLAGE, insertVillageAtEndpoint},
    {hub::SWITCH_TOWER, placeSwitchTower},
    {hub::LAY_DOWN_RAIL, layDownRail},
    {hub::MODIFY_RAIL, browseFromFirstObject},
    {hub::LIFT_UP, liftRailwayUp},
    {hub::INSERT_COMMENT, placeComment},
    {hub::SAVE_AND_COMPILE, saveAndCompileRailway},
    {hub::LIFT_DOWN, liftRailwayDown},
};

// Kept apart from HUB_COMMANDS because the two dialogs reuse numbers: 1003 is INSERT here but
// DRAW_RAILWAY in the hub. DONE has no row, and that is how it ends the loop in manageEndpoints.
constexpr HubCommand ENDPOINT_COMMANDS[] = {
    {ep::INSERT, createEndpoint},
    {ep::EXPORT, exportEndpointAskingWhich},
    {ep::CLEAN, cleanupEndpoints},
    {ep::MODIFY, modifyEndpointAskingWhich},
    {ep::DISTANCE, measureDistanceAskingEndpoints},
    {ep::REIMPORT, reimportEndpoints},
};

// A null result means "no command" and both loops take it as the sign to leave, so a new button
// without a row closes its dialog. Button 1007, for example, is FINISHED and gives null from the
// hub's table, but gives the distance command from the endpoint table.
template <std::size_t N>
Command commandFor(const HubCommand (&table)[N], int button) {
    for (const HubCommand& c : table)
        if (c.button == button) return c.run;
    return nullptr;
}

// Stricter than the test for zero lines in runEditRailwayDialog: a text of some lines that is
// still below the minimum is not read anew there, yet is refused here.
bool hasRailway(const Program& p) { return p.lines.lineCount >= MIN_LINES_FOR_MAP; }

void showNoRailway(const Program& p) {
    runNoticeDialog(p, DIALOG_INFO_NO_RAILWAY);
}

// Runs a command of the hub, or says that there is no railway for it.
void runOnRailway(Program& p, Command command) {
    if (!hasRailway(p)) {
        showNoRailway(p);
        return;
    }
    command(p);
}

// Has to be called for each newly loaded dialog. The drawing function holds a reference to p, so p
// must outlive the dialog.
void showRailwayPicture(Program& p, Dialog& dialog) {
    setControlPicture(dialog, hub::PICTURE,
                      PictureDrawing{HUB_PICTURE_WIDTH, HUB_PICTURE_HEIGHT, [&p](Canvas& canvas) {
                                         drawRailwayPicture(p, canvas, HUB_PICTURE_WIDTH, HUB_PICTURE_HEIGHT);
                                     }});
}

// A button other than the two topics leaves next at 0 and goes straight back to the hub; a topic
// shows one further notice first.
void showHubHelp(const Program& p) {
    const int button = runNoticeDialog(p, DIALOG_HUB_HELP);
    const int next = button == hub_help_control::LAYING      ? DIALOG_HELP_LAYING
                     : button == hub_help_control::ATTACHING ? DIALOG_HELP_ATTACHING
                                                             : 0;
    if (next == 0) return;
    runNoticeDialog(p, next);
}

// The caller has checked for a railway before the first pass, but runOnRailway checks again at
// each press, since the loop goes on after commands that edit the railway.
void manageEndpoints(Program& p) {
    for (;;) {
        Dialog dialog = p.platform.loadDialog(DIALOG_MANAGE_ENDPOINTS);
        showRailwayPicture(p, dialog);
        const Command command = commandFor(ENDPOINT_COMMANDS, p.platform.runDialog(dialog));
        if (!command) return;   // Done, the close box, or a dialog that could not be shown
        runOnRailway(p, command);
    }
}

}  // namespace

void runEditRailwayDialog(Program& p) {
    // The outcome of the reading is not looked at: if there is still no railway, the hub opens all
    // the same and its commands answer with the notice.
    if (p.lines.lineCount == 0) openRailwayFile(p);
    for (;;) {
        Dialog dialog = p.platform.loadDialog(DIALOG_EDIT_RAILWAY);
        setControlFlag(dialog, hub::REPORT_UNREADABLE_NUMBERS, p.switches.reportUnreadableNumbers);
        setControlFlag(dialog, hub::ENDPOINTS_FOLLOW_RAIL_EDITS, p.switches.endpointsFollowRailEdits);
        showRailwayPicture(p, dialog);
        const int button = p.platform.runDialog(dialog);
        // However the hub was closed, the boxes hold the switches.
        p.switches.reportUnreadableNumbers = getControlFlag(dialog, hub::REPORT_UNREADABLE_NUMBERS);
        p.switches.endpointsFollowRailEdits = getControlFlag(dialog, hub::ENDPOINTS_FOLLOW_RAIL_EDITS);

        // Help and Manage endpoints have no row in HUB_COMMANDS, so they must be tested before the
        // lookup, which would otherwise end the hub. Help is also the one button that works
        // without a railway.
        if (button == hub::HELP) {
            showHubHelp(p);
        } else if (button == hub::MANAGE_ENDPOINTS) {
            if (hasRailway(p)) {
                manageEndpoints(p);
            } else {
                showNoRailway(p);
            }
        } else if (const Command command = commandFor(HUB_COMMANDS, button)) {
            runOnRailway(p, command);
        } else {
            return;   // Finished, OK, Cancel, the close box, or a hub that could not be shown
        }
    }
}

}  // namespace quenda
