#include "document/macro_defaults.h"

#include <optional>
#include <string>

#include "app/program.h"
#include "document/angle_text.h"
#include "document/line_edits.h"
#include "document/rail_line_buffer.h"
#include "help/message_dialogs.h"

namespace quenda {

namespace {

inline constexpr int DIALOG_DEFINE_DEFAULTS = 123;
inline constexpr int DIALOG_HEIGHT_NOT_3D = 306;
inline constexpr int DIALOG_3D_SIDE_HEIGHTS = 303;

inline constexpr int CONTROL_HEIGHT = 1002;
inline constexpr int CONTROL_SCALE = 1013;
// %6 to %12, in this order.
inline constexpr int CONTROL_PARAMETERS[defaults_columns::PARAMETER_COUNT] = {
    1014, 1015, 1016, 1017, 1018, 1019, 1020};
inline constexpr int CONTROL_DEFAULT_TRAIN = 1003;
inline constexpr int BUTTON_DEFAULTS_CANCEL = 1004;   // the close box takes the values like OK

inline constexpr int FIELD_TEXT_WIDTH = 12;    // every edit field of the dialog
inline constexpr int INTEGER_SHOWN_WIDTH = defaults_columns::parameters[0].width();  // I6, as in the line
inline constexpr int SCALE_READ_DECIMALS = 3;  // F12.3 over the 12 columns
inline constexpr int DEFAULTS_LINES = 2;       // default= and deftrain

// The values of the dialog, as numbers.
struct DefaultsEntry {
    MacroDefaults defaults;
    long long defaultTrain = 0;
};

// The fields of %6 to %12, in this order.
constexpr int MacroDefaults::*PARAMETER_FIELDS[defaults_columns::PARAMETER_COUNT] = {
    &MacroDefaults::pylons,     &MacroDefaults::northHeight, &MacroDefaults::southHeight,
    &MacroDefaults::embankment, &MacroDefaults::visibility,  &MacroDefaults::param11,
    &MacroDefaults::param12};

// A field's text, written from the left of the 12-character edit text.
void setField(Dialog& dialog, int control, const std::string& text) {
    setControlText(dialog, control, padRight(text, FIELD_TEXT_WIDTH));
}

// The text as typed: the typed-number readers drop its blanks and refuse one too long for the
// field, so nothing beyond the field is silently cut away.
std::string fieldOf(const Dialog& dialog, int control) { return getControlText(dialog, control); }

// The integers are read without a width, over the whole typed text; one longer than the field is
// refused like any other unreadable number.
std::optional<long long> typedInteger(const Dialog& dialog, int control) {
    const std::string text = fieldOf(dialog, control);
    if (!alignTypedNumber(text, FIELD_TEXT_WIDTH)) return std::nullopt;
    return readIntFree(text);
}

void fillDialog(Dialog& dialog, const MacroDefaults& d, long long defaultTrain) {
    namespace c = defaults_columns;
    setField(dialog, CONTROL_HEIGHT, formatFixed(d.height, c::height.width(), c::HEIGHT_DECIMALS));
    setField(dialog, CONTROL_SCALE, formatFixed(d.scale, c::scale.width(), c::SCALE_DECIMALS));
    for (int k = 0; k < c::PARAMETER_COUNT; ++k) {
        setField(dialog, CONTROL_PARAMETERS[k],
                 formatInt(d.*PARAMETER_FIELDS[k], INTEGER_SHOWN_WIDTH));
    }
    setField(dialog, CONTROL_DEFAULT_TRAIN, formatInt(defaultTrain, INTEGER_SHOWN_WIDTH));
}

// Every field of the dialog, read and checked against the column it is written to. Nothing when one
// cannot be read or would not fit its column.
std::optional<DefaultsEntry> readDialog(const Dialog& dialog) {
    namespace c = defaults_columns;
    DefaultsEntry entry;
    MacroDefaults& d = entry.defaults;

    std::optional<float> height = readTypedReal(fieldOf(dialog, CONTROL_HEIGHT));
    if (!height || !fitsFixed(*height, c::height.width(), c::HEIGHT_DECIMALS)) return std::nullopt;
    d.height = *height;

    std::optional<double> scale =
        readTypedFixed(fieldOf(dialog, CONTROL_SCALE), FIELD_TEXT_WIDTH, SCALE_READ_DECIMALS);
    if (!scale) return std::nullopt;
    d.scale = static_cast<float>(*scale);
    if (!fitsFixed(d.scale, c::scale.width(), c::SCALE_DECIMALS)) return std::nullopt;

    for (int k = 0; k < c::PARAMETER_COUNT; ++k) {
        std::optional<long long> value = typedInteger(dialog, CONTROL_PARAMETERS[k]);
        if (!value || !fitsInt(*value, c::parameters[k].width())) return std::nullopt;
        d.*PARAMETER_FIELDS[k] = static_cast<int>(*value);
    }

    std::optional<long long> train = typedInteger(dialog, CONTROL_DEFAULT_TRAIN);
    if (!train || !formatDeftrainLine(*train)) return std::nullopt;
    entry.defaultTrain = *train;
    return entry;
}

SourceLine defaultsLine(const MacroDefaults& d) {
    namespace c = defaults_columns;
    SourceLine line(directive_text::DEFAULTS);
    putFixedField(line, c::height, d.height, c::HEIGHT_DECIMALS);
    putFixedField(line, c::scale, d.scale, c::SCALE_DECIMALS);
    for (int k = 0; k < c::PARAMETER_COUNT; ++k) {
        putIntField(line, c::parameters[k], d.*PARAMETER_FIELDS[k]);
    }
    return line;
}

}  // namespace

void defineDefaults(Program& p) { askDefaults(p); }

bool askDefaults(Program& p) {
    MacroDefaults& d = p.defaults;
    if (p.options.is3D && d.height == 0.0f) d.height = DEFAULT_HEIGHT_3D;
    if (d.scale == 0.0f) d.scale = DEFAULT_SCALE;
    if (d.visibility == 0) d.visibility = DEFAULT_VISIBILITY;
    if (p.options.defaultTrain == 0) p.options.defaultTrain = DEFAULT_TRAIN;

    for (;;) {
        Dialog dialog = p.platform.loadDialog(DIALOG_DEFINE_DEFAULTS);
        fillDialog(dialog, d, p.options.defaultTrain);
        int button = p.platform.runDialog(dialog);
        if (button == BUTTON_DEFAULTS_CANCEL || button == DIALOG_NOT_SHOWN) return false;

        // Every field is checked before any is taken: a bad one leaves the defaults as they were.
        std::optional<DefaultsEntry> entry = readDialog(dialog);
        if (!entry) {
            for (int decimal : {CONTROL_HEIGHT, CONTROL_SCALE}) adviseDecimalPoint(p, fieldOf(dialog, decimal));
            reportUnreadableNumber(p);
            return true;   // closed otherwise than by Cancel: whoever asked goes on
        }
        d = entry->defaults;
        p.options.defaultTrain = static_cast<std::int32_t>(entry->defaultTrain);

        if (!p.options.is3D && d.height != 0.0f) {
            runNoticeDialog(p, DIALOG_HEIGHT_NOT_3D);
        } else if (p.options.is3D && (d.northHeight != 1 || d.southHeight != 1)) {
            // OK goes back to the defaults as they now stand; Ignore keeps them.
            if (runNoticeDialog(p, DIALOG_3D_SIDE_HEIGHTS) == BUTTON_OK) continue;
        }
        break;
    }

    if (p.lines.freeLines() < DEFAULTS_LINES) {
        showBufferFull(p);
        return true;
    }
    appendLine(p, defaultsLine(d));
    appendLine(p, *formatDeftrainLine(p.options.defaultTrain));
    return true;
}

}  // namespace quenda
