#pragma once
// Editing the drawn object under a click: its properties, its lines, or its position.

namespace quenda {

struct Program;

// Right click: the editor of the object whose line is `line`.
void editObjectPropertiesAtLine(Program& p, int line);
// Shift + right click and Select Object: the object browser or the editor of the object's lines.
void editObjectAtLine(Program& p, int line);
// Control + right click: moves a marker, a trig point or an area's reference point.
void moveObjectAtLine(Program& p, int line);

}  // namespace quenda
