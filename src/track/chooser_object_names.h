#pragma once
// Every object name that the object choosers offer, family by family: the names that their object
// buttons return, with the variants that their options make (climbing and descending track, the
// 3-D version of a bridge, the crossing angle of a bridge, the parts of a curve name), derived from
// the choosers' own table (chooser_table.h). The shipped rail catalogue holds a record for each.

#include <string>
#include <string_view>
#include <vector>

namespace quenda {

// The names one family dialog can return, in the order of its buttons, each once. Names shorter
// than 8 characters stand without their blanks.
struct ChooserFamily {
    int dialog;                       // the family dialog (the curve chooser's is 341)
    std::vector<std::string> names;
};

std::vector<ChooserFamily> chooserFamilies();

// A seven-character name of a partial moving road or highway: the attach and lay-down commands
// give it a lane letter "a" to "d" as its eighth character before they look it up.
bool isPartialRoadName(std::string_view name);
// The letters stand in one array for the whole program and the view is taken over it, so that a
// loop over the view begins and ends in the same definition (a view of a literal could take its
// start from one translation unit's copy of the text and its end from another's).
inline constexpr char PARTIAL_ROAD_LANE_LETTERS[] = "abcd";
inline constexpr std::string_view PARTIAL_ROAD_LANES{PARTIAL_ROAD_LANE_LETTERS, sizeof(PARTIAL_ROAD_LANE_LETTERS) - 1};

// Every name that a placing command looks up after a chooser: all family names, the partial road
// names with each of their lane letters in place of the bare name, each once, blank padded to 8.
std::vector<std::string> chooserLookupNames();

// Option rules shared by several families.
// Character `column` (1-based) of the name becomes 'c' (climbing) or 'd' (descending).
std::string withSlopeLetter(std::string_view name, int column, char letter);
// The angle letters of a bridge over another rail, 30 to 150 degrees; "e" is 90 degrees.
inline constexpr char BRIDGE_ANGLE_LETTER_TEXT[] = "abcdefghi";   // one array, as the lane letters
inline constexpr std::string_view BRIDGE_ANGLE_LETTERS{BRIDGE_ANGLE_LETTER_TEXT, sizeof(BRIDGE_ANGLE_LETTER_TEXT) - 1};

}  // namespace quenda
