#include "HistogramImages.h"

#include "Platform.h"

#include <opencv2/imgcodecs.hpp>

#include <fstream>

bool saveHistogramImage(const std::string& path, const cv::Mat& histogram) {
    // cv::imwrite gives the same bytes, but reports success on a full disk.
    std::vector<uchar> png;
    try {
        if (histogram.empty() || !cv::imencode(".png", histogram, png)) {
            return false;
        }
    } catch (const cv::Exception&) {
        return false;
    }

    std::ofstream file(nativePath(path), std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    file.close();
    return !file.fail();
}

cv::Mat loadHistogramImage(const std::string& path) {
    try {
        return cv::imread(nativePath(path), cv::IMREAD_GRAYSCALE);
    } catch (const cv::Exception&) {
        // Thrown for a header that claims an absurd size.
        return {};
    }
}
