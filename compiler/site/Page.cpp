/*
 * Turns the parser's events into a ScannedPage: title, text, headings, links and the stretches
 * that must stay as written. Each start tag is searched for links and then sets where the next
 * characters go: to the title, the text, the style sheet reader or nowhere. The text is shared
 * with the HeadingFinder, which measures places in it, so the Scanner appends a block's blank
 * before it tells the finder of the tag. finish() closes what is still open and hands the result
 * over, after which the Scanner is spent.
 */
#include "Page.h"

#include "References.h"
#include "StyleSheet.h"
#include "Text.h"

#include <algorithm>
#include <unordered_set>

namespace {

using Names = std::unordered_set<std::string_view>;

// clang-format off
const Names BlockTags{
    "address", "article", "aside", "blockquote", "body", "br", "button", "caption", "center", "dd", "details", "dialog",
    "dir", "div", "dl", "dt", "fieldset", "figcaption", "figure", "footer", "form", "h1", "h2", "h3", "h4", "h5", "h6",
    "header", "hgroup", "hr", "iframe", "legend", "li", "main", "menu", "nav", "noframes", "ol", "option", "p", "pre",
    "section", "select", "summary", "table", "td", "textarea", "th", "tr", "ul", "xmp"};
// clang-format on
const Names UrlParameters{"movie", "src", "filename", "url"}; // of an <object>

/// Appends the links in the value of an attribute, each with its source in that value.
using LinkFinder = void (*)(std::string_view value, std::vector<Link>& links);

void findAddress(std::string_view value, std::vector<Link>& links)
{
    links.push_back({.url = std::string(value), .source = value});
}

/// "small.png 1x, large.png 2x". An address may itself hold commas.
void findCandidates(std::string_view list, std::vector<Link>& links)
{
    while (!list.empty()) {
        skipAny(list, ", \t\r\n\f");
        const std::string_view url = takeUntil(list, Blanks);
        // In "a.png, b.png 2x" the first address comes out as "a.png,". Its comma already ends the
        // candidate, so nothing more is skipped, or b.png would be lost. After trailing blanks the
        // address is empty, which addLinks drops.
        findAddress(url.substr(0, url.find_last_not_of(',') + 1), links);
        if (!url.ends_with(','))
            takeThrough(list, ",");
    }
}

/// "5; URL='next.htm'"
void findRefreshTarget(std::string_view content, std::vector<Link>& links)
{
    // Two steps, because only the delay may lose its digits: "5; 2.htm" must leave "2.htm".
    skipAny(content, "0123456789. \t\r\n\f");
    skipAny(content, ";, \t\r\n\f");
    // Works on a copy, so that an address such as "url.htm", with no "=" after the word, stays
    // whole.
    if (std::string_view rest = content; takeWord(rest, "url") && trim(rest).starts_with('='))
        content = trim(trim(rest).substr(1));
    // For 'next.htm' the closing quote is at 9, and 9 - 1 = 8 characters are kept. Without a
    // closing quote the count is huge and substr stops at the end.
    if (content.starts_with('\'') || content.starts_with('"'))
        content = content.substr(1, content.find(content.front(), 1) - 1);
    findAddress(content, links);
}

constexpr std::pair<std::string_view, LinkFinder> LinkAttributes[] = {
    {"href", findAddress},       {"xlink:href", findAddress}, {"src", findAddress},
    {"lowsrc", findAddress},     {"dynsrc", findAddress},     {"poster", findAddress},
    {"background", findAddress}, {"srcset", findCandidates},  {"imagesrcset", findCandidates},
    {"style", findStyleLinks}};

class Scanner final : public HtmlHandler {
public:
    ScannedPage finish()
    {
        // Comes before the text is trimmed and moved away, since an open heading is still to be
        // cut out of it.
        found.page.headings = headings.finish();
        found.page.title = std::string(trim(found.page.title));
        if (found.page.text.ends_with(' '))
            found.page.text.pop_back();
        found.page.text.shrink_to_fit();
        return std::move(found);
    }

private:
    enum class Reading { Text, Title, Style, Nothing };

    void open(const Tag& tag) override
    {
        if (!found.headStart && tag.name != "html" && tag.name != "head")
            found.headStart = tag.start;
        // Does not depend on the reading state, so links inside a template count although its text
        // does not.
        findLinks(tag);

        if (tag.name == "script")
            reading = Reading::Nothing;
        else if (tag.name == "style")
            reading = Reading::Style;
        else if (tag.name == "title") // a drawing's title is only a tooltip
            reading = drawings == 0 && found.page.title.empty() ? Reading::Title : Reading::Nothing;
        else if (tag.name == "svg")
            ++drawings;
        else if (tag.name == "template")
            ++templates;
        else if (BlockTags.contains(tag.name))
            passBlockEdge(tag.name);
        headings.open(tag);
    }

    void close(std::string_view tag) override
    {
        // The end of the head also ends a title that was never closed.
        if (tag == "script" || tag == "style" || tag == "title" || tag == "head")
            reading = Reading::Text;
        else if (tag == "svg" && drawings > 0)
            --drawings;
        else if (tag == "template" && templates > 0)
            --templates;
        else if (BlockTags.contains(tag))
            passBlockEdge(tag);
        headings.close(tag);
    }

    void text(std::string_view characters) override
    {
        if (reading == Reading::Style) {
            readStyleBlock(characters);
        } else if (reading == Reading::Title) {
            appendText(found.page.title, characters);
        } else if (reading == Reading::Text && templates == 0) {
            appendText(found.page.text, characters);
            // Blanks between an anchor and a heading do not part them.
            if (!trim(characters).empty())
                headings.passText();
        }
    }

    void verbatim(std::string_view source) override
    {
        if (isVerbatim(source))
            return;
        // Kept even when it is all ASCII, because addLinks asks about it too. A stretch inside the
        // last one returns above, so the outer one stays in force for whatever follows within it.
        lastVerbatim = source;
        if (!isAscii(source))
            found.verbatim.push_back(source);
    }

    bool isVerbatim(std::string_view source) const
    {
        return !lastVerbatim.empty() && source.begin() >= lastVerbatim.begin() && source.end() <= lastVerbatim.end();
    }

    void passBlockEdge(std::string_view tag)
    {
        reading = Reading::Text; // ends a title that was never closed
        appendText(found.page.text, " ");
        // A line break parts words but ends no block, so a heading may run over two lines.
        if (tag != "br")
            headings.passBlockEdge();
    }

    void readStyleBlock(std::string_view css)
    {
        const std::size_t known = found.links.size();
        findStyleLinks(css, found.links);
        // Only the links just added lose their source; those found earlier in attributes keep
        // theirs.
        for (Link& link : std::span(found.links).subspan(known)) {
            link.source = {};
            found.lendsCharset |= link.isStyleSheet;
        }
    }

    void findLinks(const Tag& tag)
    {
        const auto lowered = [&](std::string_view name) { return lowerAscii(tag.valueOf(name)); };
        if (tag.name == "base") {
            // Even an empty href settles the base, and later ones are ignored.
            if (const Attribute* href = tag.find("href"); href && !found.base)
                found.base = href->value;
            return;
        }

        const bool isStyleSheet = tag.name == "link" && lowered("rel").find("stylesheet") != std::string::npos;
        found.lendsCharset |= isStyleSheet || (tag.name == "script" && tag.find("src"));
        for (const auto& [name, finder] : LinkAttributes)
            addLinks(tag.find(name), finder, isStyleSheet);

        if (tag.name == "object")
            addLinks(tag.find("data"), findAddress);
        else if (tag.name == "param" && UrlParameters.contains(lowered("name")))
            addLinks(tag.find("value"), findAddress);
        else if (tag.name == "meta" && lowered("http-equiv") == "refresh")
            addLinks(tag.find("content"), findRefreshTarget);
    }

    void addLinks(const Attribute* attribute, LinkFinder finder, bool isStyleSheet = false)
    {
        if (!attribute)
            return;
        std::vector<Link> links;
        finder(attribute->value, links);

        ValueTracer tracer(attribute->source);
        for (Link& link : links) {
            if (trim(link.url).empty() || trim(link.url).starts_with('#'))
                continue;
            // The path is a view into the value, so its address gives its offset, which the tracer
            // takes back to the page's source. In "small.png 1x, large.png 2x" the second one is
            // at 14 and 9 long. The fragment is left out here but stays in url.
            const std::string_view path = takeUntil(link.source, "#");
            const std::string_view source = tracer.trace(path.data() - attribute->value.data(), path.size());
            // A link within a verbatim stretch gets an empty source. It is embedded when its
            // finder picks it out of a longer value, as in srcset or style.
            found.links.push_back({.url = std::move(link.url),
                                   .isStyleSheet = isStyleSheet,
                                   .source = isVerbatim(source) ? "" : source,
                                   .isEmbedded = finder != findAddress});
        }
    }

    ScannedPage found;
    // Holds a reference into found, which must therefore be declared first, and a Scanner must not
    // be copied or moved while it reads.
    HeadingFinder headings{found.page.text};
    Reading reading = Reading::Text;
    int drawings = 0;
    int templates = 0;
    std::string_view lastVerbatim;
};

} // namespace

ScannedPage scanPage(std::string_view html)
{
    // The result points into html, which must outlive it; titles, texts and addresses are copies.
    Scanner scanner;
    parseHtml(html, scanner);
    return scanner.finish();
}
