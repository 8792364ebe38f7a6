#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A reference as a page or a style sheet wrote it.
struct Link {
    std::string url;
    bool isStyleSheet = false; // known from the way it is linked, whatever its name
    std::string_view source{}; // where it is written
    bool isEmbedded = false;   // in a list or a style, where commas, quotes and brackets have a meaning
};

/// Where a link leads.
struct Target {
    enum Kind {
        InSite,    // `path` counts from the site's root, which it may leave by "../". A folder may end in "/".
        OnDisk,    // a "file:" address or a drive letter; `path` is the link itself
        Elsewhere, // the network, mail, a script, inline data
    };

    Kind kind;
    std::string path;

    bool operator==(const Target&) const = default;
};

/// "https" for "https://host/", in lower case; nothing for a relative reference.
std::optional<std::string> schemeOf(std::string_view url);

/// With its last "/"; empty at the root.
std::string_view folderOf(std::string_view path);

/// Resolves as a browser would, drops the query and the fragment, and undoes percent escapes. A backslash is a slash.
Target resolve(const Target& base, std::string_view url);

/// Whether viewers, which do much less than resolve(), come to the same path.
bool isPlain(std::string_view url);

/// The path from one file of a site to another; relative, unless it would be misread.
std::string pathBetween(std::string_view from, std::string_view to);

/// A path as a link: with percent escapes for what cannot stand in one, and for `reserved`, but for no letter.
std::string escape(std::string_view path, std::string_view reserved);
std::string unescape(std::string_view path);
