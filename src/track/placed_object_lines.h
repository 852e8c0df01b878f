#pragma once
// What belongs to one placed object in the lines: its name in the Macro line's path, its own
// endpoint lines directly above its Macro line, and the endpoint line it was attached at.

#include <array>
#include <optional>

#include "document/rail_line_buffer.h"
#include "track/property_controls.h"
#include "track/rail_catalogue.h"

namespace quenda {

struct Program;

inline constexpr double HALF_TURN_DEGREES = 180.0;
inline constexpr double FULL_TURN_DEGREES = 360.0;

// A control of the object browser and the object editor with the Macro line columns it shows. A
// property dialog that lacks the control leaves its columns as they stand.
struct MacroLineControl {
    int control;
    Field columns;
};

// Position, height, scale, heading and the parameters %6 to %16, in the order of the dialogs.
inline constexpr std::array<MacroLineControl, 16> MACRO_LINE_CONTROLS{{
    {property_controls::LAT, macro_columns::latitude},
    {property_controls::LON, macro_columns::longitude},
    {property_controls::HEIGHT, macro_columns::height},
    {property_controls::SCALE, macro_columns::scale},
    {property_controls::HEADING, macro_columns::heading},
    {property_controls::P6, macro_columns::p6},
    {property_controls::P7, macro_columns::p7},
    {property_controls::P8, macro_columns::p8},
    {property_controls::P9, macro_columns::p9},
    {property_controls::P10, macro_columns::visibility},
    {property_controls::P11, macro_columns::layout_a::p11},
    {property_controls::P12, macro_columns::layout_a::p12},
    {property_controls::P13, macro_columns::p13},
    {property_controls::P14, macro_columns::p14},
    {property_controls::P15, macro_columns::p15},
    {property_controls::P16, macro_columns::p16},
}};

// The object name of a Macro line: the text after the first "\" beyond column 10 up to the next
// ".", at most 8 characters, blank padded. Nothing when no "\" stands in columns 11 to
// `lastSlashColumn`.
std::optional<RailName> placedObjectName(const SourceLine& line, int lastSlashColumn = LINE_WIDTH);

// The number of the object's own endpoint lines: the consecutive endpoint lines (any tag) directly
// above the Macro line `macroLine` whose object end is 1 to 4, at most the end count of the
// object's catalogue record. An object without a record has none, and so has one that writes no
// endpoint lines (the switch tower, the village, an airport macro: a path other than the one the
// placing dialogs write for the record); a hand-made endpoint (end 0) or any other line above
// ends them. Never reaches into the header.
int ownEndpointLineCount(const Program& p, int macroLine);

// The endpoint line that the object owning `own` was attached at is opened again: when columns
// 68-72 of `own` name a line above `firstOwnLine` and beyond the header that holds a MidEP line,
// that line becomes AddEP. True when a line was opened.
bool reopenParentEndpoint(Program& p, const SourceLine& own, int firstOwnLine);

}  // namespace quenda
