/*
 * Numbers the merged defects and sorts the list by area. numberDefects flattens the buckets in
 * type order; orderByArea then rearranges only the pointers and leaves the ids alone, so the first
 * defect in the list need not have id 1.
 */
#include "Ordering.h"

#include <algorithm>
#include <cmath>

std::vector<const PCBDefectBase*> numberDefects(const Buckets& buckets) {
    std::vector<const PCBDefectBase*> defects;
    for (const Bucket& bucket : buckets) {
        for (PCBDefectBase* defect : bucket) {
            defects.push_back(defect);
            defect->id = static_cast<std::int32_t>(defects.size());
        }
    }
    return defects;
}

void orderByArea(std::vector<const PCBDefectBase*>& defects) {
    // The areas are gathered first, because the records lie all over the heap.
    struct Ranked {
        float area;
        const PCBDefectBase* defect;
    };
    std::vector<Ranked> ranking;
    ranking.reserve(defects.size());
    for (const PCBDefectBase* defect : defects) {
        ranking.push_back({defect->boundingBox.area(), defect});
    }

    // NaN would break the strict ordering that std::stable_sort requires, so it is moved out of
    // the sorted part: 2, NaN, 5 becomes 2, 5, NaN and then 5, 2, NaN.
    const auto numbers_end = std::stable_partition(
        ranking.begin(), ranking.end(), [](const Ranked& one) { return !std::isnan(one.area); });
    std::stable_sort(ranking.begin(), numbers_end,
                     [](const Ranked& a, const Ranked& b) { return a.area > b.area; });
    std::transform(ranking.begin(), ranking.end(), defects.begin(),
                   [](const Ranked& one) { return one.defect; });
}
