/*
 * Runs the mode in which points are set by clicking on a background picture. A picture and its
 * four edges come from a Bitmap line of the railway or from a file dialog, and are written back to
 * a line. The edges then stand in for the scenery limits and the picture's size for the view size,
 * so that a clicked pixel converts to a position. The click loop adds or removes trailing marker
 * or trig point lines until another kind of click ends it, and leaving restores menus, limits and
 * scale. Most state lives in p.bitmap, the rest in the mode object.
 */
#include "map/background_bitmap.h"

#include <cstdint>

#include "app/menu_items.h"
#include "app/menu_states.h"
#include "app/program.h"
#include "build/macro_settings.h"
#include "document/line_edits.h"
#include "document/start_directory.h"
#include "help/message_dialogs.h"
#include "map/map_redraw.h"
#include "map/markers.h"
#include "map/mouse_tools.h"
#include "map/picking.h"
#include "map/view_commands.h"
#include "platform/files.h"
#include "terrain/trig_points.h"

namespace quenda {

namespace {

// Short enough for one status line on a screen 1366 pixels wide.
constexpr ToolHint BITMAP_CLICK_HINT{
    "Bitmap: left click sets a mark (a trig point once an altitude is chosen); shift + left removes the last, "
    "control + left moves it here; right click ends.",
    "Hintergrundbild: Linksklick setzt eine Marke (nach gew\xe4hlter H\xf6he einen trig. Punkt); Umschalt + links "
    "entfernt den letzten, Strg + links versetzt ihn; Rechtsklick beendet."};

namespace control = bitmap_control;

constexpr std::string_view BMP_SIGNATURE = "BM";
// In a BMP file, width and height are 32-bit little-endian numbers that follow each other at bytes
// 18 and 22.
constexpr std::size_t BMP_WIDTH_OFFSET = 18;
constexpr std::size_t BMP_HEIGHT_OFFSET = 22;
// A width or height the Bitmap line's I4 field can hold.
constexpr int LARGEST_I4_SIZE = 9999;
constexpr int MIN_LINES_FOR_MARKER_REMOVAL = 3;
constexpr int EDGE_TEXT_BLANKS = 5;   // an edge's 10 characters are read as a 15-character angle text

constexpr const char* NOT_A_PICTURE_ENGLISH = "The bitmap file cannot be shown: ";
constexpr const char* NOT_A_PICTURE_GERMAN = "Die Bitmap-Datei kann nicht angezeigt werden: ";

// The menu items the bitmap mode greys; the rest of the reduced state of a mouse tool stays.
struct ItemRange {
    int menu;
    int first;
    int last;
};
// Item 16 of MAP_COMMANDS is left out between the ranges 1-15 and 17-20; it is
// COLOUR_OF_MARKS_ITEM, which stays usable in this mode. Items 12 and 13 of RAILWAY are left out
// in the same way.
constexpr ItemRange GREYED_ITEMS[] = {
    {menu::RAILWAY, 1, 11}, {menu::RAILWAY, 14, 16}, {menu::MAP_COMMANDS, 1, 15}, {menu::MAP_COMMANDS, 17, 20}};
constexpr int COLOUR_OF_MARKS_ITEM = 16;
constexpr int GREYED_MENUS[] = {menu::DIALOGS, menu::ENDPOINTS};

// Used with MENU_GREY on entry and MENU_ENABLED on exit, so an entry added to the tables above is
// covered both ways.
void setBitmapModeMenus(const Program& p, int state) {
    Platform& platform = p.platform;
    for (int m : GREYED_MENUS) platform.setMenuItemState(m, menu::WHOLE_MENU, state);
    for (const ItemRange& r : GREYED_ITEMS)
        for (int item = r.first; item <= r.last; ++item) platform.setMenuItemState(r.menu, item, state);
    for (int button = menu::BUTTON_SCALE_ONE; button <= menu::BUTTON_ZOOM_IN; ++button)
        platform.setMenuItemState(button, menu::WHOLE_MENU, state);
}

// The caller must make sure that four bytes exist at the offset. Each goes through unsigned char
// first, since a plain char of 0x80 or more could be negative and would fill the higher bits with
// ones. The bytes 80 02 00 00 give 0x280, which is 640; FF FF FF FF gives -1.
std::int32_t littleEndian32(std::string_view bytes, std::size_t offset) {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + k])) << (8 * k);
    return static_cast<std::int32_t>(v);
}

// The first BITMAP_HEADER_BYTES of a file, or fewer when it is shorter; nothing when it cannot be
// opened or is no regular file (a pipe chosen as the picture would wait for a writer for ever).
std::optional<std::string> readHeaderBytes(const std::string& fileName) {
    return readFileStart(fileName, static_cast<std::size_t>(BITMAP_HEADER_BYTES));
}

// Go carries on to the next stage. Cancelled ends the mode before limits or menus were changed and
// so skips leave(). ExitA and ExitB are handled alike by run(): both pass through leave().
enum class Step { Go, Cancelled, ExitA, ExitB };

class BitmapMode {
public:
    BitmapMode(Program& p, const MouseToolGuard& tool) : p_(p), s_(p.bitmap), tool_(tool) {}

    void run() {
        // Cancelled can come from this stage only; showAndDigitise changes limits and menus and
        // reports its end as ExitB, so that leave() puts them back.
        Step step = choosePicture();
        if (step == Step::Go) step = showAndDigitise();
        if (step == Step::Cancelled) {
            changeToStartDirectory(p_);
            return;   // the guard gives the mouse back
        }
        leave();
    }

private:
    // ---- choosing the picture ----

    bool loadLineValues(int n) {
        const SourceLine& line = p_.lines.line(n);
        std::optional<long long> width = readIntField(line, bitmap_columns::width);
        std::optional<long long> height = readIntField(line, bitmap_columns::height);
        // Both numbers are read before anything is assigned, so an unreadable line leaves the
        // earlier picture values as they were.
        if (!width || !height) return false;
        s_.fileName = trimRight(line.columns(bitmap_columns::fileName));
        s_.north.assign(line.columns(bitmap_columns::north));
        s_.south.assign(line.columns(bitmap_columns::south));
        s_.west.assign(line.columns(bitmap_columns::west));
        s_.east.assign(line.columns(bitmap_columns::east));
        s_.width = static_cast<int>(*width);
        s_.height = static_cast<int>(*height);
        return true;
    }

    void edgesFromSceneryLimits() {
        s_.north = p_.limits.north;
        s_.south = p_.limits.south;
        s_.west = p_.limits.west;
        s_.east = p_.limits.east;
    }

    // The open-file dialog; a chosen file becomes the picture. Either way the picture is offered
    // with the scenery's edges and its own size; a cancelled dialog keeps the file name.
    void browse() {
        std::optional<std::string> chosen = p_.platform.chooseFileToOpen(
            std::string(BITMAP_BROWSE_TITLE), std::string(BITMAP_BROWSE_FILTER), s_.browsePath);
        // A file dialog can leave the process in another directory, so the start directory is set
        // again whether or not a file was chosen.
        changeToStartDirectory(p_);
        if (chosen) {
            // Cut to the width of the line's file name field; a longer name would not compare
            // equal to the name read back from its line.
            s_.browsePath = chosen->substr(0, std::min<std::size_t>(chosen->size(), BITMAP_FILE_NAME_WIDTH));
            s_.fileName = s_.browsePath;
        }
        edgesFromSceneryLimits();
        // Zero stands for "take the picture's own size": showAndDigitise fills it in from the file
        // header and tries to write it into the chosen line.
        s_.width = 0;
        s_.height = 0;
    }

    int chosenLine() const {
        const int entry = s_.chosenEntry;
        return entry >= 1 && entry <= static_cast<int>(s_.bitmapLines.size()) ? s_.bitmapLines[entry - 1] : 0;
    }

    std::string lineFileName(int n) const { return trimRight(p_.lines.line(n).columns(bitmap_columns::fileName)); }

    Step choosePicture() {
        // The table holds line numbers, which edits since the last run may have shifted, so it is
        // rebuilt on every start.
        s_.bitmapLines.clear();
        s_.chosenEntry = 0;
        for (int n = 1; n <= p_.lines.lineCount; ++n) {
            if (!p_.lines.line(n).startsWith(directive_text::BITMAP)) continue;
            // A railway with more Bitmap lines than the table offers the first ones.
            if (static_cast<int>(s_.bitmapLines.size()) == MAX_BITMAP_LINES) break;
            s_.bitmapLines.push_back(n);
            // Every listed line is read, so one with an unreadable size ends the mode even if
            // another was wanted. With a single Bitmap line its values are thereby already in
            // place and need no second read.
            if (!loadLineValues(n)) return Step::ExitA;
        }
        if (s_.bitmapLines.empty()) {
            edgesFromSceneryLimits();
            // Without a Bitmap line the dialog starts from the scenery's edges and the present
            // view size.
            s_.width = p_.transform.viewMaxX;
            s_.height = p_.transform.viewMaxY;
        } else if (s_.bitmapLines.size() == 1) {
            s_.chosenEntry = 1;
        } else {
            const Step step = chooseAmongLines();
            if (step != Step::Go) return step;
        }
        return editPictureValues();
    }

    // Dialog 314: one of the railway's pictures, or another file.
    Step chooseAmongLines() {
        for (;;) {
            Dialog dialog = p_.platform.loadDialog(DIALOG_CHOOSE_BITMAP);
            for (int n : s_.bitmapLines) setControlText(dialog, control::CHOICES, lineFileName(n), PART_APPEND_ITEM);
            const int button = p_.platform.runDialog(dialog);
            if (button == BUTTON_BROWSE_BITMAP) {
                // chosenEntry is still 0 here, so the browsed picture gets a line of its own when
                // its values are accepted.
                browse();
                return Step::Go;
            }
            if (button != BUTTON_OK) return Step::Cancelled;
            const int selected = getListSelection(dialog, control::CHOICES);
            // OK without a selection loads the dialog afresh and asks again.
            if (selected == 0) continue;
            const std::string name = trimRight(getControlText(dialog, control::CHOICES, selected));
            // Searches from the end, so among lines with the same file name the last one is taken:
            // for A, B, A a choice of A gives entry 3. The values are then read again, because the
            // scan in choosePicture left those of the last line it read.
            for (int entry = static_cast<int>(s_.bitmapLines.size()); entry >= 1; --entry) {
                if (lineFileName(s_.bitmapLines[entry - 1]) != name) continue;
                s_.chosenEntry = entry;
                return loadLineValues(s_.bitmapLines[entry - 1]) ? Step::Go : Step::ExitA;
            }
        }
    }

    // Dialog 313: file name, edges and size, as often as Browse is pressed; then the Bitmap line.
    Step editPictureValues() {
        // Browse replaces file, edges and size in the state, and the next pass loads a new dialog
        // that shows them. The controls are read only after OK.
        for (;;) {
            Dialog dialog = p_.platform.loadDialog(DIALOG_BACKGROUND_BITMAP);
            setControlText(dialog, control::FILE_NAME, s_.fileName);
            setControlText(dialog, control::NORTH, s_.north.view());
            setControlText(dialog, control::SOUTH, s_.south.view());
            setControlText(dialog, control::WEST, s_.west.view());
            setControlText(dialog, control::EAST, s_.east.view());
            setControlText(dialog, control::WIDTH, formatInt(s_.width, bitmap_columns::width.width()));
            setControlText(dialog, control::HEIGHT, formatInt(s_.height, bitmap_columns::height.width()));
            const int button = p_.platform.runDialog(dialog);
            if (button == BUTTON_BROWSE_BITMAP) {
                browse();
                continue;
            }
            if (button != BUTTON_OK) return Step::Cancelled;
            return takePictureValues(dialog);
        }
    }

    Step takePictureValues(const Dialog& dialog) {
        // The aligned texts are kept beside the numbers because they go into the line as they are,
        // while the numbers set the view size. An unreadable width or height ends the mode before
        // any state is changed.
        const std::optional<std::string> widthText =
            alignTypedNumber(getControlText(dialog, control::WIDTH), bitmap_columns::width.width());
        const std::optional<std::string> heightText =
            alignTypedNumber(getControlText(dialog, control::HEIGHT), bitmap_columns::height.width());
        const std::optional<long long> width = widthText ? readInt(*widthText, bitmap_columns::width.width())
                                                         : std::nullopt;
        const std::optional<long long> height = heightText ? readInt(*heightText, bitmap_columns::height.width())
                                                           : std::nullopt;
        if (!width || !height) return Step::ExitA;
        for (auto [id, edge] : {std::pair{control::NORTH, &s_.north}, std::pair{control::SOUTH, &s_.south},
                                std::pair{control::WEST, &s_.west}, std::pair{control::EAST, &s_.east}}) {
            const LimitText typed(getControlText(dialog, id));
            // The limit text is padded to the longer form that the coordinate check works on, then
            // cut back to LIMIT_TEXT_WIDTH, so the state and the line hold the normalised edge and
            // not the typed one.
            AngleText angle(std::string(typed.view()) + blanks(EDGE_TEXT_BLANKS));
            if (!normaliseCoordinateText(angle)) return Step::ExitB;
            edge->assign(angle.view().substr(0, LIMIT_TEXT_WIDTH));
        }
        s_.width = static_cast<int>(*width);
        s_.height = static_cast<int>(*height);
        const std::string typedName = getControlText(dialog, control::FILE_NAME);
        s_.fileName = trimRight(typedName.substr(0, std::min<std::size_t>(typedName.size(), BITMAP_FILE_NAME_WIDTH)));

        // The line is built completely before the buffer is touched, so the failed checks above
        // leave the railway's lines unchanged.
        SourceLine line(directive_text::BITMAP);
        line.put(bitmap_columns::north, s_.north.view());
        line.put(bitmap_columns::south, s_.south.view());
        line.put(bitmap_columns::west, s_.west.view());
        line.put(bitmap_columns::east, s_.east.view());
        line.put(bitmap_columns::width, *widthText);
        line.put(bitmap_columns::height, *heightText);
        line.put(bitmap_columns::fileName, s_.fileName);
        // The chosen line is rewritten for its own picture only; another file, typed or browsed,
        // gets a line of its own.
        const int chosen = chosenLine();
        // The old name must be read from the chosen line before that line is overwritten.
        if (chosen != 0 && s_.fileName == lineFileName(chosen)) {
            p_.lines.line(chosen) = line;
        } else if (appendLine(p_, line)) {
            // appendLine has just put the line at the end, so lineCount is its number. Making it
            // the chosen entry lets a size of 0 be filled in once the file has been read.
            s_.bitmapLines.push_back(p_.lines.lineCount);
            s_.chosenEntry = static_cast<int>(s_.bitmapLines.size());
        } else {
            s_.chosenEntry = 0;   // a full buffer: nothing written, and no size written later
        }
        return Step::Go;
    }

    // ---- showing the picture ----

    void useEdgesAsLimits() {
        p_.limits.north = s_.north;
        p_.limits.south = s_.south;
        p_.limits.west = s_.west;
        p_.limits.east = s_.east;
    }

    void reportUnshownPicture() {
        const bool german = showsGerman(p_.platform);
        p_.platform.writeMessageLine(MESSAGE_WINDOW, (german ? NOT_A_PICTURE_GERMAN : NOT_A_PICTURE_ENGLISH) +
                                                         s_.fileName);
    }

    // A negative result from the canvas means that the picture could not be shown.
    bool showPicture() { return showBitmapAt(p_, s_.fileName, BITMAP_LEFT, BITMAP_TOP) >= 0; }

    // The picture's size in a chosen Bitmap line's field, when the field can hold it.
    void writeSizeIntoLine(Field field, long long size) {
        // Without a chosen line there is nowhere to write. A side of 640 is written; one of 12000
        // has five digits and leaves the field with the text it had.
        const int chosen = chosenLine();
        if (chosen == 0 || size > LARGEST_I4_SIZE) return;
        putIntField(p_.lines.line(chosen), field, size);
    }

    Step showAndDigitise() {
        // The limits must be saved before the edges overwrite them, and the flag set with them, as
        // leave() restores savedLimits only when the flag is true.
        s_.savedLimits = p_.limits;
        useEdgesAsLimits();
        limitsReplaced_ = true;
        p_.platform.activateWindow(MAP_WINDOW);
        p_.platform.canvas().clearWindow(0);

        // The header is checked before any drawing, which also yields the size needed below. From
        // here on each failure returns ExitB, so the replaced limits are put back.
        const std::optional<std::string> header = readHeaderBytes(s_.fileName);
        const std::optional<BmpSize> size = header ? readBmpSize(*header) : std::nullopt;
        if (!size) {
            reportUnshownPicture();
            return Step::ExitB;
        }
        MapTransform& t = p_.transform;
        // Only a notice: a picture larger than the view is still shown and can be clicked on.
        if (size->width > t.viewMaxX || size->height > t.viewMaxY) {
            runNoticeDialog(p_, DIALOG_BITMAP_TOO_BIG);
        }
        if (!showPicture()) {
            reportUnshownPicture();
            return Step::ExitB;
        }
        // A size given in the dialog or line wins over the file's own. For a picture of 640 by
        // 480, a width of 0 sets viewMaxX to 640, while a width of 800 is used as it stands. Width
        // and height are decided separately.
        if (s_.width > 0) {
            t.viewMaxX = s_.width;
        } else {
            t.viewMaxX = static_cast<int>(size->width);
            writeSizeIntoLine(bitmap_columns::width, size->width);
        }
        if (s_.height > 0) {
            t.viewMaxY = s_.height;
        } else {
            t.viewMaxY = static_cast<int>(size->height);
            writeSizeIntoLine(bitmap_columns::height, size->height);
        }
        useEdgesAsLimits();
        // The mode's items are greyed first, then what must stay usable is enabled. RAILWAY has to
        // open because a new railway can be made or read while the click loop waits.
        setBitmapModeMenus(p_, MENU_GREY);
        p_.platform.setMenuItemState(menu::RAILWAY, menu::WHOLE_MENU, MENU_ENABLED);
        p_.platform.setMenuItemState(menu::MAP_COMMANDS, COLOUR_OF_MARKS_ITEM, MENU_ENABLED);
        p_.platform.setMenuItemState(menu::WINDOWS, menu::WHOLE_MENU, MENU_ENABLED);
        // The picture is drawn at a fixed place whatever the pan is, so the pan must be zero for
        // the railway to lie over it.
        t.panX = 0.0;
        t.panY = 0.0;
        return clickLoop();
    }

    // ---- the click loop ----

    bool removeTrailingMarker() {
        RailLineBuffer& lines = p_.lines;
        // Only the very last line is a candidate: a marker followed by any other line stays, and
        // false is returned.
        if (lines.lineCount < MIN_LINES_FOR_MARKER_REMOVAL) return false;
        if (!lines.line(lines.lineCount).startsWith(directive_text::MARKER)) return false;
        // Cleared before the count drops, so that no old text remains in the slot beyond the end.
        lines.line(lines.lineCount).clear();
        --lines.lineCount;
        return true;
    }

    void placePoint(const GeoPoint& at) {
        const AngleText lat = formatAngleText(at.lat);
        const AngleText lon = formatAngleText(at.lon);
        // The removals in clickLoop test the same flag, so a click adds and removes the same kind
        // of point as long as the altitude choice is unchanged.
        if (p_.trigPoints.altitudeChosen) {
            appendTrigPoint(p_, lat.view(), lon.view());
        } else {
            appendMarkerLine(p_, lat.view(), lon.view());
        }
    }

    // Each pass repaints the picture if needed, draws the railway over it, waits for one press and
    // acts on it. A point just added therefore appears at the start of the next pass. The loop has
    // no normal result: each way out is ExitB, which leads to leave().
    Step clickLoop() {
        int pass = 0;
        bool reload = false;
        showMouseToolHint(p_, BITMAP_CLICK_HINT);
        for (;;) {
            // The count restarts at each repaint, so one takes place at the latest every
            // BITMAP_RELOAD_EVERY passes. A removal forces it at once, because a drawn point goes
            // away only when the picture is painted over it.
            if (++pass == BITMAP_RELOAD_EVERY || reload) {
                p_.platform.canvas().clearWindow(0);
                if (!showPicture()) {
                    reportUnshownPicture();
                    return Step::ExitB;
                }
                pass = 0;
                reload = false;
            }
            drawRailwayOverBitmap(p_, 0.0f);

            // Only a press sets or removes a point: the moves of a hand that clicks, with the
            // button still held, move the pointer.
            const MouseEvent e =
                waitPastMoves(p_, CLICK_WAIT_EVENTS, [&](const MouseEvent&) { return !tool_.railwayReplaced(); });
            // New Railway or Read Railway, chosen during the wait, brought their own limits.
            if (tool_.railwayReplaced()) return Step::ExitB;
            p_.platform.setStatusText(STATUS_SLOT_RUNNING, lineCountStatusText(p_.lines.lineCount));

            // Nothing when the pixel has no position; the cases below then place no point.
            const std::optional<GeoPoint> at = pixelToGeo(p_.transform, e.x, e.y);
            switch (e.keyState) {
                case map_click::LEFT:
                    if (at) placePoint(*at);
                    break;
                case map_click::SHIFT_LEFT:
                    if (p_.trigPoints.altitudeChosen) {
                        dropTrailingTrigPoint(p_);
                    } else {
                        removeTrailingMarker();
                    }
                    reload = true;
                    break;
                // The old point is removed before the new one is added; the other way round, the
                // removal would take the point just placed.
                case map_click::CONTROL_LEFT:
                    if (p_.trigPoints.altitudeChosen) {
                        dropTrailingTrigPoint(p_);
                    } else {
                        removeTrailingMarker();
                    }
                    if (at) placePoint(*at);
                    reload = true;
                    break;
                // Any other key state ends the mode, a right click among them.
                default: return Step::ExitB;
            }
        }
    }

    // ---- the exits ----

    void leave() {
        // Has to come before showMenusOfOpenedRailway, which sets the menus of the new railway and
        // would otherwise be overwritten by this general enabling.
        setBitmapModeMenus(p_, MENU_ENABLED);
        changeToStartDirectory(p_);
        if (tool_.railwayReplaced()) {
            // The railway that replaced ours keeps its limits and the menus that its command set.
            showMenusOfOpenedRailway(p_);
        } else if (limitsReplaced_) {
            // Reached only when showAndDigitise has saved the limits. After an exit from the
            // dialogs the flag is false, and savedLimits could still be those of an earlier run.
            p_.limits = s_.savedLimits;
        }
        // Comes last, when the limits that apply from now on are in place.
        resetScale(p_);
    }

    Program& p_;
    // Refers to the state in Program, which outlives this object: the browse path, for one, is
    // offered again the next time the mode runs.
    BackgroundBitmapState& s_;
    const MouseToolGuard& tool_;
    bool limitsReplaced_ = false;
};

}  // namespace

// The length is tested first, because the size fields reach up to byte 25. A height of -480 counts
// as 480, whereas a negative width is refused. The negation is done in long long, where even the
// lowest 32-bit value has a positive counterpart, which the limit on the sides then refuses.
std::optional<BmpSize> readBmpSize(std::string_view header) {
    if (header.size() < static_cast<std::size_t>(BITMAP_HEADER_BYTES)) return std::nullopt;
    if (header.substr(0, BMP_SIGNATURE.size()) != BMP_SIGNATURE) return std::nullopt;
    const long long width = littleEndian32(header, BMP_WIDTH_OFFSET);
    long long height = littleEndian32(header, BMP_HEIGHT_OFFSET);
    if (height < 0) height = -height;   // a top-down picture
    if (width <= 0 || height <= 0) return std::nullopt;
    // A side beyond what a signed 16-bit size holds is no picture the map takes: the drawing
    // extents and the clip window around them (five times a side) stay well inside the int range.
    if (width > LARGEST_BMP_SIDE || height > LARGEST_BMP_SIDE) return std::nullopt;
    return BmpSize{width, height};
}

int showBitmapAt(const Program& p, const std::string& fileName, int x, int y) {
    return p.platform.canvas().showBitmapFile(fileName, x, y);
}

void loadBackgroundBitmap(Program& p) {
    // Declared before the mode, which keeps a reference to it. The guard is destroyed only after
    // run() has returned, so leave() can still ask it whether the railway was replaced.
    MouseToolGuard tool(p);
    BitmapMode(p, tool).run();
}

}  // namespace quenda
