#pragma once
// What the map shows: grids, markers, trig points and the scale bar, with the colour of new
// markers. Start values hold for the whole run; nothing resets them (Close and New neither).

#include <array>

namespace quenda {

inline constexpr int MARKER_COLOURS = 7;   // 1 White ... 7 Light blue
inline constexpr double PAN_STEP = 200.0;  // pixels
inline constexpr float ZOOM_MIN = 0.1f;
inline constexpr float ZOOM_MAX = 400.0f;
// The pans the view commands reach: the saved view line holds each pan as F10.2, whose ten columns
// take -999999.99 at the most, so a larger pan would be saved as asterisks.
inline constexpr double PAN_LIMIT = 999999.0;  // pixels, either way

struct MapOptions {
    int currentMarkerColour = 0;  // 1..7, 0 = none chosen
    bool showAllMarkers = true;
    std::array<bool, MARKER_COLOURS + 1> showMarkerColour{};  // index 1..7, all false
    int scaleBarMetres = 0;                                   // 0, 100 or 1000
    bool showDegreeGrid = true;
    bool showTenMinuteGrid = true;
    bool showMinuteGrid = true;
    bool showTenSecondGrid = false;
    bool showSecondGrid = false;
    bool showTrigPoints = true;

    bool anyMarkerShown() const {
        if (showAllMarkers) return true;
        for (int c = 1; c <= MARKER_COLOURS; ++c)
            if (showMarkerColour[c]) return true;
        return false;
    }
};

}  // namespace quenda
