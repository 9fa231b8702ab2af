/*
 * Converts between hex text, raw bytes in a string and one-row matrices, so that tests can build
 * blobs by hand and compare them.
 */
#include "Bytes.h"

#include <sstream>

std::string hex(const std::string& digits) {
    std::istringstream stream(digits);
    std::string bytes;
    for (int byte = 0; stream >> std::hex >> byte;) {
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string zeros(std::size_t count) {
    return std::string(count, '\0');
}

std::string counted(const std::string& text) {
    // The length comes first, as a std::size_t in the machine's byte order.
    return image(text.size()) + text;
}

cv::Mat blobOf(const std::string& bytes) {
    cv::Mat blob(1, static_cast<int>(bytes.size()), CV_8UC1);
    std::copy(bytes.begin(), bytes.end(), blob.data);
    return blob;
}

std::string bytesIn(const cv::Mat& matrix) {
    return {matrix.ptr<char>(), matrix.total() * matrix.elemSize()};
}
