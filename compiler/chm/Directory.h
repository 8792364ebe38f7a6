#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

struct DirectoryEntry {
    std::string name;
    int section = 0;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

/// The directory's header and chunks. Folders get their entries here. No two names may differ only in case.
std::string writeDirectory(std::vector<DirectoryEntry> entries);

/// Hands out the names that a directory can hold, each once. They are given without their leading "/".
class DirectoryNames {
public:
    /// Returns why the name cannot be had, as the end of a sentence about the file; or nothing, and it is taken.
    std::optional<std::string> claim(const std::string& name);

private:
    std::unordered_set<std::string> taken; // in lower case
};
