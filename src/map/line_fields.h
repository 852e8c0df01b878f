#pragma once
// Readers of the tab-indented object blocks, whose numbers stand as words separated by blanks
// rather than in fixed columns. Each works on a slice of a line and allocates nothing.

#include <array>
#include <string_view>

#include "document/angle_text.h"

namespace quenda {

// The first word as latitude, the second as longitude (each cut to 15 characters and turned into
// an angle text; an invalid word gives what the normalising gives for invalid input), the third as
// the count: 0 when it is ")", unchanged when it cannot be read. Words are separated by exactly one
// blank; a word that reaches the end of the slice runs to its end.
void splitCoordinateFields(std::string_view slice, AngleText& longitude, AngleText& latitude,
                           int& count);

// Up to five integers from the words of the slice (separated by one or two blanks; a blank first
// position is passed over). An unreadable word ends the reading: it and the later results are 0.
std::array<int, 5> readFiveIntegers(std::string_view slice);
// The first three results of readFiveIntegers.
std::array<int, 3> readThreeIntegers(std::string_view slice);

}  // namespace quenda
