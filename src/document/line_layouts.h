#pragma once
// The column layout of every line kind of the railway that the program writes or reads, and the
// tests that tell the kinds apart. Columns are 1-based and inclusive; every line is exactly
// LINE_WIDTH characters, blank padded, without terminator.

#include <optional>
#include <string>
#include <string_view>

#include "document/angle_text.h"
#include "platform/fixed_field.h"

namespace quenda {

inline constexpr int LINE_WIDTH = 164;

// One line of the railway: 164 columns, blank padded; column(c) is 1-based.
using SourceLine = FixedText<LINE_WIDTH>;

// ---- Directive texts -------------------------------------------------------------------------
// Every directive begins ";Velto " (columns 1-7); its keyword starts in column 8.
namespace directive_text {
inline constexpr std::string_view MARK = ";Velto";              // columns 1-6
inline constexpr std::string_view PREFIX = ";Velto ";           // columns 1-7
inline constexpr int KEYWORD_COLUMN = 8;
inline constexpr std::string_view LINE_COUNT = ";Velto nscs=";  // columns 1-12
inline constexpr std::string_view THREE_D = ";Velto 3D";        // header line 8
inline constexpr std::string_view THREE_D_KEYWORD = "3D";       // columns 8-9 of any line
inline constexpr std::string_view NSLOT = ";Velto nslot=";
inline constexpr std::string_view WINDOW = ";Velto Window=";
inline constexpr std::string_view DEFAULTS = ";Velto default=";
inline constexpr std::string_view DEFTRAIN = ";Velto deftrain";
inline constexpr std::string_view MARKER = ";Velto Marker ";
inline constexpr std::string_view TRIG_POINT = ";Velto TrigPt ";
inline constexpr std::string_view BITMAP = ";Velto Bitmap ";
inline constexpr std::string_view COMMENT = ";Velto Comment ";
inline constexpr std::string_view FLATTEN = ";Velto flatten=";
inline constexpr std::string_view ADD_EP = ";Velto AddEP";     // open endpoint
inline constexpr std::string_view MID_EP = ";Velto MidEP";     // endpoint used by an attached object
inline constexpr std::string_view EXP_EP = ";Velto ExpEP";     // exported endpoint
inline constexpr std::string_view DEL_EP = ";Velto DelEP";     // endpoint of an inactive object
}  // namespace directive_text

// Other line prefixes.
namespace line_text {
inline constexpr std::string_view MACRO = "Macro(";                    // columns 1-6
inline constexpr std::string_view OBJECT_MACRO = "Macro( ..\\";        // columns 1-10
inline constexpr std::string_view INACTIVE_MACRO = ";acro( ..\\";      // columns 1-10
inline constexpr std::string_view INACTIVE_MACRO_LEAD = ";acro(";      // columns 1-6
inline constexpr std::string_view HEADER = "Header( 1 ";               // columns 1-10
inline constexpr std::string_view LAT_RANGE = "LatRange( ";
inline constexpr std::string_view GEN_EXCL = "GenExcl";                // columns 1-7
inline constexpr char TAB = '\t';
}  // namespace line_text

// ---- Line kinds --------------------------------------------------------------------------------
bool isLineCountRecord(const SourceLine& line);   // ";Velto nscs=" in columns 1-12
bool isDirectiveLine(const SourceLine& line);     // ";Velto" in 1-6 and a blank in 7
// A directive whose keyword (from column 8) begins with `keyword` ("nslot=", "3D", "AddEP", ...).
bool isDirective(const SourceLine& line, std::string_view keyword);
bool isEndpointLine(const SourceLine& line);      // one of the four endpoint tags in columns 1-12
bool isMacroLine(const SourceLine& line);         // "Macro(" in 1-6
bool isObjectMacroLine(const SourceLine& line);   // "Macro( ..\" in 1-10
bool isInactiveMacroLine(const SourceLine& line); // ";acro( ..\" in 1-10
bool isTabIndentedLine(const SourceLine& line);   // a tab in column 1
bool isSceneryHeaderText(const SourceLine& line); // "Header( 1 ", "LatRange( " or "GenExcl" lead

enum class EndpointKind { Add, Mid, Exp, Del };
// The kind of an endpoint line, nothing for any other line (or an unknown tag).
std::optional<EndpointKind> endpointKind(const SourceLine& line);
std::string_view endpointTag(EndpointKind kind);
// Rewrites the 12-column tag (only columns 8-10 change between kinds).
void setEndpointKind(SourceLine& line, EndpointKind kind);

// ---- Directive layouts -------------------------------------------------------------------------
// Where a reader takes other columns than the writer writes, both are given.
namespace line_count_columns {
inline constexpr Field tag{1, 12};
inline constexpr Field count{13, 18};            // I6
inline constexpr int RECORD_LENGTH = 18;
}  // namespace line_count_columns

namespace nslot_columns {
inline constexpr Field written{14, 17};          // I4
inline constexpr Field read{14, 18};             // I5
}  // namespace nslot_columns

namespace window_columns {
inline constexpr Field zoom{15, 22};             // F8.3
inline constexpr Field panX{23, 32};             // F10.2, horizontal pan
inline constexpr Field panY{33, 42};             // F10.2, vertical pan
inline constexpr int ZOOM_DECIMALS = 3;
inline constexpr int PAN_DECIMALS = 2;
}  // namespace window_columns

namespace defaults_columns {
inline constexpr Field height{16, 22};           // F7.2, %3
inline constexpr Field scale{23, 27};            // F5.2, %4
inline constexpr int HEIGHT_DECIMALS = 2;
inline constexpr int SCALE_DECIMALS = 2;
inline constexpr int PARAMETER_COUNT = 7;        // %6 to %12, each I6
inline constexpr Field parameters[PARAMETER_COUNT] = {
    {28, 33}, {34, 39}, {40, 45}, {46, 51}, {52, 57}, {58, 63}, {64, 69}};
}  // namespace defaults_columns

namespace deftrain_columns {
inline constexpr Field written{16, 21};          // I6, for values of at most four characters
inline constexpr Field read{18, 22};             // integer in columns 18-22
// Values whose I6 text would reach column 17 are written I5 over the reader's columns, so that
// every value from DEFTRAIN_MIN to DEFTRAIN_MAX reads back as written.
inline constexpr long long DEFTRAIN_MIN = -9999;
inline constexpr long long DEFTRAIN_MAX = 99999;
}  // namespace deftrain_columns

namespace marker_columns {
inline constexpr Field latitude{15, 29};         // AngleText
inline constexpr Field longitude{31, 45};        // AngleText
inline constexpr Field colourWritten{46, 48};    // I3
inline constexpr Field colourRead{47, 48};       // I2
}  // namespace marker_columns

namespace trig_point_columns {
inline constexpr Field latitude{15, 29};
inline constexpr Field longitude{31, 45};
inline constexpr Field heightWritten{46, 54};    // F9.2, metres
inline constexpr Field heightRead{47, 54};
inline constexpr int HEIGHT_DECIMALS = 2;
}  // namespace trig_point_columns

namespace bitmap_columns {
inline constexpr Field north{15, 24};            // LimitText
inline constexpr Field south{25, 34};
inline constexpr Field west{35, 44};
inline constexpr Field east{45, 54};
inline constexpr Field width{56, 59};            // I4 text
inline constexpr Field height{61, 64};           // I4 text
inline constexpr Field fileName{65, 164};        // A100
}  // namespace bitmap_columns

namespace comment_columns {
inline constexpr Field text{16, 155};            // A140; blanks 156-164
}  // namespace comment_columns

namespace flatten_columns {
inline constexpr Field height{16, 19};           // A4 height text
inline constexpr int CORNER_VALUES = 8;          // latitude 1, longitude 1, ... longitude 4
inline constexpr Field corners[CORNER_VALUES] = {
    {20, 29}, {31, 40}, {42, 51}, {53, 62}, {64, 73}, {75, 84}, {86, 95}, {97, 106}};
inline constexpr int commaColumns[CORNER_VALUES - 1] = {30, 41, 52, 63, 74, 85, 96};
// blanks 107-164
}  // namespace flatten_columns

// ---- Area blocks and tab-indented object blocks ------------------------------------------------
namespace area_columns {
inline constexpr std::string_view AREA_LEAD = "Area( b ";
inline constexpr Field areaLat{9, 23};  // "Area( b " line, AngleTexts
inline constexpr Field areaLon{25, 39};
inline constexpr Field layerPriority{16, 19};   // "LayerCall( " line after its 3-character label, A4
inline constexpr Field refLat{24, 38};  // RefPoint line after its 5-character end label, AngleTexts
inline constexpr Field refLon{40, 54};
inline constexpr Field elevation{12, 19};      // "Elevation( " and the metres, F8.2
inline constexpr Field elevationLat{2, 16};    // elevation point line, AngleTexts
inline constexpr Field elevationLon{19, 33};
inline constexpr Field polygonEast{1, 7};  // ground polygon point line, quarter metres
inline constexpr Field polygonHeight{8, 10};
inline constexpr std::string_view POLYGON_HEIGHT_TEXT = " 1 ";
inline constexpr Field polygonNorth{11, 17};
inline constexpr Field polygonNorthWide{16, 22};
inline constexpr Field colourCode{15, 16};  // SurfaceColor line
inline constexpr Field bitmapName{9, 20};   // "Bitmap( " line, A12
// A ground polygon's single draw line past the fixed ones of ten points: "DrawToPt( " in 1-10, the
// point's number I4 in 11-14, " )" after it.
inline constexpr std::string_view DRAW_TO_LEAD = "DrawToPt( ";
inline constexpr Field drawToPoint{11, 14};
// The road lines: "RoadMoveTo( " in 1-12, its width (A4, quarter metres) in 13-16, x I7 in 17-23,
// " 0 " in 24-26 and y I6 in 27-32; "RoadLineTo( " in 1-12, x I6 in 13-18, " 0 " in 19-21 and y I6
// in 22-27. A straight road writes its first x I6 in 18-23, after a blank in 17 that reads as nothing.
inline constexpr std::string_view ROAD_MOVE_LEAD = "RoadMoveTo( ";
inline constexpr std::string_view ROAD_LINE_LEAD = "RoadLineTo( ";
inline constexpr Field roadMoveWidth{13, 16};
inline constexpr Field roadMoveEast{17, 23};
inline constexpr Field straightRoadMoveEast{18, 23};
inline constexpr Field roadMoveHeight{24, 26};
inline constexpr Field roadMoveNorth{27, 32};
inline constexpr Field roadLineEast{13, 18};
inline constexpr Field roadLineHeight{19, 21};
inline constexpr Field roadLineNorth{22, 27};
inline constexpr std::string_view ROAD_HEIGHT_TEXT = " 0 ";
}  // namespace area_columns

namespace tab_columns {
inline constexpr int ref = 2;  // "RefPoint( 7 :L"
inline constexpr Field scale{25, 32};
inline constexpr Field coordinates{34, 70};
inline constexpr int keyword = 2;  // Points(, RiverStart, RRStart, ...
inline constexpr int listEnd = 2;  // ")" ends a point list
inline constexpr Field point{3, 40};
inline constexpr Field riverStart{14, 50};
inline constexpr Field riverCont{13, 49};
inline constexpr Field roadStart{11, 50};
inline constexpr Field roadCont{12, 49};
}  // namespace tab_columns

// ---- Endpoint line -----------------------------------------------------------------------------
namespace endpoint_columns {
inline constexpr Field tag{1, 12};
inline constexpr Field latitude{13, 27};             // A15, AngleText
inline constexpr Field longitude{28, 42};            // A15, AngleText
// The heading is written F6.2 in 43-48 with column 49 blank and read F6.3 over 43-48: the written
// text carries its point, so "  90.00" still reads 90.0.
inline constexpr Field heading{43, 48};
inline constexpr int HEADING_WRITE_DECIMALS = 2;
inline constexpr int HEADING_READ_DECIMALS = 3;
// The height (quarter metres) is written F7.2 in 50-56 and read F8.2 over 49-56; a height that
// does not fit F7.2 is written F8.2 over 49-56.
inline constexpr Field heightWritten{50, 56};
inline constexpr Field heightRead{49, 56};
inline constexpr int HEIGHT_DECIMALS = 2;
inline constexpr Field rails{57, 59};                // I3
inline constexpr Field primaryStartSlot{60, 62};     // I3
inline constexpr Field primaryReturnSlot{63, 67};    // I5
inline constexpr Field parentEndpointLine{68, 72};   // I5, a line number
inline constexpr Field primaryTrain{73, 77};         // I5
inline constexpr Field secondaryStartSlot{78, 82};   // I5
inline constexpr Field secondaryReturnSlot{83, 87};  // I5
inline constexpr Field secondaryTrain{88, 92};       // I5
inline constexpr Field objectEnd{93, 97};            // I5
inline constexpr Field attachedObjectLine{98, 102};  // I5, a line number
// blanks 103-164
// The file reader takes the fields in these groups.
inline constexpr Field readGroups[5] = {{43, 59}, {60, 72}, {73, 82}, {83, 92}, {93, 102}};
}  // namespace endpoint_columns

// The values of one endpoint line.
struct EndpointLineValues {
    EndpointKind kind = EndpointKind::Add;
    AngleText lat;
    AngleText lon;
    double heading = 0.0;     // degrees
    double height = 0.0;      // quarter metres
    long long rails = 0;
    long long primaryStartSlot = 0;
    long long primaryReturnSlot = 0;
    long long parentEndpointLine = 0;
    long long primaryTrain = 0;
    long long secondaryStartSlot = 0;
    long long secondaryReturnSlot = 0;
    long long secondaryTrain = 0;
    long long objectEnd = 0;
    long long attachedObjectLine = 0;
};

// The endpoint line with every column written.
SourceLine formatEndpointLine(const EndpointLineValues& values);
// Writes the height as F7.2 in 50-56 (column 49 blank), or as F8.2 over 49-56 when it does not fit.
void putEndpointHeight(SourceLine& line, double height);
// All fields of an endpoint line by the reader's layout; nothing when it is no endpoint line or a
// field cannot be read.
std::optional<EndpointLineValues> readEndpointLine(const SourceLine& line);

// ---- Macro line --------------------------------------------------------------------------------
namespace macro_columns {
inline constexpr Field path{1, 32};          // "Macro( ..\" folder "\" name ".api ", blank padded
inline constexpr Field latitude{33, 47};     // AngleText; blank 48
inline constexpr Field longitude{49, 63};    // AngleText; blank 64
inline constexpr Field height{65, 71};       // %3, metres, F7.2 when written from a number
inline constexpr Field scale{73, 77};        // %4, F5.3 when written from a number
inline constexpr Field heading{79, 84};      // %5, degrees, F6.2
inline constexpr int HEIGHT_DECIMALS = 2;
inline constexpr int SCALE_DECIMALS = 3;
inline constexpr int HEADING_DECIMALS = 2;
inline constexpr Field tail{86, 152};        // the parameter tail; blanks 153-164
inline constexpr Field p6{86, 89};           // I4
inline constexpr Field p7{91, 95};           // I5
inline constexpr Field p8{97, 101};          // I5
inline constexpr Field p9{103, 107};         // I5, or 5 characters of text
inline constexpr Field visibility{109, 114}; // %10, I6
inline constexpr Field p13{128, 132};        // I5
inline constexpr Field p14{134, 138};
inline constexpr Field p15{140, 144};
inline constexpr Field p16{146, 150};
inline constexpr Field close{151, 152};      // " )"
inline constexpr std::string_view CLOSE_TEXT = " )";
// Layout A (an object attached at an endpoint): %11 F7.3, %12 I3.
namespace layout_a {
inline constexpr Field p11{116, 122};
inline constexpr int P11_DECIMALS = 3;
inline constexpr Field p12{124, 126};
}  // namespace layout_a
// Layout B (a rail laid down freely): %11 I5, %12 I5.
namespace layout_b {
inline constexpr Field p11{116, 120};
inline constexpr Field p12{122, 126};
}  // namespace layout_b
inline constexpr int P9_TEXT_WIDTH = 5;
}  // namespace macro_columns

// Fixed-text variants of the macro line's columns.
namespace switch_tower_line {
inline constexpr std::string_view PATH = "Macro( ..\\Moving\\Switower.api   ";   // columns 1-32
inline constexpr Field middle{64, 88};
inline constexpr std::string_view MIDDLE_TEXT = "    0.00 0.250   0.00    ";
inline constexpr Field colour{89, 91};       // 3 characters, left-aligned (%6)
inline constexpr Field parameters{92, 138};
inline constexpr std::string_view PARAMETERS_TEXT = "   0     0     0   7000     0     0     0     0";
inline constexpr Field end{139, 152};
inline constexpr std::string_view END_TEXT = "     0     0 )";
}  // namespace switch_tower_line

namespace village_line {
inline constexpr std::string_view PATH = "Macro( ..\\Details\\Village1.api  ";   // columns 1-32
// latitude and longitude in the macro line's columns
inline constexpr Field middle{64, 78};
inline constexpr std::string_view MIDDLE_TEXT = "    0.00 0.250 ";
inline constexpr Field heading = macro_columns::heading;
inline constexpr Field roads{85, 104};
inline constexpr std::string_view WITH_ROADS = "    0     0     1   ";
inline constexpr std::string_view WITHOUT_ROADS = "    0     0     0   ";
inline constexpr Field size{105, 107};       // I3
inline constexpr Field parameters{108, 138};
inline constexpr std::string_view PARAMETERS_TEXT = "   7000     0     0     0     0";
// the end (139-152) as the switch tower's
}  // namespace village_line

namespace airport_macro_line {
inline constexpr Field prefix{1, 7};
inline constexpr std::string_view PREFIX_TEXT = "Macro( ";
inline constexpr Field macroPath{8, 31};     // a free macro path of 24 columns
// every further field in the macro line's columns, " )" in 151-152
}  // namespace airport_macro_line

enum class MacroTailLayout { A, B };

// The parameters %6 to %16 of a macro line's tail.
struct MacroParameters {
    long long p6 = 0;
    long long p7 = 0;
    long long p8 = 0;
    long long p9 = 0;
    bool p9IsText = false;       // %9 is the 5-character text below instead of a number
    std::string p9Text;
    long long visibility = 0;    // %10
    double p11 = 0.0;            // layout A: F7.3; layout B: written I5 as a whole number
    long long p12 = 0;
    long long p13 = 0;
    long long p14 = 0;
    long long p15 = 0;
    long long p16 = 0;
};

// The values of one macro line written from numbers.
struct MacroLineValues {
    std::string path;            // columns 1-32 (see formatMacroPath)
    AngleText lat;
    AngleText lon;
    double height = 0.0;         // metres
    double scale = 0.0;
    double heading = 0.0;        // degrees
    MacroParameters parameters;
};

// "Macro( ..\" + folder + "\" + name without trailing blanks + ".api ", blank padded to 32.
std::string formatMacroPath(std::string_view folder, std::string_view name);
// Writes the 67 tail columns 86-152 (with the closing " )").
void putMacroTail(SourceLine& line, const MacroParameters& parameters, MacroTailLayout layout);
// Reads the tail; %9 that is no number is taken as text. Nothing when another field is unreadable.
std::optional<MacroParameters> readMacroTail(const SourceLine& line, MacroTailLayout layout);
// The whole macro line, every column written.
SourceLine formatMacroLine(const MacroLineValues& values, MacroTailLayout layout);
// Reads position, height, scale, heading and tail; nothing for a line without "Macro(" or ";acro("
// lead or with an unreadable field.
std::optional<MacroLineValues> readMacroLine(const SourceLine& line, MacroTailLayout layout);

// ---- Directive lines with uneven layouts --------------------------------------------------------
// ";Velto deftrain" with the value; nothing when the value lies outside DEFTRAIN_MIN..DEFTRAIN_MAX.
std::optional<SourceLine> formatDeftrainLine(long long value);
// The reader's integer in columns 18-22.
std::optional<long long> readDeftrainValue(const SourceLine& line);

}  // namespace quenda
