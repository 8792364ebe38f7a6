#pragma once

#include <span>
#include <string_view>

struct Attribute {
    std::string_view name; // in lower case
    std::string_view value;
};

/// Is told of a page's content in order, with entities undone. Tags are in lower case, and the views last for the call.
/// Missing end tags are supplied, except in absurdly deep nesting.
class HtmlHandler {
public:
    virtual ~HtmlHandler() = default;

    virtual void open(std::string_view tag, std::span<const Attribute> attributes) = 0;
    virtual void close(std::string_view tag) = 0;

    /// A run of text may come in several calls. So does what scripts and styles hold.
    virtual void text(std::string_view characters) = 0;
};

/// Reads any valid UTF-8 to its end, however broken as HTML. What the handler throws comes out here.
void parseHtml(std::string_view html, HtmlHandler& handler);
