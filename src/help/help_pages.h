#pragma once
// The HTML help pages beside the program folder ("Documentation" or, on German systems,
// "Dokumentation"), opened in the desktop's browser, and the small notices of the Help menu.

#include <string>
#include <string_view>

#include "help/help_state.h"

namespace quenda {

struct Program;

inline constexpr std::string_view HELP_FOLDER_ENGLISH = "Documentation";
inline constexpr std::string_view HELP_FOLDER_GERMAN = "Dokumentation";
inline constexpr std::string_view PAGE_DOCUMENTATION = "Quenda.htm";
inline constexpr std::string_view PAGE_CATALOGUE = "00catalog.htm";
inline constexpr std::string_view PAGE_RAILWAY_FILE = "Velto.htm";
// Behind the help button of the start times of a moving rail laid down freely.
inline constexpr std::string_view PAGE_MOVING_TRAINS = "Moving.htm";

// The path of a help page for a current directory: the folder above it (the folder that holds the
// program folder; at a root, the root itself), the help folder of the language, the page.
std::string helpPagePath(std::string_view currentDirectory, bool german, std::string_view page);

// Opens a page of the documentation in the browser; a missing page is reported with its path.
void openHelpPage(Program& p, std::string_view page);
// Help, Documentation (and the key "?"); Help, Catalog.
void openDocumentation(Program& p);
void openCatalogue(Program& p);
// Help, Intro: the welcome dialog, with its "More on files" and documentation buttons.
void showIntroduction(Program& p);

// The notice that one end of a rail takes only one train.
void showOneTrainPerEnd(const Program& p);

}  // namespace quenda
