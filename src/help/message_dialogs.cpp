#include "help/message_dialogs.h"

#include "app/program.h"

namespace quenda {

namespace {

void showMessage(Program& p, int dialogId) {
    Dialog dialog = p.platform.loadDialog(dialogId);
    p.platform.runDialog(dialog);
}

constexpr const char* REFUSED_NUMBER_ENGLISH = "The value typed cannot be read or does not fit its field. Please type it again.";
constexpr const char* REFUSED_NUMBER_GERMAN =
    "Der eingegebene Wert ist nicht lesbar oder passt nicht in sein Feld. Bitte geben Sie ihn erneut ein.";

}  // namespace

void showBufferFull(Program& p) { showMessage(p, DIALOG_BUFFER_FULL); }

void reportUnreadableNumber(Program& p) {
    if (p.switches.reportUnreadableNumbers) showMessage(p, DIALOG_UNREADABLE_NUMBER);
}

void reportRefusedNumber(Program& p) {
    p.platform.writeMessageLine(MESSAGE_WINDOW, showsGerman(p.platform) ? REFUSED_NUMBER_GERMAN : REFUSED_NUMBER_ENGLISH);
}

}  // namespace quenda
