#include "Page.h"

#include "HtmlParser.h"
#include "StyleSheet.h"
#include "Text.h"

#include <algorithm>
#include <unordered_set>

namespace {

using Attributes = std::span<const Attribute>;
using Names = std::unordered_set<std::string_view>;

// clang-format off
const Names BlockTags{
    "address", "article", "aside", "blockquote", "body", "br", "button", "caption", "center", "dd", "details", "dialog",
    "dir", "div", "dl", "dt", "fieldset", "figcaption", "figure", "footer", "form", "h1", "h2", "h3", "h4", "h5", "h6",
    "header", "hgroup", "hr", "iframe", "legend", "li", "main", "menu", "nav", "noframes", "ol", "option", "p", "pre",
    "section", "select", "summary", "table", "td", "textarea", "th", "tr", "ul"};
// clang-format on
const Names UrlAttributes{"href", "xlink:href", "src", "lowsrc", "dynsrc", "poster", "background"};
const Names UrlParameters{"movie", "src", "filename", "url"}; // of an <object>

constexpr std::size_t LongestHeading = 1000; // in bytes; a longer one was never closed

std::string_view valueOf(Attributes attributes, std::string_view name)
{
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? "" : found->value;
}

std::string_view anchorOf(std::string_view tag, Attributes attributes)
{
    const std::string_view id = valueOf(attributes, "id");
    return id.empty() && tag == "a" ? valueOf(attributes, "name") : id;
}

std::optional<unsigned> headingLevel(std::string_view tag)
{
    if (tag.size() == 2 && tag[0] == 'h' && tag[1] >= '1' && tag[1] <= '6')
        return tag[1] - '0';
    return std::nullopt;
}

/// Browsers read the references from &#128; to &#159; as Windows-1252; the parser leaves control characters.
void appendCharacter(std::string& text, char32_t character)
{
    appendUtf8(text, character <= 0xFF ? fromWindows1252(character) : character);
}

std::string mended(std::string_view value)
{
    std::string text;
    while (!value.empty())
        appendCharacter(text, takeCharacter(value));
    return text;
}

void appendText(std::string& text, std::string_view characters)
{
    while (!characters.empty()) {
        const char32_t character = takeCharacter(characters);
        if (character > ' ' && character != U'\u00A0') // old pages fill empty headings with no-break spaces
            appendCharacter(text, character);
        else if (!text.empty() && text.back() != ' ')
            text += ' ';
    }
}

/// "5; URL='next.htm'"
std::string_view refreshTarget(std::string_view content)
{
    skipAny(content, "0123456789.;, \t\n");
    if (std::string_view rest = content; takeWord(rest, "url") && trim(rest).starts_with('='))
        content = trim(trim(rest).substr(1));
    if (content.starts_with('\'') || content.starts_with('"'))
        return content.substr(1, content.find(content.front(), 1) - 1);
    return content;
}

/// The anchors that lead to the present point of a page: those with no text between them and it.
class NearAnchors {
public:
    void open(std::string_view anchor)
    {
        ++depth;
        if (!anchor.empty())
            around.push_back({depth, std::string(anchor)});
    }

    void close(std::string_view tag)
    {
        if (!around.empty() && around.back().depth == depth) {
            if (tag == "a")
                before = std::move(around.back().name);
            around.pop_back();
        }
        --depth;
    }

    void passText()
    {
        around.clear();
        before.clear();
    }

    /// That of the innermost section that opens here, else that of an empty <a> just before, else none.
    const std::string& best() const { return around.empty() ? before : around.back().name; }

private:
    struct Open {
        long depth;
        std::string name;
    };

    long depth = 0;
    std::vector<Open> around;
    std::string before;
};

class Scanner final : public HtmlHandler {
public:
    ScannedPage finish()
    {
        closeHeading();
        findStyleLinks(css, found.links);
        found.page.title = std::string(trim(found.page.title));
        if (found.page.text.ends_with(' '))
            found.page.text.pop_back();
        found.page.text.shrink_to_fit();
        return std::move(found);
    }

private:
    enum class Reading { Text, Title, Style, Nothing };

    struct OpenHeading {
        unsigned level;
        std::size_t start; // in the page's text
        std::string ownAnchor;
        std::string nearAnchor;
    };

    void open(std::string_view tag, Attributes attributes) override
    {
        findLinks(tag, attributes);

        if (tag == "script")
            reading = Reading::Nothing;
        else if (tag == "style")
            reading = Reading::Style;
        else if (tag == "title") // a drawing's title is only a tooltip
            reading = drawings == 0 && found.page.title.empty() ? Reading::Title : Reading::Nothing;
        else if (tag == "svg")
            ++drawings;
        else if (tag == "template")
            ++templates;
        else if (BlockTags.contains(tag))
            startBlock();

        const std::string_view anchor = anchorOf(tag, attributes);
        if (const auto level = headingLevel(tag)) {
            closeHeading();
            heading = {*level, found.page.text.size(), {}, nearAnchors.best()};
        }
        if (heading && heading->ownAnchor.empty())
            heading->ownAnchor = anchor;
        nearAnchors.open(anchor);
    }

    void close(std::string_view tag) override
    {
        if (tag == "script" || tag == "title") {
            reading = Reading::Text;
        } else if (tag == "style") {
            reading = Reading::Text;
            findStyleLinks(css, found.links);
            css.clear();
        } else if (tag == "svg") {
            --drawings;
        } else if (tag == "template") {
            --templates;
        } else if (BlockTags.contains(tag)) {
            startBlock();
        }

        if (headingLevel(tag))
            closeHeading();
        nearAnchors.close(tag);
    }

    void text(std::string_view characters) override
    {
        if (reading == Reading::Style) {
            css += characters;
        } else if (reading == Reading::Title) {
            appendText(found.page.title, characters);
        } else if (reading == Reading::Text && templates == 0) {
            appendText(found.page.text, characters);
            if (!trim(characters).empty())
                nearAnchors.passText();
        }
    }

    void startBlock()
    {
        reading = Reading::Text; // ends a title that was never closed
        appendText(found.page.text, " ");
    }

    void closeHeading()
    {
        if (!heading)
            return;
        std::string_view words = trim(std::string_view(found.page.text).substr(heading->start, LongestHeading));
        while (!isValidUtf8(words)) // cut inside a character
            words.remove_suffix(1);
        // Generators end a heading with a link to itself, which their style sheets hide.
        if (constexpr std::string_view Pilcrow = "¶"; words.ends_with(Pilcrow))
            words = trim(words.substr(0, words.size() - Pilcrow.size()));

        const std::string& anchor = heading->ownAnchor.empty() ? heading->nearAnchor : heading->ownAnchor;
        if (!words.empty())
            found.page.headings.push_back({heading->level, std::string(words), mended(anchor)});
        heading.reset();
    }

    void findLinks(std::string_view tag, Attributes attributes)
    {
        const auto lowered = [&](std::string_view name) { return lowerAscii(valueOf(attributes, name)); };
        for (const auto& [name, value] : attributes) {
            if (tag == "base" && name == "href")
                found.base = found.base.value_or(mended(value));
            else if (UrlAttributes.contains(name))
                addLink(value, tag == "link" && lowered("rel").find("stylesheet") != std::string::npos);
            else if (name == "srcset" || name == "imagesrcset")
                addCandidates(value);
            else if (name == "style")
                findStyleLinks(value, found.links);
        }
        if (tag == "object")
            addLink(valueOf(attributes, "data"));
        else if (tag == "param" && UrlParameters.contains(lowered("name")))
            addLink(valueOf(attributes, "value"));
        else if (tag == "meta" && lowered("http-equiv") == "refresh")
            addLink(refreshTarget(valueOf(attributes, "content")));
    }

    /// "small.png 1x, large.png 2x". An address may itself hold commas.
    void addCandidates(std::string_view list)
    {
        while (!list.empty()) {
            skipAny(list, ", \t\n");
            const std::string_view url = takeUntil(list, Blanks);
            addLink(url.substr(0, url.find_last_not_of(',') + 1));
            if (!url.ends_with(','))
                takeThrough(list, ",");
        }
    }

    void addLink(std::string_view url, bool isStyleSheet = false)
    {
        if (!url.empty() && !url.starts_with('#'))
            found.links.push_back({mended(url), isStyleSheet});
    }

    ScannedPage found;
    Reading reading = Reading::Text;
    std::string css; // of the style block being read
    int drawings = 0;
    int templates = 0;
    std::optional<OpenHeading> heading;
    NearAnchors nearAnchors;
};

} // namespace

ScannedPage scanPage(std::string_view html)
{
    Scanner scanner;
    parseHtml(html, scanner);
    return scanner.finish();
}
