/*
 * Keeps each log message in a list that takeLog() hands over and leaves empty.
 */
#include "CapturedLog.h"

#include <orvalis/Tessaly.h>

#include <utility>

namespace {

LogLines lines;

} // namespace

void Tessaly::put(const std::string& /*file*/, const std::string& tag, const std::string& message) {
    lines.push_back(tag + ": " + message);
}

LogLines takeLog() {
    return std::exchange(lines, {});
}
