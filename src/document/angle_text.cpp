#include "document/angle_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quenda {

namespace {

constexpr std::string_view INVALID_COORDINATE = " 000:00:00.0000";
constexpr std::string_view LIMIT_SECONDS_DECIMALS = ".0000";
constexpr int SECONDS_DECIMALS = 4;
constexpr int FIRST_COLON = 5;    // the columns of the colons in an angle text
constexpr int SECOND_COLON = 8;

// The degrees columns 2-4 hold at most 999; more would take the sign column and read back as
// another angle.
constexpr long long DEGREES_LIMIT = 1000;
constexpr std::string_view NO_FIT = "****:**:*******";

// Conversion noise smaller than this many minutes (a few hundred-millionths of a second) is not
// taken for an angle just below a whole minute.
constexpr double WHOLE_MINUTE_NOISE = 1e-9;

void zeroIfBlank(AngleText& text, int column) {
    if (text.column(column) == ' ') text.column(column) = '0';
}

}  // namespace

AngleText angleFromLimit(const LimitText& limit) {
    std::string text(limit.view());
    text += LIMIT_SECONDS_DECIMALS;
    return AngleText(text);
}

LimitText limitFromAngle(const AngleText& angle) {
    LimitText limit(angle.view());
    dropSignOfZero(limit);
    return limit;
}

std::optional<double> readAngleText(AngleText& text) {
    if (text.column(2) == '-') {
        text.column(1) = '-';
        text.column(2) = '0';
    }
    if (text.column(3) == '-') {
        text.put({1, 3}, "-00");
    }
    std::optional<long long> degrees = readIntField(text, angle_columns::degrees);
    std::optional<long long> minutes = readIntField(text, angle_columns::minutes);
    std::optional<float> seconds = parseRealField(text.columns(angle_columns::seconds));
    if (!degrees || !minutes || !seconds) return std::nullopt;
    double value = (static_cast<double>(*degrees) + static_cast<double>(*minutes) / 60.0 +
                    static_cast<double>(*seconds) / 3600.0) *
                   TWO_PI_APPROX / 360.0;
    return text.column(angle_columns::SIGN) == '-' ? -value : value;
}

AngleText formatAngleText(double radians) {
    double d = radians * 360.0 / TWO_PI_APPROX;
    bool negative = d < 0.0;
    d = std::fabs(d);
    if (!std::isfinite(d) || d >= static_cast<double>(DEGREES_LIMIT)) return AngleText(NO_FIT);

    long long degrees = 0;
    long long minutes = 0;
    double seconds = 0.0;
    double totalMinutes = d * 60.0;
    double wholeMinutes = std::round(totalMinutes);
    if (std::fabs(wholeMinutes - totalMinutes) < WHOLE_MINUTE_NOISE) {
        // A whole minute that the conversion to radians and back left a hair off: splitting it by
        // truncation would give the minute before it and sixty seconds.
        long long all = static_cast<long long>(wholeMinutes);
        degrees = all / 60;
        minutes = all % 60;
    } else {
        degrees = static_cast<long long>(d);
        double m = (d - static_cast<double>(degrees)) * 60.0;
        minutes = static_cast<long long>(m);
        seconds = (m - static_cast<double>(minutes)) * 60.0;
    }
    // Just below a thousand degrees, a whole minute can carry up to it.
    if (degrees >= DEGREES_LIMIT) return AngleText(NO_FIT);

    std::string text = formatInt(degrees, angle_columns::degrees.last) + ":" +
                       formatInt(minutes, angle_columns::minutes.width()) + ":" +
                       formatFixed(seconds, angle_columns::seconds.width(), SECONDS_DECIMALS);
    AngleText angle(text);
    for (int column : {2, 3, 6, 9, 10}) zeroIfBlank(angle, column);
    if (negative) angle.column(angle_columns::SIGN) = '-';
    // Seconds rounded up to a full minute stay in their minute.
    if (angle.columns(angle_columns::seconds) == "60.0000") angle.put(angle_columns::seconds, "59.9999");
    // A shift there and back leaves a hair's breadth west of zero: still zero.
    dropSignOfZero(angle);
    return angle;
}

namespace {

int countOf(std::string_view text, char c) { return static_cast<int>(std::count(text.begin(), text.end(), c)); }

// 1-based column of the n-th occurrence of c, 0 when there is none.
int columnOf(std::string_view text, char c, int n = 1) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == c && --n == 0) return static_cast<int>(i) + 1;
    }
    return 0;
}

bool invalid(AngleText& text) {
    text.assign(INVALID_COORDINATE);
    return false;
}

// The sign and hemisphere rules: three columns first, then two, then one.
void normaliseSign(AngleText& text) {
    std::string_view three = text.view().substr(0, 3);
    if (three == "   " || three == "  E" || three == "  N") {
        text.put({1, 3}, " 00");
    } else if (three == "  -" || three == "  W" || three == "  S") {
        text.put({1, 3}, "-00");
    }
    std::string_view two = text.view().substr(0, 2);
    if (two == "  " || two == " E" || two == " N") {
        text.put({1, 2}, " 0");
    } else if (two == " -" || two == " W" || two == " S") {
        text.put({1, 2}, "-0");
    }
    char& first = text.column(1);
    if (first == 'E' || first == 'N') {
        first = ' ';
    } else if (first == 'W' || first == 'S') {
        first = '-';
    }
}

constexpr double SECONDS_PER_DEGREE = 3600.0;
// The seconds are written with four decimals and read back in single precision: angles closer than
// this many seconds are the same angle.
constexpr double SAME_ANGLE_SECONDS = 0.0001;

// One part of a typed coordinate between its colons: digits with at most one point (where the part
// may have one), blanks around it but none inside. An empty part is 0.
std::optional<double> typedPart(std::string_view part, bool pointAllowed) {
    const std::size_t first = part.find_first_not_of(' ');
    if (first == std::string_view::npos) return 0.0;
    part = part.substr(first, part.find_last_not_of(' ') - first + 1);
    double value = 0.0;
    double scale = 0.0;   // above 0 after the point: the worth of the next digit
    bool digit = false;
    for (char c : part) {
        if (c >= '0' && c <= '9') {
            const double d = static_cast<double>(c - '0');
            if (scale > 0.0) {
                value += d * scale;
                scale /= 10.0;
            } else {
                value = value * 10.0 + d;
            }
            digit = true;
        } else if (c == '.' && pointAllowed && scale == 0.0) {
            scale = 0.1;
        } else {
            return std::nullopt;
        }
    }
    if (!digit) return std::nullopt;
    return value;
}

// The angle a typed coordinate means, in degrees, read strictly: an optional "-", "+", N, E, S or
// W, then degrees, minutes (decimal when no seconds follow) and seconds, with blanks between the
// parts but never inside a number, and a digit somewhere unless the text is blank. Nothing when the
// text has no such reading.
std::optional<double> typedDegrees(std::string_view typed) {
    std::size_t at = typed.find_first_not_of(' ');
    // A blank text is 0 degrees, as blank columns read; anything else without a digit is no angle.
    if (at == std::string_view::npos) return 0.0;
    if (typed.find_first_of("0123456789") == std::string_view::npos) return std::nullopt;
    bool negative = false;
    if (std::string_view("-+NESW").find(typed[at]) != std::string_view::npos) {
        negative = typed[at] == '-' || typed[at] == 'S' || typed[at] == 'W';
        ++at;
    }
    std::string_view rest = typed.substr(at);
    const int colons = countOf(rest, ':');
    if (colons > 2) return std::nullopt;
    double parts[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k <= colons; ++k) {
        const std::size_t end = std::min(rest.find(':'), rest.size());
        // A point in the minutes only when they are the last part; in the seconds always.
        std::optional<double> part = typedPart(rest.substr(0, end), k > 0 && k == colons);
        if (!part) return std::nullopt;
        parts[k] = *part;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    const double degrees = parts[0] + parts[1] / 60.0 + parts[2] / SECONDS_PER_DEGREE;
    return negative ? -degrees : degrees;
}

// The column rules that turn a typed coordinate into an angle text; true when the result is one.
bool placeCoordinateColumns(AngleText& text) {
    int colons = countOf(text.view(), ':');
    if (colons > 2) return invalid(text);

    if (colons == 0) {
        text.assign(trimRight(text.view()) + ":00:00.0000");
    } else if (colons == 1) {
        int p = columnOf(text.view(), ':');
        std::string_view afterColon = text.view().substr(static_cast<std::size_t>(p));
        int points = countOf(afterColon, '.');
        if (points > 1) return invalid(text);
        if (points == 0) {
            text.assign(trimRight(text.view()) + ":00.0000");
        } else {
            // Decimal minutes.
            std::optional<double> value = readFixed(afterColon, 9, 5);
            if (!value) return invalid(text);
            double whole = std::trunc(*value);
            double seconds = (*value - whole) * 60.0;
            if (!(whole >= 0.0 && whole <= 59.0 && seconds >= 0.0 && seconds < 60.0)) return invalid(text);
            std::string minutesText = formatInt(static_cast<long long>(whole), angle_columns::minutes.width());
            if (minutesText[0] == ' ') minutesText[0] = '0';
            std::string secondsText = formatFixed(seconds, angle_columns::seconds.width(), SECONDS_DECIMALS);
            if (secondsText[0] == ' ') secondsText[0] = '0';
            text.assign(std::string(text.view().substr(0, static_cast<std::size_t>(p))) + minutesText + ":" +
                        secondsText);
        }
    }

    if (countOf(text.view(), ':') != 2) return invalid(text);
    const AngleText unshifted = text;
    const int firstColon = columnOf(unshifted.view(), ':');
    const int secondColon = columnOf(unshifted.view(), ':', 2);
    if (firstColon > FIRST_COLON) return invalid(text);
    if (firstColon < FIRST_COLON) {
        // The degrees right-aligned in columns 1-4.
        int shift = FIRST_COLON - firstColon;
        text.assign(std::string(static_cast<std::size_t>(shift), ' ') + unshifted.str());
    }

    normaliseSign(text);

    if (secondColon > SECOND_COLON) return invalid(text);
    if (secondColon < SECOND_COLON) {
        // Minutes of one or two characters: the two columns before the second colon become them.
        for (int k = 0; k < 10; ++k) {
            int from = secondColon - 2 + k;
            text.column(6 + k) = from >= 1 && from <= ANGLE_TEXT_WIDTH ? unshifted.column(from) : ' ';
        }
        char& minuteDigit = text.column(6);
        if (minuteDigit == ' ' || minuteDigit == ':') minuteDigit = '0';
    }

    std::string_view secondsColumns = text.columns(angle_columns::seconds);
    int points = countOf(secondsColumns, '.');
    if (points > 1) return invalid(text);
    if (points == 0) {
        std::optional<long long> whole = readInt(secondsColumns, angle_columns::wholeSeconds.width());
        if (!whole) return invalid(text);
        text.put(angle_columns::wholeSeconds, formatInt(*whole, angle_columns::wholeSeconds.width()));
        text.put(angle_columns::secondDecimals, LIMIT_SECONDS_DECIMALS);
    } else {
        std::optional<double> seconds = readFixed(secondsColumns, angle_columns::seconds.width(), SECONDS_DECIMALS);
        if (!seconds) return invalid(text);
        text.put(angle_columns::seconds, formatFixed(*seconds, angle_columns::seconds.width(), SECONDS_DECIMALS));
    }
    zeroIfBlank(text, 9);

    // A result that is no angle text is no coordinate: a point in the degrees, asterisks for seconds
    // that do not fit, or minutes moved off their columns (a second colon in column 8 of a text
    // whose degrees had to be shifted).
    AngleText check = text;
    if (text.column(FIRST_COLON) != ':' || text.column(SECOND_COLON) != ':' || !readAngleText(check)) {
        return invalid(text);
    }
    // A typed "-0" is zero, which has no side.
    dropSignOfZero(text);
    return true;
}

}  // namespace

bool normaliseCoordinateText(AngleText& text) {
    // What was typed must mean the angle its normalised form is read as: a number with a blank
    // inside, or digits that the columns would move or drop ("48 6" read as 86 degrees), is refused.
    const std::optional<double> meant = typedDegrees(text.view());
    if (!meant) return invalid(text);
    if (!placeCoordinateColumns(text)) return false;
    AngleText check = text;
    const std::optional<double> read = readAngleText(check);
    const double readDegrees = read ? *read * 360.0 / TWO_PI_APPROX : 0.0;
    if (!read || std::fabs(readDegrees - *meant) * SECONDS_PER_DEGREE > SAME_ANGLE_SECONDS) return invalid(text);
    return true;
}

std::optional<AngleText> readTypedCoordinate(std::string_view typed) {
    const std::string text = trimRight(typed);
    if (static_cast<int>(text.size()) > ANGLE_TEXT_WIDTH) return std::nullopt;
    AngleText angle(typedCoordinateText(text));
    if (!normaliseCoordinateText(angle)) return std::nullopt;
    return angle;
}

std::string typedCoordinateText(std::string_view typed) {
    std::string text(typed);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

bool normaliseTypedCoordinate(AngleText& text) {
    text.assign(typedCoordinateText(text.view()));
    return normaliseCoordinateText(text);
}

namespace {

constexpr int REAL_POINT_WIDTH = 8;      // F8.2 for a text with a point
constexpr int REAL_POINT_DECIMALS = 2;
constexpr int REAL_WHOLE_WIDTH = 7;      // I7 for one without

}  // namespace

std::optional<float> parseRealField(std::string_view text) {
    if (text.find('.') != std::string_view::npos) {
        std::optional<double> value = readFixed(text, REAL_POINT_WIDTH, REAL_POINT_DECIMALS);
        if (!value) return std::nullopt;
        return static_cast<float>(*value);
    }
    std::optional<long long> value = readInt(text, REAL_WHOLE_WIDTH);
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<float> readTypedReal(std::string_view typed) {
    const std::string number = typedDecimalPoint(typed);
    const bool point = number.find('.') != std::string::npos;
    std::optional<std::string> aligned = alignTypedNumber(number, point ? REAL_POINT_WIDTH : REAL_WHOLE_WIDTH);
    if (!aligned) return std::nullopt;
    return parseRealField(*aligned);
}

}  // namespace quenda
