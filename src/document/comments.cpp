#include "document/comments.h"

#include <string>

#include "app/program.h"
#include "document/line_edits.h"
#include "document/rail_line_buffer.h"

namespace quenda {

namespace {

inline constexpr int DIALOG_COMMENT = 194;
inline constexpr int CONTROL_COMMENT_TEXT = 1002;

}  // namespace

void placeComment(Program& p) {
    Dialog dialog = p.platform.loadDialog(DIALOG_COMMENT);
    if (p.platform.runDialog(dialog) != BUTTON_OK) return;
    SourceLine line(directive_text::COMMENT);
    // Cut to the comment's columns; the rest of the line stays blank.
    line.put(comment_columns::text, getControlText(dialog, CONTROL_COMMENT_TEXT));
    appendLine(p, line);
}

}  // namespace quenda
