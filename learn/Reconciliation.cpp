/*
 * Makes the cameras' records of one stage agree, changing them in place. Stage one spreads the
 * reference camera's state and match points and then sets the camera centres. Stage two copies the
 * parameters of the first camera that has learned to those that have not, then splits the etch
 * sizes into a shared value and a remainder. Stage three sorts the cameras, checks that only one
 * side takes part and gives all records the same offset. Stages one and three return false if they
 * find no reference or no single side.
 */
#include "Reconciliation.h"

#include "PCBAffine.h"

#include <cmath>
#include <numeric>
#include <optional>

namespace {

/// A camera takes part in a stage if its state is above this.
constexpr LearnRecordState idleState{0};
/// Stage one: what the reference camera reports to all if it did not take part.
constexpr LearnRecordState failedReferenceState{-8};
/// Stage two: the camera has learned parameters of its own.
constexpr LearnRecordState learnedState{2};
/// Stage two: an etch size is quantised in this many steps per mean range.
constexpr float stepsPerRange = 4.0f;

// Stage one

std::optional<std::size_t> findReference(const LearnStageSet<LearnStageOneInfo>& set) {
    for (std::size_t k = 0; k < set.results.size(); ++k) {
        const int id = set.infos[k].cameraId;
        // A camera is the reference if a group in its own record names its own id. The first such
        // record in blob order wins.
        if (set.results[k].groupA.refCameraId == id || set.results[k].groupB.refCameraId == id) {
            return k;
        }
    }
    return std::nullopt;
}

bool isAtFront(const LearnIdGroup& group, int cameraId) {
    return !group.cameraIds.empty() && group.cameraIds.front() == cameraId;
}

void setCameraCenters(LearnStageSet<LearnStageOneInfo>& set, const LearnStageOneInfo& reference) {
    int image_width = 0;
    for (const LearnStageOneInfo& record : set.results) {
        image_width = std::max(image_width, record.imageWidth);
    }
    // Half of the widest image. With widths 1000 and 400 it is 500: the wide camera gets 500
    // either way. The narrow one gets 400 - 500, raised to 0, if it is at the front of a group,
    // and otherwise 500, lowered to its last column 399.
    const std::int64_t half = image_width / 2;

    for (std::size_t k = 0; k < set.results.size(); ++k) {
        const int id = set.infos[k].cameraId;
        const bool at_front = isAtFront(reference.groupA, id) || isAtFront(reference.groupB, id);
        const std::int64_t width = set.results[k].imageWidth;
        const std::int64_t center = std::min(width - 1, at_front ? width - half : half);
        set.results[k].cameraCenter = static_cast<int>(std::max<std::int64_t>(0, center));
    }
}

// Stage two

bool hasLearned(const LearnStageTwoInfo& record) {
    return record.state == learnedState;
}

// Leaves `state` and `etchSize` alone, so the record still counts as not learned when the etch
// sizes are averaged.
void handOnParameters(const LearnStageTwoInfo& reference, LearnStageTwoInfo& record) {
    record.colorMode = reference.colorMode;
    record.colorWeight = reference.colorWeight;
    record.grayWeight = reference.grayWeight;
    record.binarizateThresh = reference.binarizateThresh;
    record.Binarization = reference.Binarization;
    record.OnlinePanelInfo = reference.OnlinePanelInfo;
    record.panelStats = reference.panelStats;
    record.condutorRGB = reference.condutorRGB;
    record.laminateRGB = reference.laminateRGB;
}

/// The step-wide interval that holds a mean.
struct Interval {
    /// Its end towards zero.
    float base;
    float middle;
};

// Cuts the mean to whole steps, towards zero. For mean 11 and step 4, 2.75 steps become 2, so the
// base is 8 and the middle 10; for mean -11 they are -8 and -10.
Interval intervalAround(float mean, float step) {
    constexpr float int32_limit = 2147483648.0f;
    const float steps = step != 0.0f && std::isfinite(step) ? mean / step : NAN;
    // Also true for the NAN that stands for an unusable step. The cast below would be undefined
    // beyond int32, so the mean itself then serves as base and middle.
    if (!(steps >= -int32_limit && steps < int32_limit)) {
        return {mean, mean};
    }
    const float base = static_cast<float>(static_cast<std::int32_t>(steps)) * step;
    return {base, base >= 0.0f ? base + 0.5f * step : base - 0.5f * step};
}

void quantiseEtchSizes(std::vector<LearnStageTwoInfo>& records) {
    float local_sum = 0.0f;
    float range_sum = 0.0f;
    std::size_t count = 0;
    for (const LearnStageTwoInfo& record : records) {
        // Only measured sizes of cameras that have learned enter the means.
        if (hasLearned(record) && record.etchSize.valid) {
            local_sum += record.etchSize.local;
            range_sum += record.etchSize.range;
            ++count;
        }
    }
    // Without a measurement there is no mean to divide out, and the sizes stay as they are.
    if (count == 0) {
        return;
    }

    const float mean = local_sum / static_cast<float>(count);
    const float step = range_sum / static_cast<float>(count) / stepsPerRange;
    const Interval interval = intervalAround(mean, step);
    for (LearnStageTwoInfo& record : records) {
        EtchSize& etch = record.etchSize;
        // Locals 10 and 12 with ranges of 16 give mean 11, step 4 and base 8: the locals become 2
        // and 4, and `global` is 10 in every record. A record without a valid size takes the mean
        // and gets 3.
        etch.local = (etch.valid ? etch.local : mean) - interval.base;
        etch.global = interval.middle;
        etch.valid = true;
    }
}

// Stage three

void sortByCamera(LearnStageSet<LearnStageThreeInfo>& set) {
    std::vector<std::size_t> order(set.infos.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so that records with the same camera id keep their blob order. Sorting indices lets
    // headers and records move together.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return set.infos[a].cameraId < set.infos[b].cameraId;
    });

    LearnStageSet<LearnStageThreeInfo> sorted;
    for (const std::size_t k : order) {
        sorted.infos.push_back(std::move(set.infos[k]));
        sorted.results.push_back(std::move(set.results[k]));
    }
    set = std::move(sorted);
}

enum class Side { A, B };

/// None if no camera takes part, or cameras of both sides do.
std::optional<Side> sideInPlay(const LearnStageSet<LearnStageThreeInfo>& set) {
    std::optional<Side> in_play;
    for (std::size_t k = 0; k < set.results.size(); ++k) {
        const LearnStageThreeInfo& record = set.results[k];
        if (record.state > idleState) {
            // A camera that group A does not contain counts as side B, whether or not group B
            // lists it.
            const Side side = record.groupA.contains(set.infos[k].cameraId) ? Side::A : Side::B;
            // Until a side is known, value_or returns this camera's own side, so the first one
            // never conflicts.
            if (in_play.value_or(side) != side) {
                return std::nullopt;
            }
            in_play = side;
        }
    }
    return in_play;
}

/// The nearest int32, a half going to the even neighbour; 0 for what is not a number.
int nearestInt(double value) {
    // std::clamp lets NaN through, and cvRound has no defined result for it, hence the separate
    // test.
    return std::isnan(value) ? 0 : cvRound(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

cv::Point inImage(const cv::Point2f& tablePoint, const cv::Matx23d& tableToImage) {
    const cv::Point2f mapped = PCBAffine(tableToImage).mapPoint(tablePoint);
    return {nearestInt(mapped.x), nearestInt(mapped.y)};
}

cv::Point rotatedRefOffset(const std::vector<LearnStageThreeInfo>& records, Side side) {
    // The camera with the lowest id, as the records are sorted. sideInPlay has found a camera by
    // now, so there is one.
    const LearnStageThreeInfo& front = records.front();
    const cv::Point board_corner =
        inImage(front.boardCorner.tablePoint, front.boardCorner.tableToImage);

    cv::Point rotated_ref_corner;
    cv::Point rotated_board_corner;
    cv::Matx23d rotated_table_to_image = cv::Matx23d::zeros();
    // The order counts: a board corner is mapped with the matrix of the latest valid `refCorner`,
    // its own record included. If several records have a valid corner, the last one stays.
    for (const LearnStageThreeInfo& record : records) {
        if (record.refCorner.valid) {
            rotated_ref_corner = record.refCorner.point;
            rotated_table_to_image = record.boardCorner.tableToImage;
        }
        if (record.boardCorner.valid) {
            rotated_board_corner = inImage(record.boardCorner.tablePoint, rotated_table_to_image);
        }
    }

    // A double holds these sums of int32 values exactly, so only the result has to saturate.
    cv::Point2d rotated_ref_offset = cv::Point2d(board_corner) + cv::Point2d(rotated_board_corner) -
                                     cv::Point2d(rotated_ref_corner);
    if (side == Side::B) {
        // Side B measures x from the other edge: with a width of 4000, an x of 1000 becomes 3000.
        const cv::Size image_size = front.imageSize;
        rotated_ref_offset.x = image_size.width - rotated_ref_offset.x;
    }
    return {nearestInt(rotated_ref_offset.x), nearestInt(rotated_ref_offset.y)};
}

} // namespace

bool reconcileStageOne(LearnStageSet<LearnStageOneInfo>& set) {
    const std::optional<std::size_t> found = findReference(set);
    if (!found) {
        return false;
    }
    LearnStageOneInfo& reference = set.results[*found];
    if (reference.state <= idleState) {
        reference.state = failedReferenceState;
    }
    // Keeps the division below from dividing by zero; the 1.0 stays in the record.
    if (reference.xScale == 0.0) {
        reference.xScale = 1.0;
    }

    for (LearnStageOneInfo& record : set.results) {
        if (&record != &reference) {
            record.state = reference.state;
            record.matchPoints = reference.matchPoints;
            // The reference's point moves by the camera's own offset: an `xOffset` of 30 at a
            // scale of 2 adds 15. The reference is left out, so its point stays unshifted.
            record.matchPoints.matchRef.x += static_cast<float>(record.xOffset / reference.xScale);
        }
    }
    setCameraCenters(set, reference);
    return true;
}

void reconcileStageTwo(LearnStageSet<LearnStageTwoInfo>& set) {
    const auto reference = std::find_if(set.results.begin(), set.results.end(), hasLearned);
    if (reference == set.results.end()) {
        return;
    }
    // The parameters come from the first camera in blob order that has learned. Others that have
    // learned keep their own.
    for (LearnStageTwoInfo& record : set.results) {
        if (!hasLearned(record)) {
            handOnParameters(*reference, record);
        }
    }
    quantiseEtchSizes(set.results);
}

bool reconcileStageThree(LearnStageSet<LearnStageThreeInfo>& set) {
    // Must come first, because rotatedRefOffset depends on the order of the records.
    sortByCamera(set);
    const std::optional<Side> side = sideInPlay(set);
    if (!side) {
        return false;
    }
    const cv::Point offset = rotatedRefOffset(set.results, *side);
    for (LearnStageThreeInfo& record : set.results) {
        record.refOffsetRotated = offset;
    }
    return true;
}
