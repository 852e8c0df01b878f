/*
 * Builds the menu bar from two tables and runs the commands that make, open and close a railway.
 * buildMenus picks one language from the system's language number, hands the rows to the platform
 * with their start states and binds their plain functions to the one Program. A menu choice then
 * calls its function with that same Program, which holds the lines, the endpoints and the
 * switches. The railway commands change the document first and afterwards bring the menu states
 * and the map window into line with it, the latter only while windowInterfaceOn is set.
 */
#include "app/menus.h"

#include <string>
#include <vector>

#include "app/asking_commands.h"
#include "app/edit_railway_dialog.h"
#include "app/program.h"
#include "build/macro_settings.h"
#include "build/flatten_export.h"
#include "document/comments.h"
#include "document/macro_defaults.h"
#include "document/remove_last_object.h"
#include "document/railway_edits.h"
#include "document/railway_import.h"
#include "document/railway_reader.h"
#include "document/railway_save.h"
#include "document/scenery_header.h"
#include "help/help_pages.h"
#include "help/message_dialogs.h"
#include "map/background_bitmap.h"
#include "map/elevation_areas.h"
#include "map/flatten_areas.h"
#include "map/ground_polygons.h"
#include "map/map_redraw.h"
#include "map/markers.h"
#include "map/picking.h"
#include "map/roads.h"
#include "map/map_transform.h"
#include "map/view_commands.h"
#include "platform/files.h"
#include "terrain/dem_commands.h"
#include "terrain/dem_files.h"
#include "terrain/trig_points.h"
#include "track/attach_rail.h"
#include "track/endpoint_commands.h"
#include "track/endpoint_table.h"
#include "track/placed_objects.h"
#include "track/single_objects.h"
#include "track/rail_catalogue_editor.h"

namespace quenda {

namespace {

using Command = void (*)(Program&);

constexpr int CLEAR_WHOLE_WINDOW = 0;   // the clear mode of the canvas for the whole map window

// ---- forwarding commands ----

void showAboutBox(Program& p) { p.platform.showAbout(); }
void toggleFullScreen(Program& p) { p.platform.toggleFullScreen(); }

// Dialogs, Change Header: the header dialog's lines rewritten, then a redraw.
void changeHeaderAndRedraw(Program& p) {
    if (changeSceneryHeader(p)) refreshMap(p);
}

// The item of one language: its text, or NO_ITEM when that language's menu lacks the item.
constexpr std::string_view NO_ITEM = "\x01";
constexpr std::string_view SEPARATOR_TEXT = " ";

// One row serves both languages, so it can be an item in one and a separator in the other. The
// state decides which, not the text: an empty text without MENU_SEPARATOR would be appended as an
// ordinary item without words.
struct MenuItemRow {
    std::string_view english;   // UTF-8 in this file; "" for a separator
    std::string_view german;
    int englishState;
    int germanState;
    Command command;            // nothing for a separator
};

// One drop-down menu. The order of its items counts: appendMenuItem gets no item number, so a
// row's place here becomes its place in the menu, and the item constants passed to
// setMenuItemState have to agree with it.
struct MenuTable {
    int number;
    std::string_view english;
    std::string_view german;
    std::vector<MenuItemRow> items;
};

constexpr int E = MENU_ENABLED;
constexpr int G = MENU_GREY;
constexpr int S = MENU_SEPARATOR;

// The tables are built on the first call and kept until the program ends, so the returned
// reference stays valid. Their string views point at literals, which live as long.
const std::vector<MenuTable>& menuTables() {
    // Where the languages differ, the other items keep their places. The third Map commands row is
    // a separator in English and "Globale Änderungen" in German, so the items below it line up.
    // "Global Changes" is missing from the German Dialogs menu, but as the last row it moves
    // nothing.
    static const std::vector<MenuTable> tables = {
        {menu::FILE, "&File", "&Datei", {
            {"&New Railway", "&Neue Bahn", E, E, startNewRailway},
            {"&Read Railway", "&Lese Bahn", E, E, openRailwayFile},
            {"&Save Railway", "&Speichere Bahn", G, G, saveRailwayAskingName},
            {"Save and &compile", "Speichern und &compilieren", G, G, saveAndCompileRailway},
            {"Import from Velto", "Import von Velto", G, G, importFromOlderRailway},
            {"Close", "Schließen", G, G, closeRailway},
        }},
        {menu::DIALOGS, "&Dialogs", "D&ialoge", {
            {"&Edit railway", "&Editiere Bahn", G, G, runEditRailwayDialog},
            {"&Modify rail parameters", "Ändere &Geometriedatenbank", E, E, editRailCatalogue},
            {"Modify &Macro settings", "Ändere &Makroeinstellungen", E, E, editMacroSettings},
            {"Map &options ", "Karteno&ptionen ", E, E, editMapOptions},
            {"Change &Header ", "Ändere &Header ", G, G, changeHeaderAndRedraw},
            {"&Global Changes", NO_ITEM, G, G, applyGlobalChange},
        }},
        {menu::RAILWAY, "&Railway/Mesh", "&Bahn/Mesh", {
            {"&Lay down a rail", "&Lege Gleis", E, E, layDownRailAndRedraw},
            {"&Attach a rail", "&Anfügen Gleis", G, G, attachRailAskingEndpoint},
            {"&Remove last object", "&Entferne letztes Objekt", E, E, removeLastObject},
            {"&Switower", "&Stellwerk", E, E, placeSwitchTower},
            {"&Modify rails", "&Ändere Objekt", E, E, browseFromFirstObject},
            {"&Define defaults", "&Vorgaben festlegen", E, E, defineDefaults},
            {"Place &Comment", "&Kommentar anfügen", E, E, placeComment},
            {"Lift &up 25 cm", "An&heben 25 cm", G, G, liftRailwayUp},
            {"&Lift down 25 cm", "Absen&ken 25 cm", G, G, liftRailwayDown},
            {"Shift &North-South", "Verschieben &Nord-Süd", E, E, shiftRailwayNorthSouth},
            {"Shift &West-East", "Verschieben &West-Ost", E, E, shiftRailwayWestEast},
            {"", "", S, S, nullptr},
            {"Altitude value", "H&öhenwert wählen", E, E, chooseAltitude},
            {"Trigonometrical point", "&Trigonometrischen Punkt setzen", E, E, placeTrigPointWithMouse},
            {"Create FS DEM", "Erzeuge FS DEM", E, E, createDem},
            {"Read FS DEM", "Lese FS DEM", E, E, readDem},
        }},
        {menu::ENDPOINTS, "&Endpoints", "End&punkte", {
            {"&Modify endpoint", "&Modifiziere Endpunkt", G, G, modifyEndpointAskingWhich},
            {"E&xport endpoint", "E&xportiere Endpunkt", G, G, exportEndpointAskingWhich},
            {"&Cleanup endpoints", "&Aufräumen", G, G, cleanupEndpoints},
            {"&Reimport ", "&Reimportieren ", G, G, reimportEndpoints},
            {"&Calculate distance", "&Berechne Abstand", G, G, measureDistanceAskingEndpoints},
        }},
        {menu::MAP_COMMANDS, "&Map commands", "&Kartenbefehle", {
            {"Selec&t Endpoint ", "&Endpunkt wählen", G, G, selectEndpointWithMouse},
            {"Se&lect Object ", "&Objekt wählen ", G, G, selectObjectWithMouse},
            {"", "Globale &Änderungen", S, G, applyGlobalChange},
            {"Scale = &1 ", "Maßstab = &1 ", G, G, resetScale},
            {"Zoom &in ", "Ver&größerung ", G, G, zoomInToRegion},
            {"Zoom in to &mouse", "Vergrößerung zu &Maus", G, G, zoomInAtMouse},
            {"&Zoom out ", "Verk&leinerung ", G, G, zoomOut},
            {"", "", S, S, nullptr},
            {"&Road or River ", "St&raßen oder Flüße ", G, G, drawRoadOrRiverWithMouse},
            {"Pol&y Roads / River", "Pol&y Straßen / Flüße", G, G, drawPolyRoadWithMouse},
            {"&Polygon ", "&Polygon ", G, G, drawPolygonWithMouse},
            {"&Airport Macro ", "&Airport Makro ", G, G, placeAirportMacroWithMouse},
            {"&Town ", "&Kleinsta&dt ", G, G, placeTownWithMouse},
            {"Create &flatten area ", "Erzeuge &flatten area ", G, G, createFlattenArea},
            {"&Elevation area", "Ele&vation area", G, G, drawElevationAreaWithMouse},
            {"Color of mar&ks", "Farbe der Marke&n", G, G, chooseMarkerColour},
            {"P&ut mark", "Marke setzen", G, G, putMarkWithMouse},
            {"Reac&tivate marks", "Marken reakti&vieren", G, G, reactivateMarkers},
            {"Re&move marks of one color", "Marken einer Farbe l&öschen", G, G, removeMarkersOfColour},
            {"Load &bitmap", "Lade &bitmap", G, G, loadBackgroundBitmap},
        }},
        {menu::WINDOWS, "&Windows", "&Windows", {
            {"Full Screen", "Full Screen", E, E, toggleFullScreen},
        }},
        {menu::HELP, "Help", "H&ilfe", {
            {"&About", "&About", E, E, showAboutBox},
            {"&Intro", "&Intro", E, E, showIntroduction},
            {"&Documentation", "&Dokumentation", E, E, openDocumentation},
            {"&Catalog", "&Katalog", E, E, openCatalogue},
        }},
    };
    return tables;
}

// An entry of the menu bar that runs a command itself and has no items. It needs no state column,
// since buildMenus adds these entries greyed.
struct MenuButtonRow {
    int number;
    std::string_view english;
    std::string_view german;
    Command command;
};

constexpr MenuButtonRow MENU_BUTTONS[] = {
    {menu::BUTTON_SCALE_ONE, "1", "1", resetScale},
    {menu::BUTTON_PAN_LEFT, "<", "<", panLeft},
    {menu::BUTTON_PAN_RIGHT, ">", ">", panRight},
    {menu::BUTTON_PAN_UP, "up", "hoch", panUp},
    {menu::BUTTON_PAN_DOWN, "down", "tief", panDown},
    {menu::BUTTON_ZOOM_OUT, "-", "-", zoomOut},
    {menu::BUTTON_ZOOM_IN, "+", "+", zoomInToRegion},
    {menu::BUTTON_COMPILE, "Compile", "Compile", saveAndCompileRailway},
};

// Wraps a plain function as the platform's callback. The Program is held by reference and has to
// outlive the menus; the function pointer is copied. A null command gives an empty callback,
// because calling through a null pointer would be undefined.
MenuCommand bind(Program& p, Command command) {
    if (!command) return {};
    return [&p, command] { command(p); };
}

}  // namespace

void buildMenus(Program& p) {
    // The log lines are collected here and written in one go at the end, so a log written by this
    // run also holds the closing "Menus done".
    std::vector<std::string> log;
    log.emplace_back("Initializing menus");
    // The number is logged in decimal: a German system with 0x407 gives "Langid: 1031".
    const int languageId = p.platform.systemLanguage();
    log.push_back("Langid: " + std::to_string(languageId));
    const bool german = languageFor(languageId) == Language::German;

    for (const MenuTable& table : menuTables()) {
        // The menu has to exist before items are appended to it by its number. Texts are UTF-8 in
        // the tables and are handed over as Latin-1: the ß of "Schließen" shrinks from two bytes
        // to the single byte 0xDF.
        p.platform.addMenu(table.number, utf8ToLatin1(german ? table.german : table.english),
                           MENU_ENABLED, {});
        for (const MenuItemRow& row : table.items) {
            const std::string_view text = german ? row.german : row.english;
            // A missing item is skipped without leaving a gap, so Dialogs gets six items in
            // English and five in German.
            if (text == NO_ITEM) continue;
            const int state = german ? row.germanState : row.englishState;
            // A separator never gets its row's command: the row of "Globale Änderungen" names
            // applyGlobalChange, yet in English it becomes a line that runs nothing.
            if (state == MENU_SEPARATOR) {
                p.platform.appendMenuItem(table.number, MENU_SEPARATOR, std::string(SEPARATOR_TEXT), {});
            } else {
                p.platform.appendMenuItem(table.number, state, utf8ToLatin1(text), bind(p, row.command));
            }
        }
    }
    // Unlike the menus above, which start enabled with an empty callback, these entries carry
    // their own callback and start grey.
    for (const MenuButtonRow& button : MENU_BUTTONS) {
        p.platform.addMenu(button.number, utf8ToLatin1(german ? button.german : button.english),
                           MENU_GREY, bind(p, button.command));
    }

    log.emplace_back("Menus done");
    // A log that cannot be written costs only this message, as the menus are already built.
    if (!writeTextRecords(STARTUP_LOG_FILE, log)) {
        const std::string name(STARTUP_LOG_FILE);
        p.platform.showFileError(german ? utf8ToLatin1("Die Startdatei " + name +
                                                       " kann nicht geschrieben werden.")
                                        : "The start-up log " + name + " cannot be written.");
    }
}

void startNewRailway(Program& p) {
    // The order of the tests matters: the railway is made whatever the switch says, and the switch
    // decides only about the menus and the redraw. A false result skips both.
    if (!createNewRailway(p) || !p.switches.windowInterfaceOn) return;
    showMenusOfOpenedRailway(p);
    refreshMap(p);
}

void openRailwayFile(Program& p) {
    // The read and the redraw after it give at most one line about damaged values.
    CountUnreadableLines counting(p);
    // As in startNewRailway, the file is read even with windowInterfaceOn off, and a false result
    // skips the menus and the redraw.
    if (!readRailwayFile(p) || !p.switches.windowInterfaceOn) return;
    showMenusOfOpenedRailway(p);
    refreshMap(p);
}

void closeRailway(Program& p) {
    // Zero counts are what empties the railway; the stored entries are not wiped here. Code that
    // walks the lines from 1 to lineCount, as the flatten export does, then finds none. This
    // happens before the switch is tested, so it does not depend on the window interface.
    p.lines.lineCount = 0;
    p.endpoints.count = 0;
    p.options.cycleLength = 0;
    if (!p.switches.windowInterfaceOn) return;
    // The general greying comes first and the single states after it, because the last state set
    // for an item is the one that holds.
    grayMenusWithoutRailway(p);
    p.platform.setMenuItemState(menu::FILE, file_item::NEW_RAILWAY, MENU_ENABLED);
    p.platform.setMenuItemState(menu::FILE, file_item::READ_RAILWAY, MENU_ENABLED);
    p.platform.setMenuItemState(menu::DIALOGS, dialogs_item::MACRO_SETTINGS, MENU_ENABLED);
    p.platform.setMenuItemState(menu::DIALOGS, dialogs_item::CHANGE_HEADER, MENU_GREY);
    p.platform.canvas().clearWindow(CLEAR_WHOLE_WINDOW);
}

}  // namespace quenda
