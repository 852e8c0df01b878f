#pragma once
// Free comment lines in the railway (";Velto Comment " and 140 columns of text).

namespace quenda {

struct Program;

// Railway/Mesh, Place Comment: asks for the text and appends the comment line. No redraw.
void placeComment(Program& p);

}  // namespace quenda
