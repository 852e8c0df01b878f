#pragma once
// The default macro parameters of new objects, set once per railway with Define defaults and kept
// in the railway as a default= and a deftrain line, so that reading the railway restores them.

namespace quenda {

// Filled in when a field is still at its "never defined" value.
inline constexpr float DEFAULT_HEIGHT_3D = 0.01f;
inline constexpr float DEFAULT_SCALE = 0.25f;
inline constexpr int DEFAULT_VISIBILITY = 7000;
inline constexpr int DEFAULT_TRAIN = 1;

// Named after the macro parameter each field feeds.
struct MacroDefaults {
    float height = 0.0f;    // %3, metres
    float scale = 0.0f;     // %4; 0.0 means that defaults were never defined
    int pylons = 3;         // %6, power lines and pylons
    int northHeight = 1;    // %7
    int southHeight = 1;    // %8
    int embankment = 105;   // %9
    int visibility = 0;     // %10, visibility range
    int param11 = 0;        // %11
    int param12 = 0;        // %12
};

}  // namespace quenda
