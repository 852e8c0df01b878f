// Every dialog the code loads has a resource in both languages, and every resource file is sound.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "platform/dialog.h"

namespace quenda {
namespace {

namespace fs = std::filesystem;

const fs::path SOURCE_DIR = QUENDA_SOURCE_DIR;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<fs::path> dialogFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(SOURCE_DIR / "resources/dialogs")) {
        if (entry.path().extension() == ".dlg") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Dialog ids named in the program's sources, with the first file naming each.
std::map<int, std::string> dialogIdsInSources() {
    const std::regex loadCall(R"(loadDialog\s*\(\s*(\d+)\s*\))");
    const std::regex constant(R"(\bDIALOG_[A-Z0-9_]+\s*=\s*(\d+)\b)");
    std::map<int, std::string> ids;
    for (const auto& entry : fs::recursive_directory_iterator(SOURCE_DIR / "src")) {
        std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::string text = readAll(entry.path());
        for (const std::regex* pattern : {&loadCall, &constant}) {
            for (std::sregex_iterator it(text.begin(), text.end(), *pattern), end; it != end; ++it) {
                ids.emplace(std::stoi((*it)[1]), fs::relative(entry.path(), SOURCE_DIR).string());
            }
        }
    }
    return ids;
}

TEST(DialogResourceFiles, EachParsesAndHoldsTheDialogItIsNamedAfter) {
    std::vector<fs::path> files = dialogFiles();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        std::string error;
        auto parsed = parseDialogResources(readAll(file), &error);
        ASSERT_TRUE(parsed.has_value()) << file.filename() << ": " << error;
        ASSERT_EQ(parsed->size(), 1u) << file.filename() << " must hold exactly one dialog";
        int id = parsed->begin()->first;
        EXPECT_EQ(file.stem().string(), std::to_string(id)) << file.filename();
        // The resources compiled into the program are the same.
        const DialogResource* compiled = findDialogResource(id);
        ASSERT_NE(compiled, nullptr) << file.filename() << " is not compiled in";
        EXPECT_EQ(compiled->controls.size(), parsed->begin()->second.controls.size());
    }
}

TEST(DialogResourceFiles, BothLanguagesAndDistinctButtons) {
    for (const auto& [id, dialog] : dialogResources()) {
        SCOPED_TRACE("dialog " + std::to_string(id));
        // A caption may be left empty in English on purpose (a bare editor window), but every
        // English caption has its German one and no dialog is without both.
        EXPECT_TRUE(dialog.caption[0].empty() || !dialog.caption[1].empty());
        EXPECT_FALSE(dialog.caption[0].empty() && dialog.caption[1].empty());
        std::set<int> buttons;
        for (const ControlResource& c : dialog.controls) {
            SCOPED_TRACE("control " + std::to_string(c.id));
            // An edit or list may start empty, in both languages alike; a push button may belong
            // to one language's dialog only.
            const bool oneLanguageButton = c.kind == ControlKind::Push && c.text[0].empty() != c.text[1].empty();
            if (!oneLanguageButton) {
                EXPECT_EQ(c.text[0].empty(), c.text[1].empty());
            }
            bool labelled = c.kind == ControlKind::Push || c.kind == ControlKind::Check ||
                            c.kind == ControlKind::Radio;
            EXPECT_TRUE(!labelled || !c.text[0].empty() || !c.text[1].empty()) << "a button or box needs its label";
            for (const auto& [english, german] : c.items) EXPECT_EQ(english.empty(), german.empty());
            if (c.kind == ControlKind::Push) {
                EXPECT_GT(c.id, 0);
                EXPECT_TRUE(buttons.insert(c.id).second) << "push button id used twice";
            }
        }
        EXPECT_FALSE(buttons.empty()) << "a dialog needs a push button to close it";
    }
}

TEST(DialogResourceFiles, EveryDialogTheCodeNamesHasOne) {
    std::map<int, std::string> ids = dialogIdsInSources();
    EXPECT_TRUE(ids.count(326) && ids.count(328)) << "the scan finds the start-up dialogs";
    for (const auto& [id, file] : ids) {
        EXPECT_NE(findDialogResource(id), nullptr)
            << file << " names dialog " << id << ": resources/dialogs/" << id << ".dlg is missing";
    }
}

}  // namespace
}  // namespace quenda
