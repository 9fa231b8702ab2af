#include "Ratios.h"

#include <algorithm>
#include <cstdio>

void Ratios::ReportRuns(const std::vector<Run>& runs) {
    const auto best = std::min_element(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
        return a.GetAdjustedRealTime() < b.GetAdjustedRealTime();
    });
    if (best != runs.end() && best->run_type == Run::RT_Iteration) {
        bestTimes[best->run_name.function_name] = best->GetAdjustedRealTime();
        ConsoleReporter::ReportRuns({*best});
    }
}

void Ratios::print(const std::string& measured, const std::string& yardstick,
                   const char* goal) const {
    if (bestTimes.count(measured) != 0 && bestTimes.count(yardstick) != 0) {
        printLine(measured + " : " + yardstick, bestTimes.at(measured) / bestTimes.at(yardstick),
                  goal);
    }
}

void Ratios::printLine(const std::string& what, double ratio, const char* goal) {
    std::printf("%-56s %8.2f   goal: %s\n", what.c_str(), ratio, goal);
}
