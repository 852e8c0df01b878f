#pragma once
// The geometry rules of the shipped catalogue: for an object name, its kind, ends and time slots,
// derived from what the name says (width, length code, curvature and radius, slope, lane).

#include <optional>
#include <string_view>

#include "track/rail_catalogue.h"

namespace quenda::catalogue_rules {

inline constexpr int QUARTER_METRES_PER_METRE = 4;
// Centre lines of neighbouring tracks, and of neighbouring dual tracks.
inline constexpr double TRACK_SPACING_METRES = 4.5;
inline constexpr double DUAL_TRACK_SPACING_METRES = 9.0;

// A length code of three characters in metres: the first character counts hundreds in base 36
// ("A00" is 1000 m, "K00" 2000 m, "h50" 1750 m), the two digits after it metres; "063" is 62.5 m.
std::optional<double> lengthCodeMetres(std::string_view code);

// The record for an object name (blank padded or not); nothing for a name no rule covers.
std::optional<RailType> objectType(std::string_view name);

}  // namespace quenda::catalogue_rules
