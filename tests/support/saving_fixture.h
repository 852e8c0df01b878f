#pragma once
// A working folder with a program on the scripted platform, and small railways to save.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "document/line_edits.h"
#include "document/rail_line_buffer.h"
#include "platform/files.h"
#include "support/test_program.h"

namespace quenda::saving {

// A railway of the nine header lines (their text does not matter for saving) and `extra` lines.
inline void fillRailway(Program& p, const std::vector<std::string>& extra = {}) {
    p.lines.lineCount = 0;
    for (int n = 1; n <= 9; ++n) appendLine(p, ";header line " + std::to_string(n));
    for (const std::string& line : extra) appendLine(p, line);
}


// The records of a file as the program wrote them (CRLF line ends required).
inline std::vector<std::string> crlfRecords(const std::string& bytes) {
    std::vector<std::string> records;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "a record without CRLF";
        if (end == std::string::npos) end = bytes.size();
        records.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return records;
}

inline std::string crlfText(const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& r : records) bytes += r + "\r\n";
    return bytes;
}

class SavingTest : public ::testing::Test {
protected:
    WorkingFolder folder;
    TestProgram t;
    Program& p = t.p();
    ScriptedPlatform& platform = t.platform;

    SavingTest() { p.paths.startDirectory = currentDirectory(); }

    // The save dialog answered with a name (and the "Do not ask again" box).
    void answerName(std::string_view name, bool doNotAsk = false, int button = BUTTON_OK) {
        DialogAnswer a;
        a.texts = {{1002, std::string(name)}};
        a.flags = {{1012, doNotAsk}};
        a.button = button;
        platform.answer(120, a);
    }
};

}  // namespace quenda::saving
