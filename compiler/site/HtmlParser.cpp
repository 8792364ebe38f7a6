#include "HtmlParser.h"

#include "References.h"
#include "Text.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace {

constexpr std::string_view NameEnds = " \t\r\n\f/>";
constexpr std::size_t Nowhere = std::string_view::npos;

/// What follows an element's start tag.
enum class Content {
    Markup,
    Nothing,
    Text,     // with references, but no tags or comments
    Code,     // with none of the three
    Fallback, // code to a browser, but markup to a viewer that lacks the element
};

Content contentOf(std::string_view tag)
{
    using enum Content;
    static const std::unordered_map<std::string_view, Content> Special{
        {"area", Nothing},  {"base", Nothing},    {"br", Nothing},       {"col", Nothing},      {"embed", Nothing},
        {"frame", Nothing}, {"hr", Nothing},      {"img", Nothing},      {"input", Nothing},    {"link", Nothing},
        {"meta", Nothing},  {"param", Nothing},   {"source", Nothing},   {"track", Nothing},    {"wbr", Nothing},
        {"textarea", Text}, {"title", Text},      {"plaintext", Code},   {"script", Code},      {"style", Code},
        {"xmp", Code},      {"iframe", Fallback}, {"noembed", Fallback}, {"noframes", Fallback}};
    const auto found = Special.find(tag);
    return found == Special.end() ? Markup : found->second;
}

bool isForeign(std::string_view tag)
{
    return tag == "svg" || tag == "math";
}

bool startsWithLetter(std::string_view rest)
{
    return !rest.empty() && isAsciiLetter(rest.front());
}

/// `opener` is "<" or "</".
bool startsWithTag(std::string_view rest, std::string_view opener, std::string_view name)
{
    return takeWord(rest, opener) && takeWord(rest, name) && !rest.empty() && NameEnds.find(rest.front()) != Nowhere;
}

std::size_t findEndTag(std::string_view rest, std::string_view name)
{
    std::size_t at = rest.find("</");
    while (at != Nowhere && !startsWithTag(rest.substr(at), "</", name))
        at = rest.find("</", at + 1);
    return at;
}

/// Between "<!--" and "-->", a script may write another one, end tag and all.
std::size_t findScriptEnd(std::string_view rest)
{
    enum { Plain, InComment, InInnerScript } state = Plain;
    for (std::size_t at = 0; (at = rest.find_first_of("<>", at)) != Nowhere; ++at) {
        const std::string_view here = rest.substr(at);
        if (rest.substr(0, at + 1).ends_with("-->")) {
            state = Plain;
        } else if (startsWithTag(here, "</", "script")) {
            if (state != InInnerScript)
                return at;
            state = InComment;
        } else if (state == Plain && here.starts_with("<!--")) {
            state = InComment;
        } else if (state == InComment && startsWithTag(here, "<", "script")) {
            state = InInnerScript;
        }
    }
    return Nowhere;
}

/// `rest` starts with "<!--", whose dashes may also close it: "<!-->".
std::size_t commentSize(std::string_view rest)
{
    for (std::size_t at = 0; (at = rest.find('>', at)) != Nowhere; ++at)
        if (rest.substr(0, at).ends_with("--") || rest.substr(4, at - 4).ends_with("--!"))
            return at + 1;
    return Nowhere;
}

class Parser {
public:
    Parser(std::string_view html, HtmlHandler& receiver) : rest(html), handler(receiver) {}

    void run()
    {
        while (!rest.empty()) {
            if (rest.front() != '<')
                readText(take(rest.find('<')));
            else if (startsWithLetter(rest.substr(1)))
                readStartTag();
            else if (rest.starts_with("</") && startsWithLetter(rest.substr(2)))
                readEndTag();
            else if (rest.starts_with("<!--"))
                handler.verbatim(take(commentSize(rest)));
            else if (rest.starts_with("<![CDATA[") && followsXml())
                readCharacterData();
            else if (rest.starts_with("<!") || rest.starts_with("<?") || rest.starts_with("</"))
                handler.verbatim(takeThrough(rest, ">")); // a doctype, "<![if ...]>", "<?php ... ?>"
            else
                handler.text(take(1));
        }
    }

private:
    bool followsXml() const { return isXml || foreignDepth > 0; }

    std::string_view take(std::size_t size)
    {
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(taken.size());
        return taken;
    }

    void readText(std::string_view source) { handler.text(undoReferences(source, Within::Text)); }

    void readCode(std::string_view source)
    {
        handler.verbatim(source);
        handler.text(source);
    }

    void readCharacterData()
    {
        takeThrough(rest, "CDATA[");
        readCode(takeThrough(rest, "]]>"));
    }

    void readStartTag()
    {
        readTag("<");
        handler.open(tag);

        const Content content = contentOf(tag.name);
        if (content == Content::Nothing || tag.endsInSlash) {
            handler.close(tag.name);
            // A browser takes no notice of the slash in <script src="a.js"/>, and hides what follows.
            if (content != Content::Nothing && content != Content::Markup && !followsXml())
                readHiddenMarkup(content);
        } else if (content == Content::Markup) {
            foreignDepth += isForeign(tag.name);
        } else if (content == Content::Fallback) {
            readHiddenMarkup(content);
        } else if (content == Content::Code) {
            readCode(take(contentSize()));
        } else if (const std::size_t size = contentSize(); size != Nowhere || tag.name != "title") {
            readText(take(size)); // a title that is never closed would swallow its page
        }
    }

    void readEndTag()
    {
        readTag("</");
        foreignDepth -= foreignDepth > 0 && isForeign(tag.name);
        handler.close(tag.name);
    }

    /// What a browser does not take for markup, though its author did: so its links and words count.
    void readHiddenMarkup(Content content)
    {
        const std::size_t size = isInner ? Nowhere : contentSize();
        if (size == Nowhere)
            return;
        Parser inner(take(size), handler);
        inner.isInner = true;
        if (content != Content::Text)
            handler.verbatim(inner.rest);
        inner.run();
    }

    /// Up to the end tag of the element just opened; Nowhere if it has none.
    std::size_t contentSize()
    {
        if (tag.name == "plaintext" || neverClosed.contains(tag.name))
            return Nowhere;
        const std::size_t size = tag.name == "script" ? findScriptEnd(rest) : findEndTag(rest, tag.name);
        if (size == Nowhere)
            neverClosed.insert(tag.name);
        return size;
    }

    void readTag(std::string_view opener)
    {
        tag.start = take(opener.size()).data();
        tag.name = takeName(NameEnds);
        tag.attributes.clear();
        while (true) {
            tag.endsInSlash = take(rest.find_first_not_of(" \t\r\n\f/")).ends_with('/');
            if (rest.empty() || takeWord(rest, ">"))
                return;
            std::string name = takeName(" \t\r\n\f/>=");
            const std::string_view source = takeValue();
            tag.attributes.push_back({std::move(name), undoReferences(source, Within::Attribute), source});
        }
    }

    /// Its first character is part of it, whatever that is.
    std::string takeName(std::string_view ends)
    {
        const std::string_view name = take(rest.find_first_of(ends, 1));
        if (!isAscii(name))
            handler.verbatim(name);
        return lowerAscii(name);
    }

    std::string_view takeValue()
    {
        skipAny(rest, Blanks);
        if (!takeWord(rest, "="))
            return take(0);
        skipAny(rest, Blanks);
        if (rest.starts_with('"') || rest.starts_with('\''))
            return takeThrough(rest, take(1));
        return takeUntil(rest, " \t\r\n\f>");
    }

    std::string_view rest;
    HtmlHandler& handler;
    const bool isXml = rest.starts_with("<?xml");
    bool isInner = false;              // reads hidden markup, which is looked into only once
    int foreignDepth = 0;              // in drawings and formulas
    std::set<std::string> neverClosed; // elements whose end tag was sought in vain, and will not be again
    Tag tag;                           // the latest
};

} // namespace

const Attribute* Tag::find(std::string_view attribute) const
{
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string_view Tag::valueOf(std::string_view attribute) const
{
    const Attribute* found = find(attribute);
    return found ? found->value : std::string_view();
}

void parseHtml(std::string_view html, HtmlHandler& handler)
{
    Parser(html, handler).run();
}
