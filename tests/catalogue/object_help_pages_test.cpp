// Help that opens and leads somewhere: every object that the choosers and the Edit railway hub can
// place has a help page in both languages behind its property dialog's and its editor's help
// buttons, and the catalogue page and the start page lead to every family page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "catalogue_fixture.h"
#include "document/rail_line_buffer.h"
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

}  // namespace
}  // namespace quenda
