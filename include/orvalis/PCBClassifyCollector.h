#pragma once

#include <orvalis/Export.h>
#include <orvalis/PCBImageInfo.h>

#include <opencv2/core.hpp>

#include <memory>
#include <vector>

class PCBClassifyCollectorImpl;

/// Pools the cameras' product scores and names the product and orientation with the best mean.
///
/// The constructor does all the work. Copies share one answer, which never changes, so any number
/// of threads may read it. A moved-from collector may only be assigned to or destroyed.
class PCBClassifyCollector {
public:
    /// Takes one classify blob per camera and skips empty matrices. The matrices are only read,
    /// and are not referred to afterwards. A damaged blob throws std::length_error.
    ORVALIS_API PCBClassifyCollector(std::vector<cv::Mat>& mats);

    ORVALIS_API PCBClassifyCollector(const PCBClassifyCollector& other);
    ORVALIS_API PCBClassifyCollector(PCBClassifyCollector&& other) noexcept;
    ORVALIS_API PCBClassifyCollector& operator=(const PCBClassifyCollector& other);
    ORVALIS_API PCBClassifyCollector& operator=(PCBClassifyCollector&& other) noexcept;
    ORVALIS_API ~PCBClassifyCollector();

    ORVALIS_API PCBImageInfo getPCBImageInfo();

    /// The same answer as a blob, newly allocated on every call.
    ORVALIS_API cv::Mat getSerialiedPCBImageInfo();

private:
    std::shared_ptr<PCBClassifyCollectorImpl> impl;
};
