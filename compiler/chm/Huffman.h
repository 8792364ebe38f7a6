#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// A canonical Huffman code. It is always complete, since readers refuse any other: where fewer than two symbols are
/// used, unused ones make up the number.
struct HuffmanCode {
    /// `counts` says how often each symbol is used, and has at least two. No code gets more than `longest` bits.
    HuffmanCode(std::span<const std::uint32_t> counts, int longest);

    std::vector<std::uint8_t> lengths; // 0 for a symbol that has no code
    std::vector<std::uint16_t> codes;
};
