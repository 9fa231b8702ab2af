#pragma once

// Bytes are kept in a std::string, which compares, joins and prints them.

#include "Blob.h"

#include <string>

/// hex("01 ff") is the two bytes 0x01 and 0xFF.
std::string hex(const std::string& digits);

std::string zeros(std::size_t count);

/// The memory images of some numbers, one after another, made without the codec.
template <class... Number>
std::string image(Number... numbers) {
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof(numbers)) + ...);
}

/// A string as it travels, made without the codec.
std::string counted(const std::string& text);

/// What the codec writes for some values, one after another.
template <class... T>
std::string encode(const T&... values) {
    std::string bytes((getSerializedSize(values) + ...), '\0');
    char* ptr = bytes.data();
    (serialize(ptr, values), ...);
    return bytes;
}

/// A matrix of one row that holds exactly these bytes.
cv::Mat blobOf(const std::string& bytes);

/// The bytes of a continuous matrix.
std::string bytesIn(const cv::Mat& matrix);

template <class T>
T decode(const std::string& bytes) {
    return fromMat<T>(blobOf(bytes));
}
