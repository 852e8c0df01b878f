// Help that opens and leads somewhere: every object that the choosers and the Edit railway hub can
// place has a help page in both languages behind its property dialog's and its editor's help
// buttons, and the catalogue page and the start page lead to every family page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "catalogue_fixture.h"
#include "document/rail_line_buffer.h"
#include "help/help_pages.h"
#include "track/chooser_object_names.h"
#include "track/chooser_table.h"
#include "track/property_dialogs.h"
#include "track/rail_catalogue.h"

namespace quenda {
namespace {

using namespace catalogue_test;
namespace fs = std::filesystem;

const fs::path RESOURCES = fs::path(QUENDA_SOURCE_DIR) / "resources";
const char* const HELP_FOLDERS[] = {"Documentation", "Dokumentation"};

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The pages of a help folder by their names in small letters: the platform finds a page whose name
// differs only in case.
std::set<std::string> pagesIn(const char* folder) {
    std::set<std::string> pages;
    for (const auto& entry : fs::directory_iterator(RESOURCES / folder))
        pages.insert(lower(entry.path().filename().string()));
    return pages;
}

std::string page(const char* folder, const std::string& name) {
    std::ifstream in(RESOURCES / folder / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The object name in the path of a placed macro line ("Macro( ..\Moving\Switower.api" gives Switower).
std::string macroName(std::string_view path) {
    const std::size_t slash = path.rfind('\\');
    const std::size_t dot = path.find('.', slash);
    return std::string(path.substr(slash + 1, dot - slash - 1));
}

// The family pages: every page a chooser's help button opens, but the catalogue page itself.
std::set<std::string> familyPages() {
    std::set<std::string> pages;
    for (const ChooserDialog& d : chooserDialogs()) {
        for (const ChooserControl& c : d.controls)
            if (c.action == ChooserAction::Help) pages.insert(c.page);
        if (!d.page.empty()) pages.insert(d.page);
    }
    for (auto it = pages.begin(); it != pages.end();)
        it = lower(*it) == "00catalog.htm" ? pages.erase(it) : std::next(it);
    return pages;
}

using ObjectHelpPages = ShippedCatalogue;

TEST_F(ObjectHelpPages, EveryPlaceableObjectOpensAPageThatExistsInBothLanguages) {
    std::vector<std::string> names = chooserLookupNames();
    // The hub places a switch tower and a village, which have no catalogue record.
    names.push_back(macroName(switch_tower_line::PATH));
    names.push_back(macroName(village_line::PATH));
    for (const char* folder : HELP_FOLDERS) {
        const std::set<std::string> pages = pagesIn(folder);
        std::set<std::string> missing;
        for (const std::string& name : names) {
            // The editor and the property dialog both take the page of the record's kind, or the
            // object's name for an object without a record.
            const int record = findRailType(p, name);
            const int kind = record > 0 ? p.catalogue.record(record).kind : 0;
            const std::string shown = propertyHelpPage(kind, name);
            if (!pages.count(lower(shown))) missing.insert(shown + " (" + name + ")");
        }
        for (const std::string& other : {std::string(PAGE_TRAINS_DOCUMENTATION)})
            if (!pages.count(lower(other))) missing.insert(other);
        for (const std::string& family : familyPages())
            if (!pages.count(lower(family))) missing.insert(family);
        std::string list;
        for (const std::string& m : missing) list += " " + m;
        EXPECT_TRUE(missing.empty()) << folder << " lacks" << list;
    }
}

TEST(CataloguePages, TheCatalogueAndTheStartPageLeadToEveryFamilyPage) {
    for (const char* folder : HELP_FOLDERS) {
        for (const char* from : {"00catalog.htm", "Quenda.htm"}) {
            const std::string text = lower(page(folder, from));
            for (const std::string& family : familyPages())
                EXPECT_NE(text.find("href=\"" + lower(family) + "\""), std::string::npos)
                    << folder << "/" << from << " has no link to " << family;
        }
    }
}

TEST(CataloguePages, TheCatalogueNamesTheFamiliesAsTheirButtonsDo) {
    const ChooserDialog* main = findChooserDialog(DIALOG_OBJECT_TYPE);
    ASSERT_NE(main, nullptr);
    for (const ChooserControl& c : main->controls) {
        const bool family = c.action == ChooserAction::Open || c.action == ChooserAction::Curve;
        if (!family || c.kind != ChooserControlKind::Push) continue;
        EXPECT_NE(page("Documentation", "00catalog.htm").find(">" + c.text.english + "<"), std::string::npos)
            << c.text.english;
        EXPECT_NE(page("Dokumentation", "00catalog.htm").find(">" + c.text.german + "<"), std::string::npos)
            << c.text.german;
    }
}

// The pages opened by a fixed name (the Help menu, the start notice, the start times of a moving
// rail) are shipped in both languages, and every link of every shipped page leads to a page of its
// folder, spelt as the file is (a browser on a case-sensitive file system finds nothing else), and
// to an anchor that the page holds.
TEST(HelpPages, EveryFixedPageExistsAndEveryLinkOfAPageLeadsToAShippedPage) {
    const std::regex link("(?:href|src)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))", std::regex::icase);
    const std::regex external("^[a-zA-Z][a-zA-Z0-9+.-]*:");
    for (const char* folder : HELP_FOLDERS) {
        for (std::string_view fixed : {PAGE_DOCUMENTATION, PAGE_CATALOGUE, PAGE_RAILWAY_FILE, PAGE_MOVING_TRAINS})
            EXPECT_TRUE(fs::is_regular_file(RESOURCES / folder / fixed)) << folder << " lacks " << fixed;
        int links = 0;
        for (const auto& entry : fs::directory_iterator(RESOURCES / folder)) {
            const std::string from = entry.path().filename().string();
            const std::string text = page(folder, from);
            for (auto m = std::sregex_iterator(text.begin(), text.end(), link); m != std::sregex_iterator(); ++m) {
                const std::string target = (*m)[1].matched ? (*m)[1].str() : (*m)[2].matched ? (*m)[2].str() : (*m)[3].str();
                ++links;
                if (std::regex_search(target, external)) continue;
                const std::size_t hash = target.find('#');
                const std::string file = target.substr(0, hash);
                const std::string to = file.empty() ? from : file;
                const bool shipped = fs::is_regular_file(RESOURCES / folder / to) &&
                                     fs::path(to).filename().string() ==
                                         fs::canonical(RESOURCES / folder / to).filename().string();
                EXPECT_TRUE(shipped) << folder << "/" << from << " links to " << target << ", which is not shipped";
                if (!shipped || hash == std::string::npos) continue;
                const std::string anchor = target.substr(hash + 1);
                const std::string targetText = page(folder, to);
                const bool held = targetText.find("id=\"" + anchor + "\"") != std::string::npos ||
                                  targetText.find("name=\"" + anchor + "\"") != std::string::npos;
                EXPECT_TRUE(held) << folder << "/" << from << " links to " << target << ", an anchor " << to
                                  << " does not hold";
            }
        }
        EXPECT_GT(links, 0) << folder;
    }
}

}  // namespace
}  // namespace quenda
