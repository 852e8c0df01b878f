#pragma once
// Two small run-wide records of the frame: the editing switches and the paths the program keeps.

#include <string>

namespace quenda {

// Fixed widths of the kept paths.
inline constexpr int START_DIRECTORY_WIDTH = 80;
inline constexpr int RAILWAY_PATH_WIDTH = 100;

struct EditingSwitches {
    // "Extense Info": a typed number that cannot be read is reported with a dialog.
    bool reportUnreadableNumbers = true;
    // New, Read and Close update the menu states and redraw only while this is on; it always is.
    bool windowInterfaceOn = true;
    // "Change endpoints with rail parameter change": editing a placed object rewrites its endpoints.
    bool endpointsFollowRailEdits = true;
};

struct ProgramPaths {
    // The current directory at start-up, blank padded to 80 characters; a longer one is kept whole.
    std::string startDirectory;
    std::string railwayPath;       // the railway file last read or saved, 100 characters
    std::string railwayPathCopy;   // a second copy kept by the same operations
    bool doNotAskFileName = false; // "Do not ask again for the filename" of the save dialog
};

}  // namespace quenda
