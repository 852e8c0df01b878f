// The dialog-resource parser, text conversion and the dialog record's control operations.

#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "scripted_platform.h"

namespace quenda {
namespace {

// A sample resource text is parsed, and the result feeds the tests of the parser and of the dialog
// record. The parser turns the text into resources by dialog id; a Dialog then starts from one
// resource in one language and is changed through control functions that take a control id and
// sometimes a part. Text conversion between UTF-8 and Latin-1 is tested alone. The last tests load
// dialogs through the scripted platform, where unknown ids raise errors instead of passing
// quietly.
const char* const SAMPLE = R"(# a comment line
dialog 500 "Sample \"one\"" "Beispiel \\ eins"

text -1 row=0 col=0 span=3 "Name:" "Name:"
edit 1002 row=1 col=0 width=8 lines=3 "abc" "abc"
check 1003 checked "Grün" "Grün"
radio 1010 "A" "A"
radio 1011 checked "B" "B"
radio 1012 group "C" "C"
radio 1013 "D" "D"
text -1 "between" "dazwischen"
radio 1014 "E" "E"
list 1020 lines=5 "" ""
item "first" "erste"
item "second" "zweite"
combo 1021 "typed" "getippt"
item "x" "x"
push 1 disabled "OK" "OK"
push 2 "Cancel\nnow" "Abbrechen"
)";

// A failed parse is recorded with its message and gives an empty resource, so the caller's own
// checks fail as well. GoogleTest's ASSERT macros work only in functions returning void, hence the
// explicit test before the lookup.
DialogResource parseOne(const std::string& text, int id) {
    std::string error;
    auto parsed = parseDialogResources(text, &error);
    EXPECT_TRUE(parsed.has_value()) << error;
    if (!parsed || !parsed->count(id)) return {};
    return parsed->at(id);
}

TEST(DialogResources, ParsesEveryKindOptionAndEscape) {
    DialogResource d = parseOne(SAMPLE, 500);
    // The two labels count although they share the id -1; the three items do not, because they
    // belong to the list or combo before them.
    ASSERT_EQ(d.controls.size(), 13u);
    EXPECT_EQ(d.caption[0], "Sample \"one\"");
    EXPECT_EQ(d.caption[1], "Beispiel \\ eins");

    const ControlResource* edit = d.control(1002);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->kind, ControlKind::Edit);
    EXPECT_EQ(edit->row, 1);
    EXPECT_EQ(edit->width, 8);
    EXPECT_EQ(edit->lines, 3);
    // A label with id -1 is not unique, so it is reached by its index.
    EXPECT_EQ(d.controls[0].span, 3);

    EXPECT_TRUE(d.control(1003)->checked);
    EXPECT_EQ(d.control(1003)->text[1], "Gr\xFCn");   // UTF-8 in the file, Latin-1 inside
    EXPECT_FALSE(d.control(1)->enabled);
    EXPECT_EQ(d.control(2)->text[0], "Cancel\nnow");

    const ControlResource* list = d.control(1020);
    ASSERT_EQ(list->items.size(), 2u);
    EXPECT_EQ(list->items[1].first, "second");
    EXPECT_EQ(list->items[1].second, "zweite");
    EXPECT_EQ(d.control(1021)->items.size(), 1u);
}

TEST(DialogResources, RadioGroupsRunUntilGroupOrAnotherControl) {
    DialogResource d = parseOne(SAMPLE, 500);
    // A group is named by the id of its first radio button. Button 1011 joins 1010, and 1012 opens
    // a new group through its option. The label after 1013 ends that group, so 1014 stands alone.
    EXPECT_EQ(d.control(1010)->radioGroup, 1010);
    EXPECT_EQ(d.control(1011)->radioGroup, 1010);
    EXPECT_EQ(d.control(1012)->radioGroup, 1012);   // "group" starts a new one
    EXPECT_EQ(d.control(1013)->radioGroup, 1012);
    EXPECT_EQ(d.control(1014)->radioGroup, 1014);   // not consecutive with 1013
}

TEST(DialogResources, ReportsFaultsWithTheirLine) {
    struct Case {
        const char* text;
        const char* expected;   // part of the error
    } cases[] = {
        {"dialog 1 \"a\" \"b\"\nbutton 3 \"x\" \"y\"", "line 2"},
        {"dialog 1 \"a\" \"b\"\nedit 3 \"only English\"", "German"},
        {"dialog 1 \"a\"", "German"},
        {"dialog 1 \"a\" \"b\"\nedit 3 \"x\" \"y\"\nitem \"i\" \"j\"", "not a list"},
        {"dialog 1 \"a\" \"b\"\nedit 3 \"x\" \"y\"\ncheck 3 \"x\" \"y\"", "used twice"},
        {"dialog 1 \"a\" \"b\"\ndialog 1 \"a\" \"b\"", "declared twice"},
        {"dialog 1 \"a\" \"b", "unterminated"},
        {"dialog 1 \"a\\t\" \"b\"", "escape"},
        {"edit 3 \"x\" \"y\"", "before any dialog"},
        {"dialog 1 \"a\" \"b\"\nedit 3 size=4 \"x\" \"y\"", "unknown option"},
        {"dialog 1 \"a\" \"b\"\nedit 3 row=x \"x\" \"y\"", "bad value"},
        {"dialog 1 \"a\" \"b\"\npush 0 \"x\" \"y\"", "positive id"},
        {"dialog 1 \"a\" \"b\"\ncheck 4 group \"x\" \"y\"", "radio"},
        {"dialog 0 \"a\" \"b\"", "positive id"},
        {"item \"x\" \"y\"", "without a control"},
    };
    for (const Case& c : cases) {
        std::string error;
        // Each text has one fault, and the error must contain the given fragment. The first case
        // also checks that lines are counted from 1: the unknown word is in the second line.
        EXPECT_FALSE(parseDialogResources(c.text, &error).has_value()) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(DialogResources, LabelsMayShareANonPositiveId) {
    DialogResource d = parseOne("dialog 7 \"a\" \"b\"\ntext -1 \"x\" \"y\"\ntext -1 \"z\" \"w\"", 7);
    // The check for ids used twice applies to positive ids, so both labels are kept.
    EXPECT_EQ(d.controls.size(), 2u);
}

TEST(TextConversion, Utf8ToLatin1AndBack) {
    struct Case {
        std::string utf8;
        std::string latin1;
    } cases[] = {
        {"Prüfung", "Pr\xFC" "fung"},
        {"Straße ÄÖÜ", "Stra\xDF" "e \xC4\xD6\xDC"},
        {"\xC2\xA0", "\xA0"},
        {"€", "?"},            // outside Latin-1
        {"a\xFF" "b", "a?b"},  // not UTF-8
        {"\xC3", "?"},         // cut sequence
        {"\xC3(", "?("},       // bad continuation
    };
    // One question mark replaces a whole character, however many bytes it has: the euro sign takes
    // three and gives one. After a broken sequence reading resumes at the next byte, so the
    // bracket behind 0xC3 survives.
    for (const Case& c : cases) EXPECT_EQ(utf8ToLatin1(c.utf8), c.latin1) << c.utf8;

    std::string all;
    // The loop covers the 255 byte values other than zero, including 128 to 159, so none of them
    // may be lost on the way to UTF-8 and back.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(utf8ToLatin1(latin1ToUtf8(all)), all);
}

class DialogRecord : public ::testing::Test {
protected:
    // The dialog is built from the address of the resource, and members are initialised in the
    // order of declaration, so the resource has to stay above the dialog.
    DialogResource resource = parseOne(SAMPLE, 500);
    Dialog dialog{&resource, Language::English};
};

TEST_F(DialogRecord, StartsFromTheResourceInItsLanguage) {
    Dialog german(&resource, Language::German);
    EXPECT_EQ(german.caption(), "Beispiel \\ eins");
    EXPECT_EQ(getControlText(german, 1021), "getippt");
    // As a part, a positive number picks a list item counted from 1; without a part the control's
    // own text is read.
    EXPECT_EQ(getControlText(german, 1020, 1), "erste");
    EXPECT_EQ(getControlText(dialog, 1020, 1), "first");
    EXPECT_TRUE(getControlFlag(dialog, 1011));
    EXPECT_FALSE(isControlEnabled(dialog, 1));
    EXPECT_EQ(dialog.id(), 500);
}

TEST_F(DialogRecord, TextPartsOfListsAndCombos) {
    setControlText(dialog, 1002, "typed");
    EXPECT_EQ(getControlText(dialog, 1002), "typed");

    // The sample list has two items, so appending makes this the third. Part 2 then replaces an
    // item, and part 5 extends the list, leaving an empty item 4 in the gap.
    setControlText(dialog, 1020, "third", PART_APPEND_ITEM);
    setControlText(dialog, 1020, "SECOND", 2);
    setControlText(dialog, 1020, "fifth", 5);   // past the end: the list grows
    EXPECT_EQ(dialog.control(1020)->items,
              (std::vector<std::string>{"first", "SECOND", "third", "", "fifth"}));
    EXPECT_EQ(getControlText(dialog, 1020), "");   // nothing selected
    setListSelection(dialog, 1020, 3);
    // For a list, reading without a part gives the text of the selected item, and nothing while no
    // item is selected.
    EXPECT_EQ(getControlText(dialog, 1020), "third");
    EXPECT_EQ(getControlText(dialog, 1020, 9), "");

    setControlText(dialog, 1021, "edited", PART_COMBO_EDIT);
    EXPECT_EQ(getControlText(dialog, 1021, PART_COMBO_EDIT), "edited");
    EXPECT_EQ(getControlText(dialog, 1021), "edited");
}

TEST_F(DialogRecord, CountKeepsTheFirstItemsAndDropsASelectionBeyond) {
    setListSelection(dialog, 1020, 2);
    // Item 2 is selected and just one item remains, so the selection falls back to 0, which means
    // none.
    setControlCount(dialog, 1020, 1);
    EXPECT_EQ(dialog.control(1020)->items, std::vector<std::string>{"first"});
    EXPECT_EQ(getListSelection(dialog, 1020), 0);
    setControlCount(dialog, 1020, 3);
    EXPECT_EQ(dialog.control(1020)->items, (std::vector<std::string>{"first", "", ""}));
    // The list has three items, so selecting the fourth must leave the selection at none.
    setListSelection(dialog, 1020, 4);   // no such item
    EXPECT_EQ(getListSelection(dialog, 1020), 0);
}

TEST_F(DialogRecord, CheckingARadioButtonClearsOnlyItsGroup) {
    // Both groups now have a button checked, so the next call can show that it clears 1011 in its
    // own group and leaves 1013 alone.
    setControlFlag(dialog, 1013, true);
    setControlFlag(dialog, 1010, true);
    EXPECT_TRUE(getControlFlag(dialog, 1010));
    EXPECT_FALSE(getControlFlag(dialog, 1011));
    EXPECT_TRUE(getControlFlag(dialog, 1013));   // other group untouched
    setControlFlag(dialog, 1012, true);
    EXPECT_FALSE(getControlFlag(dialog, 1013));
    EXPECT_TRUE(getControlFlag(dialog, 1010));

    setControlFlag(dialog, 1003, false);
    EXPECT_FALSE(getControlFlag(dialog, 1003));
    // The part chooses which flag is set: enabled here, checked when it is left out.
    setControlFlag(dialog, 1, true, PART_ENABLED);
    EXPECT_TRUE(isControlEnabled(dialog, 1));
    EXPECT_FALSE(getControlFlag(dialog, 1));   // enabling is not checking
}

TEST_F(DialogRecord, UnknownControlCallsTheHookWithBothIds) {
    std::vector<std::pair<int, int>> seen;
    dialog.onUnknownControl = [&](int d, int c) { seen.emplace_back(d, c); };
    // An unknown id must not stop the caller: writing does nothing more than call the hook, and
    // reading gives an empty text or false. All three calls are reported, in order.
    setControlText(dialog, 4242, "x");
    EXPECT_EQ(getControlText(dialog, 4243), "");
    EXPECT_FALSE(getControlFlag(dialog, 4244));
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{500, 4242}, {500, 4243}, {500, 4244}}));
}

TEST(LoadDialog, ShowsGermanOnlyForExactlyTheGermanIdentifier) {
    struct Case {
        int languageId;
        std::string caption;
    } cases[] = {{0x407, "Warnung"}, {0x409, "Warning"}, {0x807, "Warning"}, {0x7, "Warning"}};
    // The identifiers 0x807 and 0x7 share their low byte with 0x407 and must still give English,
    // so the whole number has to be compared, not just its language part.
    for (const Case& c : cases) {
        ScriptedPlatform platform;
        platform.setLanguage(c.languageId);
        Dialog d = platform.loadDialog(326);
        EXPECT_TRUE(d.exists());
        EXPECT_EQ(d.caption(), c.caption) << std::hex << c.languageId;
    }
}

TEST(LoadDialog, UnknownDialogAndControlFailTheScript) {
    ScriptedPlatform platform;
    // An unknown dialog fails at loading, while an unknown control fails later, on first use.
    EXPECT_THROW(platform.loadDialog(99999), ScriptError);
    Dialog d = platform.loadDialog(328);
    // The exception is caught by hand because its message is checked too: it must name both the
    // control and the dialog, so that a failing script can be traced.
    try {
        setControlText(d, 777, "x");
        FAIL() << "no error for an unknown control";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("control 777 of dialog 328"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace quenda
