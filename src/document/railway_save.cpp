#include "document/railway_save.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <system_error>
#include <string>
#include <vector>

#include "app/program.h"
#include "document/line_edits.h"
#include "document/railway_changes.h"
#include "document/railway_reader.h"
#include "document/railway_source_file.h"
#include "document/start_directory.h"
#include "help/message_dialogs.h"
#include "map/map_transform.h"
#include "platform/code_page.h"
#include "platform/files.h"

namespace quenda {

namespace {

// The text of a switch tower's macro line as far as the warning looks at it (columns 1-25).
constexpr std::string_view SWITCH_TOWER_LEAD = "Macro( ..\\Moving\\Switower";

std::string cut(std::string_view text, int width) {
    return std::string(text.substr(0, std::min<std::size_t>(text.size(), static_cast<std::size_t>(width))));
}

// The name offered in the save dialog: the railway's file name in the start directory, or the
// default name there for a railway that was never saved (a folder alone would only end in a write
// error). The separator is the start directory's own, so a Linux folder shows "/". When the start
// directory and the name together are longer than a kept path, the bare file name is offered: the
// save takes it from the start directory, so OK writes the same file (a cut path would name
// another folder and file).
std::string proposedRailwayName(const Program& p) {
    const std::string folder = trimRight(p.paths.startDirectory);
    std::string fileName = fileNameOfPath(trimRight(p.paths.railwayPath));
    if (fileName.empty()) fileName = DEFAULT_RAILWAY_NAME;
    const char separator = folder.find('/') != std::string::npos ? '/' : '\\';
    std::string proposal = folder + separator + fileName;
    if (proposal.size() > static_cast<std::size_t>(RAILWAY_PATH_WIDTH)) proposal = cut(fileName, RAILWAY_PATH_WIDTH);
    if (trimRight(proposal).empty() || proposal.front() == ' ') return std::string(DEFAULT_RAILWAY_NAME);
    return proposal;
}

// A name longer than a kept railway path: refused, so that no railway is written under a name the
// program cannot keep (and would cut into another one).
bool refuseNameTooLong(const Program& p, const std::string& name) {
    if (name.size() <= static_cast<std::size_t>(RAILWAY_PATH_WIDTH)) return false;
    const std::string width = std::to_string(RAILWAY_PATH_WIDTH);
    p.platform.showFileError(
        showsGerman(p.platform)
            ? "Der Name \"" + name + "\" ist l\xe4nger als " + width +
                  " Zeichen und kann nicht behalten werden. Bitte geben Sie einen k\xfcrzeren Namen ein "
                  "(ein Name ohne Ordner wird im Startordner gespeichert); es wurde nichts gespeichert."
            : "The name \"" + name + "\" is longer than " + width +
                  " characters and cannot be kept. Please enter a shorter name (a name without a folder is "
                  "saved in the start folder); nothing was saved.");
    return true;
}

// A name the railway cannot be saved under: empty, or a folder. Said in a message box.
bool refuseNameThatIsNoFile(const Program& p, const std::string& name) {
    if (!name.empty() && !directoryExists(name)) return false;
    const bool german = showsGerman(p.platform);
    std::string text;
    if (name.empty()) {
        text = german ? "Bitte geben Sie einen Dateinamen f\xfc" "r die Bahn ein."
                      : "Please enter a file name for the railway.";
    } else {
        text = german ? "\"" + name + "\" ist ein Ordner. Bitte geben Sie einen Dateinamen f\xfc" "r die Bahn ein."
                      : "\"" + name + "\" is a folder. Please enter a file name for the railway.";
    }
    p.platform.showFileError(text);
    return true;
}

// The one view line, for the view shown now, at the end of the buffer; earlier view lines go.
void replaceViewLines(Program& p) {
    // An earlier view line may stand in the middle (saved before more was placed): the open ends
    // after it move up, and the table with them.
    deleteLinesWhere(p, [](const SourceLine& line) { return line.startsWith(directive_text::WINDOW); });
    if (p.lines.lineCount >= MAX_LINES) return;   // no room: the view is not saved, silently
    SourceLine view(directive_text::WINDOW);
    putFixedField(view, window_columns::zoom, p.transform.zoom, window_columns::ZOOM_DECIMALS);
    putFixedField(view, window_columns::panX, p.transform.panX, window_columns::PAN_DECIMALS);
    putFixedField(view, window_columns::panY, p.transform.panY, window_columns::PAN_DECIMALS);
    appendLine(p, view);
}

// The name read or saved last, written the same or naming the same file (a relative name that was
// saved is proposed again with the start folder in front).
bool isLastRailwayFile(const Program& p, const std::string& name) {
    const std::string last = trimRight(p.paths.railwayPathCopy);
    if (name == last) return true;
    if (last.empty()) return false;
    // The error_code form does not throw when the paths cannot be examined. Such an error counts
    // as a different file, and the existence test in saveRailway then decides whether to ask.
    std::error_code ec;
    return std::filesystem::equivalent(mapPath(name), mapPath(last), ec) && !ec;
}

bool preparedForMovingTrainsWithoutTower(const Program& p) {
    bool movingTrains = false;
    for (int n = 1; n <= p.lines.lineCount; ++n) {
        const SourceLine& line = p.lines.line(n);
        if (line.startsWith(SWITCH_TOWER_LEAD)) return false;
        if (line.startsWith(directive_text::NSLOT)) movingTrains = true;
    }
    return movingTrains;
}

// The ranges are plain ASCII, so the locale has no influence. A blank would split the name into
// two arguments on a command line, and `&` or `%` has a meaning of its own in a batch file.
bool allowedInBatchName(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

void reportUnsafeName(const Program& p, std::string_view fileName) {
    std::string name(fileName);
    p.platform.showFileError(
        showsGerman(p.platform)
            ? "Der Dateiname \"" + name + "\" der Bahn kann nicht in die Datei " +
                  std::string(COMPILE_BATCH_NAME) +
                  " \xfc" "bernommen werden: erlaubt sind h\xf6" "chstens 12 Zeichen aus Buchstaben, Ziffern, "
                  "\"_\", \"-\" und \".\". Bitte speichern Sie die Bahn unter einem solchen Namen; "
                  "es wurde nichts kompiliert."
            : "The railway file name \"" + name + "\" cannot be carried into " +
                  std::string(COMPILE_BATCH_NAME) +
                  ": it may hold at most 12 letters, digits, \"_\", \"-\" and \".\". Please save the "
                  "railway under such a name; nothing was compiled.");
}

void reportMissingTemplate(const Program& p, std::string_view templateName) {
    std::string name(templateName);
    p.platform.showFileError(
        showsGerman(p.platform) ? "Die Kompiliervorlage " + name +
                        " kann nicht gelesen werden. Legen Sie sie unter Makroeinstellungen mit "
                        "\"Prozedurvorlage erstellen\" an; es wurde nichts kompiliert."
                  : "The compile template " + name +
                        " cannot be read. Create it with \"Create procedure template\" in the macro "
                        "settings; nothing was compiled.");
}

void reportBatchNotWritten(const Program& p, std::string_view batchName) {
    std::string name(batchName);
    p.platform.showFileError(showsGerman(p.platform) ? "Die Datei " + name + " kann nicht geschrieben werden."
                                       : "The file " + name + " cannot be written.");
}

// The lines of the batch's output repeated with a failure report.
constexpr std::size_t REPORTED_OUTPUT_LINES = 5;
// The largest exit code that is said with its number: a larger one may have been cut on its way
// (Wine passes on only the low eight bits), so it is said as a failure alone.
constexpr int LARGEST_WHOLE_EXIT_CODE = 255;

void say(const Program& p, const std::string& english, const std::string& german) {
    p.platform.writeMessageLine(MESSAGE_WINDOW, showsGerman(p.platform) ? german : english);
}

// What one run of the batch file left behind, for the report.
struct BatchRun {
    int result = 0;
    bool objectMade = true;     // the object file the template names is newer than the run's start
    bool objectExists = false;
    std::deque<std::string> lastLines;
};

void reportBatchRun(const Program& p, const BatchRun& run, const CompileNames& names) {
    const std::string batch(COMPILE_BATCH_NAME);
    if (run.result == COMMAND_STOPPED) {
        say(p, "The run of " + batch + " was stopped; it and the programs it started have ended.",
            "Der Lauf von " + batch + " wurde angehalten; die Datei und die von ihr gestarteten Programme "
            "sind beendet.");
        return;
    }
    if (run.result < 0 && run.result != COMMAND_FAILED_WITHOUT_CODE) {
        say(p, "The railway was saved and " + batch + " was written, but it could not be run: the Windows "
            "command interpreter (wine cmd) is missing or could not be started.",
            "Die Bahn ist gespeichert und " + batch + " geschrieben, aber die Datei konnte nicht "
            "ausgef\xfchrt werden: der Windows-Befehlsinterpreter (wine cmd) fehlt oder l\xe4sst sich nicht "
            "starten.");
        return;
    }
    if (run.result == 0 && run.objectMade) return;
    if (run.result > LARGEST_WHOLE_EXIT_CODE || run.result == COMMAND_FAILED_WITHOUT_CODE) {
        say(p, batch + " failed.", batch + " ist fehlgeschlagen.");
    } else if (run.result != 0) {
        const std::string code = std::to_string(run.result);
        say(p, batch + " failed: it ended with exit code " + code + ".",
            batch + " ist fehlgeschlagen: sie endete mit dem Exit-Code " + code + ".");
    }
    if (!run.objectMade) {
        say(p, batch + " failed: the compiler did not make " + names.object + ".",
            batch + " ist fehlgeschlagen: der Compiler hat " + names.object + " nicht erzeugt.");
        if (run.objectExists) {
            say(p, "The " + names.object + " in the start folder is older than this run: a copy step of the "
                "batch may have installed that stale " + names.object + ".",
                "Die Datei " + names.object + " im Startordner ist \xe4lter als dieser Lauf: ein Kopierschritt "
                "der Stapeldatei hat wom\xf6glich diese veraltete " + names.object + " installiert.");
        }
    }
    if (!run.lastLines.empty()) {
        say(p, "The last lines of its output:", "Die letzten Zeilen ihrer Ausgabe:");
        for (const std::string& line : run.lastLines) p.platform.writeMessageLine(MESSAGE_WINDOW, "  " + line);
    }
}

// Runs the batch file, its output shown in the message window as it comes, and says what went
// wrong: an end with an exit code other than 0, or an object file that the run did not make
// (an older one may still be there, and the batch's copy step may have installed it).
void runCompileBatch(Program& p, const CompileNames& names, bool templateNamesObject) {
    changeToStartDirectory(p);
    // Whole seconds: a file system that keeps coarse times still shows the new object as newer.
    const auto start = std::chrono::floor<std::chrono::seconds>(std::filesystem::file_time_type::clock::now());
    BatchRun run;
    run.result = p.platform.runCommandLine(std::string(COMPILE_BATCH_NAME), [&p, &run](const std::string& line) {
        p.platform.writeMessageLine(MESSAGE_WINDOW, line);
        if (trimRight(line).empty()) return;
        run.lastLines.push_back(line);
        if (run.lastLines.size() > REPORTED_OUTPUT_LINES) run.lastLines.pop_front();
    });
    const bool batchRan = run.result >= 0 || run.result == COMMAND_FAILED_WITHOUT_CODE;
    if (batchRan && templateNamesObject) {
        changeToStartDirectory(p);
        const std::optional<std::filesystem::file_time_type> written = fileWriteTime(names.object);
        run.objectExists = written.has_value();
        run.objectMade = written && *written >= start;
    }
    reportBatchRun(p, run, names);
}

// A character of the batch that the interpreter's code page has no place for: nothing is written.
void reportNotInCodePage(const Program& p, char character, int codePage, std::size_t record) {
    const std::string shown = "\"" + std::string(1, character) + "\"";
    const std::string code = std::to_string(static_cast<unsigned char>(character));
    const std::string page = std::to_string(codePage);
    const std::string step = std::to_string(record);
    p.platform.showFileError(
        showsGerman(p.platform)
            ? "Das Zeichen " + shown + " (Code " + code + ") in Zeile " + step + " der Kompiliervorlage " +
                  std::string(COMPILE_TEMPLATE_NAME) + " hat keinen Platz in der Codepage " + page +
                  ", in der der Befehlsinterpreter die Datei " + std::string(COMPILE_BATCH_NAME) +
                  " liest. Bitte \xe4ndern Sie den Schritt mit \"Prozedurvorlage erstellen\"; es wurde nichts "
                  "geschrieben und nichts kompiliert."
            : "The character " + shown + " (code " + code + ") in line " + step + " of the compile template " +
                  std::string(COMPILE_TEMPLATE_NAME) + " has no place in code page " + page +
                  ", in which the command interpreter reads " + std::string(COMPILE_BATCH_NAME) +
                  ". Please change the step with \"Create procedure template\"; nothing was written and "
                  "nothing compiled.");
}

}  // namespace

std::string fileNameOfPath(std::string_view path) {
    // The last separator of either kind counts: `maps/old\yard.scm` gives `yard.scm`. A path
    // ending in a separator gives an empty name, which compileNamesFor refuses.
    std::size_t separator = path.find_last_of("\\/");
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::optional<CompileNames> compileNamesFor(std::string_view fileName) {
    if (fileName.empty() || fileName.size() > static_cast<std::size_t>(BATCH_NAME_WIDTH)) {
        return std::nullopt;
    }
    if (!std::all_of(fileName.begin(), fileName.end(), allowedInBatchName)) return std::nullopt;

    // The base is the part before the last point in columns 2-9, or columns 1-8 without one.
    std::string columns = padRight(fileName, BATCH_NAME_WIDTH);
    // The search starts in column 2, so a point at the very front cannot leave an empty base, and
    // index `point` here is point + 1 in `columns`. `station1.scm` has point 7 and gives
    // `station1`; `longstation1`, without a point, gives `longstat`. The base has at most 8
    // characters, so with `.bgl` the object name still fits 12 columns.
    std::size_t point = columns.substr(1, 8).find_last_of('.');
    std::string base = point == std::string::npos ? columns.substr(0, 8) : columns.substr(0, point + 1);
    return CompileNames{trimRight(columns), trimRight(base) + ".bgl"};
}

std::string compileBatchRecord(std::string_view templateRecord, const CompileNames& names) {
    // A record longer than the record width is kept whole, so that a long command is never cut.
    std::string record = templateRecord.size() < static_cast<std::size_t>(BATCH_RECORD_WIDTH)
                             ? padRight(templateRecord, BATCH_RECORD_WIDTH)
                             : std::string(templateRecord);
    // The bound can be fixed before the scan because a replacement is exactly as wide as its
    // placeholder: `my.scm` goes in as six characters and six blanks. Adding the width to k,
    // instead of subtracting it from the length, avoids an unsigned underflow for records shorter
    // than 12 columns.
    const std::size_t length = trimRight(record).size();
    const std::size_t width = static_cast<std::size_t>(BATCH_NAME_WIDTH);
    for (std::size_t k = 0; k + width <= length; ++k) {
        std::string_view at = std::string_view(record).substr(k, width);
        if (at == SOURCE_PLACEHOLDER) {
            record.replace(k, width, padRight(names.source, BATCH_NAME_WIDTH));
        } else if (at == OBJECT_PLACEHOLDER) {
            record.replace(k, width, padRight(names.object, BATCH_NAME_WIDTH));
        }
    }
    return record;
}

int saveRailway(Program& p, int mode) {
    if (mode != SAVE_KEEP_NAME_CHOICE) p.paths.doNotAskFileName = false;
    changeToStartDirectory(p);

    std::string name = proposedRailwayName(p);
    if (!p.paths.doNotAskFileName) {
        // Asked again, with the text as typed, until the name is one a file can have.
        for (;;) {
            Dialog dialog = p.platform.loadDialog(DIALOG_SAVE_FILE_NAME);
            setControlText(dialog, save_dialog::FILE_NAME, name);
            setControlFlag(dialog, save_dialog::DO_NOT_ASK, p.paths.doNotAskFileName);
            int button = p.platform.runDialog(dialog);
            p.paths.doNotAskFileName = getControlFlag(dialog, save_dialog::DO_NOT_ASK);
            if (button != BUTTON_OK) return SAVE_CANCELLED;
            name = trimRight(getControlText(dialog, save_dialog::FILE_NAME));
            if (!refuseNameTooLong(p, name) && !refuseNameThatIsNoFile(p, name)) break;
        }
    } else if (refuseNameTooLong(p, trimRight(name))) {
        return SAVE_CANCELLED;
    }
    name = trimRight(name);

    // Saving under the name read or saved last never asks; any other existing file does.
    if (!isLastRailwayFile(p, name) && fileExists(name)) {
        if (runNoticeDialog(p, DIALOG_FILE_EXISTS) != BUTTON_OK) return SAVE_CANCELLED;
    }

    replaceViewLines(p);

    if (!p.saving.towerWarningShown && preparedForMovingTrainsWithoutTower(p)) {
        if (runNoticeDialog(p, DIALOG_NO_SWITCH_TOWER) != BUTTON_OK) return SAVE_CANCELLED;
        p.saving.towerWarningShown = true;
    }

    // The file is written beside the old one and renamed over it only when complete.
    if (name.empty() || !writeRailwaySourceFile(name, p.lines)) {
        runNoticeDialog(p, DIALOG_WRITE_ERROR);
        return SAVE_WRITE_FAILED;
    }
    p.paths.railwayPath = name;
    p.paths.railwayPathCopy = name;
    markRailwayUnchanged(p);
    return SAVE_DONE;
}

void saveRailwayAskingName(Program& p) { saveRailway(p, SAVE_ASK_NAME); }

namespace {

// What the batch file was built with: the names it carries, and whether the template names the
// object file (so that the run can be judged by it).
struct BatchWritten {
    CompileNames names;
    bool namesObject = false;
};

std::optional<BatchWritten> buildCompileBatchFile(const Program& p, std::string_view templateName,
                                                  std::string_view batchName) {
    changeToStartDirectory(p);
    std::string fileName = fileNameOfPath(trimRight(p.paths.railwayPath));
    std::optional<CompileNames> names = compileNamesFor(fileName);
    if (!names) {
        reportUnsafeName(p, fileName);
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> records = readTextRecords(templateName);
    if (!records) {
        reportMissingTemplate(p, templateName);
        return std::nullopt;
    }
    // The interpreter reads the batch in its own code page: every record is turned into it before
    // anything is written, so a character without a place there leaves the old batch file as it was.
    const int codePage = p.platform.commandCodePage();
    BatchWritten written{*names, false};
    std::vector<std::string> batch;
    batch.reserve(records->size());
    for (std::size_t i = 0; i < records->size(); ++i) {
        const std::string& record = (*records)[i];
        if (record.find(OBJECT_PLACEHOLDER) != std::string::npos) written.namesObject = true;
        char missing = 0;
        std::optional<std::string> bytes = toCodePage(compileBatchRecord(record, *names), codePage, &missing);
        if (!bytes) {
            reportNotInCodePage(p, missing, codePage, i + 1);
            return std::nullopt;
        }
        batch.push_back(std::move(*bytes));
    }
    if (!writeTextRecords(batchName, batch)) {
        reportBatchNotWritten(p, batchName);
        return std::nullopt;
    }
    return written;
}

}  // namespace

bool writeCompileBatchFile(const Program& p, std::string_view templateName, std::string_view batchName) {
    return buildCompileBatchFile(p, templateName, batchName).has_value();
}

void saveAndCompileRailway(Program& p) {
    // Without a railway (also after Close) a save would put an empty railway over the last file.
    if (p.lines.lineCount < MIN_LINES_FOR_MAP) {
        runNoticeDialog(p, DIALOG_INFO_NO_RAILWAY);
        return;
    }
    if (saveRailway(p, SAVE_KEEP_NAME_CHOICE) != SAVE_DONE) return;
    std::optional<BatchWritten> batch = buildCompileBatchFile(p, COMPILE_TEMPLATE_NAME, COMPILE_BATCH_NAME);
    if (!batch) return;
    runCompileBatch(p, batch->names, batch->namesObject);
}

}  // namespace quenda
