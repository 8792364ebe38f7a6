/*
 * Cuts the headings out of a page's text while that text still grows, and gives each the anchor
 * that leads to it. Places are taken from the text's present size, so the caller must append text
 * before it reports the tag or block edge that follows. A heading's start tag notes the nearest
 * earlier anchor, tags inside add its own anchor and links, and a heading's end tag, the next
 * heading or finish() turns these into a Heading.
 */
#include "Headings.h"

#include "Text.h"
#include "Url.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

namespace {

constexpr std::size_t LongestHeading = 1000; // in bytes

std::optional<unsigned> headingLevel(std::string_view tag)
{
    if (tag.size() == 2 && tag[0] == 'h' && tag[1] >= '1' && tag[1] <= '6')
        return tag[1] - '0';
    return std::nullopt;
}

/// In any script, and whatever the user's locale.
bool hasLetterOrDigit(std::string_view words)
{
    // Null where the system lacks C.UTF-8. Every character from U+00C0 on then counts as a letter,
    // while "¶" (U+00B6) and "§" (U+00A7) are left to iswalnum.
    static const locale_t Unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    while (!words.empty())
        if (const char32_t c = takeCharacter(words); Unicode ? iswalnum_l(c, Unicode) : c > 0xBF || iswalnum(c))
            return true;
    return false;
}

} // namespace

void NearAnchors::open(std::string_view tag, std::string_view anchor)
{
    // Only the innermost section counts its tag: a plain div inside a div with an anchor takes the
    // count from 1 to 2 and back, so the anchor stays.
    if (!anchor.empty())
        around.push_back({std::string(tag), std::string(anchor)});
    else if (!around.empty() && around.back().tag == tag)
        ++around.back().open;
}

void NearAnchors::close(std::string_view tag)
{
    if (around.empty() || around.back().tag != tag || --around.back().open > 0)
        return;
    // With no text since it opened, an ended link still marks what comes next, so its anchor
    // outlives it.
    if (tag == "a")
        before = std::move(around.back().anchor);
    around.pop_back();
}

void NearAnchors::passText()
{
    around.clear();
    before.clear();
}

void HeadingFinder::open(const Tag& tag)
{
    if (const auto level = headingLevel(tag.name)) {
        // Must precede the inserts below, as it empties recentAnchors. Likewise best() is asked
        // before nearAnchors hears of this tag, whose id belongs in ownAnchor.
        closeForgottenHeading();
        heading = {*level, text.size(), nearAnchors.best()};
    }

    const std::string_view id = tag.valueOf("id");
    const std::string_view name = tag.name == "a" ? tag.valueOf("name") : "";
    for (const std::string_view anchor : {id, name})
        if (!anchor.empty())
            recentAnchors.emplace(anchor);
    const std::string_view anchor = id.empty() ? name : id;
    nearAnchors.open(tag.name, anchor);

    if (heading && heading->ownAnchor.empty())
        heading->ownAnchor = anchor;
    if (heading && tag.name == "a") {
        closeLink();
        std::string_view fragment = tag.valueOf("href");
        takeThrough(fragment, "#");
        heading->links.push_back({std::string(fragment), text.size()});
    }
}

void HeadingFinder::close(std::string_view tag)
{
    if (heading && tag == "a")
        closeLink();
    else if (heading && headingLevel(tag))
        closeHeading(text.size());
    nearAnchors.close(tag);
}

void HeadingFinder::passBlockEdge()
{
    // An edge before the first words does not count, as when a heading opens with a div.
    if (heading && !heading->firstBlockEnd && !trim(std::string_view(text).substr(heading->start)).empty())
        heading->firstBlockEnd = text.size();
}

std::vector<Heading> HeadingFinder::finish()
{
    closeForgottenHeading();
    return std::move(headings);
}

void HeadingFinder::closeLink()
{
    if (!heading->links.empty() && !heading->links.back().end)
        heading->links.back().end = text.size();
}

void HeadingFinder::closeHeading(std::size_t end)
{
    if (std::string words = wordsOfHeading(end); !words.empty())
        headings.push_back(
            {heading->level, std::move(words), heading->ownAnchor.empty() ? heading->nearAnchor : heading->ownAnchor});
    heading.reset();
    recentAnchors.clear();
}

/// One that lacks its end tag was not meant to hold the paragraphs after it.
void HeadingFinder::closeForgottenHeading()
{
    if (heading)
        closeHeading(heading->firstBlockEnd.value_or(text.size()));
}

std::string HeadingFinder::wordsOfHeading(std::size_t end) const
{
    const auto between = [&](std::size_t from, std::size_t to) {
        return std::string_view(text).substr(0, std::min(to, end)).substr(std::min(from, end));
    };

    // Generators give a heading a link to itself, which their style sheets hide: "¶", "#", "§", an icon.
    std::string words;
    std::size_t from = heading->start;
    for (const InnerLink& link : heading->links) {
        const std::string_view sign = trim(between(link.start, link.end.value_or(end)));
        const bool toItself = recentAnchors.contains(link.fragment) || recentAnchors.contains(unescape(link.fragment));
        if (sign == "¶" || (toItself && !hasLetterOrDigit(sign))) {
            // The sign is a view into text, so its address gives its place. For "Setup ¶" at 0,
            // start is 6 and from becomes 6 + 2 = 8, past the sign's two bytes.
            const std::size_t start = sign.data() - text.data();
            appendText(words, between(from, start));
            from = start + sign.size();
        }
    }
    appendText(words, between(from, end));

    std::string_view kept = std::string_view(words).substr(0, LongestHeading);
    while (!isValidUtf8(kept)) // cut inside a character
        kept.remove_suffix(1);
    return std::string(trim(kept));
}
