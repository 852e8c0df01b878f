// The background bitmap: the picture's header, the Bitmap lines and their dialogs, the click loop
// and both ways out of the bitmap mode.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <functional>
#include <string>
#include <vector>

#include "app/menus.h"
#include "frame_fixture.h"
#include "map/background_bitmap.h"
#include "map/map_redraw.h"
#include "platform/files.h"
#include "support/bmp_file.h"

namespace quenda {
namespace {

// Each text is ten characters long with its leading blank. The four joined without separators
// therefore fill the forty edge columns of a Bitmap line, and each one also compares directly with
// the text of an edge field in the dialog.
const std::string LIMITS[4] = {" 045:10:00", " 045:00:00", " 008:00:00", " 008:10:00"};   // N S W E

// An answer that also looks at the dialog as the program filled it.
DialogAnswer answerInspecting(std::function<void(const Dialog&)> inspect, int button = BUTTON_OK) {
    // The answer carries no texts, so the button confirms what the program filled in. A test that
    // types something as well uses answerPicture.
    DialogAnswer a;
    a.button = button;
    a.inspect = std::move(inspect);
    return a;
}

// The line is built by fixed columns: the four edges take 15 to 54, the width 56 to 59, the height
// 61 to 64, and the name starts at 65 directly behind the height. Width and height must be passed
// with four characters, blanks included: " 640" fits, while "640" would shift everything after it
// one column to the left. The default "   0" leaves the size to the picture's file.
std::string bitmapLine(const std::string& name, const std::string& width = "   0",
                       const std::string& height = "   0") {
    return ";Velto Bitmap  045:08:00 045:02:00 008:01:00 008:09:00 " + width + " " + height + name;
}

class BackgroundBitmapTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        railway();
        enableMenusWithRailway(p);
        // The mode makes this the current directory again when it ends. expectNormalMapBack
        // compares with the same folder, so the two must agree.
        p.paths.startDirectory = folder.programFolder().string();
        folder.write("map.bmp", bmpHeader(640, 480));
        p.mapOptions.currentMarkerColour = 1;   // markers placed on the picture take colour 1
        // Drops what the set-up recorded, so that counts of messages, dialogs and drawn pictures
        // begin with the test.
        forget();
    }

    // Lines are numbered from 1, so the raised count is itself the number of the new line. The
    // count is not compared with MAX_LINES here; the caller has to stay below it.
    int addLine(const std::string& text) {
        ++p.lines.lineCount;
        p.lines.line(p.lines.lineCount).assign(text);
        return p.lines.lineCount;
    }
    std::string text(int n) const { return trimmedLine(p, n); }
    // Joined in the order north, south, west, east, the same as in a Bitmap line, so one
    // comparison covers all four edges.
    std::string limits() const {
        return p.limits.north.str() + p.limits.south.str() + p.limits.west.str() + p.limits.east.str();
    }
    // Counts the canvas calls with exactly this text, so the name must be spelled as the line or
    // the dialog has it. A reload draws the picture once more and shows up here as a second call.
    int shows(const std::string& name = "map.bmp") {
        int n = 0;
        for (const std::string& c : t.platform.recordingCanvas().calls())
            if (c == "bitmap " + name + " 1 1") ++n;
        return n;
    }
    // Control 1002 holds the file name, 1013 to 1016 the north, south, west and east edges, 1017
    // the width and 1018 the height. A control that is not listed keeps what the program filled
    // in, so an empty list with OK accepts the dialog as offered.
    void answerPicture(std::vector<std::pair<int, std::string>> texts, int button = BUTTON_OK) {
        t.platform.answer(DIALOG_BACKGROUND_BITMAP, std::move(texts), button);
    }
    // The event follows from the key state: with the right button's bit set it is a right press,
    // otherwise a left press. KEY_STATE_SHIFT + KEY_STATE_LEFT is therefore a left press with
    // shift held.
    void click(int keyState, int x = 300, int y = 200) {
        const int event = (keyState & KEY_STATE_RIGHT) ? EVENT_RIGHT_PRESS : EVENT_LEFT_PRESS;
        t.platform.queueMouse({MAP_WINDOW, event, keyState, x, y});
    }
    // The click loop takes the events in the order they were queued, so this one goes in after all
    // clicks the test wants handled.
    void endWithRightClick() { click(KEY_STATE_RIGHT); }
    int markers() const {
        int n = 0;
        for (int k = 1; k <= p.lines.lineCount; ++k)
            if (p.lines.line(k).startsWith(";Velto Marker ")) ++n;
        return n;
    }
    // The normal map after the bitmap mode: limits back, scale 1, the window's extents, full menus.
    void expectNormalMapBack(const std::string& limitsBefore) {
        EXPECT_EQ(limits(), limitsBefore);
        EXPECT_EQ(p.transform.zoom, 1.0);
        // During the mode the view extents are the picture's size, 640 by 480 for map.bmp. They
        // have to return to the window's own, or the normal map would go on being drawn for the
        // picture's area.
        EXPECT_EQ(p.transform.viewMaxX, p.transform.windowMaxX);
        EXPECT_EQ(p.transform.viewMaxY, p.transform.windowMaxY);
        EXPECT_FALSE(p.mouse.mouseToolBusy);
        EXPECT_TRUE(t.platform.hasMouseHandler());
        EXPECT_EQ(state(menu::DIALOGS, menu::WHOLE_MENU), MENU_ENABLED);
        EXPECT_EQ(state(menu::ENDPOINTS, menu::WHOLE_MENU), MENU_ENABLED);
        EXPECT_EQ(state(menu::RAILWAY, 1), MENU_ENABLED);
        EXPECT_EQ(state(menu::MAP_COMMANDS, map_item::SELECT_OBJECT), MENU_ENABLED);
        EXPECT_EQ(state(menu::BUTTON_PAN_LEFT, menu::WHOLE_MENU), MENU_ENABLED);
        // Relative file names depend on the current directory, and a file dialog may have changed
        // it during the mode.
        EXPECT_EQ(currentDirectory(), folder.programFolder().string());
    }
};

// The table sits around the limit of a signed 16-bit side, 32,767. Cut to 16 bits, 40,000 would
// read as -25,536, and 65,536 + 480 as a believable 480, so the check must be made on the whole
// field. A negative height marks a top-down picture and counts by its amount, -480 as 480, while a
// negative width is refused.
TEST(BmpHeaderTest, SizesComeFromTheWholeFieldsAndOnlyABmpHeaderHasOne) {
    struct Case {
        const char* name;
        std::string header;
        bool valid;
        long long width, height;
    } cases[] = {
        {"bottom-up", bmpHeader(640, 480), true, 640, 480},
        {"top-down", bmpHeader(640, -480), true, 640, 480},
        // A side is a signed 16-bit size, as the drawing extents are: a larger one is no picture
        // the map can take (read as 16 bits, it would be negative or another size).
        {"32,767 high", bmpHeader(300, 32767), true, 300, 32767},
        {"32,767 wide, top-down", bmpHeader(32767, -300), true, 32767, 300},
        {"32,768 wide", bmpHeader(32768, 300), false, 0, 0},
        {"40,000 wide", bmpHeader(40000, 300), false, 0, 0},
        {"65,535 high", bmpHeader(300, 65535), false, 0, 0},
        {"65,536 wide", bmpHeader(65536, 300), false, 0, 0},
        {"65,536 + 480 wide", bmpHeader(65536 + 480, 300), false, 0, 0},
        {"2^31 - 1 wide", bmpHeader(0x7FFFFFFF, 300), false, 0, 0},
        {"2^31 - 1 high, top-down", bmpHeader(300, -0x7FFFFFFF), false, 0, 0},
        {"39 bytes", bmpHeader(640, 480).substr(0, 39), false, 0, 0},
        {"40 bytes", bmpHeader(640, 480).substr(0, 40), true, 640, 480},
        {"not a BMP", "PN" + bmpHeader(640, 480).substr(2), false, 0, 0},
        {"no width", bmpHeader(0, 480), false, 0, 0},
        {"negative width", bmpHeader(-5, 480), false, 0, 0},
        {"no height", bmpHeader(640, 0), false, 0, 0},
    };
    for (const Case& c : cases) {
        const std::optional<BmpSize> size = readBmpSize(c.header);
        // ASSERT rather than EXPECT: after a mismatch the checks below could otherwise read a size
        // that is not there.
        ASSERT_EQ(size.has_value(), c.valid) << c.name;
        // A refused header has no width or height to compare; the zeros in its table row are
        // fillers.
        if (!size) continue;
        EXPECT_EQ(size->width, c.width) << c.name;
        EXPECT_EQ(size->height, c.height) << c.name;
    }
}

// The two damaged files fail for different reasons: the first is one byte short of the 40 that a
// header needs, the second is long enough at 60 bytes but does not begin like a BMP.
TEST_F(BackgroundBitmapTest, APictureThatCannotBeShownEndsTheModeWithAMessageAndEverythingBack) {
    struct Case {
        const char* name;
        std::string bytes;   // "" = no file
    } cases[] = {
        {"39 bytes", bmpHeader(640, 480).substr(0, 39)},
        {"not a BMP", std::string(60, 'x')},
        {"no file", ""},
    };
    for (const Case& c : cases) {
        const std::string before = limits();
        // The pass before may have left a file of this name, and the case without a file needs it
        // gone. Removing a file that does not exist is no error.
        std::filesystem::remove(folder.path("bad.bmp"));
        if (!c.bytes.empty()) folder.write("bad.bmp", c.bytes);
        changeDirectory(folder.root().string());   // the mode goes back to the start directory
        answerPicture({{1002, "bad.bmp"}});
        forget();
        loadBackgroundBitmap(p);
        ASSERT_EQ(t.platform.messageLines().size(), 1u) << c.name;
        EXPECT_EQ(t.platform.messageLines()[0], "The bitmap file cannot be shown: bad.bmp") << c.name;
        EXPECT_EQ(shows("bad.bmp"), 0) << c.name;
        expectNormalMapBack(before);
        // Back to the nine lines of the fixture. A Bitmap line left from this pass would change
        // what the dialog offers in the next one.
        p.lines.lineCount = 9;
    }
}

TEST_F(BackgroundBitmapTest, APipeOrAFolderChosenAsThePictureIsRefusedWithoutWaiting) {
    // ASSERT, because without the pipe the rest of the test would prove nothing.
    ASSERT_EQ(::mkfifo(folder.path("pipe.bmp").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.path("folder.bmp"));
    // Should the mode open the pipe, the open waits for a writer: this one comes after a while, so
    // that the test ends either way, and says that it had to.
    std::atomic<bool> unblocked{false};
    // Both flags are written by one thread and read by the other, hence atomic.
    std::atomic<bool> done{false};
    // Looks at done every 50 ms for at most 100 rounds, about five seconds, so a normal run ends
    // soon after the loop below and a hanging one still comes to an end.
    std::thread watchdog([&] {
        for (int k = 0; k < 100 && !done; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (done) return;
        unblocked = true;
        // On Linux, opening a pipe for reading and writing does not wait for another side, and it
        // counts as the writer that a blocked reader waits for. Closing it again then gives that
        // reader the end of the file.
        const int fd = ::open(folder.path("pipe.bmp").c_str(), O_RDWR | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    });
    // Up to the join, this body uses EXPECT alone. A failed ASSERT would return from the test and
    // destroy a thread that can still be joined, which terminates the whole program.
    for (const char* name : {"pipe.bmp", "folder.bmp"}) {
        SCOPED_TRACE(name);
        const std::string before = limits();
        answerPicture({{1002, name}});
        forget();
        loadBackgroundBitmap(p);
        EXPECT_EQ(t.platform.messageLines(), std::vector<std::string>{std::string("The bitmap file cannot be shown: ") + name});
        EXPECT_EQ(shows(name), 0);
        expectNormalMapBack(before);
        p.lines.lineCount = 9;
    }
    // Set before the join. Otherwise the watchdog would run its full time, set unblocked and fail
    // the test without a reason.
    done = true;
    watchdog.join();
    EXPECT_FALSE(unblocked) << "the mode waited on the pipe";
}

TEST_F(BackgroundBitmapTest, ABiggerPictureWarnsAndIsLoadedAnyway) {
    struct Case {
        const char* name;
        std::string header;
        bool warns;
        int viewMaxX;
        const char* widthWritten;
    } cases[] = {
        {"1024 in 800", bmpHeader(1024, 300), true, 1024, "1024"},
        {"640 in 800", bmpHeader(640, 300), false, 640, " 640"},
        {"top-down", bmpHeader(640, -300), false, 640, " 640"},
        // Too wide for the line's four columns: the field keeps its 0 and the file gives it each time.
        {"32,767 wide", bmpHeader(32767, 300), true, 32767, "   0"},
    };
    for (const Case& c : cases) {
        // The warning depends on the window's width: against 800, a picture of 1024 is too big and
        // one of 640 is not.
        p.transform.windowMaxX = 800;
        refreshMap(p);
        folder.write("big.bmp", c.header);
        // A typed 0 asks for the size from the file, so the columns checked below come from the
        // header and not from the dialog.
        answerPicture({{1002, "big.bmp"}, {1017, "0"}, {1018, "0"}});
        // The warning's answer is queued just for the cases that show it.
        if (c.warns) t.platform.answer(DIALOG_BITMAP_TOO_BIG, {}, BUTTON_OK);
        int viewMaxX = 0;
        int viewMaxY = 0;
        // The extents are copied while the loop waits, since they are the window's again once the
        // mode has returned.
        t.platform.queueDuringWait([&] {
            viewMaxX = p.transform.viewMaxX;
            viewMaxY = p.transform.viewMaxY;
        });
        endWithRightClick();
        forget();
        loadBackgroundBitmap(p);
        const std::vector<int> shown = t.platform.shownDialogIds();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), DIALOG_BITMAP_TOO_BIG), c.warns ? 1 : 0) << c.name;
        EXPECT_EQ(shows("big.bmp"), 1) << c.name;
        EXPECT_EQ(viewMaxX, c.viewMaxX) << c.name;
        EXPECT_EQ(viewMaxY, 300) << c.name;
        const SourceLine& line = p.lines.line(p.lines.lineCount);
        // The width has columns 56 to 59. 1024 fills them and 640 gets a blank in front, while
        // 32767 has five digits and leaves "   0" there.
        EXPECT_EQ(std::string(line.columns(Field{56, 59})), c.widthWritten) << c.name;
        EXPECT_EQ(std::string(line.columns(Field{61, 64})), " 300") << c.name;
        p.lines.lineCount = 9;
    }
}

TEST_F(BackgroundBitmapTest, WithoutBitmapLinesTheSceneryLimitsAreOfferedAndTheFirstLineIsAppended) {
    // Without a Bitmap line the dialog offers this name itself, and the answer confirms it
    // unchanged, so a file of this name has to exist.
    folder.write("unknown.bmp", bmpHeader(640, 480));
    t.platform.answer(DIALOG_BACKGROUND_BITMAP, answerInspecting([&](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1002), "unknown.bmp");
        EXPECT_EQ(getControlText(d, 1013), LIMITS[0]);
        EXPECT_EQ(getControlText(d, 1014), LIMITS[1]);
        EXPECT_EQ(getControlText(d, 1015), LIMITS[2]);
        EXPECT_EQ(getControlText(d, 1016), LIMITS[3]);
        EXPECT_EQ(getControlText(d, 1017), " 999");
        EXPECT_EQ(getControlText(d, 1018), " 699");
    }));
    endWithRightClick();
    loadBackgroundBitmap(p);
    EXPECT_EQ(p.lines.lineCount, 10);
    // The offered 999 by 699 is written as it stands although the file is 640 by 480: a size that
    // is not 0 is not replaced by the file's.
    EXPECT_EQ(text(10), ";Velto Bitmap " + LIMITS[0] + LIMITS[1] + LIMITS[2] + LIMITS[3] + "  999  699unknown.bmp");
}

// The click loop says in the status bar what the clicks do and that the right button ends it.
TEST_F(BackgroundBitmapTest, TheClickLoopSaysWhatAClickDoes) {
    addLine(bitmapLine("map.bmp"));
    for (int language : {0x409, LANGUAGE_ID_GERMAN}) {
        t.platform.setLanguage(language);
        answerPicture({});
        std::string during;
        // Read during the wait, because the slot is emptied when the mode ends.
        t.platform.queueDuringWait([&] { during = t.platform.statusText(STATUS_SLOT_TOOL); });
        endWithRightClick();
        loadBackgroundBitmap(p);
        EXPECT_EQ(during, language == LANGUAGE_ID_GERMAN
                              ? "Hintergrundbild: Linksklick setzt eine Marke (nach gew\xe4hlter H\xf6he einen "
                                "trig. Punkt); Umschalt + links entfernt den letzten, Strg + links versetzt ihn; "
                                "Rechtsklick beendet."
                              : "Bitmap: left click sets a mark (a trig point once an altitude is chosen); shift + "
                                "left removes the last, control + left moves it here; right click ends.");
        EXPECT_EQ(t.platform.statusText(STATUS_SLOT_TOOL), "");
    }
}

TEST_F(BackgroundBitmapTest, OneBitmapLineIsRewrittenInPlaceAndANewNameIsAppended) {
    const int n = addLine(bitmapLine("map.bmp"));
    addLine(";Velto Comment after the picture");
    // A short coordinate is brought to the full form before it is written: N45:9 becomes "
    // 045:09:00". The three other edges stay as the line gave them.
    answerPicture({{1013, "N45:9"}});
    endWithRightClick();
    loadBackgroundBitmap(p);
    EXPECT_EQ(p.lines.lineCount, 11);
    EXPECT_EQ(text(n), ";Velto Bitmap  045:09:00 045:02:00 008:01:00 008:09:00  640  480map.bmp")
        << "rewritten in place, the size taken from the file";

    folder.write("other.bmp", bmpHeader(320, 200));
    // The dialog is filled from the one Bitmap line, now with 640 by 480, and just the name is
    // changed. A name that no line has gets a new line, and the old one stays as it is.
    answerPicture({{1002, "other.bmp"}});
    endWithRightClick();
    loadBackgroundBitmap(p);
    EXPECT_EQ(p.lines.lineCount, 12);
    EXPECT_EQ(text(n), ";Velto Bitmap  045:09:00 045:02:00 008:01:00 008:09:00  640  480map.bmp");
    EXPECT_EQ(text(12), ";Velto Bitmap  045:09:00 045:02:00 008:01:00 008:09:00  640  480other.bmp")
        << "the typed size stays as it was typed";
}

TEST_F(BackgroundBitmapTest, ABrowsedFileGetsALineOfItsOwn) {
    const int n = addLine(bitmapLine("map.bmp", " 640", " 480"));
    const std::string before = text(n);
    folder.write("other.bmp", bmpHeader(320, 200));
    // The Browse button closes the dialog, the file dialog gives its name, and the dialog comes up
    // again; that is why one file answer goes with two answers for the picture dialog. Browsing
    // also resets the edges to the scenery limits and the size to 0, so 320 by 200 is then read
    // from the file.
    t.platform.answerFileDialog(std::string("other.bmp"));
    answerPicture({}, BUTTON_BROWSE_BITMAP);
    answerPicture({});
    endWithRightClick();
    loadBackgroundBitmap(p);
    EXPECT_EQ(text(n), before);
    EXPECT_EQ(text(p.lines.lineCount), ";Velto Bitmap " + LIMITS[0] + LIMITS[1] + LIMITS[2] + LIMITS[3] +
                                           "  320  200other.bmp");
    EXPECT_EQ(shows("other.bmp"), 1);
}

TEST_F(BackgroundBitmapTest, WithThreeLinesTheChooserListsThemAndTheChosenOneIsRewritten) {
    // Of the three listed pictures this is the one that exists as a file, so a choice of the wrong
    // line could not show b.bmp.
    folder.write("b.bmp", bmpHeader(100, 100));
    addLine(bitmapLine("a.bmp", " 100", " 100"));
    const int second = addLine(bitmapLine("b.bmp", " 100", " 100"));
    addLine(bitmapLine("c.bmp", " 100", " 100"));
    const std::vector<std::string> before = {text(10), text(11), text(12)};
    DialogAnswer choose = answerInspecting([](const Dialog& d) {
        const ControlState* list = d.control(1099);
        // ASSERT returns from the lambda alone, not from the test. It keeps the next line from
        // using a null pointer.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->items, (std::vector<std::string>{"a.bmp", "b.bmp", "c.bmp"}));
    });
    t.platform.answer(DIALOG_CHOOSE_BITMAP, {}, BUTTON_OK);    // nothing selected: shown again
    choose.selections = {{1099, 2}};
    t.platform.answer(DIALOG_CHOOSE_BITMAP, choose);
    t.platform.answer(DIALOG_BACKGROUND_BITMAP, answerInspecting([](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1002), "b.bmp");
    }));
    endWithRightClick();
    loadBackgroundBitmap(p);
    EXPECT_EQ(p.lines.lineCount, 12);
    // The line is written again with the size it already had and nothing was typed, so its text
    // comes out the same.
    EXPECT_EQ(text(second), before[1]);
    EXPECT_EQ(shows("b.bmp"), 1);
}

// Nine lines and 55 Bitmap lines make 64. The list ends with the fiftieth, p50.bmp, and Cancel in
// the chooser leaves the count at 64.
TEST_F(BackgroundBitmapTest, MoreThanFiftyLinesOfferTheFirstFifty) {
    for (int k = 1; k <= 55; ++k) addLine(bitmapLine("p" + std::to_string(k) + ".bmp", " 100", " 100"));
    t.platform.answer(DIALOG_CHOOSE_BITMAP, answerInspecting([](const Dialog& d) {
        EXPECT_EQ(d.control(1099)->items.size(), 50u);
        EXPECT_EQ(d.control(1099)->items.back(), "p50.bmp");
    }, BUTTON_CANCEL));
    loadBackgroundBitmap(p);
    EXPECT_EQ(p.lines.lineCount, 64);
}

TEST_F(BackgroundBitmapTest, BrowseTakesTheChosenFileWithTheSceneryLimitsAndCancelGoesBackToTheStart) {
    addLine(bitmapLine("map.bmp", " 100", " 100"));
    t.platform.answerFileDialog(std::string("scans/north.bmp"));
    answerPicture({}, BUTTON_BROWSE_BITMAP);
    // The second Browse is cancelled, and the dialog that follows must still have the name from
    // the first.
    t.platform.answerFileDialog(std::nullopt);   // a cancelled Browse keeps the name
    answerPicture({}, BUTTON_BROWSE_BITMAP);
    t.platform.answer(DIALOG_BACKGROUND_BITMAP, answerInspecting([](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1002), "scans/north.bmp");
        EXPECT_EQ(getControlText(d, 1013), LIMITS[0]);
        EXPECT_EQ(getControlText(d, 1017), "   0");
        changeDirectory("..");   // as an open-file dialog may leave it
    }, BUTTON_CANCEL));
    loadBackgroundBitmap(p);
    ASSERT_EQ(t.platform.fileDialogs().size(), 2u);
    EXPECT_EQ(t.platform.fileDialogs()[0].title, "Velto Input file");
    EXPECT_EQ(t.platform.fileDialogs()[0].filter, "Bitmap files (*.bmp)|*.bmp|All files(*.*)|*.*");
    EXPECT_EQ(t.platform.fileDialogs()[1].initialName, "scans/north.bmp");
    EXPECT_EQ(p.lines.lineCount, 10) << "Cancel writes nothing";
    EXPECT_EQ(currentDirectory(), folder.programFolder().string());
    EXPECT_FALSE(p.mouse.mouseToolBusy);
}

TEST_F(BackgroundBitmapTest, ACancelledBrowseKeepsTheNameButOffersTheSceneryLimitsAndTheFilesSize) {
    addLine(bitmapLine("map.bmp", " 100", " 100"));
    t.platform.answerFileDialog(std::nullopt);
    answerPicture({}, BUTTON_BROWSE_BITMAP);
    t.platform.answer(DIALOG_BACKGROUND_BITMAP, answerInspecting([](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1002), "map.bmp");
        EXPECT_EQ(getControlText(d, 1013), LIMITS[0]);
        EXPECT_EQ(getControlText(d, 1016), LIMITS[3]);
        // The line says 100 by 100. Even a cancelled Browse drops that size and the line's edges,
        // and keeps just the name.
        EXPECT_EQ(getControlText(d, 1017), "   0");
        EXPECT_EQ(getControlText(d, 1018), "   0");
    }, BUTTON_CANCEL));
    loadBackgroundBitmap(p);
    EXPECT_EQ(t.platform.fileDialogs()[0].initialName, "");
}

TEST_F(BackgroundBitmapTest, AnUnreadableSizeEndsTheModeBeforeThePicture) {
    // The width columns hold "  x1", which is no number, so the mode ends before its dialog comes
    // up.
    addLine(bitmapLine("map.bmp", "  x1", " 100"));
    const std::string before = limits();
    loadBackgroundBitmap(p);
    EXPECT_TRUE(t.platform.shownDialogIds().empty());
    expectNormalMapBack(before);

    p.lines.lineCount = 9;
    // Here the size is wrong in the dialog instead: five digits do not fit the height's four
    // columns. The mode ends without a new line and without a picture.
    answerPicture({{1018, "12345"}});
    loadBackgroundBitmap(p);
    EXPECT_EQ(p.lines.lineCount, 9);
    EXPECT_EQ(shows(), 0);
    expectNormalMapBack(before);
}

TEST_F(BackgroundBitmapTest, AnEdgeThatIsNoCoordinateEndsTheMode) {
    const std::string before = limits();
    answerPicture({{1002, "map.bmp"}, {1015, "8:xx"}});
    loadBackgroundBitmap(p);
    EXPECT_EQ(p.lines.lineCount, 9);
    EXPECT_EQ(shows(), 0);
    expectNormalMapBack(before);
}

TEST_F(BackgroundBitmapTest, TheModeShowsThePictureUnderTheRailwayWithItsOwnMenus) {
    const std::string before = limits();
    addLine(bitmapLine("map.bmp"));
    answerPicture({});
    // Queued ahead of the wait callback and the right click, so the pointer's position has been
    // shown before the mode ends.
    t.platform.queueMouse({MAP_WINDOW, EVENT_MOVE, 0, 320, 240});
    t.platform.queueDuringWait([&] {
        // While the mode is on, the railway's limits are those of the Bitmap line, which makes the
        // map's drawing fit the picture.
        EXPECT_EQ(limits(), " 045:08:00 045:02:00 008:01:00 008:09:00");
        EXPECT_EQ(p.transform.viewMaxX, 640);
        EXPECT_EQ(p.transform.panX, 0.0);
        EXPECT_EQ(state(menu::DIALOGS, menu::WHOLE_MENU), MENU_GREY);
        EXPECT_EQ(state(menu::ENDPOINTS, menu::WHOLE_MENU), MENU_GREY);
        EXPECT_EQ(state(menu::RAILWAY, menu::WHOLE_MENU), MENU_ENABLED);
        EXPECT_EQ(state(menu::RAILWAY, 11), MENU_GREY);
        EXPECT_EQ(state(menu::RAILWAY, 14), MENU_GREY);
        EXPECT_EQ(state(menu::MAP_COMMANDS, 15), MENU_GREY);
        EXPECT_EQ(state(menu::MAP_COMMANDS, 16), MENU_ENABLED);
        EXPECT_EQ(state(menu::MAP_COMMANDS, 17), MENU_GREY);
        EXPECT_EQ(state(menu::WINDOWS, menu::WHOLE_MENU), MENU_ENABLED);
        EXPECT_EQ(state(menu::BUTTON_ZOOM_IN, menu::WHOLE_MENU), MENU_GREY);
        EXPECT_EQ(state(menu::FILE, file_item::NEW_RAILWAY), MENU_ENABLED);
        EXPECT_TRUE(p.mouse.mouseToolBusy);
        // The picture's edges fall on the drawing area's.
        const MapPoint ne = geoToPixel(p.transform, (45 + 8 / 60.0) * TWO_PI_APPROX / 360,
                                       (8 + 9 / 60.0) * TWO_PI_APPROX / 360);
        // North 45:08 and east 8:09 are the line's own edges, so their corner lies at the right
        // border, x = 640, and at the top, y = 0, since pixels count downwards.
        EXPECT_NEAR(ne.x, 640, 0.01);
        EXPECT_NEAR(ne.y, 0, 0.01);
    });
    endWithRightClick();
    loadBackgroundBitmap(p);
    const std::vector<std::string>& calls = t.platform.recordingCanvas().calls();
    const auto shown = std::find(calls.begin(), calls.end(), "bitmap map.bmp 1 1");
    ASSERT_NE(shown, calls.end());
    // The ASSERT above must come first: stepping back from end() would compare some other call.
    EXPECT_EQ(*(shown - 1), "clear 0") << "the window is cleared before the picture";
    EXPECT_FALSE(t.platform.statusText(STATUS_SLOT_MOUSE).empty()) << "the move showed the pointer";
    EXPECT_EQ(t.platform.statusText(STATUS_SLOT_RUNNING), "L:   10");
    expectNormalMapBack(before);
}

TEST_F(BackgroundBitmapTest, ShiftLeftRemovesTheLastMarkerAndReloadsThePicture) {
    addLine(bitmapLine("map.bmp"));
    answerPicture({});
    click(KEY_STATE_LEFT);
    click(KEY_STATE_LEFT);
    click(KEY_STATE_SHIFT + KEY_STATE_LEFT);
    endWithRightClick();
    loadBackgroundBitmap(p);
    // Two left clicks add two markers; shift+left removes the second.
    EXPECT_EQ(markers(), 1);
    // The last line is a marker again, so the removed one has left the railway instead of staying
    // as an empty or changed line.
    EXPECT_TRUE(p.lines.line(p.lines.lineCount).startsWith(";Velto Marker "));
    EXPECT_EQ(shows(), 2) << "shown, then reloaded after the removal";
}

TEST_F(BackgroundBitmapTest, ControlLeftMovesTheLastPointMarkerOrTrigPoint) {
    for (bool trig : {false, true}) {
        p.lines.lineCount = 9;
        // With an altitude chosen, a left click writes a trig point instead of a marker. Both
        // kinds have their latitude in columns 15 to 29 and their longitude in 31 to 45, so the
        // checks below serve both.
        p.trigPoints.altitudeChosen = trig;
        const std::string kind = trig ? ";Velto TrigPt " : ";Velto Marker ";
        addLine(bitmapLine("map.bmp"));
        answerPicture({});
        click(KEY_STATE_LEFT, 100, 100);
        // The same y as the first click, so without the move both points would have the same
        // latitude. The comparison of columns 15 to 29 rests on this.
        click(KEY_STATE_LEFT, 200, 100);
        click(KEY_STATE_CONTROL + KEY_STATE_LEFT, 400, 300);
        endWithRightClick();
        forget();
        loadBackgroundBitmap(p);
        ASSERT_EQ(p.lines.lineCount, 12) << kind;
        EXPECT_TRUE(p.lines.line(11).startsWith(kind)) << kind;
        EXPECT_TRUE(p.lines.line(12).startsWith(kind)) << kind;
        // The second point (clicked beside the first) went down to where control + left was clicked.
        EXPECT_NE(p.lines.line(12).columns(Field{15, 29}), p.lines.line(11).columns(Field{15, 29})) << kind;
        EXPECT_NE(p.lines.line(12).columns(Field{31, 45}), p.lines.line(11).columns(Field{31, 45})) << kind;
        EXPECT_EQ(shows(), 2) << kind << ": shown, then reloaded after the move";
    }
}

// The right click counts as a pass too: 23 clicks and the right click make 24 passes and one
// showing, 24 clicks make 25 and the picture is drawn a second time.
TEST_F(BackgroundBitmapTest, ThePictureIsReloadedAtTheTwentyFifthPass) {
    for (int clicks : {23, 24}) {
        p.lines.lineCount = 9;
        addLine(bitmapLine("map.bmp"));
        answerPicture({});
        for (int k = 0; k < clicks; ++k) click(KEY_STATE_LEFT);
        endWithRightClick();
        forget();
        loadBackgroundBitmap(p);
        EXPECT_EQ(shows(), clicks == 24 ? 2 : 1) << clicks << " clicks";
    }
}

TEST_F(BackgroundBitmapTest, ANewRailwayDuringTheModeKeepsItsOwnLimits) {
    addLine(bitmapLine("map.bmp"));
    answerPicture({});
    const std::string newLimits = " 046:10:00 046:00:00 009:00:00 009:10:00";
    t.platform.queueDuringWait([&] {
        // What New Railway leaves: another railway with its own limits.
        p.limits.north.assign(" 046:10:00");
        p.limits.south.assign(" 046:00:00");
        p.limits.west.assign(" 009:00:00");
        p.limits.east.assign(" 009:10:00");
        // The changed generation tells the mode that the railway it began with is gone. It must
        // then leave the limits alone, as restoring the saved ones would overwrite those of the
        // new railway.
        ++p.railwayGeneration;
        showMenusOfOpenedRailway(p);
    });
    // Ends the wait so that the loop can notice the change. No right click is queued, so the mode
    // has to end by itself.
    t.platform.queueMouse({MAP_WINDOW, EVENT_MOVE, 0, 10, 10});
    loadBackgroundBitmap(p);
    EXPECT_EQ(limits(), newLimits);
    EXPECT_EQ(p.transform.zoom, 1.0);
    EXPECT_EQ(state(menu::DIALOGS, menu::WHOLE_MENU), MENU_ENABLED);
    EXPECT_EQ(state(menu::RAILWAY, 1), MENU_ENABLED);
    EXPECT_EQ(state(menu::FILE, file_item::NEW_RAILWAY), MENU_GREY);
    EXPECT_FALSE(p.mouse.mouseToolBusy);
}

TEST_F(BackgroundBitmapTest, AFullBufferWritesNothingAndTheModeGoesOn) {
    // Raises the count alone, which is enough to make the buffer count as full.
    p.lines.lineCount = MAX_LINES;
    t.platform.answer(130, {}, BUTTON_OK);   // Buffer full
    answerPicture({{1002, "map.bmp"}, {1017, "0"}, {1018, "0"}});
    endWithRightClick();
    loadBackgroundBitmap(p);
    EXPECT_EQ(p.lines.lineCount, MAX_LINES);
    EXPECT_EQ(shows(), 1);
    // The line that found no room must not take the place of the last one either.
    EXPECT_FALSE(p.lines.line(MAX_LINES).startsWith(";Velto Bitmap"));
}

}  // namespace
}  // namespace quenda
