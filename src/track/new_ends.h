#pragma once
// The ends of a rail object being placed: where each lies, which way it points, and the heights,
// time slots and trains its new open endpoint carries. Shared by attaching and laying down.

#include "track/endpoint_table.h"
#include "track/property_dialogs.h"
#include "track/rail_catalogue.h"

namespace quenda {

struct Program;

// The factors that turn quarter metres into radians of latitude and longitude (single precision
// values, as every placement has always used them).
inline constexpr float NORTH_FACTOR = 1.0008f;
inline constexpr float EAST_FACTOR = 0.9991f;
inline constexpr double DEGREES_PER_RADIAN = 57.2957;
inline constexpr double QUARTER_METRES_PER_METRE_3D = 4.0;
inline constexpr double METRES_PER_QUARTER = 0.25;

double degreesToRadians(double degrees);

struct GeoRadians {
    double lat = 0.0;
    double lon = 0.0;
};

// The object's reference point when its end (east, north; quarter metres) lies at `end` and the
// object points `heading` radians.
GeoRadians referenceFromEnd(GeoRadians end, int east, int north, double heading);
// The end at (east, north) of an object whose reference point is `reference`.
GeoRadians endFromReference(GeoRadians reference, int east, int north, double heading);

// The heading of end `e` (1-based) of an object turned to `objectHeading` degrees: above 360 the
// circle is taken off once.
double endHeadingOf(const RailType& type, int e, double objectHeading);

// What the endpoints of the new ends carry beyond their place.
struct NewEndsContext {
    const RailType* type = nullptr;
    const PlacementValues* values = nullptr;
    NewEndSlots slots;
    int chosenEnd = 0;         // the end attached at the endpoint; 0 when laid down freely
    bool layDown = false;
    bool moving = false;       // the object runs trains (lay-down: the moving flag is set)
    // The heights the ends take where the catalogue gives none: ends 1 and 3 the first, ends 2 and
    // 4 the second (`endHeightsOfPlacement`).
    int oddEndsHeight = 0;
    int evenEndsHeight = 0;
};

// The heights of a placement's ends, before the catalogue's own end heights and the 3-D addition:
// a static object's ends take its %7 and %8. A moving object's %7 and %8 are its train and its
// timing, so its ends take what the static property dialog proposes for %7 and %8 at the same
// place (`staticNorth`, `staticSouth`); the train and the timing stay in their own columns.
void setEndHeightsOfPlacement(NewEndsContext& c, int staticNorth, int staticSouth);

// The trains that the ends hand on; changes made at later ends stay for the ends after them.
struct EndTrains {
    int primary = 0;
    int secondary = 0;
};

// Heights, slots and trains of end `e`; lat, lon, heading, rails and the lines are left to the caller.
NewEndpoint newEndValues(const NewEndsContext& c, int e, EndTrains& trains);
// The same for end `e` alone: the ends before it are taken in order from the trains %7 and %14, as
// the attach added them, so that their changes of the trains reach end `e`.
NewEndpoint newEndValuesInOrder(const NewEndsContext& c, int e);

// Writes an endpoint for every end of the object, from its reference point, with the trains %7 and
// %14 handed on from end to end. At an attach (`c.chosenEnd` above 0) every new endpoint names the
// used endpoint's line `parentLine` and the attached end is consumed as soon as it is added. False
// when an endpoint could not be added; the ends before it stay.
bool addEndsOfObject(Program& p, const NewEndsContext& c, GeoRadians reference, int parentLine);

// A partial moving road: a seven-character name of the "M2H" or "M2r" roads, whose eighth column
// takes the letter of its width.
inline constexpr int PARTIAL_ROAD_NAME_LENGTH = 7;
inline constexpr int PARTIAL_ROAD_LETTER_COLUMN = 8;
bool isPartialRoad(const RailName& name);

// How the slot durations of a moving object were taken.
enum class SlotDurations { Taken, Back, Cancelled };
// The slot durations of a moving object from its record, then its duration and offset. A middle
// duration the record leaves open (-1) is asked, or at a repeated attach (`repeat`) taken from the
// one asked last; an answer asked is kept for the next repeat.
SlotDurations takeSlotDurations(Program& p, const RailType& type, PlacementValues& v, bool repeat);

// Room for an object of `ends` ends and its Macro line (and `extraLines` lines more): the attach
// consumes the used endpoint first and its attached end at once. Shows the buffer-full or the
// endpoint dialog once and gives false when the railway cannot take it.
bool roomForObject(const Program& p, int ends, int chosenEnd, int extraLines);

// After the property dialog: the height read becomes the current height (3-D) or the last flat
// height.
void takePlacedHeight(Program& p, double height);

}  // namespace quenda
