#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/dialog.h"

namespace fs = std::filesystem;

namespace quenda {

namespace {

// Bytes outside A-Z pass through unchanged, so the bytes of a UTF-8 umlaut stay intact, but "Ä"
// and "ä" count as different letters.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}

// "*" any run of characters, "?" one character; letters compared without case.
bool matchesPattern(std::string_view name, std::string_view pattern) {
    // starP and starN remember the last "*" and where its run ends in the name. For "a1b2b"
    // against "a*b", the first "b" matches but leaves "2b" over, so the star is stretched until
    // the final "b" fits.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lowerAscii(pattern[p]) == lowerAscii(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // Mismatch after a star: let the star take one more character and retry the pattern
            // behind it.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// The Wine prefix: $WINEPREFIX, else ~/.wine.
fs::path winePrefix() {
    // A variable that is set but empty counts as unset.
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix && *prefix) return prefix;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".wine";
    return {};
}

// The folder a drive letter stands for, or nothing when Wine has none for it.
std::optional<fs::path> wineDrive(char letter) {
    fs::path prefix = winePrefix();
    if (prefix.empty()) return std::nullopt;
    std::error_code ec;
    // The entries are named with a lower-case letter and a colon, so "C" looks for
    // "dosdevices/c:". The test follows links, so a link to a missing folder counts as no drive.
    fs::path device = prefix / "dosdevices" / (std::string(1, lowerAscii(letter)) + ":");
    if (fs::is_directory(device, ec)) return device;
    if (lowerAscii(letter) == 'c' && fs::is_directory(prefix / "drive_c", ec)) {
        return prefix / "drive_c";
    }
    return std::nullopt;
}

// The entry of `folder` that is `component` up to case, or nothing.
std::optional<std::string> findIgnoringCase(const fs::path& folder, const std::string& component) {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    if (ec) return std::nullopt;
    std::vector<std::string> matches;
    // A listing that fails part-way ends the search with what it found, never with an exception.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (equalsIgnoringCase(name, component)) matches.push_back(name);
    }
    if (matches.empty()) return std::nullopt;
    std::sort(matches.begin(), matches.end());   // the same answer every time
    return matches.front();
}

fs::path join(const fs::path& base, const std::string& component) {
    return base.empty() ? fs::path(component) : base / component;
}

// Together with the process id this keeps temporary names apart; atomic, so that two threads
// cannot draw the same number.
std::atomic<unsigned> temporaryCounter{0};

// The file a name stands for: a symbolic link is followed to the file it points to (a chain of
// them too, up to a bound), so that replacing the file keeps the link.
fs::path followLinks(fs::path target) {
    constexpr int MAX_LINKS = 40;
    for (int k = 0; k < MAX_LINKS; ++k) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec)) || ec) return target;
        fs::path next = fs::read_symlink(target, ec);
        if (ec) return target;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

// The temporary file of a replacement: "." + the target's name + ".tmp" + the writing process's
// id + "-" + a counter.
constexpr std::string_view TEMPORARY_MARK = ".tmp";

fs::path temporaryName(const fs::path& folder, const std::string& base, unsigned counter) {
    return join(folder, "." + base + std::string(TEMPORARY_MARK) + std::to_string(::getpid()) + "-" +
                            std::to_string(counter));
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The id of the process that wrote a temporary file of the program's own pattern, or nothing for
// any other name.
std::optional<pid_t> writerOfTemporary(std::string_view name) {
    if (name.size() < 2 || name[0] != '.') return std::nullopt;
    const std::size_t dash = name.rfind('-');
    const std::size_t mark = name.rfind(TEMPORARY_MARK, dash);
    if (dash == std::string_view::npos || mark == std::string_view::npos || mark < 2) return std::nullopt;
    const std::string_view pid = name.substr(mark + TEMPORARY_MARK.size(), dash - mark - TEMPORARY_MARK.size());
    if (!allDigits(pid) || !allDigits(name.substr(dash + 1)) || pid.size() > 9) return std::nullopt;
    const long value = std::stol(std::string(pid));
    if (value <= 0) return std::nullopt;
    return static_cast<pid_t>(value);
}

// A save that was killed leaves its temporary file behind. The next replacement in the folder
// removes those whose writer no longer runs: regular files of the program's pattern, owned by this
// user, of a process that does not exist any more (a process that exists under another user
// counts as running). A file of this process's own id is left by an earlier process that had the
// same id: this one writes one file at a time and has renamed or removed each before the next
// replacement begins, and its next temporary file may take that very name.
void removeTemporariesOfEndedSaves(const fs::path& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    if (ec) return;
    const pid_t own = ::getpid();
    // A listing that fails part-way ends the clean-up; the save goes on without it.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        const std::string name = entry.path().filename().string();
        std::optional<pid_t> writer = writerOfTemporary(name);
        if (!writer) continue;
        struct stat file {};
        if (::lstat(entry.path().c_str(), &file) != 0 || !S_ISREG(file.st_mode) || file.st_uid != ::geteuid()) continue;
        if (*writer != own && (::kill(*writer, 0) == 0 || errno != ESRCH)) continue;
        ::unlink(entry.path().c_str());
    }
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes the bytes to a temporary file beside the target and renames it over the target only when
// every byte is on the disk (flushed with fsync), so the target is always the old file or the new
// one, whole. A read-only target is refused and left as it is; the new file keeps the target's
// permissions.
bool replaceFile(const fs::path& name, std::string_view bytes,
                 Durability durability = Durability::Lasting) {
    const fs::path target = followLinks(name);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (!S_ISREG(existing.st_mode)) return false;
        const mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;
        if ((existing.st_mode & writeBits) == 0 || ::access(target.c_str(), W_OK) != 0) return false;
    }
    const fs::path folder = target.parent_path();
    const std::string base = target.filename().string();
    removeTemporariesOfEndedSaves(folder);
    const fs::path temporary = temporaryName(folder, base, temporaryCounter++);
    const mode_t mode = exists ? (existing.st_mode & 07777) : 0666;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes);
    // The umask may have taken bits away from an existing file's permissions: put them back.
    if (ok && exists) ok = ::fchmod(fd, mode) == 0;
    if (ok && durability == Durability::Lasting) ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok) ok = ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (durability == Durability::Scratch) return true;
    // The rename itself is made lasting with the folder.
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<std::uintmax_t> sizeOfRegularFile(const fs::path& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return std::nullopt;
    return static_cast<std::uintmax_t>(file.st_size);
}

// Opens a regular file for reading, never a pipe or a device (whose open may wait for ever):
// the name is opened without waiting and checked before anything is read. -1 when it is none.
int openRegularFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat file {};
    if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads up to `count` bytes; false on a read error.
bool readUpTo(int fd, std::string& bytes, std::size_t count) {
    bytes.resize(count);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::read(fd, bytes.data() + got, count - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return true;
}

std::optional<std::string> readBytes(const fs::path& path, std::uintmax_t largest) {
    const int fd = openRegularFile(path);
    if (fd < 0) return std::nullopt;
    struct stat file {};
    std::optional<std::string> content;
    // One sized read: a railway file is 8 MB, and a stream copy through a string buffer costs as
    // much again as the read itself. The size is checked before any memory is taken for it.
    if (::fstat(fd, &file) == 0 && static_cast<std::uintmax_t>(file.st_size) <= largest &&
        static_cast<std::uintmax_t>(file.st_size) <= std::string().max_size()) {
        const auto size = static_cast<std::size_t>(file.st_size);
        std::string bytes;
        if (readUpTo(fd, bytes, size) && bytes.size() == size) content = std::move(bytes);
    }
    ::close(fd);
    return content;
}

}  // namespace

// The result is UTF-8 while the argument is taken as Latin-1, so a mapped path must not be mapped
// again: its non-ASCII characters would be converted twice.
std::string mapPath(std::string_view name) {
    // Names come from fixed-width fields: trailing blanks are padding, as Windows treats them.
    std::size_t end = name.find_last_not_of(" \0", std::string_view::npos, 2);
    // The set is passed with its length, 2, so that the NUL in it counts as padding too. A name of
    // nothing but padding becomes empty.
    name = end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);

    // Program texts are Latin-1, the file system's names UTF-8.
    std::string text = latin1ToUtf8(name);
    std::replace(text.begin(), text.end(), '\\', '/');

    fs::path base;
    std::size_t pos = 0;
    if (text.size() >= 2 && text[1] == ':' &&
        ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'))) {
        std::optional<fs::path> drive = wineDrive(text[0]);
        // Without such a drive the name is returned with only its slashes turned.
        if (!drive) return text;
        base = *drive;
        // The rest is taken from the drive's root, so "C:X.DAT" and "C:\X.DAT" give the same path.
        pos = 2;
    } else if (!text.empty() && text[0] == '/') {
        base = "/";
        pos = 1;
    }

    bool matching = true;   // false once a component does not exist: the rest is kept as written
    while (pos <= text.size()) {
        std::size_t slash = text.find('/', pos);
        if (slash == std::string::npos) slash = text.size();
        std::string component = text.substr(pos, slash - pos);
        pos = slash + 1;
        if (component.empty()) continue;
        // Dots are passed on for the system to resolve, not looked up.
        if (component == "." || component == ".." || !matching) {
            base = join(base, component);
            continue;
        }
        std::error_code ec;
        fs::path exact = join(base, component);
        // The exact spelling wins over one that differs in case. The link itself is tested, so a
        // dangling link also counts as existing.
        if (fs::exists(fs::symlink_status(exact, ec))) {
            base = exact;
            continue;
        }
        if (std::optional<std::string> found = findIgnoringCase(base, component)) {
            base = join(base, *found);
        } else {
            // With only "data" present, "DATA\New\X.DAT" becomes "data/New/X.DAT": "New" is
            // missing, so nothing below it is searched.
            base = exact;
            matching = false;
        }
    }
    // The loop skips empty components and so loses a closing slash; this puts it back.
    if (text.size() > 1 && text.back() == '/' && !base.empty()) base /= "";
    return base.string();
}

std::optional<std::uintmax_t> regularFileSize(std::string_view name) { return sizeOfRegularFile(mapPath(name)); }

bool fileLargerThan(std::string_view name, std::uintmax_t largest) {
    std::optional<std::uintmax_t> size = regularFileSize(name);
    return size && *size > largest;
}

std::optional<std::string> readFileStart(std::string_view name, std::size_t count) {
    const int fd = openRegularFile(mapPath(name));
    if (fd < 0) return std::nullopt;
    std::string bytes;
    const bool read = readUpTo(fd, bytes, count);
    ::close(fd);
    if (!read) return std::nullopt;
    return bytes;
}

std::optional<std::vector<std::string>> readTextRecords(std::string_view name, std::uintmax_t largest) {
    std::optional<std::string> bytes = readBytes(mapPath(name), largest);
    if (!bytes) return std::nullopt;
    std::vector<std::string> records;
    std::size_t start = 0;
    while (start < bytes->size()) {
        std::size_t end = bytes->find('\n', start);
        if (end == std::string::npos) end = bytes->size();
        std::string record = bytes->substr(start, end - start);
        if (!record.empty() && record.back() == '\r') record.pop_back();
        records.push_back(std::move(record));
        start = end + 1;
    }
    return records;
}

// Records are written as they are, so one that contains a line feed is read back as two.
bool writeTextRecords(std::string_view name, const std::vector<std::string>& records,
                      LineEnd lineEnd) {
    const std::string_view end = lineEnd == LineEnd::CrLf ? "\r\n" : "\n";
    std::string bytes;
    std::size_t size = 0;
    for (const std::string& record : records) size += record.size() + end.size();
    bytes.reserve(size);
    for (const std::string& record : records) {
        bytes += record;
        bytes += end;
    }
    return replaceFile(mapPath(name), bytes);
}

std::optional<std::string> readBinaryFile(std::string_view name, std::uintmax_t largest) {
    return readBytes(mapPath(name), largest);
}

bool writeBinaryFile(std::string_view name, std::string_view bytes, Durability durability) {
    return replaceFile(mapPath(name), bytes, durability);
}

bool fileExists(std::string_view name) {
    std::error_code ec;
    return fs::is_regular_file(mapPath(name), ec);
}

std::optional<fs::file_time_type> fileWriteTime(std::string_view name) {
    std::error_code ec;
    const fs::path path = mapPath(name);
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    fs::file_time_type time = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return time;
}

bool directoryExists(std::string_view name) {
    std::error_code ec;
    return fs::is_directory(mapPath(name), ec);
}

bool createDirectories(std::string_view name) {
    fs::path path = mapPath(name);
    std::error_code ec;
    fs::create_directories(path, ec);
    // Judged by the outcome, because create_directories also returns false when the folder was
    // already there.
    return fs::is_directory(path, ec);
}

bool copyFile(std::string_view from, std::string_view to) {
    // The source is read completely before the target is replaced, so an unreadable source leaves
    // the target as it was.
    std::optional<std::string> bytes = readBinaryFile(from);
    return bytes && writeBinaryFile(to, *bytes);
}

// True when the file is gone afterwards (also when there was none).
bool removeFile(std::string_view name) {
    fs::path path = mapPath(name);
    std::error_code ec;
    fs::remove(path, ec);
    // Tests the link itself, since remove deletes a link and not what it points to.
    return !fs::exists(fs::symlink_status(path, ec));
}

std::string currentDirectory() {
    std::error_code ec;
    fs::path current = fs::current_path(ec);
    // Converted to Latin-1 so that the result can be passed back to changeDirectory.
    return ec ? std::string() : utf8ToLatin1(current.string());
}

bool changeDirectory(std::string_view path) {
    std::string mapped = mapPath(path);
    if (mapped.empty()) return false;
    std::error_code ec;
    fs::current_path(mapped, ec);
    return !ec;
}

// The length counts Latin-1 characters, not UTF-8 bytes: "Zürich.dat" gives 10, not 11.
int findFile(std::string_view pattern) {
    std::string name = mapPath(pattern);
    fs::path path(name);
    std::string last = path.filename().string();
    // Wildcards work in the last component only; folders before it are matched by mapPath as plain
    // names.
    if (last.find_first_of("*?") == std::string::npos) {
        std::error_code ec;
        return fs::exists(path, ec) ? static_cast<int>(utf8ToLatin1(last).size()) : 0;
    }
    fs::path folder = path.parent_path();
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    if (ec) return 0;
    std::vector<std::string> matches;
    for (const fs::directory_entry& entry : it) {
        std::string entryName = entry.path().filename().string();
        if (matchesPattern(entryName, last)) matches.push_back(entryName);
    }
    if (matches.empty()) return 0;
    // Directory order is arbitrary; sorting makes "first" mean lowest in byte order, so "B.DAT"
    // comes before "a.dat".
    std::sort(matches.begin(), matches.end());
    return static_cast<int>(utf8ToLatin1(matches.front()).size());
}

}  // namespace quenda
