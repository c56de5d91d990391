// SPDX-License-Identifier: GPL-3.0-or-later
// The player's progress per set: what a win records, and the merge of two copies of it, by
// which two games running at once lose nothing and a set started over stays started over.

#include "game/Progress.h"
#include "platform/Hash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

HSetRecord Record(std::int32_t level, std::int32_t victories, std::vector<HLevelBest> best,
                  std::int64_t resetAt = 0) {
    HSetRecord r;
    r.Level = level;
    r.FullVictories = victories;
    r.Best = std::move(best);
    r.ResetAt = resetAt;
    return r;
}

TEST(Progress, AWinRaisesTheLevelCountsFullVictoriesAndKeepsTheBetterTime) {
    HProgress p;
    EXPECT_EQ(p.Find("a"), nullptr);
    EXPECT_TRUE(p.Won("a", 0, 1, false, 5000, 12));
    EXPECT_TRUE(p.Won("a", 2, 2, true, 9000, 30)); // a level won out of order
    EXPECT_TRUE(p.Won("a", 1, 2, false, 7000, 20));
    // Slower, or as fast with more moves: not better.
    EXPECT_FALSE(p.Won("a", 0, 1, false, 5001, 1));
    EXPECT_FALSE(p.Won("a", 0, 1, false, 5000, 12));
    EXPECT_TRUE(p.Won("a", 0, 1, false, 5000, 11));
    // A later level reached never goes back by winning an earlier one again.
    EXPECT_EQ(*p.Find("a"), Record(2, 1, {{0, 5000, 11}, {1, 7000, 20}, {2, 9000, 30}}));
    EXPECT_EQ(p.Find("a")->BestOf(1)->Millis, 7000);
    EXPECT_EQ(p.Find("a")->BestOf(3), nullptr);
    // Negative times and moves (a clock set back) are not kept as such.
    p.Won("b", 0, 1, false, -40, -1);
    EXPECT_EQ(p.Find("b")->Best, (std::vector<HLevelBest>{{0, 0, 0}}));
}

TEST(Progress, LevelsWonCountsEveryLevelAfterAFullVictory) {
    HSetRecord r = Record(2, 0, {});
    r.Levels = 3;
    EXPECT_EQ(r.LevelsWon(), 2);
    r.FullVictories = 1;
    EXPECT_EQ(r.LevelsWon(), 3);
    EXPECT_TRUE(HSetRecord{}.Empty());
    EXPECT_FALSE(r.Empty());
}

TEST(Progress, MergeTakesTheBetterOfEachAndTheLaterStartOverWins) {
    struct Case {
        const char* Name;
        HSetRecord A, B, Merged;
    };
    const std::vector<Case> cases = {
        {"the higher level and more full victories", Record(1, 0, {{0, 5000, 9}}),
         Record(2, 3, {{0, 5000, 9}, {1, 8000, 7}}), Record(2, 3, {{0, 5000, 9}, {1, 8000, 7}})},
        {"the better time of each level, with that deal's moves",
         Record(3, 0, {{0, 4000, 30}, {2, 9000, 5}}),
         Record(3, 0, {{0, 6000, 3}, {1, 1, 1}, {2, 8000, 50}}),
         Record(3, 0, {{0, 4000, 30}, {1, 1, 1}, {2, 8000, 50}})},
        {"a start-over after the other's wins drops them", Record(0, 0, {}, 500),
         Record(4, 2, {{0, 100, 1}}, 0), Record(0, 0, {}, 500)},
        {"wins after the last start-over stay", Record(1, 0, {{0, 700, 4}}, 900),
         Record(4, 1, {{0, 100, 1}}, 500), Record(1, 0, {{0, 700, 4}}, 900)},
        {"the same start-over: merged as without one", Record(1, 0, {}, 900),
         Record(2, 0, {{1, 50, 2}}, 900), Record(2, 0, {{1, 50, 2}}, 900)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(HProgress::Merged(c.A, c.B), c.Merged);
        // Either way round, and again: the same.
        EXPECT_EQ(HProgress::Merged(c.B, c.A), c.Merged);
        EXPECT_EQ(HProgress::Merged(HProgress::Merged(c.A, c.B), c.B), c.Merged);
    }
}

TEST(Progress, TwoCopiesMergedSetBySetLoseNothingAndForgettingStaysForgotten) {
    HProgress mine, theirs;
    mine.Won("a", 0, 1, false, 3000, 5);
    theirs.Won("b", 0, 1, true, 4000, 6);
    theirs.Won("a", 0, 1, false, 2500, 8);
    HProgress merged = mine;
    merged.Merge(theirs);
    EXPECT_EQ(merged.Sets().size(), 2u);
    EXPECT_EQ(merged.Find("a")->Best, (std::vector<HLevelBest>{{0, 2500, 8}}));
    EXPECT_EQ(merged.Find("b")->FullVictories, 1);

    // Started over here: the older copy in the file does not bring the wins back.
    merged.StartOver("a", 1000);
    EXPECT_TRUE(merged.Find("a")->Empty());
    HProgress again = merged;
    again.Merge(theirs);
    EXPECT_EQ(again, merged);
    // A second start-over in the same millisecond is still the later one.
    merged.Won("a", 0, 1, false, 10, 1);
    HProgress before = merged;
    merged.StartOver("a", 1000);
    EXPECT_GT(merged.Find("a")->ResetAt, before.Find("a")->ResetAt);
    before.Merge(merged);
    EXPECT_TRUE(before.Find("a")->Empty());

    merged.ForgetAll(2000);
    for (const auto& [set, record] : merged.Sets())
        EXPECT_TRUE(record.Empty()) << set;
    theirs.Merge(merged);
    EXPECT_TRUE(theirs.Find("a")->Empty());
    EXPECT_TRUE(theirs.Find("b")->Empty());
}

TEST(Progress, TheContentHashTellsBytesApartAndNotTheirPieces) {
    const std::string text(1000, 'x');
    std::string other = text;
    other[999] = 'y';
    EXPECT_NE(HashBytes(text.data(), text.size()), HashBytes(other.data(), other.size()));
    // Every length around the lanes' stripe, and the seed, change it.
    for (std::size_t n = 0; n < 70; ++n) {
        EXPECT_NE(HashBytes(text.data(), n), HashBytes(text.data(), n + 1)) << n;
        EXPECT_NE(HashBytes(text.data(), n, 1), HashBytes(text.data(), n, 2)) << n;
    }
    // Fixed across runs, systems and versions: it keys the progress file, and a change would
    // lose every player's progress.
    EXPECT_EQ(HashText(HashBytes("tessarin", 8)), "947a88bee3e725f1");
    EXPECT_EQ(HashText(HashBytes(text.data(), 100, 7)), "07f8939b4c3d8f8d");
    EXPECT_EQ(HashText(0x0123456789abcdefull), "0123456789abcdef");
}

} // namespace
