#pragma once

#include <opencv2/core.hpp>

#include <vector>

/// A plane affine transform: (x, y) goes to (m00 x + m01 y + m02, m10 x + m11 y + m12).
///
/// Where two point lists are given, src[i] corresponds to dst[i]. Lists that are empty or differ
/// in length give the identity.
struct PCBAffine {
    using Points = std::vector<cv::Point2f>;

    /// The identity.
    PCBAffine() = default;

    explicit PCBAffine(const cv::Matx23d& m) : matrix(m) {}

    /// Carries `src` onto `dst`: by a shift for one pair, a similarity for two, the exact map for
    /// three and a robust fit for more. Pairs that determine no map give their mean shift.
    PCBAffine(const Points& src, const Points& dst);

    /// The mean shift from `src` to `dst`. The flag only selects this constructor.
    PCBAffine(const Points& src, const Points& dst, bool);

    /// The rotation, uniform scale and shift that carry the first two points of `src` onto those
    /// of `dst`; a plain shift if the two source points coincide.
    static cv::Matx23d twoPointSimilarity(const Points& src, const Points& dst);

    /// The transform that applies `first` and then `second`.
    static cv::Matx23d compose(const cv::Matx23d& first, const cv::Matx23d& second);

    /// Makes this transform apply `other` after itself.
    void composeWith(const PCBAffine& other);

    /// All zeros if there is no inverse.
    PCBAffine inverse() const;

    /// Computed in double and rounded once.
    cv::Point2f mapPoint(const cv::Point2f& p) const;

    void translate(const cv::Point2d& d);

    cv::Matx23d matrix = cv::Matx23d::eye();
};
