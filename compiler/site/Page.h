#pragma once

#include "Headings.h"
#include "Url.h"

/// What a reader sees of a page. In all its texts, a run of white space is one blank, and there is none at the ends.
struct Page {
    std::string title;
    std::vector<Heading> headings; // none is empty
    std::string text;              // all but the title, with a blank wherever a block starts or ends
};

/// Its views lie in the page's source.
struct ScannedPage {
    Page page;
    std::vector<Link> links;                // in the order of their tags; only those in attributes have a source
    std::optional<std::string> base;        // of the first <base> that gives one
    std::vector<std::string_view> verbatim; // in order: where text beyond ASCII cannot be written as references
    const char* headStart = nullptr;        // the first tag that is not <html> or <head>
    bool lendsCharset = false;              // to a script or a style sheet in another file
};

/// Takes any valid UTF-8.
ScannedPage scanPage(std::string_view html);
