#pragma once

#include "Url.h"

#include <vector>

struct Heading {
    unsigned level; // 1 to 6
    std::string text;
    std::string anchor; // empty when it has none

    bool operator==(const Heading&) const = default;
};

/// What a reader sees of a page. In all its texts, a run of white space is one blank, and there is none at the ends.
struct Page {
    std::string title;
    std::vector<Heading> headings; // none is empty
    std::string text;              // all but the title, with a blank wherever a block starts or ends
};

struct ScannedPage {
    Page page;
    std::vector<Link> links;         // in the page's order
    std::optional<std::string> base; // of the first <base> that gives one
};

/// Takes any valid UTF-8.
ScannedPage scanPage(std::string_view html);
