#pragma once

// The panels that are measured. The same arguments always give the same panel.

#include "PanelRecords.h"

#include <functional>
#include <string>

constexpr double usualMergeDistance = 5.0;

/// One way for a panel's defects to lie.
struct Layout {
    std::string name;
    /// The rectangle of defect `i` of `count`.
    std::function<cv::Rect2f(int i, int count, cv::RNG& random)> place;
    /// The types are drawn from 1 up to this.
    int lastType = 1;
    double mergeDistance = usualMergeDistance;
};

/// The first is the scattered one.
std::vector<Layout> layouts();

/// All defects outside any region, without outlines.
PCBPanelResult panelOf(const Layout& layout, int count);

/// Scattered defects with a 16-point outline each, ten to a window.
PCBPanelResult outlinedPanel(int count);
