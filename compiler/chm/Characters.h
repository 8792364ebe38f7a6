#pragma once

// A viewer cuts and folds a query by the table that it finds in the help file, so the index must follow the same one.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

constexpr int CodePage = 1252;

/// That table, as a help file holds it.
std::string writeWordBreaker(std::uint32_t locale);

/// Calls `take` with each word of a UTF-8 text, in lower case and without accents, as Windows-1252.
void forEachWord(std::string_view text, const std::function<void(const std::string& word)>& take);
