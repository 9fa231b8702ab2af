#pragma once

#include <cstdint>

/// The category of a defect. Beside each stand the detailed types that belong to it.
enum class DefectTypeName : std::int32_t {
    Uncategorised = 0, ///< any other type
    Category1 = 1,     ///< 1 to 5, 34, 35
    Category2 = 2,     ///< 10 to 14
    Category3 = 3,     ///< 6 to 9
    Category4 = 4,     ///< 38 to 41
    Category5 = 5,     ///< 32, 33
    Category6 = 6,     ///< 16 to 18
    Category7 = 7,     ///< 19
    Category8 = 8,     ///< 15
    Category9 = 9,     ///< 20 to 31
    Category10 = 10,   ///< 36, 37
};
