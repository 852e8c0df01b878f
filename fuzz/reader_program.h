#pragma once
// A program on the quiet platform for the fuzz targets of the file readers: it works in the current
// folder (run_fuzzers.sh starts each target in a scratch folder and the targets never change it),
// where each input is written as the file the reader expects.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/program.h"
#include "platform/files.h"
#include "quiet_platform.h"

namespace quenda::fuzzing {

[[noreturn]] inline void brokenRule(const char* rule) {
    std::fprintf(stderr, "broken rule: %s\n", rule);
    std::abort();
}
inline void holds(bool rule, const char* text) {
    if (!rule) brokenRule(text);
}

struct ReaderProgram {
    QuietPlatform platform;
    std::unique_ptr<Program> program = std::make_unique<Program>(platform);

    ReaderProgram() { program->paths.startDirectory = currentDirectory(); }
    Program& p() { return *program; }
    // The input as the file `name` (a program file name, taken from the current folder).
    void put(std::string_view name, std::string_view bytes) {
        if (!writeBinaryFile(name, bytes)) brokenRule("the input can be written to the scratch folder");
    }
};

}  // namespace quenda::fuzzing
