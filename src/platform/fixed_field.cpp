#include "platform/fixed_field.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quenda {

namespace {

std::string asterisks(int width) { return std::string(static_cast<std::size_t>(std::max(width, 0)), '*'); }

std::string rightAligned(std::string_view body, int width) {
    std::string out(static_cast<std::size_t>(width) - body.size(), ' ');
    out.append(body);
    return out;
}

// Adds one unit in the last digit of a plain decimal text ("12.49" -> "12.50", "9.99" -> "10.00").
void incrementLastDigit(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '.') continue;
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// |value| with exactly `decimals` decimals, rounded to nearest with halves away from zero.
// std::to_chars rounds the exact binary value correctly; only an exact half is decided here, as
// the digits it gives for such a value depend on its rule for ties.
std::string roundedMagnitude(double magnitude, int decimals) {
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return {};
    std::string digits(buffer, result.ptr);

    static constexpr double POWERS_OF_TEN[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    double scaled = magnitude * (decimals < 11 ? POWERS_OF_TEN[decimals] : std::pow(10.0, decimals));
    double fraction = scaled - std::floor(scaled);
    if (std::fabs(fraction - 0.5) < 1e-6 && scaled < 1e15) {
        // Possibly an exact half: look at the exact expansion (a binary fraction that ends in a
        // half at this decimal has at most decimals + 1 binary places, so 60 more digits suffice).
        char exact[460];
        auto r = std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::fixed, decimals + 60);
        if (r.ec == std::errc()) {
            std::string_view all(exact, static_cast<std::size_t>(r.ptr - exact));
            std::size_t point = all.find('.');
            std::string_view tail = all.substr(point + 1 + static_cast<std::size_t>(decimals));
            bool exactHalf = !tail.empty() && tail[0] == '5' &&
                             tail.find_first_not_of('0', 1) == std::string_view::npos;
            if (exactHalf) {
                std::string truncated(all.substr(0, decimals == 0 ? point : point + 1 + decimals));
                incrementLastDigit(truncated);
                digits = truncated;
            }
        }
    }
    return digits;
}

}  // namespace

std::string formatInt(long long value, int width) {
    if (width <= 0) return {};
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view body(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (body.size() > static_cast<std::size_t>(width)) return asterisks(width);
    return rightAligned(body, width);
}

// As the Fortran F edit descriptor: a field with no decimals still ends in its point ("   12.").
std::string formatFixed(double value, int width, int decimals) {
    if (width <= 0) return {};
    if (!std::isfinite(value) || decimals < 0 || std::fabs(value) >= 1e300) return asterisks(width);
    std::string digits = roundedMagnitude(std::fabs(value), decimals);
    if (digits.empty()) return asterisks(width);
    if (decimals == 0) digits += '.';
    // A value that rounds to zero is written without a sign.
    bool negative = std::signbit(value) && digits.find_first_not_of("0.") != std::string::npos;
    std::string body = negative ? "-" + digits : digits;
    if (body.size() > static_cast<std::size_t>(width)) {
        // Without room, the zero before the point is left out (".25" in F3.2).
        std::size_t zero = negative ? 1 : 0;
        if (body.size() - 1 <= static_cast<std::size_t>(width) && body.compare(zero, 2, "0.") == 0 &&
            decimals > 0) {
            body.erase(zero, 1);
        } else {
            return asterisks(width);
        }
    }
    return rightAligned(body, width);
}

bool fitsInt(long long value, int width) { return formatInt(value, width).find('*') == std::string::npos; }

bool fitsFixed(double value, int width, int decimals) {
    return formatFixed(value, width, decimals).find('*') == std::string::npos;
}

std::string formatText(std::string_view text, int width) { return padRight(text, width); }

std::string blanks(int count) { return std::string(static_cast<std::size_t>(std::max(count, 0)), ' '); }

namespace {

// The characters of a numeric field without its blanks: an optional sign, digits and (for a
// fixed-point field) one point. Any other character makes it unreadable. The scan keeps counts
// and the leading significant digits as a number, so that reading a field allocates nothing.
struct NumberText {
    bool negative = false;
    int digitCount = 0;               // all digits, before and after the point
    int digitsAfterPoint = -1;        // -1 when there is no point
    unsigned long long mantissa = 0;  // the digits as a number, while `significant` <= 19
    int significant = 0;              // digits after the leading zeros
};

// Digits and blanks from `c` on, up to any other character; returns where they end. The counts
// are kept in locals, so that the loop does not store them at every character it reads.
const char* scanDigits(const char* c, const char* end, NumberText& number) {
    int digitCount = number.digitCount;
    int significant = number.significant;
    unsigned long long mantissa = number.mantissa;
    for (; c != end; ++c) {
        const unsigned digit = static_cast<unsigned char>(*c) - static_cast<unsigned>('0');
        if (digit <= 9) {
            ++digitCount;
            if ((significant > 0 || digit != 0) && ++significant <= 19) mantissa = mantissa * 10 + digit;
        } else if (*c != ' ') {
            break;
        }
    }
    number.digitCount = digitCount;
    number.significant = significant;
    number.mantissa = mantissa;
    return c;
}

// Blanks, a sign before anything else, digits and blanks, then (when allowed) one point followed
// by digits and blanks; anything left over makes the field unreadable.
std::optional<NumberText> scanNumber(std::string_view field, bool pointAllowed) {
    NumberText number;
    const char* c = field.data();
    const char* const end = c + field.size();
    while (c != end && *c == ' ') ++c;
    if (c != end && (*c == '+' || *c == '-')) {
        number.negative = *c == '-';
        ++c;
    }
    c = scanDigits(c, end, number);
    if (c != end && *c == '.' && pointAllowed) {
        const int before = number.digitCount;
        c = scanDigits(c + 1, end, number);
        number.digitsAfterPoint = number.digitCount - before;
    }
    if (c != end) return std::nullopt;
    return number;
}

std::optional<long long> integerOf(const NumberText& number) {
    if (number.significant > 18) return std::nullopt;
    long long value = static_cast<long long>(number.mantissa);
    return number.negative ? -value : value;
}

// The significant digits of a field already scanned, then "e" and the decimal exponent, for a
// correctly rounded conversion; written into `out` (`out` must hold significant + 14 characters).
std::size_t spellSignificant(std::string_view field, int exponent, char* out) {
    std::size_t n = 0;
    for (char c : field) {
        if (c < '0' || c > '9' || (n == 0 && c == '0')) continue;
        out[n++] = c;
    }
    if (n == 0) out[n++] = '0';
    out[n++] = 'e';
    auto result = std::to_chars(out + n, out + n + 12, exponent);
    return static_cast<std::size_t>(result.ptr - out);
}

}  // namespace

std::optional<long long> readInt(std::string_view text, int width) {
    std::string_view field = text.substr(0, static_cast<std::size_t>(std::max(width, 0)));
    std::optional<NumberText> number = scanNumber(field, false);
    if (!number) return std::nullopt;
    return integerOf(*number);
}

std::optional<double> readFixed(std::string_view text, int width, int decimals) {
    std::string_view field = text.substr(0, static_cast<std::size_t>(std::max(width, 0)));
    std::optional<NumberText> number = scanNumber(field, true);
    if (!number) return std::nullopt;
    if (number->digitCount == 0) return number->negative ? -0.0 : 0.0;
    int scale = number->digitsAfterPoint >= 0 ? number->digitsAfterPoint : decimals;
    // Up to 15 digits and 10^22 are exact doubles, and one division rounds correctly.
    static constexpr double POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (number->significant <= 15 && scale >= 0 && scale <= 22) {
        double value = static_cast<double>(number->mantissa) / POWERS_OF_TEN[scale];
        return number->negative ? -value : value;
    }
    // Otherwise digits and a decimal exponent, converted with correct rounding; a field of
    // ordinary width is spelled on the stack.
    constexpr std::size_t ON_STACK = 96;
    const std::size_t needed = static_cast<std::size_t>(number->significant) + 16;
    char stackBuffer[ON_STACK];
    std::string heapBuffer;
    char* spelled = stackBuffer;
    if (needed > ON_STACK) {
        heapBuffer.resize(needed);
        spelled = heapBuffer.data();
    }
    const std::size_t length = spellSignificant(field, -scale, spelled);
    double value = 0.0;
    auto result = std::from_chars(spelled, spelled + length, value);
    if (result.ec != std::errc() && result.ec != std::errc::result_out_of_range) return std::nullopt;
    if (!std::isfinite(value)) return std::nullopt;
    return number->negative ? -value : value;
}

namespace {

// True when a typed number's only comma could group thousands: one to three digits, the first not
// 0, before it and exactly three after it ("1,234", "-12,500"), as English users write 1234.
bool mayGroupThousands(std::string_view number, std::size_t comma) {
    auto digitsIn = [](std::string_view part) {
        std::string digits;
        for (char c : part) {
            if (c >= '0' && c <= '9') digits += c;
        }
        return digits;
    };
    const std::string before = digitsIn(number.substr(0, comma));
    const std::string after = digitsIn(number.substr(comma + 1));
    return !before.empty() && before.size() <= 3 && before[0] != '0' && after.size() == 3;
}

}  // namespace

std::string typedDecimalPoint(std::string_view number) {
    std::string text(number);
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos ||
        text.find('.') != std::string::npos || mayGroupThousands(text, comma)) {
        return text;
    }
    text[comma] = '.';
    return text;
}

std::optional<std::string> alignTypedNumber(std::string_view typed, int width) {
    const std::size_t first = typed.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::string(static_cast<std::size_t>(std::max(width, 0)), ' ');
    const std::size_t last = typed.find_last_not_of(' ');
    const std::string number = typedDecimalPoint(typed.substr(first, last - first + 1));
    if (width < 0 || number.size() > static_cast<std::size_t>(width)) return std::nullopt;
    return std::string(static_cast<std::size_t>(width) - number.size(), ' ') + number;
}

std::optional<long long> readTypedInt(std::string_view typed, int width) {
    const std::optional<std::string> aligned = alignTypedNumber(typed, width);
    if (!aligned) return std::nullopt;
    return readInt(*aligned, width);
}

std::optional<double> readTypedFixed(std::string_view typed, int width, int decimals) {
    const std::optional<std::string> aligned = alignTypedNumber(typed, width);
    if (!aligned) return std::nullopt;
    return readFixed(*aligned, width, decimals);
}

std::optional<long long> readIntFree(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t last = text.find_last_not_of(' ');
    std::string_view core = text.substr(first, last - first + 1);
    if (core.find(' ') != std::string_view::npos) return std::nullopt;
    std::optional<NumberText> number = scanNumber(core, false);
    if (!number || number->digitCount == 0) return std::nullopt;
    return integerOf(*number);
}

std::string fieldText(std::string_view text, Field field) {
    std::string out(static_cast<std::size_t>(std::max(field.width(), 0)), ' ');
    std::size_t start = static_cast<std::size_t>(field.first - 1);
    if (start < text.size()) {
        std::size_t n = std::min(out.size(), text.size() - start);
        text.copy(out.data(), n, start);
    }
    return out;
}

void putField(std::string& text, Field field, std::string_view value) {
    std::size_t last = static_cast<std::size_t>(field.last);
    if (text.size() < last) text.resize(last, ' ');
    std::size_t width = static_cast<std::size_t>(field.width());
    std::size_t n = std::min(value.size(), width);
    char* at = text.data() + field.first - 1;
    std::copy_n(value.data(), n, at);
    std::fill(at + n, at + width, ' ');
}

std::string trimRight(std::string_view text) {
    std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string padRight(std::string_view text, int width) {
    std::size_t w = static_cast<std::size_t>(std::max(width, 0));
    std::string out(text.substr(0, w));
    out.resize(w, ' ');
    return out;
}

}  // namespace quenda
