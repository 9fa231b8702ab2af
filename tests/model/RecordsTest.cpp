// The bytes of every record, spelt out without the codec: a round trip alone would miss a mistake
// that writer and reader share.

#include "Bytes.h"
#include "Samples.h"

#include <gtest/gtest.h>

namespace {

template <class Record>
void expectBytes(const Record& record, const std::string& bytes) {
    EXPECT_EQ(encode(record), bytes);
    EXPECT_EQ(encode(decode<Record>(bytes)), bytes);
}

TEST(Records, ClassifyResult) {
    expectBytes(PCBClassifyResult(), zeros(29));
    expectBytes(sampleClassifyResult(), image(7) + zeros(1) + image(1) + counted("tag") +
                                            image(2, 3, 1) + counted("A") + counted("xy") +
                                            image(2, 0.5f, 1.0f, 1, 0.25f));
}

TEST(Records, ImageInfo) {
    expectBytes(PCBImageInfo(), zeros(38));
    expectBytes(PCBImageInfo{true, "A", "B", 0.5f, false, {"t", 1, 2}},
                hex("01  01 00 00 00 00 00 00 00 41  01 00 00 00 00 00 00 00 42  00 00 00 3F  00"
                    "    01 00 00 00 00 00 00 00 74  01 00 00 00  02 00 00 00"));
}

std::string regionBlock(int regionId, bool valid) {
    const std::string identity = image(1.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    return image(regionId, valid) + zeros(3) + image(-1) + zeros(68) + identity + identity +
           identity + zeros(32);
}

TEST(Records, PanelDefaults) {
    expectBytes(PCBDrillDefect(),
                image(-1, -1) + zeros(28) + image(-1) + zeros(24) + image(-1, -1, 1) + zeros(4));
    expectBytes(PCBFuncGeoResult(), image(0, 4) + zeros(16));
    expectBytes(PCBWindowResult(), regionBlock(-1, false) + zeros(12));
    expectBytes(PCBPanelResult(),
                zeros(60) + image(2, 7) + image(10, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29) +
                    image(5, 5, 4, 3, 2, 1) + image(1, 15) + image(5, 10, 11, 12, 13, 14) +
                    image(4, 6, 7, 8, 9) + image(3, 16, 17, 18) + image(1, 19));
}

TEST(Records, PanelResult) {
    const std::string one_defect = image(1) + image(1, 2, 3, 4.f, 5.f, 6.f, 7.f, 8.f, 9.f) +
                                   image(10, 11.f, 12.f, 13.f, 14.f, 15.f, 16.f, 17, 18, 19);
    const std::string one_region = image(1) + regionBlock(1, true);
    const std::string a = image(1, 1.f, 2.f);
    const std::string b = image(2, 3.f, 4.f, 5.f, 6.f);
    const std::string lists = image(2, 1, 7.f, 8.f, 0);

    std::string bytes = image(7);
    bytes += image(std::size_t{2}) + one_region + image(1, 7, -1);
    bytes += one_defect + a + lists + b + image(21.f, 22.f, 23.f, 24.f, 25.f);
    bytes += one_defect + a + b + image(21.f, 22.f, 23.f, 24.f, 25.f);
    bytes += one_defect + a + b + image(21.f, 22.f, 23.f, 24.f, 26.f);
    bytes += one_defect + a + b + image(21.f, 0.f, 23.f);
    bytes += one_defect + lists + image(9.f, 10.f, 0.f, 22.f);
    bytes += one_defect + a + b + image(21.f);
    bytes += image(std::size_t{3}) + one_region + one_defect + a + image(0.5);
    bytes += image(std::size_t{4}) + one_region + one_defect + lists;
    bytes += one_defect + a + b + image(20, 21.f, 0.f);
    bytes += image(1.5, 2.5, 2) + image(2, 2, 5, 4, 0);
    expectBytes(samplePanelResult(), bytes);
}

TEST(Records, LearnDefaults) {
    const std::string head = zeros(45);
    expectBytes(LearnInfo(), zeros(28));
    expectBytes(LearnStageOneInfo(), head + zeros(40));
    expectBytes(LearnStageTwoInfo(),
                head + zeros(20) + image(1.f, 0.f, 0.f, 0.f, 1.f) + image(1.f, 0.f, 0.f) +
                    image(20.0, 15.0, 80.0, 120.0, 25.0, 90.0, 150.0, 50.0, 256, 16, 5, 5) +
                    image(65.0, 180.0) + zeros(80 + 48 + 5));
    expectBytes(LearnStageThreeInfo(), head + zeros(108));
    EXPECT_EQ(decode<LearnIdGroup>(zeros(16)).groupValue, 1);
}

TEST(Records, LearnStages) {
    const std::string head = image(true) + counted("path") + counted("time") +
                             image(1, 7, 2, 7, 8) + image(3, 4, 1, 5) + image(2);
    expectBytes(sampleLearnInfo(), image(7) + counted("A") + counted("B") + counted("C"));
    expectBytes(sampleStageOne(), head + image(2048, 640, 2.0, 10.0, 405.f, 0.1f, 412.5f, 96.25f));

    std::string two = head + image(true) + zeros(3) + image(1.f, 2.f, 3.f) + image(1);
    two += image(4.f, 5.f, 6.f, 7.f, 8.f, 9.f, 10.f, 11.f);
    two += image(12.0, 13.0, 14.0, 15.0, 16.0, 17.0, 18.0, 19.0, 20, 21, 22, 23, 24.0, 25.0);
    two += image(0, 3, 1) + hex("01 02 03") + image(5, 1, 2, 4.f, 1000.f);
    two += image(26, 0, 27.0, 28, 0, 29.0, 30, 31, 32.0, 33, 0);
    two += image(34.0, 35.0, 36.0, 37.0, 38.0, 39.0);
    two += image(true, 2, 40, 41.f, 42.f, 43.f, 44.f, 45, 46.f, 47.f, 48.f, 49.f);
    expectBytes(sampleStageTwo(), two);

    expectBytes(sampleStageThree(), head + image(1, 2, 3, 4, 5.f, 6.f, 7, 8) + image(true) +
                                        zeros(3) + image(9.f, 10.f) + zeros(4) +
                                        image(11.0, 12.0, 13.0, 14.0, 15.0, 16.0) +
                                        image(0, 17, 18));
}

/// Every byte of a block survives reading and copying, except that the flag becomes 0 or 1.
template <class Block>
void expectGapsKeptAndFlagNormalised(std::size_t flagOffset) {
    std::string bytes(sizeof(Block), '\xAB');
    const auto blocks = decode<std::vector<Block>>(image(1) + bytes);
    bytes[flagOffset] = 1;
    EXPECT_EQ(encode(Block(blocks.at(0))), bytes);
}

TEST(Records, RawBlocksKeepTheirGapsAndHoldOnlyRealBooleans) {
    expectGapsKeptAndFlagNormalised<PCBRegionInfo>(4);
    expectGapsKeptAndFlagNormalised<EtchSize>(0);
    expectGapsKeptAndFlagNormalised<BoardCorner>(0);
    expectGapsKeptAndFlagNormalised<RefCorner>(0);
}

} // namespace
