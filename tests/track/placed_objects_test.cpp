// The placed-object browser, making an object inactive and deleting it with its endpoint lines.

#include <gtest/gtest.h>

#include <memory>

#include "document/railway_source_file.h"
#include "objects_fixture.h"
#include "track/placed_objects.h"

namespace quenda::objects_test {
namespace {

// Builds a small railway line by line, scripts the answers to the browser's dialogs and then
// compares the lines and the endpoint table with what the buttons should have done. Dialog answers
// are queued in the order the dialogs will appear, so they have to stand before the call to
// browsePlacedObjects that uses them up. The numbers returned by ep, text and macro serve as
// references between lines; a reference to a Macro line is patched in afterwards, because that
// line is written below its endpoints. Some tests call makeObjectInactive,
// deleteObjectWithEndpoints or clearObjectReferences directly, without a dialog.
constexpr int BROWSER = 179, NO_MORE = 178, HELP = 181;
constexpr int MODIFY = 1, GO_BACK = 1009, HELP_BUTTON = 1010, FIRST = 1004, NEXT = 1005, LAST = 1006,
              PREVIOUS = 1007, MAKE_INACTIVE = 1008, ACTIVATE = 1021, DELETE = 1022;

class PlacedObjectsTest : public ObjectsTest {
protected:
    // The browser shows the object of `line` with `comment` as the last comment, then `button`.
    void expectShown(int button, std::string_view name, std::string_view comment = {}) {
        // The check runs later, while the browser is open, so the lambda captures by value; a
        // reference to these parameters would dangle by then. The views stay valid because the
        // callers pass string literals.
        t.platform.answer(BROWSER, press(button, [=](const Dialog& d) {
            // The controls hold fixed-width text: "Sw3" is expected with five trailing blanks, and
            // an object without a comment shows 140 blanks.
            EXPECT_EQ(getControlText(d, 1029), padRight(name, 8));
            EXPECT_EQ(getControlText(d, 1023), padRight(comment, 140)) << name;
        }));
    }
    // The endpoint table a fresh read of the railway as saved gives.
    EndpointTable tableOfTheSavedFile() {
        // Goes through the file on purpose: the lines are written, read back into a separate
        // buffer and parsed, so a reference that went wrong in the saved text shows up as a
        // different table.
        EXPECT_TRUE(writeTempRailwayFile(p));
        std::optional<RailwaySourceFile> file = RailwaySourceFile::open(std::string(TEMP_RAILWAY_FILE));
        EXPECT_TRUE(file.has_value());
        auto lines = std::make_unique<RailLineBuffer>();
        EXPECT_TRUE(readRailwayRecords(*file, *lines).ok());
        RailwayTables tables = tablesOf(p);
        // The span stops at lineCount, so the unused rest of the buffer is not parsed.
        parseRailway(tables, std::span<const SourceLine>(lines->data(), static_cast<std::size_t>(lines->lineCount)),
                     ParseMode::RailwayFile);
        return tables.endpoints;
    }
};

TEST_F(PlacedObjectsTest, ARailwayWithoutObjectsGivesUpAtOnce) {
    text(";Velto Comment nothing placed");
    t.platform.answer(NO_MORE, {}, BUTTON_OK);
    browsePlacedObjects(p, 0);
    EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>{NO_MORE});
}

// Going back from Sw3 passes "between" a second time, so Str100 then shows that comment and not
// "first". The next step back passes "first" and finds no object, which leaves "first" as the
// comment the second browse begins with.
TEST_F(PlacedObjectsTest, TheWalkPassesCommentsBothWaysAndKeepsTheLastOne) {
    text(";Velto Comment first");
    const int a = macro("Str100");
    text(";Velto Comment between");
    macro("Sw3");
    t.platform.answer(BROWSER, press(HELP_BUTTON, [&](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1002), " 050:00:00.0000");
        EXPECT_EQ(getControlText(d, 1013), "-015:00:00.0000");
        EXPECT_EQ(getControlText(d, 1003), "  7000");
        EXPECT_EQ(getControlText(d, 1015), p.lines.line(a).columns({73, 77}));
        EXPECT_FALSE(isControlEnabled(d, 1002));
    }));
    t.platform.answer(HELP, {}, BUTTON_OK);
    expectShown(NEXT, "Str100", "first");           // the same object again after Help
    expectShown(PREVIOUS, "Sw3", "between");
    expectShown(PREVIOUS, "Str100", "between");     // backward over the same comment
    t.platform.answer(NO_MORE, {}, BUTTON_OK);      // "Choose previous" on the first object
    browsePlacedObjects(p, 0);
    EXPECT_EQ(t.platform.shownDialogIds().back(), NO_MORE);

    // The last comment is kept to the next browse; first, last and a start line of its own.
    expectShown(FIRST, "Sw3", "first");
    // The jump to the last object does not pick up "between", although that line stands between
    // the two objects.
    expectShown(LAST, "Str100", "first");
    expectShown(BUTTON_CANCEL, "Sw3", "first");
    // Two lines below Str100 is the Macro line of Sw3, so the browse starts on an object and
    // passes no comment.
    browsePlacedObjects(p, a + 2);
}

TEST_F(PlacedObjectsTest, ModifyThisGoesOnWithTheNextLine) {
    macro("Str100");
    text(";Velto Comment after");
    expectShown(MODIFY, "Str100");
    t.platform.answer(131, {}, BUTTON_CANCEL);   // the object's property dialog
    t.platform.answer(NO_MORE, {}, BUTTON_OK);
    browsePlacedObjects(p, 0);
    // The walk resumed below the object even though the property dialog was cancelled: it passed
    // the comment line and then ran out of objects.
    EXPECT_EQ(p.objectBrowser.lastComment, padRight("after", 140));
}

TEST_F(PlacedObjectsTest, MakingAThreeEndedObjectInactive) {
    const int q = ep(EndpointKind::Mid, 0.0, 0.0, 0, 0);           // where the switch was attached
    // It stands directly above the object's three endpoint lines, so a count that runs one line
    // too far would change it.
    const int handMade = ep(EndpointKind::Add, 9.0, 45.0, 0, 0);   // typed by hand, just above it
    const int attachedEnd = ep(EndpointKind::Mid, 0.0, 180.0, q, 1);
    const int openEnd = ep(EndpointKind::Add, 1.0, 270.0, q, 2);
    const int usedEnd = ep(EndpointKind::Mid, 2.0, 180.0, q, 3);
    const int sw = macro("Sw3");
    // The switch's line number exists only now, after its ends were written.
    putIntField(p.lines.line(q), endpoint_columns::attachedObjectLine, sw);
    ep(EndpointKind::Mid, 2.0, 0.0, usedEnd, 1);
    ep(EndpointKind::Add, 3.0, 180.0, usedEnd, 2);
    const int later = macro("Str100");
    putIntField(p.lines.line(usedEnd), endpoint_columns::attachedObjectLine, later);
    const std::string handMadeBefore = line(handMade);
    pass();

    expectShown(MAKE_INACTIVE, "Sw3");
    // After the change the browser moves on to the next object by itself.
    expectShown(BUTTON_CANCEL, "Str100");
    browsePlacedObjects(p, 0);
    EXPECT_EQ(line(sw).substr(0, 10), ";acro( ..\\");
    // The two unused ends are set aside, and openEnd keeps its heading of 270.00. The end that
    // Str100 hangs on is opened and turned from 180 to 360.00, and q, where the switch was
    // attached, is open again.
    EXPECT_EQ(tag(attachedEnd), ";Velto DelEP");
    EXPECT_EQ(tag(openEnd), ";Velto DelEP");
    EXPECT_EQ(line(openEnd).substr(42, 6), "270.00");
    EXPECT_EQ(tag(usedEnd), ";Velto AddEP");
    EXPECT_EQ(line(usedEnd).substr(42, 6), "360.00");
    EXPECT_EQ(tag(q), ";Velto AddEP");
    EXPECT_EQ(line(handMade), handMadeBefore);
    // Cancel ran the pass: the table follows the lines.
    EXPECT_EQ(p.endpoints, tableOfTheLines());
    // The open ends are q, the hand-made one, usedEnd and the far end of Str100.
    EXPECT_EQ(p.endpoints.count, 4);
}

TEST_F(PlacedObjectsTest, AUsedEndTurnsRoundWhenItsObjectGoesInactive) {
    struct Case {
        // Half a turn is added and 360 taken off only above 360: 270 gives 450 and so 90, while
        // 180 gives exactly 360 and is written as 360.00, not 0.00.
        double heading;
        std::string turned;
    } cases[] = {{270.0, " 90.00"}, {180.0, "360.00"}, {0.0, "180.00"}, {359.99, "179.99"}};
    for (const Case& c : cases) {
        railway();
        ep(EndpointKind::Add, 0.0, 0.0, 0, 1);
        const int used = ep(EndpointKind::Mid, 1.0, c.heading, 0, 2, 20);
        const int m = macro("Str100");
        makeObjectInactive(p, m);
        EXPECT_EQ(line(used).substr(42, 6), c.turned) << c.heading;
    }
}

TEST_F(PlacedObjectsTest, ActivateEndpointsAndGoBackRebuildTheTable) {
    ep(EndpointKind::Add, 0.0, 0.0, 0, 1);
    const int used = ep(EndpointKind::Mid, 1.0, 0.0, 0, 2, 20);
    macro("Str100");
    pass();
    // The Mid line is in use and so has no entry in the table; it gets one once activation has
    // made it an Add line.
    ASSERT_EQ(p.endpoints.count, 1);
    expectShown(ACTIVATE, "Str100");
    expectShown(GO_BACK, "Str100");
    browsePlacedObjects(p, 0);
    EXPECT_EQ(tag(used), ";Velto AddEP");
    EXPECT_EQ(p.endpoints.count, 2);
}

TEST_F(PlacedObjectsTest, DeleteTakesTheObjectsEndpointLinesAndRenumbersTheRest) {
    const int h = ep(EndpointKind::Mid, 0.0, 0.0, 0, 0);
    const int comment = text(";Velto Comment the crossing");
    ep(EndpointKind::Mid, 0.0, 180.0, h, 1);
    ep(EndpointKind::Add, 1.0, 0.0, h, 2);
    ep(EndpointKind::Exp, 2.0, 90.0, h, 3);
    const int used = ep(EndpointKind::Mid, 3.0, 270.0, h, 4);
    const int crossing = macro("Cross4");
    putIntField(p.lines.line(h), endpoint_columns::attachedObjectLine, crossing);
    ep(EndpointKind::Mid, 3.0, 90.0, used, 1);
    const int bOpen = ep(EndpointKind::Mid, 4.0, 270.0, used, 2);
    const int b = macro("Str100");
    putIntField(p.lines.line(used), endpoint_columns::attachedObjectLine, b);
    const int cFirst = ep(EndpointKind::Mid, 4.0, 90.0, bOpen, 1);
    ep(EndpointKind::Add, 5.0, 270.0, bOpen, 2);
    const int c = macro("Str100");
    putIntField(p.lines.line(bOpen), endpoint_columns::attachedObjectLine, c);
    // The comment line ends the run of endpoint lines, so the difference of the two line numbers
    // is 1 + 4 = 5, and references to lines below the crossing must drop by 5.
    const int removed = crossing - comment;   // the Macro line and four endpoint lines
    pass();

    expectShown(DELETE, "Cross4");   // started at the object: no comment passed
    browsePlacedObjects(p, crossing);
    EXPECT_EQ(p.lines.lineCount, c - removed);
    EXPECT_TRUE(p.lines.line(comment).startsWith(";Velto Comment"));
    // Making an object inactive opens the end it was attached to; deleting it only clears the
    // reference to the deleted Macro line.
    EXPECT_EQ(tag(h), ";Velto MidEP");                                    // not reopened
    EXPECT_EQ(field(h, endpoint_columns::attachedObjectLine), 0);
    // Both ends named the crossing's fourth end as parent. That line is gone, so the field becomes
    // 0 and is not shifted to some other line.
    EXPECT_EQ(field(comment + 1, endpoint_columns::parentEndpointLine), 0);   // B's ends lost their parent
    EXPECT_EQ(field(comment + 2, endpoint_columns::parentEndpointLine), 0);
    EXPECT_EQ(field(bOpen - removed, endpoint_columns::attachedObjectLine), c - removed);
    EXPECT_EQ(field(cFirst - removed, endpoint_columns::parentEndpointLine), bOpen - removed);
    EXPECT_EQ(p.endpoints, tableOfTheSavedFile());
    EXPECT_EQ(p.endpoints.count, 1);
}

// The Del line stands directly above the Macro line, so the upward run stops at once: only the
// Macro line goes, and the Add line further up is not reached.
TEST_F(PlacedObjectsTest, ASetAsideEndpointLineEndsTheDeletion) {
    const int open = ep(EndpointKind::Add, 0.0, 0.0, 0, 1);
    ep(EndpointKind::Del, 1.0, 0.0, 0, 2);
    const int m = macro("Str100");
    deleteObjectWithEndpoints(p, m);
    EXPECT_EQ(p.lines.lineCount, m - 1);
    EXPECT_EQ(tag(open), ";Velto AddEP");
    EXPECT_EQ(tag(m - 1), ";Velto DelEP");
}

// Only references equal to the given number are cleared: 12 becomes 0 in the Add line, stays in
// the Del line, and 13 is left as it is.
TEST_F(PlacedObjectsTest, ClearingReferencesLeavesSetAsideAndUnreadableLinesAlone) {
    const int open = ep(EndpointKind::Add, 0.0, 0.0, 12, 1);
    const int setAside = ep(EndpointKind::Del, 0.0, 0.0, 12, 1);
    const int used = ep(EndpointKind::Mid, 0.0, 0.0, 13, 1);
    clearObjectReferences(p, 12);
    EXPECT_EQ(field(open, endpoint_columns::parentEndpointLine), 0);
    EXPECT_EQ(field(setAside, endpoint_columns::parentEndpointLine), 12);
    EXPECT_EQ(field(used, endpoint_columns::parentEndpointLine), 13);
}

}  // namespace
}  // namespace quenda::objects_test
