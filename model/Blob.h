#pragma once

// A blob is a matrix whose bytes begin with the encoding of one record.

#include "Codec.h"

#include <cmath>

/// Reads one value after another from the bytes of a matrix of any type and shape.
class BlobReader {
public:
    /// A region of a larger matrix is copied first, because its rows do not follow one another.
    explicit BlobReader(const cv::Mat& blob)
        : bytes(blob.isContinuous() ? blob : blob.clone()),
          reader(reinterpret_cast<const char*>(bytes.data),
                 bytes.empty() ? 0 : bytes.total() * bytes.elemSize()) {}

    template <class T>
    T read() {
        T data{};
        reader.read(data);
        return data;
    }

private:
    cv::Mat bytes;
    codec::Reader reader;
};

/// The smallest square matrix of bytes that holds one record, or several one after another. What
/// they leave over is zero.
template <class... T>
cv::Mat toMat(const T&... record) {
    const auto size = static_cast<double>((getSerializedSize(record) + ...));
    const auto side = static_cast<int>(std::ceil(std::sqrt(size)));
    cv::Mat mat(side, side, CV_8UC1, cv::Scalar(0));
    char* ptr = mat.ptr<char>();
    (serialize(ptr, record), ...);
    return mat;
}

/// The record in `blob`, which shares nothing with it. A damaged blob throws std::length_error,
/// or cv::Exception if it holds a matrix of negative size.
template <class T>
T fromMat(const cv::Mat& blob) {
    return BlobReader(blob).read<T>();
}
