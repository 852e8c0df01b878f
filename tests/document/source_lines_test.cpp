/*
 * Checks the fixed-column text lines that make up a railway: how a line's kind is recognised, how
 * its fields are written and read, and how lines are deleted and appended. Columns and line
 * numbers both count from 1, and a line is padded with blanks to LINE_WIDTH. The format tests run
 * in a circle, from values to text, back to values and often to text again, so writer and reader
 * have to agree on the columns. Endpoint lines refer to other lines by number, so the deletion
 * tests compare those numbers as well as which lines remain.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/program.h"
#include "document/line_edits.h"
#include "document/rail_line_buffer.h"
#include "help/message_dialogs.h"
#include "support/test_program.h"

namespace quenda {
namespace {

// Lets expected text be written without its trailing blanks, since str() gives the full width.
// resize() would also cut a longer text without a word, so an expected line must fit in
// LINE_WIDTH.
std::string padded(std::string text) {
    text.resize(LINE_WIDTH, ' ');
    return text;
}

TEST(LineKinds, AreRecognisedByTheirLeadingColumns) {
    // The flags are independent: an endpoint line is also a directive and an object macro is also
    // a macro, while an inactive macro starts with ";" and yet is no directive.
    struct Case {
        const char* text;
        bool directive, endpoint, macro, objectMacro, inactive, tab, countRecord;
    } cases[] = {
        {";Velto AddEP 048:00:00.0000", true, true, false, false, false, false, false},
        {";Velto MidEP", true, true, false, false, false, false, false},
        {";Velto TrigPt  048:00:00.0000", true, false, false, false, false, false, false},
        {";Velto Comment EP here", true, false, false, false, false, false, false},
        // Column 13 begins the latitude: its "-" south of the equator leaves the line an endpoint line.
        {";Velto AddEP-048:00:00.0000-011:00:00.0000", true, true, false, false, false, false, false},
        {";Velto DelEP-033:52:00.0000 151:12:00.0000", true, true, false, false, false, false, false},
        {";Velto ExpEP 051:28:00.0000-000:27:00.0000", true, true, false, false, false, false, false},
        {";Velto XyzEP-048:00:00.0000", true, false, false, false, false, false, false},  // no endpoint tag
        {";Velto AddE  048:00:00.0000", true, false, false, false, false, false, false},
        {";VeltoxAddEP ", false, false, false, false, false, false, false},  // column 7 not blank
        {";Velto nscs=   120", true, false, false, false, false, false, true},
        {"Macro( ..\\Rails\\R1.api ", false, false, true, true, false, false, false},
        {"Macro( Airport.api", false, false, true, false, false, false, false},
        {";acro( ..\\Rails\\R1.api ", false, false, false, false, true, false, false},
        {"\tPoint( 1 )", false, false, false, false, false, true, false},
        {"Header( 1 ", false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SourceLine line(c.text);
        EXPECT_EQ(isDirectiveLine(line), c.directive) << c.text;
        EXPECT_EQ(isEndpointLine(line), c.endpoint) << c.text;
        EXPECT_EQ(isMacroLine(line), c.macro) << c.text;
        EXPECT_EQ(isObjectMacroLine(line), c.objectMacro) << c.text;
        EXPECT_EQ(isInactiveMacroLine(line), c.inactive) << c.text;
        EXPECT_EQ(isTabIndentedLine(line), c.tab) << c.text;
        EXPECT_EQ(isLineCountRecord(line), c.countRecord) << c.text;
    }
    // "Header( 1 " has none of the seven kinds in the table above, but it does count as scenery
    // header text.
    EXPECT_TRUE(isSceneryHeaderText(SourceLine("Header( 1 +048:00:00")));
    EXPECT_TRUE(isSceneryHeaderText(SourceLine("GenExcl")));
    EXPECT_TRUE(isDirective(SourceLine(";Velto nslot=  20"), "nslot="));
    EXPECT_TRUE(isDirective(SourceLine(";Velto 3D"), "3D"));
    // The whole keyword has to match: the blank after "nslo" is not the "t" of "nslot=".
    EXPECT_FALSE(isDirective(SourceLine(";Velto nslo"), "nslot="));
}

TEST(LineKinds, EndpointTagsChangeOnlyColumnsEightToTen) {
    SourceLine line(";Velto AddEP 048:00:00.0000 011:00:00.0000  90.00");
    EXPECT_EQ(endpointKind(line), EndpointKind::Add);
    // The copy has to be taken before the tag changes, as the loop below compares each column
    // outside 8-10 with it.
    SourceLine before = line;
    setEndpointKind(line, EndpointKind::Mid);
    EXPECT_EQ(endpointKind(line), EndpointKind::Mid);
    for (int c = 1; c <= LINE_WIDTH; ++c) {
        if (c < 8 || c > 10) {
            EXPECT_EQ(line.column(c), before.column(c)) << "column " << c;
        }
    }
    setEndpointKind(line, EndpointKind::Del);
    // The tag field covers columns 1-12, from the ";" to the "EP", although only the three letters
    // in 8-10 tell the kinds apart.
    EXPECT_EQ(line.columns(endpoint_columns::tag), ";Velto DelEP");
    // An unknown tag gives no kind at all and does not fall back to one of the four.
    EXPECT_EQ(endpointKind(SourceLine(";Velto XyzEP ")), std::nullopt);
    EXPECT_EQ(endpointKind(SourceLine(";Velto Marker ")), std::nullopt);
}

// Rails 2, train 3, return slot 20, parent 100 and attached object 205 all differ, so two of these
// fields changing places would show in the text. Fields not set here are written as 0.
EndpointLineValues sampleEndpoint() {
    EndpointLineValues v;
    v.kind = EndpointKind::Add;
    v.lat = AngleText(" 048:07:30.2500");
    v.lon = AngleText("-011:59:59.9999");
    v.heading = 90;
    v.height = 12.5;
    v.rails = 2;
    v.primaryStartSlot = 1;
    v.primaryReturnSlot = 20;
    v.parentEndpointLine = 100;
    v.primaryTrain = 3;
    v.objectEnd = 1;
    v.attachedObjectLine = 205;
    return v;
}

TEST(EndpointLine, IsWrittenToTheColumnAndReadsBackTheSameValues) {
    SourceLine line = formatEndpointLine(sampleEndpoint());
    // The two angles fill 13-27 and 28-42 with no column between them, so the minus of the
    // longitude directly follows the last digit of the latitude. Further on, the parent stands in
    // 68-72 and the attached object in 98-102.
    EXPECT_EQ(line.str(), padded(";Velto AddEP 048:07:30.2500-011:59:59.9999 90.00   12.50  2  1   20  100"
                                 "    3    0    0    0    1  205"));
    std::optional<EndpointLineValues> read = readEndpointLine(line);
    // ASSERT ends the test here when nothing was read, because the lines below dereference the
    // optional.
    ASSERT_TRUE(read);
    // The heading written F6.2 reads back through F6.3 as 90.0: the text carries its point.
    EXPECT_DOUBLE_EQ(read->heading, 90.0);
    EXPECT_DOUBLE_EQ(read->height, 12.5);
    EXPECT_EQ(read->lat.view(), " 048:07:30.2500");
    EXPECT_EQ(read->lon.view(), "-011:59:59.9999");
    EXPECT_EQ(read->rails, 2);
    EXPECT_EQ(read->primaryReturnSlot, 20);
    EXPECT_EQ(read->parentEndpointLine, 100);
    EXPECT_EQ(read->primaryTrain, 3);
    EXPECT_EQ(read->objectEnd, 1);
    EXPECT_EQ(read->attachedObjectLine, 205);
    // Writing the values again also covers the fields not compared one by one, such as the primary
    // start slot: a value lost in reading would change the text.
    EXPECT_EQ(formatEndpointLine(*read), line);
}

TEST(EndpointLine, EveryKindReadsInBothHemispheresAndOnBothSidesOfGreenwich) {
    const char* positions[][2] = {
        {" 048:07:30.2500", " 011:34:00.0000"},
        {" 048:07:30.2500", "-011:59:59.9999"},
        {"-033:52:10.0000", " 151:12:30.0000"},
        {"-034:36:00.0000", "-058:22:00.0000"},
    };
    for (const auto& at : positions) {
        // Four positions with four kinds make sixteen lines. A sign in column 13 touches the "EP"
        // of the tag, so neither the kind nor the fields may depend on a blank there.
        for (EndpointKind kind : {EndpointKind::Add, EndpointKind::Mid, EndpointKind::Exp, EndpointKind::Del}) {
            EndpointLineValues v = sampleEndpoint();
            v.kind = kind;
            v.lat = AngleText(at[0]);
            v.lon = AngleText(at[1]);
            SourceLine line = formatEndpointLine(v);
            EXPECT_TRUE(isEndpointLine(line)) << line.view();
            EXPECT_EQ(endpointKind(line), kind) << line.view();
            std::optional<EndpointLineValues> read = readEndpointLine(line);
            ASSERT_TRUE(read) << line.view();
            EXPECT_EQ(read->lat.view(), at[0]);
            EXPECT_EQ(read->lon.view(), at[1]);
            // The parent and the attached object stand far to the right of the angles, so they
            // show that a sign does not shift the later fields.
            EXPECT_EQ(read->parentEndpointLine, 100);
            EXPECT_EQ(read->attachedObjectLine, 205);
        }
    }
}

// Two decimals fit seven columns, 50-56, from -999.99 to 9999.99. Beyond that the number also
// takes column 49, which is otherwise blank: 10000 becomes "10000.00" and stands right against the
// heading's " 90.00".
TEST(EndpointLine, HeightsThatDoNotFitSevenColumnsUseTheReadersEight) {
    struct Case {
        double height;
        const char* columns43to56;   // heading 90 in 43-48, then 49-56
    } cases[] = {
        {9999.99, " 90.00 9999.99"},
        {-999.99, " 90.00 -999.99"},
        {10000.0, " 90.0010000.00"},
        {-1000.5, " 90.00-1000.50"},
        {99999.99, " 90.0099999.99"},
    };
    for (const Case& c : cases) {
        EndpointLineValues v = sampleEndpoint();
        v.height = c.height;
        SourceLine line = formatEndpointLine(v);
        EXPECT_EQ(line.columns({43, 56}), c.columns43to56) << c.height;
        std::optional<EndpointLineValues> read = readEndpointLine(line);
        ASSERT_TRUE(read) << c.height;
        EXPECT_DOUBLE_EQ(read->height, c.height);
        // The wider height grows to the left only, so columns 57-102 must equal those of the
        // sample with height 12.5.
        EXPECT_EQ(line.columns({57, 102}), formatEndpointLine(sampleEndpoint()).columns({57, 102}));
    }
}

TEST(EndpointLine, AnUnreadableFieldIsReported) {
    SourceLine line = formatEndpointLine(sampleEndpoint());
    // One unreadable field makes the whole line unreadable; the reader does not put 0 in its
    // place.
    line.put(endpoint_columns::primaryTrain, "  x  ");
    EXPECT_EQ(readEndpointLine(line), std::nullopt);
    // A trig point is a directive but not an endpoint line, so it gives no values either.
    EXPECT_EQ(readEndpointLine(SourceLine(";Velto TrigPt  048:00:00.0000")), std::nullopt);
}

MacroLineValues sampleMacro() {
    MacroLineValues v;
    // The blanks that pad the name are dropped before the extension: the expected lines below show
    // "R1100.api".
    v.path = formatMacroPath("Rails", "R1100   ");
    v.lat = AngleText(" 048:07:30.2500");
    v.lon = AngleText(" 011:30:00.0000");
    v.height = 0.01;
    v.scale = 0.25;
    v.heading = 123.45;
    MacroParameters& m = v.parameters;
    m.p6 = 3;
    m.p7 = 1;
    m.p8 = 1;
    m.p9 = 105;
    m.visibility = 7000;
    // The fraction makes the difference between the layouts visible: layout A writes this
    // parameter with three decimals, as 1.500.
    m.p11 = 1.5;
    m.p12 = 0;
    m.p13 = 17;
    m.p14 = 20;
    m.p15 = 4;
    m.p16 = 1;
    return v;
}

TEST(MacroLine, LayoutsAAndBDifferOnlyInElevenAndTwelve) {
    // The common part is 32 columns of path, then 15 + 1 + 15 + 1 for the angles, 7 + 1 for the
    // height, 5 + 1 for the scale and 6 + 1 for the heading. That makes 85, so the parameters
    // start at column 86.
    const std::string head = padRight("Macro( ..\\Rails\\R1100.api ", 32) + " 048:07:30.2500" + " " +
                             " 011:30:00.0000" + " " + "   0.01" + " " + "0.250" + " " + "123.45" + " ";
    ASSERT_EQ(head.size(), 85u);
    SourceLine a = formatMacroLine(sampleMacro(), MacroTailLayout::A);
    EXPECT_EQ(a.str(), padded(head + "   3     1     1   105   7000   1.500   0    17    20     4     1 )"));
    MacroLineValues b = sampleMacro();
    // Layout B writes parameter 11 without decimals, so the sample's 1.5 is replaced by 0. Eleven
    // and twelve together take twelve columns in both layouts, "   1.500   0" or "     0     0",
    // and so the 17 after them stands in the same place.
    b.parameters.p11 = 0;
    SourceLine lineB = formatMacroLine(b, MacroTailLayout::B);
    EXPECT_EQ(lineB.str(), padded(head + "   3     1     1   105   7000     0     0    17    20     4     1 )"));

    for (MacroTailLayout layout : {MacroTailLayout::A, MacroTailLayout::B}) {
        SourceLine line = layout == MacroTailLayout::A ? a : lineB;
        // Nothing in these calls asks the line for its layout: the caller has to pass the one it
        // was written with.
        std::optional<MacroLineValues> read = readMacroLine(line, layout);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->path, sampleMacro().path);
        EXPECT_DOUBLE_EQ(read->height, 0.01);
        EXPECT_DOUBLE_EQ(read->scale, 0.25);
        EXPECT_DOUBLE_EQ(read->heading, 123.45);
        EXPECT_EQ(read->parameters.visibility, 7000);
        EXPECT_EQ(read->parameters.p16, 1);
        EXPECT_EQ(formatMacroLine(*read, layout), line);
    }
}

TEST(MacroLine, ParameterNineMayBeText) {
    MacroLineValues v = sampleMacro();
    v.parameters.p9IsText = true;
    v.parameters.p9Text = "ab";
    SourceLine line = formatMacroLine(v, MacroTailLayout::A);
    // Text is written from the left and filled up with blanks to the five columns, while numbers
    // stand at the right.
    EXPECT_EQ(line.columns(macro_columns::p9), "ab   ");
    std::optional<MacroLineValues> read = readMacroLine(line, MacroTailLayout::A);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->parameters.p9IsText);
    // The blanks come back as part of the text, so "ab" returns as "ab   ". Code that compares
    // this parameter has to allow for them.
    EXPECT_EQ(read->parameters.p9Text, "ab   ");
    EXPECT_EQ(formatMacroLine(*read, MacroTailLayout::A), line);

    // An inactive object reads the same way; another line does not.
    line.column(1) = ';';
    EXPECT_TRUE(readMacroLine(line, MacroTailLayout::A));
    EXPECT_FALSE(readMacroLine(SourceLine(";Velto Comment x"), MacroTailLayout::A));
}

// These constants are put into a line as whole blocks, so each must be as long as its column
// range. After changing a text or a range, the two have to be brought to the same length again.
TEST(MacroLine, FixedTextVariantsFillTheirColumnsExactly) {
    EXPECT_EQ(static_cast<int>(switch_tower_line::PATH.size()), macro_columns::path.width());
    EXPECT_EQ(static_cast<int>(village_line::PATH.size()), macro_columns::path.width());
    EXPECT_EQ(static_cast<int>(switch_tower_line::MIDDLE_TEXT.size()), switch_tower_line::middle.width());
    EXPECT_EQ(static_cast<int>(switch_tower_line::PARAMETERS_TEXT.size()), switch_tower_line::parameters.width());
    EXPECT_EQ(static_cast<int>(switch_tower_line::END_TEXT.size()), switch_tower_line::end.width());
    // The fixed paths must equal what the general path writer gives for the same folder and name,
    // down to the padding.
    EXPECT_EQ(formatMacroPath("Moving", "Switower"), switch_tower_line::PATH);
    EXPECT_EQ(formatMacroPath("Details", "Village1"), village_line::PATH);

    // A switch tower read through layout B's columns: colour 5 as %6, visibility 7000, " )" closing.
    SourceLine line;
    line.put(macro_columns::path, switch_tower_line::PATH);
    line.put(macro_columns::latitude, " 048:00:00.0000");
    line.put(macro_columns::longitude, " 011:00:00.0000");
    line.put(switch_tower_line::middle, switch_tower_line::MIDDLE_TEXT);
    line.put(switch_tower_line::colour, "5");
    line.put(switch_tower_line::parameters, switch_tower_line::PARAMETERS_TEXT);
    line.put(switch_tower_line::end, switch_tower_line::END_TEXT);
    // A successful read shows that the blocks leave a readable value in every column range the
    // reader checks. The scale of 0.25 below was not put in by itself; it comes out of the fixed
    // text.
    std::optional<MacroLineValues> read = readMacroLine(line, MacroTailLayout::B);
    ASSERT_TRUE(read);
    EXPECT_DOUBLE_EQ(read->scale, 0.25);
    EXPECT_EQ(read->parameters.p6, 5);
    EXPECT_EQ(read->parameters.visibility, 7000);
    EXPECT_EQ(line.columns(macro_columns::close), macro_columns::CLOSE_TEXT);
}

TEST(DirectiveLayouts, TablesPlaceTheFieldsWhereTheLinesHaveThem) {
    SourceLine defaults(directive_text::DEFAULTS);
    putFixedField(defaults, defaults_columns::height, 0.01, defaults_columns::HEIGHT_DECIMALS);
    putFixedField(defaults, defaults_columns::scale, 0.25, defaults_columns::SCALE_DECIMALS);
    // The loop takes its length from PARAMETER_COUNT and not from this array, so the array needs
    // at least that many values.
    long long parameters[] = {3, 1, 1, 105, 7000, 0, 0};
    for (int i = 0; i < defaults_columns::PARAMETER_COUNT; ++i) {
        putIntField(defaults, defaults_columns::parameters[i], parameters[i]);
    }
    EXPECT_EQ(defaults.str(), padded(";Velto default=   0.01 0.25     3     1     1   105  7000     0     0"));

    // Unlike on an endpoint line, a blank column separates the two angles here: the latitude
    // stands in 15-29 and the longitude in 31-45.
    SourceLine marker(";Velto Marker  048:00:00.0000  011:00:00.0000  3");
    EXPECT_EQ(marker.columns(marker_columns::latitude), " 048:00:00.0000");
    EXPECT_EQ(marker.columns(marker_columns::longitude), " 011:00:00.0000");
    EXPECT_EQ(readIntField(marker, marker_columns::colourRead), 3);

    // The zoom carries three decimals and ends in column 22; the two pan values carry two and end
    // in 32 and 42.
    SourceLine window(directive_text::WINDOW);
    putFixedField(window, window_columns::zoom, 1.5, window_columns::ZOOM_DECIMALS);
    putFixedField(window, window_columns::panX, -20.25, window_columns::PAN_DECIMALS);
    putFixedField(window, window_columns::panY, 300, window_columns::PAN_DECIMALS);
    EXPECT_EQ(window.str(), padded(";Velto Window=   1.500    -20.25    300.00"));

    // The height stands in 16-19. The eight corner values follow, latitude and longitude in turn,
    // each ten columns wide with a comma after all but the last. So value k starts at column 20 +
    // 11k: the first at 20, the last at 97.
    SourceLine flatten(";Velto flatten=  12 048:00:00, 011:00:00, 048:00:10, 011:00:10,"
                       " 048:00:20, 011:00:20, 048:00:30, 011:00:30");
    EXPECT_EQ(flatten.columns(flatten_columns::height), "  12");
    EXPECT_EQ(flatten.columns(flatten_columns::corners[0]), " 048:00:00");
    EXPECT_EQ(flatten.columns(flatten_columns::corners[7]), " 011:00:30");
    // The first comma stands in column 30, right after the first value in 20-29, and the next one
    // eleven columns further.
    for (int column : flatten_columns::commaColumns) EXPECT_EQ(flatten.column(column), ',') << column;
}

TEST(DeftrainLine, EveryAcceptedValueReadsBackAsWritten) {
    struct Case {
        long long value;
        const char* line;
    } cases[] = {
        {1, ";Velto deftrain     1"},
        {1234, ";Velto deftrain  1234"},   // the four-digit form is unchanged
        {-999, ";Velto deftrain  -999"},
        {12345, ";Velto deftrain  12345"},  // five characters go into the reader's columns 18-22
        {99999, ";Velto deftrain  99999"},
        {-1000, ";Velto deftrain  -1000"},
        {-9999, ";Velto deftrain  -9999"},
    };
    // Up to four characters the number ends in column 21, and a fifth moves its end to 22. The
    // reader takes columns 18-22 in both cases: for 1234 it sees "1234 ", for 12345 all five
    // digits.
    for (const Case& c : cases) {
        std::optional<SourceLine> line = formatDeftrainLine(c.value);
        ASSERT_TRUE(line) << c.value;
        EXPECT_EQ(line->str(), padded(c.line)) << c.value;
        EXPECT_EQ(readDeftrainValue(*line), c.value);
    }
    // Six characters do not fit the reader's five columns, so the writer gives no line. This sets
    // the range from -9999 to 99999.
    EXPECT_EQ(formatDeftrainLine(100000), std::nullopt);
    EXPECT_EQ(formatDeftrainLine(-10000), std::nullopt);
    // A line written by the I6 form alone still reads as it always did.
    EXPECT_EQ(readDeftrainValue(SourceLine(";Velto deftrain 12345")), 2345);
}

// Where the endpoints of a railway stand: the hemisphere decides column 13 (the latitude's sign),
// the side of Greenwich column 28.
struct EndpointPlace {
    // Becomes part of the test name, so GoogleTest needs it to be unique and made of letters,
    // digits or underscores.
    const char* name;
    const char* lat;
    const char* lon;
};
// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same namespace as EndpointPlace. Without it a failure message would show the raw bytes of the
// struct.
void PrintTo(const EndpointPlace& place, std::ostream* os) { *os << place.name; }
const EndpointPlace ENDPOINT_PLACES[] = {
    {"NorthEast", " 048:07:30.0000", " 011:34:00.0000"},
    {"NorthWest", " 051:28:40.0000", "-000:27:10.0000"},
    {"SouthEast", "-033:52:10.0000", " 151:12:30.0000"},
    {"SouthWest", "-034:36:00.0000", "-058:22:00.0000"},
};

// A small railway: header lines 1-9, then an object with two endpoint lines and its macro line,
// an attached object, and a trig point whose columns 98-102 happen to hold digits. Each test runs
// with the endpoints in every hemisphere and on both sides of Greenwich and expects the same
// renumbering.
class DeleteLineTest : public ::testing::TestWithParam<EndpointPlace> {
protected:
    // GoogleTest builds a new fixture for each test, so changes to these lines do not reach the
    // next one.
    RailLineBuffer lines;

    void SetUp() override {
        for (int i = 1; i <= 9; ++i) lines.line(i) = SourceLine("header " + std::to_string(i));
        lines.lineCount = 9;
        // The numbers passed here are fixed line numbers, some of lines that are only added
        // further down. Putting a line in between means correcting them and the numbers in the
        // tests.
        add(endpoint(EndpointKind::Mid, 0, 13));   // 10: used by the object at 13
        add(endpoint(EndpointKind::Add, 0, 12));   // 11
        add(SourceLine("Macro( ..\\Rails\\R1.api "));   // 12
        add(SourceLine("Macro( ..\\Rails\\R2.api "));   // 13
        add(endpoint(EndpointKind::Add, 10, 0));   // 14: parent 10
        add(endpoint(EndpointKind::Add, 11, 15));  // 15: parent 11, refers to itself
        SourceLine trig(";Velto TrigPt ");
        trig.put(endpoint_columns::attachedObjectLine, "   13");
        trig.put(endpoint_columns::parentEndpointLine, "   14");
        add(trig);                                 // 16
    }

    // GetParam() has a value only while a parameterised test runs, so this helper cannot be used
    // from a plain TEST.
    static SourceLine endpoint(EndpointKind kind, long long parent, long long attached) {
        EndpointLineValues v;
        v.kind = kind;
        v.lat = AngleText(GetParam().lat);
        v.lon = AngleText(GetParam().lon);
        v.parentEndpointLine = parent;
        v.attachedObjectLine = attached;
        return formatEndpointLine(v);
    }
    void add(const SourceLine& line) { lines.line(++lines.lineCount) = line; }
    // Needs a field that holds a readable number, as the optional is dereferenced unchecked. The
    // test with blank and unreadable fields compares their columns as text instead.
    long long attached(int n) const { return *readIntField(lines.line(n), endpoint_columns::attachedObjectLine); }
    long long parent(int n) const { return *readIntField(lines.line(n), endpoint_columns::parentEndpointLine); }
};

TEST_P(DeleteLineTest, RenumbersTheReferencesOfTheLinesThatMoveUp) {
    SourceLine trig = lines.line(16);
    deleteLine(lines, 12);
    EXPECT_EQ(lines.lineCount, 15);
    EXPECT_EQ(attached(10), 12);   // referred to line 13, which is now 12
    EXPECT_EQ(attached(11), 0);    // referred to the deleted line
    EXPECT_EQ(lines.line(12).view().substr(0, 23), "Macro( ..\\Rails\\R2.api ");
    EXPECT_EQ(parent(13), 10);     // moved from 14; its parent stands above and keeps its number
    EXPECT_EQ(parent(14), 11);
    EXPECT_EQ(attached(14), 14);   // moved from 15 and referred to itself
    EXPECT_EQ(lines.line(15), trig);   // a trig point is no endpoint line: its digits stay
    // The place that falls free at the end is blanked, so no second copy of the last line remains
    // behind the railway.
    EXPECT_EQ(lines.line(16), SourceLine());
}

TEST_P(DeleteLineTest, DeletingTheLastLineMovesNothingAndClearsReferencesToIt) {
    lines.line(10).put(endpoint_columns::attachedObjectLine, "   16");
    deleteLine(lines, 16);
    EXPECT_EQ(lines.lineCount, 15);
    EXPECT_EQ(attached(10), 0);
    EXPECT_EQ(attached(15), 15);
    EXPECT_EQ(lines.line(16), SourceLine());
}

TEST_P(DeleteLineTest, AParentReferenceEqualToTheDeletedLineIsLeftToTheCaller) {
    lines.line(16) = endpoint(EndpointKind::Add, 12, 0);
    deleteLine(lines, 12);
    // An attached number equal to the deleted line becomes 0, but a parent number keeps its value.
    // After this call 12 names the line that moved up from 13, so the caller has to deal with such
    // parents itself.
    EXPECT_EQ(parent(15), 12);
}

TEST_P(DeleteLineTest, BlankAndUnreadableReferencesStayAsTheyAre) {
    lines.line(11).put(endpoint_columns::attachedObjectLine, "");
    lines.line(14).put(endpoint_columns::attachedObjectLine, " 1x3 ");
    lines.line(15).put(endpoint_columns::parentEndpointLine, "");
    deleteLine(lines, 10);
    EXPECT_EQ(lines.line(10).columns(endpoint_columns::attachedObjectLine), "     ");
    EXPECT_EQ(lines.line(13).columns(endpoint_columns::attachedObjectLine), " 1x3 ");
    EXPECT_EQ(lines.line(14).columns(endpoint_columns::parentEndpointLine), "     ");
    EXPECT_EQ(attached(14), 14);
}

TEST_P(DeleteLineTest, LineNumbersOutsideTheRailwayDoNothing) {
    // Seventeen lines are kept: the sixteen of the railway and the blank one after it, which a
    // deletion just past the end might touch.
    std::vector<SourceLine> before(lines.data(), lines.data() + 17);
    for (int n : {0, -1, 17, MAX_LINES}) {
        deleteLine(lines, n);
        EXPECT_EQ(lines.lineCount, 16) << n;
        EXPECT_TRUE(std::equal(before.begin(), before.end(), lines.data())) << n;
    }
}

// Five tests at four places give twenty runs.
INSTANTIATE_TEST_SUITE_P(EveryHemisphere, DeleteLineTest, ::testing::ValuesIn(ENDPOINT_PLACES),
                         [](const ::testing::TestParamInfo<EndpointPlace>& info) { return info.param.name; });

// Dropping many lines in one pass leaves what deleting them one by one leaves: the same lines, the
// same references, also references to dropped lines, beyond the railway, blank or unreadable.
TEST(DeleteLinesWhere, GivesWhatDeletingTheLinesOneByOneGives) {
    // The fixed seed gives the same railways in every run. Taking remainders instead of using a
    // library distribution keeps them the same with other standard libraries too.
    std::mt19937 random(12);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        RailLineBuffer one;
        const int count = 1 + static_cast<int>(random() % 60);
        for (int n = 1; n <= count; ++n) {
            SourceLine line;
            switch (random() % 4) {
                case 0: line = SourceLine(";Velto Window=   1.000      0.00      0.00"); break;
                // The line's first number goes into its text, so a line that was lost or ended up
                // in the wrong place can be told from its neighbours.
                case 1: line = SourceLine("Macro( ..\\Rails\\R" + std::to_string(n) + ".api"); break;
                default: {
                    EndpointLineValues v;
                    v.kind = random() % 2 ? EndpointKind::Add : EndpointKind::Mid;
                    v.lat = AngleText(random() % 2 ? "-033:52:10.0000" : " 048:07:30.0000");
                    // Gives 0 to count + 4: no reference, a line of the railway, or up to four
                    // lines beyond its end.
                    v.parentEndpointLine = static_cast<long long>(random() % (count + 5));
                    v.attachedObjectLine = static_cast<long long>(random() % (count + 5));
                    line = formatEndpointLine(v);
                    if (random() % 8 == 0) line.put(endpoint_columns::attachedObjectLine, "  x  ");
                    if (random() % 8 == 0) line.put(endpoint_columns::parentEndpointLine, "");
                }
            }
            one.line(n) = line;
        }
        one.lineCount = count;
        RailLineBuffer all;
        // The copy has to be made before the loop below starts to delete from the first buffer.
        std::copy(one.data(), one.data() + count, all.data());
        all.lineCount = count;

        auto isView = [](const SourceLine& line) { return line.startsWith(directive_text::WINDOW); };
        for (int n = 1; n <= one.lineCount;) {
            if (isView(one.line(n))) {
                // n stays where it is, because the next line has moved into this place; stepping
                // on would skip the second of two window lines in a row. The loop condition reads
                // the shrinking count anew each time.
                deleteLine(one, n);
            } else {
                ++n;
            }
        }
        deleteLinesWhere(all, isView);
        ASSERT_EQ(all.lineCount, one.lineCount);
        // Runs to the count before the deletions, so the places that fell free at the end are
        // compared as well.
        for (int n = 1; n <= count; ++n) EXPECT_EQ(all.line(n), one.line(n)) << "line " << n;
    }
}

TEST(AppendLine, AddsTheWholeLineUntilTheBufferIsFull) {
    TestProgram t;
    Program& p = t.p();
    p.lines.lineCount = MAX_LINES - 1;
    // This text has 26 characters and the appended one 23, so writing over it without clearing the
    // rest would leave "way" in columns 24-26.
    p.lines.line(MAX_LINES) = SourceLine("old text above the railway");
    EXPECT_TRUE(appendLine(p, ";Velto Comment last one"));
    EXPECT_EQ(p.lines.lineCount, MAX_LINES);
    EXPECT_EQ(p.lines.line(MAX_LINES).str(), padded(";Velto Comment last one"));
    EXPECT_TRUE(t.platform.shownDialogIds().empty());

    // The answer has to be set before the call that shows the dialog.
    t.platform.answer(DIALOG_BUFFER_FULL, {}, BUTTON_OK);
    EXPECT_FALSE(appendLine(p, SourceLine(";Velto Comment one too many")));
    // A refused line leaves both the count and the last line as they were, and the user is told
    // once.
    EXPECT_EQ(p.lines.lineCount, MAX_LINES);
    EXPECT_EQ(p.lines.line(MAX_LINES).str(), padded(";Velto Comment last one"));
    EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>{DIALOG_BUFFER_FULL});
}

}  // namespace
}  // namespace quenda
