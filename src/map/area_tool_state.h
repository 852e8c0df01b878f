#pragma once
// The points clicked for one outline and the dialog answers the drawing tools keep for the run,
// as Program holds them.

#include <array>
#include <string>

namespace quenda {

inline constexpr int MAX_CLICKED_POINTS = 200;
inline constexpr int MAX_POLY_ROAD_POINTS = 14;

// The points of one outline in click order, from index 1 (radians); the count travels with them as
// an argument. The next tool overwrites them.
struct ClickedPointList {
    std::array<double, MAX_CLICKED_POINTS + 1> pointLon{};
    std::array<double, MAX_CLICKED_POINTS + 1> pointLat{};
};

// Dialog answers the drawing tools keep for the whole run (not saved).
struct RoadToolMemory {
    int colourButton = 0;        // 0: none selected yet
    int widthButton = 0;
    std::string widthText;       // the straight-road tool's width, empty until one was chosen
};

struct AreaToolMemory {
    RoadToolMemory road;         // "Road or River"
    RoadToolMemory polyRoad;     // "Poly Roads / River"
    std::string textureName = "Grass.r8";
    std::string texturePathField;        // the path shown by the texture dialog's Browse
    std::string rememberedTexturePath;   // where the "Water.r8" preset is looked for
    bool textureDialogOpened = false;    // the path is copied when the dialog first opens
    float elevation = 0.0f;              // metres, the last elevation area's
};

}  // namespace quenda
