/*
 * Averages the scores of each product, upright and rotated apart, and picks the candidate with the
 * highest mean. poolScores lists the candidates in order of first appearance, and chooseProduct
 * settles ties by that order, so the hash map has no influence on the answer.
 */
#include "ProductChoice.h"

#include <functional>
#include <numeric>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace {

/// Name, sub-name and orientation.
using CandidateKey = std::tuple<std::string_view, std::string_view, bool>;

struct CandidateHash {
    std::size_t operator()(const CandidateKey& key) const {
        const auto& [name, sub_name, rotate] = key;
        const std::hash<std::string_view> hash;
        // The orientation fills the lowest bit, so the two candidates of one product never share a
        // hash.
        return (hash(name) * 31 + hash(sub_name)) * 2 + (rotate ? 1 : 0);
    }
};

/// Summed in float and in list order, which fixes every bit of the confidence.
float meanOf(const std::vector<float>& scores) {
    return std::accumulate(scores.begin(), scores.end(), 0.0f) / static_cast<float>(scores.size());
}

} // namespace

std::vector<PCBProductCandidate> poolScores(const std::vector<PCBClassifyResult>& results) {
    std::vector<PCBProductCandidate> summarys;
    // The keys view strings inside results, not those in summarys, whose elements move when the
    // vector grows.
    std::unordered_map<CandidateKey, std::size_t, CandidateHash> places;

    const auto add_to_summarys = [&](const PCBProductScores& product, bool rotate) {
        const std::vector<float>& scores = rotate ? product.rotatedScores : product.scores;
        // No candidate is made without a score, so meanOf never divides by zero.
        if (scores.empty()) {
            return;
        }
        // The size is the index that a new candidate is about to get. For a known key, try_emplace
        // leaves the stored index alone.
        const auto [place, is_new] = places.try_emplace(
            CandidateKey(product.productName, product.productSubName, rotate), summarys.size());
        if (is_new) {
            summarys.push_back({product.productName, product.productSubName, rotate, {}});
        }
        PCBProductCandidate& summary = summarys[place->second];
        // Every single score weighs the same, whichever camera sent it: {0.5, 0.25} and {0.75}
        // pool to 1.5 / 3 = 0.5, while a mean of the two means would be 0.5625.
        summary.scores.insert(summary.scores.end(), scores.begin(), scores.end());
    };

    for (const PCBClassifyResult& result : results) {
        if (result.classifyState == ClassifyState::Classified) {
            for (const PCBProductScores& product : result.productScores) {
                add_to_summarys(product, false);
                add_to_summarys(product, true);
            }
        }
    }
    for (PCBProductCandidate& summary : summarys) {
        summary.meanScore = meanOf(summary.scores);
    }
    return summarys;
}

PCBImageInfo chooseProduct(const std::vector<PCBProductCandidate>& summarys) {
    const PCBProductCandidate* best = nullptr;
    for (const PCBProductCandidate& summary : summarys) {
        // A mean that is not a number fails either comparison.
        if (best != nullptr ? summary.meanScore > best->meanScore : summary.meanScore >= 0.0f) {
            best = &summary;
        }
    }

    PCBImageInfo info;
    if (best != nullptr) {
        // A rotated product is still named, with its confidence, but not accepted.
        info.accepted = !best->rotate;
        info.productName = best->productName;
        info.productSubName = best->productSubName;
        info.confidence = best->meanScore;
        info.rotate = best->rotate;
    }
    return info;
}
