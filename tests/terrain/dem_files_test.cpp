// The terrain grid's files: the description records, the grid bytes, Create FS DEM and Read FS DEM
// with their messages and failures, and the terrain height in the status bar.

#include <filesystem>

#include "app/map_mouse.h"
#include "help/message_dialogs.h"
#include "platform/files.h"
#include "terrain/dem_commands.h"
#include "terrain/dem_files.h"
#include "terrain/dem_grid.h"
#include "terrain/trig_points.h"
#include "terrain_fixture.h"

namespace quenda {
namespace {

namespace fs = std::filesystem;

float radians(float degrees) { return degrees / DEGREES_PER_RADIAN; }

DemGrid gridOver(float westDegrees, float southDegrees, float lonSpanDegrees, float latSpanDegrees, int cells) {
    DemGrid dem;
    dem.gridSize = cells;
    DemBounds& b = dem.bounds;
    b.lonMin = radians(westDegrees);
    b.latMin = radians(southDegrees);
    b.lonSpan = radians(lonSpanDegrees);
    b.latSpan = radians(latSpanDegrees);
    b.lonMax = b.lonMin + b.lonSpan;
    b.latMax = b.latMin + b.latSpan;
    return dem;
}

TEST(DemInfo, TheNineteenRecordsAtTheirWidths) {
    const DemGrid dem = gridOver(8.0f, 45.0f, 0.25f, 0.125f, 256);
    const std::vector<std::string> expected = {
        "==================================",
        "[Destination]",
        "LOD =    9",
        "DestDir =\"..\\terrain\"",
        "DestBaseFileName = \"terrain\"",
        "UseSourceDimensions = 1",
        " ",
        "[Source]",
        "Type = ElevS16LSB",
        "SourceDir = \"..\\terrain\"",
        "SourceFile = \"terrain.dem\"",
        "Lat =   45.1250",
        "Lon =    8.0000",
        "NumOfCellsPerLine =  256",
        "NumOfLines =  256",
        "CellXdimensionDeg = 0.0009766",
        "CellYdimensionDeg = 0.0004883",
        "ScaleinMeters = 1.0",
        "==================================",
    };
    EXPECT_EQ(formatDemInfo(dem, 9), expected);
}

TEST(DemInfo, TheLevelOfDetailFollowsTheSmallerSpanAndAWestEdgePast180IsNegative) {
    struct Case {
        float smallerSpanDegrees;
        int lod;
    } cases[] = {{5.0f, 6}, {0.5f, 9}, {0.01f, 14}, {31.0f, 3}, {7.0f, 6}, {20.0f, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(proposeLevelOfDetail(gridOver(0.0f, 0.0f, c.smallerSpanDegrees, 40.0f, 64).bounds), c.lod)
            << c.smallerSpanDegrees;
        EXPECT_EQ(proposeLevelOfDetail(gridOver(0.0f, 0.0f, 40.0f, c.smallerSpanDegrees, 64).bounds), c.lod)
            << c.smallerSpanDegrees;
    }
    EXPECT_EQ(formatDemInfo(gridOver(350.0f, 10.0f, 1.0f, 1.0f, 64), 5)[12], "Lon =  -10.0000");
    EXPECT_EQ(formatDemInfo(gridOver(-20.5f, 10.0f, 1.0f, 1.0f, 64), 5)[12], "Lon =  -20.5000");
    EXPECT_EQ(formatDemInfo(gridOver(179.5f, 10.0f, 1.0f, 1.0f, 64), 5)[12], "Lon =  179.5000");
}

TEST(DemInfo, ReadBackGivesTheEdgesWithinTheWrittenPrecision) {
    const DemGrid dem = gridOver(8.123456f, 45.654321f, 0.0811f, 0.0417f, 512);
    const std::optional<DemInfo> info = readDemInfo(formatDemInfo(dem, 11));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->levelOfDetail, 11);
    EXPECT_EQ(info->cells, 512);
    const DemBounds b = boundsFromDemInfo(*info);
    // F9.4 for the edges, F9.7 for the cells (times 512 for the spans).
    EXPECT_NEAR(b.lonMin, dem.bounds.lonMin, radians(0.00005f) * 1.01f);
    EXPECT_NEAR(b.latMax, dem.bounds.latMax, radians(0.00005f) * 1.01f);
    EXPECT_NEAR(b.lonSpan, dem.bounds.lonSpan, radians(512 * 0.00000005f) * 1.01f);
    EXPECT_NEAR(b.latSpan, dem.bounds.latSpan, radians(512 * 0.00000005f) * 1.01f);
    EXPECT_FLOAT_EQ(b.lonMax, b.lonMin + b.lonSpan);
    EXPECT_FLOAT_EQ(b.latMin, b.latMax - b.latSpan);

    // A record too few, or a field the reader takes unreadable: nothing.
    std::vector<std::string> records = formatDemInfo(dem, 11);
    records.resize(16);
    EXPECT_FALSE(readDemInfo(records));
    struct Unreadable {
        int record;
        int column;   // the last column of the field, a digit
    } unreadable[] = {{3, 10}, {12, 15}, {13, 15}, {14, 24}, {16, 29}, {17, 29}};
    for (const Unreadable& u : unreadable) {
        records = formatDemInfo(dem, 11);
        records[static_cast<std::size_t>(u.record - 1)][static_cast<std::size_t>(u.column - 1)] = 'x';
        EXPECT_FALSE(readDemInfo(records)) << u.record;
    }
    records = formatDemInfo(dem, 11);
    records[14] = "NumOfLines = xx";   // not read: the grid is square
    EXPECT_TRUE(readDemInfo(records));
}

TEST(DemGridBytes, LittleEndianSixteenBitHeightsAndAShortFileIsNoGrid) {
    const std::vector<std::int16_t> heights = {1, -2, 0x1234, -32768, 32767, 0};
    const std::string bytes = encodeDemHeights(heights);
    EXPECT_EQ(bytes, std::string("\x01\x00\xfe\xff\x34\x12\x00\x80\xff\x7f\x00\x00", 12));
    // Read as a grid of 2 x 2 the first 8 bytes serve; 3 x 3 needs 18.
    EXPECT_EQ(decodeDemHeights(bytes, 2), (std::vector<std::int16_t>{1, -2, 0x1234, -32768}));
    EXPECT_FALSE(decodeDemHeights(bytes, 3));
}

class DemCommandsTest : public TerrainTest {
protected:
    // Points over a box of 6 by 2 minutes at 45 N 8 E, heights rising eastward from 100 to 190 m:
    // they run through a raster of 10 columns and 7 rows (70 places), later rounds a second east.
    // Further calls go on with the pattern.
    void points(int count) {
        for (int k = added_; k < added_ + count; ++k) {
            const int column = k % 10, row = k % 7;
            const double lon = deg(8, 0) + column * deg(0, 6) / 9.0 + (k / 100) * deg(0, 0, 1);
            const double lat = deg(45, 0) + row * deg(0, 2) / 6.0;
            addLine(trigPointLine(lat, lon, formatFixed(100.0 + 10.0 * column, 9, 2)));
        }
        added_ += count;
    }
    int added_ = 0;
    void answerSize(int button) {
        DialogAnswer a;
        a.flags = {{button, true}};
        t.platform.answer(DIALOG_DEM_SIZE, a);
    }
    void answerLod(std::string lod) { t.platform.answer(DIALOG_DEM_CREATED, {{dem_created_dialog::LOD, lod}}, BUTTON_OK); }
    std::string terrainFile(std::string_view name) const { return folder.read(std::string("../terrain/") + std::string(name)); }
};

TEST_F(DemCommandsTest, FewerThanTenPointsEndAtOnceAndFewerThanFiftyOnlyMakeATest) {
    points(9);
    createDem(p);
    // The line says how many are needed.
    EXPECT_EQ(t.platform.messageLines(),
              (std::vector<std::string>{"Not enough trigonometric points - ending",
                                        "A terrain grid needs at least 10 trigonometric points; the railway has 9."}));
    EXPECT_TRUE(t.platform.recordingCanvas().calls().empty());   // no redraw
    EXPECT_EQ(p.dem.gridSize, 0);

    forget();
    points(1);
    t.platform.answer(DIALOG_DEM_SIZE, {}, BUTTON_CANCEL);
    createDem(p);
    EXPECT_EQ(t.platform.messageLines(),
              std::vector<std::string>{"Just enough trigonometric points - can only be test"});
    EXPECT_EQ(p.dem.gridSize, 0);   // Cancel: no grid

    forget();
    points(40);
    answerSize(dem_size_dialog::CELLS_64);
    answerLod("  7");
    createDem(p);
    EXPECT_TRUE(t.platform.messageLines().empty());
    EXPECT_EQ(p.dem.gridSize, 64);
}

TEST_F(DemCommandsTest, TheMessagesAreGermanInAGermanSystem) {
    t.platform.setLanguage(LANGUAGE_ID_GERMAN);
    points(9);
    createDem(p);
    points(3);
    t.platform.answer(DIALOG_DEM_SIZE, {}, BUTTON_CANCEL);
    createDem(p);
    EXPECT_EQ(t.platform.messageLines(),
              (std::vector<std::string>{"Nicht genug trigonometrische Punkte - Ende",
                                        "Ein Gel\xe4ndegitter braucht mindestens 10 trigonometrische Punkte; die Bahn hat 9.",
                                        "Gerade genug trigonometrische Punkte - nur zum Testen"}));
}

TEST_F(DemCommandsTest, TheGridIsBuiltShownColumnByColumnAndWrittenWithItsDescription) {
    points(60);
    answerSize(dem_size_dialog::CELLS_128);
    t.platform.answer(DIALOG_DEM_CREATED, {{dem_created_dialog::LOD, "1x"}}, BUTTON_OK);
    t.platform.answer(DIALOG_UNREADABLE_NUMBER, {}, BUTTON_OK);
    answerLod(" 12");
    // Files are taken from the start directory, not from where the current directory stands.
    ASSERT_TRUE(changeDirectory(folder.root().string() + "/texture"));
    t.platform.chooseMenu(menu::RAILWAY, railway_item::CREATE_DEM);

    ASSERT_EQ(p.dem.gridSize, 128);
    // The proposal: the smaller span (2 minutes of latitude) is below all limits but 0.03 degrees.
    EXPECT_EQ(getControlText(t.platform.shownDialogs()[1].asShown, dem_created_dialog::LOD), " 13");
    const std::vector<std::string>& calls = t.platform.recordingCanvas().calls();
    const std::vector<std::string> start = {"fonts", "font t'arial'h12w7", "colour 0xFFFFFF", "angle 0", "textarea 3 10",
                                            "move 20 15", "clear 2", "text X:    1"};
    ASSERT_GE(calls.size(), start.size());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + static_cast<long>(start.size())), start);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "text X:  128"), calls.end());
    EXPECT_EQ(calls.back().rfind("clear 2", 0), std::string::npos);   // then the map was redrawn

    const std::string dem = terrainFile("terrain.dem");
    ASSERT_EQ(dem.size(), 128u * 128u * 2u);
    EXPECT_EQ(dem, encodeDemHeights(p.dem.heights));
    // Heights rise eastward from 100 to 190 m: the first element of the north row is the west's.
    EXPECT_EQ(p.dem.at(1, 1), 100);
    EXPECT_GE(p.dem.at(128, 1), 185);
    const std::string info = terrainFile("terrain.inf");
    EXPECT_EQ(info.substr(0, 36), "==================================\r\n");
    EXPECT_NE(info.find("\r\nLOD =   12\r\n"), std::string::npos);
    EXPECT_NE(info.find("\r\nNumOfCellsPerLine =  128\r\nNumOfLines =  128\r\n"), std::string::npos);
}

TEST_F(DemCommandsTest, PointsOnOneParallelOrMeridianMakeNoGrid) {
    for (int k = 0; k < 12; ++k) addLine(trigPointLine(deg(45, 5), deg(8, k % 4), "    10.00"));
    createDem(p);
    EXPECT_EQ(t.platform.messageLines(),
              (std::vector<std::string>{"Just enough trigonometric points - can only be test",
                                        "All trigonometric points lie on one parallel or meridian - ending"}));
    EXPECT_EQ(p.dem.gridSize, 0);
    EXPECT_FALSE(folder.exists("../terrain/terrain.inf"));
}

TEST_F(DemCommandsTest, AMissingTerrainFolderIsReportedAndOnlyTheCommandEnds) {
    fs::remove_all(folder.root() / "terrain");
    points(50);
    answerSize(dem_size_dialog::CELLS_64);
    createDem(p);
    ASSERT_EQ(t.platform.fileErrors().size(), 1u);
    EXPECT_NE(t.platform.fileErrors()[0].find("..\\terrain"), std::string::npos);
    EXPECT_EQ(p.dem.gridSize, 64);   // the grid in memory stays usable
}

TEST_F(DemCommandsTest, WhatWasWrittenReadsBack) {
    points(50);
    answerSize(dem_size_dialog::CELLS_256);
    answerLod(" 10");
    createDem(p);
    const DemGrid built = p.dem;

    p.dem = DemGrid{};
    t.platform.answerFileDialog("..\\terrain\\terrain.dem");
    t.platform.answerFileDialog("..\\terrain\\terrain.inf");
    ASSERT_TRUE(changeDirectory(folder.root().string()));
    t.platform.chooseMenu(menu::RAILWAY, railway_item::READ_DEM);
    EXPECT_EQ(fs::canonical(currentDirectory()), fs::canonical(folder.programFolder()));
    EXPECT_EQ(t.platform.fileDialogs()[0].title, "..\\terrain\\terrain.dem ");
    EXPECT_EQ(t.platform.fileDialogs()[1].title, "..\\terrain\\terrain.inf ");
    ASSERT_EQ(p.dem.gridSize, 256);
    EXPECT_EQ(p.dem.heights, built.heights);
    EXPECT_NEAR(p.dem.bounds.lonMin, built.bounds.lonMin, radians(0.00005f));
    EXPECT_NEAR(p.dem.bounds.latMax, built.bounds.latMax, radians(0.00005f));
    EXPECT_NEAR(p.dem.bounds.lonMax, built.bounds.lonMax, radians(0.00005f + 256 * 0.00000005f));
    EXPECT_NEAR(p.dem.bounds.latMin, built.bounds.latMin, radians(0.00005f + 256 * 0.00000005f));
}

TEST_F(DemCommandsTest, AFailedReadLeavesTheGridAsItWas) {
    const DemGrid before = gridOver(8.0f, 45.0f, 0.1f, 0.1f, 64);
    const std::string info = [&] {
        std::string text;
        for (const std::string& r : formatDemInfo(before, 9)) text += r + "\r\n";
        return text;
    }();
    struct Case {
        const char* what;
        std::string infoText;
        std::size_t demBytes;
        bool chooseInfo;
    } cases[] = {
        {"a short grid file", info, 64 * 64 * 2 - 1, true},
        {"a short description", info.substr(0, info.find("CellYdim")), 64 * 64 * 2, true},
        {"an unreadable cell count", std::string(info).replace(info.find("   64"), 5, "  6x4"), 64 * 64 * 2, true},
        {"no description chosen", info, 64 * 64 * 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        p.dem = DemGrid{};
        p.dem.gridSize = 128;
        folder.write("../terrain/terrain.inf", c.infoText);
        folder.write("../terrain/terrain.dem", std::string(c.demBytes, '\x01'));
        t.platform.answerFileDialog("..\\terrain\\terrain.dem");
        t.platform.answerFileDialog(c.chooseInfo ? std::optional<std::string>("..\\terrain\\terrain.inf") : std::nullopt);
        readDem(p);
        EXPECT_EQ(p.dem.gridSize, 128);
        EXPECT_TRUE(p.dem.heights.empty());
        EXPECT_EQ(t.platform.fileErrors().size(), c.chooseInfo ? 1u : 0u);
    }
    // With the full grid file the same pair reads.
    folder.write("../terrain/terrain.inf", info);
    folder.write("../terrain/terrain.dem", std::string(64 * 64 * 2, '\x01'));
    t.platform.answerFileDialog("..\\terrain\\terrain.dem");
    t.platform.answerFileDialog("..\\terrain\\terrain.inf");
    readDem(p);
    EXPECT_EQ(p.dem.gridSize, 64);
    EXPECT_EQ(p.dem.at(64, 64), 0x0101);
}

TEST_F(DemCommandsTest, ASizeTheGridFilesDoNotCarrySetsTheEdgesButNoHeights) {
    std::string info;
    for (const std::string& r : formatDemInfo(gridOver(8.0f, 45.0f, 0.1f, 0.1f, 2048), 9)) info += r + "\r\n";
    folder.write("../terrain/terrain.inf", info);
    t.platform.answerFileDialog("..\\terrain\\missing.dem");   // not read at all
    t.platform.answerFileDialog("..\\terrain\\terrain.inf");
    readDem(p);
    EXPECT_EQ(p.dem.gridSize, 2048);
    EXPECT_TRUE(p.dem.heights.empty());
    EXPECT_NEAR(p.dem.bounds.lonMin, radians(8.0f), 1e-6);
    EXPECT_EQ(sampleDemHeight(p.dem, deg(8, 3), deg(45, 3)), 0.0f);
    EXPECT_TRUE(t.platform.fileErrors().empty());
}

TEST_F(DemCommandsTest, TheStatusBarShowsTheTerrainHeightWhileAGridIsLoaded) {
    const GeoPoint g = at(500, 350);
    const auto lon = static_cast<float>(g.lon), lat = static_cast<float>(g.lat);
    p.dem.gridSize = 64;
    p.dem.bounds = DemBounds{lon - 0.001f, lon + 0.001f, lat - 0.001f, lat + 0.001f, 0.002f, 0.002f};
    p.dem.heights.assign(64 * 64, 1234);
    p.mouse.mouseLoopRunning = true;
    handleMapMouse(p, move(500, 350));
    const std::string text = t.platform.statusText(STATUS_SLOT_MOUSE);
    EXPECT_EQ(text, formatAngleText(g.lon).str() + " " + formatAngleText(g.lat).str() + "  1234.0 in ");
    EXPECT_EQ(text.size(), 43u);

    // Outside the grid the height is 0; without a grid there is none.
    handleMapMouse(p, move(10, 10));
    EXPECT_NE(t.platform.statusText(STATUS_SLOT_MOUSE).find("     0.0 in "), std::string::npos);
    p.dem = DemGrid{};
    handleMapMouse(p, move(500, 350));
    EXPECT_EQ(t.platform.statusText(STATUS_SLOT_MOUSE).size(), 35u);
}

}  // namespace
}  // namespace quenda
