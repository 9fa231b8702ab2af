// A stand-in for the station's logging library: it appends one line per call.

#include <orvalis/Tessaly.h>

#include "Platform.h"

#include <boost/filesystem/operations.hpp>

namespace {

/// Messages quote names from blobs, which must not be able to start a line of their own.
std::string onOneLine(const std::string& text) {
    std::string line;
    for (const char character : text) {
        if (character == '\n') {
            line += "\\n";
        } else if (character == '\r') {
            line += "\\r";
        } else {
            line += character;
        }
    }
    return line;
}

} // namespace

void Tessaly::put(const std::string& file, const std::string& tag, const std::string& message) {
    try {
        const std::string line =
            formatLocalTime(std::time(nullptr)) + " [" + onOneLine(tag) + "] " + onOneLine(message);
        if (!appendLine(file, line)) {
            boost::system::error_code ignored;
            boost::filesystem::create_directories(boost::filesystem::path(file).parent_path(),
                                                  ignored);
            appendLine(file, line);
        }
    } catch (...) {
        // A log that cannot be written must not stop the production line.
    }
}
