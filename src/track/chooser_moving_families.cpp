// The families of moving trains, roads and highways in the choosers' table.

#include <algorithm>

#include "track/chooser_layout.h"

namespace quenda::chooser_layout {

namespace {

// ---- moving straight rails ----

ChooserDialog railCount() {
    // The layout keeps a reference to d and writes each control straight into it, so d has to be
    // declared before l and outlive it. The builders below follow the same pattern and return d
    // once the last control is in.
    ChooserDialog d = dialog(DIALOG_RAIL_COUNT, {"Rails", "Gleise"}, {"The number of rails of a moving straight rail.", "Die Anzahl der Gleise eines geraden Gleises für bewegte Züge."});
    Layout l(d);
    const std::pair<const char*, const char*> counts[] = {
        {"Single rails", "Einfache Gleise"}, {"Dual rails", "Doppelgleise"},
        {"Triple rails", "Dreifache Gleise"}, {"Quad rails", "Vierfache Gleise"}};
    // Runs parallel to counts, so entry i is the dialog opened by button i. The numbers have to
    // match the dialog ids in RAIL_FAMILIES: the second button, dual rails, opens 153, which is
    // the entry with width '2'.
    const int dialogs[] = {163, 153, 188, 189};
    for (int i = 0; i < 4; ++i) {
        l.open(RAIL_COUNT_BUTTON_BASE + 1 + i, {counts[i].first, counts[i].second}, dialogs[i], 0);
        l.next();
    }
    l.help(1007, DOCUMENTATION, "Movrails.htm", 0);
    l.push(1008, CANCEL, ChooserAction::Cancel, 1);
    // Gives the dialog an otherwise action besides its buttons, an Open that needs its own target
    // just as a button does.
    d.otherwise = ChooserAction::Open;
    d.otherwiseTarget = DIALOG_NOT_YET;
    return d;
}

// Metres of a three-character length code: hundreds in base 36, then metres; "063" is 62.5 m.
double codeMetres(std::string_view code) {
    // This code must be caught first, since the digit rule below would read it as 63 m.
    if (code == "063") return 62.5;
    const char h = code[0];
    // Digits count as themselves and capitals go on from 10, so "450" gives 4 * 100 + 50 = 450 and
    // "G00" gives 16 * 100 = 1600. The code needs at least three characters, a digit or capital
    // letter followed by two digits; nothing here checks that.
    const int hundreds = h >= '0' && h <= '9' ? h - '0' : h - 'A' + 10;
    return hundreds * 100 + (code[1] - '0') * 10 + (code[2] - '0');
}

// One rail width, from which both movingRails and ramps build a dialog. The width character is
// spliced into object names, and the two dialog ids link the pair: the rails dialog opens ramps,
// whose back button returns to dialog.
struct RailFamily {
    char width;
    int dialog;
    int ramps;
    ChooserText caption;
    ChooserText rampCaption;
    const char* word;   // in the purpose line
    const char* germanWord;
};

// The order here is the order in which movingFamilyDialogs adds the dialogs. The ids are repeated
// as plain numbers elsewhere: railCount lists the dialog column, and rampInformation returns to
// 283, the ramps of the dual rails. Change them together.
const RailFamily RAIL_FAMILIES[] = {
    {'1', 163, 284, {"Choice of single moving train rails ", "Auswahl einfacher Gleise für bewegte Züge"},
     {"3D ramps single rails", "3D-Rampen einfache Gleise"}, "single", "Einfache"},
    {'2', 153, 283, {"Choice of dual moving train rails ", "Auswahl doppelter Gleise für bewegte Züge"},
     {"3D ramps dual", "3D-Rampen doppelt"}, "dual", "Doppelte"},
    {'3', 188, 285, {"Choice of triple moving train rails ", "Auswahl dreifacher Gleise für bewegte Züge"},
     {"3D ramps triple rails", "3D-Rampen dreifache Gleise"}, "triple", "Dreifache"},
    {'4', 189, 286, {"Choice of quad moving train rails ", "Auswahl vierfacher Gleise für bewegte Züge"},
     {"3D ramps quad rails", "3D-Rampen vierfache Gleise"}, "quad", "Vierfache"},
};

// Builds a table with a column for each slot count and a row for each speed. A piece is not given
// its row by hand: the row follows from its length and slot count, so a new length code needs a
// speed that the speeds list contains.
ChooserDialog movingRails(const RailFamily& f) {
    ChooserDialog d = dialog(f.dialog, f.caption,
                             {std::string("Moving ") + f.word + " rails by time slots and speed.",
                              std::string(f.germanWord) + " Gleise für bewegte Züge nach Zeitschlitzen und Geschwindigkeit."});
    Layout l(d);
    // The dual rails have the longest lists: 600 m for 1 slot, 1200 m for 2 slots and 1800 m for 4
    // slots are offered only there.
    const bool dual = f.width == '2';
    // The length codes of each slot count, shortest first.
    const std::pair<char, Names> slots[] = {
        {'1', dual ? Names{"100", "125", "150", "200", "250", "300", "400", "450", "500", "600"}
                   : Names{"100", "125", "150", "200", "250", "300", "400", "450", "500"}},
        {'2', dual ? Names{"200", "250", "300", "400", "500", "600", "800", "900", "A00", "C00"}
                   : Names{"200", "250", "300", "400", "500", "600", "800", "900", "A00"}},
        {'4', dual ? Names{"400", "500", "600", "800", "A00", "C00", "G00", "I00", "K00"}
                   : Names{"400", "500", "600", "800", "A00", "C00", "G00", "K00"}},
        {'8', Names{"800", "A00", "C00", "G00", "K00", "O00"}}};
    // These are the row headings and also the lookup table for placing the buttons, so the row
    // count 10 used in the loop and after the table has to follow the length of this list.
    const int speeds[] = {60, 75, 90, 120, 150, 180, 240, 270, 300, 360};
    const char* headers[][2] = {{"1 Slot", "1 Zeitschlitz"}, {"2 Slots", "2 Zeitschlitze"}, {"4 Slots", "4 Zeitschlitze"}, {"8 Slots", "8 Zeitschlitze"}};
    // Column 0 stays free for the speeds. A span of 1 keeps each heading inside its own column,
    // and since text does not advance the row, all four share one line.
    for (int c = 0; c < 4; ++c) l.text({headers[c][0], headers[c][1]}, c + 1, 1);
    l.next();
    // Remembers the top row of the table, because the speeds and the buttons are both placed
    // relative to it.
    const int first = l.row();
    for (int s = 0; s < 10; ++s) {
        const std::string speed = std::to_string(speeds[s]) + " km/h";
        // The row is set outright because text writes at the current row and leaves it there.
        l.row() = first + s;
        l.text({speed, speed}, 0, 1);
    }
    for (int c = 0; c < 4; ++c) {
        const char count = slots[c].first;
        for (const std::string& code : slots[c].second) {
            // A slot counts as 6 seconds, so the speed is metres / (6 * slots) * 3.6. For "A00" in
            // 2 slots that is 1000 / 12 * 3.6 = 300 km/h. Adding 0.5 before the cast rounds to the
            // nearest whole number, so that a floating-point result just under 300 does not become
            // 299 and miss its row.
            const int kmh = static_cast<int>(codeMetres(code) / (6.0 * (count - '0')) * 3.6 + 0.5);
            // A speed that is not in the list would give index 10, the row just below the table
            // where the next section starts. The codes above all hit one of the ten speeds.
            const int row = static_cast<int>(std::find(std::begin(speeds), std::end(speeds), kmh) - std::begin(speeds));
            // The name is built from slot count, width and length code: 1 slot, dual, "400" gives
            // "M1Ra2400".
            const std::string name = std::string("M") + count + "Ra" + f.width + code;
            // Only the dual rails have a 2400 m piece for 8 slots; the other buttons choose nothing.
            const bool lacking = count == '8' && code == "O00" && !dual;
            // A lacking piece still gets a button showing its name, so the table keeps its shape,
            // and that button uses up an object id like the others. The row is passed in
            // explicitly because the lengths do not arrive in row order across the columns.
            l.object(lacking ? blank(name) : Obj{name}, first + row, c + 1);
        }
    }
    // Placing buttons with object does not move the current row, so it is set past the ten speed
    // rows here; otherwise the sections below would be drawn over the table.
    l.row() = first + 10;
    // Adapters and switches differ by width. An adapter is listed in the dialogs of both widths
    // that it joins, for example M1adap12 under single and under dual rails.
    switch (f.width) {
        case '1':
            l.section({"Adapter single to dual", "Adapter einfach auf doppelt"}, plain({"M1adap12"}));
            l.section({"Switch connecting 3 single rails", "Weiche für 3 einfache Gleise"}, plain({"M1swi111"}));
            break;
        case '2':
            l.label({"Adapter to single", "Adapter auf einfach"}, 2);
            l.objects(plain({"M1adap12", "M1adap23"}));
            l.section({"Adapter to quad", "Adapter auf vierfach"}, plain({"M1adap24"}));
            l.section({"Switch connecting three dual rails", "Weiche für drei Doppelgleise"},
                      plain({"M1swi222", "M2swi222"}));
            l.section({"Special length", "Besondere Längen"},
                      plain({"M1Ra2070", "M1Ra2063", "M4Ra2480", "M4Ra2825", "M4Ra2850"}));
            break;
        case '3': l.section({"Adapter to dual", "Adapter auf doppelt"}, plain({"M1adap23"})); break;
        // Stands for width '4', the only one in RAIL_FAMILIES without a case of its own.
        default: l.section({"Adapter to dual", "Adapter auf doppelt"}, plain({"M1adap24"})); break;
    }
    l.section({"Tunnel", "Tunnel"}, plain({std::string("M1tu") + f.width + "100"}));
    // Leaves an empty row, as footer does. The row is written out here because it takes a fourth
    // button for the ramps. The fixed ids lie below FIRST_OBJECT_ID and so cannot meet those of
    // the object buttons.
    l.next();
    l.help(1063, DOCUMENTATION, "Movrails.htm", 0);
    l.open(1013, BACK, DIALOG_OBJECT_TYPE, 1);
    l.push(1064, CANCEL, ChooserAction::Cancel, 2);
    l.open(1069, {"3D ramps FS2000", "3D-Rampen FS2000"}, f.ramps, 3);
    return d;
}

// Builds the ramp dialog that belongs to one rails dialog. The same name patterns serve the four
// widths, and only the dual rails get an extra section and the Info button.
ChooserDialog ramps(const RailFamily& f) {
    ChooserDialog d = dialog(f.ramps, f.rampCaption,
                             {std::string("3-D ramps of moving ") + f.word + " rails.",
                              std::string("3D-Rampen: ") + f.germanWord + " Gleise für bewegte Züge."});
    Layout l(d);
    l.label({"These macros are intended only for use in the 3D-Scenery of FS2000. Usage in other versions will leed "
             "to wrong representation. The southern end is the lower one.",
             "Diese Makros sind nur für die 3D-Szenerie von FS2000 gedacht. In anderen Versionen werden sie falsch "
             "dargestellt. Das südliche Ende ist das untere."});
    // Turns a pattern into an object name by putting "R" and the width after the slot count. With
    // dual rails "1Cl02" becomes "M1R2Cl02": 1 slot, width 2, 1 degree, 2 m height difference, as
    // rampInformation explains to the user.
    auto names = [&](const Names& pattern) {
        Names n;
        for (const std::string& p : pattern) n.push_back(std::string("M") + p[0] + "R" + f.width + p.substr(1));
        return plain(n);
    };
    l.section({"1 degree", "1 Grad"}, names({"1Cl02", "1Cl03", "1Cl04", "1Cl06", "1Cl08", "2Cl04", "2Cl06", "2Cl08",
                                             "2Cl10", "2Cl12", "4Cl08", "4Cl10", "4Cl12"}));
    l.section({"2 degrees", "2 Grad"}, names({"1Cx02", "1Cx03", "1Cx04", "1Cx06", "1Cx08", "2Cx06", "2Cx08"}));
    l.section({"0.5 degree", "0,5 Grad"}, names({"1Ch02"}));
    const bool dual = f.width == '2';
    // The names are written in full, with width 2 already in them, because these pieces go with
    // switches for dual rails.
    if (dual) l.section({"For the switches M1SWI222 and M1SWS222", "Für die Weichen M1SWI222 und M1SWS222"},
                        plain({"M1R2Cl01", "M1R2Ch01"}));
    l.next();
    // Returns to the rails dialog of the same width rather than to the object types, so that the
    // pair can be walked in both directions.
    l.open(1013, BACK, f.dialog, 0);
    l.push(BUTTON_CANCEL, CANCEL, ChooserAction::Cancel, 1);
    // Offered for dual rails only, which fits rampInformation: it has a single fixed way back, to
    // dialog 283. Opened from another width it would lead the user to the dual ramps.
    if (dual) l.open(1038, {"Info", "Info"}, 302, 2);
    return d;
}

// A text-only dialog explaining the ramp names. It is reached from the Info button in ramps, which
// opens it by the literal id 302.
ChooserDialog rampInformation() {
    ChooserDialog d = dialog(302, {"Informations for 3D ramps", "Informationen zu 3D-Rampen"},
                             {"How the names of the 3-D ramps read.", "Wie die Namen der 3D-Rampen zu lesen sind."});
    Layout l(d);
    const std::pair<const char*, const char*> lines[] = {
        {"Moving 3D ramps follow the following name convention;", "Die Namen bewegter 3D-Rampen folgen dieser Regel:"},
        {"MtRnCsmm", "MtRnCsmm"},
        {"Reas it as:", "Zu lesen als:"},
        {"t = timing in slots, 1, 2 oder 4", "t = Dauer in Zeitschlitzen, 1, 2 oder 4"},
        {"n = width 1,2,3 or 4", "n = Breite 1, 2, 3 oder 4"},
        {"s = climbe rate: l=1 degrees, x= 2 degrees, h=0.5 degrees",
         "s = Steigung: l = 1 Grad, x = 2 Grad, h = 0,5 Grad"},
        {"nn = height difference in m ( 1 bis 12 m )", "nn = Höhenunterschied in m (1 bis 12 m)"},
        {"The southern end is the lower one, the northern end is the upper one.",
         "Das südliche Ende ist das untere, das nördliche Ende das obere."},
        {"The ramps M1R2Cl01 and M1R2Ch01 are intended for use with the switches M1SWI222 resp. M1SWS222.",
         "Die Rampen M1R2Cl01 und M1R2Ch01 sind für die Weichen M1SWI222 bzw. M1SWS222 gedacht."}};
    for (const auto& [en, de] : lines) l.label({en, de}, 2);
    // The button is made with push, which leaves the target unset, so the target is filled in
    // through the returned reference. That reference points into the dialog's control vector and
    // must be used before another control is added. The otherwise action below leads to the same
    // dialog.
    l.push(BUTTON_OK, OK, ChooserAction::Open, 0).target = 283;
    d.otherwise = ChooserAction::Open;
    d.otherwiseTarget = 283;
    return d;
}

// ---- other moving families ----

ChooserDialog movingStations() {
    ChooserDialog d = dialog(159, {"Stations for moving trains", "Bahnhöfe für bewegte Züge"}, {"Moving-train stations.", "Bahnhöfe für bewegte Züge."});
    Layout l(d);
    // The slope choice comes first and takes one row; the sections follow beneath it.
    l.slopeOptions();
    // The first eight names get slope column 7, while M1st2100 keeps 0. Nine buttons at eight to a
    // row take (9 + 7) / 8 = 2 rows.
    l.section({"Stations", "Bahnhöfe"},
              sloped({"M1st1200", "M1st2200", "M1st2500", "M1st220d", "M1st250d", "M2st2500", "M2st250e", "M2st450d"}, 7) +
                  plain({"M1st2100"}));
    l.section({"Dead end stations", "Kopfbahnhöfe"}, plain({"MKopfb10", "MKopfb11", "MKopfb12", "MKopfb13"}));
    l.section({"Entries", "Einfahrten"}, plain({"MPr222st", "MPl222st"}));
    l.section({"Crossings", "Kreuzungen"},
              plain({"M1Pa22x1", "M1Pa22x2", "M2Pa22x3", "M1Pa2xx1", "M1Pa2xx2", "M2Pa2xx3"}));
    footer(l, 1046, DOCUMENTATION, "Movstat.htm", 1013, DIALOG_OBJECT_TYPE, 1047);
    return d;
}

// Lists the barriers by rail width. The order of the names decides both the button ids and the
// grid position, so a name inserted in the middle shifts the ones after it.
ChooserDialog movingBarriers() {
    ChooserDialog d = dialog(167, {"Moving Barrier", "Bewegte Schranke"}, {"Level crossings with barriers for moving trains.", "Bahnübergänge mit Schranken für bewegte Züge."});
    Layout l(d);
    // Sets the last argument of Obj, germanOnly, which leaves the English caption empty and shows
    // the name in the German one. The object name itself is still stored in the button.
    auto german = [](const char* name) { return Obj{name, "", 0, "", false, true}; };
    // The list is joined from pieces to keep the German-only buttons in their place by length.
    // With six to a row, the 1-slot pieces fill the first row and the 2-slot pieces the second;
    // the dual rails below divide the same way.
    l.section({"Single Rails", "Einfache Gleise"},
              plain({"M1ba1100"}) + std::vector<Obj>{german("M1ba1125")} + plain({"M1ba1150", "M1ba1200"}) +
                  std::vector<Obj>{german("M1ba1250")} +
                  plain({"M1ba1300", "M2ba1200", "M2ba1250", "M2ba1300", "M2ba1400", "M2ba1500", "M2ba1600"}),
              6);
    l.section({"Dual Rails", "Doppelgleise"},
              plain({"M1ba2100"}) + std::vector<Obj>{german("M1ba2125")} +
                  plain({"M1ba2150", "M1ba2200", "M1ba2250", "M1ba2300", "M2ba2200", "M2ba2250", "M2ba2300", "M2ba2400",
                         "M2ba2500", "M2ba2600"}),
              6);
    footer(l, 1023, DOCUMENTATION, "Movbarr.htm", 1019, DIALOG_OBJECT_TYPE, 1024);
    return d;
}

// Lists the flat bridge families as ordinary sections and the 3D bridges as a grid with one column
// for each rail width.
ChooserDialog movingBridges() {
    ChooserDialog d = dialog(164, {"Bridges for moving trains", "Brücken für bewegte Züge"}, {"Bridges for moving trains.", "Brücken für bewegte Züge."});
    Layout l(d);
    l.section({"Big river bridge FS95+FS98", "Große Flussbrücke FS95+FS98"},
              plain({"M6br2900", "M6br2F00", "M7br2h50"}));
    l.section({"Static rail above moving FS95 + FS98", "Statisches Gleis über bewegtem FS95 + FS98"},
              plain({"M1Br2110", "M1Br2115", "M1Br2120", "M1Br2125", "M1Br2130", "M1Br2140"}), 6);
    l.section({"Single rail above dual rail", "Einfaches Gleis über Doppelgleis"},
              plain({"M1Br2210", "M1Br2215", "M1Br2220", "M1Br2225", "M1Br2230", "M1Br2240"}), 6);
    l.label({"3d bridges for FS2000", "3D-Brücken für FS2000"});
    // Four columns by width; the 500 m pieces of 4 slots exist only for dual rails.
    const int first = l.row();
    // Each width starts again at the same top row and runs down its own column, '1' in column 0 to
    // '4' in column 3, so that pieces of equal length stand side by side.
    for (char width : std::string_view("1234")) {
        int row = first;
        for (const char* code : {"1100", "1150", "1200", "1300", "1400", "2200", "2300", "2400", "2500", "2600",
                                 "4400", "4500", "4600"}) {
            // The first character of the code is the slot count and the rest is the length, with
            // the width between them: "1100" for width 2 gives "M1bi2100".
            const std::string name = std::string("M") + code[0] + "bi" + width + (code + 1);
            const bool lacking = std::string_view(code) == "4500" && width != '2';
            // The row advances for a lacking piece too, which keeps "4600" on the same line in all
            // four columns.
            l.object(lacking ? blank(name) : Obj{name}, row++, width - '1');
        }
        // Moves the current row below the column just placed. Without it the footer would land
        // inside the grid, since object leaves the row alone.
        l.row() = std::max(l.row(), row);
    }
    // Control ids are reused from dialog to dialog: 1007 is Cancel here, documentation in
    // railCount and a family button in roads. They need to differ only within one dialog.
    footer(l, 1006, DOCUMENTATION, "Movbridge.htm", 1015, DIALOG_OBJECT_TYPE, 1007);
    return d;
}

// Mixes plain sections with lines that have a heading at the left and their buttons beside it.
ChooserDialog movingSwitches() {
    ChooserDialog d = dialog(300, {"Moving switches and crossings", "Bewegte Weichen und Kreuzungen"},
                             {"Switches and crossings for moving trains.", "Weichen und Kreuzungen für bewegte Züge."});
    Layout l(d);
    // Passing true changes only the English word for the second option, from Climbing to Rising.
    l.slopeOptions(true);
    l.label({"Static rail at moving rails", "Statisches Gleis an bewegten Gleisen"});
    // The heading has span 1 and does not advance the row, so the buttons starting in column 1
    // share its line. The objects call then moves on by one row, even for a line with only two
    // buttons: (2 + 3) / 4 = 1.
    l.text({"100 m", "100 m"}, 0, 1);
    l.objects(plain({"M1S221r1", "M1S221l1", "M1S222r1", "M1S222l1"}), 4, 1);
    l.text({"62.5 m", "62,5 m"}, 0, 1);
    l.objects(plain({"M1S221rs", "M1S221ls", "M1S222rs", "M1S222ls"}), 4, 1);
    l.text({"125 m", "125 m"}, 0, 1);
    l.objects(plain({"M1S222rl", "M1S222ll"}), 4, 1);
    // The three M1Pa22 and M2Pa22 crossings carry no slope column and the three after them carry
    // column 7; six to a row puts them all on one line.
    l.section({"Crossings", "Kreuzungen"},
              plain({"M1Pa22x1", "M1Pa22x2", "M2Pa22x3"}) + sloped({"M1Pa2xx1", "M1Pa2xx2", "M2Pa2xx3"}, 7), 6);
    l.section({"Station entries", "Bahnhofseinfahrten"}, sloped({"MPr222st", "MPl222st"}, 7));
    l.section({"Adapter of different widths", "Adapter verschiedener Breiten"},
              plain({"M1adap12", "M1adap23", "M1adap24"}));
    l.label({"Switch connecting three moving rails", "Weiche für drei bewegte Gleise"});
    l.text({"2 degree angle", "Winkel 2 Grad"}, 0, 1);
    l.objects(plain({"M1swi111", "M1swi222", "M2swi222"}), 4, 1);
    l.text({"4 degree angle", "Winkel 4 Grad"}, 0, 1);
    l.objects(plain({"M1sws222"}), 4, 1);
    footer(l, 1071, DOCU, "Movsw.htm", 1013, DIALOG_OBJECT_TYPE, BUTTON_CANCEL);
    return d;
}

// ---- roads and highways ----

ChooserDialog roads() {
    ChooserDialog d = dialog(DIALOG_ROADS, {"Roads and Highways", "Straßen und Autobahnen"}, {"Road and highway families.", "Die Familien der Straßen und Autobahnen."});
    Layout l(d);
    // Pictures take their ids from a separate count, so this one does not shift the object ids.
    l.picture("M8HWx", 0);
    l.next();
    const std::pair<int, ChooserText> families[] = {
        {1003, {"4-lane moving highways", "Vierspurige bewegte Autobahnen"}},
        {1004, {"4-lane static highways", "Vierspurige statische Autobahnen"}},
        {1005, {"Moving roads", "Bewegte Straßen"}},
        {1006, {"Static roads", "Statische Straßen"}},
        {1007, {"6-lane moving", "Sechsspurig bewegt"}},
        {1008, {"6-lane static", "Sechsspurig statisch"}}};
    // Runs parallel to families: button 1003 opens 256, 1004 opens 270, and so on. The targets are
    // the literal ids of the six road and highway dialogs built below.
    const int targets[] = {256, 270, 259, 271, 332, 333};
    for (int i = 0; i < 6; ++i) {
        // Even entries go to the left column and odd ones to the right, and the row advances after
        // each pair. With six entries the last pair is complete, so the back button starts on a
        // fresh row; an odd number of entries would need one more step.
        l.open(families[i].first, families[i].second, targets[i], i % 2);
        if (i % 2 == 1) l.next();
    }
    l.open(1015, BACK, DIALOG_OBJECT_TYPE, 0);
    l.push(BUTTON_CANCEL, CANCEL, ChooserAction::Cancel, 1);
    return d;
}

// Shared by movingHighways and sixLaneMoving; movingRoads has its own wording for road pieces.
const ChooserText SMALL_HIGHWAY_NOTE{
    "Small Highway pieces 100-250 m. You always have to place a group of four of these before You can continue "
    "with an M8... macro. FS2000 only.",
    "Kleine Autobahnstücke 100-250 m. Sie müssen immer eine Gruppe von vier davon setzen, bevor Sie mit einem "
    "M8...-Makro weitermachen können. Nur FS2000."};

// The last row of a road dialog: "Docu", "<<" back to the road families, and Cancel where it has one.
void roadFooter(Layout& l, const std::string& page, bool cancel) {
    // An id of 0 tells footer to leave out the Cancel button, so the back button is then the last
    // control in the row.
    footer(l, 1071, DOCU, page, 1015, DIALOG_ROADS, cancel ? BUTTON_CANCEL : 0);
}

// Lists the 4-lane pieces by shape. Its adapter M2H6to4 and exit M2H6Ex4 are offered in
// sixLaneMoving as well.
ChooserDialog movingHighways() {
    ChooserDialog d = dialog(256, {"Moving highway 4 - lane", "Bewegte Autobahn vierspurig"}, {"Moving 4-lane highways.", "Vierspurige Autobahnen mit bewegtem Verkehr."});
    Layout l(d);
    l.section({"Straight highways", "Gerade Autobahnen"},
              plain({"M8HW0400", "M8HW0600", "M8HW0800", "M8HW1000", "M8HW1600", "M8HW2000", "M8HW2400", "M8HW3000",
                     "M8HW3200", "M8HW4000", "M8HW4800", "M8HW5600", "M8HW6400", "M8HW7200", "M8HW8000"}));
    l.section({"Curves", "Kurven"}, plain({"M8HC10", "M8HC20", "M8HC40"}));
    l.section({"3 D ramps", "3D-Rampen"},
              plain({"M8HR0458", "M8HR0800", "M8HR1600", "M8HRx800", "M8Hc0456", "M8Hc0800", "M8HRh800", "M8HRt800",
                     "M8HRq800", "M8HRe800", "M8HRe400"}));
    l.section({"Bridges", "Brücken"}, plain({"M8HB0800", "M8HB2000", "M8HB3000", "M8HB4000", "M8HB4800", "M8HB6400"}));
    l.section({"C-shape", "C-Form"}, plain({"M8HB200c", "M8HB300c", "M8HB400c", "M8HB480c", "M8HB640c"}));
    l.section({"S-shape", "S-Form"}, plain({"M8HB200s", "M8HB300s", "M8HB400s", "M8HB480s", "M8HB640s"}));
    l.section({"Q-shape", "Q-Form"}, plain({"M8HB200q", "M8HB300q", "M8HB400q", "M8HB480q", "M8HB640q"}));
    l.section({"3 D Bridge", "3D-Brücke"}, plain({"M8HBi800", "M8HBt800"}));
    l.section({"Highway cross", "Autobahnkreuz"}, plain({"M8HWx"}));
    l.label(SMALL_HIGHWAY_NOTE);
    l.objects(plain({"M2HW100", "M2HW150", "M2HW200", "M2HW250"}));
    l.section({"3D ramps 2m", "3D-Rampen 2 m"}, plain({"M2HW20c", "M2HW20d"}));
    l.section({"Bridge", "Brücke"}, plain({"M2HB200"}));
    l.section({"Adapter", "Adapter"}, plain({"M2H6to4"}));
    l.section({"Exit", "Ausfahrt"}, plain({"M2H6Ex4"}));
    // False leaves this dialog without a Cancel button, as in the other two dialogs for moving
    // traffic; the static ones pass true.
    roadFooter(l, "MovHW.htm", false);
    return d;
}

// The unlabelled block at the top holds straight pieces, bridges and the exit together: 14 buttons
// at five to a row take three rows.
ChooserDialog staticHighways() {
    ChooserDialog d = dialog(270, {"Static Highways", "Statische Autobahnen"}, {"Static 4-lane highways.", "Statische vierspurige Autobahnen."});
    Layout l(d);
    l.objects(plain({"HW050", "HW060", "HW075", "HW100", "HW150", "HW200", "HW300", "HW400", "HW500", "HW600",
                     "Brid16nh", "Bridgenh", "Brih500", "HWExit"}),
              5);
    // The same adapter is offered in staticRoads, so it can be reached from either side of the
    // join.
    l.section({"Adapter to roads", "Adapter zu Straßen"}, plain({"HW2R100"}));
    roadFooter(l, "HW.htm", true);
    return d;
}

// Follows the layout of movingHighways, with straight pieces and ramps set five to a row instead
// of eight.
ChooserDialog movingRoads() {
    ChooserDialog d = dialog(259, {"Moving road design", "Bewegte Straßen"}, {"Moving roads.", "Straßen mit bewegtem Verkehr."});
    Layout l(d);
    l.section({"Straight", "Gerade"}, plain({"M8Ro0600", "M8Ro0800", "M8Ro1000", "M8Ro1100", "M8Ro1200", "M8Ro1600",
                                             "M8Ro2400", "M8Ro3200", "M8Ro4000", "M8Ro4800"}),
              5);
    l.section({"curves", "Kurven"}, plain({"M8RC10", "M8RC20", "M8RC40"}));
    l.section({"bridges", "Brücken"}, plain({"M8RB0800"}));
    l.section({"3 D Bridge", "3D-Brücke"}, plain({"M8RBi800"}));
    l.section({"crossings", "Kreuzungen"}, plain({"M8RX0800"}));
    l.section({"3 D ramps", "3D-Rampen"}, plain({"M8RR0458", "M8RR0800", "M8RR1600", "M8RRx800", "M8Rc0456",
                                                  "M8RRh800", "M8RRt800", "M8RRq800", "M8RRe800"}),
              5);
    l.label({"Small road pieces 100-250 m. You always have to place a group of four of these before You can continue "
             "with an M8... macro. FS2000 only.",
             "Kleine Straßenstücke 100-250 m. Sie müssen immer eine Gruppe von vier davon setzen, bevor Sie mit einem "
             "M8...-Makro weitermachen können. Nur FS2000."});
    l.objects(plain({"M2ro100", "M2ro150", "M2ro200", "M2ro250"}));
    l.section({"3D ramps 2m", "3D-Rampen 2 m"}, plain({"M2ro20c", "M2ro20d"}));
    l.section({"Bridge", "Brücke"}, plain({"M2rb200"}));
    roadFooter(l, "MovRoad.htm", false);
    return d;
}

// The 16 buttons of the first block fill four rows of four exactly, so the adapter section follows
// without a gap.
ChooserDialog staticRoads() {
    ChooserDialog d = dialog(271, {"Static Roads", "Statische Straßen"}, {"Static roads.", "Statische Straßen."});
    Layout l(d);
    l.objects(plain({"Road020", "Road025", "Road040", "Road050", "Road075", "Road100", "Road150", "Road200", "Road300",
                     "Road500", "Road600", "Brid16ns", "Bridgens", "Bris500", "RoadT15", "RoadX15"}),
              4);
    l.section({"Adapter to highways", "Adapter zu Autobahnen"}, plain({"HW2R100"}));
    roadFooter(l, "Road.htm", true);
    return d;
}

ChooserDialog sixLaneMoving() {
    ChooserDialog d = dialog(332, {"Moving highways 6 lane", "Bewegte Autobahnen sechsspurig"}, {"Moving 6-lane highways.", "Sechsspurige Autobahnen mit bewegtem Verkehr."});
    Layout l(d);
    // M8H60600 is a blank button: it keeps the first place in the grid and takes the first object
    // id, but returns no object name. The real pieces begin with the second button.
    l.section({"Straight highways", "Gerade Autobahnen"},
              std::vector<Obj>{blank("M8H60600")} + plain({"M8H60800", "M8H61000", "M8H61200", "M8H61600", "M8H62000",
                                                           "M8H62400", "M8H63200", "M8H64000"}),
              5);
    l.section({"3 D ramps", "3D-Rampen"}, plain({"M8H6080z", "M8H6080y", "M8H6080x", "M8H6080r", "M8H6080h",
                                                  "M8H6080t", "M8H6080q", "M8H6080e"}),
              4);
    // Both buttons are blank, so this section shows the captions without offering an object.
    l.section({"3 D Bridge", "3D-Brücke"}, {blank("M8H6i800"), blank("M8H6i80t")});
    l.label(SMALL_HIGHWAY_NOTE);
    l.objects(plain({"M2H6100", "M2H6150", "M2H6200", "M2H6250"}));
    l.section({"3D ramps 2m", "3D-Rampen 2 m"}, plain({"M2H620c", "M2H620d"}));
    l.section({"Bridge", "Brücke"}, plain({"M2HB620"}));
    l.section({"Adapter", "Adapter"}, plain({"M2H6to4"}));
    l.section({"Exit", "Ausfahrt"}, plain({"M2H6Ex4"}));
    roadFooter(l, "MovHW.htm", false);
    return d;
}

// Built like staticHighways, with the bridges in a section of their own and the same documentation
// page.
ChooserDialog sixLaneStatic() {
    ChooserDialog d = dialog(333, {"Static highways 6 lane", "Statische Autobahnen sechsspurig"}, {"Static 6-lane highways.", "Statische sechsspurige Autobahnen."});
    Layout l(d);
    l.objects(plain({"H6050", "H6060", "H6075", "H6100", "H6150", "H6200", "H6300", "H6400", "H6500", "H6600"}), 5);
    l.section({"Bridges", "Brücken"}, plain({"Brid16n6", "Bridgen6", "Br6h500"}));
    l.section({"Adapter to 4-lane", "Adapter zu vierspurig"}, plain({"H624100"}));
    roadFooter(l, "HW.htm", true);
    return d;
}

}  // namespace

// Collects 21 dialogs: the rail count, four rails, four ramps and twelve single ones. A dialog
// built above becomes part of the table only by being added here, and buttons refer to it by its
// id, not by its position.
std::vector<ChooserDialog> movingFamilyDialogs() {
    std::vector<ChooserDialog> all{railCount()};
    // Two separate passes keep the four rails dialogs together, ahead of the four ramp dialogs.
    for (const RailFamily& f : RAIL_FAMILIES) all.push_back(movingRails(f));
    for (const RailFamily& f : RAIL_FAMILIES) all.push_back(ramps(f));
    // The elements of a braced list are constant and cannot be moved from, so the loop takes each
    // dialog by value and then moves that copy into the result.
    for (ChooserDialog d : {rampInformation(), movingStations(), movingBarriers(), movingBridges(), movingSwitches(),
                            roads(), movingHighways(), staticHighways(), movingRoads(), staticRoads(), sixLaneMoving(),
                            sixLaneStatic()})
        all.push_back(std::move(d));
    return all;
}

}  // namespace quenda::chooser_layout
