#pragma once

#include "Adapt.h"
#include "Log.h"
#include "Page.h"
#include "Root.h"

#include <functional>

struct SiteFile {
    std::string name; // from the root, with "/" between folders
    std::string bytes;
    std::optional<Page> page;
    std::optional<Adaptation> adaptation; // of a page, until it is carried out
};

struct SiteRules {
    /// Not empty. The first is the start page, and its folder is the root.
    std::vector<fs::path> listed;

    /// Never taken in.
    std::vector<fs::path> workingFiles;

    /// Never taken in either; and unless it is a help file, the site must not need it.
    fs::path output;

    /// Of all files together, in bytes.
    std::uintmax_t sizeLimit;

    /// Is asked once for each name. Returns why the name cannot be had, if it cannot.
    std::function<std::optional<std::string>(const std::string& name)> claimName;
};

/// All the files under one root that the listed ones lead to.
class Site {
public:
    /// Reads the site. What cannot be taken in is a warning; it throws Failure when that is the start page, when the
    /// site is too large, or when the output would destroy one of its files.
    Site(const SiteRules& rules, Log& log);

    /// Makes the pages fit for the viewers. They grow by it: throws Failure when the site becomes too large.
    void adaptPages();

    /// The name under which a file of the disk was taken in, if it was.
    std::optional<std::string> nameOf(const fs::path& file);

    /// The start page first, then in the order that links first reach them.
    std::vector<SiteFile> files;

private:
    std::uintmax_t sizeLimit;
    fs::path startFolder;
    Root root;
};
