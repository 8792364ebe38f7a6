#include "TableText.h"

#include "Text.h"

namespace {

std::string questionMark(char32_t)
{
    return "?";
}

} // namespace

std::string TableText::title(std::string_view text)
{
    return encode(text, questionMark);
}

std::string TableText::url(const Address& address)
{
    // In a page's name these characters would be read as URL syntax; in a whole address they
    // already are that.
    const std::string name = encode(address.name, percentEscapes, address.external ? "" : "%#?");
    return address.anchor.empty() ? name : name + '#' + encode(address.anchor, percentEscapes);
}

std::string TableText::attribute(std::string_view text)
{
    return encode(text, characterReference, "&<>\"");
}

std::string TableText::attribute(const Address& address)
{
    // The URL is already Windows-1252, but encode reads UTF-8.
    return attribute(decodeWindows1252(url(address)));
}

std::string TableText::encode(std::string_view text, Escape escape, std::string_view reserved)
{
    std::string encoded;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        const auto byte = toWindows1252(character);
        substituted |= !byte;
        if (byte && *byte >= ' ' && reserved.find(static_cast<char>(*byte)) == std::string_view::npos)
            encoded += static_cast<char>(*byte);
        else
            encoded += escape(character);
    }
    return encoded;
}
