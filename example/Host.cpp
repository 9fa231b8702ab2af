// Stands in for the station's host program: it hands the cameras' blobs to the library, prints
// the answers, and fails if they are wrong.

#include "Cameras.h"

#include <orvalis/PCBClassifyCollector.h>
#include <orvalis/PCBLearnCollector.h>
#include <orvalis/PCBPanelResultQuerier.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>

namespace {

// Ends the program at the first wrong answer. std::exit does not destroy the callers' local
// objects.
void expect(bool holds, const char* what) {
    if (!holds) {
        std::cerr << "Wrong answer: expected " << what << '\n';
        std::exit(EXIT_FAILURE);
    }
}

void classify() {
    // The vector needs a name, since the collector's constructor takes a non-const reference,
    // which cannot bind to a temporary.
    std::vector<cv::Mat> blobs = classifyBlobs();
    PCBClassifyCollector collector(blobs);

    const PCBImageInfo info = collector.getPCBImageInfo();
    const cv::Mat blob = collector.getSerialiedPCBImageInfo();
    std::cout << "On the table: " << info.productName << '/' << info.productSubName
              << ", confidence " << info.confidence << ", as a blob " << blob.size() << '\n';

    expect(info.accepted && info.productName == "Mainboard", "an accepted Mainboard");
    // An exact comparison works because 1.0, 0.75 and their mean 0.875 have exact float values.
    // Scores such as 0.1 would call for a tolerance.
    expect(info.confidence == 0.875f, "the mean of both cameras' scores");
    // A square of side 7 holds 49 bytes, one too few, so the side is 8.
    expect(blob.size() == cv::Size(8, 8), "50 bytes in a square blob");
}

void inspect() {
    PCBPanelResultQuerier querier(panelBlobs());

    std::cout << querier.getDefectCount() << " defects:\n";
    for (const PCBDefectBase* defect : querier.getAllDefectBasicInfos()) {
        const DefectTypeName category = PCBPanelResultQuerier::getDefectTypeName(defect);
        std::cout << "  no. " << defect->id << ", category " << static_cast<int>(category) << ", "
                  << defect->boundingBox << '\n';
    }

    expect(querier.getDefectCount() == 2, "the scratch and the flaw");
    // The ids count from the largest area down: the merged scratch has 100 * 4 = 400 and the flaw
    // 2 * 2 = 4, so the scratch is number 1.
    const PCBDefectBase* largest = querier.getDefectBasicInfoById(1);
    expect(largest->boundingBox == cv::Rect2f(100, 10, 100, 4), "the whole scratch first");
}

void learn() {
    for (const int stage : {1, 2, 3}) {
        // Each stage gets its own collector, but all write to the same folder, where their files
        // add up.
        PCBLearnCollector collector(learnBlobs(stage));
        expect(collector.write("station"), "every file of the stage to be saved");
    }

    // A directory iterator promises no order; the set sorts the paths, so the printed list is the
    // same on each run.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("station")) {
        if (entry.is_regular_file()) {
            files.insert(entry.path().generic_string());
        }
    }
    std::cout << "Learned:\n";
    for (const std::string& file : files) {
        std::cout << "  " << file << '\n';
    }
    // Two cameras times two copies times five files make 20. Everything under the folder is
    // counted, so other files left there would break this.
    expect(files.size() == 20, "two copies of three documents and two images for each camera");
}

} // namespace

int main() {
    classify();
    inspect();
    learn();
}
