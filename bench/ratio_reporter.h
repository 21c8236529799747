#pragma once
// The console report of a benchmark run, then each measured operation's median time over its
// floor's, beside its goal.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ardentide::bench {

struct Ratio {
    const char* what;
    const char* measured; // the benchmark's name
    const char* floor;    // the name of the floor it is measured beside
    double goal;          // 0: no goal, the ratio is only shown
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The median where there are repetitions, else the single run.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            if (run.run_type == Run::RT_Iteration && run.repetitions > 1)
                continue;
            times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n");
        for (const Ratio& r : ratios_) {
            if (!times_.count(r.measured) || !times_.count(r.floor))
                continue;
            const double ratio = times_[r.measured] / times_[r.floor];
            if (r.goal == 0)
                std::printf("ratio %-28s %6.2fx its floor (no goal)\n", r.what, ratio);
            else
                std::printf("ratio %-28s %6.2fx its floor (goal %.1fx: %s)\n", r.what, ratio,
                            r.goal, ratio <= r.goal ? "met" : "missed");
        }
    }

private:
    std::vector<Ratio> ratios_;
    std::map<std::string, double> times_;
};

} // namespace ardentide::bench
