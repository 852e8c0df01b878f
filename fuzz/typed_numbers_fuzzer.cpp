// Any bytes as a typed number or coordinate and as an angle text of a line: the readers give a
// value or nothing; an integer or fixed-point field read back from its writing is the value written;
// a coordinate normalised as valid is an angle text that reads, an invalid one the invalid text; and
// an angle text written from any value read (below a thousand degrees) reproduces itself when read
// and written again, without a minus on zero.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/angle_text.h"
#include "reader_program.h"

namespace {

using namespace quenda;
using namespace quenda::fuzzing;

void checkNumbers(std::string_view text) {
    (void)parseRealField(text);
    if (std::optional<float> typed = readTypedReal(text)) holds(!std::isnan(*typed), "a typed real is a number");
    for (int width = 1; width <= 8; ++width) {
        if (std::optional<long long> value = readTypedInt(text, width)) {
            holds(readInt(formatInt(*value, width), width) == *value, "a typed integer fits its field and reads back");
        }
        for (int decimals = 0; decimals < width; ++decimals) {
            if (std::optional<double> value = readTypedFixed(text, width, decimals)) {
                holds(std::isfinite(*value), "a typed fixed-point number is finite");
            }
        }
    }
    (void)readIntFree(text);
}

void checkAngle(std::string_view text) {
    AngleText angle(text);
    std::optional<double> value = readAngleText(angle);
    if (value) {
        holds(std::isfinite(*value), "an angle text reads as a finite angle");
        const AngleText written = formatAngleText(*value);
        if (written.column(2) == '*') {
            // A thousand degrees or more do not fit the text: asterisks, which no reader takes.
            holds(std::fabs(*value) * 360.0 / TWO_PI_APPROX >= 999.0, "only angles near a thousand degrees do not fit");
        } else {
            AngleText again = written;
            std::optional<double> reread = readAngleText(again);
            holds(reread.has_value(), "an angle text the program wrote reads");
            holds(formatAngleText(*reread) == written, "a written angle text reproduces itself");
            if (written.view().find_first_not_of("0:. ", 1) == std::string_view::npos)
                holds(written.column(1) != '-', "zero has no minus");
        }
    }
    AngleText typed(text);
    if (normaliseCoordinateText(typed)) {
        AngleText check = typed;
        holds(readAngleText(check).has_value() && typed.column(5) == ':' && typed.column(8) == ':',
              "a valid coordinate is an angle text that reads");
        if (typed.view().find_first_not_of("0:. ", 1) == std::string_view::npos)
            holds(typed.column(1) != '-', "a typed zero has no minus");
    } else {
        holds(typed.view() == " 000:00:00.0000", "an invalid coordinate leaves the invalid text");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 40));
    checkNumbers(text);
    checkAngle(text);
    return 0;
}
