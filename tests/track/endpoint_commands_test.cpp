// The endpoint dialog, hand-made endpoints, the clean-up of doubled endpoints and the distance.

#include <gtest/gtest.h>

#include <cmath>

#include "app/menus.h"
#include "objects_fixture.h"
#include "track/endpoint_commands.h"
#include "track/endpoint_table.h"

namespace quenda::objects_test {
namespace {

// Drives the endpoint commands through scripted dialogs and compares three things afterwards: the
// railway lines, the endpoint table and what the user was shown. The lines are the lasting record
// and the table is derived from them, so many tests end by comparing the table with a fresh parse
// of the lines. A command given index 0 first asks for the endpoint through the chooser, which
// needs its own answer queued ahead of the one for the endpoint dialog.
constexpr int END_POINT = 148;
constexpr int EXCHANGE = 1003, EXPORT = 1005, DELETE = 1006, DISTANCE = 1007;
// These ids count down as the rows go up, so a test that swaps two of them picks a different
// endpoint without any error.
constexpr int TAKE_ROW_1 = 1041, TAKE_ROW_2 = 1040, TAKE_ROW_3 = 1039;

// Turns a distance on the ground into degrees of latitude on a sphere of radius 6370 km: 500 m
// gives 500 / 6370000 radians, about 0.0045 degrees. For an east-west distance the result still
// has to be divided by the cosine of the latitude.
double degrees(double metres) { return metres / 6370000.0 * 360.0 / TWO_PI_APPROX; }

class EndpointCommandsTest : public ObjectsTest {
protected:
    // Two open endpoints with trains and slots, as the placing commands leave them.
    void twoEndpoints() {
        endpoint(50.0, -15.0, 90.0, 2, 12);
        endpoint(50.01, -15.0, 270.0, 2, 12);
        // The slots and trains are written into the line alone; the pass at the end carries them
        // into the table entry. Without it the dialog would be filled from an entry that lacks
        // them.
        SourceLine& own = p.lines.line(p.endpoints.entry(1).ownLine);
        putIntField(own, endpoint_columns::primaryStartSlot, 3);
        putIntField(own, endpoint_columns::primaryReturnSlot, 12);
        putIntField(own, endpoint_columns::primaryTrain, 401);
        putIntField(own, endpoint_columns::secondaryStartSlot, 7);
        putIntField(own, endpoint_columns::secondaryReturnSlot, 15);
        putIntField(own, endpoint_columns::secondaryTrain, 340);
        putIntField(own, endpoint_columns::objectEnd, 2);
        pass();
    }
};

TEST_F(EndpointCommandsTest, ModifyShowsTheEntryAndWritesTheTypedValuesIntoEntryAndLine) {
    twoEndpoints();
    const int own = p.endpoints.entry(1).ownLine;
    // The first round presses OK without typing, so the values shown are written back as they are.
    // The second round then starts from an entry that has been through the dialog once.
    t.platform.answer(END_POINT, press(BUTTON_OK, [](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1014), " 90.00");
        EXPECT_EQ(getControlText(d, 1015), "   12.00");
        EXPECT_EQ(getControlText(d, 1016), "  2");
        // A slot field joins two numbers of two digits, the return slot before the start slot:
        // return 12 and start 3 show as 1203. Typing 1204 below therefore changes the start slot
        // to 4 and leaves the return slot at 12.
        EXPECT_EQ(getControlText(d, 1017), " 1203");
        EXPECT_EQ(getControlText(d, 1019), " 1507");
        EXPECT_EQ(getControlText(d, 1018), "  401");
    }));
    modifyEndpoint(p, 1);
    t.platform.answer(END_POINT, {{1014, "45.5"}, {1017, "1204"}, {1016, "3"}, {1015, "20.0"}}, BUTTON_OK);
    modifyEndpoint(p, 1);
    // The line holds the slots the other way round from the dialog, start before return, hence 4
    // and then 12. The 102 characters compared end with the last number of the line.
    EXPECT_EQ(line(own).substr(0, 102),
              ";Velto AddEP 050:00:00.0000-015:00:00.0000 45.50   20.00  3  4   12    0  401    7   15  340    2    0");
    const Endpoint& e = p.endpoints.entry(1);
    EXPECT_EQ(e.primaryReturnSlot, 12);
    EXPECT_EQ(e.primaryStartSlot, 4);
    EXPECT_DOUBLE_EQ(e.heading, 45.5);
    EXPECT_EQ(e.ownLine, own);
    EXPECT_EQ(tableOfTheLines(), p.endpoints);
}

TEST_F(EndpointCommandsTest, ExchangeShowsTheStoredValuesSwappedEveryTime) {
    twoEndpoints();
    const std::string before = line(p.endpoints.entry(1).ownLine);
    auto exchanged = [](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1017), " 1507");
        EXPECT_EQ(getControlText(d, 1018), "  340");
        EXPECT_EQ(getControlText(d, 1019), " 1203");
        EXPECT_EQ(getControlText(d, 1020), "  401");
    };
    // All three answers are used up by one modifyEndpoint call, as Exchange shows the dialog
    // again. The typed 9999 is dropped because the swap starts from the stored values, and for the
    // same reason a second Exchange does not swap them back.
    t.platform.answer(END_POINT, {{1017, "9999"}}, EXCHANGE);
    t.platform.answer(END_POINT, press(EXCHANGE, exchanged));
    t.platform.answer(END_POINT, press(BUTTON_CANCEL, exchanged));
    modifyEndpoint(p, 1);
    EXPECT_EQ(line(p.endpoints.entry(1).ownLine), before);
}

TEST_F(EndpointCommandsTest, AnUnreadableFieldChangesNeitherEntryNorLine) {
    twoEndpoints();
    // A copy, so that the comparison in the loop is with the state before the first case and a
    // change left behind by one case is also caught in the next.
    const EndpointTable table = p.endpoints;
    const std::string before = line(table.entry(1).ownLine);
    struct Case {
        // The cases cover a stray character in a number, in a train and inside a coordinate, and
        // also values made of digits alone: 1234 rails need four characters where the line has
        // three.
        int control;
        std::string typed;
    } cases[] = {{1014, "4x"}, {1014, "123456"}, {1018, "4a1"}, {1002, " 050:0a:00.0000"}, {1016, "1234"}};
    for (const Case& c : cases) {
        // Each case also types a readable height. It must not reach the entry or the line either,
        // so all fields have to be read before the first one is stored.
        t.platform.answer(END_POINT, {{1015, "   44.00"}, {c.control, c.typed}}, BUTTON_OK);
        t.platform.answer(204, {}, BUTTON_OK);
        modifyEndpoint(p, 1);
        EXPECT_EQ(line(table.entry(1).ownLine), before) << c.typed;
        EXPECT_EQ(p.endpoints, table) << c.typed;
    }
}

TEST_F(EndpointCommandsTest, AStaleEntryIsNeverWrittenThrough) {
    twoEndpoints();
    const int own = p.endpoints.entry(2).ownLine;
    // Changes the tag in the line behind the table's back. Entry 2 still points at this line, and
    // writing the typed heading through it would alter an endpoint that is no longer open.
    setEndpointKind(p.lines.line(own), EndpointKind::Mid);   // the table no longer matches
    const std::string before = line(own);
    t.platform.answer(END_POINT, {{1014, "10.00"}}, BUTTON_OK);
    modifyEndpoint(p, 2);
    EXPECT_EQ(line(own), before);
    EXPECT_EQ(p.endpoints.count, 1);   // rebuilt from the lines
    EXPECT_EQ(tableOfTheLines(), p.endpoints);
    ASSERT_FALSE(t.platform.messageLines().empty());
    // rfind with start position 0 can match at the very beginning alone, so this tests for a
    // prefix; the line number that follows is left open.
    EXPECT_EQ(t.platform.messageLines().front().rfind("Endpoint pointer wrong 2 ", 0), 0u);
    EXPECT_EQ(t.platform.messageLines().back(), "The endpoint was not changed; please choose it again");

    // The advice is given in German too.
    t.platform.setLanguage(LANGUAGE_ID_GERMAN);
    setEndpointKind(p.lines.line(p.endpoints.entry(1).ownLine), EndpointKind::Mid);
    t.platform.answer(END_POINT, {}, BUTTON_OK);
    modifyEndpoint(p, 1);
    // The umlaut is expected as the single byte 0xE4, as in Latin-1 and Windows-1252, so a message
    // in UTF-8 would not compare equal.
    EXPECT_EQ(t.platform.messageLines().back(),
              "Der Endpunkt wurde nicht ge\xe4" "ndert; bitte w\xe4" "hlen Sie ihn noch einmal");
}

TEST_F(EndpointCommandsTest, DeleteAndExportCloseTheEndpointAndRedraw) {
    twoEndpoints();
    // Both line numbers are kept now, since the entries leave the table while the lines stay where
    // they are and merely change their tag.
    const int first = p.endpoints.entry(1).ownLine, second = p.endpoints.entry(2).ownLine;
    t.platform.answer(133, press(TAKE_ROW_2));
    t.platform.answer(END_POINT, {}, DELETE);
    modifyEndpoint(p, 0);
    EXPECT_EQ(tag(second), ";Velto MidEP");
    // Forgets the drawing done by the delete, so that the check for recorded calls below can be
    // met by the export alone.
    t.platform.recordingCanvas().clearCalls();
    t.platform.answer(END_POINT, {}, EXPORT);
    modifyEndpoint(p, 1);
    EXPECT_EQ(tag(first), ";Velto ExpEP");
    EXPECT_EQ(p.endpoints.count, 0);
    EXPECT_FALSE(t.platform.recordingCanvas().calls().empty());
    // A cancelled choice does nothing.
    t.platform.answer(133, press(BUTTON_CANCEL));
    modifyEndpoint(p, 0);
}

TEST_F(EndpointCommandsTest, AHandMadeEndpointTakesTheTypedValues) {
    t.platform.answer(END_POINT, press(BUTTON_OK, [](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1002), " 050:00:00.0000");
        EXPECT_EQ(getControlText(d, 1015), "  1    ");
        EXPECT_EQ(getControlText(d, 1017), "0101");
        EXPECT_EQ(getControlText(d, 1018), "401");
    }));
    EXPECT_EQ(createEndpointByHand(p), ENDPOINT_ADDED);
    // The three fields typed here differ from what the dialog offers; the others keep the offered
    // values.
    t.platform.answer(END_POINT, {{1019, "101"}, {1015, "6.6"}, {1013, "-015:00:00.0000"}}, BUTTON_OK);
    EXPECT_EQ(createEndpointByHand(p), ENDPOINT_ADDED);
    ASSERT_EQ(p.endpoints.count, 2);
    const Endpoint& a = p.endpoints.entry(1);
    EXPECT_EQ(a.primaryReturnSlot, 1);
    EXPECT_EQ(a.primaryStartSlot, 1);
    EXPECT_DOUBLE_EQ(a.height, 0.0);        // "  1" read F7.2 is 0.01 quarter metres
    EXPECT_EQ(a.rails, 2);
    EXPECT_EQ(a.primaryTrain, 401);
    EXPECT_EQ(a.secondaryTrain, 340);
    EXPECT_EQ(a.objectEnd, 0);
    EXPECT_EQ(a.parentEndpointLine, 0);
    const Endpoint& b = p.endpoints.entry(2);
    EXPECT_EQ(b.secondaryReturnSlot, 10);   // "101": characters 1-2 and 3-4
    EXPECT_EQ(b.secondaryStartSlot, 1);
    EXPECT_DOUBLE_EQ(b.height, 7.0);        // to the nearest quarter metre
    EXPECT_EQ(b.lon.view(), "-015:00:00.0000");
    // Each endpoint made by hand adds exactly one line after the header, so the two created here
    // account for the whole difference.
    EXPECT_EQ(p.lines.lineCount, HEADER_LINES + 2);

    // Anything but OK, or an unreadable number, adds nothing.
    t.platform.answer(END_POINT, {}, DELETE);
    t.platform.answer(END_POINT, {{1017, "01x1"}}, BUTTON_OK);
    t.platform.answer(204, {}, BUTTON_OK);
    EXPECT_EQ(createEndpointByHand(p), ENDPOINT_REFUSED);
    EXPECT_EQ(createEndpointByHand(p), ENDPOINT_REFUSED);
    EXPECT_EQ(p.endpoints.count, 2);
    EXPECT_EQ(p.lines.lineCount, HEADER_LINES + 2);
    // Rails typed in five characters that do not fit the line's three are refused too: the line
    // would hold asterisks that no reader takes back.
    t.platform.answer(END_POINT, {{1016, " 1000"}}, BUTTON_OK);
    t.platform.answer(204, {}, BUTTON_OK);
    EXPECT_EQ(createEndpointByHand(p), ENDPOINT_REFUSED);
    EXPECT_EQ(p.endpoints.count, 2);
    EXPECT_EQ(p.lines.lineCount, HEADER_LINES + 2);
}

// A German user types decimal commas, in the seconds of a coordinate as in the numbers: the endpoint
// dialog reads them as points, when an endpoint is changed as when one is made by hand.
TEST_F(EndpointCommandsTest, DecimalCommasInTheEndpointDialogReadAsPoints) {
    twoEndpoints();
    const int own = p.endpoints.entry(1).ownLine;
    t.platform.answer(END_POINT, {{1002, " 050:00:30,5000"}, {1013, "-015:00:00,2500"}, {1014, "45,5"},
                                  {1015, "20,25"}}, BUTTON_OK);
    modifyEndpoint(p, 1);
    // The 56 characters are the tag (12), latitude and longitude (15 each), heading (6) and height
    // (8). The height stays 20.25 here, while an endpoint made by hand has its height rounded to a
    // whole quarter metre.
    EXPECT_EQ(line(own).substr(0, 56), ";Velto AddEP 050:00:30.5000-015:00:00.2500 45.50   20.25");
    EXPECT_EQ(p.endpoints.entry(1).lat.view(), " 050:00:30.5000");

    t.platform.answer(END_POINT, {{1002, " 050:00:10,5000"}, {1014, "12,5"}}, BUTTON_OK);
    EXPECT_EQ(createEndpointByHand(p), ENDPOINT_ADDED);
    // A new endpoint goes to the end of the table, so the entry at the count is the one just made.
    const Endpoint& made = p.endpoints.entry(p.endpoints.count);
    EXPECT_EQ(made.lat.view(), " 050:00:10.5000");
    EXPECT_DOUBLE_EQ(made.heading, 12.5);
    EXPECT_EQ(tableOfTheLines(), p.endpoints);
}

// A heading or height whose comma could group thousands is refused with the advice to type the
// point, when an endpoint is changed as when one is made by hand.
TEST_F(EndpointCommandsTest, ACommaThatIsNotReadAsThePointIsRefusedWithTheAdviceToTypeThePoint) {
    twoEndpoints();
    const std::string own = line(p.endpoints.entry(1).ownLine);
    // One comma followed by three digits can mean 1.25 or 1250, so it is not converted. The commas
    // in 45,5 and 20,25 have one and two digits behind them and are read as points.
    t.platform.answer(END_POINT, {{1014, "1,250"}}, BUTTON_OK);
    t.platform.answer(204, {}, BUTTON_OK);
    modifyEndpoint(p, 1);
    EXPECT_EQ(line(p.endpoints.entry(1).ownLine), own);
    t.platform.answer(END_POINT, {{1015, "2,500"}}, BUTTON_OK);
    t.platform.answer(204, {}, BUTTON_OK);
    EXPECT_EQ(createEndpointByHand(p), ENDPOINT_REFUSED);
    // A number that is unreadable for another reason gets no advice.
    t.platform.answer(END_POINT, {{1014, "12,5"}, {1016, "x"}}, BUTTON_OK);
    t.platform.answer(204, {}, BUTTON_OK);
    modifyEndpoint(p, 1);
    const std::vector<std::string> lines = t.platform.messageLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "The comma in this number cannot be taken as the decimal point; please type the point: 1,250");
    EXPECT_EQ(lines[1], "The comma in this number cannot be taken as the decimal point; please type the point: 2,500");
}

TEST_F(EndpointCommandsTest, AFullTableRefusesAHandMadeEndpoint) {
    // Raising the count is enough to make the table full. The notice about the limit is the one
    // answer queued, as the refusal comes before any values are asked for.
    p.endpoints.count = MAX_ENDPOINTS;
    t.platform.answer(DIALOG_ENDPOINTS_EXCEEDED, {}, BUTTON_OK);
    EXPECT_EQ(createEndpointByHand(p), ENDPOINT_REFUSED);
    EXPECT_EQ(p.lines.lineCount, HEADER_LINES);
}

TEST_F(EndpointCommandsTest, CleanupClosesOneMatchingPairPerCall) {
    endpoint(50.0, -15.0, 0.0);
    endpoint(50.5, -15.0, 0.0);
    // Lies 7 m north and 7.9 m east of the first endpoint, about 10.6 m away in a straight line,
    // and still counts as its partner. The division by the cosine is needed because a degree of
    // longitude is shorter at 50 degrees north than at the equator.
    endpoint(50.0 + degrees(7.0), -15.0 + degrees(7.9) / std::cos(50.0 * TWO_PI_APPROX / 360.0), 180.0);
    endpoint(50.5 + degrees(2.0), -15.0, 180.0);
    const int a = p.endpoints.entry(1).ownLine, c = p.endpoints.entry(3).ownLine;
    // The call ends after closing the first and third endpoints, though the second and fourth
    // match as well; a further call is needed for each further pair.
    cleanupEndpoints(p);
    EXPECT_EQ(tag(a), ";Velto MidEP");
    EXPECT_EQ(tag(c), ";Velto MidEP");
    EXPECT_EQ(p.endpoints.count, 2);
    cleanupEndpoints(p);
    EXPECT_EQ(p.endpoints.count, 0);
    EXPECT_TRUE(t.platform.shownDialogIds().empty());
    cleanupEndpoints(p);   // nothing left to match
}

TEST_F(EndpointCommandsTest, DoubtfulPairsAreKeptUnlessRemovedOnPurpose) {
    endpoint(50.0, -15.0, 0.0, 2);
    endpoint(50.0, -15.0, 0.0, 1);          // other rails
    endpoint(50.5, -15.0, 0.0, 2, 4);
    endpoint(50.5, -15.0, 0.0, 2, 8);       // other height
    // Differing rails raise dialog 161 and differing heights dialog 162. Both come up in a single
    // call because a kept pair does not end the search, whereas a removed one does. All headings
    // are 0 here, so opposite headings are not required for a match.
    t.platform.answer(161, {}, 1003);          // keep them: the search goes on
    t.platform.answer(162, {}, BUTTON_CANCEL); // the close box keeps them too
    cleanupEndpoints(p);
    EXPECT_EQ(p.endpoints.count, 4);
    t.platform.answer(161, {}, 1004);          // remove anyway
    cleanupEndpoints(p);
    EXPECT_EQ(p.endpoints.count, 2);
    t.platform.answer(162, {}, 1004);
    cleanupEndpoints(p);
    EXPECT_EQ(p.endpoints.count, 0);
}

TEST_F(EndpointCommandsTest, DistanceAndDirectionToTheSecondEndpoint) {
    endpoint(50.0, -15.0, 0.0);
    // With two endpoints at the same place there is no direction to compute; the dialog has to
    // show 0.00 and not the result of an undefined division.
    endpoint(50.0, -15.0, 0.0);                        // the same place
    endpoint(50.0, -15.0 - degrees(500.0), 0.0);       // west
    endpoint(50.0 - degrees(300.0), -15.0, 0.0);       // south
    endpoint(50.0, -15.0 + degrees(50.0), 0.0);        // east
    struct Case {
        int take;
        int first;
        // Longitudes west of Greenwich are negative, so the endpoint 500 m further below -15 lies
        // at 270 degrees. Buttons 1038 and 1019 take rows 4 and 5, the southern and the eastern
        // endpoint.
        std::string direction;
    } cases[] = {{TAKE_ROW_2, 1, "   0.00"}, {TAKE_ROW_3, 1, " 270.00"}, {1038, 1, " 180.00"},
                 {1019, 1, "  90.00"}, {TAKE_ROW_1, 2, "   0.00"}};
    for (const Case& c : cases) {
        t.platform.answer(250, press(c.take));
        t.platform.answer(252, press(BUTTON_OK, [&](const Dialog& d) {
            EXPECT_EQ(getControlText(d, 1013), c.direction) << c.take;
            EXPECT_EQ(getControlText(d, 1002).size(), 8u);
            EXPECT_EQ(getControlText(d, 1013).find("nan"), std::string::npos);
        }));
        measureEndpointDistance(p, c.first);
    }
    // Index 0 brings up the general list for the first endpoint and then list 250 for the second,
    // so two choices are queued before the result.
    t.platform.answer(133, press(TAKE_ROW_1));
    t.platform.answer(250, press(1038));
    t.platform.answer(252, press(BUTTON_OK, [](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1002), "     299");   // 300 m / 1.0008, the fraction dropped
    }));
    measureEndpointDistance(p, 0);
    // Choosing the same entry as both ends is answered by dialog 251 instead of a distance. Two
    // different entries at one place are measured normally, as the first case above shows.
    t.platform.answer(250, press(TAKE_ROW_1));
    t.platform.answer(251, {}, BUTTON_OK);
    measureEndpointDistance(p, 1);
    // The dialog's Distance button measures from the endpoint shown.
    t.platform.answer(END_POINT, {}, DISTANCE);
    t.platform.answer(250, press(TAKE_ROW_2));
    t.platform.answer(252, {}, BUTTON_OK);
    modifyEndpoint(p, 1);
}

}  // namespace
}  // namespace quenda::objects_test

namespace quenda::objects_test {
namespace {

TEST_F(EndpointCommandsTest, TheMenusReachTheCommands) {
    buildMenus(p);
    enableMenusWithRailway(p);
    struct Case {
        int menu, item, dialog;
    } cases[] = {{menu::ENDPOINTS, 1, 133}, {menu::ENDPOINTS, 5, 133}, {menu::RAILWAY, 5, 178}};
    for (const Case& c : cases) {
        // Clears the dialogs recorded by the case before, since the list of shown ids is compared
        // as a whole.
        t.platform.clearRecord();
        t.platform.answer(c.dialog, {}, BUTTON_CANCEL);
        t.platform.chooseMenu(c.menu, c.item);
        EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>{c.dialog}) << c.menu << "," << c.item;
    }
    // Same place, rails and height, so the clean-up closes the pair without asking, although both
    // headings are 0.
    endpoint(50.0, -15.0, 0.0);
    endpoint(50.0, -15.0, 0.0);
    t.platform.chooseMenu(menu::ENDPOINTS, 3);   // Cleanup endpoints
    EXPECT_EQ(p.endpoints.count, 0);
    t.platform.chooseMenu(menu::FILE, file_item::CLOSE);
    EXPECT_EQ(p.lines.lineCount, 0);
}

}  // namespace
}  // namespace quenda::objects_test
