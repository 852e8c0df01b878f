#pragma once
// The drawing tools of the map commands menu on a small railway drawn in a 1000 x 700 map window
// (nine lines over 10 by 10 minutes at 45 N 8 E): clicks go through the mouse queue, dialogs are
// answered from the script, and the lines written are compared column by column.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_fixture.h"
#include "platform/fixed_field.h"

namespace quenda {

class ToolTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        railway();
        enableMenusWithRailway(p);
        forget();
    }

    // Line n without its trailing blanks.
    std::string line(int n) const { return trimmedLine(p, n); }
    // The lines from n on, without their trailing blanks.
    std::vector<std::string> linesFrom(int n) const {
        std::vector<std::string> out;
        for (int k = n; k <= p.lines.lineCount; ++k) out.push_back(line(k));
        return out;
    }
    // The angle texts of a pixel under the current view.
    AngleText latAt(int x, int y) const { return formatAngleText(pixelToGeo(p.transform, x, y)->lat); }
    AngleText lonAt(int x, int y) const { return formatAngleText(pixelToGeo(p.transform, x, y)->lon); }

    // Fills the buffer up to `count` lines with comment lines.
    void fillTo(int count) {
        while (p.lines.lineCount < count) {
            ++p.lines.lineCount;
            p.lines.line(p.lines.lineCount).assign("; filler");
        }
    }
    // An answer that checks one radio button or box and presses `button`.
    static DialogAnswer checking(int control, int button = BUTTON_OK) {
        DialogAnswer a;
        a.flags = {{control, true}};
        a.button = button;
        return a;
    }
    // The ids of the dialogs shown since the last forget.
    std::vector<int> shown() const { return t.platform.shownDialogIds(); }
};

}  // namespace quenda
