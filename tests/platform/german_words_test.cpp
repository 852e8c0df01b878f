// The German texts say one thing one way: every dialog and every German help page uses the same word
// for the same thing, and no English is left in them. Texts that the menus give in German are shown
// as they stand, so a help page that names a menu item may quote them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <cstring>
#include <regex>
#include <sstream>

#include "platform/dialog.h"

namespace quenda {
namespace {

namespace fs = std::filesystem;

struct GermanText {
    std::string where;
    std::string text;   // UTF-8
};

std::vector<GermanText> germanTexts() {
    std::vector<GermanText> texts;
    for (const auto& [id, d] : dialogResources()) {
        const std::string where = "dialog " + std::to_string(id);
        texts.push_back({where + " caption", latin1ToUtf8(d.caption[1])});
        for (const ControlResource& c : d.controls) {
            texts.push_back({where + " control " + std::to_string(c.id), latin1ToUtf8(c.text[1])});
            for (const auto& item : c.items) texts.push_back({where + " item", latin1ToUtf8(item.second)});
        }
    }
    for (const auto& entry : fs::directory_iterator(fs::path(QUENDA_SOURCE_DIR) / "resources/Dokumentation")) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        texts.push_back({entry.path().filename().string(), content.str()});
    }
    return texts;
}

// The German menu items that a help page may name as the menus show them.
const char* const MENU_TEXTS[] = {"Speichern und compilieren", "Erzeuge flatten area", "Elevation area"};

TEST(GermanTexts, SayOneThingOneWay) {
    struct Rule {
        const char* pattern;
        const char* say;
    } rules[] = {
        {"[Ss]chiene", "Gleis (a Schiene is one steel rail)"},
        {"[Cc]ompilier", "kompilieren"},
        {"Bahnanlage", "Bahn, as the menus say"},
        {"Gleiskatalog|Schienenkatalog|Gleisdatenbank|Schienendatenbank|Datenbasis|Katalog-Editor|des Katalogs",
         "Geometriedatenbank"},
        {"Sichtbarkeit", "Sichtweite"},
        {"Entfernung", "Abstand"},
        {"Primär|Sekundär|Hauptzug|Nebenzug", "erster Zug, zweiter Zug"},
        {"3-D|3 D\\b|3d\\b", "3D"},
        {"[^ (]\\(%", "a blank before the parameter: \"Höhe (%3)\""},
        {"Ende[0-9]", "\"Ende 4\""},
        {" [?!]|\\( | \\)", "no blank before \"?\" and \"!\" nor inside parentheses"},
        {"Flatten|flatten area|flatten-|Elevation|Extense|Switch", "German words: Einebnungsfläche, Höhenfläche"},
    };
    std::vector<GermanText> texts = germanTexts();
    for (GermanText& t : texts) {
        // Line breaks count as blanks; the names of linked pages are file names, and code is the
        // railway file's own text, not words.
        t.text = std::regex_replace(std::regex_replace(t.text, std::regex("\\s+"), " "),
                                    std::regex("href=\"[^\"]*\"|<code>[^<]*</code>"), "code");
        for (const char* menu : MENU_TEXTS)
            for (std::size_t at; (at = t.text.find(menu)) != std::string::npos;) t.text.erase(at, std::strlen(menu));
    }
    for (const Rule& rule : rules) {
        const std::regex pattern(rule.pattern);
        for (const GermanText& t : texts) {
            std::smatch found;
            if (std::regex_search(t.text, found, pattern)) {
                const std::size_t from = found.position(0) < 30 ? 0 : found.position(0) - 30;
                ADD_FAILURE() << t.where << ": \"..." << t.text.substr(from, 70) << "...\" should say " << rule.say;
            }
        }
    }
}

// Within one dialog a German label names one thing: "Breite" for the latitude and "Breite" for a
// width beside it would leave the user guessing which field is which.
TEST(GermanTexts, OneLabelOfADialogNamesOneThing) {
    auto label = [](std::string text) {
        while (!text.empty() && (text.back() == ' ' || text.back() == ':' || text.back() == '.')) text.pop_back();
        const std::size_t first = text.find_first_not_of(' ');
        text = first == std::string::npos ? std::string() : text.substr(first);
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    for (const auto& [id, d] : dialogResources()) {
        std::map<std::string, std::string> englishOf;
        for (const ControlResource& c : d.controls) {
            if (c.kind != ControlKind::Text) continue;
            const std::string german = label(latin1ToUtf8(c.text[1]));
            const std::string english = label(c.text[0]);
            if (german.empty()) continue;
            const auto [at, isNew] = englishOf.emplace(german, english);
            EXPECT_TRUE(isNew || at->second == english)
                << "dialog " << id << ": \"" << german << "\" stands for \"" << at->second << "\" and \"" << english
                << "\"";
        }
    }
}

}  // namespace
}  // namespace quenda
