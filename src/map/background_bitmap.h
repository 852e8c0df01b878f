#pragma once
// The background bitmap: a geo-referenced picture (a scanned map) shown under the railway, on which
// every left click sets a marker or, once an altitude is chosen, a trig point. The picture's file,
// edges and size are kept in Bitmap directive lines, so a railway offers its pictures again.
// The bitmap mode is a modal mouse tool; a right click ends it and the normal map returns.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/background_bitmap_state.h"
#include "document/angle_text.h"
#include "document/scenery_header.h"

namespace quenda {

struct Program;

inline constexpr int MAX_BITMAP_LINES = 50;        // Bitmap lines a scan keeps; later ones are ignored
inline constexpr int BITMAP_RELOAD_EVERY = 25;     // passes of the click loop between full reloads
inline constexpr int BITMAP_LEFT = 1;              // the picture's top-left pixel
inline constexpr int BITMAP_TOP = 1;
inline constexpr int BITMAP_FILE_NAME_WIDTH = 100;
inline constexpr int BITMAP_HEADER_BYTES = 40;     // what is read of the picture file
// Pixels: the most a signed 16-bit size holds, as the drawing extents do. A side read from the
// header's whole field above it is no picture the map takes (its low 16 bits would be negative or
// another size).
inline constexpr long long LARGEST_BMP_SIDE = 32767;

inline constexpr int DIALOG_BACKGROUND_BITMAP = 313;
inline constexpr int DIALOG_CHOOSE_BITMAP = 314;
inline constexpr int DIALOG_BITMAP_TOO_BIG = 327;
inline constexpr int BUTTON_BROWSE_BITMAP = 1003;

namespace bitmap_control {
inline constexpr int FILE_NAME = 1002;
inline constexpr int NORTH = 1013;
inline constexpr int SOUTH = 1014;
inline constexpr int WEST = 1015;
inline constexpr int EAST = 1016;
inline constexpr int WIDTH = 1017;
inline constexpr int HEIGHT = 1018;
inline constexpr int CHOICES = 1099;   // the list of dialog 314
}  // namespace bitmap_control

inline constexpr std::string_view BITMAP_BROWSE_TITLE = "Velto Input file";
inline constexpr std::string_view BITMAP_BROWSE_FILTER = "Bitmap files (*.bmp)|*.bmp|All files(*.*)|*.*";

// The size a BMP file's header gives: "BM" first, width and height from their 32-bit fields, a
// top-down picture (negative height) by its absolute height.
struct BmpSize {
    long long width = 0;
    long long height = 0;
};
// Nothing for a header shorter than BITMAP_HEADER_BYTES, without "BM", or with a width or height
// that is not positive or above LARGEST_BMP_SIDE.
std::optional<BmpSize> readBmpSize(std::string_view header);

// Map commands, "Load bitmap": the whole bitmap mode.
void loadBackgroundBitmap(Program& p);
// Shows a picture file with its top-left corner at pixel (x, y); negative when it cannot be shown.
int showBitmapAt(const Program& p, const std::string& fileName, int x, int y);

}  // namespace quenda
