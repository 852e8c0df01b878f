#pragma once
// The edits of the railway's lines: appending, and deleting with the endpoint table following the
// lines.

#include <functional>
#include <string_view>

#include "document/rail_line_buffer.h"

namespace quenda {

struct Program;

// The appending rule: with MAX_LINES lines in use shows the "Buffer full" message and adds
// nothing (false); otherwise lineCount grows by one and the new last line receives `line`.
bool appendLine(Program& p, const SourceLine& line);
// The same for a text, cut or blank padded to LINE_WIDTH.
bool appendLine(Program& p, std::string_view text);

// Removes line n of the railway as deleteLine on its buffer does. A line number below 1 or above
// lineCount does nothing. The endpoint table follows the lines (followDeletedLine), so that it is
// what a pass would build from them.
void deleteLine(Program& p, int n);
// deleteLinesWhere in the railway, with the endpoint table following the lines as deleteLine has it
// follow.
void deleteLinesWhere(Program& p, const std::function<bool(const SourceLine&)>& drop);

}  // namespace quenda
