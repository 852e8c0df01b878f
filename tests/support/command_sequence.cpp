/*
 * Drives the whole program through a run of chosen commands, as a user at the map, menus and
 * dialogs would, and tests the railway after each one. A ChoiceSource gives every choice, from a
 * seed or from bytes, so the same source repeats the same run. The constructor starts the program
 * and makes a new railway; run() then calls step(), which lets command() pick and carry out one
 * command and hands the result to check(). State holds the scripted platform, the program on it
 * and the fallbacks for dialogs and mouse waits that a command did not script. The first fault
 * ends the run, and report() prints the faults with the command log and the lines as they then
 * stood.
 */
#include "command_sequence.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/main_routine.h"
#include "app/map_mouse.h"
#include "app/menus.h"
#include "app/program.h"
#include "document/line_edits.h"
#include "document/railway_edits.h"
#include "document/railway_import.h"
#include "document/railway_reader.h"
#include "document/railway_save.h"
#include "document/railway_source_file.h"
#include "document/remove_last_object.h"
#include "map/click_editors.h"
#include "map/elevation_areas.h"
#include "map/flatten_areas.h"
#include "map/ground_polygons.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "map/markers.h"
#include "map/roads.h"
#include "platform/files.h"
#include "platform/fixed_field.h"
#include "scripted_platform.h"
#include "terrain/trig_points.h"
#include "track/chooser_object_names.h"
#include "track/endpoint_table.h"
#include "track/placed_object_lines.h"
#include "track/placed_objects.h"
#include "track/property_dialogs.h"
#include "track/rail_catalogue.h"
#include "track/single_objects.h"

namespace quenda::command_sequence {

namespace {

// The map window of the scripted platform is 1000 x 700 pixels; clicks stay inside its margin.
constexpr int MAP_LEFT = 40, MAP_RIGHT = 960, MAP_TOP = 40, MAP_BOTTOM = 660;
// Unscripted dialogs of one command: after this many every further one is cancelled, and a command
// that still shows dialogs after the hard limit has no end.
constexpr int DIALOG_BUDGET = 40;
// Shared by the dialogs and the mouse waits, which are counted apart. From dialog 41 to dialog 400
// the fallback still cancels; dialog 401 throws a ScriptError, which step() turns into a fault
// instead of hanging the test.
constexpr int DIALOG_HARD_LIMIT = 400;
// Unscripted mouse waits of one command that may still get a left press; from the seventh on each
// gets a right press, so that a drawing tool comes to its end.
constexpr int MOUSE_BUDGET = 6;
constexpr int DIALOG_CYCLE_LENGTH_ASKED = 150;
constexpr int CYCLE_LENGTH_FIELD = 1002;
constexpr const char* CYCLE_LENGTH_TYPED = "   20";
// Three names, because check() also runs in the middle of a command and must not overwrite the
// file that command works with. They are relative, so the files land in the current directory,
// which the constructor also gives the program as its start directory.
constexpr const char* SAVED_FILE = "SEQUENCE.SCM";
constexpr const char* EXPORT_FILE = "EXPORTED.SCM";
constexpr const char* CHECK_FILE = "CHECK.SCM";

// A full turn divided by 360 degrees and 60 minutes, about 0.00029 radians. ShiftThereAndBack
// measures its steps with it.
constexpr double RADIANS_PER_MINUTE = TWO_PI_APPROX / 360.0 / 60.0;

// The order matters: with a byte source the same bytes select other commands once an entry is
// moved or inserted. A new command goes before Count, which serves as the number of commands, and
// needs a name in commandName() and a case in command(). Unless it is listed in MORE_OFTEN it gets
// a weight of one.
enum class Command {
    LayDownAtClick,
    AttachByClick,
    AttachAgainWithName,
    AttachFromMenu,
    Road,
    Polygon,
    FlattenArea,
    ElevationArea,
    Marker,
    TrigPoint,
    SwitchTower,
    Town,
    VillageAtEndpoint,
    AirportMacro,
    RemoveLast,
    Browser,
    EndpointDialog,
    MarkerDelete,
    RemoveMarksOfColour,
    TrigPointDelete,
    ObjectBlock,
    LineEditorDelete,
    EditorOkUnchanged,
    ShiftThereAndBack,
    LiftThereAndBack,
    ExportAndImport,
    SaveAndReadBack,
    CleanupEndpoints,
    ReimportEndpoints,
    ModifyFromTheMenu,
    ExportFromTheMenu,
    Count
};

// The switch has no default, so a compiler that warns about unhandled enumerators points at a
// command without a name. Count falls through to the "?".
const char* commandName(Command c) {
    switch (c) {
        case Command::LayDownAtClick: return "lay down at a click";
        case Command::AttachByClick: return "attach by a click";
        case Command::AttachAgainWithName: return "attach again";
        case Command::AttachFromMenu: return "attach from the menu";
        case Command::Road: return "road";
        case Command::Polygon: return "ground polygon";
        case Command::FlattenArea: return "flatten area";
        case Command::ElevationArea: return "elevation area";
        case Command::Marker: return "marker";
        case Command::TrigPoint: return "trig point";
        case Command::SwitchTower: return "switch tower";
        case Command::Town: return "town";
        case Command::VillageAtEndpoint: return "village at an endpoint";
        case Command::AirportMacro: return "airport macro";
        case Command::RemoveLast: return "remove last";
        case Command::Browser: return "object browser";
        case Command::EndpointDialog: return "endpoint dialog";
        case Command::MarkerDelete: return "marker Delete";
        case Command::RemoveMarksOfColour: return "remove marks of one colour";
        case Command::TrigPointDelete: return "trig point Delete";
        case Command::ObjectBlock: return "tab-indented object block";
        case Command::LineEditorDelete: return "line editor Delete";
        case Command::EditorOkUnchanged: return "editor OK unchanged";
        case Command::ShiftThereAndBack: return "shift there and back";
        case Command::LiftThereAndBack: return "lift there and back";
        case Command::ExportAndImport: return "export and import";
        case Command::SaveAndReadBack: return "save and read back";
        case Command::CleanupEndpoints: return "clean-up";
        case Command::ReimportEndpoints: return "reimport";
        case Command::ModifyFromTheMenu: return "modify endpoint from the menu";
        case Command::ExportFromTheMenu: return "export endpoint from the menu";
        case Command::Count: break;
    }
    return "?";
}

MouseEvent moveTo(int x, int y) { return MouseEvent{MAP_WINDOW, EVENT_MOVE, 0, x, y}; }
// The key state carries both the button and the modifier keys, so a click such as shift and right
// needs no separate event argument: the right-button bit alone decides between the two press
// events.
MouseEvent pressAt(int x, int y, int keyState) {
    const int event = (keyState & KEY_STATE_RIGHT) ? EVENT_RIGHT_PRESS : EVENT_LEFT_PRESS;
    return MouseEvent{MAP_WINDOW, event, keyState, x, y};
}

// For messages: the blanks at the end of a line are cut off so that the report stays readable.
std::string lineText(const SourceLine& l) { return trimRight(l.view()); }

// The objects placed without the catalogue's ends, by their lines: the switch tower and the village
// by their fixed paths, an airport macro by a path that the placing dialogs never write for the
// record its name finds (or by a name the catalogue lacks).
bool placedWithoutEndpoints(const Program& p, const SourceLine& line) {
    // RemoveLast relies on this answer to know that the object wrote a single line, so a new kind
    // of object placed without endpoint lines has to be recognised here too.
    if (line.startsWith(switch_tower_line::PATH) || line.startsWith(village_line::PATH)) return true;
    if (!line.startsWith(line_text::MACRO)) return false;
    std::optional<RailName> name = placedObjectName(line);
    const int record = name ? findRailType(p, name->view()) : -1;
    // No readable name, or a name the catalogue lacks, means that no record could have given the
    // object its ends.
    if (record < 1) return true;
    const std::string path = padRight(
        formatMacroPath(macroFolderForKind(p.catalogue.record(record).kind), trimRight(name->view())),
        macro_columns::path.width());
    // The expected path is built from the record's kind and name and padded to the column width,
    // because the columns read from the line include their trailing blanks. An equal path means an
    // ordinary catalogue object with ends; a different one means an airport macro whose name
    // happens to match a record.
    return line.columns(macro_columns::path) != path;
}

}  // namespace

// ---- choices ------------------------------------------------------------------------------------

ChoiceSource::ChoiceSource(std::uint32_t seed) : generator_(seed) {}
// With bytes the run has an end of its own: run() stops as soon as the source is exhausted, even
// when more commands were asked for.
ChoiceSource::ChoiceSource(std::span<const std::uint8_t> bytes) : fromBytes_(true), bytes_(bytes) {}

// Gives a number from 0 to n - 1. With fewer than two options nothing is drawn from the source, so
// such a call does not shift the later choices. A byte source spends one byte a call, for example
// 200 % 44 = 24, and gives 0 once the bytes are used up; the callers therefore have to make sense
// with a run of zeros.
int ChoiceSource::pick(int n) {
    if (n < 2) return 0;
    if (!fromBytes_) return static_cast<int>(generator_() % static_cast<std::uint32_t>(n));
    if (next_ >= bytes_.size()) return 0;
    return bytes_[next_++] % n;
}

// ---- the program on its platform ------------------------------------------------------------------

struct CommandSequence::State {
    // Held by reference: the ChoiceSource must outlive the sequence.
    ChoiceSource& choices;
    ScriptedPlatform platform;
    // Declared after the platform it is built on, so that it is destroyed before it. Exchanging
    // the two members would leave the program with a destroyed platform during its own
    // destruction.
    std::unique_ptr<Program> program;
    // The buffer into which check() reads its file back, kept here so that it is reused from check
    // to check.
    std::unique_ptr<RailLineBuffer> readBack = std::make_unique<RailLineBuffer>();
    bool okMode = false;       // unscripted dialogs are closed with OK
    int dialogsThisCommand = 0;

    explicit State(ChoiceSource& c) : choices(c) {}
    Program& p() { return *program; }
    int pick(int n) { return choices.pick(n); }

    // Answers a dialog that the command did not script. Normally OK is pressed in two of three
    // cases; otherwise one time in eight the dialog is cancelled, and else any enabled push button
    // is taken, which may again be OK. With used-up bytes both picks give 0, so the dialog is
    // cancelled and the command can finish.
    DialogAnswer fallback(const Dialog& d) {
        DialogAnswer a;
        if (++dialogsThisCommand > DIALOG_HARD_LIMIT)
            throw ScriptError("dialog " + std::to_string(d.id()) + " keeps coming back");
        std::vector<int> buttons;
        // Grey buttons are left out, since a user could not press them.
        for (const ControlState& c : d.controls())
            if (c.kind == ControlKind::Push && c.enabled) buttons.push_back(c.id);
        const bool hasOk = std::find(buttons.begin(), buttons.end(), BUTTON_OK) != buttons.end();
        // The cycle length is asked until one is given: the designer types one.
        if (d.id() == DIALOG_CYCLE_LENGTH_ASKED && !okMode) a.texts = {{CYCLE_LENGTH_FIELD, CYCLE_LENGTH_TYPED}};
        // Tested before okMode, so the budget also ends a chain of dialogs that OK keeps open. A
        // dialog without an enabled button can only be closed.
        if (dialogsThisCommand > DIALOG_BUDGET || buttons.empty()) {
            a.button = BUTTON_CANCEL;
        } else if (okMode) {
            // okMode uses no choices here and takes the first enabled button where there is no OK,
            // so the dialogs of one command are closed in a fixed way.
            a.button = hasOk ? BUTTON_OK : buttons.front();
        } else if (hasOk && pick(3) != 0) {
            a.button = BUTTON_OK;
        } else if (pick(8) == 0) {
            a.button = BUTTON_CANCEL;   // the close box
        } else {
            a.button = buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))];
        }
        return a;
    }

    // A wait the driver did not script (a map click asked for by a dialog's button): a left press
    // somewhere, then a right press, which ends the drawing tools; a wait that goes on has no end.
    int mouseWaitsThisCommand = 0;
    MouseEvent mouseFallback(int eventSet) {
        ++mouseWaitsThisCommand;
        if (mouseWaitsThisCommand > DIALOG_HARD_LIMIT) throw ScriptError("the mouse waits have no end");
        const bool right = mouseWaitsThisCommand > MOUSE_BUDGET || pick(4) == 0;
        MouseEvent e = pressAt(x(), y(), right ? KEY_STATE_RIGHT : KEY_STATE_LEFT);
        // The press is replaced when the waiting code did not ask for that kind of event: first by
        // a release of the left button, then by a move with the left button held, both at the same
        // pixel. The last one is returned even if it does not match either.
        if (!(e.event & eventSet)) e = MouseEvent{MAP_WINDOW, EVENT_LEFT_RELEASE, 0, e.x, e.y};
        if (!(e.event & eventSet)) e = MouseEvent{MAP_WINDOW, EVENT_MOVE, KEY_STATE_LEFT, e.x, e.y};
        return e;
    }

    // A pixel of the map.
    int x() { return MAP_LEFT + pick(MAP_RIGHT - MAP_LEFT); }
    int y() { return MAP_TOP + pick(MAP_BOTTOM - MAP_TOP); }

    // A drawn open end: its index, 0 when none is drawn.
    int drawnEndpoint() {
        // Without this test pick(0) would give 0 and the index would become 1, an entry that does
        // not exist.
        if (p().endpoints.count == 0) return 0;
        const int i = 1 + pick(p().endpoints.count);
        const std::size_t k = static_cast<std::size_t>(i);
        // A pick position of (0, 0) stands for an end that is not drawn. Just one end is tried, so
        // 0 can come back although others are drawn; the callers then skip their click.
        if (p().picks.endpointX[k] == 0 && p().picks.endpointY[k] == 0) return 0;
        return i;
    }
    void clickEndpoint(int i, int keyState) {
        const std::size_t k = static_cast<std::size_t>(i);
        // The positions are those stored by the last redraw, so the railway must not be changed
        // between choosing the end and clicking it.
        const int ex = p().picks.endpointX[k], ey = p().picks.endpointY[k];
        platform.deliverMouse(moveTo(ex + 3, ey + 3));
        platform.deliverMouse(pressAt(ex, ey, keyState));
    }
    // A drawn line whose text begins with one of `leads` (any drawn line when empty): 0 when none.
    int drawnLine(std::initializer_list<std::string_view> leads) {
        // The matching lines are collected first and one pick is made among them, so each has a
        // place in the draw and the choice costs at most one number from the source. Lines without
        // a place on the map cannot be clicked and are passed over.
        std::vector<int> found;
        for (int n = 1; n <= p().lines.lineCount; ++n) {
            if (!p().picks.isPlaced(n)) continue;
            const SourceLine& l = p().lines.line(n);
            bool match = leads.size() == 0;
            for (std::string_view lead : leads) match = match || l.startsWith(lead);
            if (match) found.push_back(n);
        }
        if (found.empty()) return 0;
        return found[static_cast<std::size_t>(pick(static_cast<int>(found.size())))];
    }
    void clickLine(int n, int keyState) {
        const std::size_t k = static_cast<std::size_t>(n);
        const int lx = wholePixel(p().picks.objectX[k]), ly = wholePixel(p().picks.objectY[k]);
        platform.deliverMouse(moveTo(lx + 2, ly + 2));
        platform.deliverMouse(pressAt(lx, ly, keyState));
    }
    // A menu command as the user chooses it: a grey item cannot be chosen.
    bool choose(int menu, int item) {
        // A grey item returns false and does nothing. Callers that go on to judge the effect of
        // the command must look at the result, or they would report a fault for a command that was
        // not carried out.
        if (platform.menuItemState(menu, item) != MENU_ENABLED) return false;
        platform.chooseMenu(menu, item);
        return true;
    }
    // Queues the mouse events before the drawing tool is called, as the tool takes them while it
    // runs. Two clicks without a right press make five events: move, press, move, press, move.
    // Each point lies 30 to 89 pixels to the right of the last and from 40 above to 39 below it,
    // held inside the margin; from (40, 40) with zero picks the next point is (70, 40).
    void queueClicks(int count, bool endWithRight) {
        int cx = x(), cy = y();
        platform.queueMouse(moveTo(cx, cy));
        for (int i = 0; i < count; ++i) {
            platform.queueMouse(pressAt(cx, cy, KEY_STATE_LEFT));
            cx = std::clamp(cx + 30 + pick(60), MAP_LEFT, MAP_RIGHT);
            cy = std::clamp(cy + pick(80) - 40, MAP_TOP, MAP_BOTTOM);
            platform.queueMouse(moveTo(cx, cy));
        }
        if (endWithRight) platform.queueMouse(pressAt(cx, cy, KEY_STATE_RIGHT));
    }
};

CommandSequence::CommandSequence(ChoiceSource& choices) : s_(std::make_unique<State>(choices)) {
    // The order counts: the program needs the platform, and both fallbacks must be in place before
    // runApplication(), so that a dialog or mouse wait during the start finds an answer. The menus
    // and the map's mouse handler are set up before it as well. The fallbacks capture this, so the
    // object must stay at the address where it was built.
    s_->program = std::make_unique<Program>(s_->platform);
    s_->platform.recordingCanvas().setKeepCalls(false);
    s_->platform.answerUnscripted([this](const Dialog& d) { return s_->fallback(d); });
    s_->platform.answerUnscriptedMouse([this](int eventSet) { return s_->mouseFallback(eventSet); });
    Program& p = s_->p();
    p.paths.startDirectory = currentDirectory();
    buildMenus(p);
    installMapMouseHandler(p);
    runApplication(p);
    s_->platform.clearRecord();
    newRailway();
}

// Defaulted here, where State is a complete type, as the unique_ptr needs for deleting it.
CommandSequence::~CommandSequence() = default;

Program& CommandSequence::program() { return s_->p(); }
ScriptedPlatform& CommandSequence::platform() { return s_->platform; }

void CommandSequence::newRailway() {
    const bool threeD = s_->pick(2) == 0;
    // This first entry also guarantees that log_.back() in step() and command() has something to
    // refer to.
    log_.push_back(threeD ? "new 3-D railway" : "new flat railway");
    DialogAnswer header;
    header.texts = {{1002, "50"}, {1013, "50:10"}, {1014, "-15:10"}, {1015, "-15"}};
    header.flags = {{1012, false}, {1091, threeD}, {1092, false}};
    s_->platform.answer(119, header);
    s_->platform.chooseMenu(menu::FILE, file_item::NEW_RAILWAY);
    // Drops answers that the command left unused, so that they cannot answer a dialog of the next
    // one. step() does the same after every command.
    s_->platform.forgetScript();
    check("new railway");
}

// Stops at the first fault, because the railway is then no longer a sound start for further
// commands. A fault from making the new railway keeps the first command from running at all.
// Running out of choices is no failure: the result is still true when nothing was found.
bool CommandSequence::run(int commands) {
    for (int i = 0; i < commands && faults_.empty(); ++i) {
        if (s_->choices.exhausted()) break;
        step();
    }
    return faults_.empty();
}

bool CommandSequence::step() {
    // The budgets count for one command, so they start again here. okMode is reset both before and
    // after, because an exception in EditorOkUnchanged skips the reset in that case.
    s_->dialogsThisCommand = 0;
    s_->mouseWaitsThisCommand = 0;
    s_->okMode = false;
    try {
        command();
    } catch (const ScriptError& e) {
        fault(std::string("the script met what it did not expect: ") + e.what());
    }
    s_->okMode = false;
    s_->platform.forgetScript();
    s_->platform.clearRecord();
    // Once a command has reported a fault the general check is left out, so that the report keeps
    // to the first cause.
    if (faults_.empty()) check(log_.back());
    return faults_.empty();
}

void CommandSequence::command() {
    State& s = *s_;
    Program& p = s.p();
    // The placing commands come more often, so that the railway grows while the others change it.
    struct Weighted {
        Command command;
        int weight;
    };
    static constexpr Weighted MORE_OFTEN[] = {
        {Command::LayDownAtClick, 3}, {Command::AttachByClick, 6}, {Command::AttachAgainWithName, 6},
        {Command::ExportAndImport, 2}};
    // 31 commands and 13 extra for the weights 3, 6, 6 and 2 make 44 equally likely numbers: 17
    // for the frequent commands and 27 for the others, one each. Taking weight - 1 avoids counting
    // the frequent ones twice.
    int total = static_cast<int>(Command::Count);
    for (const Weighted& w : MORE_OFTEN) total += w.weight - 1;
    int k = s.pick(total);
    Command c = Command::Count;
    for (const Weighted& w : MORE_OFTEN) {
        // After each entry that does not match, its weight is taken off k. With k = 4,
        // LayDownAtClick takes off 3 and the remaining 1 lies within the 6 of AttachByClick.
        if (k < w.weight) {
            c = w.command;
            break;
        }
        k -= w.weight;
    }
    // With no open end drawn, an attach becomes a lay-down: the railway needs its first rail.
    if ((c == Command::AttachByClick || c == Command::AttachAgainWithName) && p.endpoints.count == 0)
        c = Command::LayDownAtClick;
    // Here k has lost all 17 and counts through the remaining commands. A first k of 20 has become
    // 3, which passes over AttachFromMenu, Road and Polygon and selects FlattenArea.
    if (c == Command::Count) {
        // The rest once each, in their order, leaving out the ones counted above.
        for (int i = 0; i < static_cast<int>(Command::Count); ++i) {
            const Command other = static_cast<Command>(i);
            if (std::any_of(std::begin(MORE_OFTEN), std::end(MORE_OFTEN),
                            [&](const Weighted& w) { return w.command == other; }))
                continue;
            if (k-- == 0) {
                c = other;
                break;
            }
        }
    }
    std::string entry = commandName(c);
    auto note = [&](const std::string& more) { entry += " " + more; };
    // The name goes into the log before anything is done, so a command that throws is still named
    // in the report.
    log_.push_back(entry);
    // Writes the details added by note() into the log entry. It has to be called before the action
    // for the same reason: after an exception the details would be lost.
    auto logged = [&] { log_.back() = entry; };

    switch (c) {
        case Command::LayDownAtClick: {
            const int cx = s.x(), cy = s.y();
            note(std::to_string(cx) + "," + std::to_string(cy));
            logged();
            s.platform.deliverMouse(moveTo(cx + 3, cy + 3));
            s.platform.deliverMouse(pressAt(cx, cy, map_click::LEFT));
            break;
        }
        case Command::AttachByClick: {
            const int i = s.drawnEndpoint();
            note(std::to_string(i));
            logged();
            if (i > 0) s.clickEndpoint(i, map_click::LEFT);
            break;
        }
        case Command::AttachAgainWithName: {
            const int i = s.drawnEndpoint();
            // The list is built once and reused by later commands. The names come from it as
            // stored and are trimmed for the log alone.
            static const std::vector<std::string> names = chooserLookupNames();
            const std::string& name = names[static_cast<std::size_t>(s.pick(static_cast<int>(names.size())))];
            note(std::to_string(i) + " " + trimRight(name));
            logged();
            if (i == 0) break;
            // The click attaches the object remembered from the last placing, so the chosen name
            // is put in its place first. Setting attachDone makes the program take it that an
            // attach came before, which lets any name be tried without walking through the
            // choosers.
            p.placement.previousName.assign(name);
            p.placement.attachDone = true;
            s.clickEndpoint(i, map_click::CONTROL_LEFT);
            break;
        }
        case Command::AttachFromMenu: s.choose(menu::RAILWAY, 2); break;
        case Command::Road: {
            DialogAnswer colour, width;
            colour.flags = {{road_colour_control::DARK_GREY + s.pick(3), true}};
            width.flags = {{road_width_control::FIRST + s.pick(5), true}};
            s.platform.answer(DIALOG_ROAD_COLOUR, colour);
            s.platform.answer(DIALOG_ROAD_WIDTH, width);
            s.queueClicks(2, false);
            drawRoadOrRiverWithMouse(p);
            break;
        }
        case Command::Polygon: {
            DialogAnswer colour;
            s.platform.answer(DIALOG_POLYGON_COLOUR, colour);
            // Three to five corners, then the right press that closes the drawing. The flatten
            // area below takes exactly four left clicks and no right press.
            s.queueClicks(3 + s.pick(3), true);
            drawPolygonWithMouse(p);
            break;
        }
        case Command::FlattenArea:
            s.queueClicks(4, false);
            createFlattenArea(p);
            break;
        case Command::ElevationArea:
            s.queueClicks(3 + s.pick(2), true);
            drawElevationAreaWithMouse(p);
            break;
        case Command::Marker: {
            DialogAnswer colour;
            colour.flags = {{MARKER_COLOUR_CONTROLS[s.pick(7)], true}};
            s.platform.answer(DIALOG_MARKER_COLOUR, colour);
            s.queueClicks(1, false);
            putMarkWithMouse(p);
            break;
        }
        case Command::TrigPoint:
            // A height from 100 to 499, typed into the dialog as text.
            s.platform.answer(DIALOG_ALTITUDE, {{altitude_dialog::HEIGHT, std::to_string(100 + s.pick(400))}},
                              BUTTON_OK);
            s.queueClicks(1, false);
            placeTrigPointWithMouse(p);
            break;
        case Command::SwitchTower:
            s.queueClicks(1, false);
            placeSwitchTower(p);
            break;
        case Command::Town:
            s.queueClicks(1, false);
            placeTownWithMouse(p);
            break;
        case Command::VillageAtEndpoint:
            insertVillageAtEndpoint(p);
            // This command calls the program's function directly and not through a menu, so the
            // redraw is asked for here. The positions that the next clicks use and that check()
            // compares are stored by the redraw.
            refreshMap(p);
            break;
        case Command::AirportMacro:
            s.queueClicks(1, false);
            placeAirportMacroWithMouse(p);
            break;
        case Command::RemoveLast: {
            // A switch tower, a village or an airport macro wrote one line and no endpoint lines:
            // taking it back takes that line alone (with the view and comment lines after it).
            int last = p.lines.lineCount;
            // Steps back over the view and comment lines at the end to the line of the object
            // itself, but not into the header. With 120 lines of which the last two are comments,
            // last becomes 118, and taking back a one-line object must leave 117. The kind of
            // object is determined before the menu command, as its line is gone afterwards.
            while (last > HEADER_LINES && (p.lines.line(last).startsWith(directive_text::WINDOW) ||
                                           p.lines.line(last).startsWith(directive_text::COMMENT)))
                --last;
            const bool single = last > HEADER_LINES && placedWithoutEndpoints(p, p.lines.line(last));
            if (!s.choose(menu::RAILWAY, 3)) break;
            if (single && p.lines.lineCount != last - 1)
                fault("remove last took " + std::to_string(last - p.lines.lineCount) +
                      " lines for an object that wrote one line: " + lineText(p.lines.line(last)));
            break;
        }
        case Command::Browser: {
            // From the menu (from the first object), or by shift and a right click on a drawn object.
            const int n = s.pick(2) == 0 ? s.drawnLine({line_text::MACRO}) : 0;
            // 0 stands for both cases: the menu was chosen, or no Macro line is drawn that could
            // be clicked.
            note(n == 0 ? "from the menu" : std::to_string(n));
            logged();
            if (n == 0) {
                s.choose(menu::RAILWAY, 5);
            } else {
                s.clickLine(n, map_click::SHIFT_RIGHT);
            }
            break;
        }
        case Command::EndpointDialog: {
            const int i = s.drawnEndpoint();
            note(std::to_string(i));
            logged();
            if (i > 0) s.clickEndpoint(i, map_click::SHIFT_LEFT);
            break;
        }
        case Command::MarkerDelete: {
            const int n = s.drawnLine({directive_text::MARKER});
            note(std::to_string(n));
            logged();
            if (n == 0) break;
            // The answer is scripted before the click, since the dialog opens while the click is
            // being handled.
            s.platform.answer(DIALOG_MARKER_PROPERTIES, {}, marker_control::DELETE);
            s.clickLine(n, map_click::RIGHT);
            break;
        }
        case Command::RemoveMarksOfColour:
            // Colours are counted from 1, so this gives 1 to 7. There need not be a marker of that
            // colour.
            p.mapOptions.currentMarkerColour = 1 + s.pick(7);
            removeMarkersOfColour(p);
            break;
        case Command::TrigPointDelete: {
            const int n = s.drawnLine({directive_text::TRIG_POINT});
            note(std::to_string(n));
            logged();
            if (n == 0) break;
            s.platform.answer(DIALOG_EDIT_TRIG_POINT, {}, altitude_dialog::DELETE);
            s.clickLine(n, map_click::RIGHT);
            break;
        }
        case Command::ObjectBlock: {
            // An object block as a railway file from elsewhere may hold it: its opening line, two
            // tab-indented lines and its end.
            for (std::string_view text : {"Area( b 050:05:00 -015:05:00 22 )", "\tRefPoint( 7 :L 0.5 050:05:00 -015:05:00 )",
                                          "\tCallLibObj( 0 0 )", "EndA"}) {
                if (!appendLine(p, text)) break;
            }
            // The lines were appended without the map knowing, so it is redrawn before the next
            // command clicks on it.
            refreshMap(p);
            break;
        }
        case Command::LineEditorDelete: {
            std::vector<int> tabLines;
            // Starts at 2 because each line is tested together with the one before it. Only the
            // indented line directly after an opening Area line qualifies, not the second one of
            // the block.
            for (int n = 2; n <= p.lines.lineCount; ++n)
                if (p.lines.line(n).column(1) == line_text::TAB && p.lines.line(n - 1).startsWith("Area( b"))
                    tabLines.push_back(n);
            if (tabLines.empty()) break;
            const int n = tabLines[static_cast<std::size_t>(s.pick(static_cast<int>(tabLines.size())))];
            note(std::to_string(n));
            logged();
            s.platform.answer(DIALOG_OBJECT_TEXT, {}, BUTTON_DELETE_OBJECT);
            editObjectText(p, n);
            refreshMap(p);
            break;
        }
        case Command::EditorOkUnchanged: {
            const int n = s.drawnLine({});
            if (n == 0) break;
            const SourceLine& clicked = p.lines.line(n);
            // The Macro line's own editor; the other lines' editors both ways (shift and a right
            // click move a marker or a trig point: no editor).
            const bool onlyRight = clicked.startsWith(line_text::MACRO) || clicked.startsWith(directive_text::MARKER) ||
                                   clicked.startsWith(directive_text::TRIG_POINT);
            // For the lines that allow just the right click, the pick is not made and no choice is
            // used up.
            const int keys = onlyRight || s.pick(2) == 0 ? map_click::RIGHT : map_click::SHIFT_RIGHT;
            note(std::to_string(n) + (keys == map_click::RIGHT ? " right" : " shift+right"));
            logged();
            // Copies, not references: the editor works on the same buffer, and a reference would
            // compare the lines with themselves.
            const std::vector<SourceLine> before(p.lines.data(), p.lines.data() + p.lines.lineCount);
            const EndpointTable table = p.endpoints;
            // Makes fallback() close every dialog of the click with OK and type nothing, the cycle
            // length included. Any difference afterwards therefore comes from reading a line into
            // the editor and writing it again.
            s.okMode = true;
            s.clickLine(n, keys);
            s.okMode = false;
            const std::vector<SourceLine> after(p.lines.data(), p.lines.data() + p.lines.lineCount);
            if (after != before) {
                std::string what = "OK unchanged in the editor of line " + std::to_string(n) + " changed the lines:";
                // Runs to the longer of the two lists, so that added or missing lines are shown
                // against "(none)".
                for (std::size_t k = 0; k < std::max(before.size(), after.size()); ++k) {
                    const std::string b = k < before.size() ? lineText(before[k]) : "(none)";
                    const std::string a = k < after.size() ? lineText(after[k]) : "(none)";
                    if (a != b) what += "\n  line " + std::to_string(k + 1) + ": " + b + "\n       now: " + a;
                }
                fault(what);
            } else if (!(p.endpoints == table)) {
                fault("OK unchanged in the editor of line " + std::to_string(n) + " changed the endpoint table");
            }
            break;
        }
        case Command::ShiftThereAndBack: {
            const ShiftAxis axis = s.pick(2) == 0 ? ShiftAxis::WestEast : ShiftAxis::NorthSouth;
            // A step of 0.1, 0.2 or 0.3 minutes of arc, in radians.
            const double by = (1 + s.pick(3)) * RADIANS_PER_MINUTE * 0.1;
            shiftRailway(p, axis, by);
            // The shifted state is tested before the way back, since an error there could cancel
            // out with the second shift. step() tests the state after the return.
            check("shifted there");
            shiftRailway(p, axis, -by);
            break;
        }
        case Command::LiftThereAndBack:
            liftRailway(p, LIFT_STEP);
            check("lifted up");
            liftRailway(p, -LIFT_STEP);
            break;
        case Command::ExportAndImport: {
            // An end is exported, the railway written as another file, and its exported ends imported.
            s.choose(menu::ENDPOINTS, 2);
            // Written directly and not through the save command, so the railway's own saving is
            // not involved. The result of the export above is not needed: if its menu item is
            // grey, the import still runs on the file.
            if (!writeRailwaySourceFile(EXPORT_FILE, p.lines, Durability::Scratch)) {
                fault("the exported railway could not be written");
                break;
            }
            s.platform.answerFileDialog(std::string(EXPORT_FILE));
            DialogAnswer choices;
            choices.flags = {{import_dialog::EXPORTED_ENDPOINTS, true}};
            s.platform.answer(DIALOG_IMPORT_CHOICES, choices);
            s.choose(menu::FILE, file_item::IMPORT);
            break;
        }
        case Command::SaveAndReadBack: {
            s.platform.answer(DIALOG_SAVE_FILE_NAME, {{save_dialog::FILE_NAME, SAVED_FILE}}, BUTTON_OK);
            std::error_code ignored;
            // A file from an earlier save is removed first; otherwise its existence below would
            // not show that this save wrote one. The error code keeps a missing file from
            // throwing.
            std::filesystem::remove(SAVED_FILE, ignored);
            if (!s.choose(menu::FILE, file_item::SAVE_RAILWAY)) break;
            // A question of the save answered with Cancel saves nothing.
            if (!std::filesystem::exists(SAVED_FILE)) break;
            // The read drops the view line the save wrote last.
            const int viewLines = p.lines.lineCount > 0 && p.lines.line(p.lines.lineCount).startsWith(directive_text::WINDOW);
            // Taken after the save and before the close: the save may have added the view line,
            // and closing drops the railway. With 80 lines ending in a view line, 79 are compared.
            const std::vector<SourceLine> saved(p.lines.data(), p.lines.data() + p.lines.lineCount - viewLines);
            const EndpointTable table = p.endpoints;
            s.choose(menu::FILE, file_item::CLOSE);
            s.platform.answerFileDialog(std::string(SAVED_FILE));
            if (!s.choose(menu::FILE, file_item::READ_RAILWAY)) {
                // Reached after the railway has been closed, so a grey read command is a fault
                // here and not merely a command that could not be chosen.
                fault("the railway could not be read after closing it");
                break;
            }
            const std::vector<SourceLine> read(p.lines.data(), p.lines.data() + p.lines.lineCount);
            if (read != saved) {
                std::string what = "the railway saved and read back has other lines (" + std::to_string(saved.size()) +
                                   " saved, " + std::to_string(read.size()) + " read)";
                // Names just the first line that differs. If one list is merely longer, the two
                // counts in the message are the only sign.
                for (std::size_t k = 0; k < std::min(saved.size(), read.size()); ++k) {
                    if (saved[k] == read[k]) continue;
                    what += "; first at line " + std::to_string(k + 1) + ": " + lineText(saved[k]) + "\n  read: " +
                            lineText(read[k]);
                    break;
                }
                fault(what);
            }
            if (!(p.endpoints == table)) {
                std::string what = "the railway saved and read back has another endpoint table (" +
                                   std::to_string(table.count) + " entries before, " +
                                   std::to_string(p.endpoints.count) + " read)";
                for (int i = 1; i <= std::min(table.count, p.endpoints.count); ++i) {
                    const Endpoint& a = table.entry(i);
                    const Endpoint& b = p.endpoints.entry(i);
                    if (a == b) continue;
                    what += "; first at entry " + std::to_string(i) + ": line " + std::to_string(a.ownLine) + " height " +
                            std::to_string(a.height) + " heading " + std::to_string(a.heading) + ", read: line " +
                            std::to_string(b.ownLine) + " height " + std::to_string(b.height) + " heading " +
                            std::to_string(b.heading);
                    break;
                }
                fault(what);
            }
            break;
        }
        case Command::CleanupEndpoints: s.choose(menu::ENDPOINTS, 3); break;
        case Command::ReimportEndpoints: s.choose(menu::ENDPOINTS, 4); break;
        case Command::ModifyFromTheMenu: s.choose(menu::ENDPOINTS, 1); break;
        case Command::ExportFromTheMenu: s.choose(menu::ENDPOINTS, 2); break;
        case Command::Count: break;
    }
}

// ---- the checks ------------------------------------------------------------------------------------

void CommandSequence::check(const std::string& what) {
    Program& p = s_->p();
    const int count = p.lines.lineCount;
    const std::span<const SourceLine> lines(p.lines.data(), static_cast<std::size_t>(count));
    auto broken = [&](const std::string& rule) { fault("after " + what + ": " + rule); };

    // The table as a fresh parse of the lines builds it.
    RailwayTables tables = tablesOf(p);
    // The lines are the source and the table is derived from them. A command that updates the
    // table step by step must arrive at what a parse from the beginning gives.
    parseRailway(tables, lines, ParseMode::TemporaryPass);
    if (!(tables.endpoints == p.endpoints)) {
        std::string t = "the endpoint table is not the one the lines give; own lines held:";
        for (int i = 1; i <= p.endpoints.count; ++i) t += " " + std::to_string(p.endpoints.entry(i).ownLine);
        t += "; the lines give:";
        for (int i = 1; i <= tables.endpoints.count; ++i) t += " " + std::to_string(tables.endpoints.entry(i).ownLine);
        broken(t);
    }

    // Every stored line number names a line of its kind.
    for (int n = 1; n <= count; ++n) {
        const SourceLine& l = p.lines.line(n);
        if (!isEndpointLine(l)) continue;
        // A set-aside end (DelEP) keeps its parent reference as it stood when lines are deleted: nothing
        // reads it again.
        const std::optional<long long> parent = l.startsWith(directive_text::DEL_EP)
                                                    ? std::optional<long long>(0)
                                                    : readIntField(l, endpoint_columns::parentEndpointLine);
        if (parent && *parent != 0 &&
            (*parent < 1 || *parent >= n || !isEndpointLine(p.lines.line(static_cast<int>(*parent)))))
            broken("line " + std::to_string(n) + " names line " + std::to_string(*parent) +
                   " as its parent endpoint: " + (*parent >= 1 && *parent <= count
                                                       ? lineText(p.lines.line(static_cast<int>(*parent)))
                                                       : std::string("no line")));
        const std::optional<long long> attached = readIntField(l, endpoint_columns::attachedObjectLine);
        // The attached object may stand before or after the end, so any line of the railway is in
        // range as long as it is a Macro line, active or inactive. 0 means that nothing is
        // attached.
        if (attached && *attached != 0) {
            const bool ok = *attached >= 1 && *attached <= count &&
                            (p.lines.line(static_cast<int>(*attached)).startsWith(line_text::MACRO) ||
                             p.lines.line(static_cast<int>(*attached)).startsWith(line_text::INACTIVE_MACRO_LEAD));
            if (!ok)
                broken("line " + std::to_string(n) + " names line " + std::to_string(*attached) +
                       " as the object attached there: " +
                       (*attached >= 1 && *attached <= count ? lineText(p.lines.line(static_cast<int>(*attached)))
                                                             : std::string("no line")));
        }
    }

    // The drawn ends are where a fresh redraw draws them.
    std::vector<std::pair<int, int>> drawn, fresh;
    // Must be read before refreshMap(), which stores the positions anew. Read afterwards, both
    // lists would be equal and a command that forgot its redraw would go unnoticed.
    for (int i = 1; i <= p.endpoints.count; ++i)
        drawn.emplace_back(p.picks.endpointX[static_cast<std::size_t>(i)], p.picks.endpointY[static_cast<std::size_t>(i)]);
    refreshMap(p);
    for (int i = 1; i <= p.endpoints.count; ++i)
        fresh.emplace_back(p.picks.endpointX[static_cast<std::size_t>(i)], p.picks.endpointY[static_cast<std::size_t>(i)]);
    if (drawn != fresh) broken("the map shows the open ends where they no longer are");

    // Saved and read back: the same lines and the same table.
    if (!writeRailwaySourceFile(CHECK_FILE, p.lines, Durability::Scratch)) {
        broken("the railway could not be written");
        return;
    }
    std::optional<RailwaySourceFile> file = RailwaySourceFile::open(CHECK_FILE);
    if (!file || !readRailwayRecords(*file, *s_->readBack).ok()) {
        broken("the railway written could not be read");
        return;
    }
    const RailLineBuffer& back = *s_->readBack;
    // The counts are compared first, so the loop reads no line that the file did not have, and it
    // ends at the first difference.
    bool same = back.lineCount == count;
    for (int n = 1; same && n <= count; ++n) same = back.line(n) == p.lines.line(n);
    if (!same) broken("the railway written and read back has other lines");
    RailwayTables readTables = tablesOf(p);
    // Parsed in the mode for railway files, unlike the first parse above, so that reading a file
    // is also held to give the same table.
    parseRailway(readTables, std::span<const SourceLine>(back.data(), static_cast<std::size_t>(back.lineCount)),
                 ParseMode::RailwayFile);
    if (!(readTables.endpoints == p.endpoints)) broken("the railway read back gives another endpoint table");
}

// Entry 0 of the log is the new railway, so the number in front of a command is its place in the
// run, counted from 1. The lines are added only when there is a fault; they show the state in
// which the run stopped.
std::string CommandSequence::report() const {
    std::ostringstream out;
    for (const std::string& f : faults_) out << f << "\n";
    out << "commands:\n";
    for (std::size_t i = 0; i < log_.size(); ++i) out << "  " << i << " " << log_[i] << "\n";
    if (!faults_.empty()) {
        out << "lines:\n";
        const Program& p = *s_->program;
        for (int n = 1; n <= p.lines.lineCount; ++n) out << "  " << n << " " << lineText(p.lines.line(n)) << "\n";
    }
    return out.str();
}

// Copies the two catalogue files byte for byte into the current directory; binary mode keeps their
// line ends as they are. On false the first file may already have been written.
bool writeCatalogues(const std::string& sourceDir) {
    for (const char* name : {"Rail.geo", "Userrail.geo"}) {
        std::ifstream in(sourceDir + "/resources/Program/" + name, std::ios::binary);
        if (!in) return false;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (!writeBinaryFile(name, bytes.str(), Durability::Scratch)) return false;
    }
    return true;
}

}  // namespace quenda::command_sequence
