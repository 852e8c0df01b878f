#pragma once
// The one program state. Created once at start-up (on the heap: the line buffer alone is 8 MB) and
// passed by hand to every operation; there are no mutable globals, so each test starts fresh.
// Each member's type is declared in the folder of the area that owns it.

#include <memory>

#include "app/mouse_tool.h"
#include "app/program_paths.h"
#include "build/macro_settings_state.h"
#include "document/macro_defaults_state.h"
#include "document/rail_line_buffer.h"
#include "document/railway_changes_state.h"
#include "document/import_choices.h"
#include "document/railway_options.h"
#include "document/railway_save_state.h"
#include "document/scenery_header_state.h"
#include "help/help_state.h"
#include "help/message_state.h"
#include "map/area_tool_state.h"
#include "map/background_bitmap_state.h"
#include "map/map_options.h"
#include "map/map_transform.h"
#include "platform/platform.h"
#include "terrain/dem_grid_state.h"
#include "terrain/trig_point_table.h"
#include "track/curve_chooser_state.h"
#include "track/endpoint_table_state.h"
#include "track/object_browser_state.h"
#include "track/placement_state.h"
#include "track/rail_catalogue_state.h"
#include "track/single_object_state.h"

namespace quenda {

struct Program {
    explicit Program(Platform& platformToUse) : platform(platformToUse) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Platform& platform;

    // application frame
    EditingSwitches switches;
    ProgramPaths paths;
    MouseToolState mouse;

    // railway document
    RailLineBuffer lines;
    // Counts the railways made or read in this run (New Railway, Read Railway): a mouse tool whose
    // wait saw it change acts on nothing, its railway is no longer the one in memory.
    int railwayGeneration = 0;
    // The lines as last read, saved or made: closing the frame asks about changes since.
    RailwayChangeMark changes;
    HeaderLimits limits;
    CurrentPosition position;
    RailwayOptions options;
    MacroDefaults defaults;
    HeaderDialogMemory headerDialog;
    SaveState saving;
    ImportChoices importChoices;
    // The staging copy of a railway being read: it becomes the railway by a swap when the whole file
    // was read, and is kept for the next read.
    RailLineBuffer readStaging;

    // help
    HelpBrowserState help;
    UnreadableLines unreadableLines;

    // build and compile
    MacroSettings macroSettings;

    // track design
    RailCatalogue catalogue;
    EndpointTable endpoints;
    SingleObjectMemory singleObjects;
    ObjectBrowserMemory objectBrowser;
    PlacementMemory placement;
    CurveChooserMemory curveChooser;

    // map view
    MapTransform transform;
    PickTables picks;
    MapOptions mapOptions;
    ClickedPointList clickedPoints;
    AreaToolMemory areaTools;
    BackgroundBitmapState bitmap;

    // terrain
    TrigPointTable trigPoints;
    DemGrid dem;
};

}  // namespace quenda
