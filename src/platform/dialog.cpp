/*
 * Turns the text of the dialog resources into DialogResource tables, and those into the Dialog
 * records that commands fill and read back. A line is split into tokens, checked against the
 * statement forms and added to the dialog opened last. The parsed table is built on first use and
 * kept until the program ends, so a Dialog can hold a plain pointer into it. The set and get
 * functions at the end find their control by id through Dialog::control; for an unknown id they
 * change nothing or give an empty, false or zero result.
 */
#include "platform/dialog.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace quenda {

// Every resources/dialogs/*.dlg file, concatenated at build time.
extern const std::string_view DIALOG_RESOURCE_TEXT;

namespace {

// Maps a statement keyword to its control kind. The lookup goes by name, so the order of the table
// doesn't matter, but a keyword missing from it is rejected as an unknown statement.
struct KindName {
    std::string_view name;
    ControlKind kind;
};

constexpr KindName KIND_NAMES[] = {
    {"text", ControlKind::Text},   {"edit", ControlKind::Edit},   {"check", ControlKind::Check},
    {"radio", ControlKind::Radio}, {"push", ControlKind::Push},   {"list", ControlKind::List},
    {"combo", ControlKind::Combo}, {"group", ControlKind::Group}, {"picture", ControlKind::Picture},
};

// One statement split into words; quoted strings keep their quotes off and their escapes resolved.
struct Token {
    std::string text;
    // Tells an empty string "" from no word at all, and keeps a caption such as "checked" from
    // being read as an option: option parsing stops at the first quoted token.
    bool quoted = false;
};

// Splits at blanks, tabs and carriage returns, so files with CRLF line ends parse too. Returns
// nothing and fills `error` on a bad string; a line of separators alone gives an empty list.
std::optional<std::vector<Token>> tokenize(std::string_view line, std::string& error) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        Token token;
        if (c == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char q = line[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                if (q == '\\') {
                    // A backslash as the last character leaves `closed` false, so the line is
                    // reported as an unterminated string.
                    if (i >= line.size()) break;
                    char e = line[i++];
                    if (e == '"' || e == '\\') {
                        token.text += e;
                    } else if (e == 'n') {
                        token.text += '\n';
                    } else {
                        error = std::string("unknown escape \\") + e;
                        return std::nullopt;
                    }
                } else {
                    token.text += q;
                }
            }
            if (!closed) {
                error = "unterminated string";
                return std::nullopt;
            }
        } else {
            // A quote also ends a bare word, so abc"def" gives two tokens, the second one quoted.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '"') {
                token.text += line[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Accepts a whole decimal integer with an optional minus sign. Text left over ("12x"), an empty
// string or a value too large for int gives nothing, not a partial number.
std::optional<int> parseNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// The two trailing quoted strings of a statement (English, German), converted to Latin-1.
bool takeTexts(const std::vector<Token>& tokens, std::size_t first, std::string out[2],
               std::string& error) {
    // The exact count comes first: it rejects words after the two texts and also keeps the two
    // index accesses within the vector.
    if (tokens.size() != first + 2 || !tokens[first].quoted || !tokens[first + 1].quoted) {
        error = "expected an English and a German text at the end";
        return false;
    }
    out[0] = utf8ToLatin1(tokens[first].text);
    out[1] = utf8ToLatin1(tokens[first + 1].text);
    return true;
}

// Applies one unquoted word to the control. `startsGroup` is handed back separately because the
// radio group can only be settled by the caller, which knows the control before this one.
bool parseOption(std::string_view word, ControlResource& control, bool& startsGroup,
                 std::string& error) {
    if (word == "checked") {
        control.checked = true;
        return true;
    }
    if (word == "disabled") {
        control.enabled = false;
        return true;
    }
    if (word == "group") {
        startsGroup = true;
        return true;
    }
    if (word == "fixed") {
        control.editable = false;
        return true;
    }
    std::size_t eq = word.find('=');
    if (eq != std::string_view::npos) {
        std::string_view key = word.substr(0, eq);
        std::optional<int> value = parseNumber(word.substr(eq + 1));
        // Negative values are refused for every key=value option, as is an empty value such as
        // "row=". Zero passes.
        if (!value || *value < 0) {
            error = "bad value in " + std::string(word);
            return false;
        }
        if (key == "row") control.row = *value;
        else if (key == "col") control.column = *value;
        else if (key == "span") control.span = *value;
        else if (key == "width") control.width = *value;
        else if (key == "lines") control.lines = *value;
        else {
            error = "unknown option " + std::string(word);
            return false;
        }
        return true;
    }
    error = "unknown option " + std::string(word);
    return false;
}

}  // namespace

// Returns nullptr for an unknown id and, unlike Dialog::control, calls no hook. The pointer is
// into `controls`, so adding controls can invalidate it.
const ControlResource* DialogResource::control(int controlId) const {
    for (const ControlResource& c : controls) {
        if (c.id == controlId) return &c;
    }
    return nullptr;
}

std::optional<std::map<int, DialogResource>> parseDialogResources(std::string_view text,
                                                                  std::string* error) {
    std::map<int, DialogResource> dialogs;
    // Points into `dialogs`. It stays valid while further dialogs are added, because std::map
    // doesn't move its elements on insertion.
    DialogResource* current = nullptr;
    std::set<int> usedIds;   // positive control ids of the current dialog
    // Says whether the last control of the current dialog is a radio button, which lets the next
    // one join its group.
    bool previousWasRadio = false;
    int lineNumber = 0;

    auto fail = [&](const std::string& why) -> std::optional<std::map<int, DialogResource>> {
        if (error) {
            *error = "line " + std::to_string(lineNumber);
            if (current) *error += " (dialog " + std::to_string(current->id) + ")";
            *error += ": " + why;
        }
        return std::nullopt;
    };

    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;

        // Skips the same separators as tokenize, so a line that gets past this test yields at
        // least one token and t[0] exists. A '#' starts a comment only as the first visible
        // character.
        std::size_t firstChar = line.find_first_not_of(" \t\r");
        if (firstChar == std::string_view::npos || line[firstChar] == '#') {
            if (end == text.size()) break;
            continue;
        }
        std::string why;
        std::optional<std::vector<Token>> tokens = tokenize(line, why);
        if (!tokens) return fail(why);
        const std::vector<Token>& t = *tokens;
        if (t[0].quoted) return fail("a statement starts with a keyword");
        const std::string& keyword = t[0].text;

        if (keyword == "dialog") {
            std::optional<int> id = t.size() > 1 ? parseNumber(t[1].text) : std::nullopt;
            if (!id || *id <= 0) return fail("dialog needs a positive id");
            if (dialogs.count(*id)) return fail("dialog " + std::to_string(*id) + " declared twice");
            DialogResource resource;
            resource.id = *id;
            if (!takeTexts(t, 2, resource.caption, why)) return fail(why);
            // Later control and item statements go to this dialog until the next dialog statement.
            current = &dialogs.emplace(*id, std::move(resource)).first->second;
            // Control ids need to be unique within one dialog only, so the set starts afresh here.
            // The radio flag is reset too, or a first radio button would look for a predecessor in
            // an empty control list.
            usedIds.clear();
            previousWasRadio = false;
        } else if (keyword == "item") {
            if (!current || current->controls.empty()) return fail("item without a control");
            ControlResource& owner = current->controls.back();
            // Items attach to the control just above them, so they must directly follow their list
            // or combo, with only other items, blank lines or comments in between.
            if (owner.kind != ControlKind::List && owner.kind != ControlKind::Combo) {
                return fail("item after a control that is not a list or combo");
            }
            std::string texts[2];
            if (!takeTexts(t, 1, texts, why)) return fail(why);
            owner.items.emplace_back(std::move(texts[0]), std::move(texts[1]));
        } else {
            auto kind = std::find_if(std::begin(KIND_NAMES), std::end(KIND_NAMES),
                                     [&](const KindName& k) { return k.name == keyword; });
            if (kind == std::end(KIND_NAMES)) return fail("unknown statement " + keyword);
            if (!current) return fail("control before any dialog");
            ControlResource control;
            control.kind = kind->kind;
            std::optional<int> id = t.size() > 1 && !t[1].quoted ? parseNumber(t[1].text)
                                                                 : std::nullopt;
            if (!id) return fail(keyword + " needs a numeric id");
            control.id = *id;
            // Labels may share a non-positive id; every other id names one control.
            if (control.id > 0 && !usedIds.insert(control.id).second) {
                return fail("control id " + std::to_string(control.id) + " used twice");
            }
            // Only labels, frames and pictures may go without an id of their own. The other kinds
            // are addressed by id when commands set or read them.
            if (control.id <= 0 && control.kind != ControlKind::Text &&
                control.kind != ControlKind::Group && control.kind != ControlKind::Picture) {
                return fail(keyword + " needs a positive id");
            }
            // Options start after the keyword and the id. In `edit 1002 row=1 width=8 "" ""` the
            // loop stops at token 4, and takeTexts then requires exactly six tokens, so an option
            // placed after the texts is a fault.
            std::size_t k = 2;
            bool startsGroup = false;
            while (k < t.size() && !t[k].quoted) {
                if (!parseOption(t[k].text, control, startsGroup, why)) return fail(why);
                ++k;
            }
            if (!takeTexts(t, k, control.text, why)) return fail(why);
            if (control.kind == ControlKind::Radio) {
                // A group is named by the id of its first radio button. Radio buttons 10, 11, 12
                // (marked "group") and 13 get the groups 10, 10, 12 and 12. Any other kind of
                // control in between also starts a new group.
                if (startsGroup || !previousWasRadio) {
                    control.radioGroup = control.id;
                } else {
                    control.radioGroup = current->controls.back().radioGroup;
                }
            } else if (startsGroup) {
                return fail("group applies to radio buttons only");
            }
            // Can be checked only now, since parseOption accepts "fixed" for every kind.
            if (!control.editable && control.kind != ControlKind::Combo) return fail("fixed applies to combos only");
            previousWasRadio = control.kind == ControlKind::Radio;
            current->controls.push_back(std::move(control));
        }
        if (end == text.size()) break;
    }
    return dialogs;
}

const std::map<int, DialogResource>& dialogResources() {
    // Each dialog is parsed on its own, so one faulty resource leaves the others usable; the
    // resource test reports the fault itself.
    static const std::map<int, DialogResource> all = [] {
        std::map<int, DialogResource> result;
        std::string_view text = DIALOG_RESOURCE_TEXT;
        // Offsets of the lines that open a dialog. Text before the first of them belongs to no
        // chunk and is not parsed.
        std::vector<std::size_t> starts;
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t lineEnd = text.find('\n', pos);
            if (lineEnd == std::string_view::npos) lineEnd = text.size();
            std::string_view line = text.substr(pos, lineEnd - pos);
            std::size_t first = line.find_first_not_of(" \t");
            if (first != std::string_view::npos && line.substr(first).starts_with("dialog ")) {
                starts.push_back(pos);
            }
            pos = lineEnd + 1;
        }
        // The end of the text closes the last chunk, so chunk i always runs from starts[i] to
        // starts[i + 1].
        starts.push_back(text.size());
        for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
            std::string_view chunk = text.substr(starts[i], starts[i + 1] - starts[i]);
            if (auto parsed = parseDialogResources(chunk, nullptr)) {
                // emplace keeps an entry already present, so if two chunks declare the same id,
                // the first one stays.
                for (auto& [id, resource] : *parsed) result.emplace(id, std::move(resource));
            }
        }
        return result;
    }();
    return all;
}

// Returns nullptr for an id that was not declared or whose chunk failed to parse. A Dialog may be
// built from that null pointer; its exists() is then false.
const DialogResource* findDialogResource(int id) {
    const auto& all = dialogResources();
    auto it = all.find(id);
    return it == all.end() ? nullptr : &it->second;
}

// Puts one '?' in place of a character above 0xFF, so the result can be shorter than the input but
// never longer.
std::string utf8ToLatin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // The lead byte gives the sequence length. A continuation byte with no lead gives 0, and
        // the test below also rejects a sequence cut off by the end of the text before its bytes
        // are read.
        int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        if (length == 0 || c >= 0xF8 || i + length > utf8.size()) {
            out += '?';
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte. For "ü" (C3 BC) the length is 2, the mask 0x1F
        // leaves 3, and the loop makes 3 * 64 + 0x3C = 0xFC.
        unsigned long code = c & (0xFF >> (length + 1));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            unsigned char cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (cont & 0x3F);
        }
        if (!valid) {
            out += '?';
            // Steps over the lead byte only, so the byte that broke the sequence is read again as
            // the possible start of a character.
            ++i;
            continue;
        }
        // Characters outside Latin-1 cannot be held in a single byte.
        out += code <= 0xFF ? static_cast<char>(code) : '?';
        i += length;
    }
    return out;
}

std::string latin1ToUtf8(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (char ch : latin1) {
        // The cast matters where char is signed: 0xFC would be negative there and pass for ASCII.
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            // Two bytes are enough for 0x80 to 0xFF: 0xFC becomes C3 (0xC0 | 3) and BC (0x80 |
            // 0x3C).
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Copies the resource's starting values into its own state, so changes to the record never reach
// the shared resource. The resource itself is not owned and must outlive the record. A null
// resource gives id 0 and no controls.
Dialog::Dialog(const DialogResource* resource, Language language)
    : id_(resource ? resource->id : 0), resource_(resource), language_(language) {
    if (!resource) return;
    // The values of Language serve as indexes into the text pairs, so English must stay 0 and
    // German 1.
    const int lang = static_cast<int>(language);
    for (const ControlResource& r : resource->controls) {
        ControlState state;
        state.id = r.id;
        state.kind = r.kind;
        state.text = r.text[lang];
        state.checked = r.checked;
        state.enabled = r.enabled && !(r.kind == ControlKind::Push && state.text.empty());
        state.radioGroup = r.radioGroup;
        for (const auto& item : r.items) state.items.push_back(lang == 0 ? item.first : item.second);
        controls_.push_back(std::move(state));
    }
}

std::string Dialog::caption() const {
    return resource_ ? resource_->caption[static_cast<int>(language_)] : std::string();
}

// Finds the first match, so of several labels sharing a non-positive id only the first can be
// reached. The hook runs before nullptr is returned. The pointer is into the control vector and
// doesn't survive a change to its size.
ControlState* Dialog::control(int controlId) {
    for (ControlState& c : controls_) {
        if (c.id == controlId) return &c;
    }
    if (onUnknownControl) onUnknownControl(id_, controlId);
    return nullptr;
}

const ControlState* Dialog::control(int controlId) const {
    for (const ControlState& c : controls_) {
        if (c.id == controlId) return &c;
    }
    if (onUnknownControl) onUnknownControl(id_, controlId);
    return nullptr;
}

void setControlPicture(Dialog& dialog, int controlId, PictureDrawing picture) {
    if (ControlState* c = dialog.control(controlId)) c->picture = std::move(picture);
}

// A part that is none of the known ones and below 1 is ignored.
void setControlText(Dialog& dialog, int controlId, std::string_view text, int part) {
    ControlState* c = dialog.control(controlId);
    if (!c) return;
    // Both parts write the same field, so a combo's text may be set through either.
    if (part == PART_CONTROL || part == PART_COMBO_EDIT) {
        c->text = std::string(text);
    } else if (part == PART_APPEND_ITEM) {
        c->items.emplace_back(text);
    } else if (part >= 1) {
        // Writing past the last slot grows the list, so no item is lost.
        if (static_cast<std::size_t>(part) > c->items.size()) c->items.resize(part);
        c->items[part - 1] = std::string(text);
    }
}

// An unknown id, a part out of range or a list with no selection all give an empty string, so the
// caller can't tell these from a blank text.
std::string getControlText(const Dialog& dialog, int controlId, int part) {
    const ControlState* c = dialog.control(controlId);
    if (!c) return {};
    if (part == PART_CONTROL && c->kind == ControlKind::List) {
        if (c->selected >= 1 && static_cast<std::size_t>(c->selected) <= c->items.size()) {
            return c->items[c->selected - 1];
        }
        return {};
    }
    if (part == PART_CONTROL || part == PART_COMBO_EDIT) return c->text;
    if (part >= 1 && static_cast<std::size_t>(part) <= c->items.size()) return c->items[part - 1];
    return {};
}

void setControlFlag(Dialog& dialog, int controlId, bool flag, int part) {
    ControlState* c = dialog.control(controlId);
    if (!c) return;
    if (part == PART_ENABLED) {
        c->enabled = flag;
        return;
    }
    if (part != PART_CONTROL) return;
    // Clears the whole group first, this button included, and then sets it below. Passing false
    // clears just this button and may leave its group with none checked.
    if (c->kind == ControlKind::Radio && flag) {
        for (ControlState& other : dialog.controls()) {
            if (other.kind == ControlKind::Radio && other.radioGroup == c->radioGroup) {
                other.checked = false;
            }
        }
    }
    c->checked = flag;
}

bool getControlFlag(const Dialog& dialog, int controlId) {
    const ControlState* c = dialog.control(controlId);
    return c && c->checked;
}

bool isControlEnabled(const Dialog& dialog, int controlId) {
    const ControlState* c = dialog.control(controlId);
    return c && c->enabled;
}

void setControlCount(Dialog& dialog, int controlId, int count) {
    ControlState* c = dialog.control(controlId);
    if (!c) return;
    // Items that still fit keep their text; a negative count empties the list.
    c->items.resize(static_cast<std::size_t>(std::max(count, 0)));
    // Drops a selection whose item is gone: with item 4 selected, a count of 3 resets it to 0,
    // while a count of 4 keeps it.
    if (c->selected > count) c->selected = 0;
}

int getListSelection(const Dialog& dialog, int controlId) {
    const ControlState* c = dialog.control(controlId);
    return c ? c->selected : 0;
}

void setListSelection(Dialog& dialog, int controlId, int item) {
    ControlState* c = dialog.control(controlId);
    if (!c) return;
    // An item outside 1 to the item count clears the selection, so the list must be filled before
    // an item is selected.
    c->selected = item >= 1 && static_cast<std::size_t>(item) <= c->items.size() ? item : 0;
}

}  // namespace quenda
