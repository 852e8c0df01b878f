// The commands that delete lines from the middle of the railway (a marker, the marks of one colour,
// a trig point, a block in the line editor, the earlier view line at a save) leave the endpoint
// table as the lines give it.

#include <gtest/gtest.h>

#include "document/railway_save.h"
#include "map/click_editors.h"
#include "map/markers.h"
#include "objects_fixture.h"
#include "terrain/trig_points.h"

namespace quenda::objects_test {
namespace {

class DeletedLinesTest : public ObjectsTest {
protected:
    // A marker, a trig point and a tab-indented block, then a straight laid down with two open ends
    // and a straight attached at one of them: every endpoint line stands below the deleted lines.
    struct Railway {
        int marker, trigPoint, blockLine;
    };
    Railway build() {
        Railway r;
        r.marker = text(";Velto Marker  050:00:00.0000 -015:00:00.0000  3");
        r.trigPoint = text(";Velto TrigPt  050:00:00.0000 -015:00:00.0000    10.00");
        text(";Velto Comment a block");
        r.blockLine = text("\tBlock( 1 )");
        text("EndA");
        ep(EndpointKind::Add, 0.0, 0.0, 0, 1);
        const int used = ep(EndpointKind::Add, 1.0, 180.0, 0, 2);
        const int first = macro("Str100");
        setEndpointKind(p.lines.line(used), EndpointKind::Mid);
        ep(EndpointKind::Mid, 1.0, 0.0, used, 1);
        ep(EndpointKind::Add, 2.0, 180.0, used, 2);
        const int second = macro("Str100");
        putIntField(p.lines.line(used), endpoint_columns::attachedObjectLine, second);
        (void)first;
        pass();
        return r;
    }
};

TEST_F(DeletedLinesTest, EveryLineDeletionKeepsTheEndpointTableInStep) {
    enum class Command { MarkerDelete, MarksOfOneColour, TrigPointDelete, LineEditorDelete };
    struct Case {
        const char* what;
        Command command;
    } cases[] = {
        {"marker dialog Delete", Command::MarkerDelete},
        {"remove marks of one colour", Command::MarksOfOneColour},
        {"trig point Delete", Command::TrigPointDelete},
        {"line editor Delete", Command::LineEditorDelete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        railway();
        const Railway r = build();
        ASSERT_EQ(p.endpoints.count, 2);
        const int linesBefore = p.lines.lineCount;
        switch (c.command) {
            case Command::MarkerDelete:
                t.platform.answer(DIALOG_MARKER_PROPERTIES, {}, marker_control::DELETE);
                editMarker(p, r.marker);
                break;
            case Command::MarksOfOneColour:
                p.mapOptions.currentMarkerColour = 3;
                removeMarkersOfColour(p);
                break;
            case Command::TrigPointDelete:
                t.platform.answer(DIALOG_EDIT_TRIG_POINT, {}, altitude_dialog::DELETE);
                editTrigPoint(p, r.trigPoint);
                break;
            case Command::LineEditorDelete:
                t.platform.answer(DIALOG_OBJECT_TEXT, {}, BUTTON_DELETE_OBJECT);
                editObjectText(p, r.blockLine);
                break;
        }
        ASSERT_LT(p.lines.lineCount, linesBefore);
        EXPECT_EQ(p.endpoints, tableOfTheLines());
        // The table names the open ends' own lines where they stand now.
        for (int i = 1; i <= p.endpoints.count; ++i) EXPECT_EQ(tag(p.endpoints.entry(i).ownLine), ";Velto AddEP");
    }
}

TEST_F(DeletedLinesTest, ASaveTakesTheEarlierViewLineOutAndTheTableFollows) {
    // A railway saved once (its view line last), then a straight laid down after it: the next save
    // takes the view line out of the middle, and the open ends move up a line.
    text(";Velto Window=   1.000      0.00      0.00");
    ep(EndpointKind::Add, 0.0, 0.0, 0, 1);
    ep(EndpointKind::Add, 1.0, 180.0, 0, 2);
    macro("Str100");
    pass();
    t.platform.answer(DIALOG_SAVE_FILE_NAME, {{save_dialog::FILE_NAME, "TWICE.SCM"}}, BUTTON_OK);
    saveRailway(p, SAVE_ASK_NAME);
    ASSERT_TRUE(p.lines.line(p.lines.lineCount).startsWith(";Velto Window="));
    EXPECT_EQ(p.endpoints, tableOfTheLines());
    for (int i = 1; i <= p.endpoints.count; ++i) EXPECT_EQ(tag(p.endpoints.entry(i).ownLine), ";Velto AddEP");
}

}  // namespace
}  // namespace quenda::objects_test
