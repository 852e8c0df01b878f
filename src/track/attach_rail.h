#pragma once
// Attaching a rail object at an open endpoint, and laying one down freely.

namespace quenda {

struct Program;

// selector: the endpoint index, 0 asks for it, ATTACH_AGAIN_SELECTOR + index attaches the previous
// object again at that endpoint.
void attachRailAtEndpoint(Program& p, int selector);
// A rail object placed at the current position, not attached to any endpoint.
void layDownRail(Program& p);

}  // namespace quenda
