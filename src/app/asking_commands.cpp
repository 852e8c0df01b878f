#include "app/asking_commands.h"

#include "app/program.h"
#include "track/attach_rail.h"
#include "track/endpoint_commands.h"
#include "track/endpoint_table.h"
#include "track/placed_objects.h"

namespace quenda {

void attachRailAskingEndpoint(Program& p) { attachRailAtEndpoint(p, 0); }
void browseFromFirstObject(Program& p) { browsePlacedObjects(p, 0); }
void modifyEndpointAskingWhich(Program& p) { modifyEndpoint(p, 0); }
void measureDistanceAskingEndpoints(Program& p) { measureEndpointDistance(p, 0); }

void exportEndpointAskingWhich(Program& p) {
    int index = 0;
    exportEndpoint(p, index);
}

}  // namespace quenda
