#include "Adapt.h"

#include "Text.h"
#include "Url.h"

#include <algorithm>

namespace {

struct Edit {
    Span span;
    std::string text;
};

/// Writes the characters beyond ASCII as references, and those of `reserved` too.
void appendEscaped(std::string& html, std::string_view rest, std::string_view reserved = "")
{
    const auto isKept = [&](char c) { return isAscii(c) && reserved.find(c) == std::string_view::npos; };
    while (true) {
        const std::size_t kept = std::ranges::find_if_not(rest, isKept) - rest.begin();
        html += rest.substr(0, kept);
        rest.remove_prefix(kept);
        if (rest.empty())
            return;

        // Most control characters from 128 to 159 have no reference: their numbers mean Windows-1252.
        const char32_t character = takeCharacter(rest);
        if (character <= 0xFF && fromWindows1252(character) != character)
            appendUtf8(html, character);
        else
            html += characterReference(character);
    }
}

/// All that is not a matter of single characters, in order.
std::vector<Edit> listEdits(std::string_view text, std::string_view name, const Adaptation& adaptation)
{
    std::vector<Edit> edits;
    if (const auto place = adaptation.declareAt)
        edits.push_back({{*place, *place}, R"(<meta charset="utf-8"/>)"});

    for (const Span& span : adaptation.verbatim)
        edits.push_back({span, std::string(text.substr(span.start, span.end - span.start))});

    for (const Respelling& link : adaptation.respellings) {
        // Some viewers heed a base and some do not, so only a path from the root is right in all.
        const std::string path = adaptation.hasBase ? '/' + link.name : pathBetween(name, link.name);
        Edit& edit = edits.emplace_back(Edit{link.span, ""});
        appendEscaped(edit.text, escape(path, link.isEmbedded ? ",'\"()" : ""), "&<>\"'");
    }

    std::ranges::sort(edits, {}, [](const Edit& edit) { return edit.span.start; });
    return edits;
}

} // namespace

void adaptPage(std::string& bytes, std::string_view name, const Adaptation& adaptation)
{
    const std::optional<std::string> decoded = adaptation.charset.decode(bytes);
    const std::string_view text = decoded ? *decoded : bytes;

    std::string edited;
    std::size_t done = 0;
    for (const Edit& edit : listEdits(text, name, adaptation)) {
        appendEscaped(edited, text.substr(done, edit.span.start - done));
        edited += edit.text;
        done = edit.span.end;
    }
    appendEscaped(edited, text.substr(done));

    if (edited != text || hasByteOrderMark(bytes)) {
        bytes = adaptation.charset.encode(std::move(edited));
        bytes.shrink_to_fit();
    }
}
