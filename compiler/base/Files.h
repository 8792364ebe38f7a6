#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

/// Stops the compilation. what() is a sentence for the log.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads at most `limit` bytes. Opens nothing but a regular file. Throws Failure.
std::string readFile(const fs::path& path, std::size_t limit = std::string::npos);

/// Writes the parts beside `path` and renames them over it: whatever happens, an earlier file is either intact or
/// replaced whole with its mode kept, and a symbolic link is replaced rather than followed. Throws Failure.
void replaceFile(const fs::path& path, std::span<const std::string> parts);

/// Throws Failure where replaceFile() would refuse: no folder to write in, a read-only file, or not a file at all.
void requireReplaceable(const fs::path& path);

/// The directory entry that a path names, spelled the same however it was reached: its folder is resolved, and its last
/// part is not. It need not exist.
fs::path entryOf(const fs::path& path);
