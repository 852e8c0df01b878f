#include "platform/qt/image_canvas.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "platform/files.h"

namespace quenda {

namespace {

constexpr int STYLE_BITS = 16;
constexpr std::uint32_t SOLID_STYLE = 0xFFFFu;

// Values whose products of three stay within 64 bits.
bool fitsNarrow(std::int64_t value) {
    constexpr std::int64_t NARROW = std::int64_t{1} << 30;
    return value > -NARROW && value < NARROW;
}

// A line being stepped along: its pixel at the current step, and the error term that tells when
// the next step also moves across. The error term is kept in [-denominator, 0): a step across is
// due when it turns non-negative.
struct LineWalk {
    QRgb* pixel;
    std::int64_t error;
    std::int64_t increment;        // twice the shorter length
    std::int64_t acrossIncrement;  // increment - denominator
    std::ptrdiff_t majorStep;      // along the longer axis
    std::ptrdiff_t diagonalStep;   // along it and across

    // One step: the error before it tells whether the step also moves across. Both outcomes are
    // written as selections, which compilers commonly turn into conditional moves.
    void advance() {
        const std::int64_t along = error + increment;
        const bool stepsAcross = along >= 0;
        error = stepsAcross ? error + acrossIncrement : along;
        pixel += stepsAcross ? diagonalStep : majorStep;
    }
};

// Writes `count` pixels along the walk, taking one bit of `style` per pixel from bit `bit` on.
// It is inlined into its caller: a call per line costs more than most lines' pixels.
inline void writeWalk(LineWalk walk, std::int64_t count, std::uint32_t style, unsigned bit, QRgb rgb) {
    if (style == SOLID_STYLE) {
        for (std::int64_t i = 0; i < count; ++i) {
            *walk.pixel = rgb;
            walk.advance();
        }
    } else {
        for (std::int64_t i = 0; i < count; ++i) {
            if (style & (0x8000u >> bit)) *walk.pixel = rgb;
            bit = (bit + 1) & (STYLE_BITS - 1);
            walk.advance();
        }
    }
}

// Cell of the text area when no font has been selected.
constexpr int DEFAULT_CELL_WIDTH = 8;
constexpr int DEFAULT_CELL_HEIGHT = 16;
constexpr int CLEAR_TEXT_AREA = 2;

// The program's colours hold red in the lowest byte, Qt's hold blue there: 0x0000FF comes out as
// pure red.
QRgb imageColour(std::uint32_t bgr) {
    return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

std::string lowerCase(std::string text) {
    // The cast to unsigned char matters: tolower is undefined for the negative values that
    // characters above 127 can have.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Typefaces of the font texts and the installed twin with the same character widths.
struct MetricTwin {
    const char* typeface;
    const char* family;
    const char* twin;
};
// The first column must be lower case, because familyFor compares it with a lowered name.
constexpr MetricTwin METRIC_TWINS[] = {
    {"arial", "Arial", "Liberation Sans"},
    {"times new roman", "Times New Roman", "Liberation Serif"},
    {"courier new", "Courier New", "Liberation Mono"},
};

}  // namespace

// Reads option letters in either case: "t'Arial'h16w8" gives typeface Arial, height 16 and width
// 8. A missing quote or number makes the whole text invalid, and a repeated option replaces the
// earlier one.
std::optional<FontText> parseFontText(const std::string& text) {
    FontText font;
    std::size_t i = 0;
    while (i < text.size()) {
        const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        ++i;
        if (key == 't') {
            if (i >= text.size() || text[i] != '\'') return std::nullopt;
            const std::size_t close = text.find('\'', i + 1);
            if (close == std::string::npos) return std::nullopt;
            font.typeface = text.substr(i + 1, close - i - 1);
            i = close + 1;
        } else if (key == 'h' || key == 'w') {
            int value = 0;
            bool digits = false;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
                // The cap keeps a long run of digits from overflowing: value never exceeds 10000,
                // so the next product stays near 100000.
                value = std::min(value * 10 + (text[i] - '0'), 10000);
                digits = true;
                ++i;
            }
            if (!digits) return std::nullopt;
            (key == 'h' ? font.height : font.width) = value;
        }
        // Other option letters (bold, italic, fixed pitch and the like) do not change the drawing.
    }
    // Typeface and height are required; a missing width is accepted, and selectFont then uses the
    // natural one.
    if (font.typeface.empty() || font.height <= 0) return std::nullopt;
    return font;
}

ImageCanvas::ImageCanvas() { font_.setStyleStrategy(QFont::NoAntialias); }

void ImageCanvas::resize(int columns, int rows) {
    forgetPixels();
    image_ = QImage(std::max(columns, 0), std::max(rows, 0), QImage::Format_RGB32);
    image_.fill(imageColour(MAP_BACKGROUND));
    width_ = image_.width();
    height_ = image_.height();
    stride_ = image_.bytesPerLine() / static_cast<std::ptrdiff_t>(sizeof(QRgb));
    changed();
}

void ImageCanvas::changed() {
    if (changed_) changed_();
}

void ImageCanvas::setDrawColour(std::uint32_t bgr) { rgb_ = imageColour(bgr); }

void ImageCanvas::setLineStyle(std::uint16_t mask) {
    style_ = mask;
    styleBit_ = 0;
}

// Starts a new chain of lines: the next lineTo draws its start pixel and begins the style pattern
// at its first bit.
void ImageCanvas::moveTo(int x, int y) {
    x_ = x;
    y_ = y;
    startPixelDrawn_ = false;
    styleBit_ = 0;
}

void ImageCanvas::lineTo(int x, int y) {
    // In a chain the start pixel is the end pixel of the line before. Drawing it again would use
    // up a second style bit and shift the dashes.
    drawSegment(x_, y_, x, y, !startPixelDrawn_, true);
    x_ = x;
    y_ = y;
    startPixelDrawn_ = true;
    changed();
}

void ImageCanvas::drawSegment(int x0, int y0, int x1, int y1, bool first, bool styled) {
    // Pixel i of the line lies i steps along the longer axis from the start; the shorter axis
    // moves by i * shorter / longer, rounded. Only the steps that fall inside the image along the
    // longer axis are visited, so a line far outside costs nothing and never wraps.
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    // The dash phase moves on by every step the line has, drawn or clipped.
    const unsigned bit = static_cast<unsigned>(styleBit_);
    if (styled) {
        const std::int64_t count = std::max(std::llabs(dx), std::llabs(dy)) - (first ? 0 : 1) + 1;
        styleBit_ = static_cast<int>((styleBit_ + count) % STYLE_BITS);
    }
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major0 = xMajor ? x0 : y0;
    const std::int64_t minor0 = xMajor ? y0 : x0;
    const std::int64_t majorDelta = xMajor ? dx : dy;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const std::int64_t steps = std::llabs(majorDelta);
    const std::int64_t majorSign = majorDelta < 0 ? -1 : 1;
    const std::int64_t minorSign = minorDelta < 0 ? -1 : 1;
    const std::int64_t minorLength = std::llabs(minorDelta);
    const std::int64_t width = width_;
    const std::int64_t height = height_;
    const std::int64_t majorExtent = xMajor ? width : height;
    const std::int64_t minorExtent = xMajor ? height : width;

    const std::int64_t firstStep = first ? 0 : 1;
    std::int64_t lo = firstStep;
    std::int64_t hi = steps;
    // A line wholly beside the image draws nothing; only its dash phase moves on.
    const bool beside =
        std::max(x0, x1) < 0 || std::min(x0, x1) >= width || std::max(y0, y1) < 0 || std::min(y0, y1) >= height;
    if (beside) hi = lo - 1;
    if (majorSign > 0) {
        lo = std::max(lo, -major0);
        hi = std::min(hi, majorExtent - 1 - major0);
    } else {
        lo = std::max(lo, major0 - (majorExtent - 1));
        hi = std::min(hi, major0);
    }
    // The same for the shorter axis: the steps whose offset o keeps the pixel inside the image,
    // offsetLow <= o <= offsetHigh, where o(i) >= k holds from i = ceil((2sk - s) / 2m) and
    // o(i) <= K up to i = floor((2s(K + 1) - s - 1) / 2m).
    const std::int64_t offsetLow = minorSign > 0 ? -minor0 : minor0 - (minorExtent - 1);
    const std::int64_t offsetHigh = minorSign > 0 ? minorExtent - 1 - minor0 : minor0;
    const std::int64_t minor1 = minor0 + minorSign * minorLength;
    if (std::min(minor0, minor1) >= 0 && std::max(minor0, minor1) < minorExtent) {
        // The whole line lies within the image across: nothing to clip on that axis.
    } else if (offsetHigh < 0 || offsetHigh < offsetLow) {
        lo = hi + 1;
    } else if (minorLength == 0 || steps == 0) {
        if (offsetLow > 0) lo = hi + 1;
    } else {
        // In 64 bits where the products stay within them (lines of the map window), else in 128.
        auto clipToOffsets = [&](auto zero) {
            using Wide = decltype(zero);
            const Wide s = steps;
            const Wide twoM = 2 * static_cast<Wide>(minorLength);
            if (offsetLow > 0) {
                const Wide from = (2 * s * offsetLow - s + twoM - 1) / twoM;
                if (from > lo) lo = from > hi ? hi + 1 : static_cast<std::int64_t>(from);
            }
            const Wide to = (2 * s * (static_cast<Wide>(offsetHigh) + 1) - s - 1) / twoM;
            if (to < hi) hi = static_cast<std::int64_t>(to);
        };
        if (fitsNarrow(steps) && fitsNarrow(offsetLow) && fitsNarrow(offsetHigh)) {
            clipToOffsets(std::int64_t{0});
        } else {
            clipToOffsets(__int128{0});
        }
    }
    if (lo <= hi) {
        // The shorter axis's offset at step i is (2 i m + s) div 2s (m the shorter length, s the
        // steps): its quotient and remainder are found once for the first visible step, in 128 bits
        // as the product may pass 64, and then carried along with an integer error term, so every
        // pixel costs an addition and a selection. m <= s, so the offset grows by 0 or 1 per step.
        const std::int64_t denominator = 2 * std::max<std::int64_t>(steps, 1);
        const std::int64_t increment = steps > 0 ? 2 * minorLength : 0;
        std::int64_t minorOffset = 0;
        std::int64_t error = 0;
        if (steps > 0 && lo <= 1) {
            // The start of a line (step 0 or 1) needs no division: the offset there is 0 or 1.
            minorOffset = 0;
            error = 2 * lo * minorLength + steps;
            if (error >= denominator) {
                error -= denominator;
                minorOffset = 1;
            }
        } else if (steps > 0 && fitsNarrow(steps) && fitsNarrow(lo)) {
            const std::int64_t start = 2 * lo * minorLength + steps;
            minorOffset = start / denominator;
            error = start % denominator;
        } else if (steps > 0) {
            const __int128 start = static_cast<__int128>(2) * lo * minorLength + steps;
            minorOffset = static_cast<std::int64_t>(start / denominator);
            error = static_cast<std::int64_t>(start % denominator);
        }
        // Every step of [lo, hi] lies inside the image: the pixel pointer moves one step along the
        // longer axis each time and one along the shorter one when the offset grows.
        const std::int64_t major = major0 + majorSign * lo;
        const std::int64_t minor = minor0 + minorSign * minorOffset;
        const std::int64_t stride = stride_;
        const std::ptrdiff_t majorStep = static_cast<std::ptrdiff_t>(xMajor ? majorSign : majorSign * stride);
        const std::ptrdiff_t minorStep = static_cast<std::ptrdiff_t>(xMajor ? minorSign * stride : minorSign);
        const LineWalk walk{pixels() + (xMajor ? minor * stride + major : major * stride + minor),
                            error - denominator,
                            increment,
                            increment - denominator,
                            majorStep,
                            majorStep + minorStep};
        writeWalk(walk, hi - lo + 1, styled ? style_ : SOLID_STYLE,
                  static_cast<unsigned>((bit + (lo - firstStep)) % STYLE_BITS), rgb_);
    }
}

QRgb* ImageCanvas::pixels() {
    // bits() makes the image's pixels the canvas's own if a copy shares them. It is asked once, not
    // per primitive: the image can be shared only through image() and the canvas's own painting,
    // which both make the next primitive ask again.
    if (!pixels_) pixels_ = reinterpret_cast<QRgb*>(image_.bits());
    return pixels_;
}

void ImageCanvas::fillSpan(QRgb* pixels, int y, int xFrom, int xTo) const {
    if (y < 0 || y >= height_) return;
    xFrom = std::max(xFrom, 0);
    xTo = std::min(xTo, width_ - 1);
    if (xFrom > xTo) return;
    QRgb* row = pixels + y * stride_;
    std::fill(row + xFrom, row + xTo + 1, rgb_);
}

void ImageCanvas::fillRect(const QRect& rect, std::uint32_t rgb) {
    const QRect visible = rect.intersected(image_.rect());
    if (visible.isEmpty()) return;
    QRgb* base = pixels();
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        QRgb* row = base + y * stride_;
        std::fill(row + visible.left(), row + visible.right() + 1, rgb);
    }
}

void ImageCanvas::drawRectangle(int mode, int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (mode == DRAW_FILLED) {
        QRgb* base = pixels();
        for (int y = std::max(y1, 0); y <= std::min(y2, height_ - 1); ++y) fillSpan(base, y, x1, x2);
    } else if (style_ == LINE_SOLID) {
        // A solid outline is its top and bottom rows and the columns between them.
        QRgb* base = pixels();
        fillSpan(base, y1, x1, x2);
        fillSpan(base, y2, x1, x2);
        const std::int64_t top = std::max<std::int64_t>(std::int64_t{y1} + 1, 0);
        const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y2} - 1, height_ - 1);
        for (const int x : {x1, x2}) {
            if (x < 0 || x >= width_) continue;
            for (std::int64_t y = top; y <= bottom; ++y) base[y * stride_ + x] = rgb_;
        }
    } else {
        const int savedBit = styleBit_;
        styleBit_ = 0;
        drawSegment(x1, y1, x2, y1, true, true);
        drawSegment(x2, y1, x2, y2, false, true);
        drawSegment(x2, y2, x1, y2, false, true);
        drawSegment(x1, y2, x1, y1, false, true);
        styleBit_ = savedBit;
    }
    changed();
}

void ImageCanvas::drawEllipse(int mode, int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const std::int64_t width = std::int64_t{x2} - x1;
    const std::int64_t height = std::int64_t{y2} - y1;
    const double a = static_cast<double>(width) / 2.0;
    const double b = static_cast<double>(height) / 2.0;
    // The ellipse is taken through the outer edges of the corner pixels; a pixel belongs to it
    // when its centre lies inside.
    const double outerA = a + 0.5;
    const double outerB = b + 0.5;
    const std::int64_t maxInset = width / 2;
    auto inset = [&](std::int64_t r) {
        const double dy = static_cast<double>(r) - b;
        const double t = 1.0 - (dy / outerB) * (dy / outerB);
        const double half = outerA * std::sqrt(std::max(t, 0.0));
        const auto k = static_cast<std::int64_t>(std::ceil(a - half - 1e-9));
        return std::clamp<std::int64_t>(k, 0, maxInset);
    };
    const std::int64_t rFirst = std::max<std::int64_t>(0, -std::int64_t{y1});
    const std::int64_t rLast = std::min<std::int64_t>(height, std::int64_t{height_} - 1 - y1);
    QRgb* base = rFirst <= rLast ? pixels() : nullptr;
    // Each row's inset is worked out once and kept for the rows beside it.
    std::int64_t previousInset = inset(rFirst - 1);
    std::int64_t k = inset(rFirst);
    for (std::int64_t r = rFirst; r <= rLast; ++r) {
        const std::int64_t nextInset = inset(r + 1);
        const int y = static_cast<int>(y1 + r);
        const auto left = static_cast<int>(std::clamp<std::int64_t>(x1 + k, INT32_MIN, INT32_MAX));
        const auto right = static_cast<int>(std::clamp<std::int64_t>(x2 - k, INT32_MIN, INT32_MAX));
        if (mode == DRAW_FILLED || r == 0 || r == height) {
            fillSpan(base, y, left, right);
        } else {
            // The outline joins the neighbouring rows: each side runs inward to where the flatter
            // neighbour row starts.
            const std::int64_t neighbourInset = std::max(previousInset, nextInset);
            const std::int64_t reach = std::max<std::int64_t>(k, neighbourInset - 1);
            const auto leftEnd = static_cast<int>(std::clamp<std::int64_t>(x1 + reach, INT32_MIN, INT32_MAX));
            const auto rightEnd = static_cast<int>(std::clamp<std::int64_t>(x2 - reach, INT32_MIN, INT32_MAX));
            fillSpan(base, y, left, std::min(leftEnd, right));
            fillSpan(base, y, std::max(rightEnd, left), right);
        }
        previousInset = k;
        k = nextInset;
    }
    changed();
}

void ImageCanvas::drawPolygon(int mode, const std::vector<PixelPoint>& points) {
    if (points.empty()) return;
    const int savedBit = styleBit_;
    styleBit_ = 0;
    const bool styled = mode != DRAW_FILLED;
    if (mode == DRAW_FILLED) {
        int top = points.front().y;
        int bottom = top;
        for (const PixelPoint& pt : points) {
            top = std::min(top, pt.y);
            bottom = std::max(bottom, pt.y);
        }
        top = std::max(top, 0);
        bottom = std::min(bottom, height_ - 1);
        QRgb* base = top <= bottom ? pixels() : nullptr;
        std::vector<double>& crossings = crossings_;
        for (int y = top; y <= bottom; ++y) {
            crossings.clear();
            for (std::size_t i = 0; i < points.size(); ++i) {
                const PixelPoint& p0 = points[i];
                const PixelPoint& p1 = points[i + 1 < points.size() ? i + 1 : 0];
                if ((p0.y <= y && y < p1.y) || (p1.y <= y && y < p0.y)) {
                    const double t = static_cast<double>(y - p0.y) / (p1.y - p0.y);
                    crossings.push_back(p0.x + t * (static_cast<double>(p1.x) - p0.x));
                }
            }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                const double from = std::ceil(crossings[i]);
                const double to = std::floor(crossings[i + 1]);
                if (from > to) continue;
                fillSpan(base, y, static_cast<int>(std::max(from, -1.0)),
                         static_cast<int>(std::min(to, static_cast<double>(width_))));
            }
        }
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PixelPoint& p0 = points[i];
        const PixelPoint& p1 = points[i + 1 < points.size() ? i + 1 : 0];
        // Each edge starts on the end pixel of the one before; the closing edge ends on the first.
        drawSegment(p0.x, p0.y, p1.x, p1.y, i == 0, styled);
    }
    styleBit_ = savedBit;
    changed();
}

void ImageCanvas::loadFonts() {
    families_ = QFontDatabase::families();
    fontsLoaded_ = true;
}

// Reads the installed families once, on first use. A typeface of the table falls back to its twin
// when it is not installed, so text keeps its width; other names go to Qt's own font matching.
QString ImageCanvas::familyFor(const std::string& typeface) {
    if (!fontsLoaded_) loadFonts();
    const std::string name = lowerCase(typeface);
    auto installed = [&](const QString& family) {
        return families_.contains(family, Qt::CaseInsensitive);
    };
    for (const MetricTwin& twin : METRIC_TWINS) {
        if (name == twin.typeface) {
            return installed(QString::fromLatin1(twin.family)) ? QString::fromLatin1(twin.family)
                                                               : QString::fromLatin1(twin.twin);
        }
    }
    return QString::fromLatin1(typeface.c_str());
}

// An unreadable font text returns false and leaves the previous font in force.
bool ImageCanvas::selectFont(const std::string& fontText) {
    const std::optional<FontText> parsed = parseFontText(fontText);
    if (!parsed) return false;
    QFont font(familyFor(parsed->typeface));
    font.setPixelSize(parsed->height);
    font.setStyleStrategy(QFont::NoAntialias);
    if (parsed->width > 0) {
        // Stretch the typeface so that its average character is as wide as asked.
        const int natural = QFontMetrics(font).averageCharWidth();
        if (natural > 0) {
            // Stretch is a percentage: width 6 asked of a font whose average is 8 gives 75. The
            // clamp keeps to the range that QFont accepts.
            const int stretch = static_cast<int>(std::lround(100.0 * parsed->width / natural));
            font.setStretch(std::clamp(stretch, 1, 4000));
        }
    }
    font_ = font;
    fontSelected_ = true;
    fontHeight_ = parsed->height;
    // Kept as the cell size from which setTextArea computes its pixels.
    fontWidth_ = parsed->width > 0 ? parsed->width : QFontMetrics(font).averageCharWidth();
    return true;
}

void ImageCanvas::setTextAngle(int tenthsOfDegree) { textAngle_ = tenthsOfDegree; }

void ImageCanvas::drawText(const std::string& text) {
    if (image_.isNull() || text.empty()) return;
    forgetPixels();
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(rgb_));
    // The current position is the top-left corner of the text; the angle turns it counter-clockwise.
    painter.translate(x_, y_);
    painter.rotate(-textAngle_ / 10.0);
    painter.drawText(0, QFontMetrics(font_).ascent(), QString::fromLatin1(text.data(),
                                                                         static_cast<qsizetype>(text.size())));
    painter.end();
    changed();
}

int ImageCanvas::showBitmapFile(const std::string& path, int x, int y) {
    const QString file = QString::fromStdString(mapPath(path));
    const QFileInfo info(file);
    // A picture shown again and again (the background bitmap at every reload) is decoded once, as
    // long as its file stays as it was.
    if (file != bitmapFile_ || info.lastModified() != bitmapModified_ || info.size() != bitmapBytes_) {
        bitmapFile_.clear();
        if (!bitmap_.load(file, "BMP")) return -1;
        bitmapFile_ = file;
        bitmapModified_ = info.lastModified();
        bitmapBytes_ = info.size();
    }
    if (image_.isNull()) return -1;
    forgetPixels();
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, bitmap_);
    painter.end();
    changed();
    return 0;
}

void ImageCanvas::clearWindow(int mode) {
    if (mode == CLEAR_TEXT_AREA && textArea_) {
        fillRect(*textArea_, imageColour(MAP_BACKGROUND));
    } else {
        forgetPixels();
        image_.fill(imageColour(MAP_BACKGROUND));
    }
    changed();
}

// The area starts at the top-left corner and is fixed in pixels here, so selecting another font
// later does not resize it. Without a selected font, 25 rows of 80 columns give 640 by 400 pixels.
void ImageCanvas::setTextArea(int rows, int columns) {
    const int cellWidth = fontSelected_ ? fontWidth_ : DEFAULT_CELL_WIDTH;
    const int cellHeight = fontSelected_ ? fontHeight_ : DEFAULT_CELL_HEIGHT;
    textArea_ = QRect(0, 0, std::max(columns, 0) * cellWidth, std::max(rows, 0) * cellHeight);
}

}  // namespace quenda
