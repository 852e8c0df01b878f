// Any bytes as the other railway file of File, Import from Velto, with any of the six kinds chosen
// (the first byte): the import appends only records of the chosen kinds, each as it stood in the
// file but for the cleared line references of exported endpoints; the railway before them stays;
// the endpoint table matches the lines afterwards; and no damaged line raises a message box.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/railway_import.h"
#include "railway_checks.h"

namespace {

using namespace quenda;
using namespace quenda::fuzzing;

constexpr const char* OTHER_FILE = "other.scm";

// An appended line is a record of a chosen kind (an exported endpoint may have become an open one).
bool isChosenKind(const SourceLine& line, const ImportChoices& c) {
    if (c.exportedEndpoints &&
        (line.startsWith(directive_text::EXP_EP) || line.startsWith(directive_text::ADD_EP)))
        return true;
    if ((c.markersOfCurrentColour || c.allActiveMarkers) && line.startsWith(";Velto Marker")) return true;
    if (c.switchTowers && line.startsWith("Macro( ..\\Moving\\Switower")) return true;
    if (c.bitmaps && line.startsWith(";Velto Bitmap")) return true;
    return c.trigPoints && line.startsWith(";Velto TrigPt");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SampleRailwayProgram importer(60, 4);
    if (size == 0) return 0;
    Program& p = importer.restore();
    const std::vector<SourceLine> before(p.lines.data(), p.lines.data() + p.lines.lineCount);

    const std::uint8_t flags = data[0];
    ImportChoices c;
    c.exportedEndpoints = (flags & 0x01) != 0;
    c.markersOfCurrentColour = (flags & 0x02) != 0;
    c.allActiveMarkers = (flags & 0x04) != 0;
    c.switchTowers = (flags & 0x08) != 0;
    c.bitmaps = (flags & 0x10) != 0;
    c.trigPoints = (flags & 0x20) != 0;
    p.importChoices = c;
    p.mapOptions.currentMarkerColour = 1 + (flags >> 6);
    if (!writeBinaryFile(OTHER_FILE, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)))
        broken("the input can be written to the scratch folder");
    importer.platform.filesToChoose = {OTHER_FILE};
    const int boxes = importer.platform.dialogsShown[DIALOG_UNREADABLE_NUMBER];
    importFromOlderRailway(p);

    require(importer.platform.dialogsShown[DIALOG_UNREADABLE_NUMBER] == boxes, "an import shows no box per value");
    require(p.lines.lineCount >= static_cast<int>(before.size()) && p.lines.lineCount <= MAX_LINES,
            "an import only appends, within the buffer");
    for (std::size_t i = 0; i < before.size(); ++i) {
        const SourceLine& line = p.lines.line(static_cast<int>(i) + 1);
        // The railway's own exported endpoints may have become open ones: the tag alone changes.
        if (before[i].startsWith(directive_text::EXP_EP) && line.startsWith(directive_text::ADD_EP)) continue;
        require(line == before[i], "the railway before the import stays");
    }
    for (int n = static_cast<int>(before.size()) + 1; n <= p.lines.lineCount; ++n) {
        const SourceLine& line = p.lines.line(n);
        require(isChosenKind(line, c), "only records of the chosen kinds are appended");
        if (isEndpointLine(line)) {
            require(readIntField(line, endpoint_columns::parentEndpointLine) == 0 &&
                        readIntField(line, endpoint_columns::attachedObjectLine) == 0,
                    "an imported endpoint names no line of the other file");
        }
    }
    checkTableMatchesLines(p);
    return 0;
}
