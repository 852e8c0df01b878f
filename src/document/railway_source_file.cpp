/*
 * Turns the bytes of a railway file into numbered buffer lines and back. Both whole-file readers
 * go through readRecords, which takes the count from the first record and then has nextRecord fill
 * that many buffer lines. RailwaySourceFile steps through the same kind of records one call at a
 * time and gives the count record no special treatment. For writing, the complete byte string is
 * built first and handed over in one call.
 */
#include "document/railway_source_file.h"

#include <cstring>

#include "platform/files.h"

namespace quenda {

namespace {

constexpr std::string_view CRLF = "\r\n";

// The record that starts at `position` (without its line end) into `record`, blank filled to 164
// columns or cut there; `position` moves past its line end. False at the end of the bytes.
bool nextRecord(std::string_view bytes, std::size_t& position, SourceLine& record) {
    // A line end after the last record leaves `position` at the size, so no empty record follows
    // it; an empty line before that still counts as a record.
    if (position >= bytes.size()) return false;
    const char* start = bytes.data() + position;
    std::size_t rest = bytes.size() - position;
    const void* newline = std::memchr(start, '\n', rest);
    std::size_t length = newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - start) : rest;
    // `position` must move before the CR is taken off the length: for "AB\r\n" the length is 3,
    // `position` moves by 4 and the record becomes "AB".
    position += newline ? length + 1 : length;
    if (length > 0 && start[length - 1] == '\r') --length;
    record.assign(std::string_view(start, length));
    return true;
}

SourceFileRead readRecords(std::string_view bytes, RailLineBuffer& lines) {
    std::size_t position = 0;
    SourceLine first;
    if (!nextRecord(bytes, position, first)) return SourceFileRead::NoCountRecord;
    std::optional<long long> count = readLineCountRecord(first);
    if (!count) return SourceFileRead::NoCountRecord;
    // Checked before the cast to int and before any buffer line is written.
    if (*count < 0 || *count > MAX_LINES) return SourceFileRead::CountOutOfRange;
    const int n = static_cast<int>(*count);
    // Records after line n are not looked at, so extra ones do not make the read fail.
    for (int i = 1; i <= n; ++i) {
        if (!nextRecord(bytes, position, lines.line(i))) {
            // With a count of 5 and only 3 records, i is 4 here and lineCount becomes 3; buffer
            // lines from i on keep their old text.
            lines.lineCount = i - 1;
            return SourceFileRead::FileEnded;
        }
    }
    lines.lineCount = n;
    return SourceFileRead::Read;
}

}  // namespace

std::string formatLineCountRecord(long long count) {
    std::string record(directive_text::LINE_COUNT);
    record += formatInt(count, line_count_columns::count.width());
    return record;
}

std::optional<long long> readLineCountRecord(const SourceLine& record) {
    if (!isLineCountRecord(record)) return std::nullopt;
    return readIntField(record, line_count_columns::count);
}

std::optional<RailwaySourceFile> RailwaySourceFile::open(std::string_view name) {
    std::optional<std::string> bytes = readBinaryFile(name, LARGEST_RAILWAY_FILE_BYTES);
    if (!bytes) return std::nullopt;
    return fromBytes(std::move(*bytes));
}

RailwaySourceFile RailwaySourceFile::fromBytes(std::string bytes) {
    RailwaySourceFile file;
    file.bytes_ = std::move(bytes);
    return file;
}

bool RailwaySourceFile::readRecord(SourceLine& record) {
    // At the end neither `record` nor the number of records read changes.
    if (!nextRecord(bytes_, position_, record)) return false;
    ++recordsRead_;
    return true;
}

SourceFileRead readRailwaySourceFile(std::string_view name, RailLineBuffer& lines) {
    std::optional<std::string> bytes = readBinaryFile(name, LARGEST_RAILWAY_FILE_BYTES);
    if (!bytes) return SourceFileRead::CannotOpen;
    return readRecords(*bytes, lines);
}

SourceFileRead readRailwaySource(std::string_view bytes, RailLineBuffer& lines) { return readRecords(bytes, lines); }

std::string formatRailwaySource(const RailLineBuffer& lines) {
    const int n = lines.lineCount;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(line_count_columns::RECORD_LENGTH) + CRLF.size() +
                  static_cast<std::size_t>(n) * (LINE_WIDTH + CRLF.size()));
    bytes += formatLineCountRecord(n);
    bytes += CRLF;
    for (int i = 1; i <= n; ++i) {
        bytes += lines.line(i).view();
        bytes += CRLF;
    }
    return bytes;
}

bool writeRailwaySourceFile(std::string_view name, const RailLineBuffer& lines, Durability durability) {
    return writeBinaryFile(name, formatRailwaySource(lines), durability);
}

}  // namespace quenda
