#include "app/asking_commands.h"

#include "app/program.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "track/attach_rail.h"
#include "track/endpoint_commands.h"
#include "track/endpoint_table.h"
#include "track/placed_objects.h"

namespace quenda {

void attachRailAskingEndpoint(Program& p) {
    attachRailAtEndpoint(p, 0);
    // The used end leaves the table and the new ends join it: the map's picks follow them.
    refreshMap(p);
}
void browseFromFirstObject(Program& p) { browsePlacedObjects(p, 0); }
void modifyEndpointAskingWhich(Program& p) { modifyEndpoint(p, 0); }
void measureDistanceAskingEndpoints(Program& p) { measureEndpointDistance(p, 0); }

void exportEndpointAskingWhich(Program& p) {
    int index = 0;
    // The later ends move down in the table: the map is drawn again so that its picks follow.
    if (exportEndpoint(p, index)) refreshMap(p);
}

}  // namespace quenda
