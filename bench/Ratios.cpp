/*
 * Keeps the shortest time of each benchmark and turns pairs of them into ratios that are printed
 * and judged. Both benchmarks must have been reported before check can compare them, and one
 * missed goal marks the whole run as failed.
 */
#include "Ratios.h"

#include <algorithm>
#include <cstdio>

void Ratios::ReportRuns(const std::vector<Run>& runs) {
    const auto best = std::min_element(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
        return a.GetAdjustedRealTime() < b.GetAdjustedRealTime();
    });
    // Aggregates such as a mean also arrive as runs; they are neither kept nor printed.
    if (best != runs.end() && best->run_type == Run::RT_Iteration) {
        bestTimes[best->run_name.function_name] = best->GetAdjustedRealTime();
        ConsoleReporter::ReportRuns({*best});
    }
}

void Ratios::check(const std::string& measured, const std::string& yardstick, Goal goal) {
    if (bestTimes.count(measured) != 0 && bestTimes.count(yardstick) != 0) {
        checkRatio(measured + " : " + yardstick, bestTimes.at(measured) / bestTimes.at(yardstick),
                   goal);
    }
}

void Ratios::checkRatio(const std::string& what, double ratio, Goal goal) {
    constexpr double roomForNoise = 2.0;
    const bool at_most = goal.kind == Goal::AtMost;
    // A goal of at most 20 fails only above 40, and one of at least 30 only below 15. A ratio that
    // is not a number fails both ways.
    const bool near_enough =
        at_most ? ratio <= goal.bound * roomForNoise : ratio >= goal.bound / roomForNoise;
    std::printf("%-56s %8.2f   goal: %s %g%s\n", what.c_str(), ratio,
                at_most ? "at most" : "at least", goal.bound, near_enough ? "" : "   FAILED");
    failed = failed || !near_enough;
}
