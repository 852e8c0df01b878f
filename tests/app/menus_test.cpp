// The menus as built in both languages, the start-up log, and the reduced and full menu states.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_routine.h"
#include "app/menus.h"
#include "frame_fixture.h"
#include "map/view_commands.h"
#include "platform/files.h"
#include "track/rail_catalogue.h"

namespace quenda {
namespace {

// Short names for the two item states, so that the expected state can stand as the last column of
// each table row below.
constexpr int E = MENU_ENABLED;
constexpr int G = MENU_GREY;

// One expected state. Item 0 stands for the menu's own entry in the menu bar, items from 1 on for
// the lines inside the menu.
struct ItemState {
    int menu, item, state;
};

// Goes through all rows even after a mismatch, because EXPECT_EQ does not stop the test. The menu
// and item numbers in the message are then the only way to tell which row failed, and `what` tells
// which round of a loop it was.
void expectStates(const ScriptedPlatform& platform, const std::vector<ItemState>& rows, const char* what) {
    for (const ItemState& r : rows) {
        EXPECT_EQ(platform.menuItemState(r.menu, r.item), r.state)
            << what << ": menu " << r.menu << " item " << r.item;
    }
}

using MenusTest = FrameTest;

// The same rows are checked in both languages, so a row also proves that a command's number and
// first state do not depend on the language. A command whose position differs, such as Global
// Changes, cannot stand here and is checked in the next test.
TEST(MenuBuilding, EnglishAndGermanTextsAccessKeysAndFirstStates) {
    struct Case {
        int menu, item;
        const char* english;
        const char* german;   // UTF-8 here; the menus hold Latin-1
        int state;
    } cases[] = {
        {1, 0, "&File", "&Datei", E},
        {1, 1, "&New Railway", "&Neue Bahn", E},
        {1, 3, "&Save Railway", "&Speichere Bahn", G},
        {1, 4, "Save and &compile", "Speichern und &compilieren", G},
        {1, 6, "Close", "Schließen", G},
        {2, 0, "&Dialogs", "D&ialoge", E},
        {2, 2, "&Modify rail parameters", "Ändere &Geometriedatenbank", E},
        {2, 4, "Map &options ", "Karteno&ptionen ", E},
        {2, 5, "Change &Header ", "Ändere &Header ", G},
        {3, 2, "&Attach a rail", "&Anfügen Gleis", G},
        {3, 10, "Shift &North-South", "Verschieben &Nord-Süd", E},
        {3, 13, "Altitude value", "H&öhenwert wählen", E},
        {3, 16, "Read FS DEM", "Lese FS DEM", E},
        {4, 3, "&Cleanup endpoints", "&Aufräumen", G},
        {4, 4, "&Reimport ", "&Reimportieren ", G},
        {5, 1, "Selec&t Endpoint ", "&Endpunkt wählen", G},
        {5, 4, "Scale = &1 ", "Maßstab = &1 ", G},
        {5, 5, "Zoom &in ", "Ver&größerung ", G},
        {5, 9, "&Road or River ", "St&raßen oder Flüße ", G},
        {5, 13, "&Town ", "&Kleinsta&dt ", G},
        {5, 20, "Load &bitmap", "Lade &bitmap", G},
        {6, 1, "Full Screen", "Full Screen", E},
        {7, 0, "Help", "H&ilfe", E},
        {7, 4, "&Catalog", "&Katalog", E},
        {8, 0, "1", "1", G},
        {11, 0, "up", "hoch", G},
        {12, 0, "down", "tief", G},
        {14, 0, "+", "+", G},
        {15, 0, "Compile", "Compile", G},
    };
    // Both the folder and the program are made anew for each language, so the second round cannot
    // pass on menus built in the first.
    for (bool german : {false, true}) {
        WorkingFolder folder;
        TestProgram t;
        t.platform.setLanguage(german ? 0x407 : 0x409);
        buildMenus(t.p());
        for (const Case& c : cases) {
            // The caption of a menu bar entry is kept as the menu's title and not among its items,
            // so item 0 needs its own way to the text.
            const std::string text = c.item == 0 ? t.platform.menus().at(c.menu).title
                                                 : t.platform.menuItemText(c.menu, c.item);
            // The conversion is needed because the comparison is byte by byte: the ß of
            // "Schließen" is two bytes in the table and one in the menu. The English texts are
            // plain ASCII and need none.
            EXPECT_EQ(text, german ? utf8ToLatin1(c.german) : std::string(c.english))
                << "menu " << c.menu << " item " << c.item;
            EXPECT_EQ(t.platform.menuItemState(c.menu, c.item), c.state)
                << "menu " << c.menu << " item " << c.item;
        }
    }
}

// The first three ids share the primary language 7 in their low ten bits and differ only in the
// region above it. A test on the language part alone would turn 0x807 and 0xC07 German too, so the
// whole id has to be compared.
TEST(MenuBuilding, GermanOnlyForExactly0x407AndGlobalChangesMovesToTheMapCommands) {
    struct Case {
        int languageId;
        bool german;
    } cases[] = {{0x407, true}, {0x807, false}, {0xC07, false}, {0x409, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.languageId);
        WorkingFolder folder;
        TestProgram t;
        t.platform.setLanguage(c.languageId);
        buildMenus(t.p());
        const auto& menus = t.platform.menus();
        EXPECT_EQ(menus.at(1).title, c.german ? "&Datei" : "&File");
        // Entry m - 1 belongs to menu m. Global Changes is the sixth item of menu 2 in English. In
        // German it takes the third place of menu 5, where English has a separator, so menu 2
        // shrinks to 5 items while menu 5 keeps 20 either way.
        const std::vector<std::size_t> itemCounts = {6, c.german ? 5u : 6u, 16, 5, 20, 1, 4};
        for (int m = 1; m <= 7; ++m) EXPECT_EQ(menus.at(m).items.size(), itemCounts[m - 1]) << "menu " << m;
        // These entries have no items to open; choosing the entry itself is the command, as with
        // the pan and scale buttons in the last test.
        for (int m = 8; m <= 15; ++m) EXPECT_TRUE(menus.at(m).items.empty()) << "menu " << m;

        // The vector counts from 0 and the item numbers from 1, so items[2] is item 3 of menu 5,
        // and items[5] of menu 2 below is item 6.
        const MenuItemRecord& mapThree = menus.at(5).items[2];
        EXPECT_EQ(mapThree.separator, !c.german);
        if (c.german) {
            EXPECT_EQ(mapThree.text, utf8ToLatin1("Globale &Änderungen"));
            EXPECT_EQ(mapThree.state, G);
        } else {
            EXPECT_EQ(menus.at(2).items[5].text, "&Global Changes");
            EXPECT_EQ(mapThree.text, " ");
        }
        // Separators elsewhere: before the altitude items, and after Zoom out.
        EXPECT_TRUE(menus.at(3).items[11].separator);
        EXPECT_TRUE(menus.at(5).items[7].separator);
    }
}

// The folder outlives the loop, so the first round meets an older log of five records and the
// second round the log of the first. Both must be replaced, not extended. The id is logged in
// decimal: 0x407 gives "Langid: 1031" and 0x409 gives "Langid: 1033".
TEST(MenuBuilding, TheStartUpLogHoldsExactlyThreeRecordsAfterEveryStart) {
    WorkingFolder folder;
    folder.write("init.txt", "an older log\r\nwith\r\nfive\r\nrecords\r\nhere\r\n");
    for (int languageId : {0x407, 0x409}) {
        TestProgram t;
        t.platform.setLanguage(languageId);
        buildMenus(t.p());
        std::optional<std::vector<std::string>> log = readTextRecords("init.txt");
        // Stops the test when the log could not be read, since the next check dereferences the
        // optional.
        ASSERT_TRUE(log);
        EXPECT_EQ(*log, (std::vector<std::string>{"Initializing menus",
                                                  "Langid: " + std::to_string(languageId), "Menus done"}));
    }
}

// A folder of the same name makes opening the log for writing fail. That must cost one error
// report only: the log is a side product, and all 15 menu bar entries have to be built regardless.
TEST(MenuBuilding, ALogThatCannotBeWrittenIsReportedAndTheMenusStillStand) {
    WorkingFolder folder;
    std::filesystem::create_directory(folder.path("init.txt"));   // a folder in the log's place
    TestProgram t;
    buildMenus(t.p());
    ASSERT_EQ(t.platform.fileErrors().size(), 1u);
    EXPECT_NE(t.platform.fileErrors()[0].find("init.txt"), std::string::npos);
    EXPECT_EQ(t.platform.menus().size(), 15u);
}

// Runs the whole start instead of building the menus alone. The answer has to be given before
// runApplication(), because the dialog comes up inside that call and the test gets no turn in
// between.
TEST_F(MenusTest, AfterStartUpOnlyTheCommandsWithoutARailwayAndSaveAndCompileAreUsable) {
    t.platform.answer(DIALOG_CATALOGUE_DAMAGED, {}, BUTTON_OK);
    runApplication(p);
    // Save and compile, item 4 of menu 1, was grey when the menus were built and is enabled by
    // now, while Save Railway stays grey. Menus 4 and 5 can be opened although all their items are
    // grey; menus 3 and 6 are grey at the bar entry itself.
    std::vector<ItemState> rows = {
        {1, 1, E}, {1, 2, E}, {1, 3, G}, {1, 4, E}, {1, 5, G}, {1, 6, G},
        {2, 0, E}, {2, 1, G}, {2, 2, E}, {2, 3, E}, {2, 4, E}, {2, 5, G}, {2, 6, G},
        {3, 0, G}, {4, 0, E}, {5, 0, E}, {6, 0, G}, {7, 0, E},
        {7, 1, E}, {7, 2, E}, {7, 3, E}, {7, 4, E},
    };
    // The upper bounds are the item counts of menus 4 and 5, separators included.
    for (int item = 1; item <= 5; ++item) rows.push_back({4, item, G});
    for (int item = 1; item <= 20; ++item) rows.push_back({5, item, G});
    for (int button = 8; button <= 15; ++button) rows.push_back({button, 0, G});
    expectStates(t.platform, rows, "after start-up");
}

// Only items 8, 9, 13, 14 and 15 of menu 3 are expected to change with the flag. Item 16 stays
// enabled on a flat railway as well, and item 2 stays grey in both rounds.
TEST_F(MenusTest, TheFullStateFollowsTheThreeDFlag) {
    for (bool is3D : {false, true}) {
        // Set ahead of enableMenusWithRailway(), which takes the flag as it stands at the call.
        p.options.is3D = is3D;
        startUpMenus();
        enableMenusWithRailway(p);
        const int threeD = is3D ? E : G;
        expectStates(t.platform,
                     {{1, 3, E}, {1, 4, E}, {1, 5, E}, {1, 6, E}, {2, 1, E}, {2, 5, E}, {2, 6, E},
                      {3, 0, E}, {3, 8, threeD}, {3, 9, threeD}, {3, 13, threeD}, {3, 14, threeD},
                      {3, 15, threeD}, {3, 16, E}, {3, 1, E}, {3, 2, G}, {4, 1, E}, {4, 5, E},
                      {5, 1, E}, {5, 4, E}, {5, 5, E}, {5, 6, E}, {5, 7, E}, {5, 9, E}, {5, 20, E},
                      {6, 0, E}, {8, 0, E}, {12, 0, E}, {13, 0, E}, {14, 0, E}, {15, 0, E}},
                     is3D ? "3-D" : "flat");
    }
}

TEST_F(MenusTest, TheZoomItemsAreEnabledOnlyWhileTheZoomCanGoFurther) {
    struct Case {
        double zoom;
        int zoomIn, zoomOut;
    } cases[] = {{1.0, E, E}, {400.0, G, E}, {399.0, E, E}, {0.1, E, G}, {0.11, E, E}, {0.0625, E, G},
                 {0.0, E, E}};   // a zoom of 0 is drawn as 1.0
    for (const Case& c : cases) {
        p.transform.zoom = c.zoom;
        startUpMenus();
        enableMenusWithRailway(p);
        // Two menu items and button 14 follow the upper limit together, one item and button 13 the
        // lower one. A new zoom command has to join its group. Items 4 and 8 stay enabled at every
        // zoom tried here.
        expectStates(t.platform,
                     {{5, 5, c.zoomIn}, {5, 6, c.zoomIn}, {14, 0, c.zoomIn}, {5, 7, c.zoomOut},
                      {13, 0, c.zoomOut}, {5, 4, E}, {5, 8, E}},
                     std::to_string(c.zoom).c_str());
    }
}

// The limit lies between 6 and 7 lines: 6 leave Save Railway grey, 7 enable it.
TEST_F(MenusTest, TheReducedStateKeepsSaveRailwayFromSevenLines) {
    struct Case {
        int lines, saveRailway;
    } cases[] = {{0, G}, {6, G}, {7, E}, {8, E}};
    for (const Case& c : cases) {
        p.lines.lineCount = c.lines;
        // The full state comes first, so that a grey item afterwards can only be the work of
        // grayMenusWithoutRailway().
        enableMenusWithRailway(p);
        grayMenusWithoutRailway(p);
        EXPECT_EQ(state(1, 3), c.saveRailway) << c.lines << " lines";
        EXPECT_EQ(state(1, 4), E) << "Save and compile is left alone";
        EXPECT_EQ(state(2, 6), G) << "English Global Changes";
        EXPECT_EQ(state(3, 0), G);
    }
}

// Two of these commands are greyed by hand and the others left enabled. Both calls must pass over
// the whole group: enabling one would undo a state that another command has set, and greying one
// would take away a command that needs no railway.
TEST_F(MenusTest, TheReducedStateLeavesTheCommandsWithoutARailwayAlone) {
    p.platform.setMenuItemState(1, 1, G);   // as after New Railway
    p.platform.setMenuItemState(2, 3, G);
    enableMenusWithRailway(p);
    grayMenusWithoutRailway(p);
    expectStates(t.platform, {{1, 1, G}, {1, 2, E}, {2, 2, E}, {2, 3, G}, {2, 4, E}, {7, 3, E}},
                 "untouched");
}

// Chooses menu entries as a user would and checks the effect, which ties the menu numbers to their
// commands. The bar buttons are chosen with item 0, since they have no items.
TEST_F(MenusTest, MenuBarEntriesAndItemsRunTheirCommands) {
    railway();
    enableMenusWithRailway(p);
    t.platform.chooseMenu(menu::BUTTON_PAN_UP, 0);
    t.platform.chooseMenu(menu::BUTTON_PAN_RIGHT, 0);
    EXPECT_EQ(p.transform.panY, PAN_STEP);
    EXPECT_EQ(p.transform.panX, PAN_STEP);
    t.platform.chooseMenu(menu::MAP_COMMANDS, map_item::ZOOM_OUT);
    EXPECT_EQ(p.transform.zoom, 0.5);
    // Scale one resets more than the zoom: the pan left over from the button above goes back to 0
    // with it.
    t.platform.chooseMenu(menu::BUTTON_SCALE_ONE, 0);
    EXPECT_EQ(p.transform.zoom, 1.0);
    EXPECT_EQ(p.transform.panX, 0.0);

    t.platform.answer(DIALOG_MAP_OPTIONS, {}, BUTTON_CANCEL);
    t.platform.chooseMenu(menu::DIALOGS, dialogs_item::MAP_OPTIONS);
    // The list holds every dialog since the start of the test, so a single id also proves that
    // none of the pan and zoom choices opened one.
    EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>{DIALOG_MAP_OPTIONS});
}

}  // namespace
}  // namespace quenda
