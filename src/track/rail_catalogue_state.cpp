/*
 * Answers name lookups over the record table through an open-addressing hash index built lazily:
 * changes only mark it stale, and the next find rebuilds it. When several records share a name,
 * both the index and the plain scan give the lowest number.
 */
#include "track/rail_catalogue_state.h"

#include <algorithm>
#include <cstring>

namespace quenda {

namespace {

// The index: a power of two at least twice the record count keeps the probe chains short.
constexpr std::size_t INDEX_SLOTS = 8192;
// 8192 is 2 to the 13th, so shifting by 51 leaves the top 13 bits, a slot from 0 to 8191.
constexpr int INDEX_SHIFT = 64 - 13;
static_assert(std::size_t{1} << (64 - INDEX_SHIFT) == INDEX_SLOTS);
static_assert(INDEX_SLOTS >= 2 * MAX_RAIL_TYPES);
static_assert(MAX_RAIL_TYPES <= INT16_MAX);   // record numbers are kept as 16 bits

std::uint64_t nameKey(const RailName& name) {
    std::uint64_t key = 0;
    std::memcpy(&key, name.chars.data(), sizeof key);
    return key;
}

std::size_t homeSlot(std::uint64_t key) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> INDEX_SHIFT);
}

}  // namespace

RailCatalogue::RailCatalogue() : keys_(INDEX_SLOTS), numbers_(INDEX_SLOTS) {}

void RailCatalogue::clear() {
    records_.fill(RailType{});
    holdsBothFiles = false;
    indexStale_ = true;
}

void RailCatalogue::rebuildIndex() const {
    // Clearing the numbers is enough, since a key is only looked at where the number is not 0.
    std::fill(numbers_.begin(), numbers_.end(), std::int16_t{0});
    for (int n = 1; n <= MAX_RAIL_TYPES; ++n) {
        std::uint64_t key = nameKey(record(n).name);
        std::size_t slot = homeSlot(key);
        while (numbers_[slot] != 0 && keys_[slot] != key) slot = (slot + 1) & (INDEX_SLOTS - 1);
        if (numbers_[slot] != 0) continue;   // an earlier record has this name and keeps it
        keys_[slot] = key;
        numbers_[slot] = static_cast<std::int16_t>(n);
    }
    indexStale_ = false;
}

int RailCatalogue::find(const RailName& name) const {
    if (indexStale_) rebuildIndex();
    std::uint64_t key = nameKey(name);
    // The probe ends even for an unknown name: at most 4,000 of the 8,192 slots are filled, so an
    // empty one is always reached.
    for (std::size_t slot = homeSlot(key); numbers_[slot] != 0; slot = (slot + 1) & (INDEX_SLOTS - 1))
        if (keys_[slot] == key) return numbers_[slot];
    return -1;
}

int RailCatalogue::findByScan(const RailName& name) const {
    for (int n = 1; n <= MAX_RAIL_TYPES; ++n)
        if (record(n).name == name) return n;
    return -1;
}

}  // namespace quenda
