/*
 * Checks the path from camera blobs to the files under root/Learn/name1/name2 and the stage's
 * folder. The collector takes in its blobs when it is made, write() saves the stage it found, and
 * the destructor logs that stage once more. The tests compare the log, the list of files and the
 * records loaded back. stageOne() gives a ready collector with the log already drained, while
 * lifeOf() returns the log of a whole life.
 */
#include <orvalis/PCBLearnCollector.h>

#include "AllocationWatch.h"
#include "Bytes.h"
#include "CapturedLog.h"
#include "Machine.h"
#include "Samples.h"
#include "StageFiles.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

namespace fs = boost::filesystem;

const std::string stageOneFolder = "root/Learn/A/B/Stage1";

template <class Record>
cv::Mat camera(int stage, int cameraId, const Record& record, const std::string& name1 = "A",
               const std::string& name2 = "B") {
    return toMat(stage, LearnInfo{cameraId, name1, name2, ".."}, record);
}

PCBLearnCollector stageOne(const std::string& name1 = "A", const std::string& name2 = "B") {
    // Camera 7 comes first, so its names choose the folder; "other" and "names" must not show up
    // in a path.
    PCBLearnCollector collector({camera(1, 7, sampleStageOne(), name1, name2),
                                 camera(1, -1, LearnStageOneInfo(), "other", "names")});
    takeLog();
    return collector;
}

/// Everything that is logged from the making of a collector, through its write, to its end.
LogLines lifeOf(const std::vector<cv::Mat>& blobs, bool written) {
    takeLog();
    // The collector is a temporary that ends with this statement, so its closing line is in the
    // log before the return.
    EXPECT_EQ(PCBLearnCollector(blobs).write("root"), written);
    return takeLog();
}

std::string made(const std::string& message) {
    return "PCBLearnCollectorImpl: " + message;
}

std::string ended(const std::string& message) {
    return "~PCBLearnCollectorImpl: " + message;
}

class Learn : public testing::Test {
    TempFolder folder;
};

TEST_F(Learn, WritesStageOneUnderTheNamesOfTheFirstBlob) {
    EXPECT_EQ(
        lifeOf({cv::Mat(), camera(1, 8, LearnStageOneInfo()), camera(1, 7, sampleStageOne(), "X")},
               true),
        (LogLines{made("collect 3 results"), made("image empty!"),
                  made("get stage one, camera id 8"), made("get stage one, camera id 7"),
                  "write: stage one have 2 results", ended("stage one")}));
    EXPECT_EQ(filesUnder(stageOneFolder),
              (Paths{"ccd7.json", "ccd8.json", "data1/ccd7.json", "data1/ccd8.json"}));
    EXPECT_EQ(readFile(stageOneFolder + "/data1/ccd8.json"),
              readFile(stageOneFolder + "/ccd8.json"));

    // Camera 8 was sent a default record, so finding the sample's point in its file shows that the
    // cameras were reconciled before saving.
    LearnStageOneInfo record;
    ASSERT_TRUE(loadStageOneOfCamera("root/Learn/A/B", 8, record));
    EXPECT_EQ(record.matchPoints.matchOnline, sampleStageOne().matchPoints.matchOnline);
}

TEST_F(Learn, WritesStageTwoWithItsImages) {
    EXPECT_EQ(lifeOf({camera(2, 8, LearnStageTwoInfo()), camera(2, 7, sampleStageTwo())}, true),
              (LogLines{made("collect 2 results"), made("get stage two, camera id 8"),
                        made("get stage two, camera id 7"), "write: stage two have 2 results",
                        ended("stage two have 2 results")}));
    EXPECT_EQ(filesUnder("root/Learn/A/B/Stage2").size(), 12u);

    LearnStageTwoInfo record;
    ASSERT_TRUE(loadStageTwoOfCamera("root/Learn/A/B", 8, record));
    EXPECT_EQ(bytesIn(record.panelStats.conductorHist1D), hex("01 02 03"));
}

TEST_F(Learn, WritesStageThreeUnderTheNamesOfTheLowestCamera) {
    EXPECT_EQ(
        lifeOf({camera(3, 8, LearnStageThreeInfo(), "X"), camera(3, 7, sampleStageThree())}, true),
        (LogLines{made("collect 2 results"), made("get stage three, camera id 8"),
                  made("get stage three, camera id 7"), "write: stage three have 2 results",
                  ended("stage three have 2 results")}));

    // The sample's table point (9, 10) is mapped by the rows 11 12 13 and 14 15 16: 99 + 120 + 13
    // = 232 and 126 + 150 + 16 = 292. Its reference corner is not valid, so nothing is subtracted.
    LearnStageThreeInfo record;
    ASSERT_TRUE(loadStageThreeOfCamera("root/Learn/A/B", 8, record));
    EXPECT_EQ(record.refOffsetRotated, cv::Point(232, 292));
}

TEST_F(Learn, WithoutAReconciledStageNothingIsWritten) {
    const cv::Mat good = camera(1, 7, sampleStageOne());
    const std::pair<std::vector<cv::Mat>, std::string> cases[] = {
        {{}, made("collect 0 results")},
        {{good, camera(2, 8, sampleStageTwo())}, made("get stage two, camera id 8")},
        {{good, camera(7, -8, 0)}, made("get stage unknown, camera id -8")},
        {{camera(1, 8, sampleStageOne())},
         "collectResult: error: learn stage one can't find first camera info"},
        {{camera(3, 8, LearnStageThreeInfo())},
         "collectResult: error: learn stage three have confused input"},
    };
    for (const auto& [blobs, last_line] : cases) {
        // Even an empty list logs two lines, the count and the closing one, so stepping back two
        // from the end stays in range.
        const LogLines log = lifeOf(blobs, false);
        EXPECT_EQ(LogLines(log.end() - 2, log.end()), (LogLines{last_line, ended("unknow")}));
    }
    EXPECT_FALSE(stageOne().write(nullptr));
    EXPECT_EQ(filesUnder("."), Paths{});
}

TEST_F(Learn, EndingWithoutMemoryLosesOnlyTheLogLine) {
    std::optional<PCBLearnCollector> collector = stageOne();
    {
        // The inner block gives memory back before the log is read. A destructor is noexcept by
        // default, so an allocation failure that got out of it would end the program.
        const NoMemory no_memory;
        collector.reset();
    }
    EXPECT_EQ(takeLog(), LogLines{});
}

TEST_F(Learn, ClearsDataFoldersUpToTheFirstGapOrPlainFile) {
    // The missing data3 ends the run of numbered folders, so data4 stays.
    for (const char* file : {"data1/old", "data2/deep/old", "data4/kept", "kept"}) {
        writeFile(stageOneFolder + "/" + file);
    }
    EXPECT_TRUE(stageOne().write("root"));
    EXPECT_EQ(filesUnder(stageOneFolder), (Paths{"ccd-1.json", "ccd7.json", "data1/ccd-1.json",
                                                 "data1/ccd7.json", "data4/kept", "kept"}));

    // The write above removed the data2 folder, so a plain file can take its name; it now ends the
    // run before data3.
    writeFile(stageOneFolder + "/data2");
    writeFile(stageOneFolder + "/data3/kept");
    EXPECT_TRUE(stageOne().write("root"));
    EXPECT_TRUE(fs::exists(stageOneFolder + "/data2") &&
                fs::exists(stageOneFolder + "/data3/kept"));
}

TEST_F(Learn, RemovesLinksWithoutFollowingThem) {
    if (onWindows) {
        GTEST_SKIP() << "Wine makes no symbolic links";
    }
    writeFile("outside/kept");
    writeFile("stage/data4/kept");
    fs::create_directories("stage/data2");
    fs::create_directories("root/Learn/A/B");
    // Stage1 itself is a link that is followed, while data1 and data2/link are removed as links,
    // which leaves their target whole. The new data1 is a real folder. The dangling data3 is no
    // folder, so it ends the run and data4 stays.
    fs::create_symlink(fs::absolute("stage"), stageOneFolder);
    fs::create_symlink("../outside", "stage/data1");
    fs::create_symlink("../../outside", "stage/data2/link");
    fs::create_symlink("dangling", "stage/data3");

    EXPECT_TRUE(stageOne().write("root"));
    EXPECT_EQ(filesUnder("outside"), Paths{"kept"});
    EXPECT_EQ(filesUnder("stage"), (Paths{"ccd-1.json", "ccd7.json", "data1/ccd-1.json",
                                          "data1/ccd7.json", "data3", "data4/kept"}));
}

TEST_F(Learn, AFailedSaveStopsNoOther) {
    // A folder of this name blocks one file only; the trailing slash in the list below marks it as
    // still standing.
    fs::create_directories(stageOneFolder + "/ccd7.json");
    PCBLearnCollector collector = stageOne();
    EXPECT_FALSE(collector.write("root"));
    EXPECT_EQ(takeLog(),
              (LogLines{"write: stage one have 2 results",
                        R"(saveJsonFile: save root\\Learn\\A\\B\\Stage1\\ccd7.json failed!)"}));
    EXPECT_EQ(filesUnder(stageOneFolder),
              (Paths{"ccd-1.json", "ccd7.json/", "data1/ccd-1.json", "data1/ccd7.json"}));

    // The same collector writes again after the tree is gone, so write() must not use up its
    // records. Now a plain data1 blocks the copies but not the files beside it.
    fs::remove_all("root");
    writeFile(stageOneFolder + "/data1");
    EXPECT_FALSE(collector.write("root"));
    EXPECT_EQ(filesUnder(stageOneFolder), (Paths{"ccd-1.json", "ccd7.json", "data1"}));
}

TEST_F(Learn, RefusesNamesThatLeadOutOfTheLearnFolder) {
    // Both pairs of names resolve to root itself, as in root/Learn/a/../.., so without the refusal
    // the clearing of root/Stage1/data1 would delete this file.
    writeFile("root/Stage1/data1/kept");
    for (const auto& [name1, name2] : {std::pair("..", "."), {"", "a/../.."}}) {
        PCBLearnCollector collector = stageOne(name1, name2);
        EXPECT_FALSE(collector.write("root"));
        EXPECT_EQ(takeLog(),
                  (LogLines{"write: stage one have 2 results", "write: invalid folder name!"}));
    }
    EXPECT_EQ(filesUnder("."), Paths{"root/Stage1/data1/kept"});
}

TEST_F(Learn, TakesOddNamesLiterally) {
    const std::string odd = "it's $(a) & b; " + hex("E4 B8 AD");
    // The empty first name adds no level, both kinds of slash separate, and shell characters stay
    // part of the folder name.
    EXPECT_TRUE(stageOne("", "x/y\\" + odd).write("my root/"));
    EXPECT_TRUE(fs::exists("my root/Learn/x/y/" + odd + "/Stage1/data1/ccd7.json"));
}

TEST_F(Learn, ANameOfAbsurdDepthOnlyFailsTheWrite) {
    std::string deep;
    while (deep.size() < 200000) {
        deep += "a/";
    }
    testing::internal::CaptureStdout();
    EXPECT_FALSE(stageOne(deep).write("root"));
    testing::internal::GetCapturedStdout();
}

} // namespace
