// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Two ways of doing the same thing, measured round by round in alternation (A, B, A, B...) so
// that both meet the same load on the machine; at the end the ratio B / A of each round, with
// its median, quartiles and extremes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

class TPairedRatio {
public:
    using TBody = std::function<void(benchmark::State&)>;

    TPairedRatio(std::string name, std::string what)
        : FName(std::move(name)), FWhat(std::move(what)) {}

    // Registers the rounds of A and B as benchmarks of their own.
    void Register(const std::string& a, TBody bodyA, const std::string& b, TBody bodyB, int rounds,
                  double minSeconds) {
        FA = a;
        FB = b;
        for (int r = 0; r < rounds; ++r) {
            for (const auto& [label, body] : {std::pair{a, bodyA}, std::pair{b, bodyB}})
                benchmark::RegisterBenchmark(
                    (FName + "/" + label + "/round:" + std::to_string(r)).c_str(), body)
                    ->MinTime(minSeconds)
                    ->Unit(benchmark::kMicrosecond);
        }
    }

    // Collects the times as the console reporter prints them.
    class TReporter : public benchmark::ConsoleReporter {
    public:
        void ReportRuns(const std::vector<Run>& runs) override {
            for (const Run& run : runs)
                if (!run.error_occurred)
                    Times[run.run_name.function_name] = run.GetAdjustedRealTime();
            ConsoleReporter::ReportRuns(runs);
        }
        std::map<std::string, double> Times;
    };

    // Prints the times and the ratio of the rounds, with median, quartiles and extremes;
    // false when a round is missing.
    bool PrintRatio(const TReporter& reporter, int rounds) const {
        const std::map<std::string, double>& FTimes = reporter.Times;
        std::vector<double> ratios;
        std::vector<double> as;
        std::vector<double> bs;
        for (int r = 0; r < rounds; ++r) {
            const auto a = FTimes.find(FName + "/" + FA + "/round:" + std::to_string(r));
            const auto b = FTimes.find(FName + "/" + FB + "/round:" + std::to_string(r));
            if (a == FTimes.end() || b == FTimes.end() || a->second <= 0)
                return false;
            as.push_back(a->second);
            bs.push_back(b->second);
            ratios.push_back(b->second / a->second);
        }
        std::printf("\n%s\n", FWhat.c_str());
        std::printf("  %-10s %s\n", (FA + ":").c_str(), Summary(as, "%.2f us").c_str());
        std::printf("  %-10s %s\n", (FB + ":").c_str(), Summary(bs, "%.2f us").c_str());
        std::printf("  ratio %s / %s over %d paired rounds: %s\n", FB.c_str(), FA.c_str(), rounds,
                    Summary(ratios, "%.3f").c_str());
        return true;
    }

private:
    static double Quantile(const std::vector<double>& sorted, double p) {
        const double i = p * static_cast<double>(sorted.size() - 1);
        const auto lo = static_cast<std::size_t>(i);
        const std::size_t hi = std::min(lo + 1, sorted.size() - 1);
        return sorted[lo] + (i - static_cast<double>(lo)) * (sorted[hi] - sorted[lo]);
    }

    static std::string Summary(std::vector<double> values, const char* format) {
        std::sort(values.begin(), values.end());
        const auto f = [format](double v) {
            char text[64];
            std::snprintf(text, sizeof text, format, v);
            return std::string(text);
        };
        return f(Quantile(values, 0.5)) + " (quartiles " + f(Quantile(values, 0.25)) + " to " +
               f(Quantile(values, 0.75)) + ", range " + f(values.front()) + " to " +
               f(values.back()) + ")";
    }

    std::string FName;
    std::string FWhat;
    std::string FA;
    std::string FB;
};
