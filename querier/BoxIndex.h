#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

/// `left` and `top` are finite; `right` and `bottom` are no smaller, and may be infinite.
struct Box {
    float left;
    float top;
    float right;
    float bottom;
};

/// Finds, among boxes that each have a place in some list, the first one from a given place on
/// that lies somewhere. It is a static bounding-box tree in flat arrays.
class BoxIndex {
public:
    struct Entry {
        Box box;
        std::size_t place;
    };

    explicit BoxIndex(std::vector<Entry> boxes);

    /// Removes the entry with the lowest place in [from, until) for which `matches(place)` holds,
    /// and returns that place. `mayMatch(box)` only narrows the search: it has to hold for every
    /// box that contains the box of a matching entry.
    template <class MayMatch, class Matches>
    std::optional<std::size_t> takeFirst(std::size_t from, std::size_t until, MayMatch mayMatch,
                                         Matches matches) {
        Search<MayMatch, Matches> search{from, until, mayMatch, matches};
        if (!nodes.empty() && isWorthVisiting(nodes.front(), search)) {
            visit(0, search);
        }
        if (search.best == nullptr) {
            return std::nullopt;
        }
        search.best->place = nowhere;
        return search.until;
    }

private:
    static constexpr std::size_t nowhere = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t leafSize = 16;

    /// No entry under a node has a place in [begin, end). Each search leaves behind the gap that
    /// it saw around its starting place, which spares the next one the entries that are taken or
    /// passed. Entries only ever go, so a gap never becomes wrong.
    struct Gap {
        std::size_t begin = 0;
        std::size_t end = 0;

        /// No entry from `from` on has a lower place than this.
        std::size_t firstPossible(std::size_t from) const {
            return begin <= from ? std::max(from, end) : from;
        }
    };

    struct Node {
        Box box;
        Gap gap;
        /// Its entries.
        std::size_t begin;
        std::size_t end;
    };

    template <class MayMatch, class Matches>
    struct Search {
        std::size_t from;
        /// Only a lower place is of interest: the end of the range at first, then that of `best`.
        std::size_t until;
        MayMatch mayMatch;
        Matches matches;
        Entry* best = nullptr;
    };

    void build(std::size_t node, std::size_t begin, std::size_t end);

    template <class Query>
    static bool isWorthVisiting(const Node& node, const Query& search) {
        return search.mayMatch(node.box) && node.gap.firstPossible(search.from) < search.until;
    }

    template <class Query>
    void visit(std::size_t node, Query& search) {
        if (nodes[node].end - nodes[node].begin <= leafSize) {
            scan(nodes[node], search);
            return;
        }
        std::size_t first = 2 * node + 1;
        std::size_t second = first + 1;
        if (nodes[second].gap.end < nodes[first].gap.end) {
            std::swap(first, second);
        }
        for (const std::size_t child : {first, second}) {
            if (isWorthVisiting(nodes[child], search)) {
                visit(child, search);
            }
        }
        nodes[node].gap = {std::max(nodes[first].gap.begin, nodes[second].gap.begin),
                           std::min(nodes[first].gap.end, nodes[second].gap.end)};
    }

    template <class Query>
    void scan(Node& leaf, Query& search) {
        Gap gap{0, nowhere};
        for (std::size_t i = leaf.begin; i < leaf.end; ++i) {
            Entry& entry = entries[i];
            if (entry.place < search.from) {
                gap.begin = std::max(gap.begin, entry.place + 1);
                continue;
            }
            gap.end = std::min(gap.end, entry.place);
            if (entry.place < search.until && search.mayMatch(entry.box) &&
                search.matches(entry.place)) {
                search.best = &entry;
                search.until = entry.place;
            }
        }
        leaf.gap = gap;
    }

    std::vector<Entry> entries;
    /// The children of node n are 2n + 1 and 2n + 2.
    std::vector<Node> nodes;
};
