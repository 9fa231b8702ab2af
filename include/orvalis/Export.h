#pragma once

// ORVALIS_API marks a function that orvalis exports, TESSALY_API one that the logging library
// exports. Only functions are exported, so whoever calls them needs no marking.

#ifdef _WIN32
#define ORVALIS_EXPORT __declspec(dllexport)
#else
// `used` makes an inline function appear in the export table, as dllexport does.
#define ORVALIS_EXPORT __attribute__((visibility("default"), used))
#endif

#ifdef ORVALIS_BUILDING
#define ORVALIS_API ORVALIS_EXPORT
#else
#define ORVALIS_API
#endif

#ifdef TESSALY_BUILDING
#define TESSALY_API ORVALIS_EXPORT
#else
#define TESSALY_API
#endif
