#pragma once
// The drawing colour of an elevation point by its height.

#include <cstdint>

namespace quenda {

struct Program;

// The colour of the first height class whose limit the height lies below (0x00BBGGRR).
std::uint32_t heightColour(float metres);
// Sets that colour as the drawing colour of the map canvas.
void setHeightColour(const Program& p, float metres);

}  // namespace quenda
