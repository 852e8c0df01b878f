# The layers of src/ and the include arrows allowed between them: the one table that
# cmake/check_layers.cmake (the test "IncludeLayers") holds every #include "..." line of src/ to,
# and from which CMakeLists.txt builds one static library per layer (cmake/layer_of.cmake reads it).
#
# A layer may include its own headers and those of the layers it names; nothing else. From the
# bottom up:
#   platform  fixed fields, files, dialog resources, code pages, the canvas interface
#   formats   the text formats of railway lines: angle texts and the line layouts, which take no
#             Program and report nothing (the reports of an unreadable text are the document's)
#   state     Program, the headers of the state it aggregates and the menu numbers: data that every
#             layer may include
#   document  the railway document: line edits, readers and writers, header, save, the catalogue's
#             records and file format, the user include file
#   commands  the commands of track, map, terrain, build and help, and those of the document's
#             folder that work on the whole railway (global edits, import, remove last object)
#   frame     the application frame: menus, map mouse handler, main routine
#   qt        the Qt platform (Qt only here), which knows only the platform interface
#   entry     the Qt program's main(), which joins the frame and the Qt platform
set(QUENDA_LAYER_ARROWS
  "platform:"
  "formats:platform"
  "state:platform,formats"
  "document:platform,formats,state"
  "commands:platform,formats,state,document"
  "frame:platform,formats,state,document,commands"
  "qt:platform"
  "entry:platform,formats,state,document,commands,frame,qt")

# The layers that may include Qt's headers (#include <Q...>): Qt stays in the Qt platform.
set(QUENDA_QT_LAYERS qt entry)

# Which layer a file of src/ belongs to: the first pattern that matches its path below src/.
# The state headers are named one by one: they are those app/program.h includes and the menu
# numbers, and only they may be included from below the layer of their folder. A state header keeps
# only the data Program aggregates and its constants (map/map_transform.h with the pure geometry,
# or a *_state.h beside the header of the functions, which then stands in the layer of its folder:
# help/message_dialogs.h is the document's, map/map_redraw.h the commands'; the mouse tools'
# bracket, map/mouse_tools.h, gives the mouse back to the handler the frame installs in
# app/mouse_tool.h). A .cpp named as state defines what its state header declares (the line buffer
# and its deletes, the catalogue's name index, the map's pure geometry) and takes no Program.
set(QUENDA_LAYER_FILES
  "entry:platform/qt/main.cpp"
  "qt:platform/qt/*"
  "platform:platform/*"
  "state:app/program.h"
  "state:app/mouse_tool.h"
  "state:app/program_paths.h"
  "state:app/menu_items.h"
  "state:build/macro_settings_state.h"
  "state:document/macro_defaults_state.h"
  "state:document/rail_line_buffer.*"
  "state:document/railway_changes_state.h"
  "state:document/import_choices.h"
  "state:document/railway_options.h"
  "state:document/railway_save_state.h"
  "state:document/scenery_header_state.h"
  "state:help/help_state.h"
  "state:help/message_state.h"
  "state:map/area_tool_state.h"
  "state:map/background_bitmap_state.h"
  "state:map/map_options.h"
  "state:map/map_transform.*"
  "state:terrain/dem_grid_state.h"
  "state:terrain/trig_point_table.h"
  "state:track/curve_chooser_state.h"
  "state:track/endpoint_table_state.h"
  "state:track/object_browser_state.h"
  "state:track/placement_state.h"
  "state:track/property_controls.h"
  "state:track/rail_catalogue_state.*"
  "state:track/single_object_state.h"
  "formats:document/angle_text.*"
  "formats:document/line_layouts.*"
  "commands:document/railway_edits.*"
  "commands:document/railway_import.cpp"
  "commands:document/remove_last_object.*"
  "document:document/*"
  "document:build/user_include.*"
  "document:track/rail_catalogue.*"
  "document:track/endpoint_entries.*"
  "commands:app/menu_states.*"
  "commands:build/*"
  "document:help/message_dialogs.*"
  "commands:help/*"
  "commands:map/*"
  "commands:terrain/*"
  "commands:track/*"
  "frame:app/*")

# The includes that still climb against the arrows, each as "file>header": they are allowed until
# they move, and the list only shrinks (a listed include that is gone fails the check too). None is
# left: the menu states that the bitmap mode sets at its end stand in app/menu_states.h, below the
# frame, which only builds the menus.
set(QUENDA_LAYER_CLIMBS)
