/*
 * Turns pixels back into angles, ground offsets into angles and unrounded positions into whole
 * pixels, and sizes the pick tables. pixelToGeo depends on the scales a redraw stores in the
 * transform, while the offset functions use only their arguments.
 */
#include "map/map_transform.h"

#include <cmath>
#include <limits>

namespace quenda {

PickTables::PickTables()
    : endpointX(ENDPOINT_SLOTS + 1, 0),
      endpointY(ENDPOINT_SLOTS + 1, 0),
      endpointDist2(ENDPOINT_SLOTS + 1, 0.0),
      objectX(LINE_SLOTS + 1, 0.0),
      objectY(LINE_SLOTS + 1, 0.0),
      objectDist2(LINE_SLOTS + 1, PICK_DIST2_UNSET),
      objectPlaced(LINE_SLOTS + 1, 0) {}

bool hasPositiveScale(const MapTransform& t) {
    return t.scaleX > 0.0 && t.scaleY > 0.0 && std::isfinite(t.scaleX) && std::isfinite(t.scaleY);
}

std::optional<GeoPoint> pixelToGeo(const MapTransform& t, double x, double y) {
    if (!hasPositiveScale(t)) return std::nullopt;
    GeoPoint g;
    g.lon = (x + t.panX) / t.scaleX + t.westLon;
    // The exact inverse of geoToPixel: pan and view height come off before the division, and the
    // minus sign turns rows counted downwards into latitude counted northwards.
    g.lat = t.southLat - (y - t.panY - t.viewMaxY) / t.scaleY;
    return g;
}

int wholePixel(double v) {
    // Far-away points are held at the ends of the int range rather than wrapped; NaN counts as 0.
    constexpr double lo = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<int>::max());
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (!(v == v)) return 0;
    if (v <= lo) return std::numeric_limits<int>::min();
    if (v >= hi) return std::numeric_limits<int>::max();
    return static_cast<int>(v);  // truncation towards zero
}

namespace {

GeoPoint offsetWithRadius(GeoPoint ref, double east, double north, double radius) {
    GeoPoint g;
    g.lat = ref.lat + north / radius * NORTH_OFFSET_FACTOR;
    // Meridians close up with the cosine of the latitude, so at 60 degrees an eastward metre is
    // twice the angle it is at the equator.
    g.lon = ref.lon + east / (radius * std::cos(ref.lat)) * EAST_OFFSET_FACTOR;
    return g;
}

}  // namespace

GeoPoint offsetByMetres(GeoPoint ref, double east, double north) {
    return offsetWithRadius(ref, east, north, EARTH_RADIUS_METRES);
}

GeoPoint offsetByQuarterMetres(GeoPoint ref, double east, double north) {
    return offsetWithRadius(ref, east, north, QUARTER_METRES_PER_RADIAN);
}

}  // namespace quenda
