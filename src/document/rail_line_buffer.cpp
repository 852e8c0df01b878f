#include "document/rail_line_buffer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/program.h"
#include "help/message_dialogs.h"
#include "track/endpoint_entries.h"

namespace quenda {

namespace {

[[noreturn]] void lineNumberFault(int n) {
    std::fprintf(stderr, "line %d is outside the railway buffer\n", n);
    std::abort();
}

}  // namespace

RailLineBuffer::RailLineBuffer() : lines_(MAX_LINES) {}

SourceLine& RailLineBuffer::line(int n) {
    if (n < 1 || n > MAX_LINES) [[unlikely]] lineNumberFault(n);
    return lines_[static_cast<std::size_t>(n - 1)];
}

const SourceLine& RailLineBuffer::line(int n) const {
    if (n < 1 || n > MAX_LINES) [[unlikely]] lineNumberFault(n);
    return lines_[static_cast<std::size_t>(n - 1)];
}

bool appendLine(Program& p, const SourceLine& line) {
    RailLineBuffer& lines = p.lines;
    if (lines.lineCount >= MAX_LINES) {
        showBufferFull(p);
        return false;
    }
    ++lines.lineCount;
    lines.line(lines.lineCount) = line;
    return true;
}

bool appendLine(Program& p, std::string_view text) { return appendLine(p, SourceLine(text)); }

void deleteLine(Program& p, int n) {
    if (n < 1 || n > p.lines.lineCount) return;
    deleteLine(p.lines, n);
    // The open ends stay reachable through the table between two passes.
    followDeletedLine(p.endpoints, n);
}

void deleteLine(RailLineBuffer& lines, int n) {
    const int count = lines.lineCount;
    if (n < 1 || n > count) return;

    // References to the object lines that follow n move with them; a reference to n itself is gone.
    for (int i = 1; i <= count; ++i) {
        SourceLine& line = lines.line(i);
        if (!isEndpointLine(line)) continue;
        std::optional<long long> attached = readIntField(line, endpoint_columns::attachedObjectLine);
        if (!attached) continue;
        if (*attached > n) {
            putIntField(line, endpoint_columns::attachedObjectLine, *attached - 1);
        } else if (*attached == n) {
            putIntField(line, endpoint_columns::attachedObjectLine, 0);
        }
    }

    // Move the later lines up. An endpoint's parent line always stands above it, so only the moved
    // lines can hold a parent reference past n; a reference equal to n has been cleared by the
    // caller that deletes an endpoint line.
    SourceLine* first = lines.data();
    std::copy(first + n, first + count, first + n - 1);
    for (int k = n; k <= count - 1; ++k) {
        SourceLine& line = lines.line(k);
        if (!isEndpointLine(line)) continue;
        std::optional<long long> parent = readIntField(line, endpoint_columns::parentEndpointLine);
        if (parent && *parent > n) putIntField(line, endpoint_columns::parentEndpointLine, *parent - 1);
    }

    lines.line(count).clear();
    lines.lineCount = count - 1;
}

void deleteLinesWhere(Program& p, const std::function<bool(const SourceLine&)>& drop) {
    std::vector<int> dropped;
    for (int n = 1; n <= p.lines.lineCount; ++n)
        if (drop(p.lines.line(n))) dropped.push_back(n);
    deleteLinesWhere(p.lines, drop);
    // As one by one, first to last: each line stands as many lines higher as were deleted before it.
    for (std::size_t k = 0; k < dropped.size(); ++k)
        followDeletedLine(p.endpoints, dropped[k] - static_cast<int>(k));
}

void deleteLinesWhere(RailLineBuffer& lines, const std::function<bool(const SourceLine&)>& drop) {
    const int count = lines.lineCount;
    // droppedBelow[v]: dropped lines numbered below v, for v = 1 .. count + 1 (and all of them past it).
    std::vector<int> droppedBelow(static_cast<std::size_t>(count) + 2, 0);
    std::vector<bool> dropped(static_cast<std::size_t>(count) + 1, false);
    for (int n = 1; n <= count; ++n) {
        dropped[static_cast<std::size_t>(n)] = drop(lines.line(n));
        droppedBelow[static_cast<std::size_t>(n) + 1] =
            droppedBelow[static_cast<std::size_t>(n)] + (dropped[static_cast<std::size_t>(n)] ? 1 : 0);
    }
    const int total = droppedBelow[static_cast<std::size_t>(count) + 1];
    if (total == 0) return;
    auto below = [&](long long v) {
        if (v <= 1) return 0;
        return v > count ? total : droppedBelow[static_cast<std::size_t>(v)];
    };

    int kept = 0;
    for (int n = 1; n <= count; ++n) {
        if (dropped[static_cast<std::size_t>(n)]) continue;
        SourceLine& line = lines.line(n);
        if (isEndpointLine(line)) {
            // A reference to a dropped line becomes 0; a later one drops by the lines dropped below it.
            if (std::optional<long long> attached = readIntField(line, endpoint_columns::attachedObjectLine)) {
                const bool gone = *attached >= 1 && *attached <= count && dropped[static_cast<std::size_t>(*attached)];
                const long long moved = gone ? 0 : *attached - below(*attached);
                if (moved != *attached) putIntField(line, endpoint_columns::attachedObjectLine, moved);
            }
            // The parent reference counts only the dropped lines above this line, as only a line that
            // moves up has its parent lowered.
            if (std::optional<long long> parent = readIntField(line, endpoint_columns::parentEndpointLine)) {
                const long long moved = *parent - std::min(below(*parent), below(n));
                if (moved != *parent) putIntField(line, endpoint_columns::parentEndpointLine, moved);
            }
        }
        ++kept;
        if (kept != n) lines.line(kept) = line;
    }
    for (int n = kept + 1; n <= count; ++n) lines.line(n).clear();
    lines.lineCount = kept;
}

// ---- Line kinds ----

bool isLineCountRecord(const SourceLine& line) { return line.startsWith(directive_text::LINE_COUNT); }

bool isDirectiveLine(const SourceLine& line) { return line.startsWith(directive_text::PREFIX); }

bool isDirective(const SourceLine& line, std::string_view keyword) {
    return isDirectiveLine(line) && line.hasAt(directive_text::KEYWORD_COLUMN, keyword);
}

// An endpoint line is known by its whole tag in columns 1-12. Column 13 begins the latitude, which
// holds "-" south of the equator, so it tells nothing about the kind of line.
bool isEndpointLine(const SourceLine& line) { return endpointKind(line).has_value(); }

bool isMacroLine(const SourceLine& line) { return line.startsWith(line_text::MACRO); }

bool isObjectMacroLine(const SourceLine& line) { return line.startsWith(line_text::OBJECT_MACRO); }

bool isInactiveMacroLine(const SourceLine& line) { return line.startsWith(line_text::INACTIVE_MACRO); }

bool isTabIndentedLine(const SourceLine& line) { return line.column(1) == line_text::TAB; }

bool isSceneryHeaderText(const SourceLine& line) {
    return line.startsWith(line_text::HEADER) || line.startsWith(line_text::LAT_RANGE) ||
           line.startsWith(line_text::GEN_EXCL);
}

namespace {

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
    return directive_text::ADD_EP;
}

std::optional<EndpointKind> endpointKind(const SourceLine& line) {
    for (EndpointKind kind : ENDPOINT_KINDS) {
        if (line.columns(endpoint_columns::tag) == endpointTag(kind)) return kind;
    }
    return std::nullopt;
}

void setEndpointKind(SourceLine& line, EndpointKind kind) { line.put(endpoint_columns::tag, endpointTag(kind)); }

// ---- Endpoint line ----

void putEndpointHeight(SourceLine& line, double height) {
    namespace c = endpoint_columns;
    if (fitsFixed(height, c::heightWritten.width(), c::HEIGHT_DECIMALS)) {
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
    std::string path(line_text::OBJECT_MACRO);
    path.append(folder);
    path += '\\';
    path += trimRight(name);
    path += ".api ";
    return padRight(path, macro_columns::path.width());
}

void putMacroTail(SourceLine& line, const MacroParameters& m, MacroTailLayout layout) {
    namespace c = macro_columns;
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
        putIntField(line, c::layout_b::p11, std::llround(m.p11));
        putIntField(line, c::layout_b::p12, m.p12);
    }
    putIntField(line, c::p13, m.p13);
    putIntField(line, c::p14, m.p14);
    putIntField(line, c::p15, m.p15);
    putIntField(line, c::p16, m.p16);
    line.put(c::close, c::CLOSE_TEXT);
}

std::optional<MacroParameters> readMacroTail(const SourceLine& line, MacroTailLayout layout) {
    namespace c = macro_columns;
    MacroParameters m;
    if (!readInto(line, c::p6, m.p6) || !readInto(line, c::p7, m.p7) || !readInto(line, c::p8, m.p8)) {
        return std::nullopt;
    }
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
    if (value < c::DEFTRAIN_MIN || value > c::DEFTRAIN_MAX) return std::nullopt;
    SourceLine line(directive_text::DEFTRAIN);
    // The reader starts at column 18: a value whose I6 text stays within 18-21 is written I6 over
    // 16-21; a longer one (five digits, or a minus and four) goes I5 into the reader's columns.
    std::string six = formatInt(value, c::written.width());
    if (six.compare(0, 2, "  ") == 0) {
        line.put(c::written, six);
    } else {
        putIntField(line, c::read, value);
    }
    return line;
}

std::optional<long long> readDeftrainValue(const SourceLine& line) {
    return readIntField(line, deftrain_columns::read);
}

}  // namespace quenda
