// Writes the dialog resources of the object choosers and the help pages of their families from
// the choosers' table (src/track/chooser_table.h): one resources/dialogs/NNN.dlg per dialog, and
// one page per family in resources/Documentation and resources/Dokumentation listing the family's
// objects with their ends as the shipped "Rail.geo" gives them.
//
//   make_chooser_dialogs SOURCE_DIR           writes the files into the source tree
//   make_chooser_dialogs --check SOURCE_DIR   fails when a file differs from what it makes

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/fixed_field.h"
#include "track/chooser_object_names.h"
#include "track/chooser_table.h"
#include "track/rail_catalogue.h"

namespace quenda {
namespace {

using Lines = std::vector<std::string>;

std::string quoted(const std::string& text) {
    std::string q = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') q += '\\';
        if (c == '\n') {
            q += "\\n";
            continue;
        }
        q += c;
    }
    return q + "\"";
}

const char* kindWord(ChooserControlKind kind) {
    switch (kind) {
        case ChooserControlKind::Push: return "push";
        case ChooserControlKind::Text: return "text";
        case ChooserControlKind::Radio: return "radio";
        case ChooserControlKind::Check: return "check";
        case ChooserControlKind::Edit: return "edit";
        case ChooserControlKind::List: return "list";
        case ChooserControlKind::Picture: return "picture";
    }
    return "text";
}

Lines dialogResource(const ChooserDialog& d) {
    Lines lines{"# " + d.purpose.english + " Written by make_chooser_dialogs from the choosers' table.",
                "dialog " + std::to_string(d.id) + " " + quoted(d.caption.english) + " " + quoted(d.caption.german)};
    for (const ChooserControl& c : d.controls) {
        std::string line = std::string(kindWord(c.kind)) + " " + std::to_string(c.id) + " row=" +
                           std::to_string(c.row) + " col=" + std::to_string(c.column);
        if (c.span > 1) line += " span=" + std::to_string(c.span);
        if (c.width > 0) line += " width=" + std::to_string(c.width);
        if (c.lines > 1) line += " lines=" + std::to_string(c.lines);
        if (c.checked) line += " checked";
        if (c.newGroup) line += " group";
        lines.push_back(line + " " + quoted(c.text.english) + " " + quoted(c.text.german));
        for (const std::string& item : c.items) lines.push_back("item " + quoted(item) + " " + quoted(item));
    }
    return lines;
}

// ---- help pages ----

struct Words {
    const char* lang;
    const char* folder;
    const char* back;
    const char* placing;
    const char* object;
    const char* kind;
    const char* group;
    const char* ends;
    const char* variants;
    const char* endNote;
    const char* climbing;
    const char* descending;
    const char* version3d;
    const char* angles;
    const char* none;
    const char* kinds[21];
};

const Words ENGLISH{"en", "Documentation", "Back to <a href=\"00catalog.htm\">the rail catalogue</a>.",
                    "How the objects are laid down and attached, and the fields of their property dialog: "
                    "<a href=\"Properties.htm\">Laying down and attaching objects</a>.",
                    "Object",
                    "Kind", "Group", "Rails at the ends", "Variants",
                    "The ends are listed in their order; a negative number is a road or highway end.",
                    "climbing", "descending", "3-D version", "crossing angles 30 to 150 degrees",
                    "a button without an object: it chooses nothing",
                    {"", "straight", "curve", "switch", "crossing", "station", "bridge", "barrier", "other", "detail",
                     "", "moving straight", "moving curve", "moving switch", "moving crossing", "moving station",
                     "moving bridge", "moving barrier", "moving other", "moving detail", "highway"}};
const Words GERMAN{"de", "Dokumentation", "Zurück zum <a href=\"00catalog.htm\">Gleiskatalog</a>.",
                   "Wie die Objekte gelegt und angefügt werden und die Felder ihres Eigenschaftendialogs: "
                   "<a href=\"Properties.htm\">Objekte legen und anfügen</a>.",
                   "Objekt", "Art",
                   "Gruppe", "Gleise an den Enden", "Varianten",
                   "Die Enden stehen in ihrer Reihenfolge; eine negative Zahl ist ein Straßen- oder Autobahnende.",
                   "steigend", "fallend", "3D-Version", "Kreuzungswinkel 30 bis 150 Grad",
                   "ein Knopf ohne Objekt: er wählt nichts",
                   {"", "gerade", "Kurve", "Weiche", "Kreuzung", "Bahnhof", "Brücke", "Schranke", "andere", "Detail",
                    "", "gerade, bewegt", "Kurve, bewegt", "Weiche, bewegt", "Kreuzung, bewegt", "Bahnhof, bewegt",
                    "Brücke, bewegt", "Schranke, bewegt", "andere, bewegt", "Detail, bewegt", "Autobahn"}};

const std::string& in(const ChooserText& t, const Words& w) { return w.lang == ENGLISH.lang ? t.english : t.german; }

std::string escaped(const std::string& text) {
    std::string e;
    for (char c : text) {
        if (c == '<') e += "&lt;";
        else if (c == '>') e += "&gt;";
        else if (c == '&') e += "&amp;";
        else e += c;
    }
    return e;
}

std::string variants(const ChooserControl& c, const Words& w) {
    std::vector<std::string> parts;
    if (c.slopeColumn > 0) {
        parts.push_back(std::string(w.climbing) + " <code>" + withSlopeLetter(c.name, c.slopeColumn, 'c') + "</code>");
        parts.push_back(std::string(w.descending) + " <code>" + withSlopeLetter(c.name, c.slopeColumn, 'd') +
                        "</code>");
    }
    if (!c.name3d.empty()) parts.push_back(std::string(w.version3d) + " <code>" + c.name3d + "</code>");
    if (c.asksAngle) {
        std::string first = c.name, last = c.name;
        first[ANGLE_CHARACTER - 1] = BRIDGE_ANGLE_LETTERS.front();
        last[ANGLE_CHARACTER - 1] = BRIDGE_ANGLE_LETTERS.back();
        parts.push_back(std::string(w.angles) + " <code>" + first + "</code> ... <code>" + last + "</code>");
    }
    std::string text;
    for (const std::string& p : parts) text += (text.empty() ? "" : ", ") + p;
    return text;
}

// The group of an object button as its dialog shows it: the label at the head of its row (the speed
// of a moving rail, the length of a straight one), else the heading above it: a section's text, or
// the check box framing the bridges whose 3-D version it chooses.
std::string groupOf(const ChooserDialog& d, const ChooserControl& button, const Words& w) {
    const ChooserControl* heading = nullptr;
    for (const ChooserControl& c : d.controls) {
        if (&c == &button) break;
        if (c.kind == ChooserControlKind::Text && c.column == 0 && c.row == button.row && button.column > 0)
            return in(c.text, w);
        const bool titled = c.kind == ChooserControlKind::Text || c.kind == ChooserControlKind::Check;
        if (titled && c.span > 1 && c.row < button.row) heading = &c;
    }
    return heading ? in(heading->text, w) : "";
}

Lines objectTable(const ChooserDialog& d, const RailCatalogue& catalogue, const Words& w) {
    Lines lines{"<table border=\"1\" cellpadding=\"3\">",
                std::string("<tr><th>") + w.object + "</th><th>" + w.kind + "</th><th>" + w.group + "</th><th>" +
                    w.ends + "</th><th>" + w.variants + "</th></tr>"};
    for (const ChooserControl& c : d.controls) {
        if (c.action != ChooserAction::Object) continue;
        const std::string shown = in(c.text, w);
        if (shown.empty()) continue;   // a button of the other language
        if (c.name.empty()) {
            lines.push_back("<tr><td><code>" + shown + "</code></td><td colspan=\"4\">" + w.none + "</td></tr>");
            continue;
        }
        std::string kind, ends;
        const int n = catalogue.find(RailName(c.name));
        if (n > 0) {
            const RailType& r = catalogue.record(n);
            if (r.kind >= 0 && r.kind <= LAST_RAIL_KIND) kind = w.kinds[r.kind];
            for (int e = 0; e < r.endCount; ++e)
                ends += (e ? ", " : "") + std::to_string(r.endRails[static_cast<std::size_t>(e)]);
        }
        lines.push_back("<tr><td><code>" + c.name + "</code></td><td>" + kind + "</td><td>" + escaped(groupOf(d, c, w)) +
                        "</td><td>" + ends + "</td><td>" + variants(c, w) + "</td></tr>");
    }
    lines.push_back("</table>");
    return lines;
}

// The curves are named from their parts rather than listed.
Lines curveRule(const Words& w) {
    std::string curvatures, radii;
    for (const std::string& c : curveCurvatures()) curvatures += (curvatures.empty() ? "" : ", ") + c;
    for (const std::string& r : curveRadii()) radii += (radii.empty() ? "" : ", ") + r;
    if (w.lang == ENGLISH.lang)
        return {"<p>A curve name has four parts: <code>MC</code> for a curve with moving trains or <code>Cu</code> for a "
                "static curve; the number of rails 1 to 4; the curvature in degrees (" + curvatures +
                    "), or <code>Br</code> for a curved bridge and <code>Tr</code> for a curved trestle or viaduct, "
                    "which always bend by 15 degrees; <code>R</code> and the first two digits of the radius (" + radii +
                    " m).</p>",
                "<p>Examples: <code>Cu230R05</code> is a static dual curve of 30 degrees with a radius of 500 m, "
                "<code>MC1BrR12</code> a moving single curved bridge with a radius of 1250 m. Attached at an end, the "
                "width of the end is preset.</p>"};
    return {"<p>Ein Kurvenname hat vier Teile: <code>MC</code> für eine Kurve mit bewegten Zügen oder <code>Cu</code> "
            "für eine statische Kurve; die Anzahl der Gleise 1 bis 4; die Krümmung in Grad (" + curvatures +
                ") oder <code>Br</code> für eine gebogene Brücke und <code>Tr</code> für eine gebogene Gerüstbrücke "
                "oder ein gebogenes Viadukt, die immer um 15 Grad biegen; <code>R</code> und die ersten zwei Ziffern des Radius (" + radii +
                " m).</p>",
            "<p>Beispiele: <code>Cu230R05</code> ist eine statische doppelte Kurve von 30 Grad mit 500 m Radius, "
            "<code>MC1BrR12</code> eine gebogene Brücke für einfache Gleise mit bewegten Zügen und 1250 m Radius. An "
            "einem Ende angesetzt ist die Breite des Endes vorgegeben.</p>"};
}

Lines helpPage(const std::vector<const ChooserDialog*>& dialogs,
               const RailCatalogue& catalogue, const Words& w) {
    const std::string title = escaped(in(dialogs.front()->caption, w));
    Lines lines{"<!DOCTYPE html>",
                std::string("<html lang=\"") + w.lang + "\">",
                "<head>",
                "<meta charset=\"utf-8\">",
                "<title>Quenda – " + title + "</title>",
                "</head>",
                "<body>",
                "<h1>" + title + "</h1>",
                "<p>" + escaped(in(dialogs.front()->purpose, w)) + " " + w.back + "</p>",
                std::string("<p>") + w.placing + "</p>",
                std::string("<p>") + w.endNote + "</p>"};
    for (const ChooserDialog* d : dialogs) {
        bool objects = false, texts = false;
        for (const ChooserControl& c : d->controls) {
            objects = objects || c.action == ChooserAction::Object;
            texts = texts || c.kind == ChooserControlKind::Text;
        }
        if (!objects && !texts && d->id != DIALOG_CURVES) continue;   // a dialog of buttons only
        lines.push_back("<h2>" + escaped(in(d->caption, w)) + "</h2>");
        if (d->id == DIALOG_CURVES) {
            for (const std::string& l : curveRule(w)) lines.push_back(l);
            continue;
        }
        if (objects) {
            for (const std::string& l : objectTable(*d, catalogue, w)) lines.push_back(l);
        } else {
            for (const ChooserControl& c : d->controls)
                if (c.kind == ChooserControlKind::Text) lines.push_back("<p>" + escaped(in(c.text, w)) + "</p>");
        }
    }
    lines.push_back("</body>");
    lines.push_back("</html>");
    return lines;
}

// Each page with the dialogs whose buttons open it; the catalogue page of the main dialog is the
// catalogue's own.
std::map<std::string, std::vector<const ChooserDialog*>> familyPages() {
    std::map<std::string, std::vector<const ChooserDialog*>> pages;
    auto add = [&](const std::string& page, const ChooserDialog* d) {
        std::vector<const ChooserDialog*>& list = pages[page];
        if (list.empty() || list.back() != d) list.push_back(d);
    };
    for (const ChooserDialog& d : chooserDialogs()) {
        if (d.id == DIALOG_OBJECT_TYPE) continue;
        for (const ChooserControl& c : d.controls) {
            if (c.action == ChooserAction::Help) add(c.page, &d);
            // The rail dialogs' pages also tell their 3-D ramps.
            if (c.action == ChooserAction::Open && c.kind == ChooserControlKind::Push && !d.page.empty()) {
                const ChooserDialog* target = findChooserDialog(c.target);
                if (target && target->page.empty() && target->id != DIALOG_OBJECT_TYPE &&
                    target->id != DIALOG_ROADS)
                    add(d.page, target);
            }
        }
        if (d.id == DIALOG_CURVES) add(d.page, &d);
    }
    return pages;
}

int run(bool check, const std::string& source) {
    auto shipped = std::make_unique<RailCatalogue>();
    RailCatalogue& catalogue = *shipped;
    std::optional<std::vector<std::string>> records = readTextRecords(source + "/resources/Program/Rail.geo");
    if (!records) {
        std::fprintf(stderr, "cannot read the shipped Rail.geo\n");
        return 1;
    }
    int number = 0;
    for (const std::string& line : *records) {
        ++number;
        if (std::optional<RailCatalogueRecord> r = parseRailCatalogueRecord(line)) catalogue.editRecord(number) = r->type;
    }
    catalogue.rebuildIndex();

    std::vector<std::pair<std::string, Lines>> files;
    for (const ChooserDialog& d : chooserDialogs())
        files.emplace_back(source + "/resources/dialogs/" + std::to_string(d.id) + ".dlg", dialogResource(d));
    for (const auto& [page, dialogs] : familyPages())
        for (const Words* w : {&ENGLISH, &GERMAN})
            files.emplace_back(source + "/resources/" + w->folder + "/" + page, helpPage(dialogs, catalogue, *w));

    int faults = 0;
    for (const auto& [path, lines] : files) {
        if (check) {
            std::string expected;
            for (const std::string& l : lines) expected += l + "\n";
            if (readBinaryFile(path) != expected) {
                std::fprintf(stderr, "%s is not what the choosers' table makes; run make_chooser_dialogs\n",
                             path.c_str());
                ++faults;
            }
        } else if (!writeTextRecords(path, lines, LineEnd::Lf)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++faults;
        }
    }
    return faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace quenda

int main(int argc, char** argv) {
    bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: make_chooser_dialogs [--check] SOURCE_DIR\n");
        return 2;
    }
    return quenda::run(check, argv[argc - 1]);
}
