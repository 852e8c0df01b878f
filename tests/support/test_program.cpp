#include "test_program.h"

#include <gtest/gtest.h>

#include "app/map_mouse.h"
#include "platform/fixed_field.h"

namespace quenda {

std::string trimmedLine(const Program& p, int n) { return trimRight(p.lines.line(n).view()); }

std::string wholeLineText(const Program& p, int n) { return p.lines.line(n).str(); }

TestProgram::TestProgram() : program(std::make_unique<Program>(platform)) { installMapMouseHandler(*program); }

TestProgram::~TestProgram() {
    if (!checkUnusedAnswers) return;
    std::vector<int> unused = platform.unusedAnswers();
    if (!unused.empty()) {
        std::string ids;
        for (int id : unused) ids += " " + std::to_string(id);
        ADD_FAILURE() << "dialog answers still queued at the end of the test for dialogs" << ids;
    }
}

}  // namespace quenda
