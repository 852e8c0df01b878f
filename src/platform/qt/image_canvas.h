#pragma once
// The map window's drawing surface: a retained QImage that the map widget shows.
//
// Pixels are set by the canvas itself, not by QPainter, so every primitive is exact to the pixel:
// - lines step from pixel to pixel (both end pixels included) and take one bit of the 16-bit line
//   style per pixel, highest bit first; the bit position goes on from one lineTo to the next and
//   starts again at moveTo and setLineStyle, so a polyline keeps its dash pattern at the joints;
// - rectangles and ellipses cover their corners inclusively; outlines of rectangles and polygons are
//   lines in the current style, ellipse outlines are solid;
// - a filled polygon covers the pixels whose centres lie inside it (even-odd rule) and its outline;
// - coordinates are clipped to the image, never wrapped.
// Text goes through QPainter without antialiasing, so its pixels have the draw colour only. The text
// area (setTextArea) counts character cells of the font selected at the time from the top-left
// corner; until one is set, the text area is the whole window.

#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "platform/canvas.h"

namespace quenda {

// What clearWindow fills the map with. The map's own drawings (grid, markers, labels) use white
// and light colours, so they stand on black.
inline constexpr std::uint32_t MAP_BACKGROUND = 0x000000;

// A font text "t'arial'h11w6" read into its parts; nothing when it has no typeface or height.
struct FontText {
    std::string typeface;
    int height = 0;   // pixels
    int width = 0;    // average character width in pixels; 0 = the typeface's own
};
std::optional<FontText> parseFontText(const std::string& text);

class ImageCanvas : public Canvas {
public:
    ImageCanvas();

    // Gives the surface its size in pixels and clears it.
    void resize(int columns, int rows);
    // Whoever takes the image may copy it, sharing its pixels: the next primitive asks the image
    // for its pixels again, which gives the canvas pixels of its own. (Copy the image when taking
    // it, not from a reference kept across drawing.)
    const QImage& image() const {
        pixels_ = nullptr;
        return image_;
    }
    // Called once after a primitive changed pixels; the map widget schedules one repaint.
    void setChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }

    void setDrawColour(std::uint32_t bgr) override;
    void setLineStyle(std::uint16_t mask) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void drawRectangle(int mode, int x1, int y1, int x2, int y2) override;
    void drawEllipse(int mode, int x1, int y1, int x2, int y2) override;
    void drawPolygon(int mode, const std::vector<PixelPoint>& points) override;
    void loadFonts() override;
    bool selectFont(const std::string& fontText) override;
    void setTextAngle(int tenthsOfDegree) override;
    void drawText(const std::string& text) override;
    int showBitmapFile(const std::string& path, int x, int y) override;
    void clearWindow(int mode) override;
    void setTextArea(int rows, int columns) override;

    // The family a typeface of the font texts is drawn with ("arial": Arial where installed, else
    // Liberation Sans, which has the same widths).
    QString familyFor(const std::string& typeface);

private:
    // The first pixel of the image's first row; rows lie stride_ pixels apart.
    QRgb* pixels();
    // The canvas paints on the image with QPainter or fills it: its pixels are asked for again.
    void forgetPixels() { pixels_ = nullptr; }
    // Steps from (x0, y0) to (x1, y1); `first` = false leaves out the start pixel. Styled lines
    // take one mask bit per pixel.
    void drawSegment(int x0, int y0, int x1, int y1, bool first, bool styled);
    void fillSpan(QRgb* pixels, int y, int xFrom, int xTo) const;
    void fillRect(const QRect& rect, std::uint32_t rgb);
    void changed();

    QImage image_;
    // The image's size and row length in pixels, kept at resize: they change only there.
    int width_ = 0;
    int height_ = 0;
    std::ptrdiff_t stride_ = 0;
    // The image's pixels as bits() gave them, while no one else can share them; nullptr = ask again.
    mutable QRgb* pixels_ = nullptr;
    std::uint32_t rgb_ = 0;            // the draw colour as the image stores it (0xRRGGBB)
    std::uint16_t style_ = LINE_SOLID;
    int styleBit_ = 0;                 // mask bit of the next line pixel, 0 = the highest
    int x_ = 0;
    int y_ = 0;
    bool startPixelDrawn_ = false;     // the current position was the end pixel of a lineTo
    bool fontsLoaded_ = false;
    QStringList families_;
    QFont font_;
    bool fontSelected_ = false;
    int fontHeight_ = 0;
    int fontWidth_ = 0;
    int textAngle_ = 0;
    std::optional<QRect> textArea_;
    // The last picture showBitmapFile decoded, and the file it came from.
    QImage bitmap_;
    QString bitmapFile_;
    QDateTime bitmapModified_;
    qint64 bitmapBytes_ = -1;
    std::function<void()> changed_;
    // Where a filled polygon's edges cross the row being filled, kept between polygons.
    std::vector<double> crossings_;
};

}  // namespace quenda
