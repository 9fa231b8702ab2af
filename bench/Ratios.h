#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

/// The bound that a ratio is to keep.
struct Goal {
    enum Kind { AtMost, AtLeast } kind;
    double bound;
};

/// Prints the usual table, and keeps each benchmark's best time so that ratios can follow it.
/// Times depend on the machine; ratios within one run hardly do.
class Ratios : public benchmark::ConsoleReporter {
public:
    Ratios() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;

    /// Prints how many times as long `measured` took as `yardstick`, if both were run.
    void check(const std::string& measured, const std::string& yardstick, Goal goal);

    void checkRatio(const std::string& what, double ratio, Goal goal);

    /// False once a ratio has missed its goal by more than a noisy machine explains.
    bool passed() const { return !failed; }

private:
    std::map<std::string, double> bestTimes;
    bool failed = false;
};
