/*
 * Shows numbered notices and writes message lines in German or English. An unreadable number takes
 * one of two ways: while a CountUnreadableLines object lives, it is added to the count in Program;
 * otherwise it may bring up a box. The counting needs an order: construct the counter, call
 * noteReadingLine before each line's values are read, and let the destructor write the total.
 */
#include "help/message_dialogs.h"

#include <string>

#include "app/program.h"
#include "platform/fixed_field.h"

namespace quenda {

namespace {

constexpr const char* REFUSED_NUMBER_ENGLISH = "The value typed cannot be read or does not fit its field. Please type it again.";
constexpr const char* REFUSED_NUMBER_GERMAN =
    "Der eingegebene Wert ist nicht lesbar oder passt nicht in sein Feld. Bitte geben Sie ihn erneut ein.";

constexpr const char* INVALID_COORDINATE_ENGLISH = "The coordinate cannot be read: ";
constexpr const char* INVALID_COORDINATE_GERMAN = "Die Koordinate kann nicht gelesen werden: ";

constexpr const char* KEPT_COMMA_ENGLISH = "The comma in this number cannot be taken as the decimal point; please type the point: ";
constexpr const char* KEPT_COMMA_GERMAN =
    "Das Komma in dieser Zahl kann nicht als Dezimalzeichen gelten; bitte geben Sie den Punkt ein: ";

}  // namespace

int runNoticeDialog(const Program& p, int dialogId) {
    Dialog dialog = p.platform.loadDialog(dialogId);
    return p.platform.runDialog(dialog);
}

void showBufferFull(const Program& p) { runNoticeDialog(p, DIALOG_BUFFER_FULL); }

void reportUnreadableNumber(Program& p) {
    UnreadableLines& u = p.unreadableLines;
    if (u.depth > 0) {
        // The line is counted even when the reporting switch is off; the switch governs only the
        // box below.
        u.lines.countCurrentLine();
        return;
    }
    if (p.switches.reportUnreadableNumbers) runNoticeDialog(p, DIALOG_UNREADABLE_NUMBER);
}

CountUnreadableLines::CountUnreadableLines(Program& p) : p_(p) {
    UnreadableLines& u = p_.unreadableLines;
    // Only the outermost counter starts afresh; an inner one leaves the count so far, and the
    // current line, as they are.
    if (u.depth++ == 0) u.lines = UnreadableLineCount{};
}

CountUnreadableLines::~CountUnreadableLines() {
    UnreadableLineCount& u = p_.unreadableLines.lines;
    // The depth must go down on every path, so it is lowered before the count is tested; an inner
    // counter leaves the message to the outer one.
    if (--p_.unreadableLines.depth > 0 || u.count == 0) return;
    const std::string count = std::to_string(u.count);
    const std::string first = std::to_string(u.firstLine);
    const bool one = u.count == 1;
    // A destructor is noexcept by default, so an exception leaving it would call std::terminate.
    try {
        p_.platform.writeMessageLine(
            MESSAGE_WINDOW,
            showsGerman(p_.platform)
                ? count + (one ? " Zeile enth\xe4lt" : " Zeilen enthalten") + " einen nicht lesbaren Wert; " +
                      (one ? "es ist Zeile " : "die erste ist Zeile ") + first + "."
                : count + (one ? " line holds" : " lines hold") + " a value that cannot be read; " +
                      (one ? "it is line " : "the first is line ") + first + ".");
    } catch (...) {
        // A message line that cannot be written is not worth ending the program for.
    }
    u.count = 0;
}

// The German literal is split after \xdf because a hex escape takes in every hex digit that
// follows, and the "e" of "er" is one.
void reportFileTooLarge(const Program& p, const std::string& file) {
    // Texts inside the program are Latin-1.
    p.platform.showFileError(showsGerman(p.platform)
                                 ? "Die Datei " + file + " ist gr\xf6\xdf" "er, als eine Datei ihrer Art sein kann; "
                                   "sie wurde nicht gelesen."
                                 : "The file " + file + " is larger than a file of its kind can be; it was not read.");
}

// Call this after the counter is constructed, since the outermost constructor sets the current
// line back to 0.
void noteReadingLine(Program& p, int line) { p.unreadableLines.lines.currentLine = line; }

void reportRefusedNumber(Program& p) {
    p.platform.writeMessageLine(MESSAGE_WINDOW, showsGerman(p.platform) ? REFUSED_NUMBER_GERMAN : REFUSED_NUMBER_ENGLISH);
}

void reportUnreadableCoordinate(const Program& p, std::string_view typed) {
    p.platform.writeMessageLine(MESSAGE_WINDOW, std::string(showsGerman(p.platform) ? INVALID_COORDINATE_GERMAN
                                                                                    : INVALID_COORDINATE_ENGLISH) +
                                                    std::string(typed));
}

void adviseDecimalPoint(const Program& p, std::string_view typed) {
    // A comma that typedDecimalPoint turned into a point is no longer found here, so such a number
    // gets no advice.
    if (typedDecimalPoint(typed).find(',') == std::string::npos) return;
    const std::size_t first = typed.find_first_not_of(' ');
    // Cuts the blanks at both ends: for "  1,250 " first is 2, the last non-blank is at 6, and the
    // 5 characters "1,250" remain.
    const std::string_view number = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
    p.platform.writeMessageLine(MESSAGE_WINDOW,
                                std::string(showsGerman(p.platform) ? KEPT_COMMA_GERMAN : KEPT_COMMA_ENGLISH) +
                                    std::string(number));
}

}  // namespace quenda
