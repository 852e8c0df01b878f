/*
 * Checks how a railway is stored as text: a record with the line count, then that many fixed-width
 * lines. The first tests cover the count record, the exact bytes written and the tolerant reading
 * of short or LF-ended records. Then come refused and truncated input and reading record by
 * record. The last test sends 300 lines through a real file, which ties writer and reader
 * together. The count governs both directions: lines beyond it are neither written nor read.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/railway_source_file.h"
#include "support/test_program.h"

namespace quenda {
namespace {

// Brings a text to the full record width with blanks, the form in which str() gives a line and the
// writer stores it.
std::string padded(std::string text) {
    text.resize(LINE_WIDTH, ' ');
    return text;
}

TEST(LineCountRecord, IsEighteenCharactersAndReadsItsCount) {
    // The keyword with its equals sign takes 12 characters and the number is right-aligned in 6,
    // so 120 gets three blanks and 50000 one.
    EXPECT_EQ(formatLineCountRecord(120), ";Velto nscs=   120");
    EXPECT_EQ(formatLineCountRecord(50000), ";Velto nscs= 50000");
    EXPECT_EQ(readLineCountRecord(SourceLine(";Velto nscs=   120")), 120);
    EXPECT_EQ(readLineCountRecord(SourceLine(";Velto nscs=   12")), 12);     // a short record is padded
    EXPECT_EQ(readLineCountRecord(SourceLine(";Velto nscs=  12x")), std::nullopt);
    EXPECT_EQ(readLineCountRecord(SourceLine(";Velto nslot=  12")), std::nullopt);
}

TEST(RailwaySourceFile, IsWrittenWithAllColumnsAndCrlfLineEnds) {
    RailLineBuffer lines;
    lines.line(1) = SourceLine("Header( 1 ");
    lines.line(2) = SourceLine(";Velto Comment  trailing blanks are kept");
    lines.line(3) = SourceLine("not part of the railway");
    // The third line is filled but lies beyond the count, so it must not appear in the output.
    lines.lineCount = 2;
    EXPECT_EQ(formatRailwaySource(lines), ";Velto nscs=     2\r\n" + padded("Header( 1 ") + "\r\n" +
                                              padded(";Velto Comment  trailing blanks are kept") + "\r\n");
}

TEST(RailwaySourceFile, ReadsExactlyTheCountedRecordsPaddingShortOnes) {
    RailLineBuffer lines;
    // Text left from an earlier railway has to be overwritten even by an empty record, or it would
    // show up in the new one.
    lines.line(3) = SourceLine("old text");
    std::string bytes = ";Velto nscs=     3\r\nfirst\nsecond with LF only\r\n\r\n" + std::string(200, 'x') +
                        "\r\nafter the counted lines\r\n";
    ASSERT_EQ(readRailwaySource(bytes, lines), SourceFileRead::Read);
    EXPECT_EQ(lines.lineCount, 3);
    EXPECT_EQ(lines.line(1).str(), padded("first"));
    EXPECT_EQ(lines.line(2).str(), padded("second with LF only"));
    EXPECT_EQ(lines.line(3), SourceLine());   // an empty record is a blank line
    EXPECT_EQ(lines.line(4), SourceLine());   // never read
}

TEST(RailwaySourceFile, RefusesFilesThatAreNotRailwaysOrEndEarly) {
    struct Case {
        const char* bytes;
        SourceFileRead result;
        int lineCount;
    } cases[] = {
        {"", SourceFileRead::NoCountRecord, 7},
        {"Header( 1 \r\n", SourceFileRead::NoCountRecord, 7},
        {";Velto nscs=   1x\r\n", SourceFileRead::NoCountRecord, 7},
        {";Velto nscs= 50001\r\n", SourceFileRead::CountOutOfRange, 7},
        {";Velto nscs=    -1\r\n", SourceFileRead::CountOutOfRange, 7},
        {";Velto nscs=     3\r\none\r\ntwo", SourceFileRead::FileEnded, 2},   // last record without line end
        {";Velto nscs=     0\r\n", SourceFileRead::Read, 0},
        {";Velto nscs=     2\r\none\r\ntwo", SourceFileRead::Read, 2},
    };
    for (const Case& c : cases) {
        RailLineBuffer lines;
        // 7 shows whether the buffer was touched. A bad count record is refused before that and
        // leaves 7; a file that ends early leaves the number of lines it did deliver, here 2 of 3.
        lines.lineCount = 7;
        EXPECT_EQ(readRailwaySource(c.bytes, lines), c.result) << c.bytes;
        EXPECT_EQ(lines.lineCount, c.lineCount) << c.bytes;
    }
}

TEST(RailwaySourceFile, RecordsCanBeReadOneAtATime) {
    RailwaySourceFile file = RailwaySourceFile::fromBytes(";Velto nscs=     1\r\nshort\r\n");
    SourceLine record;
    ASSERT_TRUE(file.readRecord(record));
    EXPECT_EQ(readLineCountRecord(record), 1);
    ASSERT_TRUE(file.readRecord(record));
    EXPECT_EQ(record.str(), padded("short"));
    // The final line end closes the last record and does not begin an empty one. The number of
    // records read includes the count record, which gives 2 for one line.
    EXPECT_TRUE(file.atEnd());
    EXPECT_FALSE(file.readRecord(record));
    EXPECT_EQ(file.recordsRead(), 2);
}

TEST(RailwaySourceFile, AFileWrittenReadsBackLineForLine) {
    WorkingFolder folder;
    RailLineBuffer lines;
    for (int i = 1; i <= 300; ++i) {
        // The run of dots grows from 0 to 149 and starts again, so lines of many lengths take
        // part.
        lines.line(i) = SourceLine(";Velto Comment  line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 150), '.'));
    }
    lines.line(5).column(LINE_WIDTH) = 'z';   // the last column is kept
    lines.line(6).column(1) = '\xe4';         // bytes as they are (Latin-1)
    lines.lineCount = 300;
    ASSERT_TRUE(writeRailwaySourceFile("NEWRAILS.SCM", lines));
    EXPECT_EQ(folder.read("NEWRAILS.SCM"), formatRailwaySource(lines));

    RailLineBuffer read;
    ASSERT_EQ(readRailwaySourceFile("newrails.scm", read), SourceFileRead::Read);   // found without regard to case
    ASSERT_EQ(read.lineCount, 300);
    for (int i = 1; i <= 300; ++i) ASSERT_EQ(read.line(i), lines.line(i)) << i;

    // A missing file is reported by the whole-file reader as a result of its own, and by open() as
    // an empty optional.
    EXPECT_EQ(readRailwaySourceFile("missing.scm", read), SourceFileRead::CannotOpen);
    EXPECT_FALSE(RailwaySourceFile::open("missing.scm"));
}

}  // namespace
}  // namespace quenda
