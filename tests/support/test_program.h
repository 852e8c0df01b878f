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
//   WorkingFolder folder;                  // a temporary folder laid out like the working folder
//   folder.write("../includes/00user.inc", "...");   // names relative to its Program/ folder
//
// The WorkingFolder holds Program/, includes/, terrain/, texture/, Documentation/ and
// Dokumentation/; the current directory is its Program/ folder for the test's life, and the
// previous directory comes back (and the folder is removed) when it ends.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/program.h"
#include "scripted_platform.h"

namespace quenda {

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

class WorkingFolder {
public:
    WorkingFolder();
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    // The folder that holds Program/ and its neighbours.
    const std::filesystem::path& root() const { return root_; }
    // Its Program/ folder, the current directory.
    std::filesystem::path programFolder() const { return root_ / "Program"; }
    // A name relative to Program/ ("Rail.geo", "../includes/00user.inc"; '/' or '\' separators).
    std::filesystem::path path(std::string_view relative) const;
    // Writes bytes exactly as given (no line-end conversion), creating folders as needed.
    void write(std::string_view relative, std::string_view bytes) const;
    // The file's bytes; "" when it does not exist.
    std::string read(std::string_view relative) const;
    bool exists(std::string_view relative) const;

private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};

}  // namespace quenda
