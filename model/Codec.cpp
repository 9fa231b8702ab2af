#include "Codec.h"

#include <stdexcept>

namespace codec {

namespace {

cv::Size planeSize(const cv::Mat& matrix) {
    // cv::Mat::size() checks this only in a debug build.
    if (matrix.dims > 2) {
        CV_Error(cv::Error::StsAssert, "dims() <= 2");
    }
    return matrix.size();
}

std::size_t rowBytes(const cv::Mat& matrix) {
    return matrix.empty() ? 0 : static_cast<std::size_t>(matrix.cols) * matrix.elemSize();
}

} // namespace

void throwTooLong(std::size_t length) {
    throw std::length_error("a vector of " + std::to_string(length) +
                            " elements is too long for a blob");
}

void Sizer::operator()(const cv::Mat& matrix) {
    const auto rows = static_cast<std::size_t>(planeSize(matrix).height);
    bytes += matrixHeaderSize + rows * rowBytes(matrix);
}

void Writer::operator()(const cv::Mat& matrix) {
    const cv::Size size = planeSize(matrix);
    (*this)(matrix.type());
    (*this)(size);
    if (!matrix.empty()) {
        for (int row = 0; row < size.height; ++row) {
            put(matrix.ptr(row), rowBytes(matrix));
        }
    }
}

void Reader::operator()(cv::Mat& matrix) {
    std::int32_t type = 0;
    cv::Size size;
    (*this)(type);
    (*this)(size);

    // A new matrix each time, since the target may share its pixels with another.
    if (size.empty()) {
        matrix = cv::Mat(size, type); // OpenCV refuses a negative width or height.
        return;
    }
    const auto pixel_count = static_cast<std::size_t>(std::int64_t{size.width} * size.height);
    const auto pixel_bytes = static_cast<std::size_t>(CV_ELEM_SIZE(type));
    claim(pixel_count, pixel_bytes);
    matrix = cv::Mat(size, type);
    get(matrix.data, pixel_count * pixel_bytes);
}

void Reader::throwTooShort(std::size_t count, std::size_t bytesEach) const {
    const std::size_t left = total - bytesRead();
    std::string needed = count == 1 || bytesEach == 1
                             ? std::to_string(count * bytesEach)
                             : std::to_string(count) + " x " + std::to_string(bytesEach);
    if (left > unclaimed) {
        needed += " + " + std::to_string(left - unclaimed);
    }
    throw std::length_error("blob too short at byte " + std::to_string(bytesRead()) + ": " +
                            needed + " bytes needed, " + std::to_string(left) + " left");
}

void Reader::throwNegativeCount(std::int32_t count) const {
    throw std::length_error("blob damaged at byte " + std::to_string(bytesRead() - sizeof(count)) +
                            ": negative element count " + std::to_string(count));
}

} // namespace codec
