#pragma once
// The angle texts of the railway's lines and the coordinates typed into dialogs, read for a
// command: what cannot be read is reported to the user.

#include <optional>
#include <string_view>

#include "document/angle_text.h"

namespace quenda {

struct Program;

// As readAngleText, but an unreadable text gives 0.0 and is reported (reportUnreadableNumber).
double parseAngleText(Program& p, AngleText& text);
// The same on a copy of the text, for callers that keep theirs unchanged.
double parseAngleText(Program& p, std::string_view text);
// A coordinate typed into an editor as its angle text (readTypedCoordinate); the editor then shows
// its dialog again: what cannot be read is named in the message window (reportUnreadableCoordinate).
std::optional<AngleText> readTypedCoordinate(const Program& p, std::string_view typed);

}  // namespace quenda
