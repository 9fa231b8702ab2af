/*
 * Feeds the fuzzer's input to the learn collector and, if it is taken, writes the result into a
 * temporary folder to see where the files land.
 */
#include <orvalis/PCBLearnCollector.h>

#include "CapturedLog.h"
#include "Fuzzing.h"
#include "TempFolder.h"

namespace {

/// The root lies some folders deep, so that a name which climbs out of it is still seen.
void writeAndLookAround(PCBLearnCollector& collector) {
    const TempFolder folder;
    const std::string root = "1/2/3/4/root";
    const std::string learn_folder = root + "/Learn/";
    boost::filesystem::create_directories(learn_folder);

    // The result is ignored because a write may fail; only the place of the files matters.
    collector.write(root.c_str());
    for (const std::string& path : filesUnder(".")) {
        // The prefix ends in a slash, so a sibling folder such as Learn2 does not pass.
        require(path.compare(0, learn_folder.size(), learn_folder) == 0,
                "nothing appears outside the Learn folder");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    takeLog();
    std::vector<cv::Mat> blobs = splitIntoBlobs(data, size);
    std::optional<PCBLearnCollector> collector;
    try {
        collector = unlessDamaged<PCBLearnCollector>(blobs);
    } catch (const cv::Exception& error) {
        require(error.err == "s >= 0", "OpenCV refuses nothing but a negative matrix size");
    }
    if (collector) {
        writeAndLookAround(*collector);
    }
    return 0;
}
