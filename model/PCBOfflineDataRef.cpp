/*
 * Counts a reference as valid when its data pointer is non-null.
 */
#include <orvalis/PCBOfflineDataRef.h>

bool PCBOfflineDataRef::valid() const {
    return dataPointer != nullptr;
}
