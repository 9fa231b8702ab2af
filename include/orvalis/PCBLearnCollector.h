#pragma once

#include <orvalis/Export.h>

#include <opencv2/core.hpp>

#include <memory>
#include <vector>

class PCBLearnCollectorImpl;

/// Reconciles the cameras' results of one learning stage, and writes them into the station's
/// folders.
///
/// The constructor does the reconciling. Copies share its outcome, which never changes. Writes
/// into the same folder from several threads are not ordered against one another.
class PCBLearnCollector {
public:
    /// Takes one learn blob per camera and skips empty matrices. The matrices are not referred to
    /// afterwards. Nothing is reconciled unless all blobs belong to the same stage.
    ///
    /// A damaged blob throws std::length_error, or cv::Exception if a histogram in it has a
    /// negative size.
    ORVALIS_API PCBLearnCollector(std::vector<cv::Mat> mats);

    ORVALIS_API PCBLearnCollector(const PCBLearnCollector& other);
    ORVALIS_API PCBLearnCollector(PCBLearnCollector&& other) noexcept;
    ORVALIS_API PCBLearnCollector& operator=(const PCBLearnCollector& other);
    ORVALIS_API PCBLearnCollector& operator=(PCBLearnCollector&& other) noexcept;
    ORVALIS_API ~PCBLearnCollector();

    /// Does nothing, and returns false.
    ORVALIS_API bool update(const char* arg);

    /// Removes the subfolders data1, data2 ... of <root>/Learn/<name1>/<name2>/Stage<N>, then
    /// saves each camera's files into that folder and into a fresh data1.
    ///
    /// True if every file was saved. False, with nothing touched, if no stage was reconciled, a
    /// name would lead out of its folder, `root` is null or the collector was moved from. It
    /// throws on a system that has no gb2312 character set.
    ORVALIS_API bool write(const char* root);

private:
    std::shared_ptr<PCBLearnCollectorImpl> impl;
};
