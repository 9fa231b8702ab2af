/*
 * Gathers the defects of several camera results into one bucket per detailed type. regionTable
 * first picks one record for each region id, and collect then appends pointers to the defects of
 * the chosen records. Those pointers lead into `results`, so its vectors must not be resized or
 * destroyed while the buckets are in use. The order of appending matters, because mergeDefects
 * lets earlier defects absorb later ones.
 */
#include "Collection.h"

#include "QuerierLog.h"

#include <map>

namespace {

/// A map, because the count is any 64-bit number that a blob cares to name.
template <class Region>
std::map<std::int32_t, Region*>
regionTable(std::vector<PCBPanelResult>& results, std::vector<Region> PCBPanelResult::*regions,
            std::size_t PCBPanelResult::*count, const std::string& kind) {
    std::map<std::int32_t, Region*> table;
    for (PCBPanelResult& result : results) {
        for (Region& region : result.*regions) {
            if (!region.regionInfo.valid) {
                continue;
            }
            const std::int32_t id = region.regionInfo.regionId;
            // The sign is tested first, because a negative id turns into a huge number in the cast
            // and could pass a huge count. With a count of 3, ids 0 to 2 pass.
            if (id >= 0 && static_cast<std::size_t>(id) < result.*count) {
                // A later record replaces an earlier one whole; their defects are not combined.
                // The querier sorts the results by camera beforehand, so the higher cameraId wins.
                table[id] = &region;
            } else {
                logQuerier("invalid " + kind + " region id " + std::to_string(id));
            }
        }
    }
    return table;
}

} // namespace

Buckets collectDefects(std::vector<PCBPanelResult>& results) {
    const auto window_defect_result_ptrs = regionTable(results, &PCBPanelResult::windowResults,
                                                       &PCBPanelResult::windowCount, "window");
    const auto clearance_defect_result_ptrs = regionTable(
        results, &PCBPanelResult::clearanceResults, &PCBPanelResult::clearanceCount, "clearance");
    const auto drill_defect_result_ptrs =
        regionTable(results, &PCBPanelResult::drillResults, &PCBPanelResult::drillCount, "drill");
    logQuerier("get all defects success");

    Buckets defects_list;
    // Generic because each list has its own record type; the loop sees only the PCBDefectBase
    // part.
    const auto collect = [&](auto& defects) {
        for (PCBDefectBase& defect : defects) {
            const auto type = static_cast<std::int32_t>(defect.type);
            if (hasBucket(type)) {
                defects_list[type].push_back(&defect);
            }
        }
    };

    // The map yields ascending ids, so the order of regions does not depend on which camera
    // reported them.
    for (const auto& [id, window] : window_defect_result_ptrs) {
        collect(window->windowDefectsA);
        for (PCBFuncGeoResult& group : window->funcGeoResults) {
            // groupDefectsC is left out on purpose: hosts rely on counts that do not include it.
            collect(group.groupDefectsA);
            collect(group.groupDefectsB);
            collect(group.groupDefectsD);
        }
        collect(window->windowDefectsB);
    }
    for (const auto& [id, clearance] : clearance_defect_result_ptrs) {
        collect(clearance->clearanceDefects);
    }
    for (const auto& [id, drill] : drill_defect_result_ptrs) {
        collect(drill->drillDefects);
    }
    // These have no region id to compete for, so every result contributes its own.
    for (PCBPanelResult& result : results) {
        collect(result.panelDefects.defects);
    }
    return defects_list;
}
