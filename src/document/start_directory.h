#pragma once
// The start directory, from which the program's relative file names are taken.

namespace quenda {

struct Program;

// Changes the current directory back to the start directory.
void changeToStartDirectory(const Program& p);

}  // namespace quenda
