// The few ways the renderer reads lines, limits and catalogue records.

#include <algorithm>

#include "app/program.h"
#include "map/renderer.h"

namespace quenda {

namespace {
// Stands in for a line the buffer does not hold, so callers can cut columns from it as from a real
// one.
constexpr std::string_view BLANK_LINE_TEXT =
    "                                                                                          "
    "                                                                          ";
static_assert(BLANK_LINE_TEXT.size() == LINE_WIDTH);
}  // namespace

// The edges are truncated first and the centre is taken from them: m.x = 1.5 with halfSide 3 gives
// left -1, right 4 and cx 1.
MarkBox markAround(MapPoint m, int halfSide) {
    MarkBox b;
    b.left = wholePixel(m.x - halfSide);
    b.right = wholePixel(m.x + halfSide);
    b.top = wholePixel(m.y - halfSide);
    b.bottom = wholePixel(m.y + halfSide);
    // Added as long long, because two edges held at the end of the int range would overflow an int
    // sum.
    b.cx = static_cast<int>((static_cast<long long>(b.left) + b.right) / 2);
    b.cy = static_cast<int>((static_cast<long long>(b.top) + b.bottom) / 2);
    return b;
}

std::string_view lineText(const Program& p, int n) { return p.lines.line(n).view(); }

std::string_view lineOrBlank(const Program& p, int n) {
    return p.lines.holds(n) ? lineText(p, n) : BLANK_LINE_TEXT;
}

// Columns count from 1 and both ends belong to the field, so 6 to 7 is two characters from offset
// 5. first must be at least 1, since first - 1 becomes unsigned. The result is a view into the
// line or the blank constant, not a copy.
std::string_view columns(std::string_view line, int first, int last) {
    // Lines are always LINE_WIDTH columns; a field past the end reads as blanks.
    const std::size_t from = static_cast<std::size_t>(first - 1);
    const std::size_t width = static_cast<std::size_t>(last - first + 1);
    if (from + width <= line.size()) return line.substr(from, width);
    return BLANK_LINE_TEXT.substr(0, std::min(width, BLANK_LINE_TEXT.size()));
}

bool startsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

bool columnsHold(std::string_view line, int first, std::string_view text) {
    const std::size_t from = static_cast<std::size_t>(first - 1);
    // The length test must come first: substr throws when its start lies past the end of the line.
    return from + text.size() <= line.size() && line.substr(from, text.size()) == text;
}

std::optional<double> readAngleAt(std::string_view line, int firstColumn) {
    return readAngleOfText(AngleText(columns(line, firstColumn, firstColumn + ANGLE_TEXT_WIDTH - 1)));
}

std::optional<double> readAngleOfText(const AngleText& text) {
    AngleText copy = text;   // a misplaced minus is moved in the copy only
    return readAngleText(copy);
}

std::optional<double> readLimitAngle(std::string_view limitText) { return readAngleOfText(angleFromLimit(LimitText(limitText))); }

double countedAngle(UnreadableInRedraw& unreadable, std::optional<double> value) {
    if (value) return *value;
    unreadable.countValue();
    return 0.0;
}

double angleAt(UnreadableInRedraw& unreadable, std::string_view line, int firstColumn) {
    return countedAngle(unreadable, readAngleAt(line, firstColumn));
}

double angleOfText(UnreadableInRedraw& unreadable, const AngleText& text) {
    return countedAngle(unreadable, readAngleOfText(text));
}

double limitAngle(UnreadableInRedraw& unreadable, std::string_view limitText) {
    return countedAngle(unreadable, readLimitAngle(limitText));
}

std::optional<float> realAt(std::string_view line, int first, int last) {
    return parseRealField(columns(line, first, last));
}

}  // namespace quenda
