#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

constexpr int ShortestMatch = 2;
constexpr int LongestMatch = 257;
constexpr int RecentDistances = 3;

/// A literal byte, or a copy of earlier bytes.
struct Token {
    std::uint16_t length; // 1 for a literal
    std::uint16_t value;  // the literal; or 0 to 2 for a recent distance; or any other distance + 2

    bool isLiteral() const { return length == 1; }
};

/// Cuts a piece into tokens, and returns those of each frame: a match may reach back into the frame before, but never
/// runs over the end of its own.
std::vector<std::vector<Token>> tokenize(std::string_view piece);
