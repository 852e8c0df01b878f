#include "app/close_question.h"

#include "app/program.h"
#include "document/railway_changes.h"
#include "document/railway_save.h"
#include "help/message_dialogs.h"

namespace quenda {

bool mayCloseFrame(Program& p) {
    if (!railwayHasUnsavedChanges(p)) return true;
    switch (runNoticeDialog(p, DIALOG_UNSAVED_CHANGES)) {
        case BUTTON_OK: return saveRailway(p, SAVE_KEEP_NAME_CHOICE) == SAVE_DONE;
        case BUTTON_DISCARD_CHANGES: return true;
        default: return false;   // Cancel, the close box, or a question that could not be shown
    }
}

}  // namespace quenda
