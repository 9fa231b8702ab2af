#include <orvalis/PCBClassifyCollector.h>
#include <orvalis/PCBLearnCollector.h>
#include <orvalis/PCBOfflineDataRef.h>
#include <orvalis/PCBPanelResultQuerier.h>

#include <cstdlib>

int main() {
    // The shortest panel blob that holds a defect: camera 1, no regions, one panel defect.
    cv::Mat_<int> panel = cv::Mat_<int>::zeros(1, (68 + 96) / 4);
    panel(0) = 1;
    panel(10) = 1;
    std::vector<cv::Mat> none;

    const bool right = PCBPanelResultQuerier(std::vector<cv::Mat>{panel}).getDefectCount() == 1 &&
                       PCBClassifyCollector(none).getSerialiedPCBImageInfo().rows == 7 &&
                       !PCBLearnCollector(none).write("station") && !PCBOfflineDataRef().valid();
    return right ? EXIT_SUCCESS : EXIT_FAILURE;
}
