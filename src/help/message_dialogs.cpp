/*
 * Runs small notices by dialog id: showMessage loads the dialog and runs it, and the notice about
 * unreadable numbers appears only if its switch is on.
 */
#include "help/message_dialogs.h"

#include "app/program.h"

namespace quenda {

namespace {

void showMessage(Program& p, int dialogId) {
    Dialog dialog = p.platform.loadDialog(dialogId);
    p.platform.runDialog(dialog);
}

}  // namespace

void showBufferFull(Program& p) { showMessage(p, DIALOG_BUFFER_FULL); }

void reportUnreadableNumber(Program& p) {
    if (p.switches.reportUnreadableNumbers) showMessage(p, DIALOG_UNREADABLE_NUMBER);
}

}  // namespace quenda
