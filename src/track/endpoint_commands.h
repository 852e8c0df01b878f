#pragma once
// Commands on single open endpoints: the endpoint dialog, hand-made endpoints, clean-up, distance.

namespace quenda {

struct Program;

// index 0 asks for the endpoint.
void modifyEndpoint(Program& p, int index);
void openEndpointDialog(Program& p, int index);
// ENDPOINT_ADDED when the typed endpoint was added; ENDPOINT_REFUSED when the table is full, the
// dialog was left without OK, a typed number could not be read, or the buffer is full.
int createEndpointByHand(Program& p);
void cleanupEndpoints(Program& p);
// first 0 asks for both endpoints.
void measureEndpointDistance(Program& p, int first);

}  // namespace quenda
