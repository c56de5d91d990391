// SPDX-License-Identifier: GPL-3.0-or-later
// Level starts over crowded patterns: each must finish within the search's budget and leave
// every figure wholly on the board, on no other figure, in its own shape.

#include "tests/support/LevelCheck.h"
#include "tests/support/Patterns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr std::uint32_t SeedsPerCase = 3;

struct SweepCase {
    std::string Name;
    HFigura Pattern;
    std::vector<std::int32_t> Counts;
};

std::vector<SweepCase> SweepCases() {
    std::vector<SweepCase> cases;
    std::vector<std::int32_t> every;
    for (std::int32_t n = 1; n <= 195; ++n)
        every.push_back(n);
    cases.push_back({"full 13x15", patterns::FullRectangle(), every});
    cases.push_back(
        {"blob 160", patterns::Blob(160), {5, 20, 37, 42, 76, 101, 102, 120, 137, 138, 160}});
    for (const auto& p : patterns::ShippedLike())
        cases.push_back({p.Name, p.Cells, {1, 3, 8, 14, 20, 39, 60, p.Cells.Count()}});
    return cases;
}

TEST(LevelStartSweep, EveryStartEndsWithinTheBudgetWithAllFiguresOnTheBoard) {
    std::int32_t ranOut = 0;
    for (const SweepCase& c : SweepCases()) {
        for (const std::int32_t n : c.Counts) {
            for (std::uint32_t k = 0; k < SeedsPerCase; ++k) {
                const std::uint32_t seed = 1000u * k + static_cast<std::uint32_t>(n);
                SCOPED_TRACE(c.Name + " N=" + std::to_string(n) + " seed " + std::to_string(seed));
                TGameBoard board;
                board.SeedRandom(seed);
                levelcheck::StartLevel(board, c.Pattern, n);
                const auto& stats = board.LastScatter;
                ASSERT_LE(stats.Tries, board.ScatterBudget);
                if (stats.BudgetRanOut) {
                    EXPECT_EQ(stats.Tries, board.ScatterBudget);
                }
                ASSERT_EQ(levelcheck::Fault(board), "");
                ranOut += stats.BudgetRanOut;
            }
        }
    }
    // The sweep must reach the crowded starts that used to search for minutes.
    EXPECT_GT(ranOut, 0);
}

} // namespace
