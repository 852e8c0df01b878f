/*
 * Runs message dialogs against a test platform that gives prepared answers and records what was
 * shown, then checks captions, texts, the closing button and the switch that silences number
 * reports. An answer is queued before the call that shows its dialog.
 */
#include <gtest/gtest.h>

#include "app/program.h"
#include "help/message_dialogs.h"
#include "support/test_program.h"

namespace quenda {
namespace {

TEST(MessageDialogs, BufferFullShowsItsMessage) {
    TestProgram t;
    t.platform.answer(DIALOG_BUFFER_FULL, {}, BUTTON_OK);
    showBufferFull(t.p());
    ASSERT_EQ(t.platform.shownDialogs().size(), 1u);
    const Dialog& shown = t.platform.shownDialogs()[0].asShown;
    EXPECT_EQ(shown.caption(), "Buffer full");
    bool textFound = false;
    // The text may stand in whichever control holds it, so the test does not depend on the order
    // of the controls.
    for (const ControlState& control : shown.controls()) {
        textFound |= control.text == "Do not overwrite existing good files.";
    }
    EXPECT_TRUE(textFound);
}

TEST(MessageDialogs, UnreadableNumbersAreReportedOnlyWhileReportingIsOn) {
    TestProgram t;
    t.platform.setLanguage(LANGUAGE_ID_GERMAN);
    t.platform.answer(DIALOG_UNREADABLE_NUMBER, {}, BUTTON_OK);
    reportUnreadableNumber(t.p());
    ASSERT_EQ(t.platform.shownDialogIds(), std::vector<int>{DIALOG_UNREADABLE_NUMBER});
    EXPECT_EQ(t.platform.shownDialogs()[0].asShown.caption(), "Fehlermeldung");

    t.p().switches.reportUnreadableNumbers = false;
    // No second answer is queued; the count stays at 1 because the switch stops the report before
    // a dialog appears.
    reportUnreadableNumber(t.p());
    EXPECT_EQ(t.platform.shownDialogIds().size(), 1u);
}

TEST(MessageDialogs, ANoticeDialogIsShownOnceAndGivesItsClosingButton) {
    TestProgram t;
    t.platform.answer(DIALOG_BUFFER_FULL, {}, BUTTON_CANCEL);
    EXPECT_EQ(runNoticeDialog(t.p(), DIALOG_BUFFER_FULL), BUTTON_CANCEL);
    EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>{DIALOG_BUFFER_FULL});
}

}  // namespace
}  // namespace quenda
