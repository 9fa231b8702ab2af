/*
 * Sorts defects into one bucket per type and thins the buckets out by comparing pairs. Within a
 * bucket, overlapping defects are joined first and near ones after that; then higher priority
 * groups suppress near defects of lower ones. A join changes the surviving defect itself, while
 * erasing only removes a pointer from a bucket. The result depends on the order of the list, since
 * a survivor grows or moves as it takes later defects.
 */
#include "PlainMerging.h"

#include <cmath>

namespace {

bool isFinite(const cv::Rect2f& rect) {
    return cv::checkRange(cv::Vec4d(rect.x, rect.y, rect.width, rect.height));
}

bool overlap(const cv::Rect2f& a, const cv::Rect2f& b) {
    // A shared edge gives an intersection without area, which counts as empty.
    return !(a & b).empty() && isFinite(a) && isFinite(b);
}

float distance(const PCBDefectBase& a, const PCBDefectBase& b) {
    return std::abs(a.position.x - b.position.x) + std::abs(a.position.y - b.position.y);
}

/// Erases from `list`, from index `j` on, each defect that `takes` accepts.
template <class Takes>
void eraseTaken(Bucket& list, std::size_t j, Takes takes) {
    while (j < list.size()) {
        if (takes(*list[j])) {
            // The next defect slides into index `j`, so `j` stays.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
        } else {
            ++j;
        }
    }
}

void mergeOverlapping(Bucket& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        eraseTaken(list, i + 1, [&a = *list[i]](const PCBDefectBase& b) {
            if (!overlap(a.boundingBox, b.boundingBox)) {
                return false;
            }
            a.boundingBox |= b.boundingBox;
            if (a.sourceId == b.sourceId) {
                a.sourceBoundingBox |= b.sourceBoundingBox;
            }
            return true;
        });
    }
}

void mergeNearby(Bucket& list, float threshold) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        eraseTaken(list, i + 1, [&a = *list[i], threshold](const PCBDefectBase& b) {
            // The negated form makes a NaN distance or threshold join nothing.
            if (!(distance(a, b) < threshold)) {
                return false;
            }
            // This is not the mean of all that are joined: x = 0, 1 and 2 give 0.5 and then 1.25.
            a.position = (a.position + b.position) / 2;
            if (a.sourceId == b.sourceId) {
                a.sourcePosition = (a.sourcePosition + b.sourcePosition) / 2;
            }
            return true;
        });
    }
}

void suppress(Buckets& buckets, const std::vector<std::vector<int>>& groups, float threshold) {
    // Groups run from high to low priority, so a defect that is already suppressed suppresses
    // nothing itself.
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        std::vector<int> lower_types;
        for (auto lower = group + 1; lower != groups.end(); ++lower) {
            lower_types.insert(lower_types.end(), lower->begin(), lower->end());
        }
        for (const int type : *group) {
            for (const PCBDefectBase* a : buckets[type]) {
                for (const int lower_type : lower_types) {
                    // Erasing inside the loop over `buckets[type]` needs a list in which no type
                    // is in two groups, so that this is another bucket.
                    eraseTaken(buckets[lower_type], 0,
                               [&](const PCBDefectBase& b) { return distance(*a, b) < threshold; });
                }
            }
        }
    }
}

} // namespace

Buckets bucketsOf(std::vector<PCBDefectBase>& defects) {
    Buckets buckets;
    for (PCBDefectBase& defect : defects) {
        buckets.at(static_cast<std::size_t>(defect.type)).push_back(&defect);
    }
    return buckets;
}

void mergePlainly(Buckets& buckets, const PCBMergeParams& params) {
    const auto threshold = static_cast<float>(params.mergeDistance);
    for (Bucket& list : buckets) {
        mergeOverlapping(list);
        if (params.mergeType == 1 || params.mergeType == 2) {
            mergeNearby(list, threshold);
        }
    }
    if (params.mergeType == 2) {
        suppress(buckets, params.priorityList, threshold);
    }
}
