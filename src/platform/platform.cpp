#include "platform/platform.h"

#include <new>

namespace quenda {

namespace {

// Texts inside the program are Latin-1.
constexpr const char* OUT_OF_MEMORY_ENGLISH =
    "There is not enough memory for this command; it was ended. The railway in memory is kept.";
constexpr const char* OUT_OF_MEMORY_GERMAN =
    "F\xfcr diesen Befehl reicht der Speicher nicht; er wurde beendet. Die Bahn im Speicher bleibt erhalten.";

}  // namespace

void runCommandKeepingTheProgram(Platform& platform, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::bad_alloc&) {
        try {
            platform.writeMessageLine(MESSAGE_WINDOW, showsGerman(platform) ? OUT_OF_MEMORY_GERMAN : OUT_OF_MEMORY_ENGLISH);
        } catch (const std::bad_alloc&) {
            // Not even the message fits: the program still goes on.
        }
    }
}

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
