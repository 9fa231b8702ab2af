// These prove most under the thread sanitizer: see scripts/sanitize.sh.

#include <orvalis/PCBClassifyCollector.h>
#include <orvalis/PCBLearnCollector.h>
#include <orvalis/PCBPanelResultQuerier.h>

#include "Blob.h"
#include "Samples.h"
#include "TempFolder.h"
#include "Threads.h"

#include <gtest/gtest.h>

namespace {

class Threads : public testing::Test {
    TempFolder folder;
};

TEST_F(Threads, EachMayBuildCollectorsFromTheSameBlobs) {
    std::vector<cv::Mat> classify_blobs{toMat(sampleClassifyResult())};
    const std::vector<cv::Mat> panel_blobs{toMat(samplePanelResult())};
    const std::vector<cv::Mat> learn_blobs{toMat(2, sampleLearnInfo(), sampleStageTwo())};

    onFourThreads(10, [&](char name) {
        EXPECT_EQ(PCBClassifyCollector(classify_blobs).getPCBImageInfo().productName, "A");
        EXPECT_EQ(PCBPanelResultQuerier(panel_blobs).getDefectCount(), 1u);
        EXPECT_TRUE(PCBLearnCollector(learn_blobs).write(std::string(1, name).c_str()));
    });
}

TEST_F(Threads, MayShareOneQuerier) {
    PCBPanelResultQuerier shared(std::vector<cv::Mat>{toMat(samplePanelResult())});

    onFourThreads(1000, [&](char /*name*/) {
        PCBPanelResultQuerier copy = shared;
        const PCBDefectBase* const defect = shared.getDefectBasicInfoById(1);
        EXPECT_EQ(shared.getAllDefectBasicInfos(), std::vector(copy.getDefectCount(), defect));
        EXPECT_EQ(PCBPanelResultQuerier::getDefectTypeName(defect), DefectTypeName::Category1);
    });
}

} // namespace
