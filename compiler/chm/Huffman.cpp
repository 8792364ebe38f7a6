#include "Huffman.h"

#include <algorithm>

namespace {

struct Leaf {
    std::uint32_t weight;
    std::size_t symbol;
};

/// The depth of each leaf in an optimal tree. With the leaves in rising order, the inner nodes come out in rising order
/// too, so the two lightest nodes are always at the heads of these two queues.
std::vector<int> depthsOf(const std::vector<Leaf>& leaves)
{
    const std::size_t count = leaves.size();
    std::vector<std::uint32_t> weights(2 * count - 1);
    std::vector<std::size_t> parents(weights.size());
    std::ranges::transform(leaves, weights.begin(), &Leaf::weight);

    std::size_t leaf = 0;
    std::size_t inner = count;
    for (std::size_t node = count; node < weights.size(); ++node) {
        for (int side = 0; side < 2; ++side) {
            const bool takeLeaf = leaf < count && (inner == node || weights[leaf] <= weights[inner]);
            const std::size_t child = takeLeaf ? leaf++ : inner++;
            parents[child] = node;
            weights[node] += weights[child];
        }
    }

    std::vector<int> depths(weights.size());
    for (std::size_t node = weights.size() - 1; node-- > 0;)
        depths[node] = depths[parents[node]] + 1;
    depths.resize(count);
    return depths;
}

} // namespace

HuffmanCode::HuffmanCode(std::span<const std::uint32_t> counts, int longest)
    : lengths(counts.size()), codes(counts.size())
{
    std::vector<Leaf> leaves;
    for (std::size_t symbol = 0; symbol < counts.size(); ++symbol)
        if (counts[symbol] > 0)
            leaves.push_back({counts[symbol], symbol});
    for (std::size_t symbol = 0; leaves.size() < 2; ++symbol)
        if (counts[symbol] == 0)
            leaves.push_back({1, symbol});
    std::ranges::stable_sort(leaves, {}, &Leaf::weight);

    // A tree that is too deep is rare, and halving the weights flattens it at almost no cost.
    std::vector<int> depths = depthsOf(leaves);
    while (std::ranges::max(depths) > longest) {
        for (Leaf& leaf : leaves)
            leaf.weight = (leaf.weight + 1) / 2;
        depths = depthsOf(leaves);
    }

    std::vector<std::uint32_t> nextCode(longest + 1);
    for (std::size_t leaf = 0; leaf < leaves.size(); ++leaf) {
        lengths[leaves[leaf].symbol] = depths[leaf];
        for (int longer = depths[leaf] + 1; longer <= longest; ++longer)
            nextCode[longer] += 1U << (longer - depths[leaf]);
    }
    for (std::size_t symbol = 0; symbol < counts.size(); ++symbol)
        if (lengths[symbol] > 0)
            codes[symbol] = nextCode[lengths[symbol]]++;
}
