#pragma once
// Small catalogue files for the tests: a few named records, the marker, every other record free.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "test_program.h"
#include "track/rail_catalogue.h"
#include "working_folder.h"

namespace quenda::catalogue_test {

// A two-ended straight of `rails` rails whose ends lie `length` quarter metres apart.
inline RailType straightType(std::string_view name, int rails = 2, int length = 400) {
    RailType t;
    t.name.assign(name);
    t.kind = KIND_STRAIGHT;
    t.endCount = 2;
    t.endNorth = {length / 2, -length / 2, 0, 0};
    t.endHeading = {0, 180, 0, 0};
    t.endRails = {rails, rails, 0, 0};
    return t;
}

// The lines of a catalogue file, records first..first+count-1, with `named` placed at their numbers.
struct Named {
    int record;
    RailType type;
};
inline std::vector<std::string> catalogueLines(int first, int count, const std::vector<Named>& named) {
    std::vector<std::string> lines;
    for (int n = first; n < first + count; ++n) {
        RailType t;
        for (const Named& x : named)
            if (x.record == n) t = x.type;
        if (n == CATALOGUE_MARKER_RECORD) t.endRails[CATALOGUE_MARKER_END - 1] = CATALOGUE_MARKER_VALUE;
        lines.push_back(formatRailCatalogueRecord(t, n));
    }
    return lines;
}

inline std::string joined(const std::vector<std::string>& lines, std::string_view end = "\r\n") {
    std::string s;
    for (const std::string& l : lines) s += l + std::string(end);
    return s;
}

inline std::vector<std::string> shippedLines(const std::vector<Named>& named = {}) {
    return catalogueLines(1, SHIPPED_RAIL_TYPES, named);
}
inline std::vector<std::string> userLines(const std::vector<Named>& named = {}) {
    return catalogueLines(FIRST_USER_RAIL_TYPE, USER_RAIL_TYPES, named);
}

// The ids of the dialogs shown so far, in order.
inline std::vector<int> shownIds(const ScriptedPlatform& platform) {
    std::vector<int> ids;
    for (const ShownDialog& d : platform.shownDialogs()) ids.push_back(d.id);
    return ids;
}

inline std::string sourceFile(const std::string& relative) {
    std::ifstream in(std::string(QUENDA_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A program that has read the shipped "Rail.geo" and "Userrail.geo".
struct ShippedCatalogue : ::testing::Test {
    WorkingFolder folder;
    TestProgram t;
    Program& p = t.p();
    void SetUp() override {
        folder.write("Rail.geo", sourceFile("resources/Program/Rail.geo"));
        folder.write("Userrail.geo", sourceFile("resources/Program/Userrail.geo"));
        ASSERT_EQ(readRailCatalogue(p), CatalogueRead::Complete);
        ASSERT_TRUE(t.platform.shownDialogs().empty());
    }
    const RailType& type(std::string_view name) {
        int n = findRailType(p, name);
        EXPECT_GT(n, 0) << name;
        return p.catalogue.record(n > 0 ? n : 1);
    }
};

}  // namespace quenda::catalogue_test
