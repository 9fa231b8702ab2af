#include "AllocationWatch.h"
#include "Bytes.h"
#include "ClassifyRecords.h"

#include <gmock/gmock.h>

namespace {

using testing::StrEq;
using testing::ThrowsMessage;

/// `value` is written as `bytes`, and reading them over `target` gives what is written as `bytes`.
template <class T>
void expectEncoding(const T& value, std::string bytes, T target = {}) {
    EXPECT_EQ(encode(value), bytes);

    char* ptr = bytes.data();
    deserialize(ptr, target);
    EXPECT_EQ(ptr, bytes.data() + bytes.size());
    EXPECT_EQ(encode(target), bytes);
}

TEST(Codec, NumbersAndSmallTypes) {
    expectEncoding(true, hex("01"));
    expectEncoding(-2, hex("FE FF FF FF"));
    expectEncoding(0.5f, hex("00 00 00 3F"));
    expectEncoding(1.0, hex("00 00 00 00 00 00 F0 3F"));
    expectEncoding(std::size_t{258}, hex("02 01 00 00 00 00 00 00"));
    expectEncoding(cv::Point(1, 2), image(1, 2));
    expectEncoding(cv::Size(3, 4), image(3, 4));
    expectEncoding(cv::Rect2f(1, 2, 3, 4), image(1.f, 2.f, 3.f, 4.f));
    expectEncoding(cv::Vec3d(1, 2, 3), image(1.0, 2.0, 3.0));
}

TEST(Codec, StringsAndVectorsReplaceWhatTheTargetHeld) {
    expectEncoding<std::string>("", zeros(8), "old");
    expectEncoding<std::string>({"a\0c", 3}, hex("03 00 00 00 00 00 00 00 61 00 63"), "old");
    expectEncoding<std::vector<int>>({}, zeros(4), {9});
    expectEncoding<std::vector<int>>({1, 2}, hex("02 00 00 00 01 00 00 00 02 00 00 00"), {9, 9, 9});
    expectEncoding<std::vector<std::vector<int>>>({{7}, {}}, image(2, 1, 7, 0), {{9}});
}

TEST(Codec, Matrices) {
    const cv::Mat bytes = (cv::Mat_<uchar>(2, 3) << 1, 2, 3, 4, 5, 6);
    const cv::Mat floats = (cv::Mat_<float>(1, 2) << 1, 2);

    expectEncoding(cv::Mat(), zeros(12), bytes);
    expectEncoding(cv::Mat(5, 0, CV_32FC1), image(5, 0, 5));
    expectEncoding(bytes, image(0, 3, 2) + hex("01 02 03 04 05 06"));
    expectEncoding(bytes.colRange(1, 3), image(0, 2, 2) + hex("02 03 05 06"));
    expectEncoding(floats, image(5, 2, 1) + hex("00 00 80 3F 00 00 00 40"));
}

TEST(Codec, ReadingAMatrixLeavesPixelsSharedWithTheTargetAlone) {
    const cv::Mat shared(1, 1, CV_8UC1, cv::Scalar(1));
    expectEncoding(cv::Mat(1, 1, CV_8UC1, cv::Scalar(2)), image(0, 1, 1) + hex("02"), shared);
    EXPECT_EQ(shared.at<uchar>(0), 1);
}

TEST(Codec, AnyByteButZeroIsTrue) {
    EXPECT_EQ(encode(decode<bool>(hex("FE"))), hex("01"));
}

TEST(Codec, ThePlaceholderByteIsSkipped) {
    std::string bytes(29, 'x');
    char* ptr = bytes.data();
    serialize(ptr, PCBClassifyResult());
    EXPECT_EQ(bytes, zeros(4) + "x" + zeros(24));
    EXPECT_EQ(ptr, bytes.data() + bytes.size());
}

TEST(Codec, RefusesWhatTheFormatCannotHold) {
    EXPECT_EQ(codec::encodedCount(0x7FFFFFFF), 0x7FFFFFFF);
    EXPECT_THROW(codec::encodedCount(0x80000000), std::length_error);

    const cv::Mat cube(std::vector<int>{2, 2, 2}, CV_8UC1);
    EXPECT_THAT([&] { toMat(cube); }, testing::Throws<cv::Exception>(testing::Field(
                                          &cv::Exception::code, cv::Error::StsAssert)));
}

template <class T>
void expectRefused(const std::string& bytes, const char* message) {
    const cv::Mat blob = blobOf(bytes);
    const AllocationWatch watch;
    EXPECT_THAT([&] { fromMat<T>(blob); }, ThrowsMessage<std::length_error>(StrEq(message)));
    EXPECT_LT(watch.peak(), 4096) << message;
}

TEST(Codec, RefusesWhatCannotFitBeforeAllocatingForIt) {
    const int most = 0x7FFFFFFF;
    expectRefused<int>(zeros(3), "blob too short at byte 0: 4 bytes needed, 3 left");
    expectRefused<std::string>(
        image(SIZE_MAX) + "ab",
        "blob too short at byte 8: 18446744073709551615 bytes needed, 2 left");
    expectRefused<std::vector<float>>(
        image(most, 0), "blob too short at byte 4: 2147483647 x 4 bytes needed, 4 left");
    expectRefused<std::vector<PCBProductScores>>(
        image(1000) + zeros(23999), "blob too short at byte 4: 1000 x 24 bytes needed, 23999 left");
    expectRefused<std::vector<std::vector<int>>>(
        image(1, -1), "blob damaged at byte 4: negative element count -1");
    // The inner list would fit, but leave no room for the count of the second.
    expectRefused<std::vector<std::vector<int>>>(
        image(2, 2, 7, 8), "blob too short at byte 8: 2 x 4 + 4 bytes needed, 8 left");
    // 2^52 pixels of 2^12 bytes would wrap to no bytes at all.
    expectRefused<cv::Mat>(
        image(CV_64FC(512), 1 << 26, 1 << 26),
        "blob too short at byte 12: 4503599627370496 x 4096 bytes needed, 0 left");

    EXPECT_EQ(decode<std::vector<PCBProductScores>>(image(1000) + zeros(24000)).size(), 1000u);
}

TEST(Codec, ANegativeMatrixSizeIsOpenCVsError) {
    EXPECT_THROW(decode<cv::Mat>(image(0, -1, 1)), cv::Exception);
    EXPECT_THROW(decode<cv::Mat>(image(0, 0, -1)), cv::Exception);
    EXPECT_THROW(decode<cv::Mat>(image(0, -1, -1) + "x"), cv::Exception);
}

} // namespace
