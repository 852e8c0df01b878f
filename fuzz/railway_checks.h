#pragma once
// What must hold for any railway file, whatever its bytes: the read either fails and leaves the
// railway in memory exactly as it was, or it succeeds with tables that match the lines; the
// temporary-file pass then changes neither lines nor tables; writing the railway and reading it
// again gives the same railway; removing and reimporting endpoints keep the table in step with the
// lines; drawing what was read (a map window of 1000 x 700, the shipped catalogue) holds the
// renderer's line readers to the same. A broken rule stops the run (libFuzzer then keeps the input).
//
// The targets work in the current folder, which they never change: run_fuzzers.sh starts them in
// a scratch folder.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/program.h"
#include "document/railway_reader.h"
#include "document/railway_source_file.h"
#include "map/map_redraw.h"
#include "map/renderer.h"
#include "platform/files.h"
#include "quiet_platform.h"
#include "track/rail_catalogue.h"
#include "sample_railway.h"
#include "track/endpoint_table.h"

namespace quenda::fuzzing {

[[noreturn]] inline void broken(const char* rule) {
    std::fprintf(stderr, "broken rule: %s\n", rule);
    std::abort();
}
inline void require(bool holds, const char* rule) {
    if (!holds) broken(rule);
}

// The tables, with or without the saved view.
inline bool sameTables(const RailwayTables& a, RailwayTables b, bool withView) {
    if (!withView) b.view = a.view;
    return a == b;
}

// A line the parser takes for an open end.
inline bool isOpenEndLine(const SourceLine& line) {
    return line.startsWith(directive_text::ADD_EP);
}

inline int openEndLines(const RailLineBuffer& lines) {
    int n = 0;
    for (int i = 1; i <= lines.lineCount; ++i) n += isOpenEndLine(lines.line(i)) ? 1 : 0;
    return n;
}

inline void checkTableMatchesLines(const Program& p) {
    const EndpointTable& t = p.endpoints;
    require(t.count >= 0 && t.count <= MAX_ENDPOINTS, "the endpoint count stays within the table");
    int previous = 0;
    for (int i = 1; i <= t.count; ++i) {
        const Endpoint& e = t.entry(i);
        require(p.lines.holds(e.ownLine), "an entry's own line is a line of the railway");
        require(isOpenEndLine(p.lines.line(e.ownLine)), "an entry's own line is an open endpoint line");
        require(e.ownLine > previous, "entries stand in the order of their lines");
        previous = e.ownLine;
    }
    for (int i = t.count + 1; i <= MAX_ENDPOINTS; ++i) {
        require(t.entry(i) == Endpoint{}, "entries above the count are blank");
    }
}

inline RailwayTables tablesOfTheLines(const Program& p) {
    RailwayTables tables = tablesOf(p);
    parseRailway(tables, std::span<const SourceLine>(p.lines.data(), static_cast<std::size_t>(p.lines.lineCount)),
                 ParseMode::TemporaryPass);
    return tables;
}

// The map window of the targets that draw.
inline constexpr int FUZZ_MAP_WIDTH = 1000;
inline constexpr int FUZZ_MAP_HEIGHT = 700;

// A program on the quiet platform that starts every input from the sample railway, read as a file
// (the tables parsed, the railway's path "base.scm"), with a map window of 1000 x 700.
struct SampleRailwayProgram {
    QuietPlatform platform;
    std::unique_ptr<Program> program = std::make_unique<Program>(platform);
    std::string base;

    SampleRailwayProgram(int lineCount, int openEnds) {
        RailLineBuffer lines;
        fillBuffer(lines, sampleRailwayLines(lineCount, openEnds));
        base = formatRailwaySource(lines);
        program->paths.startDirectory = currentDirectory();
        program->transform.windowMaxX = FUZZ_MAP_WIDTH;
        program->transform.windowMaxY = FUZZ_MAP_HEIGHT;
    }
    Program& restore() {
        RailwaySourceFile source = RailwaySourceFile::fromBytes(base);
        if (!loadRailway(*program, source, "base.scm")) broken("the base railway reads");
        return *program;
    }
};

class RailwayChecker {
public:
    RailwayChecker() {
        program_ = std::make_unique<Program>(platform_);
        Program& p = *program_;
        p.paths.startDirectory = currentDirectory();
        // The shipped catalogue, so that objects are drawn with their ends.
        for (const char* file : {"Rail.geo", "Userrail.geo"}) {
            std::optional<std::string> bytes = readBinaryFile(std::string(QUENDA_SOURCE_DIR) + "/resources/Program/" + file);
            if (!bytes || !writeBinaryFile(file, *bytes)) broken("the shipped catalogue is at hand");
        }
        if (readRailCatalogue(p) != CatalogueRead::Complete) broken("the shipped catalogue reads");
        p.transform.windowMaxX = MAP_WIDTH;
        p.transform.windowMaxY = MAP_HEIGHT;
        base_ = sampleRailwayLines(60, 4);
        restore();
        baseCount_ = program_->lines.lineCount;
        baseTables_ = tablesOf(*program_);
    }
    static constexpr int MAP_WIDTH = FUZZ_MAP_WIDTH;
    static constexpr int MAP_HEIGHT = FUZZ_MAP_HEIGHT;

    void check(std::string bytes) {
        Program& p = *program_;
        restore();
        RailwaySourceFile source = RailwaySourceFile::fromBytes(bytes);
        const int shown = platform_.dialogsShown[DIALOG_INVALID_FORMAT];
        if (!loadRailway(p, source, "fuzz.scm")) {
            require(platform_.dialogsShown[DIALOG_INVALID_FORMAT] == shown + 1, "a failed read shows dialog 121");
            require(p.lines.lineCount == baseCount_, "a failed read keeps the line count");
            for (std::size_t i = 0; i < static_cast<std::size_t>(baseCount_); ++i) {
                require(p.lines.line(static_cast<int>(i + 1)) == SourceLine(base_[i]), "a failed read keeps the lines");
            }
            require(sameTables(tablesOf(p), baseTables_, true), "a failed read keeps the tables");
            require(p.paths.railwayPath == "base.scm", "a failed read keeps the railway path");
            return;
        }
        restored_ = false;
        require(p.lines.lineCount >= 0 && p.lines.lineCount <= MAX_LINES, "the line count stays within the buffer");
        checkTableMatchesLines(p);
        const RailwayTables read = tablesOf(p);
        const std::vector<SourceLine> lines(p.lines.data(), p.lines.data() + p.lines.lineCount);

        // Drawing what was read changes neither lines nor tables and shows no message box.
        const int boxes = dialogsShownInAll();
        refreshMap(p);
        require(dialogsShownInAll() == boxes, "a redraw shows no message box");
        require(std::equal(lines.begin(), lines.end(), p.lines.data()), "a redraw keeps the lines");
        require(sameTables(tablesOf(p), read, false), "a redraw keeps the tables");
        // The first redraw after a read may bring the view into the range the map shows; the pass keeps
        // the view in force.
        const RailwayTables drawn = tablesOf(p);

        // The pass changes neither the lines nor the tables.
        reloadTempRailwayFile(p);
        require(sameTables(tablesOf(p), drawn, true), "the pass after a read keeps the tables");
        require(std::equal(lines.begin(), lines.end(), p.lines.data()), "the pass keeps the lines");

        // Written and read again, the railway is the same.
        std::string written = formatRailwaySource(p.lines);
        RailwaySourceFile again = RailwaySourceFile::fromBytes(written);
        require(loadRailway(p, again, "again.scm"), "a railway written by the program reads again");
        require(p.lines.lineCount == static_cast<int>(lines.size()), "reading again keeps the line count");
        require(std::equal(lines.begin(), lines.end(), p.lines.data()), "reading again keeps the lines");
        require(sameTables(tablesOf(p), read, false), "reading again gives the same tables");

        // Removing an endpoint and reimporting keep the table in step with the lines.
        if (p.endpoints.count > 0) {
            const int index = 1 + static_cast<int>(bytes.size() % static_cast<std::size_t>(p.endpoints.count));
            const int before = p.endpoints.count;
            require(removeEndpoint(p, index), "an entry of a fresh read can be removed");
            require(p.endpoints.count == before - 1, "a removal takes one entry");
            checkTableMatchesLines(p);
            if (openEndLines(p.lines) <= MAX_ENDPOINTS) {
                require(p.endpoints == tablesOfTheLines(p).endpoints, "after a removal the table is the lines'");
            }
        }
        reimportEndpoints(p);
        checkTableMatchesLines(p);
        require(p.endpoints == tablesOfTheLines(p).endpoints, "after a reimport the table is the lines'");
    }

private:
    int dialogsShownInAll() const {
        int n = 0;
        for (const auto& [id, count] : platform_.dialogsShown) n += count;
        return n;
    }

    // Back to the railway every input starts from.
    void restore() {
        Program& p = *program_;
        fillBuffer(p.lines, base_);
        if (!restored_) {
            RailwaySourceFile source = RailwaySourceFile::fromBytes(formatRailwaySource(p.lines));
            p.paths.railwayPath = "";
            if (!loadRailway(p, source, "base.scm")) broken("the base railway reads");
            restored_ = true;
        }
    }

    QuietPlatform platform_;
    std::unique_ptr<Program> program_;
    std::vector<std::string> base_;
    int baseCount_ = 0;
    RailwayTables baseTables_;
    bool restored_ = false;
};

}  // namespace quenda::fuzzing
