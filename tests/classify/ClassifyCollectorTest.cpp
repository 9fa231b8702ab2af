/*
 * Checks how the classification results of several cameras become one answer. Records are packed
 * into image blobs by camera(), handed to a collector by classify(), and the resulting
 * PCBImageInfo is compared in encoded form. Scores are averaged per product, upright and rotated
 * ones apart, and the best mean decides. The log is shared, so classify() empties it first and a
 * test reads it afterwards.
 */
#include <orvalis/PCBClassifyCollector.h>

#include "Bytes.h"
#include "CapturedLog.h"
#include "ClassifyRecords.h"

#include <gtest/gtest.h>

namespace {

using Products = std::vector<PCBProductScores>;

cv::Mat camera(int cameraId, const Products& products, int state = 1) {
    const PCBTagRecord metadata{"tag", 1, 2};
    return toMat(PCBClassifyResult{cameraId, {}, ClassifyState{state}, metadata, products});
}

PCBImageInfo classify(std::vector<cv::Mat> blobs) {
    takeLog();
    return PCBClassifyCollector(blobs).getPCBImageInfo();
}

std::string line(const std::string& message) {
    return "PCBClassifyCollectorImpl: " + message;
}

// Camera -3 has state 2, so its id is logged but its 1.0 for B, which would beat A, is not pooled.
TEST(Classify, PoolsTheScoresOfAllClassifiedResults) {
    const PCBImageInfo info =
        classify({camera(1, {{"A", "x", {0.9f, 0.8f}, {0.1f}}}), cv::Mat(),
                  camera(2, {{"A", "x", {0.6f}, {}}}), camera(-3, {{"B", "", {1.0f}, {}}}, 2)});

    EXPECT_EQ(encode(info),
              encode(PCBImageInfo{true, "A", "x", (0.9f + 0.8f + 0.6f) / 3, false, {}}));
    EXPECT_EQ(takeLog(), (LogLines{line("collect 4 results"), line("result camera id 1"),
                                   line("result empty!"), line("result camera id 2"),
                                   line("result camera id -3"),
                                   line("Product: A/x, Confidence: 0.766667, Rotate: 0")}));
}

TEST(Classify, ChoosesTheBestMean) {
    // In the float sum row 1e8 + 1 stays 1e8, -1e8 brings it to 0, and 2 over 4 scores gives 0.5;
    // a double sum would give 0.75. In the sub-name row, joining "a" and "x" without a separator
    // would merge them with "ax" and halve the mean.
    const struct {
        const char* what;
        Products products;
        PCBImageInfo answer;
    } cases[] = {
        {"rotated is named but not accepted",
         {{"A", "x", {0.25f}, {0.5f}}},
         {false, "A", "x", 0.5f, true, {}}},
        {"the first of equals wins",
         {{"B", "", {0.5f}, {0.5f}}, {"A", "", {0.5f}, {}}},
         {true, "B", "", 0.5f, false, {}}},
        {"case and sub-name tell products apart",
         {{"A", "x", {0.f}, {}},
          {"a", "x", {1.f}, {}},
          {"a", "y", {0.f}, {}},
          {"ax", "", {0.f}, {}}},
         {true, "a", "x", 1.0f, false, {}}},
        {"the sum is a float sum in list order",
         {{"A", "", {1e8f, 1.f}, {}}, {"A", "", {-1e8f, 2.f}, {}}},
         {true, "A", "", 0.5f, false, {}}},
        {"zero is accepted", {{"A", "", {0.0f}, {}}}, {true, "A", "", 0.0f, false, {}}},
        {"below zero is not", {{"A", "", {-0.01f}, {}}}, {}},
        {"NaN ranks last",
         {{"A", "", {NAN}, {}}, {"B", "", {0.25f}, {NAN}}},
         {true, "B", "", 0.25f, false, {}}},
        {"only NaN", {{"A", "", {NAN}, {}}}, {}},
    };
    for (const auto& [what, products, answer] : cases) {
        EXPECT_EQ(encode(classify({camera(1, products)})), encode(answer)) << what;
    }
}

TEST(Classify, TheLastLogLineTellsTheOutcome) {
    const std::pair<Products, const char*> cases[] = {
        {{{"A", "x", {}, {}}}, "No valid result!"},
        {{{"A", "x", {-1.0f}, {}}}, "Product: /, Confidence: 0.000000, Rotate: 0"},
        {{{"A", "x", {}, {1.0f}}}, "Product: A/x, Confidence: 1.000000, Rotate: 1"},
    };
    for (const auto& [products, message] : cases) {
        // classify() must run before takeLog(), which then holds just this run's lines. A rotated
        // winner is logged by name but still not accepted.
        EXPECT_FALSE(classify({camera(1, products)}).accepted);
        EXPECT_EQ(takeLog().back(), line(message));
    }
}

} // namespace
