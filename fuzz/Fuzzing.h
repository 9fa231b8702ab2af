#pragma once

#include "Bytes.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

/// Stands between the blobs of one fuzzer input.
constexpr std::string_view blobSeparator = "<CAMERA>";

/// Each blob gets an allocation of exactly its size, so that the sanitizer sees any read beyond.
inline std::vector<cv::Mat> splitIntoBlobs(const std::uint8_t* data, std::size_t size) {
    const std::string input(data, data + size);
    std::vector<cv::Mat> blobs;
    for (std::size_t begin = 0; begin < size;) {
        const std::size_t end = std::min(input.find(blobSeparator, begin), size);
        blobs.push_back(blobOf(input.substr(begin, end - begin)));
        begin = end + blobSeparator.size();
    }
    return blobs;
}

/// No collector if a blob is refused as damaged; any other exception is a finding.
template <class Collector>
std::optional<Collector> unlessDamaged(std::vector<cv::Mat>& blobs) {
    try {
        return Collector(blobs);
    } catch (const std::length_error&) {
        return std::nullopt;
    }
}

inline void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "Not so: %s\n", what);
        std::abort();
    }
}
