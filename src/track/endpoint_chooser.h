#pragma once
// Choosing one open endpoint from a list or from the map.

namespace quenda {

struct Program;

// selector -1: the first of two endpoints, -2: the second, anything else: one endpoint. The chosen
// endpoint's index, or 0 when the user cancelled or the map click found none.
int chooseEndpoint(Program& p, int selector);

}  // namespace quenda
