// The flatten switch export: flatten.txt, the "Flatten Switches" window and the closing dialogs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build/flatten_export.h"
#include "edits_fixture.h"

namespace quenda::edits_test {
namespace {

// A flatten= directive: the height text and eight 10-column corner texts separated by commas.
std::string flattenText(std::string_view height, const std::vector<std::string>& corners) {
    // The height is inserted as given, blanks included, because its width carries through to the
    // exported record. A comma goes before every corner but the first.
    std::string text = ";Velto flatten=" + std::string(height);
    for (std::size_t k = 0; k < corners.size(); ++k) text += (k == 0 ? "" : ",") + corners[k];
    return text;
}

// Four points as latitude and longitude in turn, so even indexes are latitudes and odd ones
// longitudes. They run round a square one minute wide, and tests replace single entries by index.
// The first column of each text is the sign.
const std::vector<std::string> MUNICH = {" 048:30:00", " 011:30:00", " 048:31:00", " 011:30:00",
                                         " 048:31:00", " 011:31:00", " 048:30:00", " 011:31:00"};

// Splits a file into records without their line ends. An empty file gives no records, and a last
// piece without CRLF fails the check and is not returned.
std::vector<std::string> recordsOf(const std::string& bytes) {
    std::vector<std::string> records;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "every record ends in CRLF";
        // Without this break, end + 2 would wrap round to 1 and the loop would never finish. The
        // check above cannot end the function itself, as a fatal gtest assertion is not allowed
        // where a value is returned.
        if (end == std::string::npos) break;
        records.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return records;
}

using FlattenTest = EditsTest;

// The sign alone chooses the hemisphere, also at zero degrees: "-000:05:00" becomes "W0   05".
// Leading zeros go, the degrees fill three columns from the left, and the seconds are dropped, so
// "-033:52:10" becomes "S33  52".
TEST_F(FlattenTest, EachCornerIsHemisphereDegreesLeftAlignedAndMinutes) {
    struct Case {
        const char* corner;
        bool latitude;
        const char* group;
    } cases[] = {
        {" 048:30:00", true, "N48  30"},  {" 105:07:00", false, "E105 07"}, {"-008:00:00", false, "W8   00"},
        {"-033:52:10", true, "S33  52"},  {" 000:30:00", true, "N0   30"},  {"-000:05:00", false, "W0   05"},
        {" 000:05:00", false, "E0   05"}, {"-000:45:00", true, "S0   45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        std::vector<std::string> corners = MUNICH;
        // The second point takes the corner under test, at index 2 for a latitude and index 3 for
        // a longitude.
        corners[c.latitude ? 2 : 3] = c.corner;
        std::optional<std::string> record = formatFlattenRecord(SourceLine(flattenText("1000", corners)), 0);
        ASSERT_TRUE(record.has_value());
        ASSERT_EQ(record->size(), static_cast<std::size_t>(FLATTEN_RECORD_WIDTH));
        // "Flatten.0=" takes 10 columns, the height 4 and its comma 1, so the groups start at
        // column 15 and repeat every 8. Group 2 is at 15 + 16 = 31 and group 3 at 15 + 24 = 39.
        // This holds only for a height text of four columns.
        EXPECT_EQ(record->substr(c.latitude ? 31 : 39, 8), std::string(c.group) + ",");
    }
}

// The second corner gets three-digit degrees and the last one a western longitude, so the
// narrowest and the widest degrees stand in one record. The comment directive beside it must not
// be taken for an area.
TEST_F(FlattenTest, OneAreaIsShownWrittenAndConfirmed) {
    std::vector<std::string> corners = MUNICH;
    corners[3] = " 105:07:00";
    corners[7] = "-008:00:00";
    railway({flattenText(" 12 ", corners), ";Velto Comment not a flatten area"});
    t.platform.answer(DIALOG_FLATTEN_WRITTEN, {}, BUTTON_OK);
    exportFlattenSwitches(p);

    const std::string expected = "Flatten.0= 12 ,N48  30,E11  30,N48  31,E105 07,N48  31,E11  31,N48  30,W8   00";
    // 10 columns of key, 4 of height and eight groups of comma and 7 columns: 10 + 4 + 64 = 78.
    EXPECT_EQ(expected.size(), 78u);
    EXPECT_EQ(recordsOf(folder.read("flatten.txt")), std::vector<std::string>{expected});
    EXPECT_EQ(t.platform.messageLines(FLATTEN_WINDOW), std::vector<std::string>{expected});
    EXPECT_EQ(t.platform.windowTitle(FLATTEN_WINDOW), "Flatten Switches");
    EXPECT_TRUE(t.platform.messageLines().empty());
    // The window shows while the dialog says the file was written, and then closes.
    const std::vector<std::string>& calls = t.platform.calls();
    // A call that was never made gives calls.size(). The chain of comparisons therefore ends with
    // a check against that size, which proves the last call was found and with it the two before
    // it.
    auto at = [&](const std::string& call) { return std::find(calls.begin(), calls.end(), call) - calls.begin(); };
    EXPECT_LT(at("openTextWindow 18 Flatten Switches"), at("dialog 281 1"));
    EXPECT_LT(at("dialog 281 1"), at("closeTextWindow 18"));
    EXPECT_LT(at("closeTextWindow 18"), static_cast<long>(calls.size()));
}

TEST_F(FlattenTest, NoAreaGivesDialog282AndNoFile) {
    railway({";Velto Comment nothing to flatten"});
    t.platform.answer(DIALOG_NO_FLATTEN, {}, BUTTON_OK);
    exportFlattenSwitches(p);
    EXPECT_FALSE(folder.exists("flatten.txt"));
    EXPECT_TRUE(t.platform.openedWindows().empty());
    EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>{DIALOG_NO_FLATTEN});
}

// Twelve areas are given, two past the limit, to show that the warning comes once and not for each
// area left out. Their heights run from 1000 to 1011, so each record tells which area it came
// from.
TEST_F(FlattenTest, ElevenAreasWriteTheFirstTenAndWarnOnce) {
    std::vector<std::string> body;
    for (int k = 0; k < 12; ++k) body.push_back(flattenText(formatInt(1000 + k, 4), MUNICH));
    railway(body);
    t.platform.answer(DIALOG_FLATTEN_WRITTEN, {}, BUTTON_OK);
    exportFlattenSwitches(p);

    std::vector<std::string> records = recordsOf(folder.read("flatten.txt"));
    ASSERT_EQ(records.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        // 14 columns hold the key with its one-digit number and the four-column height, as in
        // "Flatten.3=1003".
        EXPECT_EQ(records[static_cast<std::size_t>(k)].substr(0, 14), "Flatten." + std::to_string(k) + "=" +
                                                                           std::to_string(1000 + k));
        EXPECT_EQ(records[static_cast<std::size_t>(k)].size(), 78u);
    }
    EXPECT_EQ(t.platform.messageLines(FLATTEN_WINDOW), records);
    EXPECT_EQ(t.platform.messageLines(), std::vector<std::string>{"Warning: more flattens than supported in FS2000"});
}

TEST_F(FlattenTest, GermanMenusGetTheirMessagesInGerman) {
    t.platform.setLanguage(LANGUAGE_ID_GERMAN);
    std::vector<std::string> bad = MUNICH;
    bad[0] = " 04x:30:00";
    std::vector<std::string> body(11, flattenText("1000", MUNICH));
    body.push_back(flattenText("1000", bad));
    railway(body);
    t.platform.answer(DIALOG_FLATTEN_WRITTEN, {}, BUTTON_OK);
    exportFlattenSwitches(p);
    // The twelfth area is left out with the eleventh, so its corner is never read.
    EXPECT_EQ(t.platform.messageLines(),
              std::vector<std::string>{"Warnung: mehr Einebnungsfl\xe4" "chen als von FS2000 unterst\xfctzt"});
    // The literal is split because a hexadecimal escape takes in every hex digit after it, and the
    // c of "chen" is one.
    EXPECT_EQ(t.platform.windowTitle(FLATTEN_WINDOW), "Einebnungsfl\xe4" "chen");
}

// The first area is good and the second is not. The older file must survive unchanged, so all
// areas have to be read before flatten.txt is opened for writing. The message names the line of
// the railway, not the number of the area.
TEST_F(FlattenTest, AnUnreadableCornerIsReportedAndNoFileIsWritten) {
    std::vector<std::string> bad = MUNICH;
    bad[5] = " 0x1:31:00";
    folder.write("flatten.txt", "Flatten.0=good\r\n");
    railway({flattenText("1000", MUNICH), flattenText("1000", bad)});
    exportFlattenSwitches(p);
    EXPECT_EQ(folder.read("flatten.txt"), "Flatten.0=good\r\n");
    EXPECT_EQ(t.platform.messageLines(),
              std::vector<std::string>{"The flatten area in line 11 has a corner that cannot be read; flatten.txt "
                                       "was not written."});
    EXPECT_TRUE(t.platform.shownDialogIds().empty());
    const std::vector<std::string>& calls = t.platform.calls();
    // The window has to be closed on the failing path too, although no dialog was shown to wait
    // for.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "closeTextWindow 18"), calls.end());
}

}  // namespace
}  // namespace quenda::edits_test
