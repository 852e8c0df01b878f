#pragma once
// The controls of the property dialogs, by the field of the Macro line each shows. The object
// browser, the object editor and the airport macro dialog show those fields in the same controls.

namespace quenda {

namespace property_controls {
inline constexpr int NAME = 1029;
inline constexpr int LAT = 1002;
inline constexpr int LON = 1013;
inline constexpr int HEIGHT = 1014;
inline constexpr int SCALE = 1015;
inline constexpr int HEADING = 1016;
inline constexpr int P6 = 1017;
inline constexpr int P7 = 1018;
inline constexpr int P8 = 1019;
inline constexpr int P9 = 1020;
inline constexpr int P10 = 1003;
inline constexpr int P11 = 1027;
inline constexpr int TILT = P11;          // %11 is the tilt of a moving curve
inline constexpr int P12 = 1028;
inline constexpr int P13 = 1056;
inline constexpr int P14 = 1057;
inline constexpr int P15 = 1042;
inline constexpr int P16 = 1058;
inline constexpr int BUTTON_DOCUMENTATION = 1004;
inline constexpr int BUTTON_TRAIN_DOCUMENTATION = 1005;
inline constexpr int BUTTON_BACK = 1025;
}  // namespace property_controls

}  // namespace quenda
