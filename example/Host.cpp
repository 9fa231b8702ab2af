// Stands in for the station's host program: it hands the cameras' blobs to the library, prints
// the answers, and fails if they are wrong.

#include "Cameras.h"

#include <orvalis/PCBClassifyCollector.h>

#include <cstdlib>
#include <iostream>

namespace {

void expect(bool holds, const char* what) {
    if (!holds) {
        std::cerr << "Wrong answer: expected " << what << '\n';
        std::exit(EXIT_FAILURE);
    }
}

void classify() {
    std::vector<cv::Mat> blobs = classifyBlobs();
    PCBClassifyCollector collector(blobs);

    const PCBImageInfo info = collector.getPCBImageInfo();
    const cv::Mat blob = collector.getSerialiedPCBImageInfo();
    std::cout << "On the table: " << info.productName << '/' << info.productSubName
              << ", confidence " << info.confidence << ", as a blob " << blob.size() << '\n';

    expect(info.accepted && info.productName == "Mainboard", "an accepted Mainboard");
    expect(info.confidence == 0.875f, "the mean of both cameras' scores");
    expect(blob.size() == cv::Size(8, 8), "50 bytes in a square blob");
}

} // namespace

int main() {
    classify();
}
