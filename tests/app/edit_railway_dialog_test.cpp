// The Edit railway hub: each button's command and the hub again, the two switches, the endpoint
// sub-dialog, the help dialogs and the picture of the railway.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/edit_railway_dialog.h"
#include "app/main_routine.h"
#include "app/menus.h"
#include "document/railway_save.h"
#include "frame_fixture.h"
#include "map/map_redraw.h"
#include "platform/recording_canvas.h"

namespace quenda {
namespace {

// Scripts the answers to a whole session in advance, runs runEditRailwayDialog on the fixture's
// program and compares the dialogs shown, the redraws counted and the commands run with the
// expected ones. Answers are queued by dialog id and taken in the order they were queued, so a
// script ends with an answer that closes the hub. A dialog that finds no answer raises
// ScriptError. The hub, its endpoint sub-dialog and its help dialogs work on one Program, so
// switches, endpoints and the map view carry over from one showing to the next.
class EditRailwayDialogTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        railway();
    }
    // Queues one answer for the hub and shows nothing itself, so it must be called before the run
    // that takes the answer. The flags are pairs of control id and box state, set as the hub
    // closes.
    void hub(int button, std::vector<std::pair<int, bool>> flags = {}) {
        DialogAnswer a;
        a.button = button;
        a.flags = std::move(flags);
        t.platform.answer(DIALOG_EDIT_RAILWAY, a);
    }
    // The count tells whether the hub returned: 2 means it was shown, ran one command and was
    // shown again to take Finished.
    int shownCount(int id) const {
        const std::vector<int> ids = t.platform.shownDialogIds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
};

TEST_F(EditRailwayDialogTest, EachCommandRunsAndTheHubComesBack) {
    // Redraw expects one redraw and the hub twice, Dialog expects exactly one dialog between two
    // showings of the hub, and Delegated checks no more than that the hub returns.
    enum class Outcome { Redraw, Dialog, Delegated };
    struct Case {
        int button;
        Outcome outcome;
        int dialog;        // Dialog: the command's first dialog, answered with `answerButton`
        int answerButton;
    } cases[] = {
        {hub_control::DRAW_RAILWAY, Outcome::Redraw, 0, 0},
        {hub_control::DEFINE_DEFAULTS, Outcome::Dialog, 123, 1004},
        {hub_control::INSERT_COMMENT, Outcome::Dialog, 194, BUTTON_CANCEL},
        {hub_control::SAVE_AND_COMPILE, Outcome::Dialog, 120, BUTTON_CANCEL},   // cancelled: nothing runs
        {hub_control::ATTACH_RAIL, Outcome::Dialog, 132, BUTTON_OK},            // no endpoint to attach at
        {hub_control::INSERT_VILLAGE, Outcome::Dialog, 133, BUTTON_CANCEL},     // the endpoint chooser
        {hub_control::LAY_DOWN_RAIL, Outcome::Dialog, 124, BUTTON_CANCEL},
        {hub_control::MODIFY_RAIL, Outcome::Dialog, 178, BUTTON_OK},            // no placed object
        {hub_control::FLATTEN_SWITCHES, Outcome::Dialog, 282, BUTTON_OK},
        {hub_control::REMOVE_LAST_RAIL, Outcome::Delegated, 0, 0},
        {hub_control::SWITCH_TOWER, Outcome::Delegated, 0, 0},
        {hub_control::LIFT_UP, Outcome::Delegated, 0, 0},
        {hub_control::LIFT_DOWN, Outcome::Delegated, 0, 0},
    };
    for (const Case& c : cases) {
        forget();
        hub(c.button);
        // Queued between the two hub answers, but matched by its id: the command's dialog takes it
        // while Finished waits for the second hub.
        if (c.outcome == Outcome::Dialog) t.platform.answer(c.dialog, {}, c.answerButton);
        hub(hub_control::FINISHED);
        bool askedThePlatform = false;
        try {
            // A delegated command may open a dialog that has no scripted answer here. The
            // ScriptError then leaves the hub loop early, and the run in the handler uses up the
            // waiting Finished before the next case queues its own answers.
            runEditRailwayDialog(p);
        } catch (const ScriptError& e) {
            askedThePlatform = true;   // another command's operation showed its own dialog
            // The hub's Finished is still queued: the hub shows once more and takes it.
            runEditRailwayDialog(p);
        }
        switch (c.outcome) {
            case Outcome::Redraw:
                EXPECT_EQ(redraws(), 1) << c.button;
                EXPECT_EQ(shownCount(DIALOG_EDIT_RAILWAY), 2) << c.button;
                break;
            case Outcome::Dialog:
                // Comparing the whole list also catches an extra dialog before, between or after
                // the three expected ones, which a count of the hub alone would miss.
                EXPECT_EQ(t.platform.shownDialogIds(),
                          (std::vector<int>{DIALOG_EDIT_RAILWAY, c.dialog, DIALOG_EDIT_RAILWAY}))
                    << c.button;
                EXPECT_TRUE(t.platform.commandsRun().empty()) << c.button;
                break;
            case Outcome::Delegated:
                // What the command does is its own; the hub comes back after it.
                if (!askedThePlatform) {
                    EXPECT_EQ(shownCount(DIALOG_EDIT_RAILWAY), 2) << c.button;
                }
                break;
        }
    }
}

TEST_F(EditRailwayDialogTest, TheBoxesAreShownAndCopiedBackHoweverTheHubIsClosed) {
    // The two switches start with opposite values, so boxes that were swapped or left at one
    // default would show up in the first inspection.
    p.switches.reportUnreadableNumbers = true;
    p.switches.endpointsFollowRailEdits = false;
    DialogAnswer first;
    first.button = hub_control::DRAW_RAILWAY;
    first.flags = {{hub_control::REPORT_UNREADABLE_NUMBERS, false}};
    // The inspection sees the dialog before the answer's flags are applied: it expects the first
    // box ticked although this same answer clears it.
    first.inspect = [](const Dialog& d) {
        EXPECT_TRUE(getControlFlag(d, hub_control::REPORT_UNREADABLE_NUMBERS));
        EXPECT_FALSE(getControlFlag(d, hub_control::ENDPOINTS_FOLLOW_RAIL_EDITS));
    };
    t.platform.answer(DIALOG_EDIT_RAILWAY, first);
    DialogAnswer second;
    // Cancel closes the hub for good, yet the box ticked in this answer must still reach the
    // switches. The first answer covers the same rule for a command button.
    second.button = BUTTON_CANCEL;
    second.flags = {{hub_control::ENDPOINTS_FOLLOW_RAIL_EDITS, true}};
    second.inspect = [](const Dialog& d) {
        EXPECT_FALSE(getControlFlag(d, hub_control::REPORT_UNREADABLE_NUMBERS)) << "shown as it now is";
    };
    t.platform.answer(DIALOG_EDIT_RAILWAY, second);
    runEditRailwayDialog(p);
    EXPECT_FALSE(p.switches.reportUnreadableNumbers);
    EXPECT_TRUE(p.switches.endpointsFollowRailEdits) << "copied back after Cancel";
}

TEST_F(EditRailwayDialogTest, TheEndpointDialogRunsItsCommandsUntilDone) {
    // The hub is answered twice and the endpoint dialog three times. Reimport and Export each lead
    // back to the endpoint dialog, and Done leads back to the hub, which then takes Finished.
    hub(hub_control::MANAGE_ENDPOINTS);
    t.platform.answer(DIALOG_MANAGE_ENDPOINTS, {}, endpoint_hub_control::REIMPORT);
    t.platform.answer(DIALOG_MANAGE_ENDPOINTS, {}, endpoint_hub_control::EXPORT);
    t.platform.answer(133, {}, BUTTON_CANCEL);   // Export asks for its endpoint
    t.platform.answer(DIALOG_MANAGE_ENDPOINTS, {}, endpoint_hub_control::DONE);
    hub(hub_control::FINISHED);
    runEditRailwayDialog(p);
    EXPECT_EQ(t.platform.shownDialogIds(),
              (std::vector<int>{DIALOG_EDIT_RAILWAY, DIALOG_MANAGE_ENDPOINTS, DIALOG_MANAGE_ENDPOINTS, 133,
                                DIALOG_MANAGE_ENDPOINTS, DIALOG_EDIT_RAILWAY}));
    // The single redraw also shows that the cancelled Export, Done and Finished cause none of
    // their own.
    EXPECT_EQ(redraws(), 1) << "Reimport redraws the map";
}

TEST_F(EditRailwayDialogTest, HelpLeadsToLayingAndAttachingAndOtherwiseBackToTheHub) {
    // A list of four ids has a help page at index 2, while a list of three returns from the help
    // dialog straight to the hub. The loop uses that length to decide whether a page needs an
    // answer.
    struct Case {
        int helpButton;
        std::vector<int> shown;
    } cases[] = {
        {hub_help_control::LAYING, {DIALOG_EDIT_RAILWAY, DIALOG_HUB_HELP, DIALOG_HELP_LAYING, DIALOG_EDIT_RAILWAY}},
        {hub_help_control::ATTACHING,
         {DIALOG_EDIT_RAILWAY, DIALOG_HUB_HELP, DIALOG_HELP_ATTACHING, DIALOG_EDIT_RAILWAY}},
        {1007, {DIALOG_EDIT_RAILWAY, DIALOG_HUB_HELP, DIALOG_EDIT_RAILWAY}},
        {BUTTON_OK, {DIALOG_EDIT_RAILWAY, DIALOG_HUB_HELP, DIALOG_EDIT_RAILWAY}},
    };
    for (const Case& c : cases) {
        forget();
        hub(hub_control::HELP);
        t.platform.answer(DIALOG_HUB_HELP, {}, c.helpButton);
        if (c.shown.size() == 4) t.platform.answer(c.shown[2], {}, BUTTON_OK);
        hub(hub_control::FINISHED);
        runEditRailwayDialog(p);
        EXPECT_EQ(t.platform.shownDialogIds(), c.shown) << c.helpButton;
    }
}

TEST_F(EditRailwayDialogTest, WithoutARailwayTheFileDialogComesFirstAndTheCommandsSayThereIsNone) {
    p.lines.lineCount = 0;
    // An empty answer stands for a file dialog closed without a choice, so the line count stays 0
    // and the hub opens with no railway.
    t.platform.answerFileDialog(std::nullopt);
    hub(hub_control::LIFT_UP);
    t.platform.answer(DIALOG_INFO_NO_RAILWAY, {}, BUTTON_OK);
    hub(hub_control::MANAGE_ENDPOINTS);
    t.platform.answer(DIALOG_INFO_NO_RAILWAY, {}, BUTTON_OK);
    hub(hub_control::SAVE_AND_COMPILE);
    t.platform.answer(DIALOG_INFO_NO_RAILWAY, {}, BUTTON_OK);
    hub(hub_control::FINISHED);
    runEditRailwayDialog(p);
    // The hub is shown four times in this run but the file is asked for once, so the question
    // belongs to the opening of the hub and not to each return.
    EXPECT_EQ(t.platform.fileDialogs().size(), 1u);
    EXPECT_EQ(t.platform.fileDialogs()[0].title, "Velto Input file");
    EXPECT_TRUE(t.platform.messageLines().empty());

    // A railway of fewer than seven lines is read no more, but has no header to work on either.
    forget();
    // Three lines are enough to skip the file dialog but too few for a command: drawing gives the
    // info dialog instead of a redraw.
    p.lines.lineCount = 3;
    hub(hub_control::DRAW_RAILWAY);
    t.platform.answer(DIALOG_INFO_NO_RAILWAY, {}, BUTTON_OK);
    hub(hub_control::FINISHED);
    runEditRailwayDialog(p);
    EXPECT_TRUE(t.platform.fileDialogs().empty());
    EXPECT_EQ(redraws(), 0);
}

TEST_F(EditRailwayDialogTest, TheMenuItemOpensTheHub) {
    // The menu item has to be enabled before it can be chosen. The test goes through chooseMenu to
    // check the link from the item to the hub.
    enableMenusWithRailway(p);
    hub(hub_control::FINISHED);
    t.platform.chooseMenu(menu::DIALOGS, dialogs_item::EDIT_RAILWAY);
    EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>{DIALOG_EDIT_RAILWAY});
}

TEST_F(EditRailwayDialogTest, ThePicturesDrawTheRailwayWithoutTouchingTheMap) {
    // An open endpoint, so that the picture has something to show.
    p.endpoints.count = 1;
    p.endpoints.entry(1).lat.assign(" 045:05:00.0000");
    p.endpoints.entry(1).lon.assign(" 008:05:00.0000");
    // Drawing the map first fills the transform and the endpoint's pixel position, which are kept
    // here and compared after the pictures have been drawn.
    refreshMap(p);
    const MapTransform before = p.transform;
    const int pickX = p.picks.endpointX[1];
    std::vector<std::vector<std::string>> drawn;
    // Runs as the inspection of an open dialog and draws its picture on a separate canvas. A
    // failed ASSERT leaves just this lambda, and nothing is then added to the list; the later
    // check for two entries stops the test in that case.
    auto drawPicture = [&drawn](const Dialog& d) {
        const ControlState* picture = d.control(hub_control::PICTURE);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->picture.width, HUB_PICTURE_WIDTH);
        EXPECT_EQ(picture->picture.height, HUB_PICTURE_HEIGHT);
        ASSERT_TRUE(picture->picture.draw);
        RecordingCanvas canvas;
        picture->picture.draw(canvas);
        drawn.push_back(canvas.calls());
    };
    DialogAnswer openEndpoints;
    openEndpoints.button = hub_control::MANAGE_ENDPOINTS;
    openEndpoints.inspect = drawPicture;
    t.platform.answer(DIALOG_EDIT_RAILWAY, openEndpoints);
    DialogAnswer done;
    done.button = endpoint_hub_control::DONE;
    done.inspect = drawPicture;
    t.platform.answer(DIALOG_MANAGE_ENDPOINTS, done);
    hub(hub_control::FINISHED);
    runEditRailwayDialog(p);
    ASSERT_EQ(drawn.size(), 2u);
    for (const std::vector<std::string>& calls : drawn) {
        // rfind with start position 0 can match at the beginning only, so this finds the first
        // call whose text starts with the given prefix.
        const auto square = std::find_if(calls.begin(), calls.end(),
                                         [](const std::string& c) { return c.rfind("rect 3 ", 0) == 0; });
        ASSERT_NE(square, calls.end()) << "the endpoint's square";
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        std::sscanf(square->c_str(), "rect 3 %d %d %d %d", &x1, &y1, &x2, &y2);
        // Valid pixels run from 0 to width - 1 and height - 1, hence the strict upper bounds. The
        // square must lie wholly inside the picture.
        EXPECT_GE(x1, 0);
        EXPECT_LT(x2, HUB_PICTURE_WIDTH);
        EXPECT_GE(y1, 0);
        EXPECT_LT(y2, HUB_PICTURE_HEIGHT);
    }
    // Exact comparison is right even for floating-point values, because the picture must leave the
    // map's transform untouched rather than restore it approximately.
    EXPECT_EQ(p.transform.viewMaxX, before.viewMaxX);
    EXPECT_EQ(p.transform.scaleX, before.scaleX);
    EXPECT_EQ(p.picks.endpointX[1], pickX);
}

}  // namespace
}  // namespace quenda
