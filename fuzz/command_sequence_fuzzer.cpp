// Sequences of commands chosen by the input's bytes, driven through the scripted platform with the
// railway checked after every command (tests/support/command_sequence.h). A broken rule prints the
// commands and the lines and aborts, so that the fuzzer keeps the input.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "support/command_sequence.h"

namespace {

// As many commands as one sequence of the test command.
constexpr int COMMANDS = 60;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quenda::command_sequence;
    static const bool catalogues = writeCatalogues(QUENDA_SOURCE_DIR);
    if (!catalogues) {
        std::fprintf(stderr, "the rail catalogues could not be copied from %s\n", QUENDA_SOURCE_DIR);
        std::abort();
    }
    ChoiceSource choices(std::span<const std::uint8_t>(data, size));
    CommandSequence sequence(choices);
    if (!sequence.run(COMMANDS)) {
        std::fprintf(stderr, "%s", sequence.report().c_str());
        std::abort();
    }
    return 0;
}
