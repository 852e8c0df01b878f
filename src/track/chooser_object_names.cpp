/*
 * Derives the object names the choosers can return by walking the dialog table, so an object
 * button added there brings its names along. chooserFamilies expands each object button into its
 * variants and drops repeats within a dialog; the curve names are put together from their parts
 * instead, since the curve dialog has no object buttons. chooserLookupNames flattens the families,
 * gives partial roads their lane letter and pads every name. Nothing is cached here, so each call
 * builds its list anew.
 */
#include "track/chooser_object_names.h"

#include <algorithm>
#include <set>

#include "platform/fixed_field.h"
#include "track/chooser_table.h"

namespace quenda {

namespace {

using Names = std::vector<std::string>;

// The names one object button can return: its own, its climbing and descending variants, its 3-D
// version, or its nine crossing angles.
void addButtonNames(Names& to, const ChooserControl& c) {
    // The letter replaces character 6, so "Bridge22" yields "Bridga22" to "Bridgi22"; the table's
    // own name comes out as the "e" one and must not be added again.
    if (c.asksAngle) {
        for (char angle : BRIDGE_ANGLE_LETTERS) {
            std::string n = c.name;
            n[static_cast<std::size_t>(ANGLE_CHARACTER - 1)] = angle;
            to.push_back(n);
        }
        return;
    }
    to.push_back(c.name);
    if (c.slopeColumn > 0) {
        to.push_back(withSlopeLetter(c.name, c.slopeColumn, 'c'));
        to.push_back(withSlopeLetter(c.name, c.slopeColumn, 'd'));
    }
    if (!c.name3d.empty()) to.push_back(c.name3d);
}

// Every curve: "Cu" or "MC", the width, the curvature (or "Br", "Tr"), "R" and the radius.
Names curveNames() {
    // A copy, so that the two shapes can join the seven curvatures; 2 prefixes, 4 widths, 9 shapes
    // and 13 radii give 936 names of 8 characters.
    Names curvatures = curveCurvatures();
    curvatures.emplace_back(CURVE_BRIDGE);
    curvatures.emplace_back(CURVE_TRESTLE);
    Names names;
    for (std::string prefix : {"Cu", "MC"})
        for (char width : CURVE_WIDTHS)
            for (const std::string& c : curvatures)
                for (const std::string& r : curveRadii()) names.push_back(prefix + width + c + "R" + r.substr(0, 2));
    return names;
}

}  // namespace

std::string withSlopeLetter(std::string_view name, int column, char letter) {
    std::string s(name);
    // The column must lie between 1 and the length of the name: "Stat2200" with column 7 and 'c'
    // gives "Stat22c0".
    s[static_cast<std::size_t>(column - 1)] = letter;
    return s;
}

std::vector<ChooserFamily> chooserFamilies() {
    std::vector<ChooserFamily> families;
    for (const ChooserDialog& d : chooserDialogs()) {
        Names names;
        if (d.id == DIALOG_CURVES) names = curveNames();
        for (const ChooserControl& c : d.controls)
            if (c.action == ChooserAction::Object && !c.name.empty()) addButtonNames(names, c);
        // Dialogs that only lead to others, such as the main dialog, form no family.
        if (names.empty()) continue;
        // Each family once per name, in the order of its buttons.
        std::set<std::string> seen;
        Names unique;
        for (const std::string& n : names)
            if (seen.insert(n).second) unique.push_back(n);
        families.push_back({d.id, std::move(unique)});
    }
    return families;
}

bool isPartialRoadName(std::string_view name) {
    // Trimmed first, so a name already padded to 8 counts as well.
    std::string trimmed = trimRight(name);
    return trimmed.size() == 7 && (trimmed.starts_with("M2H") || trimmed.starts_with("M2r"));
}

std::vector<std::string> chooserLookupNames() {
    std::vector<std::string> names;
    std::set<std::string> seen;
    auto take = [&](const std::string& n) {
        // Padding comes before the comparison, and this set spans all families, while
        // chooserFamilies removes repeats only within one.
        std::string padded = padRight(n, 8);
        if (seen.insert(padded).second) names.push_back(padded);
    };
    for (const ChooserFamily& f : chooserFamilies())
        for (const std::string& n : f.names) {
            if (!isPartialRoadName(n)) {
                take(n);
                continue;
            }
            for (char lane : PARTIAL_ROAD_LANES) take(trimRight(n) + lane);
        }
    return names;
}

}  // namespace quenda
