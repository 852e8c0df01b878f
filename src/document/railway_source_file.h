#pragma once
// The railway file (and the temporary file of the same format): a line-count record
// ";Velto nscs=" with the number n of lines that follow (I6, columns 13-18, 18 characters in all),
// then n records, the lines 1 to n with all 164 columns. Written with CRLF line ends, because the
// scenery compiler that reads it runs on Windows; read with CRLF or LF. Readers take every record
// as 164 columns and fill a shorter one with blanks (a longer one is cut).

#include <optional>
#include <string>
#include <string_view>

#include "document/rail_line_buffer.h"
#include "platform/files.h"

namespace quenda {

// The largest railway file: the count record and MAX_LINES lines, each a record of LINE_WIDTH
// columns with its CRLF (the reader takes the count record at LINE_WIDTH columns too, so blanks
// after its count belong to it). A larger file is refused before it is read.
inline constexpr std::uintmax_t LARGEST_RAILWAY_FILE_BYTES =
    (std::uintmax_t{MAX_LINES} + 1) * (LINE_WIDTH + RECORD_END_BYTES);

// The line-count record: ";Velto nscs=" and the count as I6.
std::string formatLineCountRecord(long long count);
// The count of a line-count record; nothing when columns 1-12 are not ";Velto nscs=" or the
// count cannot be read. The range is the caller's to check.
std::optional<long long> readLineCountRecord(const SourceLine& record);

// The records of a railway file, read one after another.
class RailwaySourceFile {
public:
    // Reads the whole file; nothing when it cannot be read or is larger than a railway file can be.
    static std::optional<RailwaySourceFile> open(std::string_view name);
    // Records held in memory (the bytes of a file).
    static RailwaySourceFile fromBytes(std::string bytes);

    // The next record as 164 columns; false at the end of the file.
    bool readRecord(SourceLine& record);
    // Records read so far.
    int recordsRead() const { return recordsRead_; }
    bool atEnd() const { return position_ >= bytes_.size(); }

private:
    std::string bytes_;
    std::size_t position_ = 0;
    int recordsRead_ = 0;
};

enum class SourceFileRead {
    Read,            // count record and all n lines read
    CannotOpen,      // the file could not be read
    NoCountRecord,   // the first record is no line-count record (or its count is unreadable)
    CountOutOfRange, // the count is below 0 or above MAX_LINES; the buffer is unchanged
    FileEnded,       // the file ended before n lines were read; lineCount = the lines read
};

// Reads a whole railway file into the buffer: lineCount becomes the count, lines 1..n the records.
SourceFileRead readRailwaySourceFile(std::string_view name, RailLineBuffer& lines);
// The same from bytes in memory.
SourceFileRead readRailwaySource(std::string_view bytes, RailLineBuffer& lines);

// The bytes of the file for lines 1 to lineCount (count record first, CRLF line ends).
std::string formatRailwaySource(const RailLineBuffer& lines);
// Writes the file (through a temporary file and rename); false when it could not be written.
bool writeRailwaySourceFile(std::string_view name, const RailLineBuffer& lines,
                            Durability durability = Durability::Lasting);

}  // namespace quenda
