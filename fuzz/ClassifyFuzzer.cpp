/*
 * Feeds the fuzzer's input to the classify collector as camera blobs and aborts if the answer
 * contradicts itself. Input that is refused as damaged counts as handled.
 */
#include <orvalis/PCBClassifyCollector.h>

#include "CapturedLog.h"
#include "ClassifyRecords.h"
#include "Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    takeLog();
    std::vector<cv::Mat> blobs = splitIntoBlobs(data, size);
    std::optional<PCBClassifyCollector> collector = unlessDamaged<PCBClassifyCollector>(blobs);
    if (collector) {
        const PCBImageInfo info = collector->getPCBImageInfo();
        require(info.confidence >= 0.0f && !(info.accepted && info.rotate), "the answer is sound");
        // Comparing the encoded bytes covers every encoded field at once.
        require(encode(fromMat<PCBImageInfo>(collector->getSerialiedPCBImageInfo())) ==
                    encode(info),
                "the blob holds the answer");
    }
    return 0;
}
