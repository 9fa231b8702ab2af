#include <orvalis/Tessaly.h>

// Defined here because a compiler emits no code, and so no export, for a trivial assignment.
Tessaly& Tessaly::operator=(const Tessaly&) = default;
Tessaly& Tessaly::operator=(Tessaly&&) noexcept = default;
