/*
 * Maps a defect's numeric type to a category by scanning a table of inclusive ranges. The ranges
 * do not overlap, so their order does not affect the answer. A null defect, or a type outside 1 to
 * 41, is Uncategorised.
 */
#include <orvalis/PCBPanelResultQuerier.h>

namespace {

struct TypeRange {
    std::int32_t first;
    std::int32_t last;
    DefectTypeName category;
};

// A category may own several ranges: types 3 and 34 both give Category1.
constexpr TypeRange typeRanges[] = {
    {1, 5, DefectTypeName::Category1},   {6, 9, DefectTypeName::Category3},
    {10, 14, DefectTypeName::Category2}, {15, 15, DefectTypeName::Category8},
    {16, 18, DefectTypeName::Category6}, {19, 19, DefectTypeName::Category7},
    {20, 31, DefectTypeName::Category9}, {32, 33, DefectTypeName::Category5},
    {34, 35, DefectTypeName::Category1}, {36, 37, DefectTypeName::Category10},
    {38, 41, DefectTypeName::Category4},
};

} // namespace

DefectTypeName PCBPanelResultQuerier::getDefectTypeName(const PCBDefectBase* defect) {
    if (defect != nullptr) {
        const auto type = static_cast<std::int32_t>(defect->type);
        for (const TypeRange& range : typeRanges) {
            if (type >= range.first && type <= range.last) {
                return range.category;
            }
        }
    }
    return DefectTypeName::Uncategorised;
}
