#pragma once
// The rail catalogue held in memory for the run: the geometry database of object types. Every object
// the user lays or attaches is named by an 8-character object name; its record tells the object's
// kind and where its ends lie, which way they point, how high they sit and how many rails meet
// there. Its files and their format stand in track/rail_catalogue.h.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/fixed_field.h"

namespace quenda {

inline constexpr int MAX_RAIL_TYPES = 4000;
inline constexpr int SHIPPED_RAIL_TYPES = 3000;           // records 1 to 3,000 stand in "Rail.geo"
inline constexpr int FIRST_USER_RAIL_TYPE = SHIPPED_RAIL_TYPES + 1;
inline constexpr int USER_RAIL_TYPES = MAX_RAIL_TYPES - SHIPPED_RAIL_TYPES;
inline constexpr int MAX_RAIL_ENDS = 4;
inline constexpr int SLOT_SEQUENCES = 3;
inline constexpr int RAIL_NAME_WIDTH = 8;

// Object kinds. The moving variants of kinds 1 to 8 are the code plus MOVING_KIND_OFFSET.
inline constexpr int KIND_STRAIGHT = 1;
inline constexpr int KIND_CURVE = 2;
inline constexpr int KIND_SWITCH = 3;
inline constexpr int KIND_CROSSING = 4;
inline constexpr int KIND_STATION = 5;
inline constexpr int KIND_BRIDGE = 6;
inline constexpr int KIND_BARRIER = 7;
inline constexpr int KIND_OTHER = 8;
inline constexpr int KIND_STATIC_DETAIL = 9;               // static details and roads
inline constexpr int MOVING_KIND_OFFSET = 10;
inline constexpr int KIND_HIGHWAY = 20;
// The kinds the program handles: 1 to 20. A used record of any other kind is damaged.
inline constexpr int FIRST_RAIL_KIND = 1;
inline constexpr int LAST_RAIL_KIND = KIND_HIGHWAY;
inline bool isKnownRailKind(int kind) { return kind >= FIRST_RAIL_KIND && kind <= LAST_RAIL_KIND; }

// Rails of an end: 1 to 4 rails; negative codes take only one family of objects.
inline constexpr int ROAD_END_RAILS = -1;
inline constexpr int HIGHWAY_END_RAILS = -2;
inline constexpr int SIX_LANE_END_RAILS = -3;

using RailName = FixedText<RAIL_NAME_WIDTH>;

// One object type. Offsets and heights are quarter metres in the object's own frame (east and
// north of its reference point, before the object's heading turns it); headings are whole degrees
// relative to the object's heading, pointing outward from the end.
struct RailType {
    RailName name;
    int kind = 0;
    int endCount = 0;
    std::array<int, MAX_RAIL_ENDS> endEast{};
    std::array<int, MAX_RAIL_ENDS> endNorth{};
    std::array<int, MAX_RAIL_ENDS> endHeading{};
    std::array<int, MAX_RAIL_ENDS> endHeight{};
    std::array<int, MAX_RAIL_ENDS> endRails{};
    std::array<int, SLOT_SEQUENCES> slotDuration{};   // 6-second slots; -1 in the middle: variable

    // A record whose name begins with a blank or a NUL byte is free.
    bool isFree() const { return name.chars[0] == ' ' || name.chars[0] == '\0'; }
    friend bool operator==(const RailType&, const RailType&) = default;
};

// The 4,000 records, numbered 1 to 4,000, and the index over their names.
class RailCatalogue {
public:
    RailCatalogue();

    const RailType& record(int number) const { return records_[static_cast<std::size_t>(number - 1)]; }
    // A record to change; the name index is rebuilt before the next lookup.
    RailType& editRecord(int number) {
        indexStale_ = true;
        return records_[static_cast<std::size_t>(number - 1)];
    }
    // Every record free and zero.
    void clear();

    // The number of the first record whose 8 bytes of name equal `name`, -1 when none has it.
    // (Blank names are not special here; see findRailType.)
    int find(const RailName& name) const;
    // The same answer by comparing with every record in turn, as a reference for the index.
    int findByScan(const RailName& name) const;
    // Builds the index afresh; done by the reader and the editor, and by find after editRecord.
    void rebuildIndex() const;

    // True while memory holds both files as last read in full, every line at its own number: only
    // then may the catalogue be written back without wiping records that were never read or lines
    // that were changed from outside (dialog 291).
    bool holdsBothFiles = false;

private:
    std::array<RailType, MAX_RAIL_TYPES> records_;
    // Open addressing over the names: each slot holds a record number (0 = empty) and the name key.
    mutable std::vector<std::uint64_t> keys_;
    mutable std::vector<std::int16_t> numbers_;
    mutable bool indexStale_ = true;
};

}  // namespace quenda
