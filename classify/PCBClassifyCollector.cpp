/*
 * Decodes the cameras' classify results, pools their scores by product and orientation, and keeps
 * the chosen product as the answer. All of this happens in the constructor; the getters only
 * return the finished info or encode it as a blob. The implementation is held by a shared pointer,
 * so copies of a collector share one answer, which does not change after construction.
 */
#include <orvalis/PCBClassifyCollector.h>

#include "Blob.h"
#include "ProductChoice.h"

#include <orvalis/Tessaly.h>

namespace {

void logLine(const std::string& message) {
    Tessaly::put("PCBClassifyCollectorImpl", message);
}

std::vector<PCBClassifyResult> decodeResults(const std::vector<cv::Mat>& mats) {
    std::vector<PCBClassifyResult> results;
    for (const cv::Mat& mat : mats) {
        // A camera without a result is logged and left out, so the others still count. An
        // exception from fromMat is not caught here: it leaves the constructor, and no collector
        // comes into being.
        if (mat.empty()) {
            logLine("result empty!");
            continue;
        }
        results.push_back(fromMat<PCBClassifyResult>(mat));
        logLine("result camera id " + std::to_string(results.back().cameraId));
    }
    return results;
}

} // namespace

class PCBClassifyCollectorImpl {
public:
    explicit PCBClassifyCollectorImpl(std::vector<cv::Mat>& mats) {
        logLine("collect " + std::to_string(mats.size()) + " results");
        results = decodeResults(mats);

        const std::vector<PCBProductCandidate> summarys = poolScores(results);
        // Without a candidate, info keeps its default values, and the getters return those.
        if (summarys.empty()) {
            logLine("No valid result!");
            return;
        }
        info = chooseProduct(summarys);
        logLine("Product: " + info.productName + "/" + info.productSubName + ", Confidence: " +
                std::to_string(info.confidence) + ", Rotate: " + (info.rotate ? "1" : "0"));
    }

    PCBImageInfo getPCBImageInfo() const { return info; }
    cv::Mat getSerialiedPCBImageInfo() const { return toMat(info); }

private:
    std::vector<PCBClassifyResult> results;
    PCBImageInfo info;
};

PCBClassifyCollector::PCBClassifyCollector(std::vector<cv::Mat>& mats)
    : impl(std::make_shared<PCBClassifyCollectorImpl>(mats)) {}

PCBClassifyCollector::PCBClassifyCollector(const PCBClassifyCollector&) = default;
// A moved-from collector has no implementation left, so its getters must not be called until it is
// assigned again.
PCBClassifyCollector::PCBClassifyCollector(PCBClassifyCollector&&) noexcept = default;
PCBClassifyCollector& PCBClassifyCollector::operator=(const PCBClassifyCollector&) = default;
PCBClassifyCollector& PCBClassifyCollector::operator=(PCBClassifyCollector&&) noexcept = default;
PCBClassifyCollector::~PCBClassifyCollector() = default;

PCBImageInfo PCBClassifyCollector::getPCBImageInfo() {
    return impl->getPCBImageInfo();
}

cv::Mat PCBClassifyCollector::getSerialiedPCBImageInfo() {
    return impl->getSerialiedPCBImageInfo();
}
