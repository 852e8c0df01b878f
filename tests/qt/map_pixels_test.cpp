// A whole small railway redrawn into the real map image: the pixels land where the railway is.

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>

#include "app/program.h"
#include "document/angle_text.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "platform/fixed_field.h"
#include "platform/qt/image_canvas.h"
#include "support/scripted_platform.h"
#include "track/rail_catalogue.h"

namespace quenda {
namespace {

// The scripted platform with the Qt map image as its drawing surface.
class ImagePlatform : public ScriptedPlatform {
public:
    ImageCanvas image;
    Canvas& canvas() override { return image; }
};

double deg(double d, double m = 0, double s = 0) {
    return (d + m / 60.0 + s / 3600.0) * TWO_PI_APPROX / 360.0;
}

std::string pad(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

class MapPixelsTest : public ::testing::Test {
protected:
    ImagePlatform platform;
    std::unique_ptr<Program> program = std::make_unique<Program>(platform);
    Program& p = *program;
    const double lat = deg(45, 5), lon = deg(8, 5);

    void SetUp() override {
        platform.image.resize(1001, 701);
        p.limits.south.assign(" 045:00:00");
        p.limits.north.assign(" 045:10:00");
        p.limits.west.assign(" 008:00:00");
        p.limits.east.assign(" 008:10:00");
        p.transform.windowMaxX = 1000;
        p.transform.windowMaxY = 700;
        p.mapOptions.showDegreeGrid = p.mapOptions.showTenMinuteGrid = p.mapOptions.showMinuteGrid =
            false;
        for (int n = 1; n <= 9; ++n) add("; header line " + std::to_string(n));
        RailType& r = p.catalogue.editRecord(10);
        r.name.assign("STRAIGHT");
        r.kind = 1;
        r.endCount = 2;
        r.endNorth = {-8000, 8000, 0, 0};  // 2 km each way
        r.endRails = {2, 2, 0, 0};
    }
    int add(const std::string& text) {
        p.lines.line(++p.lines.lineCount).assign(text);
        return p.lines.lineCount;
    }
    std::string at(double la, double lo) const {
        return formatAngleText(la).str() + " " + formatAngleText(lo).str();
    }
    PixelPoint pixel(double la, double lo) const {
        const MapPoint m = geoToPixel(p.transform, la, lo);
        return {wholePixel(m.x), wholePixel(m.y)};
    }
    QRgb rgb(int x, int y) const { return platform.image.image().pixel(x, y) & 0xFFFFFF; }
};

TEST_F(MapPixelsTest, EndpointMarkerAndRailLieWhereTheRailwayIs) {
    p.endpoints.count = 1;
    p.endpoints.entry(1).lat.assign(formatAngleText(deg(45, 2)).view());
    p.endpoints.entry(1).lon.assign(formatAngleText(deg(8, 2)).view());
    add(pad(pad("Macro( ..\\Rails\\STRAIGHT.api", 32) + at(lat, lon), 150) + " )");
    add(";Velto Marker " + at(deg(45, 8), deg(8, 8)) + "  3");
    refreshMap(p);

    // The endpoint: a light blue square of 7 x 7 pixels on black.
    const PixelPoint e = pixel(deg(45, 2), deg(8, 2));
    EXPECT_EQ(rgb(e.x - 3, e.y - 3), 0x00FFFFu);
    EXPECT_EQ(rgb(e.x + 3, e.y + 3), 0x00FFFFu);
    EXPECT_EQ(rgb(e.x + 5, e.y), 0x000000u);

    // The rail: a solid red line from 2 km south to 2 km north of its reference point.
    const PixelPoint r = pixel(lat, lon);
    const PixelPoint south = pixel(offsetByQuarterMetres({lat, lon}, 0, -8000).lat, lon);
    const PixelPoint north = pixel(offsetByQuarterMetres({lat, lon}, 0, 8000).lat, lon);
    ASSERT_GT(south.y - north.y, 20);
    for (int y = north.y; y <= south.y; ++y) EXPECT_EQ(rgb(r.x, y), 0xFF0000u) << y;
    EXPECT_EQ(rgb(r.x + 2, r.y), 0xFF0000u);  // the small square around the reference point
    EXPECT_EQ(rgb(r.x + 6, r.y), 0x000000u);

    // The marker: a green needle 11 pixels high with its head at the top, to the right.
    const PixelPoint m = pixel(deg(45, 8), deg(8, 8));
    EXPECT_EQ(rgb(m.x, m.y), 0x00FF00u);
    EXPECT_EQ(rgb(m.x, m.y - 6), 0x00FF00u);
    EXPECT_EQ(rgb(m.x + 5, m.y - 8), 0x00FF00u);
    EXPECT_EQ(rgb(m.x + 5, m.y), 0x000000u);
}

TEST_F(MapPixelsTest, SingleRailIsDashed) {
    p.catalogue.editRecord(10).endRails = {1, 2, 0, 0};
    add(pad(pad("Macro( ..\\Rails\\STRAIGHT.api", 32) + at(lat, lon), 150) + " )");
    refreshMap(p);
    const PixelPoint r = pixel(lat, lon);
    const PixelPoint north = pixel(offsetByQuarterMetres({lat, lon}, 0, 8000).lat, lon);
    int red = 0, black = 0;
    for (int y = north.y; y < r.y - 4; ++y) (rgb(r.x, y) == 0xFF0000u ? red : black) += 1;
    EXPECT_GT(red, 5);
    EXPECT_GT(black, 5);
}

TEST_F(MapPixelsTest, FarPointsAtHighZoomAreDrawnTowardsWhereTheyLie) {
    // A ground polygon whose first point is in the middle of the window and whose second lies
    // 4 km east: at zoom 400 that is tens of thousands of pixels to the right, beyond 16 bits.
    add("RefPoint( 7 :EndP 0.25 " + at(lat, lon) + " )");
    add("Points( 1 ");
    add(formatInt(0, 7) + "   " + formatInt(0, 7));
    add(formatInt(16000, 7) + "   " + formatInt(0, 7));
    add(" )");
    add("SurfaceColor( 02 F0 )");
    add("StartSurface");
    p.transform.zoom = 400.0;
    refreshMap(p);
    const MapPoint centre = geoToPixel(p.transform, lat, lon);
    p.transform.panX += centre.x - 500;
    p.transform.panY += 350 - centre.y;
    refreshMap(p);
    const GeoPoint far = offsetByQuarterMetres({lat, lon}, 16000, 0);
    ASSERT_GT(geoToPixel(p.transform, far.lat, far.lon).x, 40000.0);
    // The dotted line runs from the centre to the right edge, and nothing runs to the left.
    const int y = pixel(lat, lon).y;
    int right = 0, left = 0;
    for (int x = 520; x < 1000; ++x) right += rgb(x, y) == 0x808080u;
    for (int x = 0; x < 480; ++x) left += rgb(x, y) == 0x808080u;
    EXPECT_GT(right, 200);
    EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace quenda
