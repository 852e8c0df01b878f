/*
 * Maps a height to its drawing colour by scanning a table of ascending limits, and hands that
 * colour to the map canvas.
 */
#include "terrain/height_colour.h"

#include <array>

#include "app/program.h"

namespace quenda {

namespace {

struct HeightClass {
    float below;  // metres
    std::uint32_t colour;
};

// From the sea-level blues through greens and browns to the greys of the high ground.
constexpr std::array<HeightClass, 17> HEIGHT_CLASSES{{
    {10.0f, 0x7F0000},
    {30.0f, 0x9F0000},
    {50.0f, 0xBF0000},
    {100.0f, 0xAF3F00},
    {150.0f, 0x7F5F00},
    {200.0f, 0x6F8F00},
    {275.0f, 0x5FAF00},
    {350.0f, 0x3FCF00},
    {425.0f, 0x3F9F2F},
    {500.0f, 0x3F7F5F},
    {625.0f, 0x3F7F7F},
    {750.0f, 0x3F7F9F},
    {1000.0f, 0x007F7F},
    {1500.0f, 0x007FAF},
    {2000.0f, 0x7F7F7F},
    {2500.0f, 0x8F8F8F},
    {3000.0f, 0x9F9F9F},
}};
constexpr std::uint32_t HIGHEST_CLASS_COLOUR = 0xFFFFFF;

}  // namespace

std::uint32_t heightColour(float metres) {
    // The first match wins, so the limits must stay in ascending order. The test is strict: 10.0
    // already takes the second class, while any negative height takes the first. 3000 and above,
    // and NaN, match nothing and fall through to white.
    for (const HeightClass& c : HEIGHT_CLASSES)
        if (metres < c.below) return c.colour;
    return HIGHEST_CLASS_COLOUR;
}

void setHeightColour(const Program& p, float metres) {
    p.platform.canvas().setDrawColour(heightColour(metres));
}

}  // namespace quenda
