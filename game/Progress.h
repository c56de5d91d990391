// SPDX-License-Identifier: GPL-3.0-or-later
// What the player earned in each set, kept across runs, and how two records of it are merged
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The best win of one level: the time from its deal to the winning drop, and that deal's moves.
struct HLevelBest {
    std::int32_t Level = 0;
    std::int64_t Millis = 0;
    std::int32_t Moves = 0;
    bool operator==(const HLevelBest&) const = default;
    // Faster is better; at the same time, fewer moves.
    bool BetterThan(const HLevelBest& other) const {
        return Millis != other.Millis ? Millis < other.Millis : Moves < other.Moves;
    }
};

// One set's progress. A set is known by a hash of its file's bytes, so a renamed or copied set
// keeps it and a changed one starts afresh.
struct HSetRecord {
    std::int32_t Level = 0;         // the highest level reached: where the player goes on
    std::int32_t FullVictories = 0; // wins of the last level
    std::vector<HLevelBest> Best;   // at most one a level, by level
    // When the set was last started over or forgotten (ms since 1970, 0: never). What was
    // earned before it is gone, also in another game's copy of the record.
    std::int64_t ResetAt = 0;
    // What the records show of a set that is not in the catalogue: its file's name and its
    // number of levels when it was last played.
    std::string Name;
    std::int32_t Levels = 0;

    bool operator==(const HSetRecord&) const = default;
    // Nothing earned: no mark, no line in the records.
    bool Empty() const { return Level == 0 && FullVictories == 0 && Best.empty(); }
    // The levels won, for the mark: all of them once the last one was won.
    std::int32_t LevelsWon() const { return FullVictories > 0 ? Levels : Level; }
    const HLevelBest* BestOf(std::int32_t level) const;
};

// Bounds a record read from a file must keep; anything outside is not taken.
constexpr std::int32_t MaxRecordLevels = 1 << 20;
constexpr std::int64_t MaxRecordMillis = std::int64_t{1} << 50;

// The progress of every set the player has played.
class HProgress {
public:
    using TSets = std::unordered_map<std::string, HSetRecord>;

    const TSets& Sets() const { return FSets; }
    // The set's record, or null when it has none.
    const HSetRecord* Find(const std::string& set) const;
    // The set's record, made empty when it has none.
    HSetRecord& Record(const std::string& set);

    // A level won in `millis` with `moves` moves: `reached` is the level the player goes on
    // with (the next, or after a full victory the same last one). Answers whether the time is
    // the level's best.
    bool Won(const std::string& set, std::int32_t level, std::int32_t reached, bool fullVictory,
             std::int64_t millis, std::int32_t moves);
    // Start over and forget: everything earned goes, and the time of it stays, so that a
    // merge with an older copy does not bring it back.
    void StartOver(const std::string& set, std::int64_t now);
    void ForgetAll(std::int64_t now);

    // Takes in another copy of the progress (the file as another game left it): set by set,
    // the later start-over wins; otherwise the higher level, the more full victories, the
    // better time of each level.
    void Merge(const HProgress& other);
    static HSetRecord Merged(const HSetRecord& a, const HSetRecord& b);

    bool operator==(const HProgress&) const = default;

private:
    TSets FSets;
};
