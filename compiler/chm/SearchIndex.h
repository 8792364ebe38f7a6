#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The words of one page with their positions, sorted and tightly packed, since all pages' are held at once.
struct PageWords {
    /// For each word: u8 length of its key; the key, which is the word and then a byte, 1 in the title and 0 in the
    /// text; as varints, the count of its positions and the distances between them.
    std::string records;
};

PageWords collectWords(std::string_view title, std::string_view text);

/// The full-text index of the pages, whose places in `topics` are their numbers. Empty when they hold no word.
std::string writeSearchIndex(std::span<const PageWords> topics, std::uint32_t locale);
