// Help pages and the introduction.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "help/help_pages.h"
#include "platform/files.h"
#include "answers.h"
#include "support/test_program.h"

namespace quenda {
namespace {

namespace fs = std::filesystem;

// The separator follows the style of the current folder: a path with backslashes gives
// backslashes, one with slashes gives slashes. A root has no folder above it, so "C:\" and "/"
// stand for themselves and must not gain a second separator. The page name carries two trailing
// blanks, which may not reach the path.
TEST(HelpPagePath, TheFolderAboveTheCurrentOneHoldsTheHelpFolders) {
    struct Case {
        const char* current;
        bool german;
        const char* path;
    } cases[] = {
        {"C:\\Q\\Program", false, "C:\\Q\\Documentation\\Quenda.htm"},
        {"C:\\Q\\Program", true, "C:\\Q\\Dokumentation\\Quenda.htm"},
        {"C:\\", false, "C:\\Documentation\\Quenda.htm"},
        {"/home/anna/Quenda/Program", false, "/home/anna/Quenda/Documentation/Quenda.htm"},
        {"/", true, "/Dokumentation/Quenda.htm"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(helpPagePath(c.current, c.german, "Quenda.htm  "), c.path) << c.current;
    }
}

TEST(OpenHelpPage, AMissingPageShowsItsPathAndStartsNothing) {
    WorkingFolder folder;
    TestProgram t;
    std::string expected = (folder.root().string() + "/Documentation/00catalog.htm");
    // The path is compared inside the callback because the text belongs to the dialog while it is
    // shown. No page was written to the folder, so the expected path is the one that was tried.
    t.platform.answer(208, inspected([&](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1002), expected);
    }));
    openCatalogue(t.p());
    EXPECT_TRUE(t.platform.pagesOpened().empty());
    EXPECT_TRUE(t.platform.commandsRun().empty());
}

// Both pages exist from the start, so only the language can decide between them. It changes
// between two requests of the same program, which fails if the language is kept from the first
// request.
TEST(OpenHelpPage, OpensThePageOfTheSystemLanguage) {
    WorkingFolder folder;
    folder.write("../Documentation/Quenda.htm", "<html></html>");
    folder.write("../Dokumentation/Quenda.htm", "<html></html>");
    TestProgram t;
    openDocumentation(t.p());
    t.platform.setLanguage(LANGUAGE_ID_GERMAN);
    openDocumentation(t.p());
    ASSERT_EQ(t.platform.pagesOpened().size(), 2u);
    EXPECT_EQ(fs::path(t.platform.pagesOpened()[0]),
              fs::canonical(folder.path("../Documentation/Quenda.htm")));
    EXPECT_EQ(fs::path(t.platform.pagesOpened()[1]),
              fs::canonical(folder.path("../Dokumentation/Quenda.htm")));
}

TEST(OpenHelpPage, AFolderNameWithBlanksAndAmpersandOpensWithoutAShell) {
    WorkingFolder folder;
    fs::path program = folder.root() / "Rail & Co Scenery" / "Program";
    fs::path page = folder.root() / "Rail & Co Scenery" / "Documentation" / "Velto.htm";
    fs::create_directories(program);
    fs::create_directories(page.parent_path());
    std::ofstream(page) << "<html></html>";
    // The help folder is found from the current folder, so the program's folder must be the
    // current one when the page is requested.
    fs::current_path(program);
    TestProgram t;
    openHelpPage(t.p(), "Velto.htm");
    // The current folder belongs to the whole process and a failing ASSERT leaves the test at
    // once, so the way back comes before the first check.
    fs::current_path(folder.programFolder());
    ASSERT_EQ(t.platform.pagesOpened().size(), 1u);
    EXPECT_EQ(fs::path(t.platform.pagesOpened()[0]), fs::canonical(page));
    EXPECT_TRUE(t.platform.commandsRun().empty());
}

TEST(OpenHelpPage, WithoutABrowserTheWarningComesOncePerRun) {
    WorkingFolder folder;
    folder.write("../Documentation/Quenda.htm", "<html></html>");
    folder.write("../Documentation/00catalog.htm", "<html></html>");
    TestProgram t;
    t.platform.setBrowserAvailable(false);
    t.platform.answer(207, {}, BUTTON_OK);
    openDocumentation(t.p());
    openCatalogue(t.p());
    openDocumentation(t.p());
    EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>({207}));
    int tries = 0;
    // rfind with position 0 matches only at the start of the call, and each match adds 1.
    for (const std::string& c : t.platform.calls()) tries += c.rfind("browser ", 0) == 0;
    EXPECT_EQ(tries, 3);   // every request still hands its page to the desktop
}

TEST(Introduction, MoreOnFilesExplainsThemAndTheOtherButtonOpensTheFilePage) {
    WorkingFolder folder;
    folder.write("../Documentation/Velto.htm", "<html></html>");
    TestProgram t;
    t.platform.answer(184, {}, 1003);
    t.platform.answer(187, {}, BUTTON_OK);
    showIntroduction(t.p());
    EXPECT_TRUE(t.platform.pagesOpened().empty());

    t.platform.answer(184, {}, 1004);
    showIntroduction(t.p());
    ASSERT_EQ(t.platform.pagesOpened().size(), 1u);
    EXPECT_EQ(fs::path(t.platform.pagesOpened()[0]).filename(), "Velto.htm");
    // The list runs over both introductions: 184 and 187 from the first, then 184 alone, since the
    // second button opens a page without a further dialog.
    EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>({184, 187, 184}));
}

}  // namespace
}  // namespace quenda
