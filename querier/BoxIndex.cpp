#include "BoxIndex.h"

#include <utility>

namespace {

using Side = float Box::*;

constexpr Side sides[] = {&Box::left, &Box::top, &Box::right, &Box::bottom};

Box unite(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

/// The side on which the boxes differ most. Sides on which they lie clear of one another come
/// first, so that no node keeps spanning a wide gap. The others are measured in the boxes' own
/// widths and heights, which tells stripes apart across their length.
Side mostSpreadSide(const BoxIndex::Entry* begin, const BoxIndex::Entry* end) {
    Box lowest = begin->box;
    Box highest = begin->box;
    // Not zero, so that points count as tiny squares.
    float widest = std::numeric_limits<float>::min();
    float tallest = widest;
    std::for_each(begin, end, [&](const BoxIndex::Entry& entry) {
        for (const Side side : sides) {
            lowest.*side = std::min(lowest.*side, entry.box.*side);
            highest.*side = std::max(highest.*side, entry.box.*side);
        }
        widest = std::max(widest, entry.box.right - entry.box.left);
        tallest = std::max(tallest, entry.box.bottom - entry.box.top);
    });

    Side best = &Box::left;
    std::pair best_rank(false, 0.0);
    for (const Side side : sides) {
        const bool in_x = side == &Box::left || side == &Box::right;
        const double length = in_x ? widest : tallest;
        const double spread = highest.*side - lowest.*side;
        const bool clear = spread > length;
        // Endless boxes may give NaN here, which is never the best.
        const std::pair rank(clear, clear ? spread : spread / length);
        if (rank > best_rank) {
            best = side;
            best_rank = rank;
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
