#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Attribute {
    std::string name;        // in lower case
    std::string value;       // with references undone
    std::string_view source; // of the value, without its quotes
};

struct Tag {
    std::string name; // in lower case
    std::vector<Attribute> attributes;
    const char* start = nullptr; // its "<" in the source
    bool endsInSlash = false;

    /// The first of that name, as in a browser; null when there is none.
    const Attribute* find(std::string_view attribute) const;

    /// Empty when there is none.
    std::string_view valueOf(std::string_view attribute) const;
};

/// Is told of a page's content in order. No tree is built, so tags need not pair up.
class HtmlHandler {
public:
    virtual ~HtmlHandler() = default;

    virtual void open(const Tag& tag) = 0;

    /// For an end tag, and at once for an element that has none, such as <br> or <path/>.
    virtual void close(std::string_view /*tag*/) {}

    /// With references undone. A run of text may come in several calls; what a script or a style holds comes in one.
    virtual void text(std::string_view /*characters*/) {}

    /// A stretch of the source where a browser undoes no references: a comment, a script, a name beyond ASCII. What it
    /// holds may be told of next.
    virtual void verbatim(std::string_view /*source*/) {}
};

/// Splits a page as the HTML standard's tokenizer does, in linear time however broken it is. Takes UTF-8, or any other
/// bytes in which ASCII stands for itself.
void parseHtml(std::string_view html, HtmlHandler& handler);
