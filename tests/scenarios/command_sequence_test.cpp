// Random sequences of commands, as a designer uses them, keep the railway whole after every
// command (the rules are listed in support/command_sequence.h). QUENDA_SEQUENCE_SEEDS runs more
// seeds than the fixed set of the test command, QUENDA_SEQUENCE_SEED one seed alone.

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/command_sequence.h"
#include "support/working_folder.h"

namespace quenda::command_sequence {
namespace {

// The fixed seeds 1 to 200 run in four groups, so that the test command runs them side by side.
constexpr int FIXED_SEEDS = 200;
constexpr int GROUPS = 4;
constexpr int COMMANDS = 60;

int seedCount() {
    const char* more = std::getenv("QUENDA_SEQUENCE_SEEDS");
    return more ? std::max(1, std::atoi(more)) : FIXED_SEEDS;
}

class CommandSequenceTest : public ::testing::TestWithParam<int> {};

TEST_P(CommandSequenceTest, EveryCommandKeepsTheRailwayWhole) {
    WorkingFolder folder;
    folder.writeShippedCatalogues();
    const int seeds = seedCount();
    int failed = 0;
    // QUENDA_SEQUENCE_SEED runs that one seed alone (in the first group).
    const char* one = std::getenv("QUENDA_SEQUENCE_SEED");
    const int first = one ? (GetParam() == 0 ? std::atoi(one) : seeds + 1) : 1 + GetParam();
    const int last = one ? first : seeds;
    for (int seed = first; seed <= last && failed < 3; seed += GROUPS) {
        ChoiceSource choices(static_cast<std::uint32_t>(seed));
        CommandSequence sequence(choices);
        if (!sequence.run(COMMANDS)) {
            ++failed;
            ADD_FAILURE() << "seed " << seed << ":\n" << sequence.report();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CommandSequenceTest, ::testing::Range(0, GROUPS));

}  // namespace
}  // namespace quenda::command_sequence
