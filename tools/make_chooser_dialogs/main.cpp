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

#include "help/help_pages.h"
#include "platform/files.h"
#include "platform/fixed_field.h"
#include "track/chooser_object_names.h"
#include "track/chooser_table.h"
#include "track/rail_catalogue.h"

namespace quenda {
namespace {

using Lines = std::vector<std::string>;

// Returns the text in double quotes on a single line: a quote or a backslash gets a backslash in
// front, and a line feed becomes a backslash followed by the letter n. So the five characters
// a"b\c come out as "a\"b\\c". An empty text gives just the two quotes, so a field without text
// still takes its place in the line.
std::string quoted(const std::string& text) {
    std::string q = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') q += '\\';
        // The line feed is written out by hand because the general path below would copy it raw
        // and split one control over two lines of the resource.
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
    // Reached only by a value outside the enumerators listed above. A new kind of control needs
    // its own case, or it is written as a plain text.
    return "text";
}

// Builds one .dlg file as lines: a remark, the dialog line, then one line per control followed by
// its list items. The English text comes before the German one throughout. The purpose in the
// remark is not escaped as the quoted texts are, so it has to stay on one line.
Lines dialogResource(const ChooserDialog& d) {
    Lines lines{"# " + d.purpose.english + " Written by make_chooser_dialogs from the choosers' table.",
                "dialog " + std::to_string(d.id) + " " + quoted(d.caption.english) + " " + quoted(d.caption.german)};
    for (const ChooserControl& c : d.controls) {
        std::string line = std::string(kindWord(c.kind)) + " " + std::to_string(c.id) + " row=" +
                           std::to_string(c.row) + " col=" + std::to_string(c.column);
        // Attributes are written only where they differ from the plain case, which is a span of 1,
        // no width, one line, not checked and no new group. A push button 5 in row 2, column 0
        // with span 3 begins "push 5 row=2 col=0 span=3".
        if (c.span > 1) line += " span=" + std::to_string(c.span);
        if (c.width > 0) line += " width=" + std::to_string(c.width);
        if (c.lines > 1) line += " lines=" + std::to_string(c.lines);
        if (c.checked) line += " checked";
        if (c.newGroup) line += " group";
        lines.push_back(line + " " + quoted(c.text.english) + " " + quoted(c.text.german));
        // A list item has one text for both languages, so it is written twice to keep the pair of
        // English and German that the other lines have.
        for (const std::string& item : c.items) lines.push_back("item " + quoted(item) + " " + quoted(item));
    }
    return lines;
}

// ---- help pages ----

struct Words {
    // Besides filling the lang attribute of the pages, this pointer tells the two languages apart:
    // in() and curveRule() compare it with ENGLISH.lang by address, not by its letters.
    const char* lang;
    const char* folder;
    // This and most of the longer texts below hold finished HTML and go into the page as they
    // stand. They must not pass through escaped(), which would show their tags as text, and a
    // literal ampersand or angle bracket in them has to be written as an entity.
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
    // Indexed by the kind number of a catalogue record, 0 to 20. Places 0 and 10 are empty, and a
    // moving kind stands ten places after its static one: 2 is a curve, 12 a moving curve.
    // objectTable() checks the number against LAST_RAIL_KIND first, so that constant must not
    // exceed 20.
    const char* kinds[21];
    const char* curveEnds;       // the ends of a curve, below the rule of its name
    const char* userName[2];     // what the user needs at the typed object name
    const char* crossingBridges; // a bridge over another rail, and its angle
    // Begins inside the head element that cataloguePage() has opened: it brings the title, closes
    // the head and opens the body. Its line feeds are the line ends of the written page.
    const char* catalogue;       // the catalogue page: its head and text above the family table
    const char* familyHead[3];   // family, what it holds, its pages
    const char* catalogueEnd;    // the catalogue page below the family table
};

// The values are matched to the members of Words by position alone. A member added or moved there
// needs the same change here and in GERMAN; two neighbours of the same type swapped by mistake
// would still compile and show up only in the pages.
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
                     "moving bridge", "moving barrier", "moving other", "moving detail", "highway"},
                    "<p>A curve has two ends with as many rails as its width. Coming in at end 1 the track bends to "
                    "the right by the curvature; end 2 heads out along the arc. For a curve to the left, attach it "
                    "with end 2.</p>",
                    {"<p>Here you type the name of an object that no family button offers: one of your own objects, "
                     "entered in the catalogue as records 3,001 to 4,000 (Dialogs, <b>Modify rail parameters</b>, "
                     "<b>User Range</b>), or a shipped object by its name. Its macro must stand in the object folder "
                     "of its kind (Rails, Stations, Bridges, Details, Movrail, Movstat, Moving or Movroad).</p>",
                     "<p>For a name that the catalogue does not hold the program asks whether you enter it now: "
                     "the record editor then takes its kind and its ends. A name with other characters is refused "
                     "and asked again. <code>&lt;&lt;</code> goes back to the families, an empty field chooses "
                     "nothing.</p>"},
                    "<p>A bridge over another rail carries its upper rail (ends 1 and 2) across a lower rail (ends 3 "
                    "and 4); the two digits of its name are the rails above and below. Before it is placed, a dialog "
                    "asks the angle between the two rails, 30 to 150 degrees in steps of 15; its letter, "
                    "<code>a</code> to <code>i</code> (<code>e</code> is 90 degrees), becomes the sixth character of "
                    "the name.</p>",
                    "<title>Quenda – the rail catalogue</title>\n</head>\n<body>\n<h1>The rail catalogue</h1>\n\n"
                    "<p>Every object you lay down or attach is an object of the macro library, named by 8 characters\n"
                    "(for example <code>Rail2100</code>, <code>Stat2200</code>, <code>Bridge22</code>; case counts). "
                    "The rail\ncatalogue tells for each name its kind and, for each of its up to four ends, where the "
                    "end lies (east\nand north of the object's reference point, in quarter metres), which way it "
                    "points, how high it is and\nhow many rails meet there. With it the program places a new object "
                    "so that the end you choose meets\nthe open end you attach it to, and makes its other ends new "
                    "open ends.\nBack to <a href=\"Quenda.htm\">the documentation</a>.</p>\n\n<h2>Files</h2>\n<ul>\n"
                    "<li><code>Rail.geo</code>: the shipped records 1 to 3,000.</li>\n"
                    "<li><code>Userrail.geo</code>: your own records 3,001 to 4,000.</li>\n</ul>\n"
                    "<p>Dialogs, <b>Modify rail parameters</b> opens the record editor: step through the records, "
                    "enter a\nname, its kind, the number of ends, the offset, heading, height and rails of each end "
                    "and, for moving\nobjects, the three time-slot durations. An object name that the catalogue does "
                    "not know leads to the\nsame editor when you choose it.</p>\n\n<h2>Kinds</h2>\n"
                    "<p>1 straight, 2 curve, 3 switch, 4 crossing, 5 station, 6 bridge, 7 barrier, 8 other; 11 to 18 "
                    "the\nsame kinds with moving trains; 20 highway.</p>\n\n<h2>Object families</h2>\n"
                    "<p>When you lay down or attach an object, the object chooser offers these families, each under "
                    "the name of its\nbutton; the pages tell the objects of each family with their ends.</p>",
                    {"Family", "What it holds", "Pages"},
                    "<p>Switch towers (Railway/Mesh, <b>Switower</b>, or <b>Switch tower</b> in the Edit railway "
                    "dialog) drive the\nmoving trains of a railway with moving trains: "
                    "<a href=\"Switower.htm\">the switch tower</a>.</p>"};
const Words GERMAN{"de", "Dokumentation", "Zurück zur <a href=\"00catalog.htm\">Geometriedatenbank</a>.",
                   "Wie die Objekte gelegt und angefügt werden und die Felder ihres Eigenschaftendialogs: "
                   "<a href=\"Properties.htm\">Objekte legen und anfügen</a>.",
                   "Objekt", "Art",
                   "Gruppe", "Gleise an den Enden", "Varianten",
                   "Die Enden stehen in ihrer Reihenfolge; eine negative Zahl ist ein Straßen- oder Autobahnende.",
                   "steigend", "fallend", "3D-Version", "Kreuzungswinkel 30 bis 150 Grad",
                   "ein Knopf ohne Objekt: er wählt nichts",
                   {"", "gerade", "Kurve", "Weiche", "Kreuzung", "Bahnhof", "Brücke", "Schranke", "andere", "Detail",
                    "", "gerade, bewegt", "Kurve, bewegt", "Weiche, bewegt", "Kreuzung, bewegt", "Bahnhof, bewegt",
                    "Brücke, bewegt", "Schranke, bewegt", "andere, bewegt", "Detail, bewegt", "Autobahn"},
                   "<p>Eine Kurve hat zwei Enden mit so vielen Gleisen, wie ihre Breite angibt. Von Ende 1 her biegt "
                   "das Gleis um die Krümmung nach rechts; Ende 2 führt in Richtung des Bogens weiter. Für eine "
                   "Linkskurve fügen Sie die Kurve mit Ende 2 an.</p>",
                   {"<p>Hier geben Sie den Namen eines Objekts ein, das kein Familienknopf anbietet: eines Ihrer "
                    "eigenen Objekte, in der Geometriedatenbank als Einträge 3.001 bis 4.000 eingetragen (Dialoge, "
                    "<b>Ändere Geometriedatenbank</b>, <b>Benutzerbereich</b>), oder ein mitgeliefertes Objekt mit "
                    "seinem Namen. Sein Makro muss im Objektordner seiner Art stehen (Rails, Stations, Bridges, "
                    "Details, Movrail, Movstat, Moving oder Movroad).</p>",
                     "<p>Bei einem Namen, den die Geometriedatenbank nicht enthält, fragt das Programm, ob Sie ihn "
                    "jetzt eingeben: der Editor der Einträge nimmt dann seine Art und seine Enden auf. Ein Name mit "
                    "anderen Zeichen wird abgelehnt und neu erfragt. <code>&lt;&lt;</code> führt zurück zu den "
                    "Familien, ein leeres Feld wählt nichts.</p>"},
                   "<p>Eine Brücke über ein anderes Gleis führt ihr oberes Gleis (Enden 1 und 2) über ein unteres "
                   "Gleis (Enden 3 und 4); die zwei Ziffern ihres Namens sind die Gleise oben und unten. Bevor sie "
                   "gesetzt wird, fragt ein Dialog den Winkel zwischen den beiden Gleisen, 30 bis 150 Grad in "
                   "Schritten von 15; sein Buchstabe, <code>a</code> bis <code>i</code> (<code>e</code> ist 90 Grad), "
                   "wird das sechste Zeichen des Namens.</p>",
                   "<title>Quenda – die Geometriedatenbank</title>\n</head>\n<body>\n<h1>Die Geometriedatenbank</h1>\n\n"
                   "<p>Jedes Objekt, das Sie legen oder anfügen, ist ein Objekt der Makrobibliothek und hat einen "
                   "Namen aus\n8 Zeichen (zum Beispiel <code>Rail2100</code>, <code>Stat2200</code>, "
                   "<code>Bridge22</code>; Groß- und\nKleinschreibung zählt). Die Geometriedatenbank nennt zu jedem "
                   "Namen seine Art und zu jedem seiner bis zu vier\nEnden, wo das Ende liegt (östlich und nördlich "
                   "des Bezugspunkts des Objekts, in Viertelmetern), in welche\nRichtung es zeigt, wie hoch es liegt "
                   "und wie viele Gleise dort zusammentreffen. Damit setzt das Programm\nein neues Objekt so, dass das "
                   "gewählte Ende auf das offene Ende trifft, an das Sie es anfügen, und macht\nseine anderen Enden "
                   "zu neuen offenen Enden. Zurück zur <a href=\"Quenda.htm\">Dokumentation</a>.</p>\n\n"
                   "<h2>Dateien</h2>\n<ul>\n<li><code>Rail.geo</code>: die mitgelieferten Einträge 1 bis 3.000.</li>\n"
                   "<li><code>Userrail.geo</code>: Ihre eigenen Einträge 3.001 bis 4.000.</li>\n</ul>\n"
                   "<p>Dialoge, <b>Ändere Geometriedatenbank</b> öffnet den Editor der Einträge: blättern Sie durch "
                   "die\nEinträge, geben Sie einen Namen ein, seine Art, die Zahl der Enden, Versatz, Richtung, Höhe "
                   "und Gleise\njedes Endes und für bewegte Objekte die drei Zeitschlitz-Dauern. Ein Objektname, den "
                   "die Geometriedatenbank nicht\nkennt, führt beim Auswählen in denselben Editor.</p>\n\n"
                   "<h2>Arten</h2>\n<p>1 gerade, 2 Kurve, 3 Weiche, 4 Kreuzung, 5 Bahnhof, 6 Brücke, 7 Schranke, "
                   "8 sonstige; 11 bis 18\ndieselben Arten mit bewegten Zügen; 20 Autobahn.</p>\n\n"
                   "<h2>Objektfamilien</h2>\n<p>Beim Legen oder Anfügen eines Objekts bietet die Objektauswahl diese "
                   "Familien an, jede unter dem Namen\nihres Knopfes; die Seiten nennen die Objekte jeder Familie mit "
                   "ihren Enden.</p>",
                   {"Familie", "Inhalt", "Seiten"},
                   "<p>Stellwerke (Bahn/Mesh, <b>Stellwerk</b>, auch im Dialog <b>Editiere Bahn</b>) "
                   "steuern die bewegten\nZüge einer Bahn mit bewegten Zügen: "
                   "<a href=\"Switower.htm\">das Stellwerk</a>.</p>"};

// Compares pointers, which works because w refers to ENGLISH or GERMAN, whose lang members point
// to different literals. A further Words object with its own "en" literal would not surely be
// taken for English. The result refers into the chooser text and lives as long as that does.
const std::string& in(const ChooserText& t, const Words& w) { return w.lang == ENGLISH.lang ? t.english : t.german; }

// For plain text that goes between tags. Quotes are left alone, so the result does not suit an
// attribute value. It must be applied once only: a second pass would turn the ampersand of an
// entity into another entity and show its code to the reader.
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

// Lists the other names under which the object of this button exists, joined by commas: climbing
// and descending, the 3-D version, and the range of crossing angles. Without any of them the text
// is empty and the table cell stays blank.
std::string variants(const ChooserControl& c, const Words& w) {
    std::vector<std::string> parts;
    // A slope column of 0 means that the name has no slope letter. Otherwise the same column takes
    // c for the climbing and d for the descending object.
    if (c.slopeColumn > 0) {
        parts.push_back(std::string(w.climbing) + " <code>" + withSlopeLetter(c.name, c.slopeColumn, 'c') + "</code>");
        parts.push_back(std::string(w.descending) + " <code>" + withSlopeLetter(c.name, c.slopeColumn, 'd') +
                        "</code>");
    }
    if (!c.name3d.empty()) parts.push_back(std::string(w.version3d) + " <code>" + c.name3d + "</code>");
    if (c.asksAngle) {
        std::string first = c.name, last = c.name;
        // ANGLE_CHARACTER counts from 1, hence the 1 taken off for the index. The name must be at
        // least that long. Only the first and the last letter are shown, standing for the whole
        // range: by the help text a is 30 degrees and i is 150, nine steps of 15.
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
// The heading above a control: the last section text or framing check box of an earlier row.
const ChooserControl* headingOf(const ChooserDialog& d, const ChooserControl& control) {
    const ChooserControl* heading = nullptr;
    for (const ChooserControl& c : d.controls) {
        // Controls are told apart by address, so the caller must pass a reference into d.controls.
        // With a copy the search would not stop here and would also look at controls listed after
        // it.
        if (&c == &control) break;
        const bool titled = c.kind == ChooserControlKind::Text || c.kind == ChooserControlKind::Check;
        // A span above 1 separates a section heading from a short label at the head of a row.
        // Later matches replace earlier ones: with headings in rows 0 and 4, a button in row 6
        // belongs to the one in row 4, while a button in row 4 itself still belongs to the one in
        // row 0.
        if (titled && c.span > 1 && c.row < control.row) heading = &c;
    }
    return heading;
}

std::string groupOf(const ChooserDialog& d, const ChooserControl& button, const Words& w) {
    for (const ChooserControl& c : d.controls) {
        if (&c == &button) break;
        // A label counts only when it stands in column 0 of the button's own row and is listed
        // before the button, as the loop ends at the button. A button that is itself in column 0
        // has no label beside it and goes straight to the heading.
        if (c.kind == ChooserControlKind::Text && c.column == 0 && c.row == button.row && button.column > 0)
            return in(c.text, w);
    }
    const ChooserControl* heading = headingOf(d, button);
    // Without a label and without a heading the group is empty, which leaves a blank cell in the
    // table.
    return heading ? in(heading->text, w) : "";
}

// A help button beside a section's heading (in the heading's row) opens a page on that section.
const ChooserControl* sectionOfHelp(const ChooserDialog& d, const ChooserControl& button) {
    // A help button in column 0 cannot have a heading to its left. The null result makes
    // familyPages() treat the page as one for the whole dialog.
    if (button.column == 0) return nullptr;
    for (const ChooserControl& c : d.controls)
        if (c.kind == ChooserControlKind::Text && c.row == button.row && c.column == 0 && c.span > 1) return &c;
    return nullptr;
}

// What one help page tells: its dialogs, or one section of its first dialog when every button that
// opens the page stands beside that section's heading.
struct PageContent {
    // Points into the choosers' table, so the table must outlive the pages. The first entry has a
    // special part: its caption gives the title of a page without a section, its purpose the
    // opening paragraph, and a section is always one of its headings. The list must not be empty
    // when a page is written.
    std::vector<const ChooserDialog*> dialogs;
    const ChooserControl* section = nullptr;
    bool whole = false;   // a button opens the page for its whole dialog
};

bool inSection(const PageContent& page, const ChooserDialog& d, const ChooserControl& c) {
    // Without a section every control belongs to the page. With one, only controls of the first
    // dialog under that very heading do, compared by address; objects of further dialogs on the
    // page are then left out.
    return !page.section || (d.id == page.dialogs.front()->id && headingOf(d, c) == page.section);
}

std::string pageTitle(const PageContent& page, const Words& w) {
    return in(page.section ? page.section->text : page.dialogs.front()->caption, w);
}

Lines objectTable(const PageContent& page, const ChooserDialog& d, const RailCatalogue& catalogue, const Words& w) {
    Lines lines{"<table border=\"1\" cellpadding=\"3\">",
                std::string("<tr><th>") + w.object + "</th><th>" + w.kind + "</th><th>" + w.group + "</th><th>" +
                    w.ends + "</th><th>" + w.variants + "</th></tr>"};
    for (const ChooserControl& c : d.controls) {
        // Cancel, help and family buttons are controls of the same dialog, so the action decides
        // which of them become rows of the table.
        if (c.action != ChooserAction::Object || !inSection(page, d, c)) continue;
        const std::string shown = in(c.text, w);
        if (shown.empty()) continue;   // a button of the other language
        // A button may carry a text but no object name. It still gets a row, so that the page
        // accounts for what the user sees in the dialog; the note spans the four columns after the
        // first.
        if (c.name.empty()) {
            lines.push_back("<tr><td><code>" + shown + "</code></td><td colspan=\"4\">" + w.none + "</td></tr>");
            continue;
        }
        std::string kind, ends;
        // Record numbers begin at 1, so a result of 0 or less means that the catalogue does not
        // hold the name. The row is written all the same, with the kind and the ends left blank.
        const int n = catalogue.find(RailName(c.name));
        if (n > 0) {
            const RailType& r = catalogue.record(n);
            // The kind comes from a data file and is used as an index, so it is checked against
            // both bounds. A number outside them leaves the cell empty.
            if (r.kind >= 0 && r.kind <= LAST_RAIL_KIND) kind = w.kinds[r.kind];
            // The rails of the ends are joined in the order of the record: a switch with two rails
            // at end 1 and one at each of two others reads "2, 1, 1". That order matters to the
            // reader, as the note above the tables refers to it.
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
    // The lists of curvatures and radii come from the chooser's own functions, so these sentences
    // follow a change there. The rest is fixed wording: the rails 1 to 4, the 15 degrees of
    // bridges and trestles and both example names have to be changed by hand, in both languages.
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

// One object button is enough, even one without a name or without a text in the language of the
// page. helpPage() uses the answer to choose between a table of objects and plain paragraphs.
bool holdsObjects(const ChooserDialog& d) {
    for (const ChooserControl& c : d.controls)
        if (c.action == ChooserAction::Object) return true;
    return false;
}

// Cuts the text at its line feeds and returns at least one line. "a\nb" gives two lines, an empty
// text gives one empty line, and a text ending in a line feed gives an empty last line.
std::vector<std::string> split(const char* text) {
    std::vector<std::string> lines;
    std::string line;
    for (const char* c = text; *c; ++c) {
        if (*c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += *c;
        }
    }
    // The part after the last line feed has no end mark of its own and would be lost without this.
    lines.push_back(line);
    return lines;
}

// Puts a page together from the top: head, title, purpose with the way back, the hint on placing
// objects, then one section per dialog in the order of page.dialogs. The title is escaped once
// here and used for both the title element and the heading.
Lines helpPage(const PageContent& page, const RailCatalogue& catalogue, const Words& w) {
    const std::string title = escaped(pageTitle(page, w));
    bool objects = false;
    for (const ChooserDialog* d : page.dialogs) objects = objects || holdsObjects(*d);
    Lines lines{"<!DOCTYPE html>",
                std::string("<html lang=\"") + w.lang + "\">",
                "<head>",
                "<meta charset=\"utf-8\">",
                "<title>Quenda – " + title + "</title>",
                "</head>",
                "<body>",
                "<h1>" + title + "</h1>",
                "<p>" + escaped(in(page.dialogs.front()->purpose, w)) + " " + w.back + "</p>",
                std::string("<p>") + w.placing + "</p>"};
    // The note explains the column of rails at the ends, so it appears once, above the first
    // table, and only when at least one dialog of the page holds objects.
    if (objects) lines.push_back(std::string("<p>") + w.endNote + "</p>");
    for (const ChooserDialog* d : page.dialogs) {
        bool texts = false;
        for (const ChooserControl& c : d->controls) texts = texts || c.kind == ChooserControlKind::Text;
        // The curve dialog is let through whatever its controls are, because its text comes from
        // curveRule(). The extra paragraphs for the typed name and the bridge angle further down
        // have no such exception: they appear only while their dialogs hold a text or an object.
        if (!holdsObjects(*d) && !texts && d->id != DIALOG_CURVES) continue;   // a dialog of buttons only
        lines.push_back("<h2>" + escaped(in(d->caption, w)) + "</h2>");
        // Curves get the rule for their names in place of a table, and the continue keeps the code
        // below from adding one.
        if (d->id == DIALOG_CURVES) {
            for (const std::string& l : curveRule(w)) lines.push_back(l);
            lines.push_back(w.curveEnds);
            continue;
        }
        if (holdsObjects(*d)) {
            for (const std::string& l : objectTable(page, *d, catalogue, w)) lines.push_back(l);
        } else {
            // A dialog without objects is told by its own labels, one paragraph for each text
            // control in the order of the dialog.
            for (const ChooserControl& c : d->controls)
                if (c.kind == ChooserControlKind::Text) lines.push_back("<p>" + escaped(in(c.text, w)) + "</p>");
        }
        if (d->id == DIALOG_USER_NAME)
            for (const char* l : w.userName) lines.push_back(l);
        if (d->id == DIALOG_BRIDGE_ANGLE) lines.push_back(w.crossingBridges);
    }
    lines.push_back("</body>");
    lines.push_back("</html>");
    return lines;
}

// Each page with the dialogs whose buttons open it; the catalogue page of the main dialog is the
// catalogue's own.
std::map<std::string, PageContent> familyPages() {
    // The map is ordered by file name. That fixes the order in which the pages are made and in
    // which cataloguePage() lists its links, so repeated runs give the same files.
    std::map<std::string, PageContent> pages;
    auto add = [&](const std::string& name, const ChooserDialog* d, const ChooserControl* section) {
        PageContent& page = pages[name];
        bool listed = false;
        // The same dialog can reach a page more than once, through two help buttons or through a
        // help button and an opening one. It is listed a single time, at the place where it came
        // first, or its table would be repeated.
        for (const ChooserDialog* e : page.dialogs) listed = listed || e == d;
        if (!listed) page.dialogs.push_back(d);
        // One call without a section settles that the page tells the whole dialog, and no later
        // call can narrow it again. The result is the same whether the button beside a heading or
        // the one for the whole dialog comes first.
        if (!section) page.whole = true;
        page.section = page.whole ? nullptr : section;
    };
    for (const ChooserDialog& d : chooserDialogs()) {
        // The main dialog is left out because its page is the catalogue page, which run() makes
        // separately with cataloguePage().
        if (d.id == DIALOG_OBJECT_TYPE) continue;
        for (const ChooserControl& c : d.controls) {
            if (c.action == ChooserAction::Help) add(c.page, &d, sectionOfHelp(d, c));
            // The rail dialogs' pages also tell their 3-D ramps.
            if (c.action == ChooserAction::Open && c.kind == ChooserControlKind::Push && !d.page.empty()) {
                // A dialog opened from here joins this page only if it has no page of its own;
                // otherwise it is told there. Only the dialogs opened directly are looked at. The
                // null section also turns the page into one for the whole dialog.
                const ChooserDialog* target = findChooserDialog(c.target);
                if (target && target->page.empty() && target->id != DIALOG_OBJECT_TYPE &&
                    target->id != DIALOG_ROADS)
                    add(d.page, target, nullptr);
            }
        }
        // Makes sure that the curve dialog is on its page even if no help button leads to it. If
        // it is listed already, add() does not list it twice.
        if (d.id == DIALOG_CURVES) add(d.page, &d, nullptr);
    }
    // A section whose objects ask the crossing angle first tells the angle dialog too.
    for (auto& [name, page] : pages) {
        // This needs a pass of its own after all dialogs are read, because a later button may
        // still have turned a section page into a whole one.
        if (!page.section) continue;
        const ChooserDialog& d = *page.dialogs.front();
        for (const ChooserControl& c : d.controls)
            if (c.action == ChooserAction::Object && c.asksAngle && inSection(page, d, c)) {
                // The angle dialog goes behind the first one, which has to stay in front for the
                // title and the section. One object that asks the angle is enough, so the loop
                // ends here and the dialog is added once. The reference d stays valid while the
                // list grows, since it refers to the dialog and not to the list's entry.
                page.dialogs.push_back(findChooserDialog(DIALOG_BRIDGE_ANGLE));
                break;
            }
    }
    return pages;
}

// The dialogs that a family button leads to, the family dialog first, without the way back.
std::set<int> familyDialogs(int first) {
    // Walks the opening buttons with a list of dialogs still to visit. The result is ordered by
    // dialog number, not by the way it was found; cataloguePage() only asks whether it is empty
    // and whether a number is in it.
    std::set<int> reached;
    std::vector<int> next{first};
    while (!next.empty()) {
        const int id = next.back();
        next.pop_back();
        const ChooserDialog* d = findChooserDialog(id);
        // Three cases end a path: a number without a dialog, the main dialog, and a dialog already
        // visited. Stopping at the main dialog keeps a family from reaching all the others through
        // its way back, and the last test ends the walk when two dialogs open each other.
        if (!d || id == DIALOG_OBJECT_TYPE || !reached.insert(id).second) continue;
        for (const ChooserControl& c : d->controls)
            if (c.action == ChooserAction::Open && c.kind == ChooserControlKind::Push) next.push_back(c.target);
    }
    return reached;
}

// The catalogue page: what the catalogue is, then every family under its button's name with the
// pages of its objects.
Lines cataloguePage(const std::map<std::string, PageContent>& pages, const Words& w) {
    // The head is left open here on purpose of the next line: the text in w.catalogue supplies the
    // title and closes it. The same lines written after that text would land in the body.
    Lines lines{"<!DOCTYPE html>", std::string("<html lang=\"") + w.lang + "\">", "<head>", "<meta charset=\"utf-8\">"};
    for (const std::string& l : split(w.catalogue)) lines.push_back(l);
    lines.push_back("<table border=\"1\" cellpadding=\"3\">");
    lines.push_back(std::string("<tr><th>") + w.familyHead[0] + "</th><th>" + w.familyHead[1] + "</th><th>" +
                    w.familyHead[2] + "</th></tr>");
    for (const ChooserControl& c : findChooserDialog(DIALOG_OBJECT_TYPE)->controls) {
        if (c.kind != ChooserControlKind::Push) continue;
        // Curves have an action of their own and no target, so their dialog is named here. Buttons
        // with other actions, such as cancel or help, get 0 and are passed over below because no
        // family is reached from it.
        const int first = c.action == ChooserAction::Open ? c.target : c.action == ChooserAction::Curve ? DIALOG_CURVES : 0;
        const std::set<int> reached = familyDialogs(first);
        // Also guards the row further down: a set that is not empty proves that the dialog with
        // the number first exists, so its purpose can be read without a test for null.
        if (reached.empty()) continue;
        std::string links;
        for (const auto& [name, page] : pages) {
            // A page is linked when at least one of its dialogs belongs to the family. A page
            // whose dialogs are shared by several families therefore appears in several rows.
            bool told = false;
            for (const ChooserDialog* d : page.dialogs) told = told || reached.count(d->id) > 0;
            if (told) links += (links.empty() ? "" : ", ") + ("<a href=\"" + name + "\">" + escaped(pageTitle(page, w)) + "</a>");
        }
        lines.push_back("<tr><td>" + escaped(in(c.text, w)) + "</td><td>" +
                        escaped(in(findChooserDialog(first)->purpose, w)) + "</td><td>" + links + "</td></tr>");
    }
    lines.push_back("</table>");
    for (const std::string& l : split(w.catalogueEnd)) lines.push_back(l);
    lines.push_back("</body>");
    lines.push_back("</html>");
    return lines;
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
    // Has to come after the last edited record and before helpPage() is called, since the object
    // tables look records up by name.
    catalogue.rebuildIndex();

    // The content of all files is made in memory first. Checking and writing then work from the
    // same lines, and nothing has been written yet if reading the catalogue failed.
    std::vector<std::pair<std::string, Lines>> files;
    for (const ChooserDialog& d : chooserDialogs())
        files.emplace_back(source + "/resources/dialogs/" + std::to_string(d.id) + ".dlg", dialogResource(d));
    // Both languages share this map, so a page has the same file name in both folders and only its
    // texts differ.
    const std::map<std::string, PageContent> pages = familyPages();
    for (const Words* w : {&ENGLISH, &GERMAN}) {
        for (const auto& [name, page] : pages)
            files.emplace_back(source + "/resources/" + w->folder + "/" + name, helpPage(page, catalogue, *w));
        files.emplace_back(source + "/resources/" + w->folder + "/" + std::string(PAGE_CATALOGUE), cataloguePage(pages, *w));
    }

    // A fault does not end the loop, so a single run names all files that differ or cannot be
    // written.
    int faults = 0;
    for (const auto& [path, lines] : files) {
        if (check) {
            // Rebuilds the file as it is written in the other mode, with a line feed after every
            // line including the last. The comparison is exact: a missing last line feed or a
            // carriage return before one counts as a difference.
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
    // The count is reduced to 0 or 1 because many systems keep only the low eight bits of an exit
    // code, where 256 faults would read as success.
    return faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace quenda

int main(int argc, char** argv) {
    // The option is recognised only as the first of exactly two arguments. With three or more
    // arguments in all, or with none, the usage is shown.
    bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: make_chooser_dialogs [--check] SOURCE_DIR\n");
        // A wrong call ends with 2, a failed run or check with 1, so a build script can tell them
        // apart.
        return 2;
    }
    // The source folder is the last argument in both forms: argv[1] when writing, argv[2] when
    // checking.
    return quenda::run(check, argv[argc - 1]);
}
