/*
 * Moves the macro settings between the include file and Program. readUserInclude loads the lines
 * and takeIncludeValues picks the values out of them; putIncludeValues sets changed values into
 * the held lines, and writeUserInclude saves those lines, so it must come after putIncludeValues
 * for a change to reach the file. Two tables tie each key to its columns and its MacroSettings
 * member, and reading and writing both go through them. readSlotCountFromInclude reads the file on
 * its own and leaves the held settings alone.
 */
#include "build/user_include.h"

#include <string>
#include <vector>

#include "app/program.h"
#include "build/macro_settings_state.h"
#include "document/start_directory.h"
#include "platform/files.h"

namespace quenda {

namespace {

namespace c = user_include_columns;

struct TextKey {
    std::string_view key;
    Field value;
    std::string MacroSettings::*member;
};

struct NumberKey {
    std::string_view key;
    Field value;
    int MacroSettings::*member;
};

// takeIncludeValues counts every text key other than COMPILER_KEY as the simulator's, so a further
// entry here needs a change there too.
constexpr TextKey TEXT_KEYS[] = {
    {c::COMPILER_KEY, c::compilerPath, &MacroSettings::compilerPath},
    {c::SIMULATOR_KEY, c::simulatorDir, &MacroSettings::simulatorDir},
};

// No key is the beginning of another, in this table or the one above, so a line matches at most
// one entry.
constexpr NumberKey NUMBER_KEYS[] = {
    {c::ARVIS_KEY, c::arvis, &MacroSettings::arvis},
    {c::FS2000_KEY, c::fs2000, &MacroSettings::fs2000},
    {c::MIR_KEY, c::mir, &MacroSettings::mir},
    {c::PYLSHAPE_KEY, c::pylshape, &MacroSettings::pylshape},
    {c::SLOTS_KEY, c::slots, &MacroSettings::slots},
    {c::FRAMRATE_KEY, c::framrate, &MacroSettings::framrate},
    {c::BENDSHORT_KEY, c::bendshort, &MacroSettings::bendshort},
};

bool isKeyedLine(std::string_view line) {
    for (const TextKey& k : TEXT_KEYS) {
        if (line.starts_with(k.key)) return true;
    }
    for (const NumberKey& k : NUMBER_KEYS) {
        if (line.starts_with(k.key)) return true;
    }
    return false;
}

}  // namespace

void reportUserIncludeUnreadable(const Program& p) {
    p.platform.showFileError(
        showsGerman(p.platform)
            ? "Die Include-Datei " + std::string(USER_INCLUDE_FILE) + " kann nicht gelesen werden."
            : "The include file " + std::string(USER_INCLUDE_FILE) + " could not be read.");
}

// The flags tell that a line with the key was there, even if its value is blank. Keys that do not
// occur leave their members as they were.
IncludeKeysMet takeIncludeValues(Program& p) {
    IncludeKeysMet met;
    MacroSettings& s = p.macroSettings;
    for (const std::string& line : s.includeLines) {
        for (const TextKey& k : TEXT_KEYS) {
            if (!line.starts_with(k.key)) continue;
            // A blank value is taken too and empties the member, unlike an unreadable number
            // below.
            s.*k.member = trimRight(fieldText(line, k.value));
            (k.key == c::COMPILER_KEY ? met.compiler : met.simulator) = true;
        }
        for (const NumberKey& k : NUMBER_KEYS) {
            if (!line.starts_with(k.key)) continue;
            // In "Uvar( $slots 10" the value stands in columns 14-15 and gives 10.
            if (std::optional<long long> value = readIntField(line, k.value)) {
                s.*k.member = static_cast<int>(*value);
            }
        }
    }
    return met;
}

void putIncludeValues(Program& p) {
    MacroSettings& s = p.macroSettings;
    for (std::string& line : s.includeLines) {
        for (const TextKey& k : TEXT_KEYS) {
            if (line.starts_with(k.key)) putField(line, k.value, s.*k.member);
        }
        for (const NumberKey& k : NUMBER_KEYS) {
            // The number is formatted to the exact width of its columns, so the text after them
            // keeps its place.
            if (line.starts_with(k.key)) putField(line, k.value, formatInt(s.*k.member, k.value.width()));
        }
    }
}

std::optional<IncludeKeysMet> readUserInclude(Program& p) {
    changeToStartDirectory(p);
    std::optional<std::vector<std::string>> records = readTextRecords(USER_INCLUDE_FILE);
    if (!records) {
        reportUserIncludeUnreadable(p);
        return std::nullopt;
    }
    // Reached only after a successful read; a failure leaves the lines and values held before.
    p.macroSettings.includeLines = std::move(*records);
    return takeIncludeValues(p);
}

// Trims copies, so the held lines keep their blanks.
bool writeUserInclude(const Program& p) {
    changeToStartDirectory(p);
    std::vector<std::string> records;
    records.reserve(p.macroSettings.includeLines.size());
    // Keyed lines lose the blanks their value columns may leave at the end; every other line is
    // written exactly as it was read.
    for (const std::string& line : p.macroSettings.includeLines) {
        records.push_back(isKeyedLine(line) ? trimRight(line) : line);
    }
    if (writeTextRecords(USER_INCLUDE_FILE, records)) return true;
    p.platform.showFileError(
        showsGerman(p.platform)
            ? "Die Include-Datei " + std::string(USER_INCLUDE_FILE) +
                  " kann nicht geschrieben werden; sie ist unver\xe4" "ndert."
            : "The include file " + std::string(USER_INCLUDE_FILE) +
                  " could not be written; it is unchanged.");
    return false;
}

std::optional<int> readSlotCountFromInclude(const Program& p) {
    changeToStartDirectory(p);
    std::optional<std::vector<std::string>> records = readTextRecords(USER_INCLUDE_FILE);
    if (!records) {
        reportUserIncludeUnreadable(p);
        return std::nullopt;
    }
    std::optional<int> slots;
    for (const std::string& record : *records) {
        if (!std::string_view(record).starts_with(c::SLOTS_KEY)) continue;
        std::optional<long long> value = readIntField(record, c::slots);
        // An earlier value stands: a line with 10 followed by an unreadable one gives 10.
        if (!value) break;
        slots = static_cast<int>(*value);
    }
    return slots;
}

}  // namespace quenda
