#include "Layouts.h"

#include <cmath>

namespace {

/// Somewhere on a square panel that has `pitch` by `pitch` of room for each of `count` things.
cv::Point2f anywhere(int count, float pitch, cv::RNG& random) {
    const float side = pitch * std::sqrt(static_cast<float>(count));
    return {random.uniform(0.0f, side), random.uniform(0.0f, side)};
}

/// Gives each number below `count` once, in no order.
int shuffle(int i, int count) {
    return static_cast<int>(std::int64_t{7919} * i % count);
}

auto scatteredAt(float pitch) {
    return [pitch](int /*i*/, int count, cv::RNG& random) {
        return cv::Rect2f(anywhere(count, pitch, random),
                          cv::Size2f{random.uniform(2.0f, 6.0f), random.uniform(2.0f, 6.0f)});
    };
}

cv::Rect2f inCluster(int i, int count, cv::RNG& random) {
    const int clusters = count / 50;
    cv::RNG of_cluster(0x9E3779B97F4A7C15U * static_cast<std::uint64_t>(i % clusters + 1));
    return {anywhere(clusters, 500, of_cluster) + anywhere(1, 30, random), cv::Size2f(4, 4)};
}

cv::Rect2f onPile(int /*i*/, int /*count*/, cv::RNG& random) {
    return {anywhere(1, 5, random), cv::Size2f(10, 10)};
}

cv::Rect2f inColumn(int /*i*/, int count, cv::RNG& random) {
    return {0, random.uniform(0.0f, 20.0f * static_cast<float>(count)), 4, 4};
}

cv::Rect2f inChain(int i, int /*count*/, cv::RNG& /*random*/) {
    return {3.0f * static_cast<float>(i), 0, 4, 4};
}

cv::Rect2f asStripe(int /*i*/, int count, cv::RNG& random) {
    const float side = 10.0f * static_cast<float>(count);
    return {random.uniform(0.0f, side), random.uniform(0.0f, side), side, 1};
}

/// Nested frames, each of four thin sides that do not touch, in no order.
cv::Rect2f inFrame(int i, int count, cv::RNG& /*random*/) {
    const int shuffled = shuffle(i, count);
    const auto near_edge = static_cast<float>(shuffled - shuffled % 4);
    const float far_edge = 2.0f * static_cast<float>(count) + 4 - near_edge;
    const float edge = shuffled % 2 == 0 ? near_edge : far_edge;
    const float length = far_edge - near_edge - 3;
    return shuffled % 4 < 2 ? cv::Rect2f(near_edge + 2, edge, length, 1)
                            : cv::Rect2f(edge, near_edge + 2, 1, length);
}

/// Two columns of lying stripes, and a fifth of all standing in the gap between them. None touch.
cv::Rect2f inLadder(int i, int count, cv::RNG& /*random*/) {
    const int shuffled = shuffle(i, count);
    const int kind = shuffled % 5;
    const auto offset = 4.0f * static_cast<float>(shuffled - kind);
    const auto length = 4.0f * static_cast<float>(count);
    if (kind == 4) {
        return {length + 10 + offset, 0, 1, length};
    }
    return {kind < 2 ? 0 : 2 * length + 10, kind % 2 == 0 ? offset : offset + 10, length, 1};
}

/// Points on two diagonals in turn. At a merge distance of 100, each is near all points of its own
/// diagonal and just misses all of the other.
cv::Rect2f onDiagonal(int i, int /*count*/, cv::RNG& random) {
    const float along = random.uniform(0.0f, 40.0f);
    const float shift = i % 2 == 0 ? 0.0f : 50.001f;
    return {shift + along, shift + 40 - along, 0, 0};
}

void setGeometry(PCBDefectBase& defect, const cv::Rect2f& box) {
    defect.boundingBox = box;
    defect.position = (box.tl() + box.br()) / 2;
}

PCBPanelResult emptyPanel(double mergeDistance) {
    PCBPanelResult panel;
    panel.cameraId = 1;
    panel.mergeParams.mergeDistance = mergeDistance;
    return panel;
}

} // namespace

std::vector<Layout> layouts() {
    return {{"scattered", scatteredAt(100)},
            {"clusters", inCluster},
            {"pile", onPile},
            {"column", inColumn},
            {"chain", inChain},
            {"stripes", asStripe},
            {"frames", inFrame},
            {"ladder", inLadder},
            {"diagonals", onDiagonal, 1, 100},
            {"mixed", scatteredAt(10), 29},
            // So dense that a rectangle grows over the panel, past thousands that it has missed.
            {"avalanche", scatteredAt(7)}};
}

PCBPanelResult panelOf(const Layout& layout, int count) {
    cv::RNG random(1);
    PCBPanelResult panel = emptyPanel(layout.mergeDistance);
    for (int i = 0; i < count; ++i) {
        PCBPanelDefect& defect = panel.panelDefects.defects.emplace_back();
        defect.type = PCBDefectType{random.uniform(1, layout.lastType + 1)};
        setGeometry(defect, layout.place(i, count, random));
    }
    return panel;
}

PCBPanelResult outlinedPanel(int count) {
    cv::RNG random(1);
    PCBPanelResult panel = emptyPanel(usualMergeDistance);
    panel.windowCount = count / 10;
    for (int id = 0; id < count / 10; ++id) {
        PCBWindowResult& window = panel.windowResults.emplace_back();
        window.regionInfo.regionId = id;
        window.regionInfo.valid = true;
        window.windowDefectsB.resize(10);
        for (PCBWindowDefectB& defect : window.windowDefectsB) {
            setGeometry(defect, scatteredAt(100)(0, count, random));
            defect.pointsA.assign(16, defect.position);
        }
    }
    return panel;
}
