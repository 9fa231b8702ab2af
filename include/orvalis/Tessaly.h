#pragma once

#include <orvalis/Export.h>

#include <string>

/// The station's file log.
class Tessaly {
public:
    /// Logs one message to `file`. This is all that the logging library provides, and all that a
    /// replacement has to. It must return normally, and may be called from any thread.
    TESSALY_API static void put(const std::string& file, const std::string& tag,
                                const std::string& message);

    /// Logs one message to Orvalis's own log file.
    ORVALIS_API static void put(const std::string& tag, const std::string& message) {
        put("DebugMessage/Orvalis.log", tag, message);
    }

    ORVALIS_API Tessaly& operator=(const Tessaly& other);
    ORVALIS_API Tessaly& operator=(Tessaly&& other) noexcept;

    Tessaly() = default;
    Tessaly(const Tessaly&) = default;
    Tessaly(Tessaly&&) = default;
};
