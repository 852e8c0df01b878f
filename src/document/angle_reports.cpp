/*
 * Wraps the angle readers so that unreadable text is reported to the user, giving 0.0 or nothing.
 */
#include "document/angle_reports.h"

#include "help/message_dialogs.h"

namespace quenda {

double parseAngleText(Program& p, AngleText& text) {
    std::optional<double> value = readAngleText(text);
    if (!value) {
        reportUnreadableNumber(p);
        return 0.0;
    }
    return *value;
}

double parseAngleText(Program& p, std::string_view text) {
    // readAngleText may rewrite the sign columns, so it gets a copy.
    AngleText copy(text);
    return parseAngleText(p, copy);
}

std::optional<AngleText> readTypedCoordinate(const Program& p, std::string_view typed) {
    // One argument selects the reader that does not report.
    std::optional<AngleText> angle = readTypedCoordinate(typed);
    if (!angle) reportUnreadableCoordinate(p, typed);
    return angle;
}

}  // namespace quenda
