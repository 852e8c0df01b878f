/*
 * Builds the table of chooser dialogs. Each function of the first part fills one ChooserDialog
 * through a Layout, which keeps the current row, and makeDialogs joins the results with the moving
 * families into one list. chooserDialogs builds that list on first use and hands out the same one
 * from then on; the lookups by number search it. Dialogs refer to each other by number through
 * their Open targets, so a changed number has to change at both ends. Control numbers identify a
 * control only within its dialog: 1012 is the 3-D box among the bridges and the moving trains box
 * among the curves.
 */
#include "track/chooser_table.h"

#include <algorithm>

#include "platform/dialog.h"
#include "track/chooser_layout.h"

namespace quenda {

namespace {

using namespace chooser_layout;

// ---- the main dialog and its neighbours ----

ChooserDialog mainDialog() {
    ChooserDialog d = dialog(DIALOG_OBJECT_TYPE, {"Type of object", "Objekttyp"}, {"The object families.", "Die Objektfamilien."});
    Layout l(d);
    // One family button: its number, caption and action, the dialog it opens and the catalogue
    // object drawn beside it. The target is 0 for the curves, whose action is not Open and so
    // needs no dialog number.
    struct Family {
        int id;
        ChooserText caption;
        ChooserAction action;
        int target;
        const char* picture;
    };
    const Family families[] = {
        {1003, {"Straigth Rail", "Gerades Gleis"}, ChooserAction::Open, 127, "Rail2100"},
        {1005, {"Station", "Bahnhof"}, ChooserAction::Open, 138, "Stat2200"},
        {1006, {"Static train rail", "Statischer Zug"}, ChooserAction::Open, 139, "Train22"},
        {1007, {"Switch", "Weiche"}, ChooserAction::Open, 140, "S221l050"},
        {1008, {"Crossing", "Kreuzung"}, ChooserAction::Open, 141, "Cros2150"},
        {1009, {"Bump", "Prellbock"}, ChooserAction::Open, 142, "Bump2010"},
        {1010, {"Bridge", "Brücke"}, ChooserAction::Open, DIALOG_BRIDGES, "Bridgc22"},
        {1021, {"Barrier", "Schranke"}, ChooserAction::Open, 145, "Barr2050"},
        {1022, {"Other rails", "Andere Gleise"}, ChooserAction::Open, 146, "End2010"},
        {1023, {"Straight moving", "Gerade bewegt"}, ChooserAction::Open, DIALOG_RAIL_COUNT, "M1Ra2200"},
        {1024, {"Curve (static or moving)", "Kurve (statisch oder bewegt)"}, ChooserAction::Curve, 0, "Cu230R05"},
        {1025, {"Station moving", "Bahnhof bewegt"}, ChooserAction::Open, 159, "M1st2200"},
        {1026, {"Barrier moving", "Schranke bewegt"}, ChooserAction::Open, 167, "M1ba2100"},
        {1042, {"Bridge moving", "Brücke bewegt"}, ChooserAction::Open, 164, "M1Br2210"},
        {1046, {"Moving", "Bewegt"}, ChooserAction::Open, 300, "M1S221r1"},
        {1045, {"Highways and Roads", "Autobahnen und Straßen"}, ChooserAction::Open, DIALOG_ROADS, "M8HWx"},
    };
    // Two columns of families, each with its picture on the left.
    int i = 0;
    for (const Family& f : families) {
        // Even entries take columns 0 and 1, odd ones columns 2 and 3: the sixth entry (i = 5) has
        // its picture in column 2 and its button in column 3.
        const int column = (i % 2) * 2;
        l.picture(f.picture, column);
        l.push(f.id, f.caption, f.action, column + 1).target = f.target;
        // The row ends after every second entry. The 16 entries fill their last row; with an odd
        // number the row would stay open, and the button for user defined rails would land on the
        // last family's button in column 1.
        if (i % 2 == 1) l.next();
        ++i;
    }
    l.open(1044, {"User defined rail", "Benutzerdefiniertes Gleis"}, DIALOG_USER_NAME, 1);
    l.next();
    l.help(1043, DOCUMENTATION, "00Catalog.htm", 1);
    l.push(BUTTON_CANCEL, CANCEL, ChooserAction::Cancel, 3);
    d.page.clear();   // the catalogue page is the chooser's, not a family's
    // Closing the dialog by anything without an action of its own shows the notice of notYetDialog
    // instead of ending the chooser.
    d.otherwise = ChooserAction::Open;
    d.otherwiseTarget = DIALOG_NOT_YET;
    return d;
}

ChooserDialog notYetDialog() {
    ChooserDialog d = dialog(DIALOG_NOT_YET, {"Dialog", "Dialog"}, {"The main dialog closed without a family.", "Der Hauptdialog wurde ohne Familie geschlossen."});
    Layout l(d);
    l.label({"Not yet implemented !", "Noch nicht implementiert!"}, 2);
    // OK ends the chooser without an object, while Back returns to the families.
    l.push(BUTTON_OK, OK, ChooserAction::Cancel, 0);
    l.open(1015, BACK, DIALOG_OBJECT_TYPE, 1);
    return d;
}

// ---- static families ----

ChooserDialog straightRails() {
    ChooserDialog d = dialog(127, {"Straight", "Gerade"}, {"Straight rails: number of rails by length.", "Gerade Gleise: Anzahl der Gleise nach Länge."});
    Layout l(d);
    const char* widths[][2] = {{"Single", "Einfach"}, {"Dual", "Doppelt"}, {"Triple", "Dreifach"}, {"Quad", "Vierfach"}};
    // Column 0 is left to the length labels, so the heading of width 1 stands in column 1, above
    // the buttons of that width.
    for (int w = 0; w < 4; ++w) l.text({widths[w][0], widths[w][1]}, w + 1, 1);
    l.next();
    // The length codes, a row for each; the rows of 10, 50, 100, 250, 500 and 1000 m are labelled
    // with their length ("A00" is 1000 m).
    struct Code {
        const char* code;
        const char* label;
    };
    // A code has exactly three characters, because "Rail" and the width digit leave room for no
    // more in a name of 8; this is why 1000 m needs a letter.
    const Code codes[] = {{"001", ""},      {"002", ""},    {"005", ""},      {"010", "10 m"}, {"020", ""},
                          {"035", ""},      {"050", "50 m"}, {"063", ""},     {"070", ""},     {"080", ""},
                          {"100", "100 m"}, {"125", ""},    {"150", ""},      {"200", ""},     {"250", "250 m"},
                          {"300", ""},      {"400", ""},    {"500", "500 m"}, {"600", ""},     {"A00", "1000 m"}};
    for (const Code& c : codes) {
        const std::string code = c.code;
        if (*c.label) l.text({c.label, c.label}, 0, 1);
        for (char width : std::string_view("1234")) {
            // Single track has no button for "080" and "A00", which makes 20 x 4 - 2 = 78 buttons.
            const bool offered = width != '1' || (code != "080" && code != "A00");
            if (!offered) continue;
            const std::string caption = std::string(1, width) + code;
            // The column comes from the digit ('3' - '0' is 3) and not from a running count, so a
            // button left out leaves a gap and the others stay under their heading. Width 2 and
            // code "100" give the name "Rail2100" with the caption "2100".
            l.object({"Rail" + caption, caption}, l.row(), width - '0');
        }
        l.next();
    }
    footer(l, 1074, DOCUMENTATION, "Rails.htm", 1013, DIALOG_OBJECT_TYPE, 1012);
    return d;
}

ChooserDialog stations() {
    ChooserDialog d = dialog(138, {"Stations", "Bahnhöfe"}, {"Stations for static trains. Static stations use the field \"Naming (%9)\" for the name board of the station.",
                              "Bahnhöfe für statische Züge. Statische Bahnhöfe nutzen das Feld \"Benennung (%9)\" für das "
                              "Namensschild des Bahnhofs."});
    Layout l(d);
    l.slopeOptions();
    // One frame holds two kinds of name that differ in the character the slope replaces: character
    // 7 in the "Stat" names, so "Stat2200" climbs as "Stat22c0", but character 5 in "cargost0". A
    // name added here must go into the list whose column fits it.
    l.section({"Outer platforms", "Außenbahnsteige"},
              sloped({"Stat1200", "Stat2200", "Stat3200", "Stat4200", "Stat2500", "Stat420i"}, 7) +
                  sloped({"cargost0"}, 5));
    l.section({"Inner platform", "Innenbahnsteig"},
              {{"Station0"}, {"Station3", "Station 3"}, {"Station6", "Station 6"}, {"Station9"}});
    l.section({"Dead end stations", "Kopfbahnhöfe"}, plain({"Kopfbf10", "Kopfbf11", "Kopfbf12", "Kopfbf13"}));
    footer(l, 1023, DOCUMENTATION, "Stations.htm", 1013, DIALOG_OBJECT_TYPE, 1041);
    return d;
}

ChooserDialog trainMacros() {
    ChooserDialog d = dialog(139, {"Train Macros", "Zugmakros"}, {"Rails with static trains.", "Gleise mit statischen Zügen."});
    Layout l(d);
    l.slopeOptions();
    // The slope letter replaces character 5, the last letter of "Train", and so leaves the digits
    // after it intact: "Train12" climbs as "Traic12" and descends as "Traid12".
    l.section({"Single", "Einfach"}, sloped({"Train12", "Train15"}, 5));
    l.section({"Dual", "Doppelt"}, sloped({"Train22", "Train25"}, 5));
    l.section({"Triple", "Dreifach"}, sloped({"Train32", "Train35"}, 5));
    l.section({"Quad", "Vierfach"}, sloped({"Train42", "Train45", "Train42o", "Train45o"}, 5));
    footer(l, 1021, DOCUMENTATION, "Trains.htm", 1013, DIALOG_OBJECT_TYPE, 1022);
    return d;
}

ChooserDialog switches() {
    ChooserDialog d = dialog(140, {"Switches", "Weichen"}, {"Static switches. A switch has three ends. End 1 and end 2 lie on its straight track, end 3 on the "
                              "branch. Each end not attached becomes an open endpoint.",
                              "Statische Weichen. Eine Weiche hat drei Enden. Ende 1 und Ende 2 liegen auf dem geraden "
                              "Strang, Ende 3 auf dem Abzweig. Jedes nicht angefügte Ende wird ein offener Endpunkt."});
    Layout l(d);
    l.section({"Connecting two rails of different width", "Verbindung zweier Gleise verschiedener Breite"},
              plain({"Par12050", "Pal12050", "Par23050", "Pal23050", "Par34050", "Pal34050", "Pay13050", "Pay24050"}));
    l.section({"Connecting three rails", "Verbindung dreier Gleise"},
              plain({"S111l050", "S111r050", "S221l050", "S221r050", "S221l100", "S221r100", "S222l100", "S222r100",
                     "S331l050", "S331r050", "S331l100", "S331r100", "S441l050", "S441r050", "S441l100", "S441r100"}));
    l.section({"Connecting parallel rails", "Verbindung paralleler Gleise"}, plain({"Pal222st", "Par222st"}));
    footer(l, 1031, DOCUMENTATION, "Switches.htm", 1013, DIALOG_OBJECT_TYPE, 1028);
    return d;
}

ChooserDialog crossings() {
    ChooserDialog d = dialog(141, {"Crossings", "Kreuzungen"}, {"Static crossings and crossing fields. A crossing has four ends; the rail from end 1 to end 2 goes in "
                              "the heading direction.",
                              "Statische Kreuzungen und Kreuzungsfelder. Eine Kreuzung hat vier Enden; das Gleis von "
                              "Ende 1 nach Ende 2 verläuft in der Richtung, die beim Anfügen angegeben wird."});
    Layout l(d);
    l.section({"Crossings", "Kreuzungen"},
              plain({"Cros1150", "Cros2150", "Cros2250", "Crot1150", "Crot2150", "Crot2250"}), 6);
    Names fields;
    // Both names of a code are added together, so the buttons run "Pa22x050", "Pa2xx050",
    // "Pa22x100" and so on, 12 in all. Each prefix has five characters and each code three, which
    // fills the 8 of a name.
    for (const char* code : {"050", "100", "125", "150", "200", "300"}) {
        fields.push_back(std::string("Pa22x") + code);
        fields.push_back(std::string("Pa2xx") + code);
    }
    l.section({"Crossing fields", "Kreuzungsfelder"}, plain(fields), 6);
    footer(l, 1046, DOCUMENTATION, "Crossings.htm", 1013, DIALOG_OBJECT_TYPE, 1047);
    return d;
}

ChooserDialog bumps() {
    ChooserDialog d = dialog(142, {"Bumps", "Prellböcke"}, {"Bumps at the end of a rail.", "Prellböcke am Ende eines Gleises."});
    Layout l(d);
    l.objects(plain({"Bump1010", "Bump2010", "Bump3010", "Bump4010"}), 4);
    footer(l, 1007, DOCUMENTATION, "Bumps.htm", 1013, DIALOG_OBJECT_TYPE, 1008);
    return d;
}

ChooserDialog bridges() {
    ChooserDialog d = dialog(DIALOG_BRIDGES, {"Bridges", "Brücken"}, {"Static bridges.", "Statische Brücken."});
    Layout l(d);
    // The heading covers columns 0 to 3, which is why its help button stands in column 4. Each of
    // the two groups with a heading opens its own help page; the footer has a button for the
    // family's page.
    l.text({"Bridges crossing nothing", "Brücken über nichts"}, 0, 4);
    l.help(1060, DOCU, "Bridges.htm", 4);
    l.next();
    l.objects(plain({"Bridgen1", "Bridgen2", "Bridgen3", "Bridgen4"}));
    // The group framed with the 3-D box; Bri2500 has no 3-D version.
    ChooserControl box;
    // The chooser routine finds the box by this number, so it must stay CONTROL_3D_VERSION. The
    // box takes the current row for itself, and the row has to be advanced by hand before the
    // framed buttons follow.
    box.id = CONTROL_3D_VERSION;
    box.kind = ChooserControlKind::Check;
    box.row = l.row();
    box.span = 4;
    box.text = {"3D Version Brid....", "3D-Version Brid...."};
    l.add(box);
    l.next();
    std::vector<Obj> framed;
    for (char width : std::string_view("1234"))
        for (char length : std::string_view("3456")) {
            // Width 2 and length 5 give the tail "2500", so the plain name is "Bri2500" with 7
            // characters, and a 3-D name has 8, as in "Brid2600".
            const std::string tail = std::string(1, width) + length + "00";
            // An empty 3-D name marks a bridge without that version, and addButtonNames then lists
            // the plain name only. The 16 buttons so stand for 16 + 15 = 31 names.
            framed.push_back({"Bri" + tail, "", 0, tail == "2500" ? "" : "Brid" + tail});
        }
    l.objects(framed, 4);
    l.text({"Crossing another rail", "Über ein anderes Gleis"}, 0, 4);
    l.help(1063, DOCU, "Bridger.htm", 4);
    l.next();
    // The name ends with the upper width and then the lower one: "Bridge23" has two rails above
    // and three below. The last member makes the chooser ask for the angle, whose letter replaces
    // the "e" at character 6; the name as written is thus the right-angled bridge. With nine
    // angles the 16 buttons stand for 144 names.
    std::vector<Obj> crossing;
    for (char upper : std::string_view("1234"))
        for (char lower : std::string_view("1234"))
            crossing.push_back({std::string("Bridge") + upper + lower, "", 0, "", true});
    l.objects(crossing, 4);
    footer(l, 1058, DOCUMENTATION, "Bridges.htm", 1013, DIALOG_OBJECT_TYPE, 1062);
    return d;
}

ChooserDialog bridgeAngle() {
    ChooserDialog d = dialog(DIALOG_BRIDGE_ANGLE, {"Angle between upper and lower rail", "Winkel zwischen oberem und unterem Gleis"},
                             {"The crossing angle of a bridge over another rail.", "Der Kreuzungswinkel einer Brücke über ein anderes Gleis."});
    Layout l(d);
    l.picture("Bridga22", 0);
    l.text({"Example: 30 degrees", "Beispiel: 30 Grad"}, 1, 2);
    l.next();
    struct Angle {
        int id;
        const char* caption;
        char letter;
    };
    // The letters run from 'a' at 30 degrees in steps of 15 to 'i' at 150, the same nine as
    // BRIDGE_ANGLE_LETTERS, so a change here must be made there too. The 90 degree button carries
    // the number BUTTON_OK, so an answer of OK means the right angle.
    const Angle angles[] = {{1003, "30 deg", 'a'}, {1004, "45 deg", 'b'},  {1005, "60 deg", 'c'},
                            {1006, "75 deg", 'd'}, {BUTTON_OK, "90 deg", 'e'}, {1007, "105 deg", 'f'},
                            {1008, "120 deg", 'g'}, {1009, "135 deg", 'h'}, {1010, "150 deg", 'i'}};
    int i = 0;
    for (const Angle& a : angles) {
        // Keeps the number before the blank and adds the German unit: in "105 deg" the blank is at
        // index 3, which gives "105 Grad". Every caption must contain a blank; without one the
        // search yields npos, and building the string from that length throws.
        const std::string german = std::string(a.caption, std::string_view(a.caption).find(' ')) + " Grad";
        l.push(a.id, {a.caption, german}, ChooserAction::AngleLetter, i % 3).letter = a.letter;
        // The column above uses the old value of i, and the row ends after the third, sixth and
        // ninth angle. Nine angles fill three rows, so Back begins a row of its own.
        if (++i % 3 == 0) l.next();
    }
    // Back leads to the bridges and not to the main dialog, since this dialog is a second question
    // about a bridge button.
    l.open(1013, BACK, DIALOG_BRIDGES, 0);
    // Closing it otherwise keeps the right angle.
    d.otherwise = ChooserAction::AngleLetter;
    return d;
}

ChooserDialog barriers() {
    ChooserDialog d = dialog(145, {"Barriers", "Schranken"}, {"Level crossings with barriers.", "Bahnübergänge mit Schranken."});
    Layout l(d);
    l.objects(plain({"Barr1050", "Barr1200", "Barr2050", "Barr2200", "Barr3050", "Barr4050", "Barr3200", "Barr4200"}),
              2);
    footer(l, 1006, DOCUMENTATION, "Barriers.htm", 1013, DIALOG_OBJECT_TYPE, 1007);
    return d;
}

ChooserDialog otherRails() {
    ChooserDialog d = dialog(146, {"Other rails", "Andere Gleise"}, {"Ends of wires and tunnels.", "Enden der Fahrleitung und Tunnel."});
    Layout l(d);
    // As among the bridges, the heading covers columns 0 to 3 and leaves column 4 to the help
    // button.
    l.text({"Ends of electrical wires, wires come from north:", "Enden der Fahrleitung, Fahrdraht kommt von Norden:"}, 0,
           4);
    l.help(1025, DOCU, "Details.htm", 4);
    l.next();
    l.objects(plain({"End1010", "End2010", "End3010", "End4010"}), 4);
    l.section({"Road and highway tunnels", "Straßen- und Autobahntunnel"},
              plain({"RoTu1050", "RoTu2050", "RoTu3050", "RoTu4050", "HwTu1050", "HwTu2050", "HwTu3050", "HwTu4050"}),
              4);
    footer(l, 1026, DOCUMENTATION, "Details.htm", 1013, DIALOG_OBJECT_TYPE, 1042);
    return d;
}

ChooserDialog userName() {
    ChooserDialog d = dialog(DIALOG_USER_NAME, {"Name of user defined rail", "Name des benutzerdefinierten Gleises"},
                             {"An object name typed by the user: 1 to 8 letters, digits, \"_\" or \"-\", in the case the "
                              "catalogue has it; any other name is refused and asked again, an empty field chooses "
                              "nothing.",
                              "Ein vom Benutzer eingegebener Objektname: 1 bis 8 Buchstaben, Ziffern, \"_\" oder \"-\", "
                              "in der Schreibung der Geometriedatenbank; jeder andere Name wird abgelehnt und neu erfragt, ein "
                              "leeres Feld wählt nichts."});
    Layout l(d);
    l.label({"Please enter the name of the user defined rail. Care for the case, since the rail database is case "
             "sensitive. Example: Rail2100",
             "Bitte geben Sie den Namen des benutzerdefinierten Gleises ein. Achten Sie auf Groß- und "
             "Kleinschreibung, die Geometriedatenbank unterscheidet sie. Beispiel: Rail2100"},
            4);
    ChooserControl edit;
    edit.id = CONTROL_USER_NAME;
    edit.kind = ChooserControlKind::Edit;
    edit.row = l.row();
    // The field shows as many characters as an object name can have. This is only the width of the
    // display; whether the text can be a name is not decided in the table.
    edit.width = OBJECT_NAME_WIDTH;
    edit.span = 2;
    l.add(edit);
    l.next();
    l.push(BUTTON_OK, OK, ChooserAction::TypedName, 0);
    // Cancel only gives up the typing and returns to the families, unlike Cancel in the main
    // dialog, which ends the chooser with a blank name. Any other way of closing leads to the same
    // place through `otherwise` below.
    l.open(BUTTON_CANCEL, CANCEL, DIALOG_OBJECT_TYPE, 1);
    l.open(1015, BACK, DIALOG_OBJECT_TYPE, 2);
    l.help(1003, DOCU, "user.htm", 3);
    d.otherwise = ChooserAction::Open;
    d.otherwiseTarget = DIALOG_OBJECT_TYPE;
    return d;
}

ChooserDialog unusableName() {
    ChooserDialog d = dialog(DIALOG_UNUSABLE_NAME, {"Name of user defined rail", "Name des benutzerdefinierten Gleises"},
                             {"A typed name that cannot be an object name.", "Ein eingegebener Name, der kein Objektname sein kann."});
    Layout l(d);
    l.label({"An object name has 1 to 8 characters: letters, digits, \"_\" and \"-\". Please enter the name again.",
             "Ein Objektname hat 1 bis 8 Zeichen: Buchstaben, Ziffern, \"_\" und \"-\". Bitte geben Sie den Namen "
             "erneut ein."},
            1);
    // The button has no action in the table, because it chooses neither a name nor a next dialog.
    l.push(BUTTON_OK, OK, ChooserAction::None, 0);
    return d;
}

ChooserDialog curves() {
    ChooserDialog d = dialog(DIALOG_CURVES, {"Choice of moving curves", "Auswahl der Kurven"},
                             {"Curves: width, curvature and radius; normal curve, bridge or trestle.", "Kurven: Breite, Krümmung und Radius; normale Kurve, Brücke oder Gerüstbrücke."});
    Layout l(d);
    l.text({"Width", "Breite"}, 0, 1);
    l.text({"Curveture", "Krümmung"}, 1, 1);
    l.text({"Radius", "Radius"}, 2, 1);
    l.next();
    // Width, curvature and radius, in the order of the three headings above; the index serves as
    // the column. chooseMovingCurve reads the lists by the same three numbers, so both places must
    // change together.
    const int lists[] = {1117, 1118, 1119};
    for (int i = 0; i < 3; ++i) {
        ChooserControl list;
        list.id = lists[i];
        list.kind = ChooserControlKind::List;
        list.row = l.row();
        list.column = i;
        // Eight rows are visible, fewer than the 13 radii, so that list has to scroll. No entries
        // are given here: chooseMovingCurve fills the lists each time it loads the dialog, as the
        // widths offered depend on how it was called.
        list.lines = 8;
        l.add(list);
    }
    l.next();
    const std::pair<int, ChooserText> kinds[] = {{1084, {"Normal Curve", "Normale Kurve"}},
                                                 {1087, {"Bridge", "Brücke"}},
                                                 {1096, {"Trestle or viaduct", "Gerüstbrücke oder Viadukt"}}};
    for (const auto& [id, text] : kinds) {
        ChooserControl radio;
        radio.id = id;
        radio.kind = ChooserControlKind::Radio;
        radio.row = l.row();
        radio.text = text;
        // Exactly one of the three starts checked, and the same one starts the group. If another
        // began a group as well, two of them could be checked at once.
        radio.checked = id == 1084;
        radio.newGroup = id == 1084;
        l.add(radio);
        l.next();
    }
    // After the three radio buttons, which form one group, beside the bridge and the trestle.
    l.row() -= 2;
    // With the first radio button in row r, the three leave the layout at r + 3; going back by 2
    // puts this text in row r + 1, beside the bridge.
    l.text({"Curveture always 15 degrees", "Krümmung immer 15 Grad"}, 1, 2);
    // Restores the row, otherwise the check box would fall on the rows of the radio buttons.
    l.row() += 2;
    ChooserControl moving;
    // Its state when the dialog opens is not set here, since chooseMovingCurve restores the one
    // last confirmed.
    moving.id = 1012;
    moving.kind = ChooserControlKind::Check;
    moving.row = l.row();
    moving.span = 2;
    moving.text = {"Moving trains", "Bewegte Züge"};
    l.add(moving);
    l.next();
    // Neither button has an action, because chooseMovingCurve runs this dialog itself and judges
    // the number of the button that closed it.
    l.push(BUTTON_OK, OK, ChooserAction::None, 0);
    l.push(BUTTON_CANCEL, CANCEL, ChooserAction::None, 1);
    d.page = "Movcurves.htm";   // the curves' own page, beside the catalogue's
    return d;
}

std::vector<ChooserDialog> makeDialogs() {
    // The order here carries over to chooserFamilies and so to the order of the lookup names. Each
    // dialog number may occur only once, since findChooserDialog stops at the first match.
    std::vector<ChooserDialog> all{mainDialog(), notYetDialog(), straightRails(), stations(), trainMacros(),
                                   switches(),   crossings(),    bumps(),         bridges(),  bridgeAngle(),
                                   barriers(),   otherRails(),   userName(),      unusableName(), curves()};
    // The moving families are built elsewhere and are moved in whole, which spares a copy of their
    // many controls.
    for (ChooserDialog& d : movingFamilyDialogs()) all.push_back(std::move(d));
    return all;
}

}  // namespace

// Looks at push buttons only, so a radio button or box with the same number is passed over.
// Returns nullptr if there is none; the pointer refers into `controls` and holds until that list
// changes.
const ChooserControl* ChooserDialog::push(int controlId) const {
    for (const ChooserControl& c : controls)
        if (c.kind == ChooserControlKind::Push && c.id == controlId) return &c;
    return nullptr;
}

// The climbing button alone decides. The flat button would not do as a sign, because its number
// 1084 is also that of "Normal Curve" in the curve dialog, which has no slopes.
bool ChooserDialog::hasSlopeOptions() const {
    return std::any_of(controls.begin(), controls.end(), [](const ChooserControl& c) {
        return c.kind == ChooserControlKind::Radio && c.id == CONTROL_CLIMBING;
    });
}

const std::vector<ChooserDialog>& chooserDialogs() {
    // Built at the first call and kept until the program ends, so references and pointers into the
    // table stay valid. The table is constant: what a user sets in a dialog must be kept
    // elsewhere.
    static const std::vector<ChooserDialog> dialogs = makeDialogs();
    return dialogs;
}

// Returns nullptr for a number that is not in the table, so a caller with a number from outside
// has to test the result.
const ChooserDialog* findChooserDialog(int id) {
    for (const ChooserDialog& d : chooserDialogs())
        if (d.id == id) return &d;
    return nullptr;
}

// These are both the list entries and the part of the name, so each must have two characters, like
// "Br" and "Tr", to keep curve names at 8.
const std::vector<std::string>& curveCurvatures() {
    static const std::vector<std::string> curvatures{"10", "15", "20", "30", "40", "45", "60"};
    return curvatures;
}

// The list shows all four digits, but a name takes only the first two: "0750" becomes "07" and
// "1250" becomes "12". Two radii with the same first two digits, such as 1000 and 1050, would give
// the same name, so a new one must differ there.
const std::vector<std::string>& curveRadii() {
    static const std::vector<std::string> radii{"0050", "0100", "0200", "0300", "0500", "0750", "1000",
                                                "1250", "1500", "2000", "2500", "3000", "4000"};
    return radii;
}

}  // namespace quenda
