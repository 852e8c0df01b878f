#include "app/unavailable_commands.h"

#include "app/program.h"

namespace quenda {

namespace {

// Texts inside the program are Latin-1.
constexpr const char* NOT_AVAILABLE_ENGLISH = "This command is not part of this version of the program yet.";
constexpr const char* NOT_AVAILABLE_GERMAN =
    "Dieser Befehl ist in dieser Version des Programms noch nicht enthalten.";

}  // namespace

void runUnavailableCommand(Program& p, UnavailableCommand, int) {
    // The user learns why nothing happens; nothing else changes.
    const bool german = showsGerman(p.platform);
    p.platform.writeMessageLine(MESSAGE_WINDOW, german ? NOT_AVAILABLE_GERMAN : NOT_AVAILABLE_ENGLISH);
}

}  // namespace quenda
