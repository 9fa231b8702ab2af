#include "PCBAffine.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

using Points = PCBAffine::Points;

constexpr double ransacThreshold = 3.0;
constexpr std::size_t ransacIterations = 2000;
constexpr double ransacConfidence = 0.99;
constexpr std::size_t refineIterations = 10;

bool arePairs(const Points& src, const Points& dst) {
    return !src.empty() && src.size() == dst.size();
}

cv::Matx23d shiftBy(const cv::Point2f& offset) {
    return {1, 0, offset.x, 0, 1, offset.y};
}

cv::Matx23d meanShift(const Points& src, const Points& dst) {
    cv::Point2f offset;
    for (std::size_t i = 0; i < src.size(); ++i) {
        offset += dst[i] - src[i];
    }
    return shiftBy(offset / static_cast<float>(src.size()));
}

cv::Matx23d fit(const Points& src, const Points& dst) {
    const cv::Mat temp = src.size() == 3 ? cv::getAffineTransform(src, dst)
                                         : cv::estimateAffine2D(src, dst, cv::noArray(), cv::RANSAC,
                                                                ransacThreshold, ransacIterations,
                                                                ransacConfidence, refineIterations);
    // Where the pairs determine no map, one function answers with nothing and the other with zeros.
    if (temp.empty() || cv::Matx23d(temp) == cv::Matx23d::zeros()) {
        return meanShift(src, dst);
    }
    return temp;
}

cv::Matx33d extended(const cv::Matx23d& m) {
    return {m(0, 0), m(0, 1), m(0, 2), m(1, 0), m(1, 1), m(1, 2), 0, 0, 1};
}

} // namespace

PCBAffine::PCBAffine(const Points& src, const Points& dst) {
    if (!arePairs(src, dst)) {
        return;
    }
    if (src.size() == 1) {
        matrix = shiftBy(dst[0] - src[0]);
    } else if (src.size() == 2) {
        matrix = twoPointSimilarity(src, dst);
    } else {
        matrix = fit(src, dst);
    }
}

PCBAffine::PCBAffine(const Points& src, const Points& dst, bool) {
    if (arePairs(src, dst)) {
        matrix = meanShift(src, dst);
    }
}

cv::Matx23d PCBAffine::twoPointSimilarity(const Points& src, const Points& dst) {
    const cv::Point2d src_p = src.at(1) - src[0];
    const cv::Point2d dst_p = dst.at(1) - dst[0];
    const cv::Matx23d translate_0 = shiftBy(-src[0]);
    const cv::Matx23d translate_1 = shiftBy(dst[0]);

    const double src_norm = cv::norm(src_p);
    const double dst_norm = cv::norm(dst_p);
    if (src_norm == 0.0) {
        return compose(translate_0, translate_1);
    }

    double angle = 0.0;
    if (dst_norm != 0.0) {
        // Rounding can push the cosine of parallel vectors just beyond 1.
        angle = std::acos(std::clamp(src_p.dot(dst_p) / (src_norm * dst_norm), -1.0, 1.0));
        if (src_p.cross(dst_p) < 0.0) {
            angle = -angle;
        }
    }
    const double scale = dst_norm / src_norm;
    const cv::Matx23d trans_scale(scale, 0, 0, 0, scale, 0);
    const cv::Matx23d trans_rotate(std::cos(angle), -std::sin(angle), 0, std::sin(angle),
                                   std::cos(angle), 0);

    cv::Matx23d trans = compose(translate_0, trans_scale);
    trans = compose(trans, trans_rotate);
    return compose(trans, translate_1);
}

cv::Matx23d PCBAffine::compose(const cv::Matx23d& first, const cv::Matx23d& second) {
    return second * extended(first);
}

void PCBAffine::composeWith(const PCBAffine& other) {
    matrix = compose(matrix, other.matrix);
}

PCBAffine PCBAffine::inverse() const {
    const cv::Matx33d full = extended(matrix);
    const cv::Matx33d full_inv = full.inv(cv::DECOMP_LU);
    const cv::Matx23d mat_inv = full_inv.get_minor<2, 3>(0, 0);
    return PCBAffine(mat_inv);
}

cv::Point2f PCBAffine::mapPoint(const cv::Point2f& p) const {
    const auto coordinate = [&](int row) {
        return static_cast<float>(matrix(row, 0) * p.x + matrix(row, 1) * p.y + matrix(row, 2));
    };
    return {coordinate(0), coordinate(1)};
}

void PCBAffine::translate(const cv::Point2d& d) {
    matrix(0, 2) += d.x;
    matrix(1, 2) += d.y;
}
