#include "StageFiles.h"

#include "Bytes.h"
#include "HistogramImages.h"
#include "Machine.h"
#include "Samples.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

namespace {

class StageFiles : public testing::Test {
    TempFolder folder;
};

TEST_F(StageFiles, ALoadRecordsThePathAsItWasBuilt) {
    boost::filesystem::create_directories("a/b/Stage1");
    ASSERT_TRUE(saveStageOneJson("a/b/Stage1", "ccd-2", sampleStageOne()));

    LearnStageOneInfo record;
    EXPECT_TRUE(loadStageOneJson("a/b/Stage1", "ccd-2", record));
    EXPECT_EQ(record.loadState.filePath, R"(a/b/Stage1\\ccd-2.json)");
    EXPECT_TRUE(loadStageOneOfCamera("a/b", -2, record));
    EXPECT_EQ(record.loadState.filePath, R"(a\\b\\Stage1\\ccd-2.json)");
    EXPECT_EQ(record.cameraCenter, 640);
}

TEST_F(StageFiles, OnlyADocumentThatParsesTouchesTheRecord) {
    LearnStageThreeInfo not_a_number = sampleStageThree();
    not_a_number.thinLength = NAN;
    ASSERT_TRUE(saveStageThreeJson(".", "null", not_a_number));
    writeFile("broken.json", R"({"state": 5, )");

    for (const auto& [name, state] : {std::pair("missing", 2), {"broken", 2}, {"null", 0}}) {
        LearnStageThreeInfo record = sampleStageThree();
        EXPECT_FALSE(loadStageThreeJson(".", name, record)) << name;
        EXPECT_EQ(record.state, LearnRecordState{state}) << name;
    }
}

TEST_F(StageFiles, HistogramsAreThePngFilesOfOpenCV) {
    LearnStageTwoInfo record;
    record.panelStats.laminateHist1D = cv::Mat::ones(1, 1, CV_8UC1);
    for (const int type : {CV_8UC1, CV_8UC3, CV_16UC1, CV_32SC1, CV_32FC1, CV_64FC4}) {
        cv::Mat& histogram = record.panelStats.conductorHist1D;
        histogram.create(1, 256, type);
        cv::randu(histogram, cv::Scalar::all(0), cv::Scalar::all(400));
        ASSERT_TRUE(saveStageTwoJson(".", "ccd1", record));
        ASSERT_TRUE(cv::imwrite("expected.png", histogram));
        EXPECT_EQ(readFile("ccd1_conductorHist1D.png"), readFile("expected.png")) << type;
    }
}

TEST_F(StageFiles, EveryLoadReadsTheImagesAgainAndSucceedsWithoutThem) {
    ASSERT_TRUE(saveStageTwoJson(".", "ccd1", sampleStageTwo()));
    LearnStageTwoInfo record;
    const PanelStats& stats = record.panelStats;
    EXPECT_TRUE(loadStageTwoJson(".", "ccd1", record));
    EXPECT_EQ(bytesIn(stats.conductorHist1D), hex("01 02 03"));
    EXPECT_EQ(bytesIn(stats.laminateHist1D), hex("04 FF"));

    LearnStageTwoInfo copy = record;
    EXPECT_FALSE(loadStageTwoJson(".", "missing", copy));
    EXPECT_FALSE(copy.panelStats.conductorHist1D.empty());

    boost::filesystem::remove("ccd1_conductorHist1D.png");
    // The header of a PNG of a million pixels each way.
    writeFile("ccd1_laminateHist1D.png",
              hex("89 50 4E 47 0D 0A 1A 0A  00 00 00 0D 49 48 44 52 00 0F 42 40 00 0F 42 40 08 00"
                  " 00 00 00 79 06 67 A1  00 00 00 00 49 44 41 54"));
    EXPECT_TRUE(loadStageTwoJson(".", "ccd1", record));
    EXPECT_TRUE(stats.conductorHist1D.empty() && stats.laminateHist1D.empty());
}

TEST_F(StageFiles, ASaveStopsAtTheFirstImageThatCannotBeWritten) {
    const cv::Mat good = cv::Mat::ones(1, 4, CV_8UC1);
    const cv::Mat two_channels = cv::Mat::zeros(1, 4, CV_8UC2);
    const struct {
        const char* folder;
        PanelStats stats;
        Paths files;
    } cases[] = {
        {"empty", {{}, good, {}}, {"c.json"}},
        {"two channels", {two_channels, good, {}}, {"c.json"}},
        {"second empty", {good, {}, {}}, {"c.json", "c_conductorHist1D.png"}},
    };
    for (const auto& [name, stats, files] : cases) {
        boost::filesystem::create_directory(name);
        LearnStageTwoInfo record;
        record.panelStats = stats;
        EXPECT_FALSE(saveStageTwoJson(name, "c", record)) << name;
        EXPECT_EQ(filesUnder(name), files) << name;
    }
}

TEST_F(StageFiles, AnImageThatFillsTheDiskFailsTheSave) {
    if (onWindows) {
        GTEST_SKIP() << "Windows has no limit on file size to fill the disk with";
    }
    LearnStageTwoInfo record = sampleStageTwo();
    const FullDisk disk(3000);
    EXPECT_TRUE(saveStageTwoJson(".", "c", record));

    record.panelStats.laminateHist1D.create(1, 3500, CV_8UC1);
    cv::randu(record.panelStats.laminateHist1D, 0, 256);
    EXPECT_FALSE(saveStageTwoJson(".", "c", record));

    // So small an image stays in the stream's buffer, and fails only at the close.
    const FullDisk fuller_disk(10);
    EXPECT_FALSE(saveHistogramImage("small.png", record.panelStats.conductorHist1D));
}

} // namespace
