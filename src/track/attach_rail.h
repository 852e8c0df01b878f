#pragma once
// Attaching a rail object at an open endpoint, and laying one down freely.

namespace quenda {

struct Program;

// Selector of attachRailAtEndpoint that attaches the previously attached object again.
inline constexpr int ATTACH_AGAIN_SELECTOR = 100000;

// selector: the endpoint index, 0 asks for it, ATTACH_AGAIN_SELECTOR (alone: at the last endpoint)
// + index attaches the previous object again at that endpoint, once an attach has been done.
// Does not redraw.
void attachRailAtEndpoint(Program& p, int selector);
// The previous object again at the last endpoint.
void repeatLastAttach(Program& p);
// A rail object placed at a typed point, every end a new open endpoint. Does not redraw.
void layDownRail(Program& p);
// The menu command: the lay-down, then a redraw.
void layDownRailAndRedraw(Program& p);

}  // namespace quenda
