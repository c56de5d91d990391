// SPDX-License-Identifier: GPL-3.0-or-later
// The player's progress per set: wins recorded, start-overs, and the merge of two copies
#include "game/Progress.h"

#include <algorithm>

// Keeps a record per set in a map and updates it on wins, start-overs and merges. Won and Merged
// both need each Best list sorted by level without duplicates, and both leave it that way.
// StartOver empties a record but leaves it in the map with a larger ResetAt, which Merged compares
// before anything else.
const HLevelBest* HSetRecord::BestOf(std::int32_t level) const {
    for (const HLevelBest& best : Best)
        if (best.Level == level)
            return &best;
    return nullptr;
}

// The pointer leads into the map: adding other sets leaves it valid, but later wins and merges
// change what it shows.
const HSetRecord* HProgress::Find(const std::string& set) const {
    const auto it = FSets.find(set);
    return it == FSets.end() ? nullptr : &it->second;
}

HSetRecord& HProgress::Record(const std::string& set) {
    return FSets[set];
}

bool HProgress::Won(const std::string& set, std::int32_t level, std::int32_t reached,
                    bool fullVictory, std::int64_t millis, std::int32_t moves) {
    HSetRecord& record = Record(set);
    // Replaying an early level must not lower progress: with Level at 7, reaching 3 leaves 7.
    record.Level = std::max(record.Level, reached);
    if (fullVictory)
        ++record.FullVictories;
    const HLevelBest won{level, std::max<std::int64_t>(millis, 0), std::max(moves, 0)};
    // Finds the first entry not below the level: among levels 1, 2 and 5, a win of 4 lands before
    // 5, keeping the order.
    const auto at = std::lower_bound(
        record.Best.begin(), record.Best.end(), level,
        [](const HLevelBest& best, std::int32_t wanted) { return best.Level < wanted; });
    if (at == record.Best.end() || at->Level != level) {
        record.Best.insert(at, won);
        return true;
    }
    // An equal time with equal moves is not a new best.
    if (!won.BetterThan(*at))
        return false;
    *at = won;
    return true;
}

void HProgress::StartOver(const std::string& set, std::int64_t now) {
    HSetRecord& record = Record(set);
    HSetRecord fresh;
    // Never back in time: a later reset from another game's copy stays the later one.
    fresh.ResetAt = std::max(now, record.ResetAt + 1);
    fresh.Name = record.Name;
    fresh.Levels = record.Levels;
    record = fresh;
}

void HProgress::ForgetAll(std::int64_t now) {
    for (auto& [set, record] : FSets)
        StartOver(set, now);
}

HSetRecord HProgress::Merged(const HSetRecord& a, const HSetRecord& b) {
    // What one copy dropped stays dropped: only what was earned since counts.
    if (a.ResetAt != b.ResetAt)
        return a.ResetAt > b.ResetAt ? a : b;
    HSetRecord merged = a;
    merged.Level = std::max(a.Level, b.Level);
    // The larger count, not the sum: both copies may hold the same wins, and merging twice must
    // not count them again.
    merged.FullVictories = std::max(a.FullVictories, b.FullVictories);
    if (merged.Name.empty())
        merged.Name = b.Name;
    if (merged.Levels == 0)
        merged.Levels = b.Levels;
    merged.Best.clear();
    auto x = a.Best.begin();
    auto y = b.Best.begin();
    while (x != a.Best.end() || y != b.Best.end()) {
        // The end checks come before either iterator is read. Levels 1, 3 and 2, 3 give 1, 2, then
        // the better 3.
        if (y == b.Best.end() || (x != a.Best.end() && x->Level < y->Level))
            merged.Best.push_back(*x++);
        else if (x == a.Best.end() || y->Level < x->Level)
            merged.Best.push_back(*y++);
        else {
            merged.Best.push_back(y->BetterThan(*x) ? *y : *x);
            ++x;
            ++y;
        }
    }
    return merged;
}

void HProgress::Merge(const HProgress& other) {
    for (const auto& [set, record] : other.FSets) {
        const auto it = FSets.find(set);
        if (it == FSets.end())
            FSets.emplace(set, record);
        else
            it->second = Merged(it->second, record);
    }
}
