#include "BoxIndex.h"

#include <utility>

namespace {

Box unite(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

/// Whether the boxes spread further in x than in y, measured in their own widths and heights:
/// long stripes are told apart across their length, however far they reach along it.
bool spreadMoreInX(const BoxIndex::Entry* begin, const BoxIndex::Entry* end) {
    Box corners{begin->box.left, begin->box.top, begin->box.left, begin->box.top};
    // Not zero, so that points count as tiny squares.
    double widths = std::numeric_limits<float>::min();
    double heights = widths;
    std::for_each(begin, end, [&](const BoxIndex::Entry& entry) {
        const Box& box = entry.box;
        corners = unite(corners, {box.left, box.top, box.left, box.top});
        widths += box.right - box.left;
        heights += box.bottom - box.top;
    });
    return (corners.right - corners.left) * heights > (corners.bottom - corners.top) * widths;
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
        const float Box::*const side = spreadMoreInX(first, last) ? &Box::left : &Box::top;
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
