// Dialogs built from resources: the values the program put in are shown, the user's changes come
// back into the record, and the button that closed it is the answer.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "platform/qt/qt_platform.h"
#include "qt_test_support.h"

namespace quenda {
namespace {

// Each control line gives an id, a grid place and two texts, English then German. Item lines fill
// the list or combo above them, so 1009 starts with two rows. The word group opens a new set of
// radio buttons: 1005 and 1006 exclude each other, and so do 1007 and 1008, so switching one pair
// must leave the other alone.
constexpr std::string_view RESOURCE = R"(dialog 900 "Rail properties" "Gleiseigenschaften"
text -1 row=0 col=0 "Name" "Name"
edit 1002 row=0 col=1 width=8 "" ""
edit 1003 row=1 col=0 span=2 lines=3 "" ""
check 1004 row=2 col=0 "&Electric" "&Elektrisch"
radio 1005 row=3 col=0 group "Left" "Links"
radio 1006 row=3 col=1 "Right" "Rechts"
radio 1007 row=4 col=0 group checked "Up" "Hoch"
radio 1008 row=4 col=1 "Down" "Tief"
list 1009 row=5 col=0 lines=4 "" ""
item "first" "erste"
item "second" "zweite"
combo 1010 row=5 col=1 "" ""
item "10" "10"
item "20" "20"
group 1011 row=6 col=0 span=2 "Frame" "Rahmen"
picture 1012 row=6 col=0 "" ""
push 1 row=7 col=0 "OK" "OK"
push 2 row=7 col=1 "Cancel" "Abbrechen"
push 3 row=7 col=2 "&Browse" "&Suchen"
check 1013 row=8 col=0 disabled "Locked" "Gesperrt"
)";

// Parses RESOURCE on the first call and keeps the map in a static, so the address handed to a
// Dialog stays valid for the whole run. A text that does not parse is reported and leaves an empty
// map, on which at(900) then throws.
const DialogResource& testResource() {
    static const std::map<int, DialogResource> resources = [] {
        std::string error;
        auto parsed = parseDialogResources(RESOURCE, &error);
        if (!parsed) ADD_FAILURE() << error;
        return parsed.value_or(std::map<int, DialogResource>{});
    }();
    return resources.at(900);
}

// Looks a widget up by object name and type: id 1002 gives control1002. The result is null when no
// child matches both, which hasGroup and hasPicture below turn into a yes or no.
template <typename W>
W* control(QWidget* dialog, int id) {
    return dialog->findChild<W*>(QStringLiteral("control%1").arg(id));
}

class DialogTest : public ::testing::Test {
protected:
    QtPlatform platform;
    Dialog dialog{&testResource(), Language::English};
};

TEST_F(DialogTest, ShowsTheRecordsValuesAndCopiesTheUsersChangesBack) {
    setControlText(dialog, 1002, "ABC\xE4");   // Latin-1 a-umlaut
    setControlText(dialog, 1003, "one\ntwo");
    setControlFlag(dialog, 1004, true);
    setControlFlag(dialog, 1006, true);
    // The resource's two items are already in the list, so this one becomes the third row.
    setControlText(dialog, 1009, "third", PART_APPEND_ITEM);
    // Selections in the record count from 1, rows in Qt from 0: 2 here is seen as row 1, and row 2
    // chosen below comes back as 3.
    setListSelection(dialog, 1009, 2);
    setControlText(dialog, 1010, "15", PART_COMBO_EDIT);

    // Each default differs from the value expected further down, so a handler that never ran
    // cannot pass. Despite its name, locked takes isEnabled() and must end up false.
    struct Seen {
        std::string caption, name, notes;
        bool electric = false, right = false, up = false, locked = true;
        int listRows = 0, listRow = -1;
        QString combo;
        bool hasGroup = false, hasPicture = false;
    } seen;
    // Registered before runDialog, which does not return until the dialog is closed. The handler
    // only collects what it sees; the checks wait until the run is over.
    whenModalDialogOpens([&seen](QWidget* w) {
        seen.caption = w->windowTitle().toStdString();
        seen.name = control<QLineEdit>(w, 1002)->text().toStdString();
        seen.notes = control<QPlainTextEdit>(w, 1003)->toPlainText().toStdString();
        seen.electric = control<QCheckBox>(w, 1004)->isChecked();
        seen.right = control<QRadioButton>(w, 1006)->isChecked();
        seen.up = control<QRadioButton>(w, 1007)->isChecked();
        seen.locked = control<QCheckBox>(w, 1013)->isEnabled();
        seen.listRows = control<QListWidget>(w, 1009)->count();
        seen.listRow = control<QListWidget>(w, 1009)->currentRow();
        seen.combo = control<QComboBox>(w, 1010)->currentText();
        seen.hasGroup = control<QGroupBox>(w, 1011) != nullptr;
        seen.hasPicture = control<QLabel>(w, 1012) != nullptr;

        control<QLineEdit>(w, 1002)->setText(QStringLiteral("Gr\u00fcn"));
        control<QCheckBox>(w, 1004)->setChecked(false);
        control<QRadioButton>(w, 1005)->setChecked(true);   // clears "Right" in its group only
        control<QListWidget>(w, 1009)->setCurrentRow(2);
        control<QComboBox>(w, 1010)->setEditText(QStringLiteral("20"));
        // Has to come last: the click closes the dialog, and the record must then hold the changes
        // made above.
        control<QPushButton>(w, 3)->click();
    });
    EXPECT_EQ(platform.runDialog(dialog), 3);

    EXPECT_EQ(seen.caption, "Rail properties");
    // toStdString gives UTF-8, so the record's single byte E4 is expected here as a two-byte
    // character.
    EXPECT_EQ(seen.name, "ABC\u00e4");
    EXPECT_EQ(seen.notes, "one\ntwo");
    EXPECT_TRUE(seen.electric);
    EXPECT_TRUE(seen.right);
    EXPECT_TRUE(seen.up);
    EXPECT_FALSE(seen.locked);
    EXPECT_EQ(seen.listRows, 3);
    EXPECT_EQ(seen.listRow, 1);
    EXPECT_EQ(seen.combo, QStringLiteral("15"));
    EXPECT_TRUE(seen.hasGroup);
    EXPECT_TRUE(seen.hasPicture);

    EXPECT_EQ(getControlText(dialog, 1002), "Gr\xFCn");   // back in Latin-1
    EXPECT_EQ(getControlText(dialog, 1003), "one\ntwo");
    EXPECT_FALSE(getControlFlag(dialog, 1004));
    EXPECT_TRUE(getControlFlag(dialog, 1005));
    EXPECT_FALSE(getControlFlag(dialog, 1006));
    EXPECT_TRUE(getControlFlag(dialog, 1007));
    EXPECT_EQ(getListSelection(dialog, 1009), 3);
    EXPECT_EQ(getControlText(dialog, 1009), "third");
    EXPECT_EQ(getControlText(dialog, 1010, PART_COMBO_EDIT), "20");
    EXPECT_EQ(getListSelection(dialog, 1010), 2);
}

// Runs the same record three times, once for each case. The close box has no button of its own and
// counts as Cancel.
TEST_F(DialogTest, EachWayOfClosingGivesItsButton) {
    struct Case {
        const char* how;
        std::function<void(QWidget*)> close;
        int button;
    } cases[] = {
        {"OK", [](QWidget* w) { control<QPushButton>(w, BUTTON_OK)->click(); }, BUTTON_OK},
        {"Cancel", [](QWidget* w) { control<QPushButton>(w, BUTTON_CANCEL)->click(); }, BUTTON_CANCEL},
        {"close box", [](QWidget* w) { w->close(); }, BUTTON_CANCEL},
    };
    for (const Case& c : cases) {
        whenModalDialogOpens(c.close);
        EXPECT_EQ(platform.runDialog(dialog), c.button) << c.how;
    }
}

TEST_F(DialogTest, TheCurvesTiltListOffersItsElevenValuesOnly) {
    // The attach end dialog of a curve, filled as the attach fills it for a moving curve.
    Dialog curve(findDialogResource(240), Language::English);
    // Position in this array is position in the list: index 3, chosen below, is the fourth text.
    const char* tilts[] = {"  0 m flat", "  1 m rising right", " -1 m descending right", "  2 m rising right",
                           " -2 m descending right", "  4 m rising right", " -4 m descending right",
                           "  6 m rising right", " -6 m descending right", "  8 m rising right",
                           " -8 m descending right"};
    for (const char* tilt : tilts) setControlText(curve, 1100, tilt, PART_APPEND_ITEM);
    bool editable = true;
    int items = 0;
    QString first;
    whenModalDialogOpens([&](QWidget* w) {
        auto* list = control<QComboBox>(w, 1100);
        editable = list->isEditable();
        items = list->count();
        first = list->currentText();
        list->setCurrentIndex(3);
        control<QPushButton>(w, 1003)->click();
    });
    EXPECT_EQ(platform.runDialog(curve), 1003);
    EXPECT_FALSE(editable) << "no text of the user's own";
    EXPECT_EQ(items, 11);
    EXPECT_EQ(first, QStringLiteral("  0 m flat")) << "the first value stands until another is chosen";
    EXPECT_EQ(getControlText(curve, 1100), "  2 m rising right");
}

// Uses the same resource as the fixture's dialog; only the language differs, and it picks the
// second text of each pair. The & of the shortcut letter stays in the text.
TEST_F(DialogTest, GermanRecordShowsTheGermanTexts) {
    Dialog german(&testResource(), Language::German);
    QString caption, check;
    whenModalDialogOpens([&](QWidget* w) {
        caption = w->windowTitle();
        check = control<QCheckBox>(w, 1004)->text();
        control<QPushButton>(w, BUTTON_OK)->click();
    });
    EXPECT_EQ(platform.runDialog(german), BUTTON_OK);
    EXPECT_EQ(caption, QStringLiteral("Gleiseigenschaften"));
    EXPECT_EQ(check, QStringLiteral("&Elektrisch"));
}

// A default-built Dialog has no resource. No handler is registered, because runDialog is expected
// to return without opening anything.
TEST_F(DialogTest, RecordWithoutResourceIsNotShown) {
    Dialog missing;
    EXPECT_EQ(platform.runDialog(missing), DIALOG_NOT_SHOWN);
}

TEST_F(DialogTest, ClosingTheFrameEndsTheDialogWithShutdown) {
    // Closing the frame from inside the modal dialog makes runDialog throw instead of returning a
    // button. The second run must throw too, with no handler there to answer a dialog.
    whenModalDialogOpens([this](QWidget*) { platform.frame().close(); });
    EXPECT_THROW(platform.runDialog(dialog), Shutdown);
    EXPECT_THROW(platform.runDialog(dialog), Shutdown);   // and no dialog opens after it
}

}  // namespace
}  // namespace quenda
