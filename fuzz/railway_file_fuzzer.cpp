// Any bytes as a railway file: random and mutated files (the seed corpus holds a railway with
// every kind of line, the dictionary the texts the reader looks for).

#include <cstddef>
#include <cstdint>
#include <string>

#include "railway_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quenda::fuzzing::RailwayChecker checker;
    checker.check(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
