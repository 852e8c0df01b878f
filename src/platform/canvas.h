#pragma once
// Drawing surface of the map window. Colours are 0x00BBGGRR, line styles 16-bit pixel masks
// (0xFFFF solid) applied pixel by pixel along a line, rectangle and ellipse corners inclusive.
// Coordinates are plain ints: the canvas clips, it never wraps them to 16 bits.

#include <cstdint>
#include <string>
#include <vector>

namespace quenda {

inline constexpr int DRAW_OUTLINE = 2;   // drawRectangle / drawEllipse / drawPolygon mode: border only
inline constexpr int DRAW_FILLED = 3;    // filled with the draw colour
inline constexpr std::uint16_t LINE_SOLID = 0xFFFF;

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setDrawColour(std::uint32_t bgr) = 0;
    virtual void setLineStyle(std::uint16_t mask) = 0;
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    virtual void drawRectangle(int mode, int x1, int y1, int x2, int y2) = 0;
    virtual void drawEllipse(int mode, int x1, int y1, int x2, int y2) = 0;
    virtual void drawPolygon(int mode, const std::vector<PixelPoint>& points) = 0;

    virtual void loadFonts() = 0;
    // A font text such as "t'arial'h11w6": typeface, height and width in pixels. False when unusable.
    virtual bool selectFont(const std::string& fontText) = 0;
    virtual void setTextAngle(int tenthsOfDegree) = 0;
    // Draws at the current position (moveTo).
    virtual void drawText(const std::string& text) = 0;

    // Shows a BMP file with its top-left corner at (x, y); negative on failure.
    virtual int showBitmapFile(const std::string& path, int x, int y) = 0;
    // 0: clears the whole window (a shown bitmap too); 2: only the text area.
    virtual void clearWindow(int mode) = 0;
    virtual void setTextArea(int rows, int columns) = 0;
};

}  // namespace quenda
