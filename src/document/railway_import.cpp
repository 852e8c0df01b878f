/*
 * Copies chosen kinds of record from a second railway file to the end of the railway in memory.
 * The answers of the dialog are stored in the program first, and each record is then judged
 * against them by its first columns as it is read. Nothing is staged: a record is appended before
 * the next one is read, so an import that ends early keeps what it had added by then.
 */
#include "document/railway_import.h"

#include <optional>
#include <string>

#include "app/program.h"
#include "build/macro_settings.h"
#include "document/line_edits.h"
#include "document/rail_line_buffer.h"
#include "document/railway_source_file.h"
#include "help/message_dialogs.h"
#include "map/map_redraw.h"
#include "map/renderer.h"
#include "track/endpoint_table.h"

namespace quenda {

namespace {

// The kinds of record that an import copies, by their first columns.
namespace import_text {
inline constexpr std::string_view EXPORTED_ENDPOINT = directive_text::EXP_EP;   // columns 1-12
inline constexpr std::string_view MARKER = ";Velto Marker";                     // columns 1-13
// Each doubled backslash is one character in the file, which makes the lead 25 columns long.
inline constexpr std::string_view SWITCH_TOWER = "Macro( ..\\Moving\\Switower";  // columns 1-25
inline constexpr std::string_view BITMAP = ";Velto Bitmap";                     // columns 1-13
inline constexpr std::string_view TRIG_POINT = ";Velto TrigPt";                 // columns 1-13
}  // namespace import_text

// Markers of colour 10 and above are not imported: 11 to 17 are the inactive markers.
inline constexpr long long IMPORTED_MARKER_COLOUR_LIMIT = 10;

// Must cover the same boxes as readChoices; a choice missing here would be read back from a box
// that never showed its stored value.
void fillChoices(Dialog& dialog, const ImportChoices& c) {
    using namespace import_dialog;
    setControlFlag(dialog, EXPORTED_ENDPOINTS, c.exportedEndpoints);
    setControlFlag(dialog, MARKERS_OF_CURRENT_COLOUR, c.markersOfCurrentColour);
    setControlFlag(dialog, ALL_ACTIVE_MARKERS, c.allActiveMarkers);
    setControlFlag(dialog, SWITCH_TOWERS, c.switchTowers);
    setControlFlag(dialog, BITMAPS, c.bitmaps);
    setControlFlag(dialog, TRIG_POINTS, c.trigPoints);
}

// Starts from a fresh ImportChoices, so a choice not read here would fall back to its default at
// each import.
ImportChoices readChoices(const Dialog& dialog) {
    using namespace import_dialog;
    ImportChoices c;
    c.exportedEndpoints = getControlFlag(dialog, EXPORTED_ENDPOINTS);
    c.markersOfCurrentColour = getControlFlag(dialog, MARKERS_OF_CURRENT_COLOUR);
    c.allActiveMarkers = getControlFlag(dialog, ALL_ACTIVE_MARKERS);
    c.switchTowers = getControlFlag(dialog, SWITCH_TOWERS);
    c.bitmaps = getControlFlag(dialog, BITMAPS);
    c.trigPoints = getControlFlag(dialog, TRIG_POINTS);
    return c;
}

// UnreadableColour is kept apart from Skip because it ends the whole import, while Skip passes
// over one record.
enum class RecordTest { Copy, Skip, UnreadableColour };

RecordTest testRecord(const Program& p, const ImportChoices& c, const SourceLine& record) {
    if (c.exportedEndpoints && record.startsWith(import_text::EXPORTED_ENDPOINT)) return RecordTest::Copy;
    if ((c.markersOfCurrentColour || c.allActiveMarkers) && record.startsWith(import_text::MARKER)) {
        // Read only when a marker box is ticked, so a damaged marker cannot stop an import that
        // takes no markers.
        std::optional<long long> colour = readIntField(record, marker_columns::colourRead);
        if (!colour) return RecordTest::UnreadableColour;
        // With current colour 3 and only the current-colour box ticked, a marker of colour 3 is
        // copied and one of colour 5 is skipped. Ticking all active markers takes both, and colour
        // 12 is refused either way, even if it is the current colour.
        if (*colour < IMPORTED_MARKER_COLOUR_LIMIT &&
            (c.allActiveMarkers || *colour == p.mapOptions.currentMarkerColour)) {
            return RecordTest::Copy;
        }
    }
    if (c.switchTowers && record.startsWith(import_text::SWITCH_TOWER)) return RecordTest::Copy;
    if (c.bitmaps && record.startsWith(import_text::BITMAP)) return RecordTest::Copy;
    if (c.trigPoints && record.startsWith(import_text::TRIG_POINT)) return RecordTest::Copy;
    return RecordTest::Skip;
}

// Texts inside the program are Latin-1.
void reportCannotOpen(const Program& p, const std::string& path) {
    const bool german = showsGerman(p.platform);
    // The German literal is split after \xf6 because a hex escape takes in every hex digit that
    // follows, and the next letter, f, is one.
    p.platform.showFileError(german ? "Die Datei " + path + " kann nicht ge\xf6" "ffnet werden."
                                    : "The file " + path + " cannot be opened.");
}

void reportUnreadableColour(const Program& p, int record) {
    const bool german = showsGerman(p.platform);
    const std::string number = std::to_string(record);
    p.platform.writeMessageLine(
        MESSAGE_WINDOW, german ? "Import beendet bei Zeile " + number + ": die Farbe der Marke ist nicht lesbar."
                               : "Import ended at record " + number + ": the colour of the marker cannot be read.");
}

// Appends the chosen records of the file, until its end, an unreadable marker colour or a full
// buffer (shown by the appending rule).
void appendChosenRecords(Program& p, const ImportChoices& choices, RailwaySourceFile& source) {
    SourceLine record;
    // The count at the head of the file is not consulted: reading goes on to the end of the file,
    // and every record goes through the same test.
    while (source.readRecord(record)) {
        const RecordTest test = testRecord(p, choices, record);
        if (test == RecordTest::UnreadableColour) {
            reportUnreadableColour(p, source.recordsRead());
            return;
        }
        if (test == RecordTest::Skip) continue;
        // The references are cleared in the local record before it is appended, so the other file
        // stays untouched.
        if (record.startsWith(import_text::EXPORTED_ENDPOINT)) {
            // The other file's line numbers would name lines of this railway.
            putIntField(record, endpoint_columns::parentEndpointLine, 0);
            putIntField(record, endpoint_columns::attachedObjectLine, 0);
        }
        if (!appendLine(p, record)) return;
    }
}

}  // namespace

void importFromOlderRailway(Program& p) {
    const bool german = showsGerman(p.platform);
    std::optional<std::string> path = chooseFileWithDialog(p, german ? IMPORT_FILE_TITLE_GERMAN : IMPORT_FILE_TITLE);
    if (!path) return;

    Dialog dialog = p.platform.loadDialog(DIALOG_IMPORT_CHOICES);
    fillChoices(dialog, p.importChoices);
    const int button = p.platform.runDialog(dialog);
    // Without a shown dialog there is no answer to read, so the stored choices stay as they were.
    if (button == DIALOG_NOT_SHOWN) return;
    p.importChoices = readChoices(dialog);   // also when cancelled
    if (button == BUTTON_CANCEL) return;

    if (fileLargerThan(*path, LARGEST_RAILWAY_FILE_BYTES)) {
        reportFileTooLarge(p, *path);
        return;
    }
    std::optional<RailwaySourceFile> source = RailwaySourceFile::open(*path);
    if (!source) {
        reportCannotOpen(p, *path);
        return;
    }
    appendChosenRecords(p, p.importChoices, *source);

    // Runs also after an import that ended early, so endpoints appended before the stop are still
    // converted.
    if (p.importChoices.exportedEndpoints) reimportEndpoints(p);
    refreshMap(p);
}

}  // namespace quenda
