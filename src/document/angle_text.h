#pragma once
// Coordinate texts and typed numbers.
//
// An AngleText is 15 columns: sign ("-" for south or west, blank otherwise) in 1, whole degrees in
// 2-4 (zero filled), ":" in 5, whole minutes in 6-7, ":" in 8, seconds in 9-15 (two digits, a
// point and four decimals). A LimitText is its first 10 columns (whole seconds).

#include <optional>
#include <string>
#include <string_view>

#include "platform/fixed_field.h"

namespace quenda {

inline constexpr int ANGLE_TEXT_WIDTH = 15;
inline constexpr int LIMIT_TEXT_WIDTH = 10;

using AngleText = FixedText<ANGLE_TEXT_WIDTH>;
using LimitText = FixedText<LIMIT_TEXT_WIDTH>;

// The value of 2 pi in every conversion between degrees and radians:
// degrees * TWO_PI_APPROX / 360 and radians * 360 / TWO_PI_APPROX.
inline constexpr double TWO_PI_APPROX = 6.28318530718;

namespace angle_columns {
inline constexpr int SIGN = 1;
inline constexpr Field degrees{2, 4};
inline constexpr Field minutes{6, 7};
inline constexpr Field seconds{9, 15};
inline constexpr Field wholeSeconds{9, 10};
inline constexpr Field secondDecimals{11, 15};   // the point and four decimals
}  // namespace angle_columns

// A text whose digits are all zero is no side of the meridian or the equator: its minus, if any,
// becomes a blank (an angle, a limit or a snapped corner alike).
template <int W>
void dropSignOfZero(FixedText<W>& text) {
    if (text.column(angle_columns::SIGN) != '-') return;
    if (text.view().find_first_not_of("0:. ", 1) == std::string_view::npos) text.column(angle_columns::SIGN) = ' ';
}

// The text of a limit read as an angle: the limit followed by ".0000"; and the limit of an angle
// (whole seconds; a limit cut to zero has no minus).
AngleText angleFromLimit(const LimitText& limit);
LimitText limitFromAngle(const AngleText& angle);

// Radians of an angle text. A misplaced minus is first moved into the caller's text (a "-" in
// column 2 makes columns 1-2 "-0", then a "-" in column 3 makes columns 1-3 "-00"). Degrees and
// minutes are integers (blanks count as nothing), the seconds a typed number; a negative result
// when column 1 is "-". Nothing when degrees, minutes or seconds cannot be read.
std::optional<double> readAngleText(AngleText& text);

// The angle text of an angle in radians. The seconds never read "60.0000": a value that rounds up
// to a full minute is written "59.9999". A value that rounds to zero is written without a minus.
AngleText formatAngleText(double radians);

// Turns what a user typed (whole degrees; degrees and minutes; degrees and decimal minutes;
// degrees, minutes and seconds; an optional "-", N, E, S or W before the degrees) into an angle
// text in place. True when it is valid; an invalid input leaves " 000:00:00.0000". A text whose
// result is no readable angle text (a point in the degrees, colons off columns 5 and 8) is invalid.
bool normaliseCoordinateText(AngleText& text);
// A coordinate as typed into a dialog with its decimal commas, as German users type them, turned
// into points ("48:07:30,5"): in a coordinate a comma can mean nothing else.
std::string typedCoordinateText(std::string_view typed);
// normaliseCoordinateText of a typed coordinate, its decimal commas read as points.
bool normaliseTypedCoordinate(AngleText& text);

// A coordinate typed into a dialog as its angle text (normaliseCoordinateText); nothing when it is
// not valid or longer than an angle text, which would cut it.
std::optional<AngleText> readTypedCoordinate(std::string_view typed);

// A typed number: read F8.2 when the text holds a point anywhere, otherwise I7 (at most the first
// 8 or 7 columns are looked at). Nothing when it cannot be read.
std::optional<float> parseRealField(std::string_view text);
// The same for a number typed into a dialog: its blanks dropped and right-aligned into F8.2 or I7,
// so that it reads as typed wherever it stands in the field; longer than that field, unreadable. A
// decimal comma is read as the point where typedDecimalPoint takes it.
std::optional<float> readTypedReal(std::string_view typed);

}  // namespace quenda
