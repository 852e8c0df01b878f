#pragma once
// The scenery header's data: the limits that the nine lines every railway begins with hold, the
// position proposed for the next placement, what the header dialog remembers, and the layout of
// the header lines.

#include "document/angle_text.h"
#include "platform/fixed_field.h"

namespace quenda {

inline constexpr int HEADER_LINES = 9;   // lines 1-9 of every railway
inline constexpr int NSLOT_LINE = 10;    // the cycle length of a new railway with moving trains

// The header lines by number.
namespace header_lines {
inline constexpr int BANNER_TOP = 1;
inline constexpr int PROGRAM = 2;
inline constexpr int BANNER_BOTTOM = 3;
inline constexpr int HEADER = 4;
inline constexpr int LAT_RANGE = 5;
inline constexpr int AREAMX = 6;
inline constexpr int PROGRAM_COMMENT = 7;
inline constexpr int THREE_D = 8;
inline constexpr int GEN_EXCL = 9;
}  // namespace header_lines

// The scenery area, four limit texts. Kept in step with header lines 4, 5 and 9.
struct HeaderLimits {
    LimitText south;
    LimitText north;
    LimitText west;
    LimitText east;
};

// The position proposed for the next placement.
struct CurrentPosition {
    double heading = 0.0;   // degrees, of the last placed object
    double height = 0.0;    // metres, of the object just placed in a 3-D railway
    AngleText lat;
    AngleText lon;
};

// What the header dialog remembers from one Change Header to the next.
struct HeaderDialogMemory {
    bool movingTrains = false;   // "Moving trains?" as it was left
};

// Columns of the header lines (1-based, inclusive). N, S, E, W are the four limits.
namespace header_columns {
// Where a limit text holds its colons.
inline constexpr int FIRST_COLON = 5;
inline constexpr int SECOND_COLON = 8;
inline constexpr int BANNER_DASHES = 50;     // lines 1 and 3: ";" and 50 "-"
inline constexpr int FILLER_DASHES = 35;     // lines 8 and 9 when unused: ";" and 35 "-"
// Line 2: the generating program and its version; the reader takes the version from 32-36.
inline constexpr Field programName{26, 31};
inline constexpr Field version{32, 36};
// Line 4: "Header( 1 " N S E W " ) ".
inline constexpr Field headerLead{1, 10};
inline constexpr Field headerClose{54, 56};
inline constexpr Field headerNorth{11, 20};
inline constexpr Field headerSouth{22, 31};
inline constexpr Field headerEast{33, 42};
inline constexpr Field headerWest{44, 53};
// Line 5: "LatRange( " S N " ) ".
inline constexpr Field latRangeLead{1, 10};
inline constexpr Field latRangeClose{32, 34};
inline constexpr Field latRangeSouth{11, 20};
inline constexpr Field latRangeNorth{22, 31};
// Line 9: "GenExcl( Ex0001.bgl 1 " N S E W N S E W " )".
inline constexpr Field genExclLead{1, 22};
inline constexpr Field genExclClose{110, 111};
inline constexpr Field genExclNorth1{23, 32};
inline constexpr Field genExclSouth1{34, 43};
inline constexpr Field genExclEast1{45, 54};
inline constexpr Field genExclWest1{56, 65};
inline constexpr Field genExclNorth2{67, 76};
inline constexpr Field genExclSouth2{78, 87};
inline constexpr Field genExclEast2{89, 98};
inline constexpr Field genExclWest2{100, 109};
}  // namespace header_columns

}  // namespace quenda
