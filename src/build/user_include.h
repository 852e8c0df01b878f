#pragma once
// The include file "..\includes\00user.inc" that configures the macro library: nine keyed lines
// (the compiler path, the simulator folder and seven "Uvar" variables); every other line, and every
// column outside a key's value, is kept exactly as it was.

#include <optional>
#include <string_view>

#include "platform/fixed_field.h"

namespace quenda {

struct Program;

inline constexpr std::string_view USER_INCLUDE_FILE = "..\\includes\\00user.inc";

// The keys, compared exactly and case-sensitively with the first columns of a line, and the columns
// of their values (texts of 100 columns, or I2).
namespace user_include_columns {
inline constexpr std::string_view COMPILER_KEY = ";SCASM";
inline constexpr std::string_view SIMULATOR_KEY = ";FSdir";
inline constexpr std::string_view ARVIS_KEY = "Uvar( $arvis";
inline constexpr std::string_view FS2000_KEY = "Uvar( $FS2000";
inline constexpr std::string_view MIR_KEY = "Uvar( $mir";
inline constexpr std::string_view PYLSHAPE_KEY = "Uvar( $pylshape";
inline constexpr std::string_view SLOTS_KEY = "Uvar( $slots";
inline constexpr std::string_view FRAMRATE_KEY = "Uvar( $framrate ";
inline constexpr std::string_view BENDSHORT_KEY = "Uvar( $bendshort";
inline constexpr Field compilerPath{8, 107};
inline constexpr Field simulatorDir{8, 107};
inline constexpr Field arvis{14, 15};
inline constexpr Field fs2000{15, 16};
inline constexpr Field mir{12, 13};
inline constexpr Field pylshape{17, 18};
inline constexpr Field slots{14, 15};
inline constexpr Field framrate{17, 18};
inline constexpr Field bendshort{18, 19};
}  // namespace user_include_columns

// The standard include files that the macro settings dialog copies over the include file.
inline constexpr std::string_view STANDARD_INCLUDE_FS95 = "..\\includes\\00user95.inc";
inline constexpr std::string_view STANDARD_INCLUDE_FS98 = "..\\includes\\00user98.inc";
inline constexpr std::string_view STANDARD_INCLUDE_FS2000 = "..\\includes\\00user2k.inc";

// Which keyed lines a reading met.
struct IncludeKeysMet {
    bool compiler = false;
    bool simulator = false;
};

// Reads the include file (from the start directory) into MacroSettings: the lines, and the values
// of the keyed lines (the last readable one of a key wins; an unreadable value changes nothing).
// Nothing, after the file-error message, when the file cannot be read.
std::optional<IncludeKeysMet> readUserInclude(Program& p);
// The values of the keyed lines of the lines held, into MacroSettings (as readUserInclude does).
IncludeKeysMet takeIncludeValues(Program& p);
// Puts the values of MacroSettings into their columns of every keyed line held, in memory.
void putIncludeValues(Program& p);
// The file-error message for an include file that cannot be read.
void reportUserIncludeUnreadable(const Program& p);
// Writes the lines held back to the include file, through a temporary file; keyed lines without
// their trailing blanks, every other line exactly as read. False after a message when it fails.
bool writeUserInclude(const Program& p);

// The cycle-length proposal: the value of the last "Uvar( $slots" line of the include file (the
// search ends at the first unreadable value); nothing when the file has none, or cannot be read
// (after the file-error message). The caller keeps its value then.
std::optional<int> readSlotCountFromInclude(const Program& p);

}  // namespace quenda
