/*
 * Takes text apart from the front and converts it between UTF-8, Windows-1252 and escapes. The
 * take and skip functions shorten the view that the caller passes, so the next call goes on where
 * the last one stopped. takeSequence() is the decoder beneath: isValidUtf8() gives up where it
 * fails, while takeCharacter() returns ReplacementCharacter and lets the caller go on.
 */
#include "Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <numeric>

namespace {

/// Bytes 0x80 to 0x9F, the only ones where Windows-1252 is not Unicode. Five are unassigned and stand for themselves.
constexpr std::u32string_view Windows1252Extras = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(Windows1252Extras.size() == 0xA0 - 0x80);

/// The first character that needs 2, 3 and 4 bytes.
constexpr char32_t FirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

/// Takes nothing from a sequence that is not valid.
std::optional<char32_t> takeSequence(std::string_view& rest)
{
    // The view must not be empty. The leading one bits of its first byte give the length: 0xE2 is
    // 11100010 and starts three bytes.
    const auto lead = static_cast<unsigned char>(rest.front());
    const std::size_t length = std::countl_one(lead);
    if (length == 0) {
        rest.remove_prefix(1);
        return lead;
    }
    if (length == 1 || length > 4 || length > rest.size())
        return std::nullopt;

    // For 0xE2 0x82 0xAC the mask 0x0F leaves 2, and two steps of six bits give 0x82 and then
    // 0x20AC, the euro sign.
    char32_t character = lead & (0x7F >> length);
    for (const char next : rest.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        character = character << 6 | (next & 0x3F);
    }
    // Refuses a character spelled with more bytes than it needs, such as 0xC0 0x80 for zero.
    if (character < FirstOfLength[length] || !isCharacter(character))
        return std::nullopt;
    rest.remove_prefix(length);
    return character;
}

} // namespace

bool isAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return isAscii(c); });
}

std::string lowerAscii(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered)
        c = lowerAscii(c);
    return lowered;
}

std::string_view trim(std::string_view text)
{
    skipAny(text, Blanks);
    // For blank text the search gives npos, and adding 1 wraps it to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::size_t totalSize(std::span<const std::string> parts)
{
    return std::transform_reduce(parts.begin(), parts.end(), std::size_t{0}, std::plus(), std::ranges::size);
}

std::optional<unsigned> parseNumber(std::string_view digits, int base)
{
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

void skipAny(std::string_view& rest, std::string_view characters)
{
    rest.remove_prefix(std::min(rest.find_first_not_of(characters), rest.size()));
}

bool takeWord(std::string_view& rest, std::string_view word)
{
    // `word` must be in lower case, since only `rest` is lowered for the comparison.
    if (!std::ranges::equal(rest.substr(0, word.size()), word, {}, [](char c) { return lowerAscii(c); }))
        return false;
    rest.remove_prefix(word.size());
    return true;
}

std::string_view takeUntil(std::string_view& rest, std::string_view stops)
{
    // From "a=b" this leaves "=b" for the stop "=", where takeThrough() would leave "b". Without a
    // stop both take everything.
    const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
    rest.remove_prefix(taken.size());
    return taken;
}

std::string_view takeThrough(std::string_view& rest, std::string_view end)
{
    const std::string_view taken = rest.substr(0, rest.find(end));
    rest.remove_prefix(std::min(taken.size() + end.size(), rest.size()));
    return taken;
}

char32_t takeCharacter(std::string_view& rest)
{
    if (const auto character = takeSequence(rest))
        return *character;
    // Drops one byte and not more, since the next may start a valid character.
    rest.remove_prefix(1);
    return ReplacementCharacter;
}

void appendUtf8(std::string& text, char32_t character)
{
    if (character < FirstOfLength[2]) {
        text += static_cast<char>(character);
        return;
    }
    const int length = character < FirstOfLength[3] ? 2 : character < FirstOfLength[4] ? 3 : 4;
    // For three bytes 0xFF00 >> 3 is 0x1FE0, whose low byte 0xE0 is the mark; 0x20AC >> 12 adds 2,
    // which makes 0xE2.
    text += static_cast<char>(0xFF00 >> length | character >> 6 * (length - 1));
    for (int group = length - 2; group >= 0; --group)
        text += static_cast<char>(0x80 | (character >> 6 * group & 0x3F));
}

bool isValidUtf8(std::string_view bytes)
{
    while (!bytes.empty())
        if (!takeSequence(bytes))
            return false;
    return true;
}

void appendText(std::string& text, std::string_view characters)
{
    // Looks at the end of `text`, so a run of blanks gives one space even when it is split between
    // calls, and none at the start.
    while (!characters.empty()) {
        const char32_t character = takeCharacter(characters);
        if (character > ' ' && character != U'\u00A0') // old pages fill empty headings with no-break spaces
            appendUtf8(text, character);
        else if (!text.empty() && text.back() != ' ')
            text += ' ';
    }
}

char32_t fromWindows1252(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? Windows1252Extras[byte - 0x80] : byte;
}

std::optional<unsigned char> toWindows1252(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return character;
    const std::size_t extra = Windows1252Extras.find(character);
    if (extra == std::u32string_view::npos)
        return std::nullopt;
    return 0x80 + extra;
}

std::string decodeWindows1252(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        appendUtf8(text, fromWindows1252(byte));
    return text;
}

std::string guessText(std::string_view bytes)
{
    // An accented letter in Windows-1252, such as 0xE9 before an ASCII letter, is not valid UTF-8;
    // that tells the two apart.
    return isValidUtf8(bytes) ? std::string(bytes) : decodeWindows1252(bytes);
}

std::string percentEscapes(char32_t character)
{
    std::string bytes;
    appendUtf8(bytes, character);
    std::string escapes;
    // U+00E9 takes two bytes in UTF-8 and so becomes two escapes.
    for (const unsigned char byte : bytes)
        escapes += {'%', HexDigits[byte / 16], HexDigits[byte % 16]};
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
    // The number is decimal: U+20AC gives "&#8364;".
    default:
        return "&#" + std::to_string(character) + ';';
    }
}
