#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

/// Prints the usual table, and keeps each benchmark's best time so that ratios can follow it.
/// Times depend on the machine; ratios within one run hardly do.
class Ratios : public benchmark::ConsoleReporter {
public:
    Ratios() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;

    /// Prints how many times as long `measured` took as `yardstick`, if both were run.
    void print(const std::string& measured, const std::string& yardstick, const char* goal) const;

    static void printLine(const std::string& what, double ratio, const char* goal);

private:
    std::map<std::string, double> bestTimes;
};
