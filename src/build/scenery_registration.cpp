/*
 * Prepares the simulator's folder for the generated railway and keeps the compile template.
 * registerSceneryArea creates the missing scenery folders, fills a new texture folder, and last
 * has withRailArea append the entry built by sceneryAreaEntry to the area list, so a failure on
 * the way ends the command before the list is touched. editCompileProcedure shows the template's
 * steps, or those of defaultCompileProcedure, and writes them back on OK. Both commands change to
 * the start directory first, because the texture source and the template are named relative to it,
 * and both use the paths held in Program's macro settings.
 */
#include "build/scenery_registration.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <filesystem>
#include <system_error>

#include "app/program.h"
#include "build/macro_settings.h"
#include "document/railway_save.h"
#include "document/start_directory.h"
#include "help/message_dialogs.h"
#include "platform/files.h"

namespace quenda {

namespace {

constexpr int AREA_DIGITS = 3;   // an area number is written with at least three digits

constexpr std::string_view BEFORE_COMPILATION = "REM --------------------------------";
constexpr std::string_view PAUSE = "Pause";
constexpr std::string_view COMPILE_ARGUMENTS = " newrails.scm newrails.bgl";
// The blank at the end separates the file from its target, since the simulator folder is appended
// directly.
constexpr std::string_view COPY_OBJECT = "copy newrails.bgl ";
constexpr std::string_view OBJECT_TARGET = "\\scenery\\rail\\scenery\\newrails.bgl";
constexpr std::string_view COPY_EXCLUSION = "copy EX0001.bgl ";
constexpr std::string_view EXCLUSION_TARGET = "\\scenery\\rail\\scenery\\EX0001.bgl";

void reportFolderNotCreated(const Program& p, const std::string& folder) {
    p.platform.showFileError(showsGerman(p.platform) ? "Der Ordner " + folder + " kann nicht angelegt werden."
                                       : "The folder " + folder + " could not be created.");
}

void reportNotCopied(const Program& p, const std::string& file, const std::string& folder) {
    p.platform.showFileError(showsGerman(p.platform) ? "Die Datei " + file + " kann nicht nach " + folder +
                                             " kopiert werden."
                                       : "The file " + file + " could not be copied to " + folder + ".");
}

void reportUnreadable(const Program& p, const std::string& file) {
    p.platform.showFileError(showsGerman(p.platform) ? "Die Datei " + file + " kann nicht gelesen werden."
                                       : "The file " + file + " could not be read.");
}

void reportNotWritten(const Program& p, const std::string& file) {
    p.platform.showFileError(showsGerman(p.platform) ? "Die Datei " + file +
                                             " kann nicht geschrieben werden; sie ist unver\xe4" "ndert."
                                       : "The file " + file + " could not be written; it is unchanged.");
}

void reportNoAreaNumberLeft(const Program& p, const std::string& file) {
    // The literal must be split after \xf6: the "c" that follows is a hex digit and would be taken
    // into the escape.
    p.platform.showFileError(
        showsGerman(p.platform)
            ? "In der Datei " + file + " tr\xe4" "gt ein Gebiet bereits die h\xf6" "chste Nummer, die das "
                  "Programm vergeben kann; die Bahn wurde nicht eingetragen und die Datei ist unver\xe4" "ndert."
            : "An area in " + file + " already has the highest number the program can give; the "
                  "railway area was not registered and the file is unchanged.");
}

// Copies every file of the texture source folder (relative to the start directory) into `folder`.
bool copyTextures(const Program& p, const std::string& folder) {
    changeToStartDirectory(p);
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(mapPath(TEXTURE_SOURCE_FOLDER), ec);
    if (ec) {
        reportUnreadable(p, std::string(TEXTURE_SOURCE_FOLDER));
        return false;
    }
    std::vector<std::string> names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        // Only files directly in the source folder are taken; subfolders are passed over.
        if (it->is_regular_file(ec)) names.push_back(utf8ToLatin1(it->path().filename().string()));
    }
    // A directory is listed in no fixed order; sorting makes the order of copying, and so the file
    // at which a failure stops, repeatable.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        // Only a plain file name: a "\\" or "/" in it would be taken as a folder on the way and could
        // lead the copy outside the texture folders.
        if (name.find_first_of("\\/") != std::string::npos) {
            p.platform.writeMessageLine(
                MESSAGE_WINDOW, showsGerman(p.platform)
                                    ? "Die Textur \"" + name + "\" wurde nicht kopiert: ihr Name enth\xe4" "lt \"\\\" oder \"/\"."
                                    : "The texture \"" + name + "\" was not copied: its name holds \"\\\" or \"/\".");
            // A refused name is skipped, not failed: the other textures are still copied and the
            // result stays true.
            continue;
        }
        std::string from = std::string(TEXTURE_SOURCE_FOLDER) + "\\" + name;
        // The first failed copy ends the work; textures copied before it stay in the folder.
        if (!copyFile(from, folder + "\\" + name)) {
            reportNotCopied(p, from, folder);
            return false;
        }
    }
    return true;
}

int digitsOf(int number) { return static_cast<int>(std::to_string(number).size()); }

}  // namespace

// Number and layer are both the area number but are padded differently: 7 gives "[Area.007]" and
// "Layer= 7", 1000 gives "[Area.1000]" and "Layer=1000".
std::vector<std::string> sceneryAreaEntry(int areaNumber) {
    std::string number = formatInt(areaNumber, std::max(AREA_DIGITS, digitsOf(areaNumber)));
    // formatInt fills up on the left with blanks, which become the leading zeros here.
    std::replace(number.begin(), number.end(), ' ', '0');
    // The layer keeps its blank below 10, has two columns up to 99, and from 100 on as many as its
    // digits need.
    const int layerWidth = areaNumber >= 100 ? std::max(3, digitsOf(areaNumber)) : 2;
    // The empty first line sets the entry apart from the section before it.
    return {"",
            std::string(AREA_LINE_LEAD) + number + "]",
            std::string(RAIL_AREA_LOCAL),
            "Title=Railways",
            "Active=TRUE",
            "Layer=" + formatInt(areaNumber, layerWidth)};
}

// Works on the lines alone and touches no file, so the caller decides what to report or write. The
// lines are returned only with the outcome Added; the other outcomes carry an empty list, which
// must not be written back.
RailArea withRailArea(const std::vector<std::string>& lines) {
    // Starting from 0 makes the first area number 1 when the file has no readable one.
    long long highest = 0;
    for (const std::string& line : lines) {
        // One such line anywhere settles the matter, even after area lines that were already
        // counted. It must match from its first column and in exact case.
        if (line.starts_with(RAIL_AREA_LOCAL)) return {RailAreaOutcome::AlreadyRegistered, {}};
        if (!line.starts_with(AREA_LINE_LEAD)) continue;
        // The number stands between the lead and "]" (three digits, or more past area 999); an
        // area line whose number cannot be read takes no part in the numbering.
        std::string_view rest = std::string_view(line).substr(AREA_LINE_LEAD.size());
        // "[Area.012]" leaves "012", read as 12. Without a "]" the find gives npos and the whole
        // rest of the line is tried.
        if (std::optional<long long> number = readIntFree(rest.substr(0, rest.find(']')))) {
            // Gaps are not filled: areas 1, 2 and 7 lead to 8.
            highest = std::max(highest, *number);
        }
    }
    // The next number must still be one the program's integers hold, or the entry would carry a
    // wrong or negative number into the simulator's file.
    if (highest >= std::numeric_limits<std::int32_t>::max()) return {RailAreaOutcome::NoRoom, {}};
    // From here highest is at most 2147483646, so adding 1 after the cast to int cannot overflow.
    RailArea added{RailAreaOutcome::Added, lines};
    for (std::string& entryLine : sceneryAreaEntry(static_cast<int>(highest) + 1))
        added.lines.push_back(std::move(entryLine));
    return added;
}

void registerSceneryArea(Program& p) {
    // copyTextures reads its source by a relative path, and the current directory may have changed
    // since the last command.
    changeToStartDirectory(p);
    const std::string simulator = trimRight(p.macroSettings.simulatorDir);
    if (!directoryExists(simulator + std::string(SCENERY_FOLDER))) {
        runNoticeDialog(p, DIALOG_NO_SIMULATOR);
        return;
    }

    // Parents come before their subfolders, and the texture folder is last, so both other folders
    // exist when its files are copied.
    for (std::string_view relative : {RAIL_FOLDER, RAIL_SCENERY_FOLDER, RAIL_TEXTURE_FOLDER}) {
        const std::string folder = simulator + std::string(relative);
        if (directoryExists(folder)) continue;
        if (!createDirectories(folder)) {
            reportFolderNotCreated(p, folder);
            return;
        }
        // The textures go with a newly created texture folder only.
        if (relative == RAIL_TEXTURE_FOLDER && !copyTextures(p, folder)) return;
    }

    const std::string config = simulator + "\\" + std::string(SCENERY_CONFIG_NAME);
    if (!fileExists(config)) return;   // nothing to register in
    std::optional<std::vector<std::string>> lines = readTextRecords(config);
    if (!lines) {
        reportUnreadable(p, config);
        return;
    }
    RailArea registered = withRailArea(*lines);
    if (registered.outcome == RailAreaOutcome::NoRoom) {
        reportNoAreaNumberLeft(p, config);
        return;
    }
    // An area registered before leaves the file unwritten, so repeating the command adds no second
    // entry.
    if (registered.outcome != RailAreaOutcome::Added) return;
    if (!writeTextRecords(config, registered.lines)) reportNotWritten(p, config);
}

// Gives exactly STEP_COUNT steps, in the order of the dialog's controls; editCompileProcedure
// indexes them without a further check.
std::vector<std::string> defaultCompileProcedure(const Program& p) {
    const std::string simulator = trimRight(p.macroSettings.simulatorDir);
    // The last step is the copy of the exclusion file or, without that option, a second Pause that
    // keeps the count at five.
    std::vector<std::string> steps = {
        std::string(BEFORE_COMPILATION),
        trimRight(p.macroSettings.compilerPath) + std::string(COMPILE_ARGUMENTS),
        std::string(PAUSE),
        std::string(COPY_OBJECT) + simulator + std::string(OBJECT_TARGET),
        p.options.excludeMsObjects ? std::string(COPY_EXCLUSION) + simulator + std::string(EXCLUSION_TARGET)
                                   : std::string(PAUSE),
    };
    return steps;
}

void editCompileProcedure(Program& p) {
    namespace d = compile_procedure_dialog;
    changeToStartDirectory(p);
    std::optional<std::vector<std::string>> records = readTextRecords(COMPILE_TEMPLATE_NAME);
    std::vector<std::string> steps;
    // A template with fewer than five records is not used in part: the defaults replace it as a
    // whole.
    if (records && records->size() >= static_cast<std::size_t>(d::STEP_COUNT)) {
        steps.assign(records->begin(), records->begin() + d::STEP_COUNT);
    } else {
        steps = defaultCompileProcedure(p);
        // With records empty, the code after the dialog has no further records to append and does
        // not step past the end of a short template.
        records.reset();
    }

    Dialog dialog = p.platform.loadDialog(DIALOG_COMPILE_PROCEDURE);
    for (int i = 0; i < d::STEP_COUNT; ++i) setControlText(dialog, d::STEPS[i], steps[static_cast<std::size_t>(i)]);
    // Leaving the dialog by anything but OK keeps the template as it is, and creates none where
    // there was none.
    if (p.platform.runDialog(dialog) != BUTTON_OK) return;

    std::vector<std::string> written;
    for (int i = 0; i < d::STEP_COUNT; ++i) {
        written.push_back(trimRight(getControlText(dialog, d::STEPS[i])));
    }
    // Records a user added after the five steps stay in the template.
    if (records) written.insert(written.end(), records->begin() + d::STEP_COUNT, records->end());
    if (!writeTextRecords(COMPILE_TEMPLATE_NAME, written)) reportNotWritten(p, std::string(COMPILE_TEMPLATE_NAME));
}

}  // namespace quenda
