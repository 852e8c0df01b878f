#pragma once
// A catalogue object drawn on its own, as the map draws it, for the pictures of the dialogs.

#include <string_view>

namespace quenda {

class Canvas;
struct Program;

// Draws the object `name` of the rail catalogue scaled to fill a picture of width by height
// pixels, north up, in the map's colour of its kind with its connections between the ends. An
// object the catalogue lacks draws nothing.
void drawObjectPicture(const Program& p, Canvas& canvas, std::string_view name, int width, int height);

}  // namespace quenda
