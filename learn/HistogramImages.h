#pragma once

#include <opencv2/core.hpp>

#include <string>

/// Stores a histogram as a PNG file. False if it is empty, PNG cannot hold it, or the file cannot
/// be written in full.
bool saveHistogramImage(const std::string& path, const cv::Mat& histogram);

/// The file as an 8-bit gray image; empty if it is missing or cannot be decoded.
cv::Mat loadHistogramImage(const std::string& path);
