// Any bytes as the picture's header and the Bitmap line of the bitmap mode: the first 50 bytes are
// columns 15-64 of a Bitmap line naming "fuzz.bmp" (edges, width and height), the rest is the
// picture file. A size read from a header is positive and within a signed 16-bit size; the mode
// reads the line and the header, draws the railway over the picture at the sizes it took (the
// quiet platform's mouse wait then ends it as a closing frame does) and never leaves drawing
// extents beyond what a picture or a Bitmap line can give.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/line_edits.h"
#include "map/background_bitmap.h"
#include "railway_checks.h"

namespace {

using namespace quenda;
using namespace quenda::fuzzing;

constexpr std::size_t LINE_FIELDS = 50;   // columns 15-64
constexpr const char* PICTURE = "fuzz.bmp";
constexpr int LARGEST_I4 = 9999;          // the most a Bitmap line's size field holds

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SampleRailwayProgram bitmapper(40, 2);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view fields = bytes.substr(0, std::min(size, LINE_FIELDS));
    const std::string_view header = bytes.substr(fields.size());

    if (std::optional<BmpSize> read = readBmpSize(header)) {
        require(read->width >= 1 && read->width <= LARGEST_BMP_SIDE && read->height >= 1 &&
                    read->height <= LARGEST_BMP_SIDE,
                "a picture's size is positive and within a signed 16-bit size");
    }

    Program& p = bitmapper.restore();
    // The railway's own Bitmap lines go: with one line the mode offers it without the chooser.
    for (int n = p.lines.lineCount; n >= 1; --n)
        if (p.lines.line(n).startsWith(";Velto Bitmap")) deleteLine(p, n);
    std::string line(";Velto Bitmap ");
    line += fields;
    line.resize(64, ' ');
    line += PICTURE;
    p.lines.line(++p.lines.lineCount).assign(line);
    if (!writeBinaryFile(PICTURE, header)) broken("the input can be written to the scratch folder");

    try {
        loadBackgroundBitmap(p);
    } catch (const Shutdown&) {
        // The click loop's wait: the mode has shown the picture and drawn over it.
    }
    const MapTransform& t = p.transform;
    const int largest = static_cast<int>(std::max<long long>({LARGEST_BMP_SIDE, LARGEST_I4, t.windowMaxX, t.windowMaxY}));
    require(t.viewMaxX >= 0 && t.viewMaxX <= largest && t.viewMaxY >= 0 && t.viewMaxY <= largest,
            "the drawing extents are a picture's or a Bitmap line's size");
    require(p.lines.lineCount >= 1 && p.lines.lineCount <= MAX_LINES, "the line count stays within the buffer");
    return 0;
}
