#pragma once
// BMP pictures made by the tests: a 24-bit uncompressed picture with every pixel given by a
// function, or the bytes of a header alone.

#include <cstdint>
#include <functional>
#include <string>

namespace quenda {

// The colour of pixel (x, y), counted from the top-left corner, as 0x00RRGGBB.
using PixelColour = std::function<std::uint32_t(int x, int y)>;

// A whole 24-bit BMP file. A negative height makes a top-down picture (its first row is the top).
std::string makeBmp(int width, int height, const PixelColour& colour);
// The 54 header bytes of a 24-bit BMP of this size, without pixels (for tests of the header alone).
std::string bmpHeader(std::int32_t width, std::int32_t height);

}  // namespace quenda
