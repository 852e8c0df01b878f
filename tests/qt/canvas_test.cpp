// Pixels of the map canvas's primitives.

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/qt/image_canvas.h"

namespace quenda {
namespace {

constexpr QRgb BACKGROUND = 0xFF000000;   // MAP_BACKGROUND as the image holds it
// Has the same value in either byte order, so the tests that draw in white do not depend on how
// colours are converted.
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr QRgb WHITE_PIXEL = 0xFFFFFFFF;

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() {
        canvas.resize(40, 30);
        canvas.setDrawColour(WHITE);
    }
    QRgb at(int x, int y) const { return canvas.image().pixel(x, y); }
    bool set(int x, int y) const { return at(x, y) != BACKGROUND; }
    // The row's pixels from x = 0 as a text of '#' (drawn) and '.'.
    std::string row(int y, int width) const {
        std::string text;
        for (int x = 0; x < width; ++x) text += set(x, y) ? '#' : '.';
        return text;
    }
    // How many pixels differ from `expected` (one per pixel, row by row: drawn or not).
    int wrongPixels(const std::vector<bool>& expected) const {
        const int width = canvas.image().width();
        int wrong = 0;
        for (int y = 0; y < canvas.image().height(); ++y) {
            for (int x = 0; x < width; ++x) wrong += set(x, y) != expected[static_cast<std::size_t>(y * width + x)];
        }
        return wrong;
    }
    // A cleared image of the size given, drawing white in `style`.
    void startOver(int width, int height, std::uint16_t style) {
        canvas.resize(width, height);
        canvas.setDrawColour(WHITE);
        canvas.setLineStyle(style);
    }
    // Draws the joined line through the points of `path`.
    void drawPath(const std::vector<QPoint>& path) {
        canvas.moveTo(path[0].x(), path[0].y());
        for (std::size_t k = 1; k < path.size(); ++k) canvas.lineTo(path[k].x(), path[k].y());
    }
    int countSet() const {
        int n = 0;
        for (int y = 0; y < canvas.image().height(); ++y) {
            for (int x = 0; x < canvas.image().width(); ++x) n += set(x, y);
        }
        return n;
    }

    ImageCanvas canvas;
};

TEST_F(CanvasTest, ColoursAreBlueGreenRedFromTheHighByteDown) {
    // The last case has three different parts: in 0x3F9F2F the low byte 0x2F is red and the high
    // byte 0x3F is blue. Exchanged ends would show.
    struct Case {
        std::uint32_t bgr;
        QRgb pixel;
    } cases[] = {
        {0x0000FF, qRgb(255, 0, 0)},
        {0x00FF00, qRgb(0, 255, 0)},
        {0xFF0000, qRgb(0, 0, 255)},
        {0x3F9F2F, qRgb(0x2F, 0x9F, 0x3F)},
    };
    int x = 0;
    for (const Case& c : cases) {
        canvas.setDrawColour(c.bgr);
        canvas.moveTo(x, 0);
        // A line to its own start draws that single pixel.
        canvas.lineTo(x, 0);
        EXPECT_EQ(at(x, 0), c.pixel) << std::hex << c.bgr;
        ++x;
    }
}

TEST_F(CanvasTest, LinesIncludeBothEndsInEveryDirection) {
    canvas.moveTo(2, 2);
    canvas.lineTo(9, 5);
    EXPECT_TRUE(set(2, 2));
    EXPECT_TRUE(set(9, 5));
    EXPECT_EQ(countSet(), 8);   // one pixel per step along the longer axis
    canvas.clearWindow(0);
    canvas.moveTo(20, 20);
    canvas.lineTo(17, 10);   // steep, towards the top left
    EXPECT_TRUE(set(20, 20));
    EXPECT_TRUE(set(17, 10));
    // Here y is the longer axis: from 20 to 10 are ten steps, which makes 11 pixels. Counting
    // along x would give just 4.
    EXPECT_EQ(countSet(), 11);
}

TEST_F(CanvasTest, LineStyleGoesOnAcrossJoinedLinesAndStartsAgainAtMoveTo) {
    canvas.setLineStyle(0xF0F0);   // four on, four off, highest bit first
    canvas.moveTo(0, 0);
    canvas.lineTo(5, 0);    // six pixels: ####..
    canvas.lineTo(13, 0);   // goes on from the shared pixel: ..####..
    // The shared pixel at x = 5 uses one pattern bit, not two, so the second group of four begins
    // at x = 8. If both lines counted it, the group would begin at x = 7.
    EXPECT_EQ(row(0, 16), "####....####....");

    canvas.moveTo(0, 2);
    canvas.lineTo(2, 2);
    canvas.moveTo(3, 2);   // a new start: the pattern starts again
    canvas.lineTo(6, 2);
    // Three pixels from the first line and four from the second are drawn. Without the restart, x
    // = 4 would fall on the first gap.
    EXPECT_EQ(row(2, 8), "#######.");

    canvas.setLineStyle(0x8001);   // one pixel, fourteen gaps, one pixel
    canvas.moveTo(0, 4);
    canvas.lineTo(20, 4);
    // The pattern repeats after 16 pixels, so its last bit at x = 15 and its first bit at x = 16
    // stand side by side.
    EXPECT_EQ(row(4, 21), "#..............##....");
}

TEST_F(CanvasTest, RectangleCornersAreInclusive) {
    canvas.drawRectangle(DRAW_OUTLINE, 6, 8, 2, 3);   // corners in any order
    EXPECT_TRUE(set(2, 3));
    EXPECT_TRUE(set(6, 3));
    EXPECT_TRUE(set(2, 8));
    EXPECT_TRUE(set(6, 8));
    EXPECT_FALSE(set(7, 8));
    EXPECT_FALSE(set(6, 9));
    EXPECT_FALSE(set(4, 5));   // outline only
    // The box is 5 wide and 6 high: two full rows of 5, and two side pixels in each of the 4 rows
    // between them, 18 in all. Corners counted twice would give more.
    EXPECT_EQ(countSet(), 2 * 5 + 2 * 4);

    canvas.clearWindow(0);
    canvas.drawRectangle(DRAW_FILLED, 2, 3, 6, 8);
    EXPECT_EQ(countSet(), 5 * 6);
    EXPECT_TRUE(set(4, 5));
    EXPECT_FALSE(set(1, 3));
}

TEST_F(CanvasTest, EllipseTouchesTheMiddleOfEachSideOfItsBox) {
    canvas.drawEllipse(DRAW_FILLED, 10, 10, 20, 16);
    EXPECT_TRUE(set(10, 13));
    EXPECT_TRUE(set(20, 13));
    EXPECT_TRUE(set(15, 10));
    EXPECT_TRUE(set(15, 16));
    EXPECT_FALSE(set(10, 10));   // corners stay free
    EXPECT_FALSE(set(20, 16));
    EXPECT_FALSE(set(9, 13));
    EXPECT_FALSE(set(15, 17));
    for (int y = 10; y <= 16; ++y) {
        // The box is 11 pixels wide, so column 15 is its middle, and 10 + dx mirrors 20 - dx.
        // Uneven rounding on one side would fail here.
        for (int dx = 0; dx <= 5; ++dx) EXPECT_EQ(set(10 + dx, y), set(20 - dx, y)) << y;
    }

    // The outline is closed: each row meets the next.
    canvas.clearWindow(0);
    canvas.drawEllipse(DRAW_OUTLINE, 10, 10, 20, 16);
    EXPECT_FALSE(set(15, 13));
    for (int y = 10; y < 16; ++y) {
        // The scan finds, for this row and the one below, the run of joined pixels that begins at
        // the left side of the outline: left to reach, and nextLeft to nextReach.
        int left = 10;
        while (!set(left, y)) ++left;
        int nextLeft = 10;
        while (!set(nextLeft, y + 1)) ++nextLeft;
        int reach = left;
        while (set(reach + 1, y)) ++reach;
        int nextReach = nextLeft;
        while (set(nextReach + 1, y + 1)) ++nextReach;
        // Two runs overlap or touch at a corner when the larger start is at most 1 past the
        // smaller end. Runs 13-15 and 11-12 give 13 - 12 = 1 and touch; with 10-11 below, the
        // result is 2, a hole.
        EXPECT_LE(std::max(left, nextLeft) - std::min(reach, nextReach), 1) << "rows " << y << "-" << y + 1;
    }
}

TEST_F(CanvasTest, FilledPolygonCoversItsInsideAndItsEdges) {
    canvas.drawPolygon(DRAW_FILLED, {{0, 0}, {8, 0}, {0, 8}});
    for (int y = 0; y <= 9; ++y) {
        for (int x = 0; x <= 9; ++x) EXPECT_EQ(set(x, y), x + y <= 8) << x << "," << y;
    }
    // The rows hold 9, 8, 7 and so on down to 1 pixel, which adds up to 45 with the slanted edge
    // included.
    EXPECT_EQ(countSet(), 45);
}

TEST_F(CanvasTest, PolygonOutlineIsClosed) {
    canvas.drawPolygon(DRAW_OUTLINE, {{2, 2}, {10, 2}, {10, 6}, {2, 6}});
    // The top and bottom rows have 9 pixels each, and the 3 rows between them have two each. The
    // first point is not repeated in the list, so the canvas has to add the last edge itself.
    EXPECT_EQ(countSet(), 2 * 9 + 2 * 3);
    EXPECT_FALSE(set(5, 4));
    EXPECT_TRUE(set(2, 4));   // the closing edge
}

TEST_F(CanvasTest, CoordinatesAreClippedNotWrapped) {
    canvas.moveTo(65536 + 5, 3);   // would be (5, 3) in 16 bits
    canvas.lineTo(65536 + 5, 3);
    // The same check with a negative x: cut to 16 bits, this point would be (7, 4), inside the
    // image.
    canvas.moveTo(-65536 + 7, 65536 + 4);
    canvas.lineTo(-65536 + 7, 65536 + 4);
    EXPECT_EQ(countSet(), 0);

    canvas.moveTo(-2000000000, 5);   // a line far beyond both edges draws its visible part
    // The two ends are 4,000,000,000 apart, more than a signed 32-bit number holds, so their
    // difference needs a wider type.
    canvas.lineTo(2000000000, 5);
    EXPECT_EQ(row(5, 40), std::string(40, '#'));
    canvas.drawRectangle(DRAW_FILLED, -1000000, 20, 1000000, 21);
    EXPECT_EQ(row(21, 40), std::string(40, '#'));
    // Row 5 from the line, and rows 20 and 21 from the rectangle.
    EXPECT_EQ(countSet(), 3 * 40);
}

// The pixels of a joined line, one by one by their definition: pixel i lies i steps along the longer
// axis, the shorter one moved by i * shorter / longer rounded half up, and it is drawn when its bit of
// the dash pattern (counted on across the joined lines) is set. The stepping rasteriser must give
// exactly these, also for lines that start or end far outside the image.
std::vector<bool> expectedPixels(int width, int height, const std::vector<QPoint>& path, std::uint16_t style) {
    std::vector<bool> on(static_cast<std::size_t>(width * height), false);
    long long phase = 0;
    for (std::size_t k = 1; k < path.size(); ++k) {
        const long long x0 = path[k - 1].x(), y0 = path[k - 1].y(), dx = path[k].x() - x0, dy = path[k].y() - y0;
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        const long long steps = std::llabs(xMajor ? dx : dy), minor = std::llabs(xMajor ? dy : dx);
        for (long long i = k == 1 ? 0 : 1; i <= steps; ++i, ++phase) {
            if (!(style & (0x8000u >> (phase % 16)))) continue;
            const long long offset = steps > 0 ? static_cast<long long>((static_cast<__int128>(2) * i * minor + steps) /
                                                                        (2 * static_cast<__int128>(steps)))
                                               : 0;
            const long long along = i * ((xMajor ? dx : dy) < 0 ? -1 : 1);
            const long long across = offset * ((xMajor ? dy : dx) < 0 ? -1 : 1);
            const long long x = x0 + (xMajor ? along : across), y = y0 + (xMajor ? across : along);
            if (x >= 0 && y >= 0 && x < width && y < height) on[static_cast<std::size_t>(y * width + x)] = true;
        }
    }
    return on;
}

TEST_F(CanvasTest, SteppedLinesGiveThePixelsAndDashesOfTheirDefinition) {
    std::mt19937 random(10);
    auto coordinate = [&](int extent) {
        switch (random() % 4) {
            case 0: return static_cast<int>(random() % 200000) - 100000;   // far outside
            default: return static_cast<int>(random() % (3 * extent)) - extent;
        }
    };
    const std::uint16_t styles[] = {0xFFFF, 0xF0F0, 0xCCCC, 0x8001, 0xFFF0};
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const std::uint16_t style = styles[random() % 5];
        startOver(40, 30, style);
        std::vector<QPoint> path;
        const int points = 2 + static_cast<int>(random() % 3);
        for (int k = 0; k < points; ++k) path.emplace_back(coordinate(40), coordinate(30));
        drawPath(path);
        EXPECT_EQ(wrongPixels(expectedPixels(40, 30, path, style)), 0);
    }
}

// Long solid lines take their own loop (the pixels some steps ahead are asked for while it writes):
// steep ones, on an image taller than the steps it looks ahead, and across its edges, give the
// pixels of the definition too.
TEST_F(CanvasTest, SteepSolidLinesGiveThePixelsOfTheirDefinition) {
    std::mt19937 random(12);
    constexpr int WIDTH = 24, HEIGHT = 200;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        startOver(WIDTH, HEIGHT, 0xFFFF);
        const int x0 = static_cast<int>(random() % (3 * WIDTH)) - WIDTH;
        const int y0 = static_cast<int>(random() % (3 * HEIGHT)) - HEIGHT;
        const int dy = static_cast<int>(random() % (2 * HEIGHT)) - HEIGHT;
        const int dx = dy == 0 ? 0 : static_cast<int>(random() % (2 * std::abs(dy) + 1)) - std::abs(dy);
        const std::vector<QPoint> path = {{x0, y0}, {x0 + dx, y0 + dy}, {x0 + dx + dy / 3, y0}};
        drawPath(path);
        EXPECT_EQ(wrongPixels(expectedPixels(WIDTH, HEIGHT, path, 0xFFFF)), 0);
    }
}

// Lines with both ends inside the image, as most lines of a map are, take a way of their own
// without clipping: short and long, joined and dashed, in every direction.
TEST_F(CanvasTest, LinesWhollyInsideGiveThePixelsAndDashesOfTheirDefinition) {
    std::mt19937 random(14);
    constexpr int WIDTH = 120, HEIGHT = 90;
    const std::uint16_t styles[] = {0xFFFF, 0xF0F0, 0xCCCC, 0x8001};
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const std::uint16_t style = styles[random() % 4];
        startOver(WIDTH, HEIGHT, style);
        // Every other path keeps to a few pixels, so short lines and single points come up often.
        const int reach = round % 2 == 0 ? 6 : WIDTH;
        std::vector<QPoint> path{{static_cast<int>(random() % WIDTH), static_cast<int>(random() % HEIGHT)}};
        const int points = 2 + static_cast<int>(random() % 4);
        while (static_cast<int>(path.size()) < points) {
            const int x = path.back().x() + static_cast<int>(random() % (2 * reach + 1)) - reach;
            const int y = path.back().y() + static_cast<int>(random() % (2 * reach + 1)) - reach;
            path.emplace_back(std::clamp(x, 0, WIDTH - 1), std::clamp(y, 0, HEIGHT - 1));
        }
        drawPath(path);
        EXPECT_EQ(wrongPixels(expectedPixels(WIDTH, HEIGHT, path, style)), 0);
    }
}

// A rectangle's outline is the line around its corners, from the first corner back to it, in the
// line style: solid ones are written row by row and column by column, and must give the same
// pixels, also where the rectangle reaches beyond the image or has no width or height.
TEST_F(CanvasTest, RectangleOutlinesAreTheLineAroundTheirCorners) {
    std::mt19937 random(16);
    const std::uint16_t styles[] = {0xFFFF, 0xFFFF, 0xF0F0};
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const std::uint16_t style = styles[random() % 3];
        startOver(40, 30, style);
        const int x1 = static_cast<int>(random() % 60) - 10, y1 = static_cast<int>(random() % 50) - 10;
        const int x2 = round % 10 == 0 ? x1 : static_cast<int>(random() % 60) - 10;
        const int y2 = round % 10 == 5 ? y1 : static_cast<int>(random() % 50) - 10;
        canvas.drawRectangle(DRAW_OUTLINE, x1, y1, x2, y2);
        const int left = std::min(x1, x2), right = std::max(x1, x2);
        const int top = std::min(y1, y2), bottom = std::max(y1, y2);
        const std::vector<QPoint> around = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
        EXPECT_EQ(wrongPixels(expectedPixels(40, 30, around, style)), 0);
    }
}

// The canvas writes its pixels directly; a copy of the image taken between two primitives shares
// them until then and must keep what it showed.
TEST_F(CanvasTest, CopyOfTheImageKeepsItsPixelsWhenTheCanvasDrawsOn) {
    canvas.moveTo(0, 0);
    canvas.lineTo(39, 0);
    const QImage copy = canvas.image();
    canvas.moveTo(0, 5);
    canvas.lineTo(39, 5);
    canvas.drawRectangle(DRAW_FILLED, 0, 10, 39, 12);
    canvas.drawEllipse(DRAW_FILLED, 0, 15, 10, 20);
    canvas.drawPolygon(DRAW_FILLED, {{0, 22}, {10, 22}, {5, 28}});
    EXPECT_EQ(copy.pixel(5, 0), WHITE_PIXEL);
    for (int y = 1; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) ASSERT_EQ(copy.pixel(x, y), BACKGROUND) << x << "," << y;
    }
    EXPECT_EQ(row(5, 40), std::string(40, '#'));
    EXPECT_EQ(row(11, 40), std::string(40, '#'));
    EXPECT_TRUE(set(5, 17));
    EXPECT_TRUE(set(5, 24));
}

TEST_F(CanvasTest, ClearWindowClearsAllOrOnlyTheTextArea) {
    canvas.drawRectangle(DRAW_FILLED, 0, 0, 39, 29);
    ASSERT_TRUE(canvas.selectFont("t'arial'h12w7"));
    canvas.setTextArea(1, 2);   // one row of two characters: 14 x 12 pixels
    // The argument 2 limits the clearing to the text area. Pixel (13, 11) is the last one inside
    // it, while x = 14 and y = 12 are the first ones kept.
    canvas.clearWindow(2);
    EXPECT_FALSE(set(0, 0));
    EXPECT_FALSE(set(13, 11));
    EXPECT_TRUE(set(14, 0));
    EXPECT_TRUE(set(0, 12));
    canvas.clearWindow(0);
    EXPECT_EQ(countSet(), 0);
}

TEST_F(CanvasTest, BitmapIsShownAtItsPositionAndClearedWithTheWindow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage picture(3, 2, QImage::Format_RGB32);
    // Two opposite corners get colours of their own on a blue ground, so a picture shown upside
    // down or mirrored would be noticed. BMP files usually store their rows from the bottom up.
    picture.fill(qRgb(0, 0, 255));
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(2, 1, qRgb(0, 255, 0));
    const QString path = QDir(dir.path()).filePath(QStringLiteral("picture.bmp"));
    ASSERT_TRUE(picture.save(path, "BMP"));

    EXPECT_EQ(canvas.showBitmapFile(path.toStdString(), 5, 7), 0);
    EXPECT_EQ(at(5, 7), qRgb(255, 0, 0));
    EXPECT_EQ(at(6, 7), qRgb(0, 0, 255));
    EXPECT_EQ(at(7, 8), qRgb(0, 255, 0));
    EXPECT_FALSE(set(4, 7));
    EXPECT_FALSE(set(8, 8));
    EXPECT_FALSE(set(5, 9));
    EXPECT_EQ(countSet(), 6);

    canvas.clearWindow(0);
    EXPECT_EQ(countSet(), 0);

    // A missing file gives a negative result, and so does the unreadable one below. Neither may
    // leave pixels behind.
    EXPECT_LT(canvas.showBitmapFile(QDir(dir.path()).filePath(QStringLiteral("none.bmp")).toStdString(), 0, 0), 0);
    const QString notBitmap = QDir(dir.path()).filePath(QStringLiteral("text.bmp"));
    QFile file(notBitmap);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing writes the buffered text to disk, so that the canvas reads the finished file.
    file.close();
    EXPECT_LT(canvas.showBitmapFile(notBitmap.toStdString(), 0, 0), 0);
    EXPECT_EQ(countSet(), 0);
}

TEST(FontText, ReadsTypefaceHeightAndWidth) {
    struct Case {
        const char* text;
        bool valid;
        const char* typeface;
        int height;
        int width;
    } cases[] = {
        {"t'arial'h11w6", true, "arial", 11, 6},
        {"t'Courier New'h12w7b", true, "Courier New", 12, 7},
        {"h20t'arial'", true, "arial", 20, 0},
        {"t'arial'w6", false, "", 0, 0},     // no height
        {"h11w6", false, "", 0, 0},          // no typeface
        {"t'arial", false, "", 0, 0},        // unclosed quote
        {"t'arial'hw6", false, "", 0, 0},    // height without digits
    };
    // The parts may come in either order, and a width left out is read as 0, while typeface and
    // height are required.
    for (const Case& c : cases) {
        const std::optional<FontText> font = parseFontText(c.text);
        ASSERT_EQ(font.has_value(), c.valid) << c.text;
        // A rejected text has no values to compare, and reading the empty optional would be
        // undefined.
        if (!font) continue;
        EXPECT_EQ(font->typeface, c.typeface) << c.text;
        EXPECT_EQ(font->height, c.height) << c.text;
        EXPECT_EQ(font->width, c.width) << c.text;
    }
}

TEST_F(CanvasTest, ArialIsDrawnWithAnInstalledTypefaceOfItsWidths) {
    const QString family = canvas.familyFor("arial");
    // Liberation Sans has the same character widths as Arial, so text takes up the same room with
    // either one.
    EXPECT_TRUE(family == QStringLiteral("Arial") || family == QStringLiteral("Liberation Sans"))
        << family.toStdString();
    EXPECT_FALSE(canvas.selectFont("t'arial'"));
}

TEST_F(CanvasTest, TextIsDrawnInTheDrawColourAtThePositionAndTurnsWithTheAngle) {
    canvas.resize(120, 120);
    ASSERT_TRUE(canvas.selectFont("t'arial'h11w6"));
    canvas.setDrawColour(0x0000FF);
    canvas.moveTo(10, 60);
    canvas.drawText("HH");
    // The limits start outside the image, so the first drawn pixel replaces all four. If nothing
    // is drawn, maxX stays -1 and the check after the loop stops the test.
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) {
            if (!set(x, y)) continue;
            EXPECT_EQ(at(x, y), qRgb(255, 0, 0)) << "only the draw colour, no blending";
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    ASSERT_GE(maxX, 0) << "nothing drawn";
    EXPECT_GE(minX, 10);
    // Two characters of width 6 starting at x = 10 end at 22, and 4 more pixels are allowed for
    // differences between typefaces.
    EXPECT_LE(maxX, 10 + 2 * 6 + 4);
    EXPECT_GE(minY, 60);            // the position is the top of the text
    EXPECT_LE(maxY, 60 + 11);

    canvas.clearWindow(0);
    // Angles count in tenths of a degree, so 900 is 90 degrees.
    canvas.setTextAngle(900);       // a quarter turn counter-clockwise: the text runs upward
    canvas.moveTo(60, 100);
    canvas.drawText("HHHH");
    minY = 1000;
    maxY = -1;
    minX = 1000;
    maxX = -1;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) {
            if (!set(x, y)) continue;
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        }
    }
    ASSERT_GE(maxY, 0);
    EXPECT_LE(maxY, 100);
    // Four characters of width 6 should reach about 24 pixels upward. At least 18 are asked for,
    // so the text must come up to y = 82 or higher, which unturned text below y = 100 would not.
    EXPECT_LE(minY, 100 - 3 * 6);
    // The position marks the top of the text, and after the turn that top faces left. The letters
    // therefore extend to the right of x = 60, by at most the font height of 11.
    EXPECT_GE(minX, 60);
    EXPECT_LE(maxX, 60 + 11);
}

}  // namespace
}  // namespace quenda
