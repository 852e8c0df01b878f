#include "document/railway_save.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <string>
#include <vector>

#include "app/main_routine.h"
#include "app/program.h"
#include "build/macro_settings.h"
#include "document/railway_reader.h"
#include "document/railway_source_file.h"
#include "map/map_transform.h"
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
// error). The separator is the start directory's own, so a Linux folder shows "/".
std::string proposedRailwayName(const Program& p) {
    const std::string folder = trimRight(p.paths.startDirectory);
    std::string fileName = fileNameOfPath(trimRight(p.paths.railwayPath));
    if (fileName.empty()) fileName = DEFAULT_RAILWAY_NAME;
    const char separator = folder.find('/') != std::string::npos ? '/' : '\\';
    std::string proposal = cut(folder + separator + fileName, RAILWAY_PATH_WIDTH);
    if (trimRight(proposal).empty() || proposal.front() == ' ') return std::string(DEFAULT_RAILWAY_NAME);
    return proposal;
}

// A name the railway cannot be saved under: empty, or a folder. Said in a message box.
bool refuseNameThatIsNoFile(Program& p, const std::string& name) {
    if (!name.empty() && !directoryExists(name)) return false;
    const bool german = showsGerman(p.platform);
    std::string text;
    if (name.empty()) {
        text = german ? "Bitte geben Sie einen Dateinamen f\xfc" "r die Bahnanlage ein."
                      : "Please enter a file name for the railway.";
    } else {
        text = german ? "\"" + name + "\" ist ein Ordner. Bitte geben Sie einen Dateinamen f\xfc" "r die Bahnanlage ein."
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

bool allowedInBatchName(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

void reportUnsafeName(Program& p, std::string_view fileName) {
    std::string name(fileName);
    p.platform.showFileError(
        showsGerman(p.platform)
            ? "Der Dateiname \"" + name + "\" der Bahnanlage kann nicht in die Datei " +
                  std::string(COMPILE_BATCH_NAME) +
                  " \xfc" "bernommen werden: erlaubt sind h\xf6" "chstens 12 Zeichen aus Buchstaben, Ziffern, "
                  "\"_\", \"-\" und \".\". Bitte speichern Sie die Bahnanlage unter einem solchen Namen; "
                  "es wurde nichts kompiliert."
            : "The railway file name \"" + name + "\" cannot be carried into " +
                  std::string(COMPILE_BATCH_NAME) +
                  ": it may hold at most 12 letters, digits, \"_\", \"-\" and \".\". Please save the "
                  "railway under such a name; nothing was compiled.");
}

void reportMissingTemplate(Program& p, std::string_view templateName) {
    std::string name(templateName);
    p.platform.showFileError(
        showsGerman(p.platform) ? "Die Kompiliervorlage " + name +
                        " kann nicht gelesen werden. Legen Sie sie unter Makroeinstellungen mit "
                        "\"Prozedurvorlage erstellen\" an; es wurde nichts kompiliert."
                  : "The compile template " + name +
                        " cannot be read. Create it with \"Create procedure template\" in the macro "
                        "settings; nothing was compiled.");
}

void reportBatchNotWritten(Program& p, std::string_view batchName) {
    std::string name(batchName);
    p.platform.showFileError(showsGerman(p.platform) ? "Die Datei " + name + " kann nicht geschrieben werden."
                                       : "The file " + name + " cannot be written.");
}

void runCompileBatch(Program& p) {
    changeToStartDirectory(p);
    if (p.platform.runCommandLine(std::string(COMPILE_BATCH_NAME)) >= 0) return;
    p.platform.writeMessageLine(
        MESSAGE_WINDOW,
        showsGerman(p.platform) ? "Die Bahnanlage ist gespeichert und " + std::string(COMPILE_BATCH_NAME) +
                        " geschrieben, aber die Datei konnte nicht ausgef\xfc" "hrt werden: der "
                        "Windows-Befehlsinterpreter (wine cmd) fehlt oder l\xe4" "sst sich nicht starten."
                  : "The railway was saved and " + std::string(COMPILE_BATCH_NAME) +
                        " was written, but it could not be run: the Windows command interpreter "
                        "(wine cmd) is missing or could not be started.");
}

}  // namespace

std::string fileNameOfPath(std::string_view path) {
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
    std::size_t point = columns.substr(1, 8).find_last_of('.');
    std::string base = point == std::string::npos ? columns.substr(0, 8) : columns.substr(0, point + 1);
    return CompileNames{trimRight(columns), trimRight(base) + ".bgl"};
}

std::string compileBatchRecord(std::string_view templateRecord, const CompileNames& names) {
    // A record longer than the record width is kept whole, so that a long command is never cut.
    std::string record = templateRecord.size() < static_cast<std::size_t>(BATCH_RECORD_WIDTH)
                             ? padRight(templateRecord, BATCH_RECORD_WIDTH)
                             : std::string(templateRecord);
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
            name = getControlText(dialog, save_dialog::FILE_NAME);
            if (!refuseNameThatIsNoFile(p, trimRight(cut(name, RAILWAY_PATH_WIDTH)))) break;
        }
    }
    name = trimRight(cut(name, RAILWAY_PATH_WIDTH));

    // Saving under the name read or saved last never asks; any other existing file does.
    if (!isLastRailwayFile(p, name) && fileExists(name)) {
        Dialog question = p.platform.loadDialog(DIALOG_FILE_EXISTS);
        if (p.platform.runDialog(question) != BUTTON_OK) return SAVE_CANCELLED;
    }

    replaceViewLines(p);

    if (!p.saving.towerWarningShown && preparedForMovingTrainsWithoutTower(p)) {
        Dialog warning = p.platform.loadDialog(DIALOG_NO_SWITCH_TOWER);
        if (p.platform.runDialog(warning) != BUTTON_OK) return SAVE_CANCELLED;
        p.saving.towerWarningShown = true;
    }

    // The file is written beside the old one and renamed over it only when complete.
    if (name.empty() || !writeRailwaySourceFile(name, p.lines)) {
        Dialog error = p.platform.loadDialog(DIALOG_WRITE_ERROR);
        p.platform.runDialog(error);
        return SAVE_WRITE_FAILED;
    }
    p.paths.railwayPath = name;
    p.paths.railwayPathCopy = name;
    return SAVE_DONE;
}

void saveRailwayAskingName(Program& p) { saveRailway(p, SAVE_ASK_NAME); }

bool writeCompileBatchFile(Program& p, std::string_view templateName, std::string_view batchName) {
    changeToStartDirectory(p);
    std::string fileName = fileNameOfPath(trimRight(p.paths.railwayPath));
    std::optional<CompileNames> names = compileNamesFor(fileName);
    if (!names) {
        reportUnsafeName(p, fileName);
        return false;
    }
    std::optional<std::vector<std::string>> records = readTextRecords(templateName);
    if (!records) {
        reportMissingTemplate(p, templateName);
        return false;
    }
    std::vector<std::string> batch;
    batch.reserve(records->size());
    for (const std::string& record : *records) batch.push_back(compileBatchRecord(record, *names));
    if (!writeTextRecords(batchName, batch)) {
        reportBatchNotWritten(p, batchName);
        return false;
    }
    return true;
}

void saveAndCompileRailway(Program& p) {
    // Without a railway (also after Close) a save would put an empty railway over the last file.
    if (p.lines.lineCount < MIN_LINES_FOR_MAP) {
        Dialog info = p.platform.loadDialog(DIALOG_INFO_NO_RAILWAY);
        p.platform.runDialog(info);
        return;
    }
    if (saveRailway(p, SAVE_KEEP_NAME_CHOICE) != SAVE_DONE) return;
    if (!writeCompileBatchFile(p, COMPILE_TEMPLATE_NAME, COMPILE_BATCH_NAME)) return;
    runCompileBatch(p);
}

}  // namespace quenda
