#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The most that goes into one help file: offsets inside its search index have 32 bits.
constexpr std::uint64_t LargestContent = std::uint64_t{1} << 32;

struct PackedFile {
    std::string name; // begins with "/"
    std::string bytes;
    bool compressed = true;
};

/// The bytes of a help file, in parts to be written end to end. The same files always give the same bytes.
/// Throws Failure when they are too large.
std::vector<std::string> writeContainer(const std::vector<PackedFile>& files, std::uint32_t locale);
