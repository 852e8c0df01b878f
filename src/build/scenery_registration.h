#pragma once
// Two set-up tasks for the simulator: registering the program's scenery folder as a scenery area in
// the simulator's "Scenery.cfg", and editing the five steps of the compile template.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenda {

struct Program;

inline constexpr int DIALOG_NO_SIMULATOR = 321;       // "No Flight simulator can be found ..."
inline constexpr int DIALOG_COMPILE_PROCEDURE = 324;  // "Create procedure template"

// Controls of the compile procedure dialog, one edit per template record, in record order.
namespace compile_procedure_dialog {
inline constexpr int STEP_COUNT = 5;
inline constexpr int STEPS[STEP_COUNT] = {1002, 1013, 1014, 1015, 1016};
}  // namespace compile_procedure_dialog

inline constexpr std::string_view SCENERY_CONFIG_NAME = "Scenery.cfg";
inline constexpr std::string_view AREA_LINE_LEAD = "[Area.";                  // columns 1-6
inline constexpr std::string_view RAIL_AREA_LOCAL = "Local=SCENERY\\Rail\\Scenery";   // columns 1-26

// The folders prepared inside the simulator's folder, in this order; the textures are copied from
// TEXTURE_SOURCE_FOLDER (relative to the start directory) when the texture folder is created.
inline constexpr std::string_view SCENERY_FOLDER = "\\Scenery";
inline constexpr std::string_view RAIL_FOLDER = "\\Scenery\\Rail";
inline constexpr std::string_view RAIL_SCENERY_FOLDER = "\\Scenery\\Rail\\Scenery";
inline constexpr std::string_view RAIL_TEXTURE_FOLDER = "\\Scenery\\Rail\\Texture";
inline constexpr std::string_view TEXTURE_SOURCE_FOLDER = "..\\texture";

// Macro settings, "Configure Velto Scenery directory": prepares the scenery folders and textures in
// the simulator's folder and appends the program's area entry to its "Scenery.cfg" (once).
void registerSceneryArea(Program& p);
// The six lines of the area entry appended for a new area number.
std::vector<std::string> sceneryAreaEntry(int areaNumber);
// The lines of a "Scenery.cfg" with the program's area entry appended. The new number is the highest
// readable area number plus 1; nothing is added when the area is registered already, or when the
// highest number leaves no room for the next one in the program's 32-bit area numbers.
enum class RailAreaOutcome { Added, AlreadyRegistered, NoRoom };
struct RailArea {
    RailAreaOutcome outcome = RailAreaOutcome::Added;
    std::vector<std::string> lines;   // the file's lines with the entry, when it was added
};
RailArea withRailArea(const std::vector<std::string>& lines);

// Macro settings, "Create procedure template": edits the five records of "Veltomaker.txt".
void editCompileProcedure(Program& p);
// The five default steps for the current compiler path, simulator folder and exclusion option.
std::vector<std::string> defaultCompileProcedure(const Program& p);

}  // namespace quenda
