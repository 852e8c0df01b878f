#include "platform/platform.h"

namespace quenda {

Dialog Platform::loadDialog(int resourceId) {
    const DialogResource* resource = findDialogResource(resourceId);
    if (!resource) {
        unknownDialog(resourceId);
        // A record without a resource: runDialog answers it with DIALOG_NOT_SHOWN.
        return Dialog();
    }
    Dialog dialog(resource, languageFor(systemLanguage()));
    dialog.onUnknownControl = [this](int dialogId, int controlId) {
        unknownControl(dialogId, controlId);
    };
    return dialog;
}

}  // namespace quenda
