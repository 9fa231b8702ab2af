#include "BoxIndex.h"

#include <utility>

namespace {

using Side = float Box::*;

constexpr Side sides[] = {&Box::left, &Box::top, &Box::right, &Box::bottom};

Box unite(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

/// The side on which the boxes differ most, measured in their own widths and heights. So stripes
/// are told apart across their length, and lying ones from standing ones that start beside them.
Side mostSpreadSide(const BoxIndex::Entry* begin, const BoxIndex::Entry* end) {
    Box lowest = begin->box;
    Box highest = begin->box;
    // Not zero, so that points count as tiny squares.
    double widths = std::numeric_limits<float>::min();
    double heights = widths;
    std::for_each(begin, end, [&](const BoxIndex::Entry& entry) {
        for (const Side side : sides) {
            lowest.*side = std::min(lowest.*side, entry.box.*side);
            highest.*side = std::max(highest.*side, entry.box.*side);
        }
        widths += entry.box.right - entry.box.left;
        heights += entry.box.bottom - entry.box.top;
    });

    Side best = &Box::left;
    double best_spread = 0.0;
    for (const Side side : sides) {
        const bool in_x = side == &Box::left || side == &Box::right;
        // Endless boxes may give NaN here, which is never the best.
        const double spread = (highest.*side - lowest.*side) / (in_x ? widths : heights);
        if (spread > best_spread) {
            best = side;
            best_spread = spread;
        }
    }
    return best;
}

} // namespace

BoxIndex::BoxIndex(std::vector<Entry> boxes) : entries(std::move(boxes)) {
    if (entries.empty()) {
        return;
    }
    std::size_t leaves = 1;
    while (leaves * leafSize < entries.size()) {
        leaves *= 2;
    }
    nodes.resize(2 * leaves - 1);
    build(0, 0, entries.size());
}

void BoxIndex::build(std::size_t node, std::size_t begin, std::size_t end) {
    Entry* const first = &entries[begin];
    Entry* const last = first + (end - begin);

    Box box = first->box;
    if (end - begin <= leafSize) {
        std::for_each(first, last, [&](const Entry& entry) { box = unite(box, entry.box); });
    } else {
        const Side side = mostSpreadSide(first, last);
        const std::size_t middle = begin + (end - begin) / 2;
        std::nth_element(first, &entries[middle], last, [side](const Entry& a, const Entry& b) {
            return a.box.*side < b.box.*side;
        });
        build(2 * node + 1, begin, middle);
        build(2 * node + 2, middle, end);
        box = unite(nodes[2 * node + 1].box, nodes[2 * node + 2].box);
    }
    nodes[node] = {box, {}, begin, end};
}
