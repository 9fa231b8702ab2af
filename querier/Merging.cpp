#include "Merging.h"

#include "BoxIndex.h"
#include "QuerierLog.h"

#include <cmath>

namespace {

// A relation tells the sweep which defects belong together. `holds` decides. The rest lets the
// index skip pairs for which it cannot hold, and is exact under float rounding, not approximate.

struct Overlap {
    /// cv::Rect2f would have a rectangle of NaNs overlap everything.
    static bool appliesTo(const PCBDefectBase& defect) {
        const cv::Rect2f& rect = defect.boundingBox;
        return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) &&
               std::isfinite(rect.height) && !rect.empty();
    }

    static bool holds(const PCBDefectBase& a, const PCBDefectBase& b) {
        return !(a.boundingBox & b.boundingBox).empty();
    }

    /// cv::Rect2f sees an overlap only with a rectangle that starts less than `length` after
    /// `start`, so with none that starts at this edge or beyond.
    static float farEdge(float start, float length) {
        const float edge = start + length;
        return edge - start < length ? std::nextafter(edge, HUGE_VALF) : edge;
    }

    static Box boxOf(const PCBDefectBase& defect) {
        const cv::Rect2f& rect = defect.boundingBox;
        return {rect.x, rect.y, farEdge(rect.x, rect.width), farEdge(rect.y, rect.height)};
    }

    static bool mayHold(const Box& a, const Box& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }
};

struct Nearness {
    float threshold;

    /// No distance is negative, and one from a point that is not finite is less than nothing.
    bool appliesTo(const PCBDefectBase& defect) const {
        return threshold > 0.0f && std::isfinite(defect.position.x) &&
               std::isfinite(defect.position.y);
    }

    bool holds(const PCBDefectBase& a, const PCBDefectBase& b) const {
        const cv::Point2f difference = a.position - b.position;
        return std::abs(difference.x) + std::abs(difference.y) < threshold;
    }

    static Box boxOf(const PCBDefectBase& defect) {
        return {defect.position.x, defect.position.y, defect.position.x, defect.position.y};
    }

    /// Rounding keeps order, so no two points of the boxes come out closer than the boxes do.
    bool mayHold(const Box& a, const Box& b) const {
        const float x = std::max(std::max(b.left - a.right, a.left - b.right), 0.0f);
        const float y = std::max(std::max(b.top - a.bottom, a.top - b.bottom), 0.0f);
        return x + y < threshold;
    }
};

template <class Relation>
BoxIndex indexOf(const Bucket& defects, const Relation& relation) {
    std::vector<BoxIndex::Entry> entries;
    entries.reserve(defects.size());
    for (std::size_t place = 0; place < defects.size(); ++place) {
        if (relation.appliesTo(*defects[place])) {
            entries.push_back({relation.boxOf(*defects[place]), place});
        }
    }
    return BoxIndex(std::move(entries));
}

/// Each defect in turn walks the list from `firstRival(its place)` on, and takes out of it every
/// defect that it is related to at that moment; `absorb` may change it on the way.
template <class Relation, class FirstRival, class Absorb>
void sweep(Bucket& defects, const Relation& relation, FirstRival firstRival, Absorb absorb) {
    // After a hit, the next is looked for close behind it first. A search of the whole list would
    // try the same near misses again for every hit.
    constexpr std::size_t widening = 16;

    BoxIndex index = indexOf(defects, relation);
    for (std::size_t place = 0; place < defects.size(); ++place) {
        PCBDefectBase* const survivor = defects[place];
        std::size_t from = firstRival(place);
        std::size_t range = defects.size();
        while (survivor != nullptr && from < defects.size() && relation.appliesTo(*survivor)) {
            const Box reach = relation.boxOf(*survivor);
            const std::optional<std::size_t> rival = index.takeFirst(
                from, from + range, [&](const Box& box) { return relation.mayHold(reach, box); },
                [&](std::size_t other) { return relation.holds(*survivor, *defects[other]); });
            if (!rival) {
                from += range;
                range *= widening;
                continue;
            }
            absorb(*survivor, *defects[*rival]);
            defects[*rival] = nullptr;
            range = widening * (*rival + 1 - from);
            from = *rival + 1;
        }
    }
    defects.erase(std::remove(defects.begin(), defects.end(), nullptr), defects.end());
}

std::size_t nextPlace(std::size_t place) {
    return place + 1;
}

void mergeOverlapping(Bucket& bucket) {
    sweep(bucket, Overlap{}, nextPlace, [](PCBDefectBase& survivor, const PCBDefectBase& other) {
        survivor.boundingBox |= other.boundingBox;
        if (survivor.sourceId == other.sourceId) {
            survivor.sourceBoundingBox |= other.sourceBoundingBox;
        }
    });
}

void mergeNearby(Bucket& bucket, const Nearness& nearness) {
    sweep(bucket, nearness, nextPlace, [](PCBDefectBase& survivor, const PCBDefectBase& other) {
        survivor.position = (survivor.position + other.position) / 2.0f;
        if (survivor.sourceId == other.sourceId) {
            survivor.sourcePosition = (survivor.sourcePosition + other.sourcePosition) / 2.0f;
        }
    });
}

/// A type in two groups is refused, because its defects would suppress themselves.
bool isSound(const std::vector<std::vector<int>>& priorityList) {
    std::array<const std::vector<int>*, defectTypeCount> group_of{};
    for (const std::vector<int>& group : priorityList) {
        for (const int type : group) {
            if (!hasBucket(type) || (group_of[type] != nullptr && group_of[type] != &group)) {
                return false;
            }
            group_of[type] = &group;
        }
    }
    return true;
}

/// Moves the listed types into one list, group by group, sweeps it, and moves them back.
void suppressByPriority(Buckets& buckets, const std::vector<std::vector<int>>& priorityList,
                        const Nearness& nearness) {
    Bucket ranked;
    std::vector<std::size_t> next_group;
    for (const std::vector<int>& group : priorityList) {
        for (const int type : group) {
            ranked.insert(ranked.end(), buckets[type].begin(), buckets[type].end());
            buckets[type].clear();
        }
        next_group.resize(ranked.size(), ranked.size());
    }

    // With a single group on the panel there is nothing to suppress, and no index to build.
    if (!ranked.empty() && next_group.front() < ranked.size()) {
        sweep(
            ranked, nearness, [&](std::size_t place) { return next_group[place]; },
            [](const PCBDefectBase& /*survivor*/, const PCBDefectBase& /*suppressed*/) {});
    }
    for (PCBDefectBase* defect : ranked) {
        buckets[static_cast<std::size_t>(defect->type)].push_back(defect);
    }
}

} // namespace

void mergeDefects(Buckets& buckets, const PCBMergeParams& params) {
    const Nearness nearness{static_cast<float>(params.mergeDistance)};
    const bool by_priority = params.mergeType == PCBMergeParams::byDistanceAndPriority;
    const bool by_distance = by_priority || params.mergeType == PCBMergeParams::byDistance;

    for (Bucket& bucket : buckets) {
        mergeOverlapping(bucket);
        if (by_distance) {
            mergeNearby(bucket, nearness);
        }
    }
    if (!by_priority) {
        return;
    }
    if (isSound(params.priorityList)) {
        suppressByPriority(buckets, params.priorityList, nearness);
    } else {
        logQuerier("priorityList error!!");
    }
}
