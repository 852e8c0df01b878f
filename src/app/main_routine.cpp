/*
 * Brings the program to the point where the platform's event loop can take over, then acts on
 * single keys. The start-up sets the shared state in p first and opens the windows, then reads the
 * catalogue, fits the map transform to the window, sets the menus and registers the handlers. Keys
 * arrive later through the registered handler and are filtered by the number of lines and by a
 * running mouse tool before they reach a view, edit or save command.
 */
#include "app/main_routine.h"

#include "app/close_question.h"
#include "app/map_mouse.h"
#include "app/menus.h"
#include "app/mouse_tool.h"
#include "app/program.h"
#include "document/remove_last_object.h"
#include "document/railway_save.h"
#include "help/help_pages.h"
#include "help/message_dialogs.h"
#include "map/view_commands.h"
#include "platform/files.h"
#include "track/rail_catalogue.h"

namespace quenda {

namespace {

constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_BLANK = 32;

void writeKeyNotice(const Program& p, int code) {
    const std::string key = std::to_string(code);
    // The umlauts are written as single-byte codes. A literal is split where the next letter is a
    // hex digit: without the break in "gedr\xfc" "ckt", the c would be read as part of the escape.
    if (showsGerman(p.platform)) {
        p.platform.writeMessageLine(MESSAGE_WINDOW, "Sie haben die Taste Nr. " + key + " gedr\xfc" "ckt");
        p.platform.writeMessageLine(MESSAGE_WINDOW, "Sie ist derzeit mit nichts belegt");
        p.platform.writeMessageLine(MESSAGE_WINDOW, "Schreiben Sie mir bitte, wenn Sie eine n\xfctzliche Aufgabe "
                                                    "f\xfcr sie vorschlagen m\xf6" "chten");
    } else {
        p.platform.writeMessageLine(MESSAGE_WINDOW, "You pressed key # " + key);
        p.platform.writeMessageLine(MESSAGE_WINDOW, "This is currently not used");
        p.platform.writeMessageLine(MESSAGE_WINDOW,
                                    "Please send me a note if you want to suggest a useful function for it");
    }
    p.platform.activateWindow(MAP_WINDOW);
}

}  // namespace

void runApplication(Program& p) {
    Platform& platform = p.platform;
    p.mouse.mouseToolBusy = false;

    // The start directory is kept whole: a longer path cut to its field would send the program's
    // files elsewhere when it changes back to it.
    std::string start = currentDirectory();
    // A short path is filled with blanks to the field's width, so whoever reads startDirectory
    // must expect blanks at its end.
    if (start.size() < START_DIRECTORY_WIDTH) start.resize(START_DIRECTORY_WIDTH, ' ');
    p.paths.startDirectory = start;

    p.switches.reportUnreadableNumbers = true;
    platform.setAboutText(std::string(ABOUT_TEXT));
    p.switches.windowInterfaceOn = true;
    // Needed before the menus are set below, because the full menu state reads the zoom.
    p.transform.zoom = 1.0;

    platform.openTextWindow(MESSAGE_WINDOW, std::string(MESSAGE_WINDOW_TITLE));
    platform.openMapWindow(MAP_WINDOW);
    platform.maximizeWindow(MAP_WINDOW);
    platform.activateWindow(MAP_WINDOW);

    readRailCatalogue(p);

    if (std::optional<WindowExtent> extent =
            platform.configureMapWindow(MAP_WINDOW, std::string(MAP_WINDOW_TITLE))) {
        // Limits are the last valid pixel, not the size: 800 columns give 799. The view starts out
        // as large as the window. Without an extent these limits stay as they were and no font is
        // loaded, but the start-up goes on.
        p.transform.windowMaxX = extent->columns - 1;
        p.transform.viewMaxX = extent->columns - 1;
        p.transform.windowMaxY = extent->rows - 1;
        p.transform.viewMaxY = extent->rows - 1;
        platform.canvas().loadFonts();
        platform.canvas().selectFont(std::string(MAP_FONT));
    } else {
        platform.writeMessageLine(MESSAGE_WINDOW, showsGerman(platform) ? "Das Fenster konnte nicht eingerichtet werden"
                                                                        : "Window could not be created");
    }

    p.defaults.northHeight = 1;
    p.defaults.southHeight = 1;
    p.defaults.embankment = 105;

    // Must come before the registration, which passes on the handler stored here.
    installMapMouseHandler(p);
    platform.setMouseHandler(MAP_WINDOW, MAP_MOUSE_EVENTS, p.mouse.mapMouseHandler);
    p.mouse.mouseToolBusy = false;

    // The order matters: the full state enables what the reduced state then greys. Swapped, the
    // program would start with the railway commands enabled.
    enableMenusWithRailway(p);
    grayMenusWithoutRailway(p);

    // Both handlers refer to p and are called after this function has returned, so p must live as
    // long as the event loop.
    platform.setKeyHandler([&p](int code) { handleKey(p, code); });
    // Closing the frame asks first when the railway has changes that were not saved.
    platform.setCloseQuestion([&p] { return mayCloseFrame(p); });
}

void handleKey(Program& p, int code) {
    // A character that arrives negative from a signed type is brought back to its code: -4 becomes
    // 252.
    code &= 0xFF;   // the key's character, taken without sign

    if (code == '?') {
        openDocumentation(p);
        return;
    }
    if (p.lines.lineCount < MIN_LINES_FOR_KEYS) {
        runNoticeDialog(p, DIALOG_INFO_NO_RAILWAY);
        return;
    }
    // Stands before the busy test, so Escape can bring the menus back while a mouse tool runs.
    // With too few lines for it, Escape falls through to the end and does nothing.
    if (code == KEY_ESCAPE && p.lines.lineCount > MIN_LINES_FOR_MAP) {
        if (runNoticeDialog(p, DIALOG_WARNING_SECURITY_OFF) == BUTTON_OK) enableMenusWithRailway(p);
        return;
    }
    if (p.mouse.mouseToolBusy) return;

    switch (code) {
        case '1': resetScale(p); return;
        case '<': panLeft(p); return;
        case '>': panRight(p); return;
        case 'h':
        case 'u': panUp(p); return;
        case 't':
        case 'd': panDown(p); return;
        case '-': zoomOut(p); return;
        case '+': zoomInAtCentre(p); return;
        case 'Z':
        case KEY_BACKSPACE: removeLastObject(p); return;
        case 'c': saveAndCompileRailway(p); return;
        default: break;
    }
    // Blank and the control characters without a command are dropped silently; other unassigned
    // keys, such as a small z, get the notice.
    if (code <= KEY_BLANK) return;
    writeKeyNotice(p, code);
}

}  // namespace quenda
