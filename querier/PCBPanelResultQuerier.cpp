/*
 * Turns encoded camera results into one list of defects, largest first, during construction; the
 * queries afterwards only read that list. The data is decoded, checked for matching region counts,
 * sorted by camera, collected, merged, numbered and ordered by area. Each early return leaves the
 * list empty, so the count is 0 and a lookup gives null. The public class only forwards to a
 * shared implementation object.
 */
#include <orvalis/PCBPanelResultQuerier.h>

#include "Blob.h"
#include "Collection.h"
#include "Merging.h"
#include "Ordering.h"
#include "QuerierLog.h"

#include <algorithm>

namespace {

std::vector<PCBPanelResult> decodePresentResults(const std::vector<cv::Mat>& mats) {
    std::vector<PCBPanelResult> results;
    for (const cv::Mat& mat : mats) {
        if (mat.empty()) {
            continue;
        }
        auto result = fromMat<PCBPanelResult>(mat);
        if (result.cameraId != 0) {
            results.push_back(std::move(result));
        }
    }
    return results;
}

bool agreeOnRegionCounts(const std::vector<PCBPanelResult>& results) {
    // front() needs a non-empty list, which the constructor checks before it calls this.
    const PCBPanelResult& first = results.front();
    return std::all_of(results.begin(), results.end(), [&](const PCBPanelResult& result) {
        return result.windowCount == first.windowCount &&
               result.clearanceCount == first.clearanceCount &&
               result.drillCount == first.drillCount;
    });
}

void sortByCamera(std::vector<PCBPanelResult>& results) {
    // Stable, so results with the same cameraId keep their input order, which decides whose region
    // record collectDefects keeps.
    std::stable_sort(
        results.begin(), results.end(),
        [](const PCBPanelResult& a, const PCBPanelResult& b) { return a.cameraId < b.cameraId; });
}

} // namespace

class PCBPanelResultQuerierImpl {
public:
    explicit PCBPanelResultQuerierImpl(const std::vector<cv::Mat>& mats) {
        logQuerier("start collect defects, input result num: " + std::to_string(mats.size()));
        if (mats.empty()) {
            logQuerier("input result empty");
            return;
        }
        results = decodePresentResults(mats);
        if (results.empty()) {
            logQuerier("valid result empty");
            return;
        }
        if (!agreeOnRegionCounts(results)) {
            logQuerier("result error");
            return;
        }
        sortByCamera(results);

        // The lowest cameraId supplies the merge parameters for the whole panel; those of the
        // other results are not used.
        const PCBMergeParams& params = results.front().mergeParams;
        Buckets defects_list = collectDefects(results);
        mergeDefects(defects_list, params);
        // Numbering follows merging, so absorbed and suppressed defects leave no gaps in the ids.
        defects = numberDefects(defects_list);
        orderByArea(defects);
        logQuerier("merge type: " + std::to_string(params.mergeType) + " success " +
                   std::to_string(defects.size()));
    }

    std::size_t getDefectCount() const { return defects.size(); }

    std::vector<const PCBDefectBase*> getAllDefectBasicInfos() const { return defects; }

    const PCBDefectBase* getDefectBasicInfoById(int id) const {
        if (defects.empty()) {
            return nullptr;
        }
        // The argument is clamped to the range from 1 to the size and then used as a position in
        // the list ordered by area. With 5 defects, 0 gives the first and 9 the fifth. Taking the
        // maximum with 1 first keeps negative numbers out of the cast.
        return defects[std::min(static_cast<std::size_t>(std::max(1, id)), defects.size()) - 1];
    }

private:
    // Owns the decoded records, and has to stay unchanged once `defects` is filled.
    std::vector<PCBPanelResult> results;
    /// These point into `results`.
    std::vector<const PCBDefectBase*> defects;
};

PCBPanelResultQuerier::PCBPanelResultQuerier(const std::vector<cv::Mat>& mats)
    : impl(std::make_shared<PCBPanelResultQuerierImpl>(mats)) {}

// Copies share one implementation object, so the pointers handed out stay valid until the last
// copy is gone.
PCBPanelResultQuerier::PCBPanelResultQuerier(const PCBPanelResultQuerier&) = default;
PCBPanelResultQuerier::PCBPanelResultQuerier(PCBPanelResultQuerier&&) noexcept = default;
PCBPanelResultQuerier& PCBPanelResultQuerier::operator=(const PCBPanelResultQuerier&) = default;
PCBPanelResultQuerier& PCBPanelResultQuerier::operator=(PCBPanelResultQuerier&&) noexcept = default;
PCBPanelResultQuerier::~PCBPanelResultQuerier() = default;

std::size_t PCBPanelResultQuerier::getDefectCount() {
    return impl->getDefectCount();
}

std::vector<const PCBDefectBase*> PCBPanelResultQuerier::getAllDefectBasicInfos() {
    return impl->getAllDefectBasicInfos();
}

const PCBDefectBase* PCBPanelResultQuerier::getDefectBasicInfoById(int id) {
    return impl->getDefectBasicInfoById(id);
}
