#include "PCBAffine.h"

#include <gtest/gtest.h>

namespace {

using Points = PCBAffine::Points;

const cv::Matx23d identity(1, 0, 0, 0, 1, 0);

void expectNear(const PCBAffine& affine, const cv::Matx23d& expected, double tolerance = 1e-6) {
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(affine.matrix.val[i], expected.val[i], tolerance) << "element " << i;
    }
}

TEST(Affine, IsChosenByTheNumberOfPairs) {
    const struct {
        const char* what;
        Points src;
        Points dst;
        cv::Matx23d matrix;
    } cases[] = {
        {"no pairs", {}, {}, identity},
        {"lists of different lengths", {{1, 2}}, {{3, 4}, {5, 6}}, identity},
        {"one pair", {{1, 2}}, {{4, 6}}, {1, 0, 3, 0, 1, 4}},
        {"two, turning left", {{1, 1}, {2, 1}}, {{5, 5}, {5, 7}}, {0, -2, 7, 2, 0, 3}},
        {"two, turning right", {{0, 0}, {1, 0}}, {{0, 0}, {0, -2}}, {0, 2, 0, -2, 0, 0}},
        {"two from one point", {{1, 1}, {1, 1}}, {{2, 3}, {9, 9}}, {1, 0, 1, 0, 1, 2}},
        {"two onto one point", {{1, 1}, {2, 1}}, {{2, 3}, {2, 3}}, {0, 0, 2, 0, 0, 3}},
        {"three, whose map sums to zero",
         {{0, 0}, {1, 0}, {0, 1}},
         {{0, 0}, {0, 1}, {-1, 0}},
         {0, -1, 0, 1, 0, 0}},
        {"three on a line", {{0, 0}, {1, 0}, {2, 0}}, {{1, 0}, {3, 3}, {5, 0}}, {1, 0, 2, 0, 1, 1}},
        {"many, with an outlier",
         {{0, 0}, {90, 0}, {0, 90}, {90, 90}, {30, 50}, {70, 20}},
         {{5, 7}, {185, 7}, {5, 97}, {185, 97}, {65, 57}, {900, -900}},
         {2, 0, 5, 0, 1, 7}},
        {"many on a line",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
         {{0, 1}, {2, 1}, {4, 1}, {6, 1}},
         {1, 0, 1.5, 0, 1, 1}},
    };
    for (const auto& [what, src, dst, matrix] : cases) {
        SCOPED_TRACE(what);
        expectNear(PCBAffine(src, dst), matrix);
    }
}

TEST(Affine, ParallelPairsGiveAPlainScale) {
    for (int y = 1; y <= 20; ++y) {
        for (const float scale : {3.0f, -3.0f}) {
            const cv::Point2f point(2, static_cast<float>(y));
            expectNear(PCBAffine({{0, 0}, point}, {{0, 0}, point * scale}), identity * scale);
        }
    }
}

TEST(Affine, MeanShiftIgnoresItsFlag) {
    for (const bool flag : {false, true}) {
        expectNear(PCBAffine({{0, 0}, {1, 0}}, {{1, 1}, {3, 4}}, flag), {1, 0, 1.5, 0, 1, 2.5}, 0);
        expectNear(PCBAffine({{0, 0}}, {}, flag), identity, 0);
    }
}

TEST(Affine, ComposesInOrderTranslatesAndInverts) {
    PCBAffine affine(cv::Matx23d(1, 0, 1, 0, 1, 0));
    affine.composeWith(PCBAffine(identity * 2));
    expectNear(affine, {2, 0, 2, 0, 2, 0}, 0);
    affine.translate({2, -2});
    expectNear(affine, {2, 0, 4, 0, 2, -2}, 0);
    expectNear(affine.inverse(), {0.5, 0, -2, 0, 0.5, 1}, 0);
    expectNear(PCBAffine(cv::Matx23d(1, 2, 3, 2, 4, 5)).inverse(), cv::Matx23d::zeros(), 0);
}

TEST(Affine, MapsInDoublePrecision) {
    // In float, the 1 would be lost beside 1e8.
    const PCBAffine affine(cv::Matx23d(1e8, 0.5, -1e8, 3, 4, 0.1));
    EXPECT_EQ(affine.mapPoint({1, 2}), cv::Point2f(1, 11.1f));
}

} // namespace
