#pragma once
// A small railway for the whole-railway edits: the nine header lines of a 3-D railway at 48-48:10 N,
// 11-11:10 E, then the lines a test gives, in a working folder (the temporary-file pass writes there).

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "document/angle_text.h"
#include "document/rail_line_buffer.h"
#include "document/railway_reader.h"
#include "reading_fixture.h"
#include "support/test_program.h"

namespace quenda::edits_test {

inline const std::vector<std::string> HEADER = reading::headerLines(true);
inline constexpr int HEADER_LINES = 9;

// An endpoint line of the given tag at the place, height in quarter metres, trains in 73-77 and 88-92.
inline std::string endpointText(EndpointKind kind, std::string_view lat, std::string_view lon, double height,
                                long long primaryTrain = 0, long long secondaryTrain = 0) {
    EndpointLineValues v;
    v.kind = kind;
    v.lat.assign(lat);
    v.lon.assign(lon);
    v.heading = 90.0;
    v.height = height;
    v.rails = 2;
    v.parentEndpointLine = 3;
    v.primaryTrain = primaryTrain;
    v.secondaryTrain = secondaryTrain;
    v.attachedObjectLine = 12;
    return trimRight(formatEndpointLine(v).view());
}

// A Macro line of the object `name` in `folder`, with %7 and %14 (trains) and %10 (visibility).
inline std::string macroText(std::string_view folder, std::string_view name, std::string_view lat,
                             std::string_view lon, double height, long long train = 0, long long visibility = 7000) {
    MacroLineValues v;
    v.path = formatMacroPath(folder, name);
    v.lat.assign(lat);
    v.lon.assign(lon);
    v.height = height;
    v.scale = 0.25;
    v.heading = 45.0;
    v.parameters.p6 = 3;
    v.parameters.p7 = train;
    v.parameters.visibility = visibility;
    v.parameters.p14 = train;
    return trimRight(formatMacroLine(v, MacroTailLayout::A).view());
}

class EditsTest : public ::testing::Test {
protected:
    WorkingFolder folder;
    TestProgram t;
    Program& p = t.p();

    // The header and `body` become the railway, its tables parsed from them.
    void railway(const std::vector<std::string>& body) {
        p.lines.lineCount = 0;
        for (const std::string& text : HEADER) p.lines.line(++p.lines.lineCount).assign(text);
        for (const std::string& text : body) p.lines.line(++p.lines.lineCount).assign(text);
        reloadTempRailwayFile(p);
        forget();
    }

    void forget() {
        t.platform.clearRecord();
        t.platform.recordingCanvas().clearCalls();
    }

    // The lines as they stand, trailing blanks dropped.
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (int n = 1; n <= p.lines.lineCount; ++n) all.push_back(trimRight(p.lines.line(n).view()));
        return all;
    }
    std::string line(int n) const { return trimmedLine(p, n); }
    // Body line k (1 = the first line after the header).
    std::string body(int k) const { return line(HEADER_LINES + k); }

    // Redraws since the last forget (every redraw starts by clearing the window).
    int redraws() {
        int n = 0;
        for (const std::string& c : t.platform.recordingCanvas().calls())
            if (c.rfind("clear ", 0) == 0) ++n;
        return n;
    }
};

}  // namespace quenda::edits_test
