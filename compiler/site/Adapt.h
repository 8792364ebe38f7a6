#pragma once

// Viewers of help files are not browsers on a web server. They disagree on charsets, but all read numeric references;
// and they open a link only if it spells the name of a packed file.

#include "Charset.h"

#include <vector>

/// A stretch of a page's decoded text.
struct Span {
    std::size_t start;
    std::size_t end;
};

struct Respelling {
    Span span;        // of a link, up to its fragment
    std::string name; // of the file that it leads to
    bool isEmbedded;  // see Link
};

/// What the reading of a page has found out, so that it need not be read again to be adapted.
struct Adaptation {
    Charset charset;
    std::vector<Span> verbatim;           // see ScannedPage
    std::optional<std::size_t> declareAt; // where a declaration must take over from the byte-order mark
    bool hasBase;                         // which moves the folder that its links count from
    std::vector<Respelling> respellings{};
};

/// Edits the page called `name`: text beyond ASCII becomes references, links are respelled, and a byte-order mark goes.
/// All else keeps its bytes and the page keeps its charset, so that a browser builds the same document as before.
void adaptPage(std::string& bytes, std::string_view name, const Adaptation& adaptation);
