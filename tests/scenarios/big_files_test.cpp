// Files that are larger than their kind can be: each reader refuses them with its message before
// reading a byte, so a file of 64 GB neither ends the program nor takes its memory. The big files
// are sparse (a length without blocks on the disk).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/menus.h"
#include "document/railway_import.h"
#include "document/railway_reader.h"
#include "document/railway_source_file.h"
#include "support/test_program.h"
#include "terrain/dem_files.h"
#include "track/rail_catalogue.h"

namespace quenda {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t SIXTY_FOUR_GB = std::uintmax_t{64} << 30;
// A railway file of the largest size its format holds: the count record and 50,000 lines, each a
// record of 164 columns with CRLF (the reader takes the count record at 164 columns as well).
constexpr std::uintmax_t LARGEST_RAILWAY = std::uintmax_t{MAX_LINES + 1} * (LINE_WIDTH + 2);

const std::string TOO_LARGE_ENGLISH = " is larger than a file of its kind can be; it was not read.";

class BigFilesTest : public ::testing::Test {
protected:
    WorkingFolder folder;
    TestProgram t;
    Program& p = t.p();

    BigFilesTest() { p.paths.startDirectory = folder.programFolder().string(); }

    // The bytes, then a length of `size` in all (the rest holes that read as zero bytes).
    void sparse(const std::string& name, const std::string& start, std::uintmax_t size) {
        folder.write(name, start);
        fs::resize_file(folder.path(name), size);
    }
    std::string path(const std::string& name) const { return folder.path(name).string(); }
    // A small railway of its own, to see that a refused file leaves it alone.
    void smallRailway() {
        p.lines.lineCount = 0;
        for (int n = 1; n <= 9; ++n) p.lines.line(++p.lines.lineCount).assign("; line " + std::to_string(n));
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (int n = 1; n <= p.lines.lineCount; ++n) all.push_back(trimRight(p.lines.line(n).view()));
        return all;
    }
};

std::string railwayStart() { return formatLineCountRecord(3) + "\r\n;a\r\n;b\r\n;c\r\n"; }

TEST_F(BigFilesTest, ARailwayFileLargerThanFiftyThousandLinesIsRefusedWithDialog121BeforeItIsRead) {
    for (std::uintmax_t size : {SIXTY_FOUR_GB, LARGEST_RAILWAY + 1}) {
        SCOPED_TRACE(size);
        smallRailway();
        const std::vector<std::string> before = texts();
        sparse("big.scm", railwayStart(), size);
        t.platform.answerFileDialog(path("big.scm"));
        t.platform.answer(DIALOG_INVALID_FORMAT, {}, BUTTON_OK);
        openRailwayFile(p);
        EXPECT_EQ(texts(), before);
        EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>{DIALOG_INVALID_FORMAT});
        t.platform.clearRecord();
    }
}

TEST_F(BigFilesTest, TheLargestRailwayItsFormatHoldsIsStillRead) {
    RailLineBuffer lines;
    lines.lineCount = MAX_LINES;
    for (int n = 1; n <= MAX_LINES; ++n) lines.line(n).assign(";");
    const std::string written = formatRailwaySource(lines);
    // As the program writes it, and with its count record blank filled to 164 columns as every
    // other record is.
    const std::size_t countEnd = written.find("\r\n");
    const std::string padded =
        written.substr(0, countEnd) + std::string(LINE_WIDTH - countEnd, ' ') + written.substr(countEnd);
    ASSERT_EQ(padded.size(), LARGEST_RAILWAY);
    for (const std::string& bytes : {written, padded}) {
        SCOPED_TRACE(bytes.size());
        p.lines.lineCount = 0;
        folder.write("full.scm", bytes);
        t.platform.answerFileDialog(path("full.scm"));
        openRailwayFile(p);
        EXPECT_EQ(p.lines.lineCount, MAX_LINES);
        EXPECT_TRUE(t.platform.fileErrors().empty());
        EXPECT_TRUE(t.platform.shownDialogIds().empty());
        t.platform.clearRecord();
    }
}

TEST_F(BigFilesTest, AnImportFileLargerThanARailwayIsRefusedWithAMessage) {
    for (int language : {0x409, LANGUAGE_ID_GERMAN}) {
        t.platform.setLanguage(language);
        smallRailway();
        const std::vector<std::string> before = texts();
        sparse("other.scm", railwayStart() + ";Velto ExpEP\r\n", SIXTY_FOUR_GB);
        t.platform.answerFileDialog(path("other.scm"));
        t.platform.answer(DIALOG_IMPORT_CHOICES, {}, BUTTON_OK);
        importFromOlderRailway(p);
        EXPECT_EQ(texts(), before);
        const std::string name = trimRight(path("other.scm"));
        EXPECT_EQ(t.platform.fileErrors(),
                  std::vector<std::string>{language == LANGUAGE_ID_GERMAN
                                               ? "Die Datei " + name +
                                                     " ist gr\xf6\xdf" "er, als eine Datei ihrer Art sein kann; "
                                                     "sie wurde nicht gelesen."
                                               : "The file " + name + TOO_LARGE_ENGLISH});
        t.platform.clearRecord();
    }
}

// The description of a 64 x 64 grid, as the program writes it.
std::string infoFor64() {
    return "==================================\r\n[Destination]\r\nLOD =    9\r\nDestDir =\"..\\terrain\"\r\n"
           "DestBaseFileName = \"terrain\"\r\nUseSourceDimensions = 1\r\n \r\n[Source]\r\nType = ElevS16LSB\r\n"
           "SourceDir = \"..\\terrain\"\r\nSourceFile = \"terrain.dem\"\r\nLat =   48.1000\r\nLon =   11.0000\r\n"
           "NumOfCellsPerLine =   64\r\nNumOfLines =   64\r\nCellXdimensionDeg = 0.0015625\r\n"
           "CellYdimensionDeg = 0.0015625\r\nScaleinMeters = 1.0\r\n==================================\r\n";
}

TEST_F(BigFilesTest, TerrainFilesLargerThanTheLargestGridAreRefusedAndTheGridStays) {
    struct Case {
        const char* what;
        std::uintmax_t demSize;
        std::uintmax_t infSize;   // 0: as written
        const char* refused;      // the file named in the message, "" for none
    } cases[] = {
        {"a grid of 64 GB", SIXTY_FOUR_GB, 0, "big.dem"},
        {"a grid a byte above 1024 x 1024", 1024 * 1024 * 2 + 1, 0, "big.dem"},
        {"a description of 64 GB", 64 * 64 * 2, SIXTY_FOUR_GB, "big.inf"},
        {"the largest grid", 1024 * 1024 * 2, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p.dem.gridSize = 0;
        sparse("big.dem", "", c.demSize);
        folder.write("big.inf", infoFor64());
        if (c.infSize != 0) sparse("big.inf", infoFor64(), c.infSize);
        t.platform.answerFileDialog(path("big.dem"));
        t.platform.answerFileDialog(path("big.inf"));
        readDem(p);
        if (*c.refused) {
            EXPECT_EQ(p.dem.gridSize, 0);
            EXPECT_EQ(t.platform.fileErrors(), std::vector<std::string>{"The file " + path(c.refused) + TOO_LARGE_ENGLISH});
        } else {
            EXPECT_EQ(p.dem.gridSize, 64);
            EXPECT_TRUE(t.platform.fileErrors().empty());
        }
        t.platform.clearRecord();
    }
}

TEST_F(BigFilesTest, AGridOfASizeThatIsNotReadIsNeverRefusedForItsLength) {
    // N = 2048 sets the edges and the size but reads no heights: the grid file, of any length, is
    // not opened.
    std::string info = infoFor64();
    const std::string cells = "NumOfCellsPerLine =   64";
    info.replace(info.find(cells), cells.size(), "NumOfCellsPerLine = 2048");
    folder.write("big.inf", info);
    sparse("big.dem", "", std::uintmax_t{2048} * 2048 * 2);
    t.platform.answerFileDialog(path("big.dem"));
    t.platform.answerFileDialog(path("big.inf"));
    readDem(p);
    EXPECT_EQ(p.dem.gridSize, 2048);
    EXPECT_TRUE(p.dem.heights.empty());
    EXPECT_TRUE(t.platform.fileErrors().empty());
}

TEST_F(BigFilesTest, CatalogueFilesLargerThanTheirRecordsAreDamagedCatalogues) {
    folder.writeShippedCatalogues();
    const std::string shipped = folder.read("Rail.geo");
    const std::string user = folder.read("Userrail.geo");
    ASSERT_EQ(readRailCatalogue(p), CatalogueRead::Complete);

    // "Rail.geo" of 64 GB, then one byte longer than 3,000 records: damaged; "Userrail.geo" not read.
    for (std::uintmax_t size : {SIXTY_FOUR_GB, std::uintmax_t{shipped.size()} + 1}) {
        SCOPED_TRACE(size);
        sparse("Rail.geo", shipped, size);
        t.platform.answer(DIALOG_CATALOGUE_DAMAGED, {}, BUTTON_OK);
        EXPECT_EQ(readRailCatalogue(p), CatalogueRead::Damaged);
        EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>{DIALOG_CATALOGUE_DAMAGED});
        EXPECT_FALSE(p.catalogue.holdsBothFiles);
        t.platform.clearRecord();
    }
    folder.write("Rail.geo", shipped);
    sparse("Userrail.geo", user, SIXTY_FOUR_GB);
    t.platform.answer(DIALOG_CATALOGUE_DAMAGED, {}, BUTTON_OK);
    EXPECT_EQ(readRailCatalogue(p), CatalogueRead::Damaged);
    EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>{DIALOG_CATALOGUE_DAMAGED});
}

}  // namespace
}  // namespace quenda
