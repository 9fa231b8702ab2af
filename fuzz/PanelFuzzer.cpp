/*
 * Feeds the fuzzer's input to the panel querier and checks the order and numbering of the defects
 * that come out.
 */
#include <orvalis/PCBPanelResultQuerier.h>

#include "CapturedLog.h"
#include "Fuzzing.h"

#include <cmath>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    takeLog();
    std::vector<cv::Mat> blobs = splitIntoBlobs(data, size);
    std::optional<PCBPanelResultQuerier> querier = unlessDamaged<PCBPanelResultQuerier>(blobs);
    if (!querier) {
        return 0;
    }

    const auto count = static_cast<int>(querier->getDefectCount());
    std::set<int> ids;
    float previous_area = INFINITY;
    for (const PCBDefectBase* defect : querier->getAllDefectBasicInfos()) {
        const float area = defect->boundingBox.area();
        // An area that is not a number passes, but then becomes previous_area, which no ordinary
        // area can satisfy. Such areas may therefore only stand at the end.
        require(std::isnan(area) || area <= previous_area, "the areas descend");
        // The insert fails for an id seen before.
        require(defect->id >= 1 && defect->id <= count && ids.insert(defect->id).second,
                "the ids are 1 to the count");
        PCBPanelResultQuerier::getDefectTypeName(querier->getDefectBasicInfoById(defect->secondId));
        previous_area = area;
    }
    return 0;
}
