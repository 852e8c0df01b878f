#pragma once
// Helpers for scenario tests.
//
//   TestProgram t;                         // a scripted platform and a fresh Program on it
//   t.platform.answer(328, {}, BUTTON_OK);
//   handleKey(t.p(), 'A');
//
// At its end a TestProgram fails the test when dialog answers are still queued (a script that
// expected a dialog the program did not show); set checkUnusedAnswers = false in a test that ends
// on purpose in the middle of its script.
//
// WorkingFolder (working_folder.h, included here) is a temporary working folder for file tests.

#include <memory>
#include <string>

#include "app/program.h"
#include "scripted_platform.h"
#include "working_folder.h"

namespace quenda {

// Line n of the railway as the tests compare it: without its trailing blanks.
std::string trimmedLine(const Program& p, int n);
// Line n with all its columns, trailing blanks included.
std::string wholeLineText(const Program& p, int n);

struct TestProgram {
    TestProgram();
    ~TestProgram();
    TestProgram(const TestProgram&) = delete;
    TestProgram& operator=(const TestProgram&) = delete;

    ScriptedPlatform platform;
    std::unique_ptr<Program> program;
    bool checkUnusedAnswers = true;

    Program& p() { return *program; }
};

}  // namespace quenda
