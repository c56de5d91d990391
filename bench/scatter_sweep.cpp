// SPDX-License-Identifier: GPL-3.0-or-later
// Deals many level starts of crowded and ordinary patterns and reports, per pattern and
// figure count, how many tries the scatter's search made, how often its budget ran out and
// how often the fallback had to place figures. Every start is checked as well.
//
// "spare" counts the starts that leave a cell in the two columns and rows beyond the search's
// area (columns 14-15, rows 16-17), "fbSpare" those of them where the fallback placed figures.
//
//   scatter_sweep [--seeds N] [--budget TRIES] [--cases crowded|ordinary|shipped|all]
//                 [--content DIR] [--threads T]
//
// The shipped cases are the levels of the picture sets' sources in DIR (content/ of the
// source tree by default), each pattern with its own figure counts.

#include "setfile/CountsText.h"
#include "setfile/PatternText.h"
#include "tests/support/LevelCheck.h"
#include "tests/support/Patterns.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Case {
    std::string Group;
    std::string Name;
    HFigura Pattern;
    std::int32_t N;
};

struct Result {
    std::int64_t MaxTries = 0;
    std::int32_t RanOut = 0;
    std::int32_t Fallback = 0;
    std::int32_t OffBoardOnly = 0; // fallback without the budget running out
    std::int64_t Misplaced = 0;    // figures the search left badly
    std::int64_t Displaced = 0;    // well placed figures that made room for them
    std::int32_t Anew = 0;         // the fallback gave up the figures the search placed well
    std::int32_t Packed = 0;       // the fallback had to pack
    std::int32_t Searched = 0;     // and then to search
    std::int32_t SolvedPlaces = 0;
    std::int32_t Lost = 0; // the search left a figure with no cell on the board
    std::int32_t Faults = 0;
    std::int32_t Spare = 0;   // a cell in columns 14-15 or rows 16-17
    std::int32_t FbSpare = 0; // that, in a start where the fallback placed figures
    double MaxMs = 0;
    double TotalMs = 0;
};

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool UsesSpareCells(const TGameBoard& board) {
    for (std::int32_t i = 0; i < board.BoardFigures.Count(); ++i) {
        const HFigura& figure = board.BoardFigures.Items(i);
        for (std::int32_t k = 0; k < figure.Count(); ++k)
            if (figure.Items(k).X > 13 || figure.Items(k).Y > 15)
                return true;
    }
    return false;
}

std::vector<Case> MakeCases(const std::string& which, const std::string& content) {
    std::vector<Case> cases;
    if (which == "shipped") {
        for (int n = 1000; n <= 1011; ++n) {
            const std::filesystem::path dir = std::filesystem::path(content) / std::to_string(n);
            const std::string patternFile = (dir / "pattern.txt").string();
            const std::string countsFile = (dir / "counts.txt").string();
            if (!std::filesystem::exists(patternFile))
                continue;
            const HFigura pattern = ParsePatternText(ReadText(patternFile), patternFile);
            for (const std::int32_t count :
                 ParseCountsText(ReadText(countsFile), countsFile, pattern.Count()))
                cases.push_back({"shipped", std::to_string(n), pattern, count});
        }
        return cases;
    }
    if (which != "ordinary") {
        const HFigura full = patterns::FullRectangle();
        for (std::int32_t n = 1; n <= full.Count(); ++n)
            cases.push_back({"crowded", "full13x15", full, n});
        const HFigura blob = patterns::Blob(160);
        for (std::int32_t n : {5, 10, 20, 37, 42, 50, 76, 90, 101, 102, 120, 138, 150, 160})
            cases.push_back({"crowded", "blob160", blob, n});
    }
    if (which != "crowded") {
        std::vector<patterns::NamedPattern> ordinary = patterns::ShippedLike();
        for (std::int32_t cells : {30, 60, 100, 120})
            ordinary.push_back({"blob" + std::to_string(cells), patterns::Blob(cells)});
        for (const auto& p : ordinary)
            for (std::int32_t n = 1; n <= p.Cells.Count(); ++n)
                cases.push_back({"ordinary", p.Name, p.Cells, n});
    }
    return cases;
}

Result RunCase(const Case& c, std::int32_t seeds, std::int64_t budget) {
    Result r;
    TGameBoard board;
    board.ScatterBudget = budget;
    for (std::int32_t seed = 1; seed <= seeds; ++seed) {
        board.SeedRandom(static_cast<std::uint32_t>(seed));
        const auto start = std::chrono::steady_clock::now();
        levelcheck::StartLevel(board, c.Pattern, c.N);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        const auto& s = board.LastScatter;
        r.MaxTries = std::max(r.MaxTries, s.Tries);
        r.RanOut += s.BudgetRanOut;
        r.Fallback += s.FallbackUsed;
        r.OffBoardOnly += s.FallbackUsed && !s.BudgetRanOut;
        r.Misplaced += s.Misplaced;
        r.Displaced += s.Displaced;
        r.Anew += s.PlacedAnew;
        r.Packed += s.Packed;
        r.Searched += s.Searched;
        r.SolvedPlaces += s.SolvedPlaces;
        r.Lost += s.LostFigures > 0;
        r.Faults += !levelcheck::Fault(board).empty();
        const bool spare = UsesSpareCells(board);
        r.Spare += spare;
        r.FbSpare += spare && s.FallbackUsed;
        r.MaxMs = std::max(r.MaxMs, ms);
        r.TotalMs += ms;
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    std::int32_t seeds = 200;
    std::int64_t budget = TGameBoard::DefaultScatterBudget;
    std::string which = "all";
    std::string content = TESSARIN_CONTENT_DIR;
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seeds"))
            seeds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--budget"))
            budget = std::atoll(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--cases"))
            which = argv[i + 1];
        else if (!std::strcmp(argv[i], "--content"))
            content = argv[i + 1];
        else if (!std::strcmp(argv[i], "--threads"))
            threads = static_cast<unsigned>(std::max(1, std::atoi(argv[i + 1])));
    }
    const std::vector<Case> cases = MakeCases(which, content);
    std::vector<Result> results(cases.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (std::size_t i; (i = next++) < cases.size();)
                results[i] = RunCase(cases[i], seeds, budget);
        });
    for (auto& w : workers)
        w.join();

    std::printf("budget %lld tries, %d seeds per case, %u threads (times are per start, wall "
                "clock: compare them with one thread only)\n",
                static_cast<long long>(budget), seeds, threads);
    std::printf("%-9s %-11s %4s %9s %7s %8s %9s %5s %5s %6s %7s %6s %6s %7s %8s %8s\n", "group",
                "pattern", "N", "maxTries", "ranOut", "fallback", "offBoard", "lost", "anew",
                "packed", "solved", "faults", "spare", "fbSpare", "maxMs", "meanMs");
    std::string group;
    Result sum;
    std::int64_t starts = 0;
    std::int32_t faults = 0;
    const auto summary = [&] {
        std::printf("== %s: %lld starts, max tries %lld, budget ran out %d (%.2f %%), fallback "
                    "%d (%.2f %%), off-board repairs %d, a figure lost %d (%.2f %%), figures "
                    "misplaced %lld, "
                    "well placed ones moved for them %lld, placed anew %d, "
                    "packed %d, packing searched %d, solved places %d, "
                    "faults %d, spare cells used %d (%.2f %%), of them after the fallback %d "
                    "(%.2f %%), max %.2f ms\n",
                    group.c_str(), static_cast<long long>(starts),
                    static_cast<long long>(sum.MaxTries), sum.RanOut, 100.0 * sum.RanOut / starts,
                    sum.Fallback, 100.0 * sum.Fallback / starts, sum.OffBoardOnly, sum.Lost,
                    100.0 * sum.Lost / starts, static_cast<long long>(sum.Misplaced),
                    static_cast<long long>(sum.Displaced), sum.Anew, sum.Packed, sum.Searched,
                    sum.SolvedPlaces, sum.Faults, sum.Spare, 100.0 * sum.Spare / starts,
                    sum.FbSpare, 100.0 * sum.FbSpare / starts, sum.MaxMs);
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const Result& r = results[i];
        if (c.Group != group) {
            if (starts > 0)
                summary();
            group = c.Group;
            sum = Result{};
            starts = 0;
        }
        std::printf("%-9s %-11s %4d %9lld %7d %8d %9d %5d %5d %6d %7d %6d %6d %7d %8.3f %8.3f\n",
                    c.Group.c_str(), c.Name.c_str(), c.N, static_cast<long long>(r.MaxTries),
                    r.RanOut, r.Fallback, r.OffBoardOnly, r.Lost, r.Anew, r.Packed, r.SolvedPlaces,
                    r.Faults, r.Spare, r.FbSpare, r.MaxMs, r.TotalMs / seeds);
        sum.MaxTries = std::max(sum.MaxTries, r.MaxTries);
        sum.RanOut += r.RanOut;
        sum.Fallback += r.Fallback;
        sum.OffBoardOnly += r.OffBoardOnly;
        sum.Misplaced += r.Misplaced;
        sum.Displaced += r.Displaced;
        sum.Anew += r.Anew;
        sum.Packed += r.Packed;
        sum.Searched += r.Searched;
        sum.SolvedPlaces += r.SolvedPlaces;
        sum.Lost += r.Lost;
        sum.Faults += r.Faults;
        sum.Spare += r.Spare;
        sum.FbSpare += r.FbSpare;
        faults += r.Faults;
        sum.MaxMs = std::max(sum.MaxMs, r.MaxMs);
        starts += seeds;
    }
    if (starts > 0)
        summary();
    return faults == 0 ? 0 : 1;
}
