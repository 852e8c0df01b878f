// File, Import from Velto: the chosen kinds of line of another railway file appended to this one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menus.h"
#include "document/railway_import.h"
#include "edits_fixture.h"
#include "help/message_dialogs.h"

namespace quenda::edits_test {
namespace {

const std::string OTHER_FILE = "other.scm";

// The other railway: its own header, an exported and an open endpoint, markers of colours 3 and 5
// and an inactive one (13), a switch tower, another object, a bitmap and a trig point.
const std::string EXPORTED = endpointText(EndpointKind::Exp, " 048:09:00.0000", " 011:09:00.0000", 8.0, 7);
// No test expects this line in the railway: the endpoint box copies exported endpoints and passes
// over those still open.
const std::string OPEN = endpointText(EndpointKind::Add, " 048:08:00.0000", " 011:08:00.0000", 8.0);
const std::string MARKER_3 = ";Velto Marker  048:01:00.0000  011:01:00.0000  3";
const std::string MARKER_5 = ";Velto Marker  048:01:10.0000  011:01:10.0000  5";
// Passed over even by the box for all active markers.
const std::string MARKER_13 = ";Velto Marker  048:01:20.0000  011:01:20.0000 13";
const std::string TOWER = macroText("Moving", "Switower", " 048:02:00.0000", " 011:02:00.0000", 0.0);
// A macro line like the tower, there to show that the tower box goes by the macro's name and not
// by the kind of line.
const std::string OBJECT = macroText("Rails", "R1100", " 048:03:00.0000", " 011:03:00.0000", 0.0);
const std::string BITMAP = ";Velto Bitmap  048:10:00 048:00:00 011:00:00 011:10:00  640  480 ..\\texture\\map.bmp";
const std::string TRIG = ";Velto TrigPt  048:02:00.0000  011:02:00.0000   512.50";

// The exported endpoint as imported: the other file's line numbers cleared, then made open.
std::string importedEndpoint(EndpointKind kind) {
    std::string text = EXPORTED;
    putField(text, {1, 12}, endpointTag(kind));
    // This field and the next hold line numbers of the other file. Kept as they are, they would
    // point at unrelated lines of this railway.
    putField(text, {68, 72}, "    0");
    putField(text, {98, 102}, "    0");
    // The lines read back for comparison have no blanks at the end.
    return trimRight(text);
}

std::string fileBytes(const std::vector<std::string>& lines) {
    // The first record gives the number of lines after it and does not count itself. The first of
    // the given lines is therefore record 2 of the file, which matters where a message names a
    // record.
    std::string bytes = ";Velto nscs=" + formatInt(static_cast<long long>(lines.size()), 6) + "\r\n";
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// Puts the other railway on disk and scripts the two dialogs of an import, so that a test names
// just the boxes it changes.
class ImportTest : public EditsTest {
protected:
    void SetUp() override {
        // The other file has a full header of its own. None of it may turn up among the appended
        // lines.
        std::vector<std::string> other = HEADER;
        for (const std::string* s : {&EXPORTED, &OPEN, &MARKER_3, &MARKER_5, &MARKER_13, &TOWER, &OBJECT,
                                     &BITMAP, &TRIG})
            other.push_back(*s);
        folder.write(OTHER_FILE, fileBytes(other));
        // Makes MARKER_3 the one marker of the current colour; MARKER_5 is active but of another.
        p.mapOptions.currentMarkerColour = 3;
    }

    void importWith(const std::vector<std::pair<int, bool>>& boxes, int button = BUTTON_OK) {
        // The file is asked for first and the choices second.
        t.platform.answerFileDialog(OTHER_FILE);
        DialogAnswer a;
        // Boxes not listed stay as the dialog shows them, which is the first choice or what the
        // last import left.
        a.flags = boxes;
        a.button = button;
        t.platform.answer(DIALOG_IMPORT_CHOICES, a);
        importFromOlderRailway(p);
    }

    // The lines after the railway's own `own` lines.
    std::vector<std::string> appended(int own) const {
        // The caller has to give no more lines than the railway has, or the range would begin
        // behind its end.
        std::vector<std::string> all = texts();
        return std::vector<std::string>(all.begin() + own, all.end());
    }
};

TEST_F(ImportTest, EachBoxCopiesItsKindInFileOrder) {
    using namespace import_dialog;
    struct Case {
        const char* what;
        // The endpoint box is on at first. That is why an empty list imports the exported
        // endpoint, and why the other cases switch it off before they ask for something else.
        std::vector<std::pair<int, bool>> boxes;
        std::vector<std::string> expected;
    } cases[] = {
        {"the first choices: exported endpoints, made open", {}, {importedEndpoint(EndpointKind::Add)}},
        {"markers of the current colour", {{EXPORTED_ENDPOINTS, false}, {MARKERS_OF_CURRENT_COLOUR, true}},
         {MARKER_3}},
        {"all active markers", {{EXPORTED_ENDPOINTS, false}, {ALL_ACTIVE_MARKERS, true}}, {MARKER_3, MARKER_5}},
        {"both marker boxes: each marker once",
         {{EXPORTED_ENDPOINTS, false}, {MARKERS_OF_CURRENT_COLOUR, true}, {ALL_ACTIVE_MARKERS, true}},
         {MARKER_3, MARKER_5}},
        {"switch towers", {{EXPORTED_ENDPOINTS, false}, {SWITCH_TOWERS, true}}, {TOWER}},
        {"bitmaps and trig points", {{EXPORTED_ENDPOINTS, false}, {BITMAPS, true}, {TRIG_POINTS, true}},
         {BITMAP, TRIG}},
        {"nothing", {{EXPORTED_ENDPOINTS, false}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        railway({});
        // The program remembers the choices from one import to the next, so without this a box
        // ticked in one case would still be ticked in the following ones.
        p.importChoices = ImportChoices{};
        importWith(c.boxes);
        // Equality of the whole list also proves the order of the file and that a marker chosen by
        // both boxes comes once.
        EXPECT_EQ(appended(HEADER_LINES), c.expected);
        EXPECT_GE(redraws(), 1);
    }
}

TEST_F(ImportTest, ReimportRunsWithTheEndpointBoxAndReachesTheRailwaysOwnExportedEndpoints) {
    // The railway's own exported endpoint becomes open again, the imported one too.
    const std::string own = endpointText(EndpointKind::Exp, " 048:04:00.0000", " 011:04:00.0000", 4.0);
    railway({own});
    // The endpoint box does two things: it copies the exported endpoints of the other file, and it
    // opens the exported ones that this railway already has.
    importWith({});
    ASSERT_EQ(p.lines.lineCount, HEADER_LINES + 2);
    EXPECT_EQ(body(1).substr(0, 12), ";Velto AddEP");
    EXPECT_EQ(body(2), importedEndpoint(EndpointKind::Add));
    EXPECT_EQ(p.endpoints.count, 2);
    // The second entry is the imported endpoint, as its line comes after the railway's own. Both
    // references are 0 because the line numbers were cleared on the way in.
    EXPECT_EQ(p.endpoints.entry(2).parentEndpointLine, 0);
    EXPECT_EQ(p.endpoints.entry(2).attachedObjectLine, 0);

    // Without the box the railway's exported endpoints stay exported.
    railway({own});
    // The tower is imported, so the import itself runs. The endpoint stays exported and the list
    // of open endpoints stays empty.
    importWith({{import_dialog::EXPORTED_ENDPOINTS, false}, {import_dialog::SWITCH_TOWERS, true}});
    EXPECT_EQ(body(1), own);
    EXPECT_EQ(p.endpoints.count, 0);
}

TEST_F(ImportTest, TheChoicesAreRememberedEvenWhenCancelled) {
    using namespace import_dialog;
    railway({});
    // The boxes are taken over before the button is looked at.
    importWith({{EXPORTED_ENDPOINTS, false}, {BITMAPS, true}, {TRIG_POINTS, true}}, BUTTON_CANCEL);
    EXPECT_EQ(p.lines.lineCount, HEADER_LINES);   // cancelled: nothing read
    EXPECT_EQ(redraws(), 0);

    t.platform.answerFileDialog(OTHER_FILE);
    // Sets no box, so whatever is imported comes from the remembered choices.
    DialogAnswer second;
    second.inspect = [](const Dialog& d) {
        EXPECT_FALSE(getControlFlag(d, EXPORTED_ENDPOINTS));
        EXPECT_FALSE(getControlFlag(d, MARKERS_OF_CURRENT_COLOUR));
        EXPECT_FALSE(getControlFlag(d, ALL_ACTIVE_MARKERS));
        EXPECT_FALSE(getControlFlag(d, SWITCH_TOWERS));
        EXPECT_TRUE(getControlFlag(d, BITMAPS));
        EXPECT_TRUE(getControlFlag(d, TRIG_POINTS));
    };
    t.platform.answer(DIALOG_IMPORT_CHOICES, second);
    importFromOlderRailway(p);
    // The import follows the boxes shown, bitmap and trig point, without their being ticked again.
    EXPECT_EQ(appended(HEADER_LINES), (std::vector<std::string>{BITMAP, TRIG}));
}

TEST_F(ImportTest, AFullBufferShowsItOnceKeepsWhatWasAppendedAndStillReimports) {
    railway({endpointText(EndpointKind::Exp, " 048:04:00.0000", " 011:04:00.0000", 4.0)});
    // Leaves a single free line. The exported endpoint comes first in the other file and takes it;
    // the markers of colours 3 and 5 then find no room, yet the dialog is to come up once and not
    // for each of them.
    for (int n = p.lines.lineCount + 1; n <= MAX_LINES - 1; ++n) p.lines.line(n).assign("; filler");
    p.lines.lineCount = MAX_LINES - 1;
    t.platform.answer(DIALOG_BUFFER_FULL, {}, BUTTON_OK);
    importWith({{import_dialog::ALL_ACTIVE_MARKERS, true}});
    EXPECT_EQ(p.lines.lineCount, MAX_LINES);
    EXPECT_EQ(line(MAX_LINES), importedEndpoint(EndpointKind::Add));
    EXPECT_EQ(t.platform.shownDialogIds(), (std::vector<int>{DIALOG_IMPORT_CHOICES, DIALOG_BUFFER_FULL}));
    // The railway's own endpoint is opened after the copying, so a full buffer must not skip that
    // step. It changes a line in place and needs no room.
    EXPECT_EQ(body(1).substr(0, 12), ";Velto AddEP");
    EXPECT_EQ(p.endpoints.count, 2);
}

TEST_F(ImportTest, AnUnreadableMarkerColourEndsTheImportThere) {
    // With the count as record 1, MARKER_3 is record 2 and the unreadable one record 3. The marker
    // and the endpoint behind it are good but are not reached, while what was appended before
    // stays.
    std::vector<std::string> other = {MARKER_3, ";Velto Marker  048:01:00.0000  011:01:00.0000 x3", MARKER_5, EXPORTED};
    folder.write(OTHER_FILE, fileBytes(other));
    railway({});
    importWith({{import_dialog::ALL_ACTIVE_MARKERS, true}});
    EXPECT_EQ(appended(HEADER_LINES), (std::vector<std::string>{MARKER_3}));
    ASSERT_FALSE(t.platform.messageLines().empty());
    EXPECT_EQ(t.platform.messageLines().back(),
              "Import ended at record 3: the colour of the marker cannot be read.");
    // The railway has already grown by a marker, so an import that ends early must redraw as well.
    EXPECT_GE(redraws(), 1);
}

TEST_F(ImportTest, NoFileChosenOrAFileThatCannotBeOpenedChangesNothing) {
    railway({});
    // No answer is scripted for the choices: without a file the import has to end before that
    // dialog.
    t.platform.answerFileDialog(std::nullopt);
    importFromOlderRailway(p);
    t.platform.answerFileDialog("missing.scm");
    // The file is opened after the choices are made, so a missing one is noticed just then.
    t.platform.answer(DIALOG_IMPORT_CHOICES, {}, BUTTON_OK);
    importFromOlderRailway(p);
    EXPECT_EQ(p.lines.lineCount, HEADER_LINES);
    // From the second call alone. Choosing no file is not an error.
    ASSERT_EQ(t.platform.fileErrors().size(), 1u);
    EXPECT_NE(t.platform.fileErrors()[0].find("missing.scm"), std::string::npos);
}

TEST_F(ImportTest, TheFileMenuReachesIt) {
    buildMenus(p);
    railway({});
    // The railway has to be there and the menus enabled before the item is chosen.
    enableMenusWithRailway(p);
    // Ends the import at its first dialog, which is enough to show that the menu item leads to it.
    t.platform.answerFileDialog(std::nullopt);
    t.platform.chooseMenu(1, 5);
    EXPECT_TRUE(t.platform.messageLines().empty());
    // The recorded title tells this file dialog from others that the File menu can open.
    EXPECT_NE(std::find(t.platform.calls().begin(), t.platform.calls().end(),
                        "fileDialog Select Velto file to import from "),
              t.platform.calls().end());
}

}  // namespace
}  // namespace quenda::edits_test
