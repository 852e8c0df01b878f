#pragma once
// A designer's session on the scripted platform: a working folder with the shipped rail catalogue,
// the program's menus built, and helpers that press dialog buttons by their English captions, so
// that a script reads like the steps a designer takes through the real dialogs.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_routine.h"
#include "app/menus.h"
#include "app/program.h"
#include "document/railway_reader.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/fixed_field.h"
#include "support/test_program.h"
#include "track/rail_catalogue.h"

namespace quenda::scenario_test {

inline std::string shippedFile(const std::string& relative) {
    std::ifstream in(std::string(QUENDA_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The id of the `nth` push button (from 1, in the resource's order) of `dialog` captioned `caption`
// in English (0 and a failure when the resource has none).
inline int buttonOf(int dialog, const std::string& caption, int nth = 1) {
    const DialogResource* d = findDialogResource(dialog);
    if (!d) {
        ADD_FAILURE() << "no dialog " << dialog;
        return 0;
    }
    for (const ControlResource& c : d->controls)
        if (c.kind == ControlKind::Push && c.text[0] == caption && --nth == 0) return c.id;
    ADD_FAILURE() << "no button '" << caption << "' in dialog " << dialog;
    return 0;
}

class SessionTest : public ::testing::Test {
protected:
    WorkingFolder folder;
    TestProgram t;
    Program& p = t.p();

    void SetUp() override {
        folder.write("Rail.geo", shippedFile("resources/Program/Rail.geo"));
        folder.write("Userrail.geo", shippedFile("resources/Program/Userrail.geo"));
        p.paths.startDirectory = currentDirectory();
        // The program starts as main() starts it: the menus, then the windows, the catalogue, the
        // handlers and the menu states.
        buildMenus(p);
        runApplication(p);
        ASSERT_GT(findRailType(p, "Rail2100"), 0);
        t.platform.clearRecord();
    }

    // Queues the answer of pressing the button captioned `caption` in `dialog`.
    void press(int dialog, const std::string& caption, int nth = 1) {
        t.platform.answer(dialog, {}, buttonOf(dialog, caption, nth));
    }

    std::string line(int n) const { return trimRight(p.lines.line(n).view()); }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (int n = 1; n <= p.lines.lineCount; ++n) out.push_back(line(n));
        return out;
    }
    std::vector<int> shown() const { return t.platform.shownDialogIds(); }
    // Redraws since the record was last cleared (every redraw starts by clearing the window).
    int redrawsSinceLastForget() {
        int n = 0;
        for (const std::string& c : t.platform.recordingCanvas().calls())
            if (c.rfind("clear ", 0) == 0) ++n;
        return n;
    }

    static MouseEvent press(int x, int y, int keyState = KEY_STATE_LEFT) {
        const int event = (keyState & KEY_STATE_RIGHT) ? EVENT_RIGHT_PRESS : EVENT_LEFT_PRESS;
        return MouseEvent{MAP_WINDOW, event, keyState, x, y};
    }
    static MouseEvent move(int x, int y, int keyState = 0) { return MouseEvent{MAP_WINDOW, EVENT_MOVE, keyState, x, y}; }
};

}  // namespace quenda::scenario_test
