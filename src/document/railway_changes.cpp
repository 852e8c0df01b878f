/*
 * Hashes the railway's line count and text into one number, kept as a mark and recomputed later to
 * detect edits.
 */
#include "document/railway_changes.h"

#include "app/program.h"
#include "map/map_transform.h"

namespace quenda {

namespace {

constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr std::uint64_t FNV_PRIME = 1099511628211ull;

// The product wraps modulo 2^64, which the hash relies on; the byte must be mixed in before
// multiplying.
std::uint64_t mix(std::uint64_t hash, unsigned char byte) { return (hash ^ byte) * FNV_PRIME; }

}  // namespace

std::uint64_t fingerprintOfLines(const RailLineBuffer& lines) {
    std::uint64_t hash = FNV_OFFSET;
    // The count goes in lowest byte first: 258 lines feed 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) hash = mix(hash, static_cast<unsigned char>(lines.lineCount >> shift));
    for (int n = 1; n <= lines.lineCount; ++n)
        for (char c : lines.line(n).view()) hash = mix(hash, static_cast<unsigned char>(c));
    return hash;
}

void markRailwayUnchanged(Program& p) { p.changes.unchangedLines = fingerprintOfLines(p.lines); }

bool railwayHasUnsavedChanges(const Program& p) {
    // Fewer lines than Save Railway needs hold nothing to save (no railway, or a closed one).
    if (p.lines.lineCount < MIN_LINES_FOR_MAP) return false;
    // Rehashes all lines in use on each call; an edit since reverted counts as unchanged.
    return fingerprintOfLines(p.lines) != p.changes.unchangedLines;
}

}  // namespace quenda
