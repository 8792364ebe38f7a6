#pragma once

#include "Files.h"

#include <map>
#include <unordered_map>

/// What a path from the root turns out to be on the disk.
struct Location {
    std::string name; // from the root, as the disk spells it
    fs::path entry;   // see entryOf()
    fs::path real;    // with every symbolic link followed; empty when nothing is there
    bool inside;      // neither ".." nor a symbolic link leads out of the root
};

/// A site's folder, searched as a web server on Windows would search it: letter case does not count unless it must,
/// and a folder stands for its index page.
class Root {
public:
    explicit Root(const fs::path& path);

    Location locate(std::string_view path);

private:
    /// The folder's own spelling of `name`, or `name` itself when it has no such entry.
    std::string spell(const fs::path& parent, const std::string& name);

    fs::path folder;                                                                   // canonical, if it exists
    std::unordered_map<std::string, std::multimap<std::string, std::string>> listings; // folded name -> names
};
