#pragma once
// Choosing one open endpoint from a list or from the map.

namespace quenda {

struct Program;

// Selectors of chooseEndpoint.
inline constexpr int CHOOSE_FIRST_OF_TWO = -1;
inline constexpr int CHOOSE_SECOND_OF_TWO = -2;

inline constexpr int DIALOG_SELECT_ENDPOINT = 133;
inline constexpr int DIALOG_CHOOSE_FIRST_ENDPOINT = 249;
inline constexpr int DIALOG_CHOOSE_SECOND_ENDPOINT = 250;

// selector -1: the first of two endpoints, -2: the second, anything else: one endpoint. The chosen
// endpoint's index, or 0 when the user cancelled or the map click found none.
int chooseEndpoint(Program& p, int selector);

}  // namespace quenda
