#include "TableText.h"

#include "Text.h"

namespace {

std::string questionMark(char32_t)
{
    return "?";
}

std::string percentEscapes(char32_t character)
{
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string bytes;
    appendUtf8(bytes, character);
    std::string escapes;
    for (const unsigned char byte : bytes)
        escapes += {'%', Hex[byte / 16], Hex[byte % 16]};
    return escapes;
}

std::string characterReference(char32_t character)
{
    switch (character) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    default:
        return "&#" + std::to_string(character) + ';';
    }
}

} // namespace

std::string TableText::title(std::string_view text)
{
    return encode(text, questionMark);
}

std::string TableText::url(const Address& address)
{
    const std::string name = encode(address.name, percentEscapes, address.external ? "" : "%#?");
    return address.anchor.empty() ? name : name + '#' + encode(address.anchor, percentEscapes);
}

std::string TableText::attribute(std::string_view text)
{
    return encode(text, characterReference, "&<>\"");
}

std::string TableText::attribute(const Address& address)
{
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
