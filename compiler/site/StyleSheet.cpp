#include "StyleSheet.h"

#include "Text.h"

#include <algorithm>
#include <utility>

namespace {

bool startsWithQuote(std::string_view rest)
{
    return rest.starts_with('"') || rest.starts_with('\'');
}

/// What follows a backslash. Sites made on Windows write url(images\bg.gif), so it is an escape only where it can be
/// nothing else: before a character that needs one, or before a number that is plainly closed.
void takeEscape(std::string_view& rest, std::string& text)
{
    constexpr std::size_t MostDigits = 6;
    const std::string_view head = rest.substr(0, MostDigits);
    const std::string_view digits = head.substr(0, head.find_first_not_of(HexDigits));
    const bool blankAfter = rest.substr(digits.size()).starts_with(' ');
    const unsigned character = parseNumber(digits, 16).value_or(0);

    if (character > 0 && isCharacter(character) && (blankAfter || digits.size() == MostDigits)) {
        appendUtf8(text, character);
        rest.remove_prefix(digits.size() + blankAfter);
    } else if (rest.substr(0, 1).find_first_of(" \n()'\",\\") == 0) {
        text += rest.front();
        rest.remove_prefix(1);
    } else {
        text += '\\';
    }
}

/// Takes text through the first of `ends` that is not escaped. It is a link if it turns out to stand where one does.
Link takeEscaped(std::string_view& rest, std::string_view ends)
{
    Link link{.url = "", .source = rest};
    while (!rest.empty() && ends.find(rest.front()) == std::string_view::npos) {
        const char c = rest.front();
        rest.remove_prefix(1);
        if (c == '\\')
            takeEscape(rest, link.url);
        else
            link.url += c;
    }
    link.source.remove_suffix(rest.size());
    rest.remove_prefix(rest.empty() ? 0 : 1);
    return link;
}

/// A string that is not closed ends with its line.
Link takeString(std::string_view& rest)
{
    const std::string ends{rest.front(), '\n'};
    rest.remove_prefix(1);
    return takeEscaped(rest, ends);
}

} // namespace

void findStyleLinks(std::string_view css, std::vector<Link>& links)
{
    bool importing = false; // between "@import" and its target
    const auto add = [&](Link link) {
        link.isStyleSheet = std::exchange(importing, false);
        links.push_back(std::move(link));
    };

    while (!css.empty()) {
        if (takeWord(css, "/*")) {
            takeThrough(css, "*/");
        } else if (takeWord(css, "@import")) {
            importing = true;
        } else if (takeWord(css, "url(")) {
            skipAny(css, Blanks);
            add(startsWithQuote(css) ? takeString(css) : takeEscaped(css, ")"));
        } else if (startsWithQuote(css)) {
            Link text = takeString(css);
            if (importing)
                add(std::move(text));
        } else {
            importing = importing && isBlank(css.front());
            css.remove_prefix(css.front() == '\\' ? std::min<std::size_t>(2, css.size()) : 1);
        }
    }
}
