#pragma once

#include <orvalis/Export.h>

/// A reference to offline data, for the host's own use: the library never makes or reads one.
class PCBOfflineDataRef {
public:
    /// Whether the reference holds data.
    ORVALIS_API bool valid() const;

    /// Set by the host, and not owned.
    void* dataPointer = nullptr;
};
