#include "Bytes.h"

#include <gtest/gtest.h>

namespace {

TEST(Blob, IsTheSmallestSquareWithAZeroTail) {
    for (const auto& [size, side] : {std::pair(9, 3), {29, 6}, {36, 6}, {37, 7}}) {
        const std::string text(size - 8, 'x');
        const cv::Mat blob = toMat(text);
        EXPECT_EQ(blob.type(), CV_8UC1);
        EXPECT_EQ(blob.size(), cv::Size(side, side));
        EXPECT_EQ(bytesIn(blob), counted(text) + zeros(side * side - size));
    }
}

TEST(Blob, MayHaveAnyTypeAndShape) {
    const cv::Mat column = (cv::Mat_<int>(3, 1) << 2, 10, 20);
    EXPECT_EQ(fromMat<std::vector<int>>(column), (std::vector{10, 20}));
    const cv::Mat three_channels = column.reshape(3, 1);
    EXPECT_EQ(fromMat<std::vector<int>>(three_channels), (std::vector{10, 20}));
    EXPECT_THROW(fromMat<int>(cv::Mat()), std::length_error);
}

TEST(Blob, ARegionIsReadAsItsOwnBytes) {
    cv::Mat_<int> parent = (cv::Mat_<int>(2, 3) << 3, 10, -1, 20, 30, -1);
    const cv::Mat region = parent.colRange(0, 2);
    EXPECT_EQ(fromMat<std::vector<int>>(region), (std::vector{10, 20, 30}));

    parent(0, 0) = 4;
    EXPECT_THROW(fromMat<std::vector<int>>(region), std::length_error);
}

} // namespace
