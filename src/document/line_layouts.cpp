/*
 * Translates between the fixed-column text of a railway line and typed values. The tests at the
 * top tell the kinds of line apart by their leading columns and look no further, so a line that
 * passes may still hold unreadable fields. The format functions start from a blank line and put
 * each value into its columns; the read functions take them out again and give nothing, not a
 * partial result, once a required field fails. Writer and reader use different columns for some
 * fields, so a change of layout has to be followed through both directions.
 */
#include "document/line_layouts.h"

#include <cmath>
#include <string>

namespace quenda {

// ---- Line kinds ----

bool isLineCountRecord(const SourceLine& line) { return line.startsWith(directive_text::LINE_COUNT); }

// Line count records and endpoint lines pass too, since their tags begin with the same seven
// columns; a caller sorting lines by kind asks the narrower tests first.
bool isDirectiveLine(const SourceLine& line) { return line.startsWith(directive_text::PREFIX); }

bool isDirective(const SourceLine& line, std::string_view keyword) {
    return isDirectiveLine(line) && line.hasAt(directive_text::KEYWORD_COLUMN, keyword);
}

// An endpoint line is known by its whole tag in columns 1-12. Column 13 begins the latitude, which
// holds "-" south of the equator, so it tells nothing about the kind of line.
bool isEndpointLine(const SourceLine& line) { return endpointKind(line).has_value(); }

bool isMacroLine(const SourceLine& line) { return line.startsWith(line_text::MACRO); }

// Narrower than isMacroLine: a macro with a free path, without "..\" after the lead, passes only
// that one.
bool isObjectMacroLine(const SourceLine& line) { return line.startsWith(line_text::OBJECT_MACRO); }

// The ";" stands in place of the "M", so an inactive line fails both macro tests above.
bool isInactiveMacroLine(const SourceLine& line) { return line.startsWith(line_text::INACTIVE_MACRO); }

bool isTabIndentedLine(const SourceLine& line) { return line.column(1) == line_text::TAB; }

bool isSceneryHeaderText(const SourceLine& line) {
    return line.startsWith(line_text::HEADER) || line.startsWith(line_text::LAT_RANGE) ||
           line.startsWith(line_text::GEN_EXCL);
}

namespace {

// endpointKind searches only this table, so a new kind needs an entry here as well as a tag in
// endpointTag. The order is free because the tags differ.
constexpr EndpointKind ENDPOINT_KINDS[] = {EndpointKind::Add, EndpointKind::Mid, EndpointKind::Exp,
                                           EndpointKind::Del};

}  // namespace

std::string_view endpointTag(EndpointKind kind) {
    switch (kind) {
        case EndpointKind::Add: return directive_text::ADD_EP;
        case EndpointKind::Mid: return directive_text::MID_EP;
        case EndpointKind::Exp: return directive_text::EXP_EP;
        case EndpointKind::Del: return directive_text::DEL_EP;
    }
    // Reached only by a value outside the enumeration, which is then tagged as an open endpoint.
    return directive_text::ADD_EP;
}

std::optional<EndpointKind> endpointKind(const SourceLine& line) {
    for (EndpointKind kind : ENDPOINT_KINDS) {
        if (line.columns(endpoint_columns::tag) == endpointTag(kind)) return kind;
    }
    return std::nullopt;
}

// The present tag is not checked: on a line of another kind this overwrites the first 12 columns.
void setEndpointKind(SourceLine& line, EndpointKind kind) { line.put(endpoint_columns::tag, endpointTag(kind)); }

// ---- Endpoint line ----

void putEndpointHeight(SourceLine& line, double height) {
    namespace c = endpoint_columns;
    if (fitsFixed(height, c::heightWritten.width(), c::HEIGHT_DECIMALS)) {
        // The line may already hold a wider height. Without this blank, the leading 1 of an old
        // 12345.67 would stay in column 49 and the reader would take it with the new height.
        line.column(c::heightRead.first) = ' ';
        putFixedField(line, c::heightWritten, height, c::HEIGHT_DECIMALS);
    } else {
        // Too large for seven columns: the reader's eight columns still hold it.
        putFixedField(line, c::heightRead, height, c::HEIGHT_DECIMALS);
    }
}

SourceLine formatEndpointLine(const EndpointLineValues& v) {
    namespace c = endpoint_columns;
    SourceLine line;
    line.put(c::tag, endpointTag(v.kind));
    line.put(c::latitude, v.lat.view());
    line.put(c::longitude, v.lon.view());
    putFixedField(line, c::heading, v.heading, c::HEADING_WRITE_DECIMALS);
    putEndpointHeight(line, v.height);
    // Rails and the primary start slot have three columns, room for -99 to 999; the integers after
    // them have five.
    putIntField(line, c::rails, v.rails);
    putIntField(line, c::primaryStartSlot, v.primaryStartSlot);
    putIntField(line, c::primaryReturnSlot, v.primaryReturnSlot);
    putIntField(line, c::parentEndpointLine, v.parentEndpointLine);
    putIntField(line, c::primaryTrain, v.primaryTrain);
    putIntField(line, c::secondaryStartSlot, v.secondaryStartSlot);
    putIntField(line, c::secondaryReturnSlot, v.secondaryReturnSlot);
    putIntField(line, c::secondaryTrain, v.secondaryTrain);
    putIntField(line, c::objectEnd, v.objectEnd);
    putIntField(line, c::attachedObjectLine, v.attachedObjectLine);
    return line;
}

namespace {

// A failed read leaves `out` as it was, so a field keeps its default, and the bool lets reads be
// chained until the first failure.
bool readInto(const SourceLine& line, Field field, long long& out) {
    std::optional<long long> value = readIntField(line, field);
    if (!value) return false;
    out = *value;
    return true;
}

bool readInto(const SourceLine& line, Field field, int decimals, double& out) {
    std::optional<double> value = readFixedField(line, field, decimals);
    if (!value) return false;
    out = *value;
    return true;
}

}  // namespace

// Latitude and longitude are taken over as text without being checked; whoever needs radians still
// has to handle an unreadable angle.
std::optional<EndpointLineValues> readEndpointLine(const SourceLine& line) {
    namespace c = endpoint_columns;
    std::optional<EndpointKind> kind = endpointKind(line);
    if (!kind) return std::nullopt;
    EndpointLineValues v;
    v.kind = *kind;
    v.lat.assign(line.columns(c::latitude));
    v.lon.assign(line.columns(c::longitude));
    bool ok = readInto(line, c::heading, c::HEADING_READ_DECIMALS, v.heading) &&
              readInto(line, c::heightRead, c::HEIGHT_DECIMALS, v.height) && readInto(line, c::rails, v.rails) &&
              readInto(line, c::primaryStartSlot, v.primaryStartSlot) &&
              readInto(line, c::primaryReturnSlot, v.primaryReturnSlot) &&
              readInto(line, c::parentEndpointLine, v.parentEndpointLine) &&
              readInto(line, c::primaryTrain, v.primaryTrain) &&
              readInto(line, c::secondaryStartSlot, v.secondaryStartSlot) &&
              readInto(line, c::secondaryReturnSlot, v.secondaryReturnSlot) &&
              readInto(line, c::secondaryTrain, v.secondaryTrain) && readInto(line, c::objectEnd, v.objectEnd) &&
              readInto(line, c::attachedObjectLine, v.attachedObjectLine);
    if (!ok) return std::nullopt;
    return v;
}

// ---- Macro line ----

std::string formatMacroPath(std::string_view folder, std::string_view name) {
    // The lead takes 10 columns, the backslash 1 and ".api " 5, which leaves 16 for folder and
    // name together. "Moving" and "Switower" give 30 characters and two blanks of padding.
    std::string path(line_text::OBJECT_MACRO);
    path.append(folder);
    path += '\\';
    path += trimRight(name);
    path += ".api ";
    return padRight(path, macro_columns::path.width());
}

void putMacroTail(SourceLine& line, const MacroParameters& m, MacroTailLayout layout) {
    namespace c = macro_columns;
    // Clears what an earlier tail left between the fields. Column 121, for example, belongs to %11
    // in layout A but to no field in layout B, so an old digit would remain there.
    line.put(c::tail, "");
    putIntField(line, c::p6, m.p6);
    putIntField(line, c::p7, m.p7);
    putIntField(line, c::p8, m.p8);
    if (m.p9IsText) {
        line.put(c::p9, m.p9Text);
    } else {
        putIntField(line, c::p9, m.p9);
    }
    putIntField(line, c::visibility, m.visibility);
    if (layout == MacroTailLayout::A) {
        putFixedField(line, c::layout_a::p11, m.p11, c::layout_a::P11_DECIMALS);
        putIntField(line, c::layout_a::p12, m.p12);
    } else {
        // Layout B has no decimals: 12.6 is written as 13, and halves round away from zero.
        putIntField(line, c::layout_b::p11, std::llround(m.p11));
        putIntField(line, c::layout_b::p12, m.p12);
    }
    putIntField(line, c::p13, m.p13);
    putIntField(line, c::p14, m.p14);
    putIntField(line, c::p15, m.p15);
    putIntField(line, c::p16, m.p16);
    line.put(c::close, c::CLOSE_TEXT);
}

// The line itself does not tell its layout, so the caller must pass the one it was written with. A
// layout A %11 of "  1.500" would be split by layout B into "  1.5" for %11 and a last 0 that
// falls into %12.
std::optional<MacroParameters> readMacroTail(const SourceLine& line, MacroTailLayout layout) {
    namespace c = macro_columns;
    MacroParameters m;
    if (!readInto(line, c::p6, m.p6) || !readInto(line, c::p7, m.p7) || !readInto(line, c::p8, m.p8)) {
        return std::nullopt;
    }
    // The text is kept even when %9 is a number; p9IsText alone decides which of the two
    // putMacroTail writes. For a text, p9 stays 0.
    m.p9Text = std::string(line.columns(c::p9));
    m.p9IsText = !readInto(line, c::p9, m.p9);
    if (!readInto(line, c::visibility, m.visibility)) return std::nullopt;
    if (layout == MacroTailLayout::A) {
        if (!readInto(line, c::layout_a::p11, c::layout_a::P11_DECIMALS, m.p11) ||
            !readInto(line, c::layout_a::p12, m.p12)) {
            return std::nullopt;
        }
    } else {
        long long whole = 0;
        if (!readInto(line, c::layout_b::p11, whole) || !readInto(line, c::layout_b::p12, m.p12)) {
            return std::nullopt;
        }
        m.p11 = static_cast<double>(whole);
    }
    if (!readInto(line, c::p13, m.p13) || !readInto(line, c::p14, m.p14) || !readInto(line, c::p15, m.p15) ||
        !readInto(line, c::p16, m.p16)) {
        return std::nullopt;
    }
    return m;
}

SourceLine formatMacroLine(const MacroLineValues& v, MacroTailLayout layout) {
    namespace c = macro_columns;
    SourceLine line;
    // The path brings its own lead, so an inactive line that was read and is formatted again stays
    // inactive.
    line.put(c::path, v.path);
    line.put(c::latitude, v.lat.view());
    line.put(c::longitude, v.lon.view());
    putFixedField(line, c::height, v.height, c::HEIGHT_DECIMALS);
    putFixedField(line, c::scale, v.scale, c::SCALE_DECIMALS);
    putFixedField(line, c::heading, v.heading, c::HEADING_DECIMALS);
    putMacroTail(line, v.parameters, layout);
    return line;
}

std::optional<MacroLineValues> readMacroLine(const SourceLine& line, MacroTailLayout layout) {
    namespace c = macro_columns;
    // Inactive macros are read as well, and by the six-column lead, so that one with a free path
    // is accepted although isInactiveMacroLine refuses it.
    if (!isMacroLine(line) && !line.startsWith(line_text::INACTIVE_MACRO_LEAD)) return std::nullopt;
    MacroLineValues v;
    v.path = std::string(line.columns(c::path));
    v.lat.assign(line.columns(c::latitude));
    v.lon.assign(line.columns(c::longitude));
    if (!readInto(line, c::height, c::HEIGHT_DECIMALS, v.height) ||
        !readInto(line, c::scale, c::SCALE_DECIMALS, v.scale) ||
        !readInto(line, c::heading, c::HEADING_DECIMALS, v.heading)) {
        return std::nullopt;
    }
    std::optional<MacroParameters> tail = readMacroTail(line, layout);
    if (!tail) return std::nullopt;
    v.parameters = std::move(*tail);
    return v;
}

// ---- deftrain ----

std::optional<SourceLine> formatDeftrainLine(long long value) {
    namespace c = deftrain_columns;
    // The reader has five columns, which -9999 and 99999 just fill.
    if (value < c::DEFTRAIN_MIN || value > c::DEFTRAIN_MAX) return std::nullopt;
    SourceLine line(directive_text::DEFTRAIN);
    // The reader starts at column 18: a value whose I6 text stays within 18-21 is written I6 over
    // 16-21; a longer one (five digits, or a minus and four) goes I5 into the reader's columns.
    std::string six = formatInt(value, c::written.width());
    // 1234 becomes "  1234" and its digits start in column 18. 12345 becomes " 12345", whose 1
    // would stand in column 17, and the reader would see 2345; -1234 would lose its minus the same
    // way.
    if (six.compare(0, 2, "  ") == 0) {
        line.put(c::written, six);
    } else {
        putIntField(line, c::read, value);
    }
    return line;
}

// The tag is not tested here: any line with an integer in these columns gives a value, so the
// caller first makes sure of the kind of line.
std::optional<long long> readDeftrainValue(const SourceLine& line) {
    return readIntField(line, deftrain_columns::read);
}

}  // namespace quenda
