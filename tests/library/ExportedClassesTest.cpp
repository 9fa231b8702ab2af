#include <orvalis/PCBClassifyCollector.h>
#include <orvalis/PCBLearnCollector.h>
#include <orvalis/PCBOfflineDataRef.h>
#include <orvalis/PCBPanelResultQuerier.h>

#include "Bytes.h"
#include "Samples.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

class Exported : public testing::Test {
    TempFolder folder;
};

/// Hands `facade` through each of its special members; only the one returned is left.
template <class Facade>
Facade handedOn(Facade&& source) {
    const Facade facade(std::forward<Facade>(source));
    std::vector<cv::Mat> none;
    Facade copy_assigned(none);
    Facade move_assigned(none);
    copy_assigned = facade;
    move_assigned = std::move(copy_assigned);
    return Facade(std::as_const(move_assigned));
}

/// Cuts `bytes` at every length; the error has to find its way out of the shared library.
template <class Facade>
void expectEveryTruncationRefused(const std::string& bytes) {
    std::vector<cv::Mat> blobs{blobOf(bytes), blobOf(bytes)};
    EXPECT_NO_THROW(Facade{blobs});
    for (std::size_t length = 1; length < bytes.size(); ++length) {
        blobs.back() = blobOf(bytes.substr(0, length));
        EXPECT_THROW(Facade{blobs}, std::length_error) << length << " of " << bytes.size();
    }
}

TEST_F(Exported, ClassifyAnswerOutlivesTheBlobsAndTheFirstCollector) {
    std::vector<cv::Mat> blobs{toMat(sampleClassifyResult())};
    PCBClassifyCollector collector = handedOn(PCBClassifyCollector(blobs));
    blobs[0].setTo(0);

    const std::string answer = encode(PCBImageInfo{true, "A", "xy", 0.75f, false, {}});
    EXPECT_EQ(encode(collector.getPCBImageInfo()), answer);
    collector.getSerialiedPCBImageInfo().setTo(0);
    EXPECT_EQ(bytesIn(collector.getSerialiedPCBImageInfo()), answer + zeros(8));
}

TEST_F(Exported, DefectPointersLiveAsLongAsAnyCopyOfTheQuerier) {
    std::vector<cv::Mat> blobs{toMat(samplePanelResult())};
    PCBPanelResultQuerier querier(blobs);
    const PCBDefectBase* const defect = querier.getDefectBasicInfoById(1);

    PCBPanelResultQuerier last = handedOn(std::move(querier));
    blobs[0].setTo(0);
    EXPECT_EQ(last.getAllDefectBasicInfos(), std::vector{defect});
    EXPECT_EQ(defect->boundingBox, cv::Rect2f(6, 7, 8, 9));
}

TEST_F(Exported, ALearnedStageGoesWithTheCollectorThatIsHandedOn) {
    PCBLearnCollector first(std::vector<cv::Mat>{toMat(1, sampleLearnInfo(), sampleStageOne())});
    PCBLearnCollector last = handedOn(std::move(first));

    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_FALSE(first.write("station") || first.update("station"));
    EXPECT_FALSE(last.update(nullptr));
    EXPECT_TRUE(last.write("station"));
}

TEST_F(Exported, EveryTruncationOfABlobIsRefused) {
    expectEveryTruncationRefused<PCBClassifyCollector>(encode(sampleClassifyResult()));
    expectEveryTruncationRefused<PCBPanelResultQuerier>(encode(samplePanelResult()));
    expectEveryTruncationRefused<PCBLearnCollector>(encode(1, sampleLearnInfo(), sampleStageOne()));
    expectEveryTruncationRefused<PCBLearnCollector>(encode(2, sampleLearnInfo(), sampleStageTwo()));
    expectEveryTruncationRefused<PCBLearnCollector>(
        encode(3, sampleLearnInfo(), sampleStageThree()));
    expectEveryTruncationRefused<PCBLearnCollector>(encode(4, sampleLearnInfo()));
}

TEST_F(Exported, OfflineDataRefIsValidOnceItHoldsData) {
    PCBOfflineDataRef reference;
    EXPECT_FALSE(reference.valid());
    reference.dataPointer = this;
    EXPECT_TRUE(reference.valid());
}

} // namespace
