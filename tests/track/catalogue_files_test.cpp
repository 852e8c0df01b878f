// Reading and writing "Rail.geo" and "Userrail.geo", and the lookup that asks.

#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue_fixture.h"
#include "track/rail_catalogue.h"
#include "track/rail_catalogue_editor.h"

namespace quenda {
namespace {

using namespace catalogue_test;

// Checks how the rail catalogue is read from and written to its two text files in a working
// folder, and how a name is looked up in it. A test writes the files as lists of record lines,
// queues the answers for the dialogs it expects, and then calls the reader, the writer, the editor
// or the lookup. Afterwards it compares the returned status, the dialogs shown, the records in
// memory and the files left behind. Answers must be queued before the call that shows their
// dialog. After a read that ends as Changed or Damaged, a later write is refused with a dialog.
struct CatalogueFiles : ::testing::Test {
    WorkingFolder folder;
    TestProgram t;
    Program& p = t.p();

    // The line ending is a parameter so that a test can write the same records with a line feed
    // alone; the default is the CRLF that the writer produces.
    void writeFiles(const std::vector<std::string>& shipped, const std::vector<std::string>& user,
                    std::string_view end = "\r\n") {
        folder.write("Rail.geo", joined(shipped, end));
        folder.write("Userrail.geo", joined(user, end));
    }
    // Marks the user range in memory so that a test can see whether a read touched it.
    void markUserRange() {
        // The mark is eight characters long, the full width of a record name, so it is stored
        // uncut and can be compared whole.
        for (int n = FIRST_USER_RAIL_TYPE; n <= MAX_RAIL_TYPES; ++n) p.catalogue.editRecord(n).name.assign("previous");
    }
    // "Enter now" at the unknown-name question, and the name entered in record 1 as a one-ended
    // straight object with two rails.
    void answerEnterNow(const std::string& name) {
        // The answers follow the path through the dialogs: the question, the chooser at record 1,
        // the kind, one end, its values, and 1005 to leave the chooser. The write that follows
        // shows a dialog of its own, which the caller must answer because it depends on how the
        // read ended.
        t.platform.answer(DIALOG_UNKNOWN_RAIL, {}, UNKNOWN_RAIL_ENTER_NOW);
        t.platform.answer(DIALOG_RAIL_RECORD_CHOOSER, {{1002, name}}, 1003);
        t.platform.answer(DIALOG_RAIL_KIND, {}, 1003);
        t.platform.answer(DIALOG_RAIL_END_COUNT, {}, 1003);
        t.platform.answer(DIALOG_RAIL_FIRST_END, {{1017, "2"}}, BUTTON_OK);
        t.platform.answer(DIALOG_RAIL_RECORD_CHOOSER, {}, 1005);
    }
    // True when the mark set by markUserRange still stands in the whole user range, so it has a
    // meaning only after that call. One record taken from the user file is enough to make it
    // false.
    bool userRangeUntouched() const {
        for (int n = FIRST_USER_RAIL_TYPE; n <= MAX_RAIL_TYPES; ++n)
            if (p.catalogue.record(n).name.view() != "previous") return false;
        return true;
    }
};

TEST_F(CatalogueFiles, WriteThenReadGivesTheSameCatalogue) {
    // Records 1 and 2999 lie near the two ends of the shipped range and 3001 is the first user
    // record, so a shift by one line at either border would show up.
    writeFiles(shippedLines({{1, straightType("Rail1001", 1, 4)}, {2999, straightType("Rail4A00", 4, 4000)}}),
               userLines({{3001, straightType("MyRail01")}}));
    ASSERT_EQ(readRailCatalogue(p), CatalogueRead::Complete);
    EXPECT_TRUE(t.platform.shownDialogs().empty());

    // Change one record of each range, write, and read back into a fresh program.
    p.catalogue.editRecord(17) = straightType("Cu230R05", 2, 1000);
    // The moving record carries a negative slot duration and a negative height, so signs and the
    // time slots have to survive the trip through the text as well.
    RailType moving = straightType("M1Ra2100");
    moving.kind = 11;
    moving.slotDuration = {1, -1, 2};
    moving.endHeight = {-5, 8, 0, 0};
    p.catalogue.editRecord(4000) = moving;
    // The writer asks before it overwrites the files; without OK here it would return false and
    // the sizes below would be those of the old files.
    t.platform.answer(DIALOG_OVERWRITE_CATALOGUE, {}, BUTTON_OK);
    ASSERT_TRUE(writeRailCatalogue(p));

    std::string shipped = folder.read("Rail.geo");
    // 3000 lines of 190 bytes make 570,000 bytes, which also shows that the last line has its CRLF
    // and that nothing follows it.
    EXPECT_EQ(shipped.size(), 3000u * 190u);   // every record, 188 columns and CRLF
    EXPECT_EQ(shipped.substr(188, 2), "\r\n");
    EXPECT_EQ(folder.read("Userrail.geo").size(), 1000u * 190u);

    // A second program starts without the edits above, so whatever it holds afterwards has come
    // from the files.
    TestProgram fresh;
    ASSERT_EQ(readRailCatalogue(fresh.p()), CatalogueRead::Complete);   // no dialog 291 either
    // Whole records are compared, free ones included. ASSERT stops at the first difference, so a
    // shift by one line does not print thousands of failures.
    for (int n = 1; n <= MAX_RAIL_TYPES; ++n)
        ASSERT_EQ(fresh.p().catalogue.record(n), p.catalogue.record(n)) << "record " << n;
    EXPECT_EQ(findRailType(fresh.p(), "M1Ra2100"), 4000);
    EXPECT_EQ(findRailType(fresh.p(), "Rail4A00"), 2999);
}

TEST_F(CatalogueFiles, LinesEndingInLineFeedAloneAreRead) {
    // With "\n" a line is one byte shorter than with CRLF, so a reader that stepped through the
    // file in fixed blocks of 190 bytes would drift by one byte with each line.
    writeFiles(shippedLines({{5, straightType("Rail2005")}}), userLines(), "\n");
    EXPECT_EQ(readRailCatalogue(p), CatalogueRead::Complete);
    EXPECT_EQ(findRailType(p, "Rail2005"), 5);
}

TEST_F(CatalogueFiles, ARenumberedLineLoadsEverythingAndWarnsOnceAtTheEnd) {
    std::vector<std::string> shipped = shippedLines({{17, straightType("Rail2017")}, {40, straightType("Rail2040")}});
    shipped[16] = formatRailCatalogueRecord(straightType("Rail2017"), 18);
    shipped[39] = formatRailCatalogueRecord(straightType("Rail2040"), 7);
    writeFiles(shipped, userLines({{3500, straightType("MyRail35")}}));
    t.platform.answer(DIALOG_CATALOGUE_CHANGED, {}, BUTTON_OK);
    EXPECT_EQ(readRailCatalogue(p), CatalogueRead::Changed);
    EXPECT_EQ(shownIds(t.platform), std::vector<int>{DIALOG_CATALOGUE_CHANGED});
    // The position of the line decides the record, not the number written in it: the object is
    // found at 17 although its line says 18.
    EXPECT_EQ(findRailType(p, "Rail2017"), 17);
    EXPECT_EQ(findRailType(p, "MyRail35"), 3500);   // the user file is read as well
    EXPECT_FALSE(p.catalogue.holdsBothFiles);        // but it is not written back over the change
}

TEST_F(CatalogueFiles, AShortShippedFileLoadsWhatItHasAndLeavesTheUserRange) {
    std::vector<std::string> shipped = shippedLines({{2999, straightType("Rail2999")}});
    // Dropping the last line leaves record 2999 in place, so the file is short by one line but
    // still holds its last named object.
    shipped.pop_back();   // 2,999 lines
    writeFiles(shipped, userLines({{3001, straightType("MyRail01")}}));
    markUserRange();
    t.platform.answer(DIALOG_CATALOGUE_DAMAGED, {}, BUTTON_OK);
    EXPECT_EQ(readRailCatalogue(p), CatalogueRead::Damaged);
    EXPECT_EQ(shownIds(t.platform), std::vector<int>{DIALOG_CATALOGUE_DAMAGED});
    EXPECT_EQ(findRailType(p, "Rail2999"), 2999);
    // The user file itself is sound here. Its records stay out of memory because the read ends
    // with the shipped file.
    EXPECT_TRUE(userRangeUntouched());
    EXPECT_FALSE(p.catalogue.holdsBothFiles);
}

TEST_F(CatalogueFiles, DamageStopsTheReadAtTheLineThatCannotBeUsed) {
    struct Case {
        const char* what;
        int kind;
        int ends;
        bool letter;
    } cases[] = {
        {"letters in a number", KIND_STRAIGHT, 2, true},
        {"five ends", KIND_STRAIGHT, 5, false},
        {"no ends", KIND_STRAIGHT, 0, false},
        {"no kind", 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A program of its own per case keeps records, dialogs and answers of one case from
        // reaching the next.
        TestProgram run;
        RailType bad = straightType("Rail2011");
        bad.kind = c.kind;
        bad.endCount = c.ends;
        std::vector<std::string> shipped = shippedLines({{10, straightType("Rail2010")}, {12, straightType("Rail2012")}});
        // Index 10 is the line of record 11. It keeps its right number, so the read fails on the
        // content of the line and not on a renumbering.
        shipped[10] = formatRailCatalogueRecord(bad, 11);
        if (c.letter) shipped[10][30] = 'Q';
        writeFiles(shipped, userLines());
        // The name is put in memory before the read. If the bad line were taken even in part,
        // "Rail2011" would replace it and the search for "keepme" would fail.
        run.p().catalogue.editRecord(11).name.assign("keepme");
        run.platform.answer(DIALOG_CATALOGUE_DAMAGED, {}, BUTTON_OK);
        EXPECT_EQ(readRailCatalogue(run.p()), CatalogueRead::Damaged);
        EXPECT_EQ(findRailType(run.p(), "Rail2010"), 10);
        EXPECT_EQ(findRailType(run.p(), "keepme"), 11);     // the damaged line is not taken
        EXPECT_EQ(findRailType(run.p(), "Rail2012"), -1);   // nor anything after it
    }
}

TEST_F(CatalogueFiles, KindsAboveTwentyAreReadWithTheRecordsAfterThem) {
    // The placing commands take every kind from 20 up as a highway.
    RailType road = straightType("HWspec21");
    road.kind = 21;
    RailType further = straightType("HWspec33");
    further.kind = 33;
    // The two high kinds stand directly before a plain straight, and the user file holds an object
    // too, so a reader that stopped at kind 21 or 33 would miss both later names.
    writeFiles(shippedLines({{10, road}, {11, further}, {12, straightType("Rail2012")}}),
               userLines({{3001, straightType("MyRail01")}}));
    EXPECT_EQ(readRailCatalogue(p), CatalogueRead::Complete);
    EXPECT_TRUE(t.platform.shownDialogs().empty());
    EXPECT_EQ(findRailType(p, "HWspec21"), 10);
    // The kind is kept as the file gives it; 33 is not brought down to 20.
    EXPECT_EQ(p.catalogue.record(11).kind, 33);
    EXPECT_EQ(findRailType(p, "Rail2012"), 12);
    EXPECT_EQ(findRailType(p, "MyRail01"), 3001);
}

TEST_F(CatalogueFiles, AMissingMarkerStopsBeforeTheUserFile) {
    std::vector<std::string> shipped = shippedLines({{4, straightType("Rail2004")}});
    // A blank record with the right number takes the place of the marker. The line count and the
    // numbering are therefore correct, and the missing marker alone makes the file damaged.
    shipped[CATALOGUE_MARKER_RECORD - 1] = formatRailCatalogueRecord(RailType{}, CATALOGUE_MARKER_RECORD);
    writeFiles(shipped, userLines({{3001, straightType("MyRail01")}}));
    markUserRange();
    t.platform.answer(DIALOG_CATALOGUE_DAMAGED, {}, BUTTON_OK);
    EXPECT_EQ(readRailCatalogue(p), CatalogueRead::Damaged);
    EXPECT_EQ(findRailType(p, "Rail2004"), 4);
    // The marker is checked before the user file is read, so "MyRail01" does not reach memory.
    EXPECT_TRUE(userRangeUntouched());
}

TEST_F(CatalogueFiles, AMissingUserFileIsCreatedEmptyAndReportedAsDamage) {
    // Only the shipped file is written, and it is complete, so the damage reported below comes
    // from the absent user file alone.
    folder.write("Rail.geo", joined(shippedLines({{4, straightType("Rail2004")}})));
    markUserRange();
    t.platform.answer(DIALOG_CATALOGUE_DAMAGED, {}, BUTTON_OK);
    EXPECT_EQ(readRailCatalogue(p), CatalogueRead::Damaged);
    EXPECT_TRUE(folder.exists("Userrail.geo"));
    // The file now exists with no bytes in it. It supplies no records, so the names marked in
    // memory stay as they were.
    EXPECT_EQ(folder.read("Userrail.geo"), "");
    EXPECT_TRUE(userRangeUntouched());
    EXPECT_EQ(findRailType(p, "Rail2004"), 4);
}

TEST_F(CatalogueFiles, ADamagedUserLineKeepsTheRecordsAfterIt) {
    std::vector<std::string> user = userLines({{3001, straightType("MyRail01")}, {3003, straightType("MyRail03")}});
    // Index 1 of the user lines is record 3002, since that list starts at 3001. The line before it
    // has been taken by the time the read stops.
    user[1][20] = '#';
    writeFiles(shippedLines(), user);
    markUserRange();
    t.platform.answer(DIALOG_CATALOGUE_DAMAGED, {}, BUTTON_OK);
    EXPECT_EQ(readRailCatalogue(p), CatalogueRead::Damaged);
    EXPECT_EQ(findRailType(p, "MyRail01"), 3001);
    EXPECT_EQ(p.catalogue.record(3002).name.view(), "previous");
    EXPECT_EQ(p.catalogue.record(3003).name.view(), "previous");
}

TEST_F(CatalogueFiles, CancelInTheWarningWritesNothingAndKeepsTheEdits) {
    writeFiles(shippedLines(), userLines());
    ASSERT_EQ(readRailCatalogue(p), CatalogueRead::Complete);
    std::string before = folder.read("Rail.geo");
    p.catalogue.editRecord(8) = straightType("Edited08");
    // Cancel makes the writer return false before it touches the file. The edit is not rolled
    // back, so it can still be written by a later call.
    t.platform.answer(DIALOG_OVERWRITE_CATALOGUE, {}, BUTTON_CANCEL);
    EXPECT_FALSE(writeRailCatalogue(p));
    EXPECT_EQ(folder.read("Rail.geo"), before);
    EXPECT_EQ(findRailType(p, "Edited08"), 8);
}

TEST_F(CatalogueFiles, AfterADamagedReadNothingIsWrittenBack) {
    std::vector<std::string> shipped = shippedLines({{4, straightType("Rail2004")}});
    // A hundred lines are left, and record 4 is among them. Writing the catalogue back now would
    // replace the untouched user file with what memory holds, which is why the write has to
    // refuse.
    shipped.resize(100);
    writeFiles(shipped, userLines({{3001, straightType("MyRail01")}}));
    std::string shippedBefore = folder.read("Rail.geo");
    std::string userBefore = folder.read("Userrail.geo");

    // "Modify rail parameters" stops after the read ...
    t.platform.answer(DIALOG_CATALOGUE_DAMAGED, {}, BUTTON_OK);
    // The command reads the files before it opens the record chooser. The list of dialogs checked
    // next ends with the damage message, so the chooser was not reached.
    editRailCatalogue(p);
    EXPECT_EQ(shownIds(t.platform), std::vector<int>{DIALOG_CATALOGUE_DAMAGED});

    // ... and a write asked for later refuses, saying why.
    t.platform.answer(DIALOG_CATALOGUE_DAMAGED, {}, BUTTON_OK);
    EXPECT_FALSE(writeRailCatalogue(p));
    // The platform keeps the dialogs of both calls, so the list holds the one from the read and
    // the one from the refused write.
    EXPECT_EQ(shownIds(t.platform), (std::vector<int>{DIALOG_CATALOGUE_DAMAGED, DIALOG_CATALOGUE_DAMAGED}));
    EXPECT_EQ(folder.read("Rail.geo"), shippedBefore);
    EXPECT_EQ(folder.read("Userrail.geo"), userBefore);
}

TEST_F(CatalogueFiles, AnEntryAfterADamagedStartKeepsTheFilesAndIsFoundInMemory) {
    std::vector<std::string> shipped = shippedLines();
    shipped.resize(10);
    writeFiles(shipped, userLines({{3001, straightType("MyRail01")}}));
    std::string userBefore = folder.read("Userrail.geo");
    t.platform.answer(DIALOG_CATALOGUE_DAMAGED, {}, BUTTON_OK);
    ASSERT_EQ(readRailCatalogue(p), CatalogueRead::Damaged);

    // The shipped lines are blank, so record 1 is free and takes the new object without displacing
    // another one.
    answerEnterNow("Bump7010");
    t.platform.answer(DIALOG_CATALOGUE_DAMAGED, {}, BUTTON_OK);   // the write refuses
    // The lookup searches again in memory after the editor, whether or not the write went through,
    // and so returns record 1.
    EXPECT_EQ(findRailTypeOrAsk(p, "Bump7010"), 1);
    EXPECT_EQ(folder.read("Userrail.geo"), userBefore);
}

TEST_F(CatalogueFiles, AFileThatCannotBeReadIsAFileError) {
    // A folder with the name of the file exists but cannot be read as a file, which forces the
    // error without depending on access rights.
    std::filesystem::create_directory(folder.path("Rail.geo"));
    EXPECT_EQ(readRailCatalogue(p), CatalogueRead::FileError);
    ASSERT_EQ(t.platform.fileErrors().size(), 1u);
    EXPECT_NE(t.platform.fileErrors()[0].find("Rail.geo"), std::string::npos);
    // The error goes through the platform's file error report and not through a numbered dialog,
    // so no answer is queued.
    EXPECT_TRUE(t.platform.shownDialogs().empty());

    t.platform.setLanguage(LANGUAGE_ID_GERMAN);
    EXPECT_EQ(readRailCatalogue(p), CatalogueRead::FileError);
    ASSERT_EQ(t.platform.fileErrors().size(), 2u);
    // Index 1 is the message of the second read; the first one, from before the change of
    // language, is still at index 0.
    EXPECT_EQ(t.platform.fileErrors()[1], "Die Geometriedatenbank Rail.geo kann nicht angelegt werden.");
}

TEST_F(CatalogueFiles, AfterARenumberedLineNothingIsWrittenBack) {
    std::vector<std::string> shipped = shippedLines();
    shipped[16] = formatRailCatalogueRecord(RailType{}, 18);
    writeFiles(shipped, userLines());
    const std::string shippedBefore = folder.read("Rail.geo");
    t.platform.answer(DIALOG_CATALOGUE_CHANGED, {}, BUTTON_OK);
    editRailCatalogue(p);
    EXPECT_EQ(shownIds(t.platform), std::vector<int>{DIALOG_CATALOGUE_CHANGED});

    // An entry made through the unknown-name question stays in memory only.
    answerEnterNow("Bump7010");
    // The refusal shows the damage dialog even though the read had reported a change.
    t.platform.answer(DIALOG_CATALOGUE_DAMAGED, {}, BUTTON_OK);   // the write refuses
    EXPECT_EQ(findRailTypeOrAsk(p, "Bump7010"), 1);
    EXPECT_EQ(folder.read("Rail.geo"), shippedBefore);
    // An empty list proves that the whole scripted path was walked, down to the refusal by the
    // write.
    EXPECT_EQ(t.platform.unusedAnswers(), std::vector<int>{});
}

TEST_F(CatalogueFiles, ModifyRailParametersReadsEditsAndWrites) {
    writeFiles(shippedLines(), userLines());
    p.catalogue.editRecord(1).name.assign("unsaved");   // an earlier edit that was not written
    // Record 1 is free after the read, yet this button leads to 3001, because the search for a
    // free record begins with the user range.
    t.platform.answer(DIALOG_RAIL_RECORD_CHOOSER, {}, 1007);   // first free
    t.platform.answer(DIALOG_RAIL_RECORD_CHOOSER, {{1002, "Bump5010"}}, 1003);
    t.platform.answer(DIALOG_RAIL_KIND, {}, 1003);
    t.platform.answer(DIALOG_RAIL_END_COUNT, {}, 1003);
    t.platform.answer(DIALOG_RAIL_FIRST_END, {{1014, "20"}, {1017, "1"}}, BUTTON_OK);
    t.platform.answer(DIALOG_RAIL_RECORD_CHOOSER, {}, 1005);
    t.platform.answer(DIALOG_OVERWRITE_CATALOGUE, {}, BUTTON_OK);
    editRailCatalogue(p);

    // Reading into a second program checks what reached the files and not what the editor left in
    // memory.
    TestProgram fresh;
    ASSERT_EQ(readRailCatalogue(fresh.p()), CatalogueRead::Complete);
    // The new object went to the user range; the read before the editor dropped the unsaved edit.
    EXPECT_EQ(findRailType(fresh.p(), "Bump5010"), FIRST_USER_RAIL_TYPE);
    EXPECT_EQ(fresh.p().catalogue.record(FIRST_USER_RAIL_TYPE).endNorth[0], 20);
    EXPECT_TRUE(fresh.p().catalogue.record(1).isFree());
}

TEST_F(CatalogueFiles, AnUnknownNameAsksAndCanBeEnteredAtOnce) {
    writeFiles(shippedLines({{3, straightType("Rail2003")}}), userLines());
    ASSERT_EQ(readRailCatalogue(p), CatalogueRead::Complete);
    EXPECT_EQ(findRailTypeOrAsk(p, "Rail2003"), 3);
    // Eight blanks count as no object and give 0 without a question, while an unknown name that is
    // ignored gives -1.
    EXPECT_EQ(findRailTypeOrAsk(p, "        "), 0);
    EXPECT_TRUE(t.platform.shownDialogs().empty());

    t.platform.answer(DIALOG_UNKNOWN_RAIL, {}, BUTTON_CANCEL);   // "Ignore"
    EXPECT_EQ(findRailTypeOrAsk(p, "Newrail"), -1);
    ASSERT_EQ(t.platform.shownDialogs().size(), 1u);
    // The question shows the name padded to eight characters, the form in which names are compared
    // and stored.
    EXPECT_EQ(getControlText(t.platform.shownDialogs()[0].asShown, 1002), "Newrail ");

    // "Enter now": the editor, the write, and the search again; an editor left without the name
    // brings the question back.
    t.platform.answer(DIALOG_UNKNOWN_RAIL, {}, UNKNOWN_RAIL_ENTER_NOW);
    t.platform.answer(DIALOG_RAIL_RECORD_CHOOSER, {}, 1005);
    t.platform.answer(DIALOG_OVERWRITE_CATALOGUE, {}, BUTTON_CANCEL);
    t.platform.answer(DIALOG_UNKNOWN_RAIL, {}, UNKNOWN_RAIL_ENTER_NOW);
    t.platform.answer(DIALOG_RAIL_RECORD_CHOOSER, {}, 1010);   // user range
    t.platform.answer(DIALOG_RAIL_RECORD_CHOOSER, {{1002, "Newrail"}}, 1003);
    t.platform.answer(DIALOG_RAIL_KIND, {}, 1003);
    t.platform.answer(DIALOG_RAIL_END_COUNT, {}, 1004);
    t.platform.answer(DIALOG_RAIL_FIRST_END, {{1017, "2"}}, BUTTON_OK);
    t.platform.answer(DIALOG_RAIL_SECOND_END, {{1015, "180"}, {1017, "2"}}, BUTTON_OK);
    t.platform.answer(DIALOG_RAIL_RECORD_CHOOSER, {}, 1005);
    t.platform.answer(DIALOG_OVERWRITE_CATALOGUE, {}, BUTTON_OK);
    EXPECT_EQ(findRailTypeOrAsk(p, "Newrail"), 3001);
    // The blank after the name is part of the search text, since the name fills its eight columns
    // in the file.
    EXPECT_NE(folder.read("Userrail.geo").find("Newrail "), std::string::npos);
}

}  // namespace
}  // namespace quenda
