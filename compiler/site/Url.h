#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A reference as a page or a style sheet wrote it.
struct Link {
    std::string url;
    bool isStyleSheet = false; // known from the way it is linked, whatever its name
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

/// Resolves as a browser would, drops the query and the fragment, and undoes percent escapes. A backslash is a slash.
Target resolve(const Target& base, std::string_view url);
