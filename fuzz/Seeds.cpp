// Writes the fuzzers' first inputs, made from valid records, under the working folder.

#include "Fuzzing.h"
#include "Samples.h"
#include "StageFiles.h"
#include "TempFolder.h"

namespace {

// splitIntoBlobs cuts at this separator, so the fuzzer gets both blobs back whole, provided that
// neither contains the separator itself.
std::string twoBlobs(const std::string& first, const std::string& second) {
    return first + std::string(blobSeparator) + second;
}

/// Enough defects, of several priorities, for the spatial index to branch.
PCBPanelResult crowdedPanel() {
    PCBPanelResult result = samplePanelResult();
    result.cameraId = 1;
    result.mergeParams = PCBMergeParams();
    result.mergeParams.mergeDistance = 3.0;
    // The fixed seed makes the same panel on every run.
    cv::RNG random(1);
    for (int i = 0; i < 50; ++i) {
        PCBPanelDefect& defect = result.panelDefects.defects.emplace_back();
        // Gives 10 defects of type 20 and 40 of type 3, which belong to different categories.
        defect.type = PCBDefectType{i % 5 == 0 ? 20 : 3};
        defect.position = {random.uniform(0.0f, 30.0f), random.uniform(0.0f, 30.0f)};
        // The position is the box's top left corner here, not its centre.
        defect.boundingBox = {defect.position, cv::Size2f(2, 2)};
    }
    return result;
}

template <class Record>
void writeLearnSeed(int stage, const Record& record) {
    // The names hold slashes, a backslash, dots and spaces, so the fuzzer starts from names that
    // are awkward as paths. The second blob carries a default record beside the filled one.
    writeFile("learn/stage" + std::to_string(stage),
              twoBlobs(encode(stage, LearnInfo{7, "a/.x./b", ". .\\c", ""}, record),
                       encode(stage, LearnInfo{8, "A", "B", "C"}, Record())));
}

} // namespace

int main() {
    const std::string classify = encode(sampleClassifyResult());
    writeFile("classify/two", twoBlobs(classify, classify));

    const std::string panel = encode(samplePanelResult());
    writeFile("panel/one", panel);
    writeFile("panel/two", twoBlobs(panel, encode(crowdedPanel())));

    writeLearnSeed(1, sampleStageOne());
    writeLearnSeed(2, sampleStageTwo());
    writeLearnSeed(3, sampleStageThree());
    // A product name of two dots would lead out of its folder if used as a path, which is what the
    // learn fuzzer looks for.
    writeFile("learn/climbing", encode(1, LearnInfo{7, "..", "B", ""}, sampleStageOne()));

    boost::filesystem::create_directory("documents");
    // The folder has to exist by now. The first save that fails skips the rest and aborts.
    require(saveStageOneJson("documents", "one", sampleStageOne()) &&
                saveStageTwoJson("documents", "two", sampleStageTwo()) &&
                saveStageThreeJson("documents", "three", sampleStageThree()),
            "the documents are saved");
}
