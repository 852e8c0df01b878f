// Start-up and the key loop, driven through the scripted platform as the frame drives them.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/main_routine.h"
#include "app/menus.h"
#include "app/program.h"
#include "document/railway_save.h"
#include "map/view_commands.h"
#include "platform/files.h"
#include "track/rail_catalogue.h"
#include "test_program.h"

namespace quenda {
namespace {

// Starts the application against a scripted platform in a working folder and then delivers key
// codes, checking the dialogs, message lines, commands, calls, menu states and map view that
// result. Start-up has to come first, since it installs the key handler that the later tests
// drive. After it the tests set the line count directly, because what a key does depends on that
// count and on whether a mouse tool is busy. The German tests choose the language before start-up.
const std::vector<std::string> KEY_NOTICE_TAIL = {
    "This is currently not used",
    "Please send me a note if you want to suggest a useful function for it"};

// A started program in a working folder, with `lines` lines of railway. The folder holds no rail
// catalogue, so start-up reports it as damaged and goes on.
class Frame : public ::testing::Test {
protected:
    // The catalogue dialog appears during runApplication, so its answer has to be queued
    // beforehand. Tests that start the program several times need a new answer for each start,
    // which this method supplies.
    void runStartUp() {
        t.platform.answer(DIALOG_CATALOGUE_DAMAGED, {}, BUTTON_OK);
        runApplication(t.p());
    }
    // Sets the line count after start-up and then clears the record, so that later expectations
    // see just what the keys cause. The railway has a count but no text of its own.
    void start(int lines = 0) {
        runStartUp();
        t.p().lines.lineCount = lines;
        t.platform.clearRecord();
    }
    // Queues all codes before any is handled, then delivers them in order, as when keys are typed
    // faster than the program reads them.
    void type(std::initializer_list<int> codes) {
        for (int code : codes) t.platform.queueKey(code);
        t.platform.deliverKeys();
    }
    // Nothing visible happened: no dialog, line, command or page.
    void expectNothingHappened(const std::string& what) {
        EXPECT_TRUE(t.platform.shownDialogs().empty()) << what;
        EXPECT_TRUE(t.platform.messageLines().empty()) << what;
        EXPECT_TRUE(t.platform.commandsRun().empty()) << what;
        EXPECT_TRUE(t.platform.calls().empty()) << what;
    }

    // Members are constructed in the order of declaration and destroyed in reverse, so the folder
    // is there before the program and outlasts it.
    WorkingFolder folder;
    TestProgram t;
};

TEST_F(Frame, StartUpPreparesWindowsHandlersAndStateInOrder) {
    Program& p = t.p();
    // Each value set here differs from the one expected after start-up, so the checks below cannot
    // pass on values that start-up left alone.
    p.mouse.mouseToolBusy = true;
    p.switches.reportUnreadableNumbers = false;
    p.switches.windowInterfaceOn = false;
    p.transform.zoom = 4.0;
    p.defaults.northHeight = 0;
    p.defaults.southHeight = 0;
    p.defaults.embankment = 0;

    runStartUp();

    // The menu-state calls, counted as one step.
    std::vector<std::string> steps;
    // Joins neighbouring menu-state calls into one entry, so the test does not depend on how many
    // items there are. Menu calls in a second place would still give a second entry and fail the
    // comparison.
    for (const std::string& call : t.platform.calls()) {
        bool menuState = call.rfind("setMenuItemState ", 0) == 0;
        if (menuState && !steps.empty() && steps.back() == "menu states") continue;
        steps.push_back(menuState ? "menu states" : call);
    }
    // The order is part of the check: the map window is open before the catalogue is read, it is
    // configured before it gets its mouse handler, and the key handler follows the menu states.
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "setAboutText Velto 1.16",
                         "openTextWindow 17 Debug window",
                         "openMapWindow 16",
                         "maximizeWindow 16",
                         "activateWindow 16",
                         "dialog 292 1",   // reading the catalogue
                         "configureMapWindow 16  Railway map ",
                         "setMouseHandler 16 73",
                         "menu states",
                         "setKeyHandler",
                         "setCloseQuestion",
                     }));
    EXPECT_EQ(t.platform.recordingCanvas().calls(),
              (std::vector<std::string>{"fonts", "font t'arial'h11w6"}));
    EXPECT_TRUE(t.platform.messageLines().empty());

    EXPECT_FALSE(p.mouse.mouseToolBusy);
    EXPECT_TRUE(p.switches.reportUnreadableNumbers);
    EXPECT_TRUE(p.switches.windowInterfaceOn);
    EXPECT_TRUE(p.switches.endpointsFollowRailEdits);
    EXPECT_EQ(p.transform.zoom, 1.0);
    // The stored limits are the last pixel and not the size: 1000 pixels across give 999, and 700
    // down give 699.
    EXPECT_EQ(p.transform.windowMaxX, 999);   // the scripted window is 1000 x 700 pixels
    EXPECT_EQ(p.transform.viewMaxX, 999);
    EXPECT_EQ(p.transform.windowMaxY, 699);
    EXPECT_EQ(p.transform.viewMaxY, 699);
    EXPECT_EQ(p.defaults.northHeight, 1);
    EXPECT_EQ(p.defaults.southHeight, 1);
    EXPECT_EQ(p.defaults.embankment, 105);
    EXPECT_EQ(p.defaults.pylons, 3);

    std::string start = currentDirectory();
    // The directory is kept at a fixed width, filled with blanks at the end. The expected text is
    // padded the same way, which holds for a path that fits the field.
    start.resize(START_DIRECTORY_WIDTH, ' ');
    EXPECT_EQ(p.paths.startDirectory, start);
    // The three event values added together are the 73 that the recorded setMouseHandler call
    // shows.
    EXPECT_EQ(t.platform.mouseHandlerEvents(), EVENT_LEFT_PRESS + EVENT_RIGHT_PRESS + EVENT_MOVE);
    EXPECT_TRUE(t.platform.hasKeyHandler());
}

TEST_F(Frame, StartUpLeavesTheReducedMenuStateWithSaveAndCompileEnabled) {
    // The menus are built before start-up, so that the states it sets can be read back from their
    // items.
    buildMenus(t.p());
    runStartUp();
    // The full state and at once the reduced one: only what the full state alone touches stays on.
    EXPECT_EQ(t.platform.menuItemState(menu::FILE, file_item::SAVE_AND_COMPILE), MENU_ENABLED);
    EXPECT_EQ(t.platform.menuItemState(menu::FILE, file_item::SAVE_RAILWAY), MENU_GREY);
    EXPECT_EQ(t.platform.menuItemState(menu::DIALOGS, dialogs_item::EDIT_RAILWAY), MENU_GREY);
    EXPECT_EQ(t.platform.menuItemState(menu::FILE, file_item::NEW_RAILWAY), MENU_ENABLED);
}

TEST_F(Frame, AMapWindowThatCannotBeConfiguredIsReportedAndStartUpGoesOn) {
    t.platform.setMapWindowExtent(std::nullopt);
    // 5 and 6 are marks that a configured window would overwrite with 999 and 699. Finding them
    // unchanged shows that a failed configuration leaves the transform alone.
    t.p().transform.windowMaxX = 5;
    t.p().transform.viewMaxY = 6;
    runStartUp();

    EXPECT_EQ(t.platform.messageLines(), std::vector<std::string>{"Window could not be created"});
    EXPECT_EQ(t.p().transform.windowMaxX, 5);
    EXPECT_EQ(t.p().transform.viewMaxY, 6);
    EXPECT_TRUE(t.platform.recordingCanvas().calls().empty());   // no fonts for no window
    EXPECT_TRUE(t.platform.hasMouseHandler());
    EXPECT_TRUE(t.platform.hasKeyHandler());

    t.platform.clearRecord();
    t.platform.answer(DIALOG_INFO_NO_RAILWAY, {}, BUTTON_OK);
    // The key goes through the installed handler, and the info dialog proves that it was handled
    // although there is no map window to draw in.
    type({'A'});   // the key loop runs
    EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>{DIALOG_INFO_NO_RAILWAY});
}

TEST_F(Frame, AStartDirectoryLongerThanItsFieldIsKeptWhole) {
    // One folder name of 120 characters makes the path longer than the field, whatever the working
    // folder itself is called.
    std::string deep(120, 'd');
    std::filesystem::create_directories(folder.path(deep));
    ASSERT_TRUE(changeDirectory(deep));
    runStartUp();
    std::string kept = t.p().paths.startDirectory;
    EXPECT_GT(kept.size(), static_cast<std::size_t>(START_DIRECTORY_WIDTH));
    EXPECT_EQ(kept, currentDirectory());
    // Going up and back again by the stored text shows that it still works as a path; a text cut
    // to the field's width would name no such folder.
    ASSERT_TRUE(changeDirectory(".."));
    EXPECT_TRUE(changeDirectory(kept));
}

TEST_F(Frame, WithoutARailwayEveryKeyButTheQuestionMarkShowsTheInfo) {
    // Two lines are the largest count still treated as no railway; the tests with three lines get
    // the notice for unused keys instead.
    start(2);
    // A key without a character arrives as two codes and so shows the dialog twice.
    const std::vector<int> keys = {'A', KEY_PREFIX_EXTENDED, 72, 27, ' ', '1', 'c', KEY_PREFIX_ZERO};
    // Each code needs its own answer. The list includes the blank and the zero prefix, which do
    // nothing once there is a railway, so the check for a railway comes before the key is looked
    // at.
    for (std::size_t i = 0; i < keys.size(); ++i) t.platform.answer(DIALOG_INFO_NO_RAILWAY, {}, BUTTON_OK);
    for (int key : keys) t.platform.queueKey(key);
    t.platform.deliverKeys();

    EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>(keys.size(), DIALOG_INFO_NO_RAILWAY));
    EXPECT_EQ(t.platform.shownDialogs()[0].asShown.caption(), "Info");
    EXPECT_TRUE(t.platform.messageLines().empty());
    EXPECT_TRUE(t.platform.commandsRun().empty());
}

TEST_F(Frame, TheInfoIsGermanOnAGermanSystem) {
    t.platform.setLanguage(LANGUAGE_ID_GERMAN);
    start(0);
    std::string text;
    DialogAnswer answer;
    // The text is copied while the dialog is open, because the inspection is the moment at which
    // its controls are at hand.
    answer.inspect = [&](const Dialog& d) { text = d.controls().front().text; };
    t.platform.answer(DIALOG_INFO_NO_RAILWAY, answer);
    type({'x'});
    EXPECT_EQ(text, "Sie m\xFCssen zuerst eine neue Bahn anlegen oder eine vorhandene einlesen.");
}

TEST_F(Frame, EscapeWarnsOnlyFromEightLines) {
    buildMenus(t.p());
    // 3 and 7 are the two ends of the range in which there is a railway but Escape stays silent; 8
    // is the first count that warns.
    for (int lines : {3, 7}) {
        start(lines);
        type({27});
        expectNothingHappened("Escape with " + std::to_string(lines) + " lines");
    }

    start(8);
    std::string warning;
    DialogAnswer cancel;
    cancel.button = BUTTON_CANCEL;
    cancel.inspect = [&](const Dialog& d) { warning = d.controls().front().text; };
    t.platform.answer(DIALOG_WARNING_SECURITY_OFF, cancel);
    t.platform.answer(DIALOG_WARNING_SECURITY_OFF, {}, BUTTON_OK);
    type({27});
    // Cancel leaves the reduced menu state; OK gives the full one, also while a mouse tool runs.
    EXPECT_EQ(t.platform.menuItemState(menu::DIALOGS, dialogs_item::EDIT_RAILWAY), MENU_GREY);
    // A busy mouse tool blocks other keys, but Escape must still get through, since this second
    // press has to show the warning and take the queued OK.
    t.p().mouse.mouseToolBusy = true;
    type({27});
    EXPECT_EQ(t.platform.menuItemState(menu::DIALOGS, dialogs_item::EDIT_RAILWAY), MENU_ENABLED);
    EXPECT_EQ(t.platform.shownDialogIds(),
              (std::vector<int>{DIALOG_WARNING_SECURITY_OFF, DIALOG_WARNING_SECURITY_OFF}));
    EXPECT_EQ(warning,
              "You are switching off the internal security checks of Velto. I suggest you save your "
              "work, exit the program and start from new to be in save conditions again.");
    EXPECT_TRUE(t.platform.messageLines().empty());
}

TEST_F(Frame, ViewKeysRunTheirViewCommands) {
    // Several keys share a command: h and u both pan up, t and d both pan down.
    struct Case {
        int code;
        void (*command)(Program&);
    } cases[] = {
        {'1', resetScale}, {'<', panLeft}, {'>', panRight}, {'h', panUp},         {'u', panUp},
        {'t', panDown},    {'d', panDown}, {'-', zoomOut},  {'+', zoomInAtCentre},
    };
    for (const Case& c : cases) {
        // The same view, changed once through the key and once by the command itself.
        start(10);
        Program& p = t.p();
        // The view starts away from zoom 1, the value start-up sets, so that going back to the
        // original scale is a visible change.
        p.transform.zoom = 2.0;
        p.transform.panX = 0.0;
        p.transform.panY = 0.0;
        type({c.code});
        const MapTransform byKey = p.transform;
        // The key has already changed the transform, so the starting view is set again; otherwise
        // the direct call would add a second step to the first.
        p.transform.zoom = 2.0;
        p.transform.panX = 0.0;
        p.transform.panY = 0.0;
        c.command(p);
        EXPECT_EQ(byKey.zoom, p.transform.zoom) << char(c.code);
        EXPECT_EQ(byKey.panX, p.transform.panX) << char(c.code);
        EXPECT_EQ(byKey.panY, p.transform.panY) << char(c.code);
        // Without this check a key that did nothing would pass whenever its command did nothing
        // either, as both views would then be equal.
        EXPECT_TRUE(byKey.zoom != 2.0 || byKey.panX != 0.0 || byKey.panY != 0.0) << char(c.code);
        EXPECT_TRUE(t.platform.messageLines().empty()) << char(c.code);
    }
}

TEST_F(Frame, WhileAMouseToolRunsKeysAreDroppedButTheDocumentationOpens) {
    folder.write("../Documentation/Quenda.htm", "<html></html>");
    start(20);
    t.p().mouse.mouseToolBusy = true;
    // Outside a mouse tool several of these would leave a trace: c asks for a file name and A
    // writes the notice. Here they must leave none, and they must not be kept for later.
    type({'1', '<', '>', 'h', 'u', 't', 'd', '-', '+', 'Z', 8, 'c', 'A', 'z', 200});
    EXPECT_TRUE(t.platform.shownDialogs().empty());
    EXPECT_TRUE(t.platform.messageLines().empty());
    EXPECT_TRUE(t.platform.commandsRun().empty());
    EXPECT_TRUE(t.platform.pagesOpened().empty());

    // Typed while the tool is still busy, so the page opens in spite of the block that has just
    // dropped the other keys.
    type({'?'});
    ASSERT_EQ(t.platform.pagesOpened().size(), 1u);
    EXPECT_NE(t.platform.pagesOpened()[0].find("Quenda.htm"), std::string::npos);
}

TEST_F(Frame, TheQuestionMarkOpensTheDocumentationWithoutARailway) {
    folder.write("../Documentation/Quenda.htm", "<html></html>");
    start(0);
    type({'?'});
    EXPECT_TRUE(t.platform.shownDialogs().empty());
    EXPECT_EQ(t.platform.pagesOpened().size(), 1u);
}

TEST_F(Frame, SaveAndCompileCancelledAtTheFileNameWritesAndRunsNothing) {
    // Veltomaker.txt is in place, so its absence cannot be the reason that no command runs and no
    // Veltomaker.bat appears.
    folder.write("Veltomaker.txt", "scasm newrails.scm\r\n");
    start(8);
    t.platform.answer(DIALOG_SAVE_FILE_NAME, {}, BUTTON_CANCEL);
    type({'c'});
    EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>{DIALOG_SAVE_FILE_NAME});
    EXPECT_TRUE(t.platform.commandsRun().empty());
    EXPECT_FALSE(folder.exists("Veltomaker.bat"));
    EXPECT_FALSE(folder.exists(DEFAULT_RAILWAY_NAME));
}

TEST_F(Frame, UnusedKeysWriteTheNoticeWithTheirCode) {
    // C and H are here because only their small forms have a command. The code -56 becomes 200 by
    // adding 256, as the same byte read without a sign.
    struct Case {
        int code;
        std::string first;
    } cases[] = {
        {'A', "You pressed key # 65"},
        {'z', "You pressed key # 122"},   // letters are compared exactly
        {'C', "You pressed key # 67"},
        {'H', "You pressed key # 72"},
        {'!', "You pressed key # 33"},
        {255, "You pressed key # 255"},
        {-56, "You pressed key # 200"},   // a signed character is taken without sign
    };
    for (const Case& c : cases) {
        start(3);
        t.platform.clearTextWindow(MESSAGE_WINDOW);
        // The message window is made active on purpose, so that the return to the map window after
        // the notice can be seen. The calls are cleared afterwards, which leaves the notice's own
        // activation as the only one recorded.
        t.platform.activateWindow(MESSAGE_WINDOW);
        t.platform.clearCalls();
        t.platform.deliverKey(c.code);
        std::vector<std::string> expected = {c.first};
        expected.insert(expected.end(), KEY_NOTICE_TAIL.begin(), KEY_NOTICE_TAIL.end());
        EXPECT_EQ(t.platform.messageLines(), expected) << c.code;
        EXPECT_EQ(t.platform.calls(), std::vector<std::string>{"activateWindow 16"}) << c.code;
        EXPECT_EQ(t.platform.activeWindow(), MAP_WINDOW);
    }
}

TEST_F(Frame, TheWindowFailureAndTheKeyNoticeAreGermanOnAGermanSystem) {
    t.platform.setLanguage(LANGUAGE_ID_GERMAN);
    t.platform.setMapWindowExtent(std::nullopt);
    runStartUp();
    EXPECT_EQ(t.platform.messageLines(), std::vector<std::string>{"Das Fenster konnte nicht eingerichtet werden"});

    t.p().lines.lineCount = 3;
    t.platform.clearTextWindow(MESSAGE_WINDOW);
    t.platform.deliverKey('A');
    // The literals are split after \xfc and \xf6 because the next letter, c, is a hexadecimal
    // digit and would otherwise be read as part of the escape.
    EXPECT_EQ(t.platform.messageLines(),
              (std::vector<std::string>{"Sie haben die Taste Nr. 65 gedr\xfc" "ckt",
                                        "Sie ist derzeit mit nichts belegt",
                                        "Schreiben Sie mir bitte, wenn Sie eine n\xfctzliche Aufgabe f\xfcr sie "
                                        "vorschlagen m\xf6" "chten"}));
}

TEST_F(Frame, BlankAndControlKeysDoNothing) {
    start(10);
    // int(' ') gives the list one element type, which the loop needs to deduce it. Escape, 27, is
    // left out because it warns with ten lines.
    for (int code : {int(' '), 0, 1, 13, 26, 31, KEY_PREFIX_ZERO}) {
        t.platform.deliverKey(code);
        expectNothingHappened("key " + std::to_string(code));
    }
}

}  // namespace
}  // namespace quenda
