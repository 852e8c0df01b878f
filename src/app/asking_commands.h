#pragma once
// The commands that the menus and the Edit railway hub both offer without an argument: each asks
// for its endpoint (index 0) or starts at the first placed object (line 0).

namespace quenda {

struct Program;

void attachRailAskingEndpoint(Program& p);
void browseFromFirstObject(Program& p);
void modifyEndpointAskingWhich(Program& p);
void measureDistanceAskingEndpoints(Program& p);
void exportEndpointAskingWhich(Program& p);

}  // namespace quenda
