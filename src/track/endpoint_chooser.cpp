#include "track/endpoint_chooser.h"

#include <array>

#include "app/program.h"
#include "document/rail_line_buffer.h"
#include "map/picking.h"
#include "platform/fixed_field.h"

namespace quenda {

namespace {

// The controls of one row: latitude, longitude, heading, height, rails, and its "Take this".
struct RowControls {
    int lat, lon, heading, height, rails, take;
};

inline constexpr int LIST_ROWS = 14;
inline constexpr int SHORT_LIST_ROWS = 10;   // dialogs 249 and 250
inline constexpr int BUTTON_USE_MAP = 1004;

constexpr std::array<RowControls, LIST_ROWS> ROWS{{
    {1002, 1035, 1029, 1056, 1057, 1041}, {1013, 1036, 1042, 1058, 1059, 1040},
    {1014, 1034, 1043, 1060, 1061, 1039}, {1015, 1037, 1044, 1062, 1063, 1038},
    {1016, 1033, 1045, 1064, 1065, 1019}, {1017, 1032, 1046, 1066, 1067, 1011},
    {1018, 1021, 1047, 1068, 1069, 1022}, {1023, 1024, 1048, 1070, 1071, 1025},
    {1020, 1030, 1049, 1072, 1073, 1031}, {1003, 1027, 1050, 1074, 1075, 1028},
    {1076, 1077, 1078, 1079, 1080, 1051}, {1081, 1082, 1083, 1084, 1085, 1052},
    {1086, 1087, 1088, 1089, 1090, 1053}, {1091, 1092, 1093, 1094, 1095, 1054},
}};

// Field texts of a row.
inline constexpr int HEADING_WIDTH = endpoint_columns::heading.width();         // F6.2
inline constexpr int HEADING_DECIMALS = endpoint_columns::HEADING_WRITE_DECIMALS;
inline constexpr int HEIGHT_WIDTH = endpoint_columns::heightWritten.width();     // F7.2, quarter metres
inline constexpr int HEIGHT_DECIMALS = endpoint_columns::HEIGHT_DECIMALS;
inline constexpr int RAILS_WIDTH = 4;     // I4 and two blanks

// A row beyond the entries in use stays blank and cannot be taken: what such an entry still holds
// (a removed end, or an end of a closed railway) is no open endpoint.
void fillRow(Dialog& d, const RowControls& row, const Endpoint& e, bool inUse) {
    setControlFlag(d, row.take, inUse, PART_ENABLED);
    if (!inUse) return;
    setControlText(d, row.lat, e.lat.view());
    setControlText(d, row.lon, e.lon.view());
    setControlText(d, row.heading, formatFixed(e.heading, HEADING_WIDTH, HEADING_DECIMALS));
    setControlText(d, row.height, formatFixed(e.height, HEIGHT_WIDTH, HEIGHT_DECIMALS));
    setControlText(d, row.rails, formatInt(e.rails, RAILS_WIDTH) + "  ");
}

}  // namespace

int chooseEndpoint(Program& p, int selector) {
    int dialogId = DIALOG_SELECT_ENDPOINT;
    int rows = LIST_ROWS;
    if (selector == CHOOSE_FIRST_OF_TWO || selector == CHOOSE_SECOND_OF_TWO) {
        dialogId = selector == CHOOSE_FIRST_OF_TWO ? DIALOG_CHOOSE_FIRST_ENDPOINT : DIALOG_CHOOSE_SECOND_ENDPOINT;
        rows = SHORT_LIST_ROWS;
    }
    Dialog d = p.platform.loadDialog(dialogId);
    for (int r = 1; r <= rows; ++r) fillRow(d, ROWS[static_cast<std::size_t>(r - 1)], p.endpoints.entry(r), p.endpoints.inUse(r));

    const int button = p.platform.runDialog(d);
    if (button == BUTTON_USE_MAP) {
        const int picked = pickEndpointOnMap(p);
        return p.endpoints.inUse(picked) ? picked : 0;
    }
    for (int r = 1; r <= rows; ++r) {
        if (ROWS[static_cast<std::size_t>(r - 1)].take == button) return p.endpoints.inUse(r) ? r : 0;
    }
    return 0;
}

}  // namespace quenda
