#pragma once
// Commands on single open endpoints: the endpoint dialog, hand-made endpoints, clean-up, distance.

namespace quenda {

struct Program;

// index 0 asks for the endpoint.
void modifyEndpoint(Program& p, int index);
void openEndpointDialog(Program& p, int index);
// -1 when the endpoint table is full, else the result of adding the endpoint.
int createEndpointByHand(Program& p);
void cleanupEndpoints(Program& p);
// first 0 asks for both endpoints.
void measureEndpointDistance(Program& p, int first);

}  // namespace quenda
