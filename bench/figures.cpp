/*
 * Gathers the figures that benchmarks report and prints them as one table after the last has run.
 * Report files each figure under its topic in g_Figures, main runs the benchmarks with Progress as
 * their reporter, and PrintTable then reads the map. Progress writes to stderr, which leaves
 * stdout to the table.
 */
#include "figures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace pelmora {
namespace {

struct Figure {
    std::string what, unit;
    double value;
    Target target;

    // Limits are inclusive: 60 meets "at most 60". A value that is not a number misses either kind
    // of target.
    bool IsMet() const {
        if (target.kind == Target::Kind::None) return true;
        return target.kind == Target::Kind::AtMost ? value <= target.limit : value >= target.limit;
    }
};

// Topics print in alphabetical order, the figures of a topic in the order in which they were first
// reported.
std::map<std::string, std::vector<Figure>> g_Figures;

/// Says only what is being measured: the figures follow in one table.
class Progress final : public benchmark::BenchmarkReporter {
public:
    int failures = 0;

private:
    bool ReportContext(const Context& context) override {
        PrintBasicContext(&GetErrorStream(), context);
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            failures += run.error_occurred;
            fmt::print(stderr, "{}: {}\n", run.benchmark_name(),
                       run.error_occurred ? "FAILED, " + run.error_message : "done");
        }
    }
};

void PrintLine(const Figure& figure) {
    // Whole values and those from 100 up print without decimals, the rest with two: 3 as "3",
    // 250.7 as "251", 3.14159 as "3.14".
    const int decimals = figure.value == std::round(figure.value) || figure.value >= 100 ? 0 : 2;
    fmt::print("  {:<62}{:>9.{}f} {:<4}", figure.what, figure.value, decimals, figure.unit);
    if (figure.target.kind != Target::Kind::None) {
        fmt::print("{:>9} {:<6g}{}", figure.target.kind == Target::Kind::AtMost ? "at most" : "at least",
                   figure.target.limit, figure.IsMet() ? "ok" : "MISSED");
    }
    fmt::print("\n");
}

int PrintTable() {
    int missed = 0;
    for (const auto& [topic, figures] : g_Figures) {
        fmt::print("\n{}\n", topic);
        for (const Figure& figure : figures) {
            PrintLine(figure);
            missed += !figure.IsMet();
        }
    }
    return missed;
}

}  // namespace

void Report(const std::string& topic, const std::string& what, double value, const char* unit, Target target) {
    auto& figures = g_Figures[topic];
    // A figure that is reported again keeps its place in the table; only its contents change.
    const auto earlier = std::ranges::find(figures, what, &Figure::what);
    (earlier == figures.end() ? figures.emplace_back() : *earlier) = {what, unit, value, target};
}

}  // namespace pelmora

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // An unknown flag ends the run before anything is measured, with 2, since 1 stands for failed
    // measurements.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    pelmora::Progress progress;
    benchmark::RunSpecifiedBenchmarks(&progress);
    const int missed = pelmora::PrintTable();
    fmt::print("\nTargets missed: {}. Measurements that failed: {}.\n", missed, progress.failures);
    // A busy machine misses targets through no fault of the game's.
    return progress.failures > 0;
}
