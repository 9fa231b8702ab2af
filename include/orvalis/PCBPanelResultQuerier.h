#pragma once

#include <orvalis/DefectTypeName.h>
#include <orvalis/Export.h>
#include <orvalis/PCBDefectBase.h>

#include <opencv2/core.hpp>

#include <memory>
#include <vector>

class PCBPanelResultQuerierImpl;

/// Merges the defects that the cameras found on one panel into one list, largest first.
///
/// The constructor does all the work. Copies share one list, which never changes, so any number of
/// threads may query it. A defect pointer stays valid until the last of those copies is gone. A
/// moved-from querier may only be assigned to or destroyed.
class PCBPanelResultQuerier {
public:
    /// Takes one panel blob per camera and skips empty matrices. The matrices are not referred to
    /// afterwards. A damaged blob throws std::length_error.
    ///
    /// Input without any result, or whose results disagree on the panel's region counts, is
    /// refused. The list is then empty, as for a flawless panel; only the log tells them apart.
    ORVALIS_API PCBPanelResultQuerier(const std::vector<cv::Mat>& mats);

    ORVALIS_API PCBPanelResultQuerier(const PCBPanelResultQuerier& other);
    ORVALIS_API PCBPanelResultQuerier(PCBPanelResultQuerier&& other) noexcept;
    ORVALIS_API PCBPanelResultQuerier& operator=(const PCBPanelResultQuerier& other);
    ORVALIS_API PCBPanelResultQuerier& operator=(PCBPanelResultQuerier&& other) noexcept;
    ORVALIS_API ~PCBPanelResultQuerier();

    ORVALIS_API std::size_t getDefectCount();

    /// The whole list, by the area of `boundingBox`, largest first.
    ORVALIS_API std::vector<const PCBDefectBase*> getAllDefectBasicInfos();

    /// The defect at place `id` of that list, counted from 1: not the defect whose member `id` has
    /// that value. A place beyond either end gives the defect at that end; an empty list, null.
    ORVALIS_API const PCBDefectBase* getDefectBasicInfoById(int id);

    /// The category of the defect's type; `Uncategorised` for null.
    ORVALIS_API static DefectTypeName getDefectTypeName(const PCBDefectBase* defect);

private:
    std::shared_ptr<PCBPanelResultQuerierImpl> impl;
};
