/*
 * Builds the lists of object names the chooser dialogs can return, and one flat list of distinct
 * names for lookup. The helpers each spell out one family, partly as literal names and partly by
 * joining width, length, angle or slope codes. chooserFamilies pairs these lists with dialog
 * numbers, adds the extras of the moving rails and drops repeats within a family.
 * chooserLookupNames walks that result, turns each partial road name into one name per lane
 * character and drops repeats across families. Nothing is cached, so every call builds the lists
 * again.
 */
#include "track/chooser_object_names.h"

#include <algorithm>
#include <set>

#include "platform/fixed_field.h"

namespace quenda {

namespace {

using Names = std::vector<std::string>;

// Appends without looking for repeats; chooserFamilies removes them later.
void add(Names& to, const Names& names) { to.insert(to.end(), names.begin(), names.end()); }

// A name and its climbing and descending variants.
void addSloped(Names& to, const Names& names, int column) {
    // Each name yields three entries in the order plain, c, d. With column 7, "Stat1200" is
    // followed by "Stat12c0" and "Stat12d0".
    for (const std::string& n : names) {
        to.push_back(n);
        to.push_back(withSlopeLetter(n, column, 'c'));
        to.push_back(withSlopeLetter(n, column, 'd'));
    }
}

Names straightRails() {
    Names names;
    const Names single{"001", "002", "005", "010", "020", "035", "050", "063", "070",
                       "100", "125", "150", "200", "250", "300", "400", "500", "600"};
    // Widths 2 to 4 have two codes more than width 1: 080 and A00.
    const Names wider{"001", "002", "005", "010", "020", "035", "050", "063", "070", "080",
                      "100", "125", "150", "200", "250", "300", "400", "500", "600", "A00"};
    for (const std::string& code : single) names.push_back("Rail1" + code);
    for (char width : {'2', '3', '4'})
        for (const std::string& code : wider) names.push_back(std::string("Rail") + width + code);
    return names;
}

Names stations() {
    Names names;
    for (const char* n : {"Stat1200", "Stat2200", "Stat3200", "Stat4200", "Stat2500", "Stat420i"})
        addSloped(names, {n}, 7);
    // The slope letter replaces the fifth character here, which gives "cargcst0" and "cargdst0".
    addSloped(names, {"cargost0"}, 5);
    // These names have no sloped variants, so they go in through add.
    add(names, {"Station0", "Station3", "Station6", "Station9", "Kopfbf10", "Kopfbf11", "Kopfbf12", "Kopfbf13"});
    return names;
}

Names trainMacros() {
    Names names;
    // Column 5 is the "n" of "Train": "Train12" becomes "Traic12" and "Traid12", and the width and
    // length codes behind it stay whole.
    addSloped(names, {"Train12", "Train15", "Train22", "Train25", "Train32", "Train35", "Train42", "Train45",
                      "Train42o", "Train45o"},
              5);
    return names;
}

Names switches() {
    return {"Par12050", "Pal12050", "Par23050", "Pal23050", "Par34050", "Pal34050", "Pay13050", "Pay24050",
            "S111l050", "S111r050", "S221l050", "S221r050", "S221l100", "S221r100", "S222l100", "S222r100",
            "S331l050", "S331r050", "S331l100", "S331r100", "S441l050", "S441r050", "S441l100", "S441r100",
            "Pal222st", "Par222st"};
}

Names crossings() {
    Names names{"Cros1150", "Cros2150", "Cros2250", "Crot1150", "Crot2150", "Crot2250"};
    // Each code makes one name of both kinds, for example "Pa22x050" and "Pa2xx050".
    for (const char* code : {"050", "100", "125", "150", "200", "300"}) {
        names.push_back(std::string("Pa22x") + code);
        names.push_back(std::string("Pa2xx") + code);
    }
    return names;
}

Names bridges() {
    Names names{"Bridgen1", "Bridgen2", "Bridgen3", "Bridgen4"};
    for (char width : {'1', '2', '3', '4'})
        for (char length : {'3', '4', '5', '6'}) {
            // The tail is width, length and two zeros, so width 1 and length 3 give "Bri1300" and
            // "Brid1300".
            std::string tail = std::string(1, width) + length + "00";
            names.push_back("Bri" + tail);
            if (tail != "2500") names.push_back("Brid" + tail);   // no 3-D version of Bri2500
        }
    // Crossing another rail: character 6 gives the angle, "e" for 90 degrees. Every pair of widths
    // has all nine angles, so a chooser may ask the angle for Bridge22 too.
    for (char upper : {'1', '2', '3', '4'})
        for (char lower : {'1', '2', '3', '4'})
            for (char angle : std::string_view("abcdefghi"))
                names.push_back(std::string("Bridg") + angle + upper + lower);
    return names;
}

// The buttons captioned "Barr3200" and "Barr4200" may return "Barr3050" or their captions; both
// names stand here so that either choice finds its record.
Names barriers() {
    return {"Barr1050", "Barr1200", "Barr2050", "Barr2200", "Barr3050", "Barr4050", "Barr3200", "Barr4200"};
}

Names otherRails() {
    return {"End1010",  "End2010",  "End3010",  "End4010",  "RoTu1050", "RoTu2050",
            "RoTu3050", "RoTu4050", "HwTu1050", "HwTu2050", "HwTu3050", "HwTu4050"};
}

Names curves() {
    Names names;
    const Names curvatures{"10", "15", "20", "30", "40", "45", "60", "Br", "Tr"};
    // Only the first two digits enter the name: width 1, curvature 10 and radius 0750 give
    // "Cu110R07". Radii must therefore differ in those digits; 1200 beside 1250 would give the
    // same name twice, and the repeat would be dropped.
    const Names radii{"0050", "0100", "0200", "0300", "0500", "0750", "1000",
                      "1250", "1500", "2000", "2500", "3000", "4000"};
    for (std::string prefix : {"Cu", "MC"})
        for (char width : {'1', '2', '3', '4'})
            for (const std::string& c : curvatures)
                for (const std::string& r : radii) names.push_back(prefix + width + c + "R" + r.substr(0, 2));
    return names;
}

Names movingRails(char width) {
    Names lengths;
    switch (width) {
    case '1':
    case '3':
    case '4':
        lengths = {"1100", "1125", "1150", "1200", "1250", "1300", "1400", "1450", "1500", "2200", "2250",
                   "2300", "2400", "2500", "2600", "2800", "2900", "2A00", "4400", "4500", "4600", "4800",
                   "4A00", "4C00", "4G00", "4K00", "8800", "8A00", "8C00", "8G00", "8K00"};
        break;
    // Width 2 has four lengths more than the others: 1600, 2C00, 4I00 and 8O00. Any width other
    // than 1, 3 and 4 takes this list.
    default:
        lengths = {"1100", "1125", "1150", "1200", "1250", "1300", "1400", "1450", "1500", "1600", "2200", "2250",
                   "2300", "2400", "2500", "2600", "2800", "2900", "2A00", "2C00", "4400", "4500", "4600", "4800",
                   "4A00", "4C00", "4G00", "4I00", "4K00", "8800", "8A00", "8C00", "8G00", "8K00", "8O00"};
    }
    // The first character of a length code is the slots and moves in front of "Ra": "2A00" with
    // width 2 gives "M2Ra2A00".
    Names names;
    // "M", the slots, "Ra", the width and the length code.
    for (const std::string& l : lengths) names.push_back(std::string("M") + l[0] + "Ra" + width + l.substr(1));
    return names;
}

// Names that do not follow the slots and length pattern of movingRails, or whose codes are missing
// from its lists. An adapter stands under both widths it names, so "M1adap12" is returned for 1
// and for 2.
Names movingRailExtras(char width) {
    switch (width) {
    case '1': return {"M1adap12", "M1swi111", "M1tu1100"};
    case '2':
        return {"M1adap12", "M1adap23", "M1adap24", "M1swi222", "M2swi222", "M1Ra2070",
                "M1Ra2063", "M4Ra2480", "M4Ra2825", "M4Ra2850", "M1tu2100"};
    case '3': return {"M1adap23", "M1tu3100"};
    default: return {"M1adap24", "M1tu4100"};
    }
}

// 3-D ramps "MtRnCsmm": slots, width, climb letter, height difference in metres.
Names ramps(char width) {
    const Names pattern{"1Cl02", "1Cl03", "1Cl04", "1Cl06", "1Cl08", "2Cl04", "2Cl06", "2Cl08", "2Cl10", "2Cl12",
                        "4Cl08", "4Cl10", "4Cl12", "1Cx02", "1Cx03", "1Cx04", "1Cx06", "1Cx08", "2Cx06", "2Cx08",
                        "1Ch02"};
    Names names;
    // The pattern's first character is the slots and the width goes in after the "R": "1Cl02" with
    // width 2 gives "M1R2Cl02".
    for (const std::string& p : pattern) names.push_back(std::string("M") + p[0] + "R" + width + p.substr(1));
    // Only width 2 has these two ramps with height code 01.
    if (width == '2') add(names, {"M1R2Cl01", "M1R2Ch01"});
    return names;
}

Names movingStations() {
    Names names;
    // A "d" at the end of a plain name is not the slope letter, which goes into column 7 before
    // it: "M1st220d" gives "M1st22cd" and "M1st22dd".
    addSloped(names, {"M1st1200", "M1st2200", "M1st2500", "M1st220d", "M1st250d", "M2st2500", "M2st250e", "M2st450d"},
              7);
    // Here these names stand without slopes; movingSwitches adds the sloped forms of some of them,
    // such as "MPr222ct", to its own family.
    add(names, {"M1st2100", "MKopfb10", "MKopfb11", "MKopfb12", "MKopfb13", "MPr222st", "MPl222st", "M1Pa22x1",
                "M1Pa22x2", "M2Pa22x3", "M1Pa2xx1", "M1Pa2xx2", "M2Pa2xx3"});
    return names;
}

Names movingBarriers() {
    return {"M1ba1100", "M1ba1150", "M1ba1200", "M1ba1300", "M2ba1200", "M2ba1250", "M2ba1300", "M2ba1400",
            "M2ba1500", "M2ba1600", "M1ba2100", "M1ba2150", "M1ba2200", "M1ba2250", "M1ba2300", "M2ba2200",
            "M2ba2250", "M2ba2300", "M2ba2400", "M2ba2500", "M2ba2600",
            // the German dialog's further buttons
            "M1ba1125", "M1ba2125", "M1ba1250"};
}

Names movingBridges() {
    Names names{"M6br2900", "M6br2F00", "M7br2h50"};
    for (char upper : {'1', '2'})
        for (const char* l : {"10", "15", "20", "25", "30", "40"}) names.push_back(std::string("M1Br2") + upper + l);
    // One row per width, 1 to 4. Only width 2 has the code 4500; for the other three the matching
    // names come from the captions below.
    const Names columns[4] = {
        {"1100", "1150", "1200", "1300", "1400", "2200", "2300", "2400", "2500", "2600", "4400", "4600"},
        {"1100", "1150", "1200", "1300", "1400", "2200", "2300", "2400", "2500", "2600", "4400", "4500", "4600"},
        {"1100", "1150", "1200", "1300", "1400", "2200", "2300", "2400", "2500", "2600", "4400", "4600"},
        {"1100", "1150", "1200", "1300", "1400", "2200", "2300", "2400", "2500", "2600", "4400", "4600"}};
    // The buttons captioned "M4bi1500", "M4bi3500" and "M4bi4500" may return the names above them or
    // their captions; both stand here.
    const Names captions{"M4bi1500", "M4bi3500", "M4bi4500"};
    // The index becomes the width digit, so w = 1 with "4500" gives "M4bi2500". The cast is needed
    // because '1' + w is an int, which cannot be appended to a string as a character.
    for (int w = 0; w < 4; ++w)
        for (const std::string& l : columns[w])
            names.push_back(std::string("M") + l[0] + "bi" + static_cast<char>('1' + w) + l.substr(1));
    add(names, captions);
    return names;
}

Names movingSwitches() {
    Names names{"M1S221r1", "M1S221l1", "M1S222r1", "M1S222l1", "M1S221rs", "M1S221ls",
                "M1S222rs", "M1S222ls", "M1S222rl", "M1S222ll", "M1Pa22x1", "M1Pa22x2", "M2Pa22x3"};
    // Column 7 is the second "x" of "M1Pa2xx1", which gives "M1Pa2xc1" and "M1Pa2xd1".
    addSloped(names, {"M1Pa2xx1", "M1Pa2xx2", "M2Pa2xx3", "MPr222st", "MPl222st"}, 7);
    add(names, {"M1adap12", "M1adap23", "M1adap24", "M1swi111", "M1swi222", "M2swi222", "M1sws222"});
    return names;
}

Names movingHighways() {
    // The seven-character names beginning with "M2H" lack their lane character, which
    // chooserLookupNames adds. Spelling one with eight characters here would keep it from being
    // expanded.
    return {"M8HW0400", "M8HW0600", "M8HW0800", "M8HW1000", "M8HW1600", "M8HW2000", "M8HW2400", "M8HW3000",
            "M8HW3200", "M8HW4000", "M8HW4800", "M8HW5600", "M8HW6400", "M8HW7200", "M8HW8000", "M8HC10",
            "M8HC20",   "M8HC40",   "M8HR0458", "M8HR0800", "M8HR1600", "M8HRx800", "M8Hc0456", "M8Hc0800",
            "M8HRh800", "M8HRt800", "M8HRq800", "M8HRe800", "M8HRe400", "M8HB0800", "M8HB2000", "M8HB3000",
            "M8HB4000", "M8HB4800", "M8HB6400", "M8HB200c", "M8HB300c", "M8HB400c", "M8HB480c", "M8HB640c",
            "M8HB200s", "M8HB300s", "M8HB400s", "M8HB480s", "M8HB640s", "M8HB200q", "M8HB300q", "M8HB400q",
            "M8HB480q", "M8HB640q", "M8HBi800", "M8HBt800", "M8HWx",    "M2HW100",  "M2HW150",  "M2HW200",
            "M2HW250",  "M2HW20c",  "M2HW20d",  "M2HB200",  "M2H6to4",  "M2H6Ex4"};
}

Names staticHighways() {
    // "HW2R100" has seven characters but not the "M2H" or "M2r" beginning, so it counts as a
    // complete name. It also stands in staticRoads.
    return {"HW050", "HW060", "HW075", "HW100", "HW150",    "HW200",    "HW300",   "HW400",
            "HW500", "HW600", "Brid16nh", "Bridgenh", "Brih500", "HWExit", "HW2R100"};
}

Names movingRoads() {
    // The partial names of this family begin with "M2r", both the "M2ro" and the "M2rb" ones.
    return {"M8Ro0600", "M8Ro0800", "M8Ro1000", "M8Ro1100", "M8Ro1200", "M8Ro1600", "M8Ro2400", "M8Ro3200",
            "M8Ro4000", "M8Ro4800", "M8RC10",   "M8RC20",   "M8RC40",   "M8RB0800", "M8RBi800", "M8RX0800",
            "M8RR0458", "M8RR0800", "M8RR1600", "M8RRx800", "M8Rc0456", "M8RRh800", "M8RRt800", "M8RRq800",
            "M8RRe800", "M2ro100",  "M2ro150",  "M2ro200",  "M2ro250",  "M2ro20c",  "M2ro20d",  "M2rb200"};
}

Names staticRoads() {
    return {"Road020", "Road025", "Road040", "Road050",  "Road075",  "Road100", "Road150", "Road200", "Road300",
            "Road500", "Road600", "Brid16ns", "Bridgens", "Bris500", "RoadT15", "RoadX15", "HW2R100"};
}

Names sixLaneMoving() {
    // "M2H6to4" and "M2H6Ex4" also stand in movingHighways; each dialog keeps its own entry, while
    // the lookup list takes their expanded names once.
    return {"M8H60800", "M8H61000", "M8H61200", "M8H61600", "M8H62000", "M8H62400", "M8H63200", "M8H64000",
            "M8H6080z", "M8H6080y", "M8H6080x", "M8H6080r", "M8H6080h", "M8H6080t", "M8H6080q", "M8H6080e",
            "M2H6100",  "M2H6150",  "M2H6200",  "M2H6250",  "M2H620c",  "M2H620d",  "M2HB620",  "M2H6to4",
            "M2H6Ex4"};
}

Names sixLaneStatic() {
    return {"H6050", "H6060", "H6075", "H6100", "H6150", "H6200", "H6300", "H6400", "H6500", "H6600",
            "Brid16n6", "Bridgen6", "Br6h500", "H624100"};
}

}  // namespace

// The column counts from 1 and must lie between 1 and the length of the name, because it indexes
// the copy directly. The length does not change: one character is replaced, none inserted.
std::string withSlopeLetter(std::string_view name, int column, char letter) {
    std::string s(name);
    s[static_cast<std::size_t>(column - 1)] = letter;
    return s;
}

std::vector<ChooserFamily> chooserFamilies() {
    Names ramps283 = ramps('2');
    // The order of the families also sets the order of chooserLookupNames, where a name shared by
    // several dialogs stands at its first appearance.
    std::vector<ChooserFamily> families{
        {127, straightRails()}, {138, stations()},        {139, trainMacros()},      {140, switches()},
        {141, crossings()},     {142, {"Bump1010", "Bump2010", "Bump3010", "Bump4010"}},
        {143, bridges()},       {145, barriers()},        {146, otherRails()},       {341, curves()},
        {163, movingRails('1')}, {153, movingRails('2')}, {188, movingRails('3')},  {189, movingRails('4')},
        {284, ramps('1')},      {283, ramps283},          {285, ramps('3')},         {286, ramps('4')},
        {159, movingStations()}, {167, movingBarriers()}, {164, movingBridges()},   {300, movingSwitches()},
        {256, movingHighways()}, {270, staticHighways()}, {259, movingRoads()},     {271, staticRoads()},
        {332, sixLaneMoving()},  {333, sixLaneStatic()}};
    // These pairs must agree with the moving rail rows above: a dialog number without a family
    // would add nothing, and no error would show it. The extras have to join before the repeats
    // are removed.
    const std::pair<int, char> railDialogs[] = {{163, '1'}, {153, '2'}, {188, '3'}, {189, '4'}};
    for (auto [dialog, width] : railDialogs)
        for (ChooserFamily& f : families)
            if (f.dialog == dialog) add(f.names, movingRailExtras(width));
    // Each family once per name, in the order of its buttons.
    for (ChooserFamily& f : families) {
        // The set is new for each family, so repeats go only within one dialog. "M1adap12" stays
        // in 163, 153 and 300.
        std::set<std::string> seen;
        Names unique;
        // insert reports true only for a name not yet in the set, so the first occurrence keeps
        // its place.
        for (const std::string& n : f.names)
            if (seen.insert(n).second) unique.push_back(n);
        f.names = std::move(unique);
    }
    return families;
}

// True for a road name that still lacks its lane character: seven characters after trimming,
// beginning with "M2H" or "M2r". "M2HW100" qualifies, "M8HC10" does not, and a name already
// completed to eight characters is not expanded again.
bool isPartialRoadName(std::string_view name) {
    std::string trimmed = trimRight(name);
    return trimmed.size() == 7 && (trimmed.starts_with("M2H") || trimmed.starts_with("M2r"));
}

std::vector<std::string> chooserLookupNames() {
    std::vector<std::string> names;
    std::set<std::string> seen;
    // Names are compared in their padded form, the same form the list holds. "HW2R100" from
    // dialogs 270 and 271 is thus taken once, at its place in 270.
    auto take = [&](const std::string& n) {
        std::string padded = padRight(n, 8);
        if (seen.insert(padded).second) names.push_back(padded);
    };
    for (const ChooserFamily& f : chooserFamilies())
        for (const std::string& n : f.names) {
            if (!isPartialRoadName(n)) {
                take(n);
                continue;
            }
            // A partial name never enters the list bare: "M2HW100" is replaced by one
            // eight-character name for each character of PARTIAL_ROAD_LANES.
            for (char lane : PARTIAL_ROAD_LANES) take(trimRight(n) + lane);
        }
    return names;
}

}  // namespace quenda
