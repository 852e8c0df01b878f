#pragma once
// File services. Names as the program writes them (backslashes, "..\includes\00user.inc", drive
// letters) are mapped onto the file system here: backslashes are separators, relative names are taken
// from the current directory (the program changes back to its start directory before file work), a
// name that does not exist as written is looked up case-insensitively, and "C:\..." maps onto Wine's
// drive folders where they exist.
//
// A file that is replaced is written to a temporary file beside it and renamed over it only when the
// whole write succeeded; a failed write is never reported as success.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenda {

// The file-system path for a program file name (see above). Existing files and folders are found
// case-insensitively; for a name that does not exist, the existing part is matched and the rest kept.
std::string mapPath(std::string_view name);

// No bound on the size of a file read.
inline constexpr std::uintmax_t ANY_FILE_SIZE = UINTMAX_MAX;
// Line ends as a file for the Windows tools has them: the bytes a record of w columns takes is w + 2.
inline constexpr std::uintmax_t RECORD_END_BYTES = 2;

// The size of a regular file; nothing when the name is no regular file (a folder, a pipe, a
// device) or does not exist.
std::optional<std::uintmax_t> regularFileSize(std::string_view name);
// True for a regular file of more than `largest` bytes: a reader whose format bounds the size
// refuses it before reading a byte.
bool fileLargerThan(std::string_view name, std::uintmax_t largest);

// Text records: lines without their line ends (CRLF or LF). Nothing when the file cannot be read,
// is no regular file or is larger than `largest` bytes (then nothing of it is read).
std::optional<std::vector<std::string>> readTextRecords(std::string_view name,
                                                        std::uintmax_t largest = ANY_FILE_SIZE);

enum class LineEnd { CrLf, Lf };
// Writes the records, each followed by the line end, through a temporary file and rename.
bool writeTextRecords(std::string_view name, const std::vector<std::string>& records,
                      LineEnd lineEnd = LineEnd::CrLf);
// The same for raw bytes.
std::optional<std::string> readBinaryFile(std::string_view name, std::uintmax_t largest = ANY_FILE_SIZE);
// The first `count` bytes of a regular file (fewer when it is shorter); nothing when it is no
// regular file or cannot be read. A pipe or a device is never opened, so this never waits.
std::optional<std::string> readFileStart(std::string_view name, std::size_t count);
// Lasting: flushed to the disk before the rename, so the file survives a crash whole. Scratch: a
// working copy the program can make again from memory, written whole and renamed but not flushed.
enum class Durability { Lasting, Scratch };
bool writeBinaryFile(std::string_view name, std::string_view bytes,
                     Durability durability = Durability::Lasting);

bool fileExists(std::string_view name);
// The time the file was last written, or nothing when there is no such file.
std::optional<std::filesystem::file_time_type> fileWriteTime(std::string_view name);
bool directoryExists(std::string_view name);
// Creates the folder and its parents; true when it exists afterwards.
bool createDirectories(std::string_view name);
// Copies a file (overwriting), through a temporary file and rename.
bool copyFile(std::string_view from, std::string_view to);
bool removeFile(std::string_view name);

// The current directory and changing it (the program keeps its start directory in ProgramPaths).
std::string currentDirectory();
bool changeDirectory(std::string_view path);

// Length of the name of the first file matching a name or a pattern ("*" and "?"), 0 when none.
int findFile(std::string_view pattern);

}  // namespace quenda
