#include "map/line_fields.h"

#include <limits>
#include <optional>

namespace quenda {

namespace {

// A word as a decimal integer: an optional sign and digits; an empty word reads 0 (blanks count
// as nothing). Nothing for any other character or a value beyond 32 bits.
std::optional<int> wordInteger(std::string_view word) {
    std::size_t i = 0;
    bool negative = false;
    if (i < word.size() && (word[i] == '-' || word[i] == '+')) {
        negative = word[i] == '-';
        ++i;
    }
    long long v = 0;
    for (; i < word.size(); ++i) {
        const char c = word[i];
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (negative) v = -v;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(v);
}

// The word that starts at `start` (0-based) and runs up to the next blank or the slice's end;
// `next` is set just past that blank.
std::string_view wordAt(std::string_view slice, std::size_t start, std::size_t& next) {
    if (start >= slice.size()) {
        next = slice.size();
        return {};
    }
    std::size_t end = slice.find(' ', start);
    if (end == std::string_view::npos) end = slice.size();
    next = end + 1;
    return slice.substr(start, end - start);
}

void coordinateWord(std::string_view word, AngleText& out) {
    out.assign(word);
    normaliseCoordinateText(out);  // an invalid word keeps the text the normalising leaves
}

}  // namespace

void splitCoordinateFields(std::string_view slice, AngleText& longitude, AngleText& latitude,
                           int& count) {
    std::size_t next = 0;
    coordinateWord(wordAt(slice, 0, next), latitude);
    coordinateWord(wordAt(slice, next, next), longitude);
    const std::string_view third = wordAt(slice, next, next);
    if (third == ")") {
        count = 0;
        return;
    }
    if (std::optional<int> v = wordInteger(third)) count = *v;
}

std::array<int, 5> readFiveIntegers(std::string_view slice) {
    std::array<int, 5> out{};
    std::size_t start = !slice.empty() && slice[0] == ' ' ? 1 : 0;
    for (int k = 0; k < 5; ++k) {
        std::size_t next = 0;
        const std::optional<int> v = wordInteger(wordAt(slice, start, next));
        if (!v) return out;
        out[k] = *v;
        // Words may be separated by two blanks.
        start = next < slice.size() && slice[next] == ' ' ? next + 1 : next;
    }
    return out;
}

std::array<int, 3> readThreeIntegers(std::string_view slice) {
    const std::array<int, 5> five = readFiveIntegers(slice);
    return {five[0], five[1], five[2]};
}

}  // namespace quenda
