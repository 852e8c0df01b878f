#pragma once
// A program on the scripted platform with the shipped rail catalogue read, and the routes through
// the choosers' dialogs that the tests press their way along.

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <utility>
#include <vector>

#include "support/test_program.h"
#include "track/chooser_table.h"
#include "track/rail_catalogue.h"

namespace quenda::chooser_test {

inline const std::string BLANK(8, ' ');

struct Step {
    int dialog;
    int button;
};

// The buttons that lead from the main dialog to `dialog`, fewest first, as the table links them.
inline std::vector<Step> routeTo(int dialog) {
    std::map<int, Step> cameFrom;
    std::queue<int> open;
    open.push(DIALOG_OBJECT_TYPE);
    cameFrom[DIALOG_OBJECT_TYPE] = {0, 0};
    while (!open.empty()) {
        const int at = open.front();
        open.pop();
        const ChooserDialog& d = *findChooserDialog(at);
        auto link = [&](int button, int target) {
            if (cameFrom.count(target)) return;
            cameFrom[target] = {at, button};
            open.push(target);
        };
        for (const ChooserControl& c : d.controls) {
            if (c.kind != ChooserControlKind::Push) continue;
            if (c.action == ChooserAction::Open) link(c.id, c.target);
            if (c.asksAngle) link(c.id, DIALOG_BRIDGE_ANGLE);
        }
        // The close box leads where any other closing does, in a dialog without a Cancel of its own.
        if (d.otherwise == ChooserAction::Open && !d.push(BUTTON_CANCEL)) link(BUTTON_CANCEL, d.otherwiseTarget);
    }
    std::vector<Step> route;
    for (int d = dialog; d != DIALOG_OBJECT_TYPE; d = cameFrom.at(d).dialog) route.insert(route.begin(), cameFrom.at(d));
    return route;
}

// The id of the push button of `dialog` captioned `caption` in English.
inline int buttonFor(int dialog, const std::string& caption) {
    for (const ChooserControl& c : findChooserDialog(dialog)->controls)
        if (c.kind == ChooserControlKind::Push && c.text.english == caption) return c.id;
    ADD_FAILURE() << "no button " << caption << " in dialog " << dialog;
    return 0;
}

struct ChooserTest : ::testing::Test {
    WorkingFolder folder;
    TestProgram t;
    Program& p = t.p();

    void SetUp() override {
        folder.writeShippedCatalogues();
        ASSERT_EQ(readRailCatalogue(p), CatalogueRead::Complete);
        t.platform.clearRecord();
    }
    // Answers each dialog on the way to `dialog` with the button that leads on.
    void walkTo(int dialog) {
        for (const Step& s : routeTo(dialog)) t.platform.answer(s.dialog, {}, s.button);
    }
};

}  // namespace quenda::chooser_test
